#!/usr/bin/env bash
# Starts a virtual X display with a small window manager (without one no window
# gets the keyboard focus) and runs the given command in it.
# Usage: scripts/xsession.sh COMMAND [ARGS...]   (DISPLAY is set for COMMAND)
set -euo pipefail
display=":$((90 + RANDOM % 400))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $wm $xvfb 2>/dev/null || true' EXIT
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5
"$@"
