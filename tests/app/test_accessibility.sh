#!/usr/bin/env bash
# Starts the program with its accessibility bridge on a private session bus
# and lets an AT-SPI client read it.
# Usage: test_accessibility.sh PROGRAM SAMPLE_TABLE_SCRIPT  (run inside scripts/xsession.sh)
set -euo pipefail
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    exec dbus-run-session -- "$0" "$@"
fi
program=$(realpath "$1")
sample=$2
work=$(mktemp -d)
trap 'kill $pid 2>/dev/null || true; rm -rf "$work"' EXIT
"$sample" "$work/esp_verb.dat"
# Qt switches its bridge on only when it sees a screen reader; this stands in for one.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
(cd "$work" && exec "$program") 2>/dev/null &
pid=$!
"$(dirname "$0")/accessibility.py"
