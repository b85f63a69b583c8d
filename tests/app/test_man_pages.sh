#!/usr/bin/env bash
# Renders every manual page as man shows it, English in a UTF-8 locale and
# Japanese in the Japanese one, at a narrow and a usual terminal width, with
# every groff warning on: any warning fails. A Japanese sentence carried on
# to the next source line fails too, since groff puts a space between the
# two lines in the middle of the sentence, and so does a line that ends in an
# opening bracket, away from what the bracket opens. So does an escape that
# man shows as it stands (\[uFF08], \(lq, \&), where groff did not read it as
# one: the backslash of an example's printf '\n' is no escape of groff's.
# Usage: test_man_pages.sh MAN_FOLDER  (packaging/man)
set -euo pipefail
folder=$1
passed=0
failed=0
fail() { echo "FAIL: $*" >&2; failed=$((failed + 1)); }
ok() { echo "ok: $*"; passed=$((passed + 1)); }

if ! locale -a | grep -qix 'ja_JP\.utf-\?8'; then
    echo "FAIL: no ja_JP.UTF-8 locale to read the Japanese pages in; scripts/install-deps.sh makes it" >&2
    exit 1
fi

# render LOCALE LANGUAGE PAGE HEADING: each width's warnings, or a missing heading.
render() {
    local locale=$1 language=$2 page=$3 heading=$4 width out err
    for width in 60 80; do
        err=$(mktemp)
        out=$(LC_ALL=$locale LANG=$locale MANWIDTH=$width man -L "$language" --warnings=w -l "$page" 2>"$err") || true
        if [ -s "$err" ]; then
            fail "$page at $width columns: $(cat "$err")"
        elif ! grep -q "^$heading" <<<"$out"; then
            fail "$page at $width columns: no $heading section in what man shows"
        elif grep -qE '\\([[(&*fs-]|$)' <<<"$out"; then
            fail "$page at $width columns: an escape shows as it stands:"$'\n'"$(grep -E '\\([[(&*fs-]|$)' <<<"$out")"
        elif grep -q '[（「『]$' <<<"$out"; then
            fail "$page at $width columns: a line ends in an opening bracket:"$'\n'"$(grep '[（「『]$' <<<"$out")"
        else
            ok "$page at $width columns"
        fi
        rm -f "$err"
    done
}

for page in "$folder"/*.1; do
    render C.UTF-8 en "$page" NAME
done
for page in "$folder"/ja/*.1; do
    render ja_JP.UTF-8 ja "$page" 名前
    # A text line ending in Japanese, followed by a text line starting in
    # Japanese; requests, examples and the tag line of .TP stand alone.
    carried=$(LC_ALL=C awk '
        /^\.EX/ { example = 1 } /^\.EE/ { example = 0; previous = ""; next }
        /^\.TP/ { tag = 1 }
        example || /^[.\x27]/ { previous = ""; next }
        tag { tag = 0; previous = ""; next }
        previous ~ /[\343-\357][\200-\277][\200-\277]$/ && /^[\343-\357]/ { print FILENAME ":" NR ": " $0 }
        { previous = $0 }' "$page")
    if [ -n "$carried" ]; then
        fail "a Japanese sentence goes on to the next source line (write it on one line):"$'\n'"$carried"
    else
        ok "$page: every Japanese paragraph on one source line"
    fi
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
