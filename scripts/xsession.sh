#!/usr/bin/env bash
# Starts a virtual X display with a small window manager (without one no window
# gets the keyboard focus) and runs the given command in it, on a session bus
# of its own with the program's accessibility bridge on, so that the command
# can find controls by name (scripts/controls.py).
# Usage: scripts/xsession.sh COMMAND [ARGS...]   (DISPLAY is set for COMMAND)
# XSESSION_SCREEN sets the screen's size and depth (default 1024x768x24).
set -euo pipefail
if [ -z "${XSESSION_BUS:-}" ]; then
    # The accessibility bus keeps its socket in the runtime folder: one of our
    # own, so that sessions running side by side never share it.
    runtime=$(mktemp -d)
    status=0
    XSESSION_BUS=1 XDG_RUNTIME_DIR=$runtime dbus-run-session -- "$0" "$@" || status=$?
    rm -rf "$runtime"
    exit $status
fi
# Qt switches its bridge on only when it sees a screen reader; this stands in for one.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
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
