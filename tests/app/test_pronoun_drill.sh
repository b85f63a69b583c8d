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
answer() { xdotool type --delay 30 "$1"; xdotool key Return; }
# Waits up to E2E_WAIT seconds for the first five boxes to show EXPECTED, as the
# learner sees them (their texts joined by |), or fails with WHY and what they
# showed. A box that cannot be read fails at once, never passing for an empty
# one.
expect() { # expected why
    local seen end=$((SECONDS + E2E_WAIT))
    while :; do
        # "end" keeps the empty boxes at the end, which $(...) would drop.
        seen=$("$controls" text "$Pronouns" "１人称 単数" "２人称 単数" "３人称 単数" "１人称 複数" "２人称 複数" &&
            echo end) || fail "the boxes of $Pronouns could not be read"
        seen=$(paste -sd '|' <<<"${seen%$'\nend'}")
        [ "$seen" = "$1" ] && return 0
        ((SECONDS < end)) || fail "$2: $seen"
        sleep 0.2
    done
}
# The verdict box is named for what it says: found by that name, it says Verdad.
verdad() { [ "$("$controls" text "$Pronouns" "判定 Verdad")" = Verdad ] || fail "no Verdad for $1"; }
# The top of the list's item 主語代名詞, in the window's pixels.
item_top() { local rect; rect=$("$controls" rect "$Pronouns" "list:代名詞" "主語代名詞") || fail "no item 主語代名詞"; echo "${rect##* }"; }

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
expect "yo|tu'|||" "yo and tu' were not taken"
verdad "tu'"
ok "主語代名詞 under way: yo and tu' answered"

# The scroll bar's arrow at the foot of the list's right edge, inside its frame.
list=$("$controls" rect "$Pronouns" "list:代名詞") || fail "no list 代名詞"
read -r w h x y <<<"$list"
arrow="$((x + w - 9)) $((y + h - 9))"
top=$(item_top)
xdotool mousemove --window "$win" $arrow click 1
end=$((SECONDS + E2E_WAIT))
until scrolled=$(item_top) && [ "$scrolled" -lt "$top" ]; do
    ((SECONDS < end)) || fail "the scroll bar's arrow did not scroll the list ($top, then $scrolled)"
    sleep 0.1
done
expect "yo|tu'|||" "a click on the scroll bar emptied the boxes"
click "３人称 単数"
answer "e'l,ella"
expect "yo|tu'|e'l,ella||" "the answer after the scroll bar did not count"
verdad "e'l,ella"
ok "a click on the scroll bar keeps the item; the next answer counts"

# The right button on the scroll bar and on ？ opens nothing and moves no
# focus: what is typed next goes on into the box. The program takes the keys
# after the clicks, in the order they were given, so a menu that a click
# opened would have taken them: no pause is needed to let it open.
hint=$("$controls" rect "$Pronouns" "ヒント") || fail "no button ヒント"
read -r w h x y <<<"$hint"
xdotool mousemove --window "$win" $arrow click 3
xdotool mousemove --window "$win" $((x + w / 2)) $((y + h / 2)) click 3
answer nosotros
expect "yo|tu'|e'l,ella|nosotros|" "after right clicks nosotros did not count"
ok "right clicks on the scroll bar and on ？ keep the focus in the box"

answer vosotros
expect "yo|tu'|e'l,ella|nosotros|vosotros" "vosotros did not show in the fifth box"
verdad vosotros
ok "the fifth box reads vosotros"
echo "$passed passed, 0 failed"
