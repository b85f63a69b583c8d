#!/usr/bin/env bash
# Installs, as root on Debian, whatever the build, the program and its tests
# need and the machine does not have yet.
set -euo pipefail
packages=(
    cmake ninja-build g++ python3
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libhunspell-dev hunspell-es mecab mecab-ipadic-utf8 qt6-translations-l10n
    fonts-ipafont
    xvfb xauth openbox xdotool wmctrl x11-utils imagemagick
    desktop-file-utils appstream
    dbus dbus-x11 at-spi2-core python3-pyatspi gir1.2-atspi-2.0
    libbenchmark-dev time valgrind libxdamage-dev libxtst-dev
    clang libclang-rt-14-dev llvm clang-format clang-tidy git
    dpkg-dev fakeroot file lintian
    chromium xdg-utils nodejs poppler-utils
    man-db groff-base locales
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
# The Japanese manual pages are read in a Japanese UTF-8 locale
# (LANG=ja_JP.UTF-8 man -L ja laparta), and their test renders them in it.
if ! locale -a | grep -qix 'ja_JP\.utf-\?8'; then
    localedef -i ja_JP -c -f UTF-8 -A /usr/share/locale/locale.alias ja_JP.UTF-8
fi
