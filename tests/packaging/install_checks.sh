# Checks an installed tree of the game: validators, the names that tie its files together, the icon set.
# Sourced by the packaging tests: `check_installed_tree ROOT APP_ID PROGRAM VERSION BINDIR`
# prints one line per problem found under ROOT/usr and returns non-zero if there was any;
# BINDIR is the folder under /usr the program is installed in (bin, or games for Debian).

# The icon set's sizes, ICON_SIZES, and the PNG readers is_png and png_header.
source "$(dirname "${BASH_SOURCE[0]}")/../../packaging/icon_set.sh"

# Every command the checks run, with the Debian package that brings it; GdkPixbuf's loader
# of SVGs and the Japanese locale's source, which the manual pages are rendered in.
require_check_tools() {
    local missing=() entry
    for entry in desktop-file-validate:desktop-file-utils appstreamcli:appstream od:coreutils \
        gdk-pixbuf-thumbnailer:libgdk-pixbuf2.0-bin man:man-db localedef:libc-bin; do
        command -v "${entry%%:*}" >/dev/null 2>&1 || missing+=("${entry#*:}")
    done
    if ! compgen -G "/usr/lib/*/gdk-pixbuf-2.0/*/loaders/libpixbufloader-svg.so" >/dev/null; then
        missing+=(librsvg2-common)
    fi
    [ -f /usr/share/i18n/locales/ja_JP ] || missing+=(locales)
    if [ ${#missing[@]} -ne 0 ]; then
        echo "These checks need the Debian packages: ${missing[*]}" >&2
        return 1
    fi
}

# Installs the build into an empty DESTDIR under /usr, as a package would;
# `install_into CMAKE BUILD_DIR DESTDIR` shows cmake's output only when it fails.
install_into() {
    local log
    log=$(mktemp)
    if ! DESTDIR="$3" "$1" --install "$2" --prefix /usr >"$log" 2>&1; then
        cat "$log"
        rm -f "$log"
        echo "FAIL: cmake --install did not complete" >&2
        return 1
    fi
    rm -f "$log"
}

# The value of KEY in the [Desktop Entry] group of a desktop file (locale keys as "Name[ja]").
desktop_value() {
    awk -v key="$2" '
        /^\[/ { group = $0; next }
        group == "[Desktop Entry]" && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }
    ' "$1"
}

# The text of the first element of the metainfo that matches an opening tag (with its attributes).
metainfo_text() {
    sed -n "s|^ *$2\([^<]*\)</.*|\1|p" "$1" | head -n 1
}

# The locale the Japanese manual page is read in, made once into a folder of the test's own
# (LOCPATH), so that the machine's locales are neither needed nor changed: `make_japanese_locale DIR`
# sets check_locales to DIR.
make_japanese_locale() {
    local said
    mkdir -p "$1"
    if ! said=$(localedef -i ja_JP -f UTF-8 "$1/ja_JP.UTF-8" 2>&1); then
        echo "$said"
        echo "FAIL: localedef could not make the ja_JP.UTF-8 locale" >&2
        return 1
    fi
    check_locales=$1
}

# How both install tests begin: `install_checked_tree DESTDIR CMAKE BUILD_DIR APP_ID PROGRAM VERSION BINDIR`
# sets app_id, program, version and bindir from the test's arguments, installs the build into DESTDIR
# and checks it, listing what it holds and returning non-zero if the checks find any problem. The
# Japanese locale is made beside DESTDIR.
install_checked_tree() {
    app_id=$4 program=$5 version=$6 bindir=$7
    require_check_tools
    make_japanese_locale "$1.locales"
    install_into "$2" "$3" "$1"
    if ! check_installed_tree "$1" "$app_id" "$program" "$version" "$bindir"; then
        echo "FAIL: the build's own installed tree does not pass the checks; it held:" >&2
        (cd "$1" && find . -type f | sort) >&2
        return 1
    fi
}

# Reports one problem and counts it in the caller's `failures`.
problem() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The widest line of a text in terminal columns, as glibc counts them: East Asian wide
# characters take two.
display_width() {
    LC_ALL=C.UTF-8 wc -L <"$1"
}

# Checks a manual page as man shows it on a terminal of 80 columns in a locale:
# `check_manual_page LANGUAGE PAGE LOCALE`. Whatever groff warns of, a character it
# cannot show there or a line it cannot adjust or break, is a problem, and so is any line
# wider than the terminal. The page is read from a folder that names no language, as
# `man -l` reads it in the source tree: man gives a page in a man/ja folder Japanese line
# breaking of its own accord, so the page must ask for it itself to read the same anywhere.
check_manual_page() {
    local language=$1 page=$2 locale=$3
    local copy shown warnings width line
    copy=$(mktemp)
    shown=$(mktemp)
    warnings=$(mktemp)
    cp "$page" "$copy"
    LOCPATH=$check_locales LANG=$locale LC_ALL=$locale MANWIDTH=80 \
        man --warnings -l "$copy" >"$shown" 2>"$warnings" || true
    if [ -s "$warnings" ]; then
        problem "the $language manual page in $locale shows with warnings: $(head -n 3 "$warnings" | tr '\n' ' ')"
    fi
    if [ ! -s "$shown" ]; then
        problem "man shows nothing of the $language manual page in $locale"
    fi
    width=$(display_width "$shown")
    if [ "$width" -gt 80 ]; then
        line=$(while IFS= read -r text; do
            if [ "$(display_width <(printf '%s\n' "$text"))" -gt 80 ]; then
                printf '%s\n' "$text"
                break
            fi
        done <"$shown")
        problem "the $language manual page in $locale is wider than 80 columns ($width): '$line'"
    fi
    rm -f "$copy" "$shown" "$warnings"
}

check_installed_tree() {
    local root=$1 app_id=$2 program=$3 version=$4 bindir=$5
    local usr="$root/usr" failures=0
    local desktop="$usr/share/applications/$app_id.desktop"
    local metainfo="$usr/share/metainfo/$app_id.metainfo.xml"
    local icons="$usr/share/icons/hicolor"
    local output

    [[ -f "$usr/$bindir/$program" && -x "$usr/$bindir/$program" ]] ||
        problem "the program is not installed as an executable $bindir/$program"

    # The desktop entry: the validator, warnings and hints included, then what it must name.
    if [ ! -f "$desktop" ]; then
        problem "no desktop entry at share/applications/$app_id.desktop"
    else
        if ! output=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$output" ]; then
            problem "desktop-file-validate rejects the desktop entry: $output"
        fi
        local exec_program icon
        exec_program=$(desktop_value "$desktop" Exec)
        exec_program=${exec_program%% *}
        [ "$exec_program" = "$program" ] ||
            problem "the desktop entry's Exec '$exec_program' is not the program installed as $bindir/$program"
        icon=$(desktop_value "$desktop" Icon)
        if [ "$icon" != "$app_id" ]; then
            problem "the desktop entry's Icon '$icon' is not the icon installed as $app_id"
        fi
        local key
        for key in 'Name[ja]' 'Comment[ja]'; do
            # Japanese text is all multi-byte: a value of plain ASCII is an untranslated copy.
            if ! desktop_value "$desktop" "$key" | LC_ALL=C grep -q '[^ -~]'; then
                problem "the desktop entry has no Japanese $key"
            fi
        done
    fi

    # The metainfo: the validator alone, then against the installed tree, which
    # also finds the desktop entry its launchable names.
    if [ ! -f "$metainfo" ]; then
        problem "no metainfo at share/metainfo/$app_id.metainfo.xml"
    else
        if ! output=$(appstreamcli validate --no-net --strict "$metainfo" 2>&1); then
            problem "appstreamcli validate rejects the metainfo: $output"
        fi
        # The pedantic hints too, each with its explanation, but for one: the component ID is
        # the desktop file's name, whose last part is capitalised as reverse-DNS application
        # IDs are, and which desktops match the window's app id against.
        local hints
        output=$(appstreamcli validate --pedantic --explain --no-net "$metainfo" 2>&1 || true)
        hints=$(grep -E '^[EWIP]: ' <<<"$output" | grep -v ': cid-contains-uppercase-letter ' || true)
        [ -z "$hints" ] || problem "appstreamcli validate --pedantic finds in the metainfo: $output"
        if ! output=$(appstreamcli validate-tree --no-net --strict "$root" 2>&1); then
            problem "appstreamcli validate-tree rejects the installed tree: $output"
        fi
        local id launchable binary release
        id=$(metainfo_text "$metainfo" '<id>')
        [ "$id" = "$app_id" ] || problem "the metainfo's id '$id' is not $app_id"
        launchable=$(metainfo_text "$metainfo" '<launchable type="desktop-id">')
        [ "$launchable" = "$app_id.desktop" ] ||
            problem "the metainfo's launchable '$launchable' is not $app_id.desktop"
        binary=$(metainfo_text "$metainfo" '<binary>')
        [ "$binary" = "$program" ] ||
            problem "the metainfo's binary '$binary' is not the program installed as $bindir/$program"
        # Releases are listed newest first; the newest must be the version being installed.
        release=$(sed -n 's|^ *<release version="\([^"]*\)".*|\1|p' "$metainfo" | head -n 1)
        [ "$release" = "$version" ] ||
            problem "the metainfo's newest release '$release' is not the project's version $version"
        grep -q '<summary xml:lang="ja">' "$metainfo" || problem "the metainfo has no Japanese summary"
        grep -q '<p xml:lang="ja">' "$metainfo" || problem "the metainfo's description has no Japanese paragraph"
        # Software centres offer the game to those who play without a mouse only if it says so.
        local control
        for control in keyboard pointing; do
            sed -n '/<supports>/,/<\/supports>/p' "$metainfo" | grep -q "<control>$control</control>" ||
                problem "the metainfo does not say the game supports $control input"
        done
    fi

    # The icon set: every size, each a PNG of its nominal size with an alpha channel, and the SVG.
    local size png width height depth colour
    for size in "${ICON_SIZES[@]}"; do
        png="$icons/${size}x${size}/apps/$app_id.png"
        if [ ! -f "$png" ]; then
            problem "no ${size}x${size} icon"
        elif ! is_png "$png"; then
            problem "the ${size}x${size} icon is not a PNG"
        else
            read -r width height depth colour < <(png_header "$png")
            [[ "$width" = "$size" && "$height" = "$size" ]] ||
                problem "the ${size}x${size} icon measures ${width}x${height}"
            # Colour type 6 is RGBA: without alpha the rounded corners would show as a square.
            [[ "$depth" = 8 && "$colour" = 6 ]] ||
                problem "the ${size}x${size} icon is not 8-bit RGBA (depth $depth, colour type $colour)"
        fi
    done
    local svg="$icons/scalable/apps/$app_id.svg"
    if [ ! -f "$svg" ]; then
        problem "no scalable icon"
    elif ! grep -q '<svg ' "$svg"; then
        problem "the scalable icon is not an SVG"
    fi
    # Every icon as GNOME's shell and file managers load it: through GdkPixbuf, which
    # finds each file's format by itself; a file it does not recognise shows as a blank.
    local icon thumbnail
    thumbnail=$(mktemp)
    for icon in "$icons"/*/apps/"$app_id".*; do
        if ! output=$(gdk-pixbuf-thumbnailer -s 64 "$icon" "$thumbnail" 2>&1) || ! is_png "$thumbnail"; then
            problem "GdkPixbuf cannot load the icon ${icon#"$usr/share/icons/"}: $(tr '\n' ' ' <<<"$output")"
        fi
        : >"$thumbnail"
    done
    rm -f "$thumbnail"

    # The manual page, in section 6 (games), in English and in Japanese, each for the program.
    local page language heading name section
    for language in en ja; do
        page="$usr/share/man/$([ "$language" = en ] || echo "$language/")man6/$program.6"
        if [ ! -f "$page" ]; then
            problem "no $language manual page at ${page#"$usr/"}"
            continue
        fi
        heading=$(grep -m 1 '^\.TH ' "$page" || true)
        read -r _ name section _ <<<"$heading"
        [[ "${name,,}" = "$program" && "$section" = 6 ]] ||
            problem "the $language manual page is headed '$heading', not for $program in section 6"
        if [ "$language" = ja ] && ! LC_ALL=C grep -q '^\.SH [^ -~]' "$page"; then
            problem "the ja manual page has no Japanese section headings"
        fi
        # Each page in the locales of its readers; the English one also in the plain C locale,
        # which shows no Japanese.
        if [ "$language" = ja ]; then
            check_manual_page ja "$page" ja_JP.UTF-8
        else
            check_manual_page en "$page" C.UTF-8
            check_manual_page en "$page" C
        fi
    done

    # Nothing else: whatever lands here ends up in the package and on players' machines.
    local expected actual unexpected
    expected=$(
        echo "usr/$bindir/$program"
        echo "usr/share/man/man6/$program.6"
        echo "usr/share/man/ja/man6/$program.6"
        echo "usr/share/applications/$app_id.desktop"
        echo "usr/share/metainfo/$app_id.metainfo.xml"
        echo "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
        for size in "${ICON_SIZES[@]}"; do
            echo "usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
        done
    )
    actual=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||')
    unexpected=$(comm -13 <(sort <<<"$expected") <(sort <<<"$actual"))
    [ -z "$unexpected" ] ||
        problem "files installed that belong to no part of the game: $(tr '\n' ' ' <<<"$unexpected")"

    [ "$failures" -eq 0 ]
}
