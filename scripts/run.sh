#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on the verb table
# in build/. Without a display it runs on a virtual one and saves a screenshot.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
cd build
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec ./src/laparta
fi
echo "No display: starting the program on a virtual one for 10 seconds; see build/menu.png."
../scripts/xsession.sh bash -c './src/laparta & sleep 3; import -window root menu.png; sleep 7; kill $! 2>/dev/null || true'
