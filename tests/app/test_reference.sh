#!/usr/bin/env bash
# The conjugation reference in a real browser, Debian's headless Chromium,
# opened from the disk as the launcher's action opens it: a verb page
# renders (the screenshots are kept for a look), and the index's script
# filters the list by the ?q= in its address, by Spanish and by Japanese.
# Without scripts the whole list shows. Then the reference of the shipped
# table, searched and read as a learner does (reference_search.py), and a
# worksheet made from it and printed as a teacher does
# (reference_worksheet.py).
# Usage: test_reference.sh VERBTABLE TABLE SOURCE SHOTS_DIR SHIPPED_TABLE SHIPPED_SOURCE
set -euo pipefail
verbtable=$1 table=$2 source=$3 shots=$4 shipped_table=$5 shipped_source=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/tally.sh"
command -v chromium >/dev/null || fail "no chromium to open the reference in (scripts/install-deps.sh installs it)"

"$verbtable" html --source "$source" "$table" -o "$work/reference" >/dev/null || fail "verbtable html"
index=file://$work/reference/index.html

# Headless, offline and quiet: nothing is fetched, nothing is kept.
browse() {
    timeout 120 chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
        --disable-background-networking --disable-component-update --disable-sync \
        --user-data-dir="$(mktemp -d -p "$work")" "$@" 2>>"$work/chromium.log"
}

# The infinitives the index shows (those its script has not hidden), and
# whether the search box shows.
shown() {
    python3 -c '
import sys
from html.parser import HTMLParser

class Index(HTMLParser):
    def __init__(self):
        super().__init__()
        self.hidden = []  # whether each open element is hidden
        self.infinitive = False
        self.shown = []
        self.search = False
    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        self.hidden.append((self.hidden and self.hidden[-1]) or "hidden" in attrs)
        self.infinitive = attrs.get("class") == "infinitive"
        if tag == "form" and not self.hidden[-1]:
            self.search = True
    def handle_endtag(self, tag):
        self.hidden.pop()
        self.infinitive = False
    def handle_data(self, data):
        if self.infinitive and not self.hidden[-1]:
            self.shown.append(data)

index = Index()
index.feed(sys.stdin.read())
print(" ".join(index.shown) + (" +search" if index.search else ""))
'
}

mkdir -p "$shots"
for size in 1280,1600 420,1800; do
    shot=$shots/comer-${size%,*}.png
    rm -f "$shot"
    browse --window-size="$size" --screenshot="$shot" "file://$work/reference/verbs/comer.html" >/dev/null
    [ -s "$shot" ] || fail "no screenshot of the verb page at $size: $(tail -3 "$work/chromium.log")"
    # A blank page would have one or two colours.
    colours=$(convert "$shot" -format %k info:)
    [ "$colours" -gt 16 ] || fail "the verb page at $size rendered blank ($colours colours)"
done
ok "the verb page renders, wide and narrow: $shots/comer-1280.png, $shots/comer-420.png"

check() { # query expected
    local dom result
    dom=$(browse --virtual-time-budget=5000 --dump-dom "$index$1") || fail "chromium on $index$1"
    result=$(shown <<<"$dom")
    [ "$result" = "$2" ] || fail "$index$1 shows '$result', not '$2'"
    ok "$index$1 shows $2"
}
check "" "comer hablar vivir +search"
check "?q=comer" "comer +search"
check "?q=%E9%A3%9F%E3%81%B9%E3%82%8B" "comer +search"   # 食べる
check "?q=H%C3%81BLAR" "hablar +search"                  # HÁBLAR: accents and case do not count
check "?q=comiste" "comer +search"                       # a form
check "?q=vivi'" "vivir +search"                         # a form as the drill types it

# Without scripts the page is its file as written (a browser that runs
# none cannot dump its DOM either).
result=$(shown <"$work/reference/index.html")
[ "$result" = "comer hablar vivir" ] || fail "without scripts the index shows '$result'"
ok "without scripts: every verb, no search box"

"$verbtable" html --source "$shipped_source" "$shipped_table" -o "$work/shipped" >/dev/null || fail "verbtable html of the shipped table"
while read -r line; do
    case $line in
    ok:*) ok "${line#ok: }" ;;
    FAIL:*) fail "${line#FAIL: }" ;;
    esac
done < <(python3 "$(dirname "$0")/reference_search.py" "$work/shipped" "$shots" 2>&1 || echo "FAIL: reference_search.py failed")

# A teacher's worksheet and its key from the shipped reference, printed to
# PDF and read back against the shipped table (reference_worksheet.py).
command -v pdftotext >/dev/null || fail "no pdftotext to read the printed worksheet (scripts/install-deps.sh installs poppler-utils)"
while read -r line; do
    case $line in
    ok:*) ok "${line#ok: }" ;;
    FAIL:*) fail "${line#FAIL: }" ;;
    esac
done < <(python3 "$(dirname "$0")/reference_worksheet.py" "$work/shipped" "$shipped_table" "$verbtable" "$shots" 2>&1 ||
    echo "FAIL: reference_worksheet.py failed")
echo "$passed passed, 0 failed"
