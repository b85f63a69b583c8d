#!/usr/bin/env bash
# Starts a virtual X display with a small window manager (without one no window
# gets the keyboard focus) and runs the given command in it.
# Usage: scripts/xsession.sh [--accessible] COMMAND [ARGS...]
#   (DISPLAY is set for COMMAND)
# --accessible: a session bus of the session's own, with the program's
#   accessibility bridge on, so that COMMAND can find controls by the names a
#   screen reader hears (scripts/controls.py).
# XSESSION_SCREEN sets the screen's size and depth (default 1024x768x24);
# XSESSION_WAIT how long Xvfb and openbox may take to come up on a busy
# machine (default 60 seconds), after which the session fails and says why.
set -euo pipefail
wait=${XSESSION_WAIT:-60}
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
trap 'kill $xvfb 2>/dev/null || true' EXIT
if ! read -r -t "$wait" number <"$fifo"; then
    echo "xsession.sh: Xvfb gave no display within $wait s" >&2
    exit 1
fi
rm -f "$fifo"
export DISPLAY=":$number"
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm $xvfb 2>/dev/null || true' EXIT
# The window manager is ready once it says it supports what the tests ask of
# it (xdotool windowactivate needs _NET_ACTIVE_WINDOW), not as soon as it
# answers at all.
end=$((SECONDS + wait))
until xprop -root _NET_SUPPORTED 2>/dev/null | grep -qw _NET_ACTIVE_WINDOW; do
    if ! kill -0 $wm 2>/dev/null; then
        echo "xsession.sh: openbox ended before it was ready on $DISPLAY" >&2
        exit 1
    fi
    if ((SECONDS >= end)); then
        echo "xsession.sh: openbox on $DISPLAY did not list _NET_ACTIVE_WINDOW in _NET_SUPPORTED within $wait s" >&2
        exit 1
    fi
    sleep 0.1
done
"$@"
