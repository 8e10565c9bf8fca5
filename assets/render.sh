#!/usr/bin/env bash
# Renders the paper-craft pictures in svg/ to opaque 24-bit RGB PNGs beside this script.
#
# Usage: render.sh [SCALE]
#   SCALE is a positive whole number (default 1). At 1 each picture is written
#   as <name>.png at its own size; otherwise as <name>@<SCALE>x.png at SCALE
#   times that size.
# Needs rsvg-convert (Debian package librsvg2-bin) and python3 (standard library only).
set -euo pipefail

scale="${1:-1}"
if ! [[ "$scale" =~ ^[1-9][0-9]*$ ]]; then
    echo "render.sh: SCALE must be a positive whole number, got '$scale'" >&2
    exit 2
fi

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
src="$here/svg"

# name  width  height  colour the picture is flattened onto (its ground)
pictures=(
    "bird-of-prey        80  80 7dc622"
    "owl                 80  80 3fbbef"
    "crested-kingfisher  80  80 f4a0bd"
    "kingfisher          80  80 fff99d"
    "decoration         135 192 e9eef0"
)

for command in rsvg-convert python3; do
    if ! command -v "$command" >/dev/null 2>&1; then
        echo "render.sh: '$command' is not installed" >&2
        exit 1
    fi
done

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

for entry in "${pictures[@]}"; do
    read -r name width height ground <<<"$entry"
    w=$((width * scale))
    h=$((height * scale))
    if [[ "$scale" == 1 ]]; then
        out="$here/$name.png"
    else
        out="$here/$name@${scale}x.png"
    fi
    rsvg-convert --width "$w" --height "$h" --format png \
        --output "$scratch/$name.png" "$src/$name.svg"
    python3 - "$scratch/$name.png" "$out" "$ground" "$w" "$h" <<'PY'
"""Flattens an 8-bit RGB or RGBA PNG onto a ground colour and writes it as 8-bit RGB (colour type 2)."""
import struct
import sys
import zlib

source, target, ground, want_w, want_h = sys.argv[1:6]
bg = bytes.fromhex(ground)
want_w, want_h = int(want_w), int(want_h)

with open(source, "rb") as f:
    data = f.read()
if data[:8] != b"\x89PNG\r\n\x1a\n":
    sys.exit(f"{source}: not a PNG")

pos, idat, header = 8, [], None
while pos < len(data):
    (length,) = struct.unpack(">I", data[pos:pos + 4])
    kind = data[pos + 4:pos + 8]
    body = data[pos + 8:pos + 8 + length]
    pos += 12 + length
    if kind == b"IHDR":
        header = struct.unpack(">IIBBBBB", body)
    elif kind == b"IDAT":
        idat.append(body)
    elif kind == b"IEND":
        break

width, height, depth, colour, _, _, interlace = header
if depth != 8 or colour not in (2, 6) or interlace != 0:
    sys.exit(f"{source}: expected 8-bit non-interlaced RGB or RGBA, got depth {depth} colour type {colour}")
if (width, height) != (want_w, want_h):
    sys.exit(f"{source}: rendered {width}x{height}, expected {want_w}x{want_h}")

raw = zlib.decompress(b"".join(idat))
bpp = 4 if colour == 6 else 3
stride = width * bpp
rows, prev = [], bytearray(stride)
for y in range(height):
    start = y * (stride + 1)
    kind = raw[start]
    line = bytearray(raw[start + 1:start + 1 + stride])
    for i in range(stride):
        a = line[i - bpp] if i >= bpp else 0
        b = prev[i]
        c = prev[i - bpp] if i >= bpp else 0
        if kind == 1:
            line[i] = (line[i] + a) & 255
        elif kind == 2:
            line[i] = (line[i] + b) & 255
        elif kind == 3:
            line[i] = (line[i] + (a + b) // 2) & 255
        elif kind == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
            line[i] = (line[i] + pred) & 255
        elif kind != 0:
            sys.exit(f"{source}: bad filter type {kind}")
    rows.append(line)
    prev = line

out = bytearray()
for line in rows:
    out.append(0)
    for x in range(width):
        r, g, b = line[bpp * x:bpp * x + 3]
        a = line[bpp * x + 3] if bpp == 4 else 255
        for value, under in ((r, bg[0]), (g, bg[1]), (b, bg[2])):
            # rsvg-convert writes straight (non-premultiplied) alpha.
            out.append((value * a + under * (255 - a) + 127) // 255)


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


png = (b"\x89PNG\r\n\x1a\n"
       + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
       + chunk(b"IDAT", zlib.compress(bytes(out), 9))
       + chunk(b"IEND", b""))
with open(target, "wb") as f:
    f.write(png)
PY
    echo "wrote ${out#"$here"/} (${w}x${h})"
done
