#!/usr/bin/env bash
# Runs the real program on a virtual display and saves a picture of each of
# its five windows, as a learner sees them in use, for the README.
# Usage: scripts/screenshots.sh [SCALE [FOLDER]]
#   SCALE: the screen scale, 1 (default), 1.5 or 2
#   FOLDER: where the pictures go (default docs/screenshots at scale 1,
#           build/screenshots-SCALE otherwise)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" != --inside ]; then
    scale=${1:-1}
    if [ "$scale" = 1 ]; then out=${2:-docs/screenshots}; else out=${2:-build/screenshots-$scale}; fi
    scripts/build.sh
    mkdir -p "$out"
    XSESSION_SCREEN=1600x1200x24 exec scripts/xsession.sh "$0" --inside "$scale" "$(realpath "$out")"
fi
scale=$2
out=$3
work=$(mktemp -d)
trap 'kill $pid 2>/dev/null || true; rm -rf "$work"' EXIT
cp build/esp_verb.dat "$work"
# The first verb's participles and its first two present forms, to answer with.
read -r past present yo tu < <(python3 -c '
import sys
record = open(sys.argv[1], "rb").read(1060)
print(*(record[20 * f:20 * f + 20].decode("cp932").strip() for f in (1, 2, 5, 6)))' build/esp_verb.dat)
program=$(realpath build/src/laparta)
(cd "$work" && QT_SCALE_FACTOR=$scale exec "$program") &
pid=$!

source scripts/x11-helpers.sh
window() { wait_for_window "$1" || { echo "no window $1" >&2; exit 1; }; }
# Clicks at a point given in layout pixels of the window's client area.
click() {
    xdotool mousemove --window "$win" $(awk -v s="$scale" -v x="$1" -v y="$2" 'BEGIN { printf "%d %d", x * s, y * s }') click 1
    sleep 0.4
}
type() { xdotool type --delay 40 "$1"; sleep 0.3; }
enter() { xdotool type --delay 40 "$1"; xdotool key Return; sleep 0.3; }
shot() { sleep 0.5; import -frame -window "$win" -strip -define png:compression-level=9 "$out/$1.png"; }
open_drill() { # menu button x, title
    win=$(window "ラパルタ")
    click "$1" 256
    win=$(window "$2")
}

win=$(window "ラパルタ")
shot menu

open_drill 56 "動詞の活用練習"
click 90 56                                       # the first verb
click 300 56                                      # the tenses: first the drill asks for one
xdotool windowactivate --sync "$(window "ラパルタ")" key Return
sleep 0.4
click 300 56                                      # 直説法現在
click 140 312                                     # 開始
enter "$yo"; type "$tu"
shot verb
click 324 312                                     # キャンセル

open_drill 152 "分詞の活用練習"
click 80 56; click 160 312
enter "$past"; type "$present"
shot participle
click 324 312

open_drill 248 "代名詞の活用練習"
click 120 64; click 160 312
enter yo; enter tu; type "tu'"                    # tú without its accent: Falso
shot pronoun
click 324 312

open_drill 344 "その他の活用練習"
click 110 64; xdotool key Down; click 168 312      # 定冠詞
enter el; type la
shot article
click 324 312
echo "Pictures of the five windows are in $out."
