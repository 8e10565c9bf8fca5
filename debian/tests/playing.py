# What the autopkgtest scripts beside this file share: a virtual X screen, the game's boxes, its play by keys.
import os
import subprocess
import sys
import time

from Xlib import X, XK
from Xlib.ext import xtest

PROGRAM = "/usr/games/yorubena"
DESKTOP_ENTRY = "/usr/share/applications/io.github.yorubena.Yorubena.desktop"
APP_ID = "io.github.yorubena.Yorubena"
TITLE = "tovimarギャラリー\u3000ヨルベナ"
# The layout's outer size; without a window manager's frame, the window's own.
SIZE = (681, 669)
MISSING_FONT = "日本語のフォントがありません。"
PATIENCE = 30.0

# Where the boxes lie in the window, in pixels (the layout's twips / 15), and their size.
BOX = 81


def board_cell(i):
    return (40 + 80 * (i % 4), 16 + 80 * (i // 4))


def tile(i):
    return (40 + 80 * i, 384)


SELECTION_BOX = (384, 384)


# Puzzle 1 gives cell 7 the first bird; the top-left cell takes the third.
GIVEN_CELL, GIVEN_TILE = 7, 0
PLAYED_CELL, PLAYED_KEY, PLAYED_TILE = 0, "3", 2


def fail(message, log_path=None):
    print(f"FAIL: {message}", file=sys.stderr)
    if log_path is not None:
        print("--- the game's standard error:", file=sys.stderr)
        with open(log_path, encoding="utf-8", errors="replace") as log:
            print(log.read(), file=sys.stderr)
    sys.exit(1)


def wait_for(condition, what, seconds=PATIENCE):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    return fail(f"gave up waiting: {what}")


def start_xvfb(work):
    """Starts a private X screen; returns the server and the display's name."""
    read_end, write_end = os.pipe()
    log_path = os.path.join(work, "xvfb.log")
    with open(log_path, "w", encoding="utf-8") as log:
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=log)
    os.close(write_end)
    with os.fdopen(read_end, "rb") as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        server.wait()
        fail("Xvfb did not start", log_path)
    return server, ":" + number.decode()


def stop(process):
    if process is not None and process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=PATIENCE)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def said_missing_font(log_path):
    with open(log_path, encoding="utf-8", errors="replace") as log:
        return any(line.startswith(MISSING_FONT) for line in log)


def inner(window, at):
    """A box's pixels less a border of 8 on each side: its picture and colour."""
    image = window.get_image(at[0] + 8, at[1] + 8, BOX - 16, BOX - 16, X.ZPixmap, 0xFFFFFFFF)
    return image.data


def shows_the_tile(window, cell, tile_index):
    return inner(window, cell) == inner(window, tile(tile_index))


def press(x, *names):
    """Presses the keys named (X keysym names) together, then lets them go."""
    codes = [x.keysym_to_keycode(XK.string_to_keysym(name)) for name in names]
    for code in codes:
        xtest.fake_input(x, X.KeyPress, code)
    for code in reversed(codes):
        xtest.fake_input(x, X.KeyRelease, code)
    x.sync()


def keys_reach_the_game(x, window):
    """Presses 3 until the selection box shows the third tile. A compositor gives the
    window the keyboard some time after it is drawn, and keys pressed before are lost;
    3 on the top-left cell, where the focus starts, chooses the third tile and leaves
    the focus on the cell, however often it is pressed."""
    deadline = time.monotonic() + PATIENCE
    while inner(window, SELECTION_BOX) != inner(window, tile(PLAYED_TILE)):
        if time.monotonic() > deadline:
            fail("gave up waiting: the keys to reach the game")
        # The X screen's focus too may go to the window only once it is mapped.
        window.set_input_focus(X.RevertToParent, X.CurrentTime)
        press(x, PLAYED_KEY)
        time.sleep(0.5)


def play_by_keys(x, window):
    """Sets puzzle 1 and places a piece with the keys, checking the board's pixels in `window`,
    an X window whose top-left corner is the game window's."""
    # The pictures are drawn: the tiles differ, and the given cell is still empty.
    wait_for(lambda: inner(window, tile(GIVEN_TILE)) != inner(window, tile(1))
             and not shows_the_tile(window, board_cell(GIVEN_CELL), GIVEN_TILE),
             "the tiles to be drawn, each its own, by an empty board")
    keys_reach_the_game(x, window)
    # The focus starts on the top-left cell; Tab goes on to 問題セット, which Enter presses.
    press(x, "Tab")
    press(x, "Return")
    wait_for(lambda: shows_the_tile(window, board_cell(GIVEN_CELL), GIVEN_TILE),
             "puzzle 1's given piece to appear in its cell")
    print("Tab and Enter set puzzle 1: its given pieces are on the board.")
    if shows_the_tile(window, board_cell(PLAYED_CELL), PLAYED_TILE):
        fail("the top-left cell shows its piece before it was played")
    # Back to the top-left cell, choose the third tile and place it there.
    press(x, "Shift_L", "Tab")
    press(x, PLAYED_KEY)
    press(x, "Return")
    wait_for(lambda: shows_the_tile(window, board_cell(PLAYED_CELL), PLAYED_TILE),
             "the third bird to be placed in the top-left cell")
    print("Shift+Tab, 3 and Enter placed the third bird in the top-left cell.")
