"""Every call another program on the accessibility bus can make of the game, over a real bus.

A table of calls, grouped by interface: each method of each interface the game's objects offer
(the window, the board's table and its cells, the answer cells, the tiles, the selection box,
the text boxes, the labels and the buttons), with ordinary, boundary and wild arguments, made
straight over D-Bus as any client may make them. The game must answer each within a second, an
answer or an error, and stay alive; where the answer is the game's own, it must be what the
interface means. Afterwards the boxes hold what typing could leave and the game still plays.

The calls that Qt's own bridge cannot take, which no object of the game can mend, stand in the
table as well, skipped with the reason; the README lists them among the known problems.

Usage: calls_over_at_spi_test.py PROGRAM
Run inside with_accessibility_bus.sh, which gives it buses and an X screen of its own and turns
Qt's screen-reader bridge on: the program is started here and found on the bus by its process
id.
"""

import subprocess
import sys
import time
import unittest

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

from waiting import wait_for  # noqa: E402

# How long the program has to appear on the bus, and to set a puzzle.
PATIENCE_SECONDS = 20
# How long any one call may take.
ANSWER_MS = 1000
# The most a text box holds, whatever is typed or pasted.
BOX_LIMIT = 1024

BIG = 2**31 - 1
LEAST = -(2**31)
ATSPI = "org.a11y.atspi."
ROOT = "/org/a11y/atspi/accessible/root"
NULL_PATH = "/org/a11y/atspi/null"
# AT-SPI's boundary kinds: character, word start and end, sentence start and end, line start
# and end; and one that is none of them.
BOUNDARIES = (0, 1, 2, 3, 4, 5, 6, 99)
# Qt's bridge reads the arguments it expects without looking whether they came.
QT_READS_MISSING_ARGUMENTS = "Qt's bridge reads arguments the call did not bring (README)"

QT_TABLE_OF_A_CELL = "Qt's bridge reads the table of a cell as the cell's own (README)"

program = None
game = None
bus = None
name = None
objects = {}


class Stalled(AssertionError):
    pass


def call(path, interface, method, signature=None, args=(), timeout=ANSWER_MS):
    """The call's answer as a tuple, or the error it got; Stalled when it got neither in time."""
    parameters = GLib.Variant(f"({signature})", args) if signature is not None else None
    try:
        return bus.call_sync(name, path, interface, method, parameters, None,
                             Gio.DBusCallFlags.NONE, timeout, None).unpack()
    except GLib.Error as error:
        if error.matches(Gio.io_error_quark(), Gio.IOErrorEnum.TIMED_OUT):
            raise Stalled(f"{method}{args} got no answer in {timeout} ms") from None
        return error


def answer(path, interface, method, signature=None, args=()):
    """The answer of a call that must succeed."""
    result = call(path, interface, method, signature, args)
    if isinstance(result, GLib.Error):
        raise AssertionError(f"{method}{args}: {result.message}")
    return result


def prop(path, interface, member):
    return answer(path, "org.freedesktop.DBus.Properties", "Get", "ss",
                  (ATSPI + interface, member))[0]


def text_of(path):
    return answer(path, ATSPI + "Text", "GetText", "ii", (0, -1))[0]



def accessibility_bus():
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, None, Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
    return Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)


def the_game_on_the_bus():
    """The game's bus name, once its window on the bus holds the controls."""
    apps = bus.call_sync("org.a11y.atspi.Registry", ROOT, ATSPI + "Accessible", "GetChildren",
                         None, None, Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
    for app_name, _ in apps:
        try:
            pid = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                                GLib.Variant("(s)", (app_name,)), None,
                                Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
        except GLib.Error:
            continue
        if pid != game.pid:
            continue
        windows = bus.call_sync(app_name, ROOT, ATSPI + "Accessible", "GetChildren", None,
                                None, Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
        if windows and bus.call_sync(app_name, windows[0][1], ATSPI + "Accessible",
                                     "GetChildren", None, None, Gio.DBusCallFlags.NONE, 5000,
                                     None).unpack()[0]:
            return app_name
    return None


def walk(path, found):
    """Every object under path, by its role and name, and by its role alone: the first found."""
    node_name = prop(path, "Accessible", "Name")
    role = answer(path, ATSPI + "Accessible", "GetRole")[0]
    found.setdefault((role, node_name), path)
    found.setdefault((role, None), path)
    for _, child in answer(path, ATSPI + "Accessible", "GetChildren")[0]:
        if child != NULL_PATH:
            walk(child, found)


def setUpModule():
    global game, bus, name
    game = subprocess.Popen([program])
    bus = accessibility_bus()
    name = wait_for(
        game, "the game on the accessibility bus", the_game_on_the_bus, PATIENCE_SECONDS
    )
    walk(ROOT, objects)


def tearDownModule():
    if game is not None:
        game.terminate()
        game.wait(timeout=PATIENCE_SECONDS)


# AT-SPI's roles of the objects the table calls; a window is a frame.
ROLE_FRAME = 20
ROLE_IMAGE = 27
ROLE_LABEL = 29
ROLE_PUSH_BUTTON = 43
ROLE_TABLE = 55
ROLE_TEXT = 61

# The objects the table calls, by their role and the name a screen reader reads.
TARGETS = {
    "window": (ROLE_FRAME, None),
    "board": (ROLE_TABLE, "盤面"),
    "board cell": (ROLE_IMAGE, "盤面 2行3列"),
    "answer cell": (ROLE_IMAGE, "解答 1行1列"),
    "tile": (ROLE_IMAGE, "ヤマセミの写真"),
    "selection box": (ROLE_IMAGE, "選択した写真"),
    "puzzle-number box": (ROLE_TEXT, "問題番号"),
    "miss-count box": (ROLE_TEXT, "お手つき回数"),
    "time box": (ROLE_TEXT, "時間"),
    "label": (ROLE_LABEL, "時間"),
    "set button": (ROLE_PUSH_BUTTON, "問題セット"),
    "up button": (ROLE_PUSH_BUTTON, "問題番号を一つ上げる"),
}
EVERY_TARGET = tuple(TARGETS)
PICTURES = ("board cell", "answer cell", "tile", "selection box")
BOXES = ("puzzle-number box", "miss-count box", "time box")
PRESSABLE = ("board cell", "tile", "selection box", "set button", "up button")


def path_of(target):
    return objects[TARGETS[target]]


# A row: the objects it calls, the method, the signature and arguments (None for none), and
# what the answer must be: None for any answer or error in time, else a function of the answer
# that says what is wrong with it, or nothing.
def equals(expected):
    return lambda got: None if got == expected else f"answered {got!r}, not {expected!r}"


def no_such_cell(got):
    _, row, column, row_extent, column_extent, selected = got
    if (row, column, row_extent, column_extent, selected) != (-1, -1, 0, 0, False):
        return f"answered {got!r} for a place outside the board"
    return None


def no_object(got):
    return None if got[0][1] == NULL_PATH else f"answered {got!r}, not the null object"


def an_error(got):
    return None if isinstance(got, GLib.Error) else f"answered {got!r}, not an error"


ACCESSIBLE = [
    (EVERY_TARGET, "GetRole", None, (), None),
    (EVERY_TARGET, "GetRoleName", None, (), None),
    (EVERY_TARGET, "GetLocalizedRoleName", None, (), None),
    (EVERY_TARGET, "GetIndexInParent", None, (), None),
    (EVERY_TARGET, "GetChildren", None, (), None),
    (EVERY_TARGET, "GetInterfaces", None, (), None),
    (EVERY_TARGET, "GetState", None, (), None),
    (EVERY_TARGET, "GetAttributes", None, (), None),
    (EVERY_TARGET, "GetRelationSet", None, (), None),
    (EVERY_TARGET, "GetApplication", None, (), None),
    (("window", "board"), "GetChildAtIndex", "i", (0,), None),
    (EVERY_TARGET, "GetChildAtIndex", "i", (-1,), no_object),
    (("window", "board", "board cell"), "GetChildAtIndex", "i", (BIG,), None),
    (("board",), "GetChildAtIndex", "i", (16,), None),
    (("board",), "GetChildAtIndex", "i", (24,), None),
    (EVERY_TARGET, "GetChildAtIndex", "s", ("x",), None),
    (EVERY_TARGET, "GetChildAtIndex", None, (), QT_READS_MISSING_ARGUMENTS),
]

COMPONENT = [
    (EVERY_TARGET, "Contains", "iiu", (10, 10, 0), None),
    (EVERY_TARGET, "Contains", "iiu", (BIG, LEAST, 99), None),
    (("window", "board"), "GetAccessibleAtPoint", "iiu", (100, 100, 0), None),
    (("window", "board", "tile"), "GetAccessibleAtPoint", "iiu", (BIG, BIG, 1), None),
    (("window", "board"), "GetAccessibleAtPoint", "iiu", (LEAST, LEAST, 2), None),
    (EVERY_TARGET, "GetExtents", "u", (0,), None),
    (EVERY_TARGET, "GetExtents", "u", (1,), None),
    (EVERY_TARGET, "GetExtents", "u", (2**32 - 1,), None),
    (EVERY_TARGET, "GetPosition", "u", (1,), None),
    (EVERY_TARGET, "GetSize", None, (), None),
    (EVERY_TARGET, "GetLayer", None, (), None),
    (EVERY_TARGET, "GetMDIZOrder", None, (), None),
    (EVERY_TARGET, "GetAlpha", None, (), None),
    (EVERY_TARGET, "SetExtents", "iiiiu", (0, 0, BIG, BIG, 0), None),
    (EVERY_TARGET, "SetPosition", "iiu", (LEAST, LEAST, 0), None),
    (EVERY_TARGET, "SetSize", "ii", (-1, -1), None),
    (EVERY_TARGET, "ScrollTo", "u", (0,), None),
    # The answer stays hidden until it is asked for: its cells cannot take the focus.
    (("answer cell",), "GrabFocus", None, (), equals((False,))),
    (("board cell", "tile", "puzzle-number box", "set button"), "GrabFocus", None, (),
     equals((True,))),
    (("window", "board"), "GetAccessibleAtPoint", None, (), QT_READS_MISSING_ARGUMENTS),
    (("board cell",), "Contains", "s", ("x",), QT_READS_MISSING_ARGUMENTS),
]

ACTION = [
    (PRESSABLE + BOXES, "GetActions", None, (), None),
    (PRESSABLE + BOXES, "GetName", "i", (0,), None),
    (PRESSABLE + BOXES, "GetDescription", "i", (0,), None),
    (PRESSABLE + BOXES, "GetKeyBinding", "i", (0,), None),
    (PRESSABLE + BOXES, "GetName", "i", (-1,), an_error),
    (PRESSABLE + BOXES, "GetDescription", "i", (BIG,), an_error),
    (PRESSABLE + BOXES, "GetKeyBinding", "i", (LEAST,), an_error),
    (PRESSABLE + BOXES, "DoAction", "i", (-1,), an_error),
    (PRESSABLE + BOXES, "DoAction", "i", (BIG,), an_error),
    (PRESSABLE + BOXES, "DoAction", "s", ("x",), None),
    (("board cell",), "DoAction", None, (), QT_READS_MISSING_ARGUMENTS),
]

TABLE = [
    (("board",), "GetNRows", None, (), None),
    (("board",), "GetAccessibleAt", "ii", (1, 2), None),
    (("board",), "GetAccessibleAt", "ii", (4, 0), an_error),
    (("board",), "GetAccessibleAt", "ii", (LEAST, BIG), an_error),
    (("board",), "GetIndexAt", "ii", (1, 2), equals((6,))),
    (("board",), "GetIndexAt", "ii", (-1, 0), equals((-1,))),
    (("board",), "GetIndexAt", "ii", (BIG, BIG), equals((-1,))),
    (("board",), "IsSelected", "ii", (0, 0), equals((False,))),
    (("board",), "IsSelected", "ii", (4, 0), equals((False,))),
    (("board",), "IsSelected", "ii", (0, 4), equals((False,))),
    (("board",), "IsSelected", "ii", (-1, -1), equals((False,))),
    (("board",), "IsSelected", "ii", (16, 0), equals((False,))),
    (("board",), "IsSelected", "ii", (LEAST, BIG), equals((False,))),
    (("board",), "GetRowExtentAt", "ii", (3, 3), equals((1,))),
    (("board",), "GetRowExtentAt", "ii", (4, 0), equals((0,))),
    (("board",), "GetRowExtentAt", "ii", (0, -1), equals((0,))),
    (("board",), "GetRowExtentAt", "ii", (BIG, LEAST), equals((0,))),
    (("board",), "GetColumnExtentAt", "ii", (0, 0), equals((1,))),
    (("board",), "GetColumnExtentAt", "ii", (-1, 0), equals((0,))),
    (("board",), "GetColumnExtentAt", "ii", (0, 16), equals((0,))),
    (("board",), "GetColumnExtentAt", "ii", (LEAST, LEAST), equals((0,))),
    (("board",), "GetRowColumnExtentsAtIndex", "i", (5,), equals((True, 1, 1, 1, 1, False))),
    (("board",), "GetRowColumnExtentsAtIndex", "i", (16,), no_such_cell),
    (("board",), "GetRowColumnExtentsAtIndex", "i", (-1,), no_such_cell),
    (("board",), "GetRowColumnExtentsAtIndex", "i", (BIG,), no_such_cell),
    (("board",), "GetRowColumnExtentsAtIndex", "i", (LEAST,), no_such_cell),
    (("board",), "GetRowDescription", "i", (3,), equals(("4行",))),
    (("board",), "GetRowDescription", "i", (-1,), equals(("",))),
    (("board",), "GetRowDescription", "i", (4,), equals(("",))),
    (("board",), "GetRowDescription", "i", (BIG,), equals(("",))),
    (("board",), "GetColumnDescription", "i", (0,), equals(("1列",))),
    (("board",), "GetColumnDescription", "i", (BIG,), equals(("",))),
    (("board",), "GetColumnDescription", "i", (LEAST,), equals(("",))),
    (("board",), "GetRowAtIndex", "i", (6,), equals((1,))),
    (("board",), "GetColumnAtIndex", "i", (6,), equals((2,))),
    (("board",), "GetRowAtIndex", "i", (-1,), equals((-1,))),
    (("board",), "GetColumnAtIndex", "i", (LEAST,), equals((-1,))),
    (("board",), "GetRowAtIndex", "i", (BIG,), an_error),
    # The row headers: their row; the column headers: no row.
    (("board",), "GetRowAtIndex", "i", (21,), equals((1,))),
    (("board",), "GetRowAtIndex", "i", (17,), equals((-1,))),
    (("board",), "GetColumnAtIndex", "i", (21,), equals((-1,))),
    (("board",), "GetColumnAtIndex", "i", (16,),
     "Qt's bridge answers a column header's index for its column (README)"),
    (("board",), "GetColumnHeader", "i", (2,), None),
    (("board",), "GetColumnHeader", "i", (4,), no_object),
    (("board",), "GetRowHeader", "i", (LEAST,), no_object),
    (("board",), "GetSelectedRows", None, (), equals(([],))),
    (("board",), "GetSelectedColumns", None, (), equals(([],))),
    (("board",), "IsRowSelected", "i", (BIG,), equals((False,))),
    (("board",), "IsColumnSelected", "i", (-1,), equals((False,))),
    (("board",), "AddRowSelection", "i", (0,), equals((False,))),
    (("board",), "AddColumnSelection", "i", (BIG,), equals((False,))),
    (("board",), "RemoveRowSelection", "i", (LEAST,), equals((False,))),
    (("board",), "RemoveColumnSelection", "i", (2,), equals((False,))),
    (("board cell",), "GetNRows", None, (), QT_TABLE_OF_A_CELL),
    (("board cell",), "IsSelected", "ii", (0, 0), QT_TABLE_OF_A_CELL),
    (("board",), "IsSelected", "i", (0,), QT_READS_MISSING_ARGUMENTS),
    (("board",), "GetRowDescription", None, (), QT_READS_MISSING_ARGUMENTS),
]

TEXT = [
    (BOXES, "GetText", "ii", (0, -1), None),
    (BOXES, "GetText", "ii", (LEAST, BIG), None),
    (BOXES, "GetText", "ii", (BIG, LEAST), equals(("",))),
    (BOXES, "GetCharacterAtOffset", "i", (BIG,), None),
    (BOXES, "GetCharacterAtOffset", "i", (LEAST,), None),
    (BOXES, "GetCharacterExtents", "iu", (0, 0), None),
    (BOXES, "GetCharacterExtents", "iu", (BIG, 1), equals((0, 0, 0, 0))),
    (BOXES, "GetCharacterExtents", "iu", (-1, 99), equals((0, 0, 0, 0))),
    (BOXES, "GetRangeExtents", "iiu", (0, 1, 0), None),
    (BOXES, "GetRangeExtents", "iiu", (BIG, LEAST, 0), None),
    (BOXES, "GetOffsetAtPoint", "iiu", (0, 0, 0), None),
    (BOXES, "GetOffsetAtPoint", "iiu", (BIG, BIG, 1), None),
    (BOXES, "GetOffsetAtPoint", "iiu", (LEAST, LEAST, 2), None),
    (BOXES, "GetNSelections", None, (), None),
    (BOXES, "GetSelection", "i", (0,), None),
    (BOXES, "GetSelection", "i", (-1,), None),
    (BOXES, "GetSelection", "i", (BIG,), None),
    (BOXES, "SetSelection", "iii", (0, LEAST, BIG), equals((True,))),
    (BOXES, "SetSelection", "iii", (BIG, 0, 1), equals((True,))),
    (BOXES, "AddSelection", "ii", (BIG, LEAST), None),
    (BOXES, "RemoveSelection", "i", (0,), equals((True,))),
    (BOXES, "RemoveSelection", "i", (LEAST,), equals((True,))),
    (BOXES, "SetCaretOffset", "i", (BIG,), equals((True,))),
    (BOXES, "SetCaretOffset", "i", (LEAST,), equals((True,))),
    (BOXES, "SetCaretOffset", "i", (-2,), equals((True,))),
    (BOXES, "GetAttributes", "i", (BIG,), None),
    (BOXES, "GetAttributeRun", "ib", (LEAST, True), None),
    (BOXES, "GetAttributeValue", "is", (0, "family-name"), None),
    (BOXES, "GetDefaultAttributes", None, (), None),
    (BOXES, "GetDefaultAttributeSet", None, (), None),
    (BOXES, "ScrollSubstringTo", "iiu", (LEAST, BIG, 0), None),
    (("label", "set button", "board cell"), "GetText", "ii", (0, -1), an_error),
    (BOXES, "GetText", None, (), QT_READS_MISSING_ARGUMENTS),
    (BOXES, "GetTextAtOffset", "s", ("x",), QT_READS_MISSING_ARGUMENTS),
    (BOXES, "GetRangeExtents", "d", (1.5,), QT_READS_MISSING_ARGUMENTS),
    (BOXES, "SetSelection", None, (), QT_READS_MISSING_ARGUMENTS),
    (BOXES, "SetCaretOffset", None, (), QT_READS_MISSING_ARGUMENTS),
    (BOXES, "GetRangeExtents", "iiu", (0, BIG, 0),
     "Qt's bridge asks the box for every character up to the end offset given (README)"),
    (BOXES, "GetBoundedRanges", "iiiiuuu", (0, 0, 100, 100, 0, 0, 0),
     "Qt's bridge makes an answer D-Bus cannot carry (README)"),
]

EDITABLE_TEXT = [
    (BOXES, "InsertText", "isi", (BIG, "5", 1), equals((True,))),
    (BOXES, "InsertText", "isi", (LEAST, "5", 1), equals((True,))),
    (BOXES, "InsertText", "isi", (1, "5", -1), equals((True,))),
    (BOXES, "InsertText", "isi", (0, "", 0), equals((True,))),
    (BOXES, "DeleteText", "ii", (LEAST, BIG), equals((True,))),
    (BOXES, "DeleteText", "ii", (BIG, 0), equals((True,))),
    (BOXES, "SetTextContents", "s", ("7" * (3 * BOX_LIMIT),), equals((True,))),
    (BOXES, "CopyText", "ii", (LEAST, BIG), equals((True,))),
    (BOXES, "CutText", "ii", (BIG, 1), equals((True,))),
    (BOXES, "PasteText", "i", (BIG,), equals((True,))),
    (BOXES, "InsertText", None, (), QT_READS_MISSING_ARGUMENTS),
    (BOXES, "InsertText", "isi", (0, "5", BIG),
     "Qt's bridge makes the text as long as the length given before the box sees it (README)"),
    (("board cell", "label"), "InsertText", "isi", (BIG, "5", 1),
     "Qt's bridge pads the text of an object that is no text box (README)"),
]

PROPERTIES = [
    (EVERY_TARGET, "Get", "ss", (ATSPI + "Accessible", "Name"), None),
    (EVERY_TARGET, "Get", "ss", (ATSPI + "Accessible", "Description"), None),
    (EVERY_TARGET, "Get", "ss", (ATSPI + "Accessible", "Parent"), None),
    (EVERY_TARGET, "Get", "ss", (ATSPI + "Accessible", "ChildCount"), None),
    (EVERY_TARGET, "Get", "ss", (ATSPI + "Accessible", "Nothing"), an_error),
    (EVERY_TARGET, "Get", "ss", (ATSPI + "Application", "ToolkitName"), None),
    (EVERY_TARGET, "Get", "ss", ("org.a11y.atspi.Nothing", "Name"), an_error),
    (("board",), "Get", "ss", (ATSPI + "Table", "NColumns"), equals((4,))),
    (("board",), "Get", "ss", (ATSPI + "Table", "Caption"), None),
    (("board",), "Get", "ss", (ATSPI + "Table", "Summary"), None),
    (("board",), "Get", "ss", (ATSPI + "Table", "NSelectedRows"), None),
    (("board",), "Get", "ss", (ATSPI + "Table", "NSelectedColumns"), None),
    (PRESSABLE, "Get", "ss", (ATSPI + "Action", "NActions"), None),
    (BOXES, "Get", "ss", (ATSPI + "Text", "CaretOffset"), None),
    (BOXES, "Get", "ss", (ATSPI + "Text", "CharacterCount"), None),
    (("puzzle-number box",), "Get", "ss", (ATSPI + "Value", "CurrentValue"), an_error),
    (("board cell",), "GetAll", "s", (ATSPI + "Accessible",), QT_READS_MISSING_ARGUMENTS),
    (("board cell",), "GetAll", "s", (ATSPI + "Application",), QT_READS_MISSING_ARGUMENTS),
    (("puzzle-number box", "set button"), "GetAll", "s", (ATSPI + "Text",),
     QT_READS_MISSING_ARGUMENTS),
    (("set button",), "Get", "s", (ATSPI + "Accessible",), QT_READS_MISSING_ARGUMENTS),
]

def interface_name(group):
    return "org.freedesktop.DBus.Properties" if group == "Properties" else ATSPI + group


class CallTable(unittest.TestCase):
    def assert_alive(self):
        self.assertIsNone(game.poll(), "the game died")
        # Any later call is answered too: the game did not stall on the last one.
        answer(ROOT, ATSPI + "Accessible", "GetChildCount")

    def run_rows(self, group, rows):
        for targets, method, signature, args, expect in rows:
            for target in targets:
                with self.subTest(interface=group, target=target, call=method, args=args):
                    if isinstance(expect, str):
                        self.skipTest(expect)
                    got = call(path_of(target), interface_name(group), method, signature, args)
                    self.assert_alive()
                    if expect is not None:
                        wrong = expect(got)
                        self.assertIsNone(wrong, wrong)

    def test_accessible(self):
        self.run_rows("Accessible", ACCESSIBLE)

    def test_component(self):
        self.run_rows("Component", COMPONENT)

    def test_action(self):
        self.run_rows("Action", ACTION)

    def test_table(self):
        self.run_rows("Table", TABLE)

    def test_text(self):
        self.run_rows("Text", TEXT)

    def test_editable_text(self):
        self.run_rows("EditableText", EDITABLE_TEXT)
        for box in BOXES:
            with self.subTest(box=box):
                self.assertLessEqual(len(text_of(path_of(box))), BOX_LIMIT)

    def test_properties(self):
        self.run_rows("Properties", PROPERTIES)


class TextAtBoundaries(unittest.TestCase):
    """Word, sentence and line at any offset in each box: an item of its text, at once."""

    OFFSETS = (-2, -1, 0, 1, 2, 3, BIG, LEAST)

    def check_boundaries(self, box, held):
        path = path_of(box)
        answer(path, ATSPI + "EditableText", "SetTextContents", "s", (held,))
        for method in ("GetTextAtOffset", "GetTextBeforeOffset", "GetTextAfterOffset"):
            for offset in self.OFFSETS:
                for kind in BOUNDARIES:
                    with self.subTest(box=box, held=held, call=method, offset=offset, kind=kind):
                        # The clock rewrites the time box once a puzzle is set: an answer
                        # counts against the text it was given while it held still.
                        for _ in range(3):
                            before = text_of(path)
                            got, start, end = answer(path, ATSPI + "Text", method, "iu",
                                                     (offset, kind))
                            if text_of(path) == before:
                                break
                        self.assertTrue(0 <= start <= end <= len(before), (start, end))
                        self.assertEqual(got, before[start:end])

    def test_in_every_box_and_at_every_offset(self):
        for box in BOXES:
            for held in ("", "1", "3", "12 34", "00:01:05"):
                self.check_boundaries(box, held)

    def test_answer_as_a_text_box_of_the_desktop(self):
        path = path_of("puzzle-number box")
        answer(path, ATSPI + "EditableText", "SetTextContents", "s", ("12 34",))
        at = lambda method, offset, kind: tuple(  # noqa: E731
            answer(path, ATSPI + "Text", method, "iu", (offset, kind)))
        cases = [
            ("GetTextAtOffset", 0, 0, ("1", 0, 1)),
            ("GetTextAtOffset", 5, 0, ("", 5, 5)),
            ("GetTextAtOffset", 1, 1, ("12", 0, 2)),
            ("GetTextAtOffset", 5, 1, ("34", 3, 5)),
            ("GetTextAtOffset", BIG, 2, ("34", 3, 5)),
            ("GetTextAtOffset", LEAST, 1, ("12", 0, 2)),
            ("GetTextBeforeOffset", 3, 1, (" ", 2, 3)),
            ("GetTextAfterOffset", 0, 1, (" ", 2, 3)),
            ("GetTextAfterOffset", 4, 1, ("", 4, 4)),
            ("GetTextAtOffset", 2, 5, ("12 34", 0, 5)),
            ("GetTextBeforeOffset", 2, 5, ("", 2, 2)),
            ("GetTextAtOffset", 1, 3, ("12 34", 0, 5)),
        ]
        for method, offset, kind, expected in cases:
            with self.subTest(call=method, offset=offset, kind=kind):
                self.assertEqual(at(method, offset, kind), expected)


class CharacterPlaces(unittest.TestCase):
    """Each character of a box is drawn inside the box, left to right, and none past the end."""

    def test_lie_inside_the_box_in_order(self):
        path = path_of("puzzle-number box")
        answer(path, ATSPI + "EditableText", "SetTextContents", "s", ("123",))
        answer(path, ATSPI + "Text", "SetCaretOffset", "i", (1,))
        box_x, box_y, box_width, box_height = answer(path, ATSPI + "Component", "GetExtents",
                                                     "u", (0,))[0]
        places = [answer(path, ATSPI + "Text", "GetCharacterExtents", "iu", (i, 0))
                  for i in range(3)]
        for x, y, width, height in places:
            with self.subTest(place=(x, y, width, height)):
                self.assertGreater(width, 0)
                self.assertGreater(height, 0)
                self.assertTrue(box_x <= x and x + width <= box_x + box_width)
                self.assertTrue(box_y <= y and y + height <= box_y + box_height)
        self.assertEqual([x for x, *_ in places], sorted(x for x, *_ in places))
        self.assertEqual(places[0][0] + places[0][2], places[1][0])
        self.assertEqual(answer(path, ATSPI + "Text", "GetCharacterExtents", "iu", (3, 0)),
                         (0, 0, 0, 0))


class Edits(unittest.TestCase):
    """What a bus client writes into a box is what typing there could leave."""

    def setUp(self):
        self.path = path_of("puzzle-number box")
        answer(self.path, ATSPI + "EditableText", "SetTextContents", "s", ("1",))

    def edit(self, method, signature, args):
        self.assertEqual(answer(self.path, ATSPI + "EditableText", method, signature, args),
                         (True,))
        return text_of(self.path)

    def test_take_offsets_into_the_text(self):
        cases = [
            ("InsertText", "isi", (BIG, "5", 1), "15"),
            ("InsertText", "isi", (LEAST, "5", 1), "51"),
            ("InsertText", "isi", (-1, "5", 1), "15"),
            ("DeleteText", "ii", (LEAST, BIG), ""),
            ("DeleteText", "ii", (1, 0), ""),
            ("DeleteText", "ii", (1, 1), "1"),
        ]
        for method, signature, args, expected in cases:
            with self.subTest(call=method, args=args):
                answer(self.path, ATSPI + "EditableText", "SetTextContents", "s", ("1",))
                self.assertEqual(self.edit(method, signature, args), expected)

    def test_cut_what_does_not_fit_as_typing_does(self):
        self.assertEqual(self.edit("SetTextContents", "s", ("8" * (BOX_LIMIT + 9),)),
                         "8" * BOX_LIMIT)
        self.assertEqual(self.edit("InsertText", "isi", (0, "5", 1)), "8" * BOX_LIMIT)
        self.assertEqual(self.edit("DeleteText", "ii", (0, BOX_LIMIT - 2)), "88")
        self.assertEqual(self.edit("InsertText", "isi", (1, "123", 3)), "81238")


class Afterwards(unittest.TestCase):
    """After every call of the table the game still plays: a puzzle is set and read."""

    def test_a_puzzle_is_set_and_read_from_the_board(self):
        box = path_of("puzzle-number box")
        answer(box, ATSPI + "EditableText", "SetTextContents", "s", ("1",))
        button = path_of("set button")
        names = answer(button, ATSPI + "Action", "GetActions")[0]
        press = [i for i, action in enumerate(names) if action[0] == "Press"][0]
        answer(button, ATSPI + "Action", "DoAction", "i", (press,))
        # Puzzle 1 gives the first tile's bird in row 2, column 4.
        board = path_of("board")
        cell = answer(board, ATSPI + "Table", "GetAccessibleAt", "ii", (1, 3))[0][1]
        wait_for(
            game,
            "puzzle 1 set",
            lambda: prop(cell, "Accessible", "Description") == "タカ",
            PATIENCE_SECONDS,
        )
        for row in range(4):
            for column in range(4):
                place = answer(board, ATSPI + "Table", "GetAccessibleAt", "ii", (row, column))
                self.assertEqual(prop(place[0][1], "Accessible", "Name"),
                                 f"盤面 {row + 1}行{column + 1}列")


def load_tests(loader, tests, pattern):
    """The table's calls first, then what they leave."""
    del tests, pattern
    cases = (CallTable, TextAtBoundaries, CharacterPlaces, Edits, Afterwards)
    return unittest.TestSuite(loader.loadTestsFromTestCase(case) for case in cases)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: calls_over_at_spi_test.py PROGRAM")
    program = sys.argv.pop(1)
    unittest.main(verbosity=2)
