#!/usr/bin/env bash
# Drives the verb drill of the real program on a virtual display with real
# mouse clicks and keys, finding its controls by their accessible names, and
# reads the screen back: the verdict's colours,
# the hint painted in red during its wait, keys typed during the wait
# handled after it, and one click on キャンセル after a finished item.
# Usage: test_verb_drill.sh PROGRAM SAMPLE_TABLE  (run inside scripts/xsession.sh --accessible)
set -euo pipefail
program=$(realpath "$1")
sample=$2
work=$(mktemp -d)
trap 'kill $pid 2>/dev/null || true; rm -rf "$work"' EXIT
source "$(dirname "$0")/tally.sh"

source "$(dirname "$0")/../../scripts/x11-helpers.sh"

Verbs="動詞の活用練習"
# Pixels of a colour (within 25%) in a rectangle of the verb window: w h x y colour.
pixels() {
    import -window "$win" "$work/shot.png"
    convert "$work/shot.png" -crop "$1x$2+$3+$4" +repage -fuzz 25% -fill black +opaque "$5" \
        -fill white -opaque "$5" -format '%[fx:round(mean*w*h)]' info:
}
# What the screen shows, each from a new screenshot; polled with within.
blue_verdict() { [ "$(pixels $verdict 'rgb(0,0,255)')" -gt 10 ]; }
red_verdict() { [ "$(pixels $verdict 'rgb(255,0,0)')" -gt 10 ] && [ "$(pixels $verdict 'rgb(0,0,255)')" -lt 5 ]; }
no_verdict() { [ "$(pixels $verdict 'rgb(0,0,255)')" -lt 5 ] && [ "$(pixels $verdict 'rgb(255,0,0)')" -lt 5 ]; }
# After the hint's wait: no red left, and the keys typed meanwhile in blue.
hint_over() { [ "$(pixels $box0 'rgb(255,0,0)')" -lt 5 ] && [ "$(pixels $box0 'rgb(0,0,255)')" -gt 10 ]; }
# Looks at the box until the hint is over, noting in $red whether it was seen
# in red on the way.
hint_seen() {
    [ "$(pixels $box0 'rgb(255,0,0)')" -gt 20 ] && red=yes
    hint_over
}

cp "$sample" "$work/esp_verb.dat"
(cd "$work" && exec "$program") 2>/dev/null &
pid=$!
menu=$(wait_for_window "ラパルタ") || fail "no menu"
xdotool windowactivate --sync "$menu" key Return # 動詞 has the focus
win=$(wait_for_window "動詞の活用練習") || fail "Enter on 動詞 did not open the verb drill"
ok "the verb drill opened from the menu"
title=$Verbs
# Rectangles (w h x y) to read, and the point of ？ to click at once with typing.
verdict=$("$controls" rect "$Verbs" "text:判定")
box0=$("$controls" rect "$Verbs" "１人称 単数")
read -r w h x y < <("$controls" rect "$Verbs" "ヒント")
hint="$((x + w / 2)) $((y + h / 2))"

click "list:動詞" "hablar 話す"
click "list:時制" "直説法現在"  # a tense while none is selected yet: the drill asks for one
asked=$("$controls" dismiss "ラパルタ") || fail "no message box asking for a tense"
[ "$asked" = 時制を選択してください ] || fail "the message box says '$asked', not 時制を選択してください"
click "list:時制" "直説法現在"
click 開始
ok "verb and tense chosen"

xdotool type --delay 50 "hablo"; xdotool key Return
within blue_verdict || fail "no blue Verdad"
xdotool type --delay 50 "hablo"; xdotool key Return
within red_verdict || fail "no red Falso in place of the blue Verdad"
ok "Verdad in blue, Falso in red"

# The hint on the first box: red during the wait, with keys typed meanwhile
# shown only after it, in blue. The wait lasts at least half a second: click,
# type and look again and again until it is over; a machine too busy to look
# in time tries again.
for try in 1 2 3; do
    click "１人称 単数"
    xdotool key ctrl+a BackSpace
    red=no
    xdotool mousemove --window "$win" $hint click 1 type --delay 10 "abc"
    within hint_seen || fail "after the hint's wait, the hint stayed red or the keys typed meanwhile were lost"
    [ "$red" = yes ] && break
done
[ "$red" = yes ] || fail "the hint is not painted in red during the wait"
ok "hint painted during its wait; typed keys handled after it"

# The six forms finish the item and put the focus back into the verb list;
# one click on キャンセル then leaves the list, which starts the item again,
# and goes back to the menu.
click "１人称 単数"
xdotool key ctrl+a BackSpace
for form in hablo hablas habla hablamos "habla'is" hablan; do
    xdotool type --delay 20 "$form"; xdotool key Return
done
within no_verdict || fail "the item did not finish (a verdict still shows)"
click キャンセル
menu=$(wait_for_window "ラパルタ") || fail "one click on キャンセル after a finished item did not bring back the menu"
[ -z "$(xdotool search --onlyvisible --name '^動詞の活用練習$' 2>/dev/null || true)" ] || fail "the drill still shows"
ok "one click on キャンセル after a finished item brings back the menu"

title="ラパルタ"
click 動詞
win=$(wait_for_window "動詞の活用練習") || fail "動詞 did not open the verb drill again"
wmctrl -c "動詞の活用練習"
wait_for_window "ラパルタ" >/dev/null || fail "closing the drill did not bring back the menu"
ok "closing the drill brings back the menu"
echo "$passed passed, 0 failed"
