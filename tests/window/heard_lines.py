#!/usr/bin/env python3
"""Works out, from what Orca said of a board cell's lines, which birds the cell can still take.

Usage: heard_lines.py BOARD ROW COLUMN SENTENCE TILE_BIRD...

BOARD is a file of sixteen lines, the board row by row as the test has heard it so far:
a bird, or 空き. SENTENCE is what Orca said after the lines key on the cell at ROW and
COLUMN (counted from 1), without its "notification " role. The tile birds are the four
pieces in the order of the tiles.

Prints the birds every line through the cell still lacks, in the tiles' order, one a
line; nothing where the cell is filled. Fails (exit 1, saying why) where the sentence is
not that of this cell's lines, where it tells a bird the board as heard does not hold
(a wrong bird, or a hidden answer), or where a line's missing birds are not those it
lacks.
"""
import re
import sys

SIDE = 4
EMPTY = "空き"
LINE = re.compile(r"(\d行|\d列|右下がりの斜め|左下がりの斜め)は ([^。]+)。(?:まだ ([^。]+)|そろっています)。")


def lines_through(row, column):
    """The names and cells of the lines through a cell, in the order they are told."""
    lines = [
        (f"{row + 1}行", [row * SIDE + i for i in range(SIDE)]),
        (f"{column + 1}列", [i * SIDE + column for i in range(SIDE)]),
    ]
    if row == column:
        lines.append(("右下がりの斜め", [i * SIDE + i for i in range(SIDE)]))
    if row + column == SIDE - 1:
        lines.append(("左下がりの斜め", [i * SIDE + SIDE - 1 - i for i in range(SIDE)]))
    return lines


def fail(why):
    print(f"heard_lines: {why}", file=sys.stderr)
    sys.exit(1)


def main():
    board_file, row, column, sentence, *tiles = sys.argv[1:]
    row, column = int(row) - 1, int(column) - 1
    with open(board_file, encoding="utf-8") as f:
        board = f.read().split("\n")[: SIDE * SIDE]
    place = f"{row + 1}行{column + 1}列。"
    if not sentence.startswith(place):
        fail(f"the lines of {place} begin otherwise: {sentence}")
    rest = sentence[len(place):]
    told = list(LINE.finditer(rest))
    if "".join(m.group(0) for m in told) != rest:
        fail(f"the lines of {place} are not all lines: {rest}")
    expected = lines_through(row, column)
    if [m.group(1) for m in told] != [name for name, _ in expected]:
        fail(f"{place} lies on {[n for n, _ in expected]}, but Orca told {[m.group(1) for m in told]}")
    candidates = list(tiles)
    for m, (name, cells) in zip(told, expected):
        birds = m.group(2).split("、")
        held = [board[cell] for cell in cells]
        if birds != held:
            fail(f"{name} is {'、'.join(held)} as heard so far, but Orca told {'、'.join(birds)}")
        missing = m.group(3).split("、") if m.group(3) else []
        lacking = [bird for bird in tiles if bird not in birds]
        if missing != lacking:
            fail(f"{name} lacks {lacking}, but Orca told {missing} as still missing")
        candidates = [bird for bird in candidates if bird in missing]
    if board[row * SIDE + column] != EMPTY:
        return
    for bird in candidates:
        print(bird)


if __name__ == "__main__":
    main()
