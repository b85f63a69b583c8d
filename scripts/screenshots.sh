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
    XSESSION_SCREEN=1600x1200x24 exec scripts/xsession.sh --accessible "$0" --inside "$scale" "$(realpath "$out")"
fi
scale=$2
out=$3
work=$(mktemp -d)
trap 'kill $pid 2>/dev/null || true; rm -rf "$work"' EXIT
cp build/esp_verb.dat "$work"
# The first verb's list item, participles and first two present forms, to answer with.
{ read -r verb; read -r past present yo tu; } < <(python3 -c '
import sys
record = open(sys.argv[1], "rb").read(1060)
fields = [record[20 * f:20 * f + 20].decode("cp932").strip() for f in (0, 1, 2, 5, 6)]
print(fields[0]); print(*fields[1:])' build/esp_verb.dat)
program=$(realpath build/src/laparta)
(cd "$work" && QT_SCALE_FACTOR=$scale exec "$program") &
pid=$!

source scripts/x11-helpers.sh
window() { wait_for_window "$1" || { echo "no window $1" >&2; exit 1; }; }
# Clicks a control of the window titled $title, or an item of a list, by name.
click() { scripts/controls.py click "$title" "$@"; sleep 0.4; }
type() { xdotool type --delay 40 "$1"; sleep 0.3; }
enter() { xdotool type --delay 40 "$1"; xdotool key Return; sleep 0.3; }
shot() { sleep 0.5; import -frame -window "$(window "$title")" -strip -define png:compression-level=9 "$out/$1.png"; }
open_drill() { # menu button, title
    title="ラパルタ"
    window "$title" >/dev/null
    click "$1"
    title=$2
    window "$title" >/dev/null
}

title="ラパルタ"
window "$title" >/dev/null
shot menu

open_drill 動詞 "動詞の活用練習"
click "list:動詞" "$verb"
click "list:時制" 直説法現在                       # first the drill asks for a tense
xdotool windowactivate --sync "$(window "ラパルタ")" key Return
sleep 0.4
click "list:時制" 直説法現在
click 開始
enter "$yo"; type "$tu"
shot verb
click キャンセル

open_drill 分詞 "分詞の活用練習"
click "list:動詞" "$verb"; click 開始
enter "$past"; type "$present"
shot participle
click キャンセル

open_drill 代名詞 "代名詞の活用練習"
click "list:代名詞" 主語代名詞; click 開始
enter yo; enter tu; type "tu'"                    # tú without its accent: Falso
shot pronoun
click キャンセル

open_drill その他 "その他の活用練習"
click "list:項目" 定冠詞; click 開始
enter el; type la
shot article
click キャンセル
echo "Pictures of the five windows are in $out."
