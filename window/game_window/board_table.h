// The board to screen readers: one table of four rows and four columns whose cells are the
// board's picture boxes.
#pragma once

#include "game/controls.h"

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <array>

namespace window {

class QtView;

// The board as an object of the window that screen readers meet as a table: its cells, row by
// row, with a header for each row and column ("2行", "3列"), so that they tell a cell's row and
// column and move along rows and columns. It draws nothing and takes no input: the cells stay
// the window's own widgets where the layout placed them, and only the accessibility tree puts
// them in the table.
class BoardTable final : public QObject {
    Q_OBJECT

public:
    // The board of `window`, whose cells the registry holds.
    BoardTable(const QtView& ui, QWidget* window);

    // The widget of a cell, row-major; none once it is gone.
    [[nodiscard]] QWidget* cell(int index) const;
    // Where `widget` stands on the board, row-major; -1 for a widget that is no cell of it.
    [[nodiscard]] int indexOf(const QObject* widget) const;
    // The board `widget` is a cell of; none for any other widget.
    [[nodiscard]] static BoardTable* holding(const QWidget* widget);
    // The board of the game's window `window`; none for any other widget.
    [[nodiscard]] static BoardTable* of(const QWidget* window);

private:
    std::array<QPointer<QWidget>, game::CellCount> cells_;
};

// The table a screen reader meets the board by, made by the accessibility factory.
[[nodiscard]] QAccessibleInterface* newAccessibleBoard(BoardTable* board);

// Where a cell stands in the board's table: the table-cell interface that the interface of the
// cell's own widget offers while the widget is a cell of a board.
class BoardCellPlace final : public QAccessibleTableCellInterface {
public:
    explicit BoardCellPlace(const QWidget* cell) : cell_(cell) {}

    // Whether the widget is a cell of a board now.
    [[nodiscard]] bool onBoard() const { return BoardTable::holding(cell_) != nullptr; }

    [[nodiscard]] bool isSelected() const override { return false; }
    [[nodiscard]] QList<QAccessibleInterface*> columnHeaderCells() const override;
    [[nodiscard]] QList<QAccessibleInterface*> rowHeaderCells() const override;
    [[nodiscard]] int columnIndex() const override;
    [[nodiscard]] int rowIndex() const override;
    [[nodiscard]] int columnExtent() const override { return 1; }
    [[nodiscard]] int rowExtent() const override { return 1; }
    [[nodiscard]] QAccessibleInterface* table() const override;

private:
    [[nodiscard]] int index() const;

    const QWidget* cell_;
};

} // namespace window
