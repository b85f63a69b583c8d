#!/usr/bin/env bash
# Installs what is missing, checks the format, builds with warnings as errors
# and runs every test: in the normal build, then clang-tidy over the program's
# and the tools' code, then every test again in build-asan/ under
# AddressSanitizer and UndefinedBehaviorSanitizer (any report fails), then the
# fuzzers for half a minute each.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

echo "== Format"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLAPARTA_WERROR=ON \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build build -j2
ctest --test-dir build --output-on-failure -j2

echo "== clang-tidy"
# A missing tool is a failed run, not a step left out without a word.
command -v run-clang-tidy >/dev/null || {
    echo "run-clang-tidy is missing (Debian's clang-tidy has it): clang-tidy did not run" >&2
    exit 1
}
run-clang-tidy -quiet -j 2 -p build "$PWD/(src|tools)/" >build/clang-tidy.log 2>&1 || {
    grep -E 'error:|warning:' -A3 build/clang-tidy.log
    exit 1
}

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLAPARTA_SANITIZE=ON -DLAPARTA_FUZZ=ON -DLAPARTA_WERROR=ON >/dev/null
cmake --build build-asan -j2
# The first report ends a process with a failure. Reports also go to files,
# so that one from a program whose output a test discards is not lost. Leaks
# inside system libraries are suppressed by library name in lsan.supp.
reports=$PWD/build-asan/sanitizer-reports
rm -rf "$reports"
mkdir "$reports"
status=0
ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:log_path=$reports/report" \
UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$reports/report" \
LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0" \
    ctest --test-dir build-asan --output-on-failure -j2 --label-exclude fuzz || status=$?
if [ -n "$(ls -A "$reports")" ]; then
    echo "Sanitizer reports:"
    cat "$reports"/*
    status=1
fi
((status == 0)) || exit "$status"

echo "== Fuzzers"
ctest --test-dir build-asan --output-on-failure --label-regex fuzz --verbose
