#!/usr/bin/env bash
# Starts a virtual X display with a small window manager (without one no window
# gets the keyboard focus) and runs the given command in it.
# Usage: scripts/xsession.sh [--accessible] COMMAND [ARGS...]
#   (DISPLAY is set for COMMAND)
# --accessible: a session bus of the session's own, with the program's
#   accessibility bridge on, so that COMMAND can find controls by the names a
#   screen reader hears (scripts/controls.py).
# XSESSION_SCREEN sets the screen's size and depth (default 1024x768x24).
set -euo pipefail
if [ "${1:-}" = --accessible ]; then
    shift
    # The accessibility bus keeps its socket in the runtime folder: one of our
    # own, so that sessions running side by side never share it.
    runtime=$(mktemp -d)
    status=0
    XDG_RUNTIME_DIR=$runtime QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 dbus-run-session -- "$0" "$@" || status=$?
    rm -rf "$runtime"
    exit $status
fi
fifo=$(mktemp -u)
mkfifo "$fifo"
# Xvfb picks a free display itself and writes its number to the pipe.
Xvfb -displayfd 3 -screen 0 "${XSESSION_SCREEN:-1024x768x24}" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
read -r number <"$fifo"
rm -f "$fifo"
export DISPLAY=":$number"
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
"$@"
