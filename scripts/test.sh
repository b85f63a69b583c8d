#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: in the normal build,
# then again in build-asan/ under AddressSanitizer and UndefinedBehaviorSanitizer
# (any report fails), then the fuzzers for about a minute each.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
ctest --test-dir build --output-on-failure -j2

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLAPARTA_SANITIZE=ON -DLAPARTA_FUZZ=ON >/dev/null
cmake --build build-asan -j2
reports=build-asan/sanitizer-reports
rm -rf "$reports"
status=0
ctest --test-dir build-asan --output-on-failure -j2 --label-exclude fuzz || status=$?
# Reports of programs whose output an end-to-end test discards land here.
if [ -n "$(ls -A "$reports" 2>/dev/null)" ]; then
    echo "Sanitizer reports:"
    cat "$reports"/*
    status=1
fi
((status == 0)) || exit "$status"

echo "== Fuzzers"
ctest --test-dir build-asan --output-on-failure --label-regex fuzz --verbose
