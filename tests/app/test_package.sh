#!/usr/bin/env bash
# Makes the Debian package from the build, unpacks it into a fresh folder
# (never into the machine's own root), checks its control fields, its files
# and lintian's verdict, and starts the program the way the menu entry and its
# action よく使う動詞で練習 do.
# Usage: test_package.sh BUILD_DIR  (run inside scripts/xsession.sh --accessible)
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
pid=
# The unpacked data folder is made read-only below; make it writable to remove it.
trap 'kill $pid 2>/dev/null || true; chmod -R u+w "$work"; rm -rf "$work"' EXIT
source "$(dirname "$0")/tally.sh"
source "$(dirname "$0")/../../scripts/x11-helpers.sh"

cpack --config "$build/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$work/cpack.log")"
arch=$(dpkg --print-architecture)
deb=$work/cpack/laparta_1.0.0_$arch.deb
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$work/cpack")"
ok "made $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = laparta ] || fail "Package: $(field Package)"
[ "$(field Version)" = 1.0.0 ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = education ] || fail "Section: $(field Section)"
depends=$(field Depends)
for package in libqt6core6 libqt6gui6 libqt6widgets6 libhunspell-1.7-0 qt6-qpa-plugins fonts-ipafont-gothic fonts-ipafont-mincho; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done
[ "$(field Recommends)" = "hunspell-es, xdg-utils, qt6-translations-l10n" ] || fail "Recommends: $(field Recommends)"
field Description | grep -q 'スペイン語' || fail "no Japanese line in the description"
ok "control fields"

root=$work/root
dpkg-deb -x "$deb" "$root"
for file in usr/bin/laparta usr/bin/verbtable usr/share/laparta/esp_verb.dat usr/share/laparta/verbs.txt \
    usr/share/laparta/dictionary-exceptions.txt usr/share/laparta/nivel1/esp_verb.dat \
    usr/share/laparta/nivel1/dictionary-exceptions.txt \
    usr/share/applications/io.github.laparta.Laparta.desktop usr/share/metainfo/io.github.laparta.Laparta.metainfo.xml \
    usr/share/icons/hicolor/16x16/apps/laparta.png usr/share/icons/hicolor/32x32/apps/laparta.png \
    usr/share/icons/hicolor/scalable/apps/laparta.svg \
    usr/share/man/man1/laparta.1.gz usr/share/man/man1/verbtable.1.gz \
    usr/share/man/ja/man1/laparta.1.gz usr/share/man/ja/man1/verbtable.1.gz \
    usr/share/doc/laparta/copyright usr/share/doc/laparta/changelog.gz; do
    [ -s "$root/$file" ] || fail "no $file in the package"
done
leaks=$(grep -rl -e "$work" -e _CPack_Packages "$root" || true)
[ -z "$leaks" ] || fail "the staging folder is named in: $leaks"
ok "files in place, no staging folder named"

desktop=$root/usr/share/applications/io.github.laparta.Laparta.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate"
[ "$(launcher_key "$desktop" Exec)" = '"/usr/bin/laparta"' ] || fail "Exec=$(launcher_key "$desktop" Exec)"
[ "$(launcher_key "$desktop" Path)" = /usr/share/laparta ] || fail "Path=$(launcher_key "$desktop" Path)"
[ "$(launcher_key "$desktop" Exec 'Desktop Action reference')" = 'xdg-open "/usr/share/laparta/reference/index.html"' ] ||
    fail "the action 活用一覧を見る runs $(launcher_key "$desktop" Exec 'Desktop Action reference')"
[ "$(launcher_key "$desktop" Exec 'Desktop Action common-verbs')" = 'env -C "/usr/share/laparta/nivel1" "/usr/bin/laparta"' ] ||
    fail "the action よく使う動詞で練習 runs $(launcher_key "$desktop" Exec 'Desktop Action common-verbs')"
ok "launcher names /usr/bin/laparta and /usr/share/laparta, its actions the first level and the reference"

# Errors and warnings fail; lintian's notes (info) do not.
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || fail "lintian: $(cat "$work/lintian.log")"
ok "lintian: no errors, no warnings"

# Status 3 is a check left incomplete for want of the dictionary: a failure too.
for table in esp_verb.dat nivel1/esp_verb.dat; do
    status=0
    "$root/usr/bin/verbtable" check "$root/usr/share/laparta/$table" >"$work/check.log" 2>&1 || status=$?
    [ "$status" -eq 0 ] || fail "verbtable check on the packaged $table, status $status: $(cat "$work/check.log")"
done
ok "the packaged verbtable finds no problem in the packaged tables"

# Installed, the data folder belongs to root: the program must start there
# without writing. The package is unpacked, not installed, so the launcher's
# /usr/bin/laparta and /usr/share/laparta are taken inside the unpacked root.
# The package has no libraries of its own; the system's Qt serves, as it does
# for an installed package.
table=$root/usr/share/laparta/esp_verb.dat
before=$(sha1sum <"$table")
chmod -R a-w "$root/usr/share/laparta"
start_launcher "$desktop" "$root"
pid=$!
menu=$(wait_for_window "ラパルタ") || fail "the launcher's command showed no window"
! is_dialog "$menu" || fail "the launcher's command showed a message, not the menu"
wmctrl -c "ラパルタ"
status=0; wait_for_exit $pid || status=$?
[ "$status" -eq 0 ] || fail "status $status after closing the menu"
[ "$before" = "$(sha1sum <"$table")" ] && [ "$(ls "$root/usr/share/laparta")" = "$(printf 'dictionary-exceptions.txt\nesp_verb.dat\nnivel1\nreference\nverbs.txt')" ] ||
    fail "the program changed its data folder"
ok "started from the launcher, the menu shows with the packaged table"

# The action starts the program in the read-only folder of the first level,
# whose short list the verb screen shows.
level1=$root/usr/share/laparta/nivel1
start_action "$desktop" common-verbs "$root"
pid=$!
menu=$(wait_for_window "ラパルタ") || fail "the action よく使う動詞で練習 showed no window"
! is_dialog "$menu" || fail "the action showed a message, not the menu"
xdotool windowactivate --sync "$menu" key Return # 動詞 has the focus
wait_for_window "動詞の活用練習" >/dev/null || fail "Enter on 動詞 did not open the verb drill"
"$controls" rect "動詞の活用練習" "list:動詞" "ser である" >/dev/null || fail "the short list lacks ser"
! "$controls" rect "動詞の活用練習" "list:動詞" "abandonar 見捨てる" >/dev/null 2>&1 ||
    fail "the action showed the full table"
kill $pid
wait $pid 2>/dev/null || true
[ "$(ls "$level1")" = "$(printf 'dictionary-exceptions.txt\nesp_verb.dat')" ] || fail "the program changed $level1"
ok "started from the action, the verb screen shows the short list"

# From a terminal in a folder without a table: an empty table is left there,
# a message box shows (that there is no verb data), and the program ends.
status=$(start_without_table "$root/usr/bin/laparta" "$work/empty") || fail "in a folder without a table"
ok "in a folder without a table: message, empty table, status $status"
echo "$passed passed, 0 failed"
