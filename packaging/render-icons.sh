#!/usr/bin/env bash
# Renders the game's vector icon to the hicolor PNG sizes committed beside it.
#
# Usage: render-icons.sh
#   Reads icons/hicolor/scalable/apps/<app-id>.svg and writes
#   icons/hicolor/<N>x<N>/apps/<app-id>.png for every size in icon_set.sh, as 8-bit RGBA
#   so that the rounded corners stay transparent. The PNGs are committed: building
#   and installing the game needs no renderer, only remaking the icon does.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail

app_id=io.github.yorubena.Yorubena

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/icon_set.sh"
icons="$here/icons/hicolor"
source_svg="$icons/scalable/apps/$app_id.svg"

if ! command -v rsvg-convert >/dev/null 2>&1; then
    echo "render-icons.sh: 'rsvg-convert' is not installed (Debian package librsvg2-bin)" >&2
    exit 1
fi
if [[ ! -f "$source_svg" ]]; then
    echo "render-icons.sh: no icon source at ${source_svg#"$here"/}" >&2
    exit 1
fi

for size in "${ICON_SIZES[@]}"; do
    dir="$icons/${size}x${size}/apps"
    out="$dir/$app_id.png"
    mkdir -p "$dir"
    rsvg-convert --width "$size" --height "$size" --format png --output "$out" "$source_svg"
    read -r width height depth colour < <(png_header "$out")
    if [[ "$width x $height depth $depth colour $colour" != "$size x $size depth 8 colour 6" ]]; then
        echo "render-icons.sh: ${out#"$here"/} came out ${width}x${height}," \
            "depth $depth, colour type $colour; expected ${size}x${size} 8-bit RGBA" >&2
        exit 1
    fi
    echo "wrote ${out#"$here"/}"
done
