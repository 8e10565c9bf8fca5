# The game's hicolor icon set: its sizes and how to read the PNGs it is made of. Sourced by
# render-icons.sh beside it, which renders the set, and by the packaging tests, which check it.

# The sizes desktops look up in the hicolor theme, from menus and panels to launchers.
ICON_SIZES=(16 22 24 32 48 64 128 256)

# True if the file starts with the PNG signature and an IHDR chunk.
is_png() {
    [ "$(od -An -v -t x1 -N 16 "$1" | tr -d ' \n')" = "89504e470d0a1a0a0000000d49484452" ]
}

# Prints a PNG's width, height, bit depth and colour type, read from its IHDR chunk.
png_header() {
    od -An -v -t u1 -j 16 -N 10 "$1" | tr -s ' \n' ' ' | awk '{
        printf "%d %d %d %d\n", (($1 * 256 + $2) * 256 + $3) * 256 + $4,
            (($5 * 256 + $6) * 256 + $7) * 256 + $8, $9, $10 }'
}
