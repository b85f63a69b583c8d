#!/usr/bin/env bash
# Started where there is no display at all, the program says so in one line
# naming DISPLAY on standard error, writes nothing on standard output and ends
# with a non-zero status, not killed by a signal, before touching its verb
# table.
# Usage: test_no_display.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; echo "0 passed, 1 failed"; exit 1; }

status=0
(cd "$work" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program") >"$work/out" 2>"$work/err" || status=$?
[ "$status" -ne 0 ] || fail "status 0 without a display"
[ "$status" -lt 128 ] || fail "killed by signal $((status - 128)): $(cat "$work/err")"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "standard error is not one line: $(cat "$work/err")"
grep -q DISPLAY "$work/err" || fail "the line does not name DISPLAY: $(cat "$work/err")"
[ ! -s "$work/out" ] || fail "output on standard output: $(cat "$work/out")"
[ ! -e "$work/esp_verb.dat" ] || fail "the verb table was created before the display was checked"
echo "ok: no display: '$(cat "$work/err")', status $status"
echo "1 passed, 0 failed"
