#!/usr/bin/env bash
# Drives the pronoun drill of the real program on a virtual display with real
# mouse clicks and keys, finding its controls by their accessible names: in
# the middle of an item, clicks on the list's scroll bar and a right click on
# ？ change nothing, and the next answers count.
# Usage: test_pronoun_drill.sh PROGRAM SAMPLE_TABLE  (run inside scripts/xsession.sh --accessible)
set -euo pipefail
program=$(realpath "$1")
sample=$2
work=$(mktemp -d)
trap 'kill $pid 2>/dev/null || true; rm -rf "$work"' EXIT
source "$(dirname "$0")/tally.sh"

source "$(dirname "$0")/../../scripts/x11-helpers.sh"

Pronouns="代名詞の活用練習"
# The text a control of the pronoun window shows.
text() { "$controls" text "$Pronouns" "$1"; }
answer() { xdotool type --delay 30 "$1"; xdotool key Return; sleep 0.3; }
# The texts of the first five boxes, as the learner sees them.
boxes() { for box in "１人称 単数" "２人称 単数" "３人称 単数" "１人称 複数" "２人称 複数"; do echo "$(text "$box")"; done | paste -sd '|'; }

cp "$sample" "$work/esp_verb.dat"
(cd "$work" && exec "$program") 2>/dev/null &
pid=$!
wait_for_window "ラパルタ" >/dev/null || fail "no menu"
title="ラパルタ"
click 代名詞
win=$(wait_for_window "$Pronouns") || fail "代名詞 did not open the pronoun drill"
title=$Pronouns

click "list:代名詞" "主語代名詞"
click 開始
answer yo
answer "tu'"
[ "$(boxes)" = "yo|tu'|||" ] || fail "yo and tu' were not taken: $(boxes)"
[ "$(text '判定 Verdad')" = Verdad ] || fail "no Verdad for tu'"
ok "主語代名詞 under way: yo and tu' answered"

# The scroll bar's arrow at the foot of the list's right edge, inside its frame.
read -r w h x y < <("$controls" rect "$Pronouns" "list:代名詞")
arrow="$((x + w - 9)) $((y + h - 9))"
read -r _ _ _ top < <("$controls" rect "$Pronouns" "list:代名詞" "主語代名詞")
xdotool mousemove --window "$win" $arrow click 1
sleep 0.3
read -r _ _ _ scrolled < <("$controls" rect "$Pronouns" "list:代名詞" "主語代名詞")
[ "$scrolled" -lt "$top" ] || fail "the scroll bar's arrow did not scroll the list ($top, then $scrolled)"
[ "$(boxes)" = "yo|tu'|||" ] || fail "a click on the scroll bar emptied the boxes: $(boxes)"
click "３人称 単数"
answer "e'l,ella"
[ "$(boxes)" = "yo|tu'|e'l,ella||" ] || fail "the answer after the scroll bar did not count: $(boxes)"
[ "$(text '判定 Verdad')" = Verdad ] || fail "no Verdad for e'l,ella"
ok "a click on the scroll bar keeps the item; the next answer counts"

# The right button on the scroll bar and on ？ opens nothing and moves no
# focus: what is typed next goes on into the box.
xdotool mousemove --window "$win" $arrow click 3
sleep 0.3
read -r w h x y < <("$controls" rect "$Pronouns" "ヒント")
xdotool mousemove --window "$win" $((x + w / 2)) $((y + h / 2)) click 3
sleep 0.3
answer nosotros
[ "$(boxes)" = "yo|tu'|e'l,ella|nosotros|" ] || fail "after right clicks nosotros did not count: $(boxes)"
ok "right clicks on the scroll bar and on ？ keep the focus in the box"
echo "$passed passed, 0 failed"
