// The board as a screen reader's table, read through Qt's accessibility interface: its rows,
// columns and headers, each cell at its place, and a tree in which every node is where its
// parent says it is.
#include "tests/support/window/window_driver.h"

#include <QAccessible>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <utility>

namespace window::testing {
namespace {

// The tests reach the table from both sides: up from a cell by its parent, and down from the
// window. Qt caches one interface for each object, so pointers from separate queries can be
// compared for identity.
class ABoardTable : public ::testing::Test {
protected:
    QAccessibleInterface* interfaceOf(game::ControlId id) {
        return QAccessible::queryAccessibleInterface(driver.mainWindow().control(id));
    }
    QAccessibleInterface* windowInterface() {
        return QAccessible::queryAccessibleInterface(&driver.mainWindow());
    }
    // The board's table, found as the first board cell's parent.
    QAccessibleInterface* board() { return interfaceOf(game::boardCell(0))->parent(); }

    WindowDriver driver;
};

// Accepts null so that a failure message can name a node that turned out to be missing.
std::string nameOf(const QAccessibleInterface* face) {
    return face != nullptr ? toUtf8(face->text(QAccessible::Name)) : "(none)";
}

// Turns indexes from 0 into the places a player counts from 1: place(1, 2) gives 2行3列.
std::string place(int row, int column) {
    return std::to_string(row + 1) + "行" + std::to_string(column + 1) + "列";
}

TEST_F(ABoardTable, HoldsTheSixteenCellsInFourRowsOfFour) {
    QAccessibleInterface* table = board();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(nameOf(table), "盤面");
    QAccessibleTableInterface* grid = table->tableInterface();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rowCount(), game::BoardSide);
    EXPECT_EQ(grid->columnCount(), game::BoardSide);
    for (int row = 0; row < game::BoardSide; ++row) {
        for (int column = 0; column < game::BoardSide; ++column) {
            // Cells run along the rows, so row 2, column 3 is cell 2 * 4 + 3 = 11.
            const int cell = row * game::BoardSide + column;
            SCOPED_TRACE("row " + std::to_string(row) + ", column " + std::to_string(column));
            QAccessibleInterface* face = grid->cellAt(row, column);
            ASSERT_NE(face, nullptr);
            // Compares the widget itself and not just the name, so a table that handed out a
            // look-alike for the cell would fail.
            EXPECT_EQ(face->object(), driver.mainWindow().control(game::boardCell(cell)));
            EXPECT_EQ(nameOf(face), "盤面 " + place(row, column));
            EXPECT_EQ(face->role(), QAccessible::Graphic);
            // The cell must name the same table as its parent here and as its table below, or a
            // reader going up from a cell would lose its place.
            EXPECT_EQ(face->parent(), table);
            QAccessibleTableCellInterface* at = face->tableCellInterface();
            ASSERT_NE(at, nullptr);
            EXPECT_EQ(at->rowIndex(), row);
            EXPECT_EQ(at->columnIndex(), column);
            EXPECT_EQ(at->rowExtent(), 1);
            EXPECT_EQ(at->columnExtent(), 1);
            EXPECT_EQ(at->table(), table);
        }
    }
}

// Qt's bridge reads the table-cell interface of whatever the table gives for a place without
// looking: outside the board the table gives one that is no cell, and no name for a row or
// column that is not there.
TEST_F(ABoardTable, AnswersNoSuchCellOutsideTheBoard) {
    QAccessibleInterface* table = board();
    QAccessibleTableInterface* grid = table->tableInterface();
    ASSERT_NE(grid, nullptr);
    constexpr int Huge = std::numeric_limits<int>::max();
    constexpr int Least = std::numeric_limits<int>::min();
    // Each pair breaks the range in its own way: one row past the end, a negative column in a
    // valid row, both negative, and the extremes of int. With Huge as the row, row * 4 + column
    // would overflow, so the range has to be settled before such a sum is made.
    const std::array<std::pair<int, int>, 6> outside{
        {{game::BoardSide, 0}, {0, -1}, {-1, -1}, {16, 3}, {Huge, 0}, {0, Least}}};
    for (const auto& [row, column] : outside) {
        SCOPED_TRACE("row " + std::to_string(row) + ", column " + std::to_string(column));
        QAccessibleInterface* face = grid->cellAt(row, column);
        ASSERT_NE(face, nullptr);
        // What comes back is a real interface with no widget behind it. It also has no index in
        // the table, so it does not count as one of its children.
        EXPECT_EQ(face->object(), nullptr);
        EXPECT_EQ(nameOf(face), "");
        EXPECT_EQ(table->indexOfChild(face), -1);
        QAccessibleTableCellInterface* at = face->tableCellInterface();
        ASSERT_NE(at, nullptr);
        EXPECT_FALSE(at->isSelected());
        // The position is -1 and the extent 0, so the answer cannot be mistaken for a cell at row
        // 0, column 0 that covers one place.
        EXPECT_EQ(at->rowIndex(), -1);
        EXPECT_EQ(at->columnIndex(), -1);
        EXPECT_EQ(at->rowExtent(), 0);
        EXPECT_EQ(at->columnExtent(), 0);
        EXPECT_TRUE(at->rowHeaderCells().isEmpty());
        EXPECT_TRUE(at->columnHeaderCells().isEmpty());
    }
    // BoardSide is the first index past the end, as the valid ones run from 0 to 3.
    for (const int index : {-1, game::BoardSide, Huge, Least}) {
        EXPECT_EQ(toUtf8(grid->rowDescription(index)), "") << index;
        EXPECT_EQ(toUtf8(grid->columnDescription(index)), "") << index;
    }
}

TEST_F(ABoardTable, HeadsEachRowAndColumnAsAPlayerCountsThem) {
    QAccessibleInterface* table = board();
    QAccessibleTableInterface* grid = table->tableInterface();
    ASSERT_NE(grid, nullptr);
    for (int i = 0; i < game::BoardSide; ++i) {
        const std::string row = std::to_string(i + 1) + "行";
        const std::string column = std::to_string(i + 1) + "列";
        EXPECT_EQ(toUtf8(grid->rowDescription(i)), row);
        EXPECT_EQ(toUtf8(grid->columnDescription(i)), column);
        // Every cell of a row has that row's header, and of a column that column's.
        for (int j = 0; j < game::BoardSide; ++j) {
            SCOPED_TRACE(std::to_string(i) + ", " + std::to_string(j));
            // For a fixed i, j runs along row i here, and each cell on the way must give the same
            // row header.
            const QList<QAccessibleInterface*> rowHeads =
                grid->cellAt(i, j)->tableCellInterface()->rowHeaderCells();
            // The size is asserted before front() is called, which is undefined on an empty list.
            ASSERT_EQ(rowHeads.size(), 1);
            EXPECT_EQ(nameOf(rowHeads.front()), row);
            EXPECT_EQ(rowHeads.front()->role(), QAccessible::RowHeader);
            EXPECT_EQ(rowHeads.front()->parent(), table);
            // The indexes are swapped, so the same j now runs down column i.
            const QList<QAccessibleInterface*> columnHeads =
                grid->cellAt(j, i)->tableCellInterface()->columnHeaderCells();
            ASSERT_EQ(columnHeads.size(), 1);
            EXPECT_EQ(nameOf(columnHeads.front()), column);
            EXPECT_EQ(columnHeads.front()->role(), QAccessible::ColumnHeader);
            EXPECT_EQ(columnHeads.front()->parent(), table);
        }
    }
}

// Screen readers walk the tree both ways: down by index and up by parent. Every control
// appears once, and the cells of the board only in its table.
TEST_F(ABoardTable, StandsInATreeWhereEveryNodeIsWhereItsParentSaysItIs) {
    // Counts how often the walk reaches each object, so that both a control left out and one
    // reached twice show up.
    std::map<QObject*, int> seen;
    int tables = 0;
    // A std::function because the lambda has to call itself. ASSERT_NE returns from the current
    // call only, so a null child ends the walk of its parent's children while the levels above go
    // on.
    const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        tables += node->role() == QAccessible::Table ? 1 : 0;
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            ASSERT_NE(child, nullptr) << nameOf(node) << " child " << i;
            EXPECT_EQ(child->parent(), node) << nameOf(child);
            EXPECT_EQ(node->indexOfChild(child), i) << nameOf(child);
            // A node with no object behind it has nothing to be counted by, though its place in
            // the tree is still checked and its children are still walked.
            if (child->object() != nullptr) {
                ++seen[child->object()];
            }
            walk(child);
        }
    };
    walk(windowInterface());
    EXPECT_EQ(tables, 1);
    for (const game::ControlLayout& row : game::layout()) {
        if (QWidget* widget = driver.mainWindow().control(row.id)) {
            // A control the walk missed is inserted here with a count of 0 and fails the check. A
            // count of 2 would mean it hangs in two places.
            EXPECT_EQ(seen[widget], 1) << game::controlName(row.id);
        }
    }
    QAccessibleInterface* window = windowInterface();
    // The table stands between window and cells: it is the window's child, and the window must
    // deny having any cell as a direct child.
    EXPECT_EQ(board()->parent(), window);
    for (int i = 0; i < game::CellCount; ++i) {
        EXPECT_EQ(window->indexOfChild(interfaceOf(game::boardCell(i))), -1) << "cell " << i;
    }
}

// Only the board's own cells stand in it; an answer cell lies inside its board cell.
TEST_F(ABoardTable, HoldsNoOtherPictureBox) {
    const std::array others{game::tile(0),    game::tile(3),      game::SelectionBox,
                            game::Decoration, game::EmptyPicture, game::answerCell(5)};
    for (const game::PictureBoxId id : others) {
        QAccessibleInterface* face = interfaceOf(id);
        EXPECT_EQ(face->tableCellInterface(), nullptr) << game::controlName(id);
        EXPECT_NE(face->parent(), board()) << game::controlName(id);
    }
    // The answer cell sits two levels below its board cell, with one node in between, so the
    // parent is taken twice.
    QAccessibleInterface* aboveAnswer = interfaceOf(game::answerCell(5))->parent();
    ASSERT_NE(aboveAnswer, nullptr);
    EXPECT_EQ(aboveAnswer->parent(), interfaceOf(game::boardCell(5)));
}

TEST_F(ABoardTable, IsWhereItsCellsAreAndFindsTheCellUnderAPoint) {
    QAccessibleInterface* table = board();
    // The first and last cells are opposite corners of the grid, so the rectangle around both
    // spans the whole board.
    EXPECT_EQ(table->rect(),
              interfaceOf(game::boardCell(0))
                  ->rect()
                  .united(interfaceOf(game::boardCell(game::CellCount - 1))->rect()));
    // childAt takes screen coordinates, so the centre is mapped from the window to the screen
    // first.
    const QPoint centre = driver.mainWindow().mapToGlobal(driver.centreOf(game::boardCell(6)));
    // Each call goes down one level: the window answers with the table, and the table with the
    // cell.
    EXPECT_EQ(windowInterface()->childAt(centre.x(), centre.y()), table);
    EXPECT_EQ(table->childAt(centre.x(), centre.y()), interfaceOf(game::boardCell(6)));
}

TEST_F(ABoardTable, TellsWhichOfItsCellsHasTheFocus) {
    driver.activate();
    // The arrow keys below count from this cell, so the test stops if the focus starts elsewhere.
    ASSERT_EQ(driver.focusedControl(), game::ControlId(game::boardCell(0)));
    EXPECT_EQ(board()->focusChild(), interfaceOf(game::boardCell(0)));
    // Right goes from cell 0 to 1, and Down adds a row of four: 1 + 4 = 5.
    driver.pressKey(Qt::Key_Right);
    driver.pressKey(Qt::Key_Down);
    ASSERT_EQ(driver.focusedControl(), game::ControlId(game::boardCell(5)));
    EXPECT_EQ(board()->focusChild(), interfaceOf(game::boardCell(5)));
    // Asked for its focus, the window gives the focused cell itself and not the table that holds
    // it.
    EXPECT_EQ(windowInterface()->focusChild(), interfaceOf(game::boardCell(5)));
    driver.mainWindow().control(game::SetButton)->setFocus(Qt::TabFocusReason);
    // With the focus on a button outside the board, the table must give null and not the cell that
    // had it last.
    EXPECT_EQ(board()->focusChild(), nullptr);
}

} // namespace
} // namespace window::testing
