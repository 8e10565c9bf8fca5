"""The board as a screen reader meets it over a real AT-SPI bus.

The game is one table of four rows and four columns there: the cell at each row and column is
that board cell, with a header for each row and column, a span of one row and one column, and
the press action a click on it has.

Usage: board_table_over_at_spi_test.py PROGRAM
Run inside with_accessibility_bus.sh, which gives it buses and an X screen of its own and turns
Qt's screen-reader bridge on: the program is started here and found on the bus by its process
id.
"""

import subprocess
import sys
import unittest

import pyatspi

from waiting import wait_for

SIDE = 4
# How long the program has to appear on the bus, and a change to reach it.
PATIENCE_SECONDS = 20

program = None
game = None
application = None



def nodes(root):
    """Every node of the tree under root, depth first."""
    yield root
    for child in root:
        if child is not None:
            yield from nodes(child)


def the_one(role, name=None):
    """The node of the game's tree with this role (and name), of which there must be one."""
    found = [node for node in nodes(application)
             if node.getRole() == role and (name is None or node.name == name)]
    if len(found) != 1:
        raise AssertionError(f"{len(found)} nodes of role {role} named {name!r}")
    return found[0]


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise AssertionError(f"{node.name} has no press action, only {names}")
    action.doAction(names.index("Press"))


def holds(cell, bird):
    """Whether the cell says it holds this bird, read afresh from the game."""
    cell.clearCache()
    return cell.description == bird


def setUpModule():
    global game, application
    game = subprocess.Popen([program])

    def on_the_bus():
        for app in pyatspi.Registry.getDesktop(0):
            # Its window is on the bus once it holds the controls.
            if app is not None and app.get_process_id() == game.pid and app.childCount > 0 \
                    and app[0] is not None and app[0].childCount > 0:
                return app
        return None

    application = wait_for(
        game, "the game on the accessibility bus", on_the_bus, PATIENCE_SECONDS
    )


def tearDownModule():
    if game is not None:
        game.terminate()
        game.wait(timeout=PATIENCE_SECONDS)


class TheBoard(unittest.TestCase):
    def setUp(self):
        self.table = the_one(pyatspi.ROLE_TABLE)
        self.grid = self.table.queryTable()

    def test_is_one_table_of_four_rows_and_four_columns(self):
        self.assertEqual(self.table.name, "盤面")
        self.assertEqual(self.grid.nRows, SIDE)
        self.assertEqual(self.grid.nColumns, SIDE)
        self.assertIn("Table", pyatspi.listInterfaces(self.table))

    def test_holds_each_board_cell_at_its_row_and_column(self):
        for row in range(SIDE):
            for column in range(SIDE):
                with self.subTest(row=row, column=column):
                    cell = self.grid.getAccessibleAt(row, column)
                    # Board cell 4 * row + column, by its name.
                    self.assertEqual(cell.name, f"盤面 {row + 1}行{column + 1}列")
                    self.assertEqual(cell.getRole(), pyatspi.ROLE_IMAGE)
                    self.assertEqual(cell.parent.path, self.table.path)
                    index = cell.getIndexInParent()
                    self.assertEqual(self.table.getChildAtIndex(index).path, cell.path)
                    self.assertEqual(self.grid.getIndexAt(row, column), index)
                    self.assertEqual(self.grid.getRowAtIndex(index), row)
                    self.assertEqual(self.grid.getColumnAtIndex(index), column)
                    self.assertEqual(self.grid.getRowExtentAt(row, column), 1)
                    self.assertEqual(self.grid.getColumnExtentAt(row, column), 1)
                    self.assertEqual(tuple(self.grid.getRowColumnExtentsAtIndex(index)),
                                     (True, row, column, 1, 1, False))

    def test_heads_each_row_and_column_as_a_player_counts_them(self):
        for i in range(SIDE):
            with self.subTest(i=i):
                row_header = self.grid.getRowHeader(i)
                self.assertEqual(row_header.name, f"{i + 1}行")
                self.assertEqual(row_header.getRole(), pyatspi.ROLE_TABLE_ROW_HEADER)
                self.assertEqual(row_header.parent.path, self.table.path)
                column_header = self.grid.getColumnHeader(i)
                self.assertEqual(column_header.name, f"{i + 1}列")
                self.assertEqual(column_header.getRole(), pyatspi.ROLE_TABLE_COLUMN_HEADER)
                self.assertEqual(self.grid.getRowDescription(i), f"{i + 1}行")
                self.assertEqual(self.grid.getColumnDescription(i), f"{i + 1}列")

    def test_holds_the_board_cells_and_nothing_else_of_the_window(self):
        names = [node.name for node in nodes(application) if node.name.startswith("盤面 ")]
        self.assertEqual(len(names), SIDE * SIDE)
        outside = [node.name for node in application[0]
                   if node is not None and node.name.startswith("盤面 ")]
        self.assertEqual(outside, [])
        tile = the_one(pyatspi.ROLE_IMAGE, "ヤマセミの写真")
        self.assertNotEqual(tile.parent.path, self.table.path)

    def test_places_a_piece_by_the_press_action_of_the_cell_it_finds_there(self):
        # A button clicks a moment after its press action: puzzle 1 is set once its given
        # piece, the first tile's bird in row 2, column 4, is there.
        press(the_one(pyatspi.ROLE_PUSH_BUTTON, "問題セット"))
        wait_for(
            game,
            "puzzle 1 set",
            lambda: holds(self.grid.getAccessibleAt(1, 3), "タカ"),
            PATIENCE_SECONDS,
        )
        # It holds the third tile's bird in the top-left cell.
        press(the_one(pyatspi.ROLE_IMAGE, "ヤマセミの写真"))
        cell = self.grid.getAccessibleAt(0, 0)
        press(cell)
        wait_for(
            game,
            "the top-left cell to hold ヤマセミ",
            lambda: holds(cell, "ヤマセミ"),
            PATIENCE_SECONDS,
        )


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: board_table_over_at_spi_test.py PROGRAM")
    program = sys.argv.pop(1)
    # pyatspi warns of its own calls into libatspi that libatspi has deprecated.
    unittest.main(verbosity=2, warnings="ignore")
