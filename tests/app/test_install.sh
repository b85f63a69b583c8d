#!/usr/bin/env bash
# Installs the build into a fresh prefix, checks the launcher and the
# AppStream data with their validators, and starts the program the way a
# desktop menu does: the launcher's command, in the launcher's folder.
# Usage: test_install.sh BUILD_DIR  (run inside scripts/xsession.sh)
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
[ "$(key Name[ja] 'Desktop Action reference')" = 活用表を見る ] || fail "no action 活用表を見る"
[ "$(key Exec 'Desktop Action reference')" = "xdg-open \"$reference/index.html\"" ] ||
    fail "the action runs $(key Exec 'Desktop Action reference')"
ok "the launcher's action opens the installed reference"

start_launcher "$desktop"
pid=$!
menu=$(wait_for_window "ラパルタ" 10) || fail "the launcher's command showed no window"
! is_dialog "$menu" || fail "the launcher's command showed a message, not the menu"
ok "started from the launcher, the menu shows"
echo "$passed passed, 0 failed"
