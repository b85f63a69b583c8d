#!/usr/bin/env bash
# Starts the program with its accessibility bridge on a private session bus
# and lets an AT-SPI client read it.
# Usage: test_accessibility.sh PROGRAM SAMPLE_TABLE  (run inside scripts/xsession.sh)
set -euo pipefail
program=$(realpath "$1")
sample=$2
work=$(mktemp -d)
trap 'kill $pid 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$sample" "$work/esp_verb.dat"
(cd "$work" && exec "$program") 2>/dev/null &
pid=$!
"$(dirname "$0")/accessibility.py"
