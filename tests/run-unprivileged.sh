#!/bin/sh
# Runs a test program as an ordinary user, for the cases about permissions,
# which prove nothing run as root: root reads every file whatever its
# permissions say. Run by root, the program is copied where that user may
# read it (the build tree may be closed to others) and started as nobody;
# run by anyone else, it is started as it is.
# Usage: run-unprivileged.sh PROGRAM [ARGUMENTS...]
set -eu
[ "$(id -u)" -eq 0 ] || exec "$@"
program=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/home"
cp "$program" "$work/"
chmod 755 "$work" "$work/$(basename "$program")"
chown nobody "$work/home"
cd "$work"
HOME=$work/home setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups -- \
    "$work/$(basename "$program")" "$@"
