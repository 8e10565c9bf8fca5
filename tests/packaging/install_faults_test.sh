#!/usr/bin/env bash
# Breaks a good installed tree one way at a time and makes sure the install checks notice each fault.
#
# Usage: install_faults_test.sh CMAKE BUILD_DIR APP_ID PROGRAM VERSION BINDIR
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/install_checks.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Each fault below must be the only one, so the untouched tree has to pass first.
install_checked_tree "$work/good" "$@"

usr=usr
desktop="$usr/share/applications/$app_id.desktop"
metainfo="$usr/share/metainfo/$app_id.metainfo.xml"
icons="$usr/share/icons/hicolor"

# Each fault changes the copy of the tree in the current directory.
no_program() { rm "$usr/$bindir/$program"; }
no_type_in_desktop_entry() { sed -i '/^Type=/d' "$desktop"; }
desktop_entry_starting_another_program() { sed -i 's/^Exec=.*/Exec=yorubena-game/' "$desktop"; }
desktop_entry_naming_another_icon() { sed -i 's/^Icon=.*/Icon=yorubena/' "$desktop"; }
japanese_name_left_in_english() { sed -i 's/^Name\[ja\]=.*/Name[ja]=Yorubena/' "$desktop"; }
no_metainfo() { rm "$metainfo"; }
metainfo_without_summary() { sed -i '/<summary>/d' "$metainfo"; }
metainfo_launching_another_desktop_entry() {
    sed -i 's|<launchable type="desktop-id">[^<]*|<launchable type="desktop-id">yorubena.desktop|' "$metainfo"
}
metainfo_behind_the_project_version() { sed -i 's/<release version="[^"]*"/<release version="0.9.0"/' "$metainfo"; }
no_japanese_paragraph() { sed -i 's/<p xml:lang="ja">/<p>/' "$metainfo"; }
screenshot_without_a_caption() { sed -i '/<caption/d' "$metainfo"; }
metainfo_for_the_mouse_alone() { sed -i '/<control>keyboard<\/control>/d' "$metainfo"; }
icon_size_missing() { rm "$icons/22x22/apps/$app_id.png"; }
icon_of_another_size() { cp "$icons/32x32/apps/$app_id.png" "$icons/24x24/apps/$app_id.png"; }
icon_that_is_not_a_png() { echo "not a picture" >"$icons/48x48/apps/$app_id.png"; }
icon_without_alpha() {
    # Byte 25 is the IHDR colour type: 2 makes it plain RGB.
    printf '\002' | dd of="$icons/16x16/apps/$app_id.png" bs=1 seek=25 conv=notrunc status=none
}
no_scalable_icon() { rm "$icons/scalable/apps/$app_id.svg"; }
scalable_icon_opening_with_a_long_comment() {
    # The comment pushes <svg past where GdkPixbuf looks for it; the file stays a valid SVG.
    local svg="$icons/scalable/apps/$app_id.svg" comment
    comment="<!-- $(printf 'A comment that only people read. %.0s' {1..14}) -->"
    sed -i "1a $comment" "$svg"
}
stray_file_installed() { cp "$usr/$bindir/$program" "$usr/$bindir/window_tests"; }
no_english_manual_page() { rm "$usr/share/man/man6/$program.6"; }
manual_page_in_the_commands_section() { sed -i 's/^\.TH \([^ ]*\) 6/.TH \1 1/' "$usr/share/man/man6/$program.6"; }
japanese_manual_page_left_in_english() { cp "$usr/share/man/man6/$program.6" "$usr/share/man/ja/man6/$program.6"; }
japanese_manual_page_without_japanese_line_breaking() { sed -i '/^\.mso ja\.tmac/d' "$usr/share/man/ja/man6/$program.6"; }
justified_japanese_manual_page() { sed -i '/^\.ad l/d' "$usr/share/man/ja/man6/$program.6"; }
english_manual_page_with_a_bare_japanese_name() {
    sed -i 's/^\.JA .*問題セット.*/問題セット./' "$usr/share/man/man6/$program.6"
}

# fault | what the checks must say about it
faults=(
    "no_program|the program is not installed as an executable $bindir/$program"
    "no_type_in_desktop_entry|desktop-file-validate rejects the desktop entry"
    "desktop_entry_starting_another_program|Exec 'yorubena-game' is not the program"
    "desktop_entry_naming_another_icon|Icon 'yorubena' is not the icon installed"
    "japanese_name_left_in_english|no Japanese Name[ja]"
    "no_metainfo|no metainfo at share/metainfo/$app_id.metainfo.xml"
    "metainfo_without_summary|appstreamcli validate rejects the metainfo"
    "metainfo_launching_another_desktop_entry|appstreamcli validate-tree rejects the installed tree"
    "metainfo_behind_the_project_version|newest release '0.9.0' is not the project's version $version"
    "no_japanese_paragraph|description has no Japanese paragraph"
    "screenshot_without_a_caption|appstreamcli validate --pedantic finds in the metainfo"
    "metainfo_for_the_mouse_alone|does not say the game supports keyboard input"
    "icon_size_missing|no 22x22 icon"
    "icon_of_another_size|the 24x24 icon measures 32x32"
    "icon_that_is_not_a_png|the 48x48 icon is not a PNG"
    "icon_without_alpha|the 16x16 icon is not 8-bit RGBA"
    "no_scalable_icon|no scalable icon"
    "scalable_icon_opening_with_a_long_comment|GdkPixbuf cannot load the icon hicolor/scalable/apps/$app_id.svg"
    "stray_file_installed|belong to no part of the game: usr/$bindir/window_tests"
    "no_english_manual_page|no en manual page at share/man/man6/$program.6"
    "manual_page_in_the_commands_section|the en manual page is headed '.TH YORUBENA 1"
    "japanese_manual_page_left_in_english|the ja manual page has no Japanese section headings"
    "japanese_manual_page_without_japanese_line_breaking|the ja manual page in ja_JP.UTF-8 is wider than 80 columns"
    "justified_japanese_manual_page|the ja manual page in ja_JP.UTF-8 shows with warnings"
    "english_manual_page_with_a_bare_japanese_name|the en manual page in C shows with warnings"
)

missed=0
for entry in "${faults[@]}"; do
    fault=${entry%%|*}
    expected=${entry#*|}
    rm -rf "$work/case"
    cp -a "$work/good" "$work/case"
    (cd "$work/case" && "$fault")
    if report=$(check_installed_tree "$work/case" "$app_id" "$program" "$version" "$bindir"); then
        echo "FAIL: $fault: the checks passed the broken tree"
        missed=$((missed + 1))
    elif ! grep -qF -- "$expected" <<<"$report"; then
        echo "FAIL: $fault: the checks did not say \"$expected\"; they said:"
        echo "$report"
        missed=$((missed + 1))
    else
        echo "ok: $fault"
    fi
done
[ "$missed" -eq 0 ]
