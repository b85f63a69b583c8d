#!/usr/bin/env bash
# Starts the real program on a virtual display, as a user would:
# in an empty folder it says there are no verbs, leaves an empty table and
# ends; with a table its menu window shows and a close request ends it.
# Usage: test_start.sh PROGRAM SAMPLE_TABLE  (run inside scripts/xsession.sh)
set -euo pipefail
program=$(realpath "$1")
sample=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/../../scripts/x11-helpers.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }

# No table: the message, then the end.
status=$(start_without_table "$program" "$work/empty") || fail "in an empty folder"
echo "ok: empty folder: message, empty table left, status $status"

# A table: the menu shows; a close request from the window manager ends it.
mkdir "$work/table"
cp "$sample" "$work/table/esp_verb.dat"
before=$(sha1sum "$work/table/esp_verb.dat")
(cd "$work/table" && exec "$program") 2>/dev/null &
pid=$!
wait_for_window "ラパルタ" >/dev/null || fail "the menu did not show"
wmctrl -c "ラパルタ"
status=0; wait_for_exit $pid || status=$?
[ "$status" -eq 0 ] || fail "status $status after a close request"
[ "$before" = "$(sha1sum "$work/table/esp_verb.dat")" ] || fail "the table changed"
echo "ok: menu shown, closed with status 0"
echo "2 passed, 0 failed"
