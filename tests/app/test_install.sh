#!/usr/bin/env bash
# Installs the build into a fresh prefix, checks the launcher and the
# AppStream data with their validators, and starts the program the way a
# desktop menu does: the launcher's command, in the launcher's folder, and its
# action よく使う動詞で練習, which shows the first level's short list.
# Usage: test_install.sh BUILD_DIR  (run inside scripts/xsession.sh --accessible)
set -euo pipefail
build=$1
prefix=$(mktemp -d)/a\ prefix
trap 'kill $pid 2>/dev/null || true; rm -rf "$(dirname "$prefix")"' EXIT
pid=
source "$(dirname "$0")/tally.sh"
source "$(dirname "$0")/../../scripts/x11-helpers.sh"

cmake --install "$build" --prefix "$prefix" >/dev/null
desktop=$(echo "$prefix"/share/applications/*.desktop)
[ -x "$prefix/bin/laparta" ] || fail "no program in bin/"
[ -s "$prefix/share/laparta/esp_verb.dat" ] || fail "no verb table in share/laparta"
for icon in 16x16/apps/laparta.png 32x32/apps/laparta.png scalable/apps/laparta.svg; do
    [ -s "$prefix/share/icons/hicolor/$icon" ] || fail "no icon $icon"
done
ok "program, verb table and icons installed"

desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --strict "$prefix"/share/metainfo/*.metainfo.xml >/dev/null ||
    fail "appstreamcli validate: $(appstreamcli validate --no-net --strict "$prefix"/share/metainfo/*.metainfo.xml)"
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$prefix"/share/metainfo/*.metainfo.xml)
[ "$launchable" = "$(basename "$desktop")" ] || fail "the metainfo launches $launchable, not $(basename "$desktop")"
ok "launcher and metainfo valid"

key() { launcher_key "$desktop" "$@"; }
[ "$(key Path)" = "$prefix/share/laparta" ] || fail "Path=$(key Path), not the installed data folder"
[ "$(key Exec)" = "\"$prefix/bin/laparta\"" ] || fail "Exec=$(key Exec), not the installed program"
ok "launcher names the prefix installed into"

# The launcher's action opens the conjugation reference in the browser.
reference=$prefix/share/laparta/reference
[ -s "$reference/index.html" ] && [ -s "$reference/verbs/hablar.html" ] || fail "no conjugation reference in share/laparta"
[ "$(key Name[ja] 'Desktop Action reference')" = 活用一覧を見る ] || fail "no action 活用一覧を見る"
[ "$(key Exec 'Desktop Action reference')" = "xdg-open \"$reference/index.html\"" ] ||
    fail "the action runs $(key Exec 'Desktop Action reference')"
ok "the launcher's action opens the installed reference"

# The first level's table in a folder of its own, which check finds sound,
# and the action that starts the program there.
level1=$prefix/share/laparta/nivel1
[ -s "$level1/esp_verb.dat" ] && [ -s "$level1/dictionary-exceptions.txt" ] || fail "no first level's table in $level1"
"$prefix/bin/verbtable" check "$level1/esp_verb.dat" >/dev/null || fail "verbtable check on $level1/esp_verb.dat"
short=$("$prefix/bin/verbtable" dump "$level1/esp_verb.dat" | wc -l)
full=$("$prefix/bin/verbtable" dump "$prefix/share/laparta/esp_verb.dat" | wc -l)
[ "$short" -gt 0 ] && [ "$short" -lt "$((full / 4))" ] || fail "the first level's table has $short verbs of $full"
[[ ";$(key Actions);" == *";common-verbs;"* ]] || fail "Actions=$(key Actions) lacks common-verbs"
[ "$(key Name[ja] 'Desktop Action common-verbs')" = よく使う動詞で練習 ] || fail "no action よく使う動詞で練習"
[ "$(key Exec 'Desktop Action common-verbs')" = "env -C \"$level1\" \"$prefix/bin/laparta\"" ] ||
    fail "the action よく使う動詞で練習 runs $(key Exec 'Desktop Action common-verbs')"
ok "the first level's table ($short of $full verbs) and the action that opens it installed"

start_launcher "$desktop"
pid=$!
menu=$(wait_for_window "ラパルタ") || fail "the launcher's command showed no window"
! is_dialog "$menu" || fail "the launcher's command showed a message, not the menu"
ok "started from the launcher, the menu shows"
wmctrl -c "ラパルタ"
wait_for_exit $pid || fail "the program did not end when its menu closed"

# The action: the verb screen lists the first level's verbs, and not the
# full table's first one.
start_action "$desktop" common-verbs
pid=$!
menu=$(wait_for_window "ラパルタ") || fail "the action よく使う動詞で練習 showed no window"
! is_dialog "$menu" || fail "the action showed a message, not the menu"
xdotool windowactivate --sync "$menu" key Return # 動詞 has the focus
wait_for_window "動詞の活用練習" >/dev/null || fail "Enter on 動詞 did not open the verb drill"
for verb in "estar いる・ある" "levantarse 起きる"; do
    "$controls" rect "動詞の活用練習" "list:動詞" "$verb" >/dev/null || fail "the short list lacks $verb"
done
! "$controls" rect "動詞の活用練習" "list:動詞" "abandonar 見捨てる" >/dev/null 2>&1 ||
    fail "the action showed the full table"
ok "started from the action, the verb screen shows the short list"
echo "$passed passed, 0 failed"
