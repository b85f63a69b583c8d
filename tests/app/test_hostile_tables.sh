#!/usr/bin/env bash
# Starts the real program on a virtual display on tables a learner or teacher
# may hand it by mistake. Each case says what must come of it:
#   refused REASON  a message box (a dialog titled ラパルタ, no menu); standard
#                   error holds REASON, part of the Japanese sentence that
#                   names the file ($dir stands for the table's folder); OK
#                   ends the program with status 1
#   empty           the no-verbs message box; OK ends it with status 1
#   menu            the menu shows at once, with no message box before it;
#                   "動詞" opens the verb screen on the table, closing it
#                   brings the menu back, and a close request on the menu ends
#                   the program with status 0
#   drill           as menu, with a drill on the verb screen in between
#   warned          a message box holding the warning first; OK shows the
#                   menu, and the rest is as menu
# An optional fourth column is a warning that must be on standard error. An
# optional fifth holds commands run while the menu shows, before "動詞" is
# pressed: the table changes while the program runs, and the outcome is that
# of the verb screen opening it again. No case may hang, crash, or change
# anything in the table's folder.
# Usage: test_hostile_tables.sh PROGRAM SAMPLE_TABLE  (inside scripts/xsession.sh --accessible)
set -euo pipefail
program=$1
sample=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Writes esp_verb.dat from a Python bytes expression; rec(...) is one record
# of spaces with the given fields' bytes.
table() {
    python3 - "$1" <<'EOF'
import sys
def rec(*fields):
    return b"".join(f.ljust(20, b" ") for f in fields).ljust(1060, b" ")
open("esp_verb.dat", "wb").write(eval(sys.argv[1]))
EOF
}

# name | commands that make the table in an empty folder | outcome | warning | then
cases=(
    "a folder|mkdir esp_verb.dat|refused esp_verb.dat はフォルダーで、動詞表ではありません。|"
    "a fifo|mkfifo esp_verb.dat|refused esp_verb.dat は普通のファイルではありません。動詞表として読めません。|"
    "a link to a fifo|mkfifo pipe; ln -s pipe esp_verb.dat|refused esp_verb.dat は普通のファイルではありません。|"
    "a link to /dev/zero|ln -s /dev/zero esp_verb.dat|refused esp_verb.dat は普通のファイルではありません。|"
    "a dangling link|ln -s nowhere.dat esp_verb.dat|refused 動詞表 esp_verb.dat のリンク先 \$dir/nowhere.dat が見つかりません。|"
    "a link to itself|ln -s esp_verb.dat esp_verb.dat|refused 動詞表 esp_verb.dat はシンボリックリンクが循環しています（esp_verb.dat → \$dir/esp_verb.dat）。|"
    "a loop of two links|ln -s a esp_verb.dat; ln -s esp_verb.dat a|refused 動詞表 esp_verb.dat はシンボリックリンクが循環しています（esp_verb.dat → \$dir/a → \$dir/esp_verb.dat）。|"
    "a link into a folder that is a loop|ln -s sub/esp_verb.dat esp_verb.dat; ln -s sub sub|refused 動詞表 esp_verb.dat のリンク先 \$dir/sub/esp_verb.dat は、途中のフォルダーでシンボリックリンクが循環していて開けません（\$dir/sub → \$dir/sub）。|"
    "a chain of links to a missing file|ln -s a esp_verb.dat; ln -s nowhere.dat a|refused 動詞表 esp_verb.dat のリンク先 \$dir/nowhere.dat が見つかりません。|"
    "an empty file|: > esp_verb.dat|empty|動詞表 \$dir/esp_verb.dat は空です（0 バイト）。"
    "half a record|head -c 530 /dev/zero > esp_verb.dat|empty|この部分は使いません"
    "531 bytes|cp \"\$sample\" esp_verb.dat; truncate -s 531 esp_verb.dat|menu|足りない部分は空白として読みます"
    "one and a half records|cp \"\$sample\" esp_verb.dat; truncate -s 1590 esp_verb.dat|drill|足りない部分は空白として読みます"
    "two and a half records|cp \"\$sample\" esp_verb.dat; truncate -s 2650 esp_verb.dat|drill|この部分は使いません"
    "a truncated last record|cp \"\$sample\" esp_verb.dat; truncate -s 2700 esp_verb.dat|menu|足りない部分は空白として読みます"
    "a sparse file of 40000 records|truncate -s $((40000 * 1060)) esp_verb.dat|warned|40000 件のレコードのうち、最初の 32767 件"
    "a sparse file of 4 GiB|truncate -s 4G esp_verb.dat|warned|最初の 32767 件"
    "32767 records and a counted part-record|truncate -s $((32767 * 1060 + 600)) esp_verb.dat|warned|動詞表 esp_verb.dat の 32768 件のレコードのうち、最初の 32767 件だけを使います。"
    "invalid code page 932|table 'rec(b\"hablar \\xff\\xfd\\x85\\x40\", b\"hablado\") * 2'|menu|"
    "lone lead bytes at field ends|table 'rec(b\"hablar\".ljust(19) + b\"\\x98\", b\"bebido\", b\"\\x82\" * 20)'|menu|"
    "NUL-padded fields|table 'rec(b\"hablar\".ljust(20, b\"\\0\")) + bytes(1060)'|menu|"
    "UTF-8 Japanese|table 'rec(\"hablar 話す\".encode(), b\"hablado\")'|menu|"
    "a text file|seq 1 1000 > esp_verb.dat|menu|半端なレコード"
    "a table that becomes a fifo|cp \"\$sample\" esp_verb.dat|refused esp_verb.dat は普通のファイルではありません。||rm esp_verb.dat; mkfifo esp_verb.dat"
    "a table that becomes a folder|cp \"\$sample\" esp_verb.dat|refused esp_verb.dat はフォルダーで、動詞表ではありません。||rm esp_verb.dat; mkdir esp_verb.dat"
    "a table that becomes empty|cp \"\$sample\" esp_verb.dat|menu||: > esp_verb.dat"
    "a sound table|cp \"\$sample\" esp_verb.dat|drill|"
    "a read-only table|cp \"\$sample\" esp_verb.dat; chmod 444 esp_verb.dat|drill|"
)

source "$(dirname "$0")/../../scripts/x11-helpers.sh"

Verbs="動詞の活用練習"

# Pixels of the verb screen's verdict box V_MSG in the red of "Falso " or the
# blue of "Verdad" (their pure tone and its anti-aliased shades).
verdict_pixels() { # window id, red|blue
    import -window "$1" png:- | convert - -crop "$verdict" txt:- | awk -v colour="$2" -F'[()]' '
        NR > 1 { split($2, c, ",")
                 if (colour == "red" && c[1] == 255 && c[2] == c[3] && c[2] < 200) n++
                 if (colour == "blue" && c[3] == 255 && c[1] == c[2] && c[1] < 200) n++ }
        END { print n + 0 }'
}

shows_verdict() { # window id, red|blue
    [ "$(verdict_pixels "$1" "$2")" -gt 20 ]
}

# The entry boxes by the names a screen reader hears, in the order of the
# answers.
Boxes=("１人称 単数" "２人称 単数" "３人称 単数" "１人称 複数" "２人称 複数" "３人称 複数")

# Whether the entry box has the keyboard focus and the one before it holds
# the answer it was given: a right answer moved the focus on.
moved_on() { # box, answer in the box before
    [ "$("$controls" focus "$Verbs" 2>/dev/null)" = "text:${Boxes[$1]}" ] &&
        [ "$("$controls" text "$Verbs" "text:${Boxes[$1 - 1]}" 2>/dev/null)" = "$2" ]
}

# Whether every entry box and the verdict are empty, as after a finished item.
finished() {
    local shown
    shown=$("$controls" text "$Verbs" "${Boxes[@]/#/text:}" "text:判定" 2>/dev/null) && [ -z "${shown//$'\n'/}" ]
}

# A learner's drill on the sample table, its controls found by name: picks
# "hablar" and then clicks the tense list, which asks for a tense first in a
# message box (told from the menu by its role); picks 直説法現在, starts,
# answers once wrongly and then all six forms, each checked as it is given.
# A control not found ends it.
drill() { # verb screen window id
    local rect
    rect=$("$controls" rect "$Verbs" "text:判定") || { echo "no verdict box"; return; }
    verdict=$(awk '{ printf "%dx%d+%d+%d", $1, $2, $3, $4 }' <<<"$rect")
    "$controls" click "$Verbs" "list:動詞" "hablar 話す" || { echo "no verb hablar"; return; }
    "$controls" click "$Verbs" "list:時制" "直説法現在" || { echo "no tense 直説法現在"; return; }
    "$controls" dismiss "ラパルタ" >/dev/null || { echo "no message box asking for a tense"; return; }
    "$controls" click "$Verbs" "list:時制" "直説法現在" || { echo "no tense 直説法現在"; return; }
    "$controls" click "$Verbs" "開始" || { echo "no button 開始"; return; }
    xdotool type hablas
    xdotool key Return
    within shows_verdict "$1" red || { echo "no red Falso for a wrong answer"; return; }
    local forms=(hablo hablas habla hablamos "habla'is" hablan) i
    for i in "${!forms[@]}"; do
        xdotool type "${forms[$i]}"
        xdotool key Return
        [ "$i" -eq 0 ] && { within shows_verdict "$1" blue || { echo "no blue Verdad for hablo"; return; }; }
        if [ "$i" -lt 5 ]; then
            within moved_on $((i + 1)) "${forms[$i]}" || { echo "${forms[$i]} did not move on to the next box"; return; }
        else
            within finished || { echo "${forms[$i]}, the last answer, did not finish the item"; return; }
        fi
    done
}

# Opens the verb screen from the menu, drills if asked, and closes the screen,
# which brings the menu back.
verb_screen() { # menu window id, drill?
    xdotool windowactivate --sync "$1" key space
    screen=$(wait_for_window "動詞の活用練習") || { echo "the verb screen did not show"; return; }
    [ "$2" = drill ] && drill "$screen"
    wmctrl -c "動詞の活用練習"
    wait_for_window "ラパルタ" >/dev/null || echo "the menu did not come back"
}

# Waits for the message box, checks that no other window of the program shows,
# and presses OK.
dismiss_message() {
    local box windows
    box=$(wait_for_window "ラパルタ" "$E2E_WAIT" dialog) || { echo "no message box showed"; return; }
    windows=$(xdotool search --onlyvisible --name '^(ラパルタ|動詞の活用練習)$' 2>/dev/null || true)
    [ "$(wc -w <<<"$windows")" -eq 1 ] || echo "more than the message box showed"
    xdotool windowactivate --sync "$box" key Return
}

# Everything in the folder: type, size, modification and change times, and the
# contents of files small enough to hash quickly.
folder_state() {
    find . -mindepth 1 -printf '%p %y %s %T@ %C@\n' | sort
    find . -mindepth 1 -type f -size -65M -exec sha1sum {} + | sort
}

passed=0
failed=0
i=0
for entry in "${cases[@]}"; do
    IFS='|' read -r name make outcome warning then <<<"$entry"
    i=$((i + 1))
    dir="$work/$i"
    mkdir "$dir"
    problem=""
    (cd "$dir" && eval "$make")
    before=$(cd "$dir" && folder_state)

    (cd "$dir" && exec "$program") 2>"$dir.err" &
    pid=$!
    if ! window=$(wait_for_window "ラパルタ"); then
        problem="no window showed"
    elif is_dialog "$window" && [ "$outcome" = warned ]; then
        # Records left out are told first, then the menu shows.
        xdotool windowactivate --sync "$window" key Return
        if ! window=$(wait_for_window "ラパルタ" "$E2E_WAIT" window); then
            problem="no menu after the warning"
        else
            problem=$(verb_screen "$window" menu)
            wmctrl -c "ラパルタ" || true
        fi
    elif is_dialog "$window"; then
        if [ "$outcome" = menu ] || [ "$outcome" = drill ] || [ "$outcome" = warned ] || [ -n "$then" ]; then
            problem="a message box instead of the menu: $(cat "$dir.err")"
            xdotool windowactivate --sync "$window" key Return
        else
            problem=$(dismiss_message)
        fi
    else
        (cd "$dir" && eval "$then")
        before=$(cd "$dir" && folder_state)
        if [ "$outcome" = warned ]; then
            problem="the menu showed without the warning"
        elif [ "$outcome" = menu ] || [ "$outcome" = drill ]; then
            problem=$(verb_screen "$window" "$outcome")
        elif [ -n "$then" ]; then
            xdotool windowactivate --sync "$window" key space
            problem=$(dismiss_message)
        else
            problem="the menu showed instead of a message box"
        fi
        wmctrl -c "ラパルタ" || true
    fi
    status=0
    wait_for_exit $pid || status=$?

    case $outcome in
    menu | drill | warned) expected=0 ;;
    *) expected=1 ;;
    esac
    # The first problem stays first: it is often why the program did not end.
    [ "$status" -eq 124 ] && problem="${problem:+$problem; }the program did not end"
    [ -z "$problem" ] && [ "$status" -ne "$expected" ] && problem="status $status, not $expected"
    if [ -z "$problem" ] && [ "${outcome%% *}" = refused ]; then
        reason=${outcome#refused }
        grep -qF "${reason//\$dir/$dir}" "$dir.err" || problem="no reason on standard error: $(cat "$dir.err")"
    fi
    if [ -z "$problem" ] && [ -n "$warning" ]; then
        grep -qF "${warning//\$dir/$dir}" "$dir.err" || problem="no warning on standard error: $(cat "$dir.err")"
    fi
    if [ -z "$problem" ] && [ "$before" != "$(cd "$dir" && folder_state)" ]; then
        problem="the folder changed"
    fi

    if [ -z "$problem" ]; then
        echo "ok: $name: $outcome, status $status"
        passed=$((passed + 1))
    else
        echo "FAIL: $name: $problem" >&2
        failed=$((failed + 1))
    fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
