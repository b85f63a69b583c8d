#!/usr/bin/env bash
# Installs what is missing, then builds the Debian package
# laparta_<version>_<arch>.deb from a release build in build-release/ (build/
# is left alone) and puts it into the project folder, or into the folder given.
# Usage: scripts/package.sh [OUTPUT_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
output=$(realpath "${1:-.}")
scripts/install-deps.sh
# Debian's hardening flags (fortified functions, stack protector, read-only
# relocations), as a package built by Debian's own tools gets them.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
export CXXFLAGS="$CPPFLAGS $CXXFLAGS"  # CMake reads no CPPFLAGS
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
# What the package holds; the tests and benchmarks are not built here.
cmake --build build-release -j2 --target laparta verbtable verb_table reference compressed_docs
rm -rf build-release/cpack
cpack --config build-release/CPackConfig.cmake -B build-release/cpack >/dev/null
for deb in build-release/cpack/*.deb; do
    cp "$deb" "$output/"
    echo "$output/$(basename "$deb")"
done
