// The board's table for screen readers: its cells, its row and column headers, and where each
// cell stands in it.
#include "window/game_window/board_table.h"

#include "game/spoken_words.h"
#include "window/game_window/main_window.h"
#include "window/game_window/qt_view.h"
#include "window/look/conversions.h"

#include <QAccessibleObject>

#include <memory>

namespace window {

// Presents the board to screen readers as a table laid over separate cell widgets. A BoardTable
// remembers which widget fills which place, and AccessibleBoard answers Qt's table questions from
// it, adding header objects that have no widget. A cell works the other way: BoardCellPlace finds
// the BoardTable through the widget's parent window, takes its index there, and derives row,
// column and headers from that. Both directions share one row-major numbering. Positions and cell
// interfaces are looked up on each request, so the main window must already hand out its board
// before a cell can report a place.
BoardTable::BoardTable(const QtView& ui, QWidget* window) : QObject(window) {
    for (int i = 0; i < game::CellCount; ++i) {
        // Slot i holds the widget of boardCell(i). cellAt, rowIndex and columnIndex all read the
        // slot number as row * Side + column, so the order here decides what position is spoken.
        cells_.at(i) = ui.widget(game::boardCell(i));
    }
}

// Null for an index outside the board as well as for a widget that is gone. AccessibleBoard::child
// passes on unchecked whatever is not a header index, so it depends on this range check.
QWidget* BoardTable::cell(int index) const {
    return index >= 0 && index < game::CellCount ? cells_.at(index).data() : nullptr;
}

int BoardTable::indexOf(const QObject* widget) const {
    // The slot of a destroyed widget compares equal to null, so without this test a null argument
    // could match it. Null does arrive here: indexOfChild passes the object of whatever interface
    // it is given, and the table's own parts have none.
    if (widget == nullptr) {
        return -1;
    }
    for (int i = 0; i < game::CellCount; ++i) {
        if (cells_.at(i) == widget) {
            return i;
        }
    }
    return -1;
}

// The cast gives null for a null pointer and for a window of another class, so callers can pass
// any parent widget, but they must check the result.
BoardTable* BoardTable::of(const QWidget* window) {
    const auto* mainWindow = qobject_cast<const MainWindow*>(window);
    return mainWindow != nullptr ? mainWindow->board() : nullptr;
}

// Looks at the direct parent only: a cell nested in a further container would not be found. The
// index test then tells the board's cells from the window's other children. The widget itself must
// not be null.
BoardTable* BoardTable::holding(const QWidget* widget) {
    BoardTable* board = of(widget->parentWidget());
    return board != nullptr && board->indexOf(widget) >= 0 ? board : nullptr;
}

namespace {

constexpr int Side = game::BoardSide;

// The children of the table: the cells row by row, then the column headers and the row
// headers. Qt's bridge reads an index into the table as a child's index in some requests and
// as a cell's row-major index in others: with the cells first, both readings agree.
constexpr int HeaderCount = 2 * Side;
// With a Side of 3, for example, the cells would be children 0 to 8, the column headers 9 to 11
// and the row headers 12 to 14.
constexpr int FirstHeader = game::CellCount;

// Declared ahead because the parts keep a pointer to the table while the table creates the parts.
// The members that call into the table are therefore defined below, after its full definition.
class AccessibleBoard;

// An object of the table's own that nothing on the screen shows: no children, no place and
// no widget behind it, valid while the table is, with the table as its parent.
class TablePart : public QAccessibleInterface {
public:
    // The pointer is borrowed. The table removes its parts in its own destructor, so they do not
    // outlive it.
    explicit TablePart(AccessibleBoard* board) : board_(board) {}

    [[nodiscard]] bool isValid() const override;
    // With no object to look it up by, a part can be reached only through the id it was registered
    // under, which is why the table stores ids.
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override;
    [[nodiscard]] QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override {
        return nullptr;
    }
    [[nodiscard]] QAccessibleInterface* parent() const override;
    [[nodiscard]] QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* /*child*/) const override {
        return -1;
    }
    void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}
    [[nodiscard]] QRect rect() const override { return {}; }

protected:
    [[nodiscard]] AccessibleBoard* board() const { return board_; }

private:
    AccessibleBoard* board_;
};

// What the table answers for a row and column outside the board: Qt's bridge reads the
// table-cell interface of whatever the table gives for such a place without looking, so the
// table gives this, which is no cell: in no row or column, spanning none, selected never.
class NoSuchCell final : public TablePart, public QAccessibleTableCellInterface {
public:
    using TablePart::TablePart;

    [[nodiscard]] QString text(QAccessible::Text /*kind*/) const override { return {}; }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::Cell; }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The result travels as a void pointer and is cast back to the cell interface by the
        // caller. The static_cast moves it to that base first; a plain this would point at the
        // wrong base.
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    [[nodiscard]] bool isSelected() const override { return false; }
    [[nodiscard]] QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    [[nodiscard]] QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    [[nodiscard]] int columnIndex() const override { return -1; }
    [[nodiscard]] int rowIndex() const override { return -1; }
    [[nodiscard]] int columnExtent() const override { return 0; }
    [[nodiscard]] int rowExtent() const override { return 0; }
    [[nodiscard]] QAccessibleInterface* table() const override;
};

// The header of one row or column, named as a player reads the board.
class BoardHeader final : public TablePart {
public:
    BoardHeader(AccessibleBoard* board, Qt::Orientation orientation, int index)
        : TablePart(board), orientation_(orientation), index_(index) {}

    // Static, so that the table's row and column descriptions use the same words as the headers
    // without needing a header object. The index is not checked here; callers keep it from 0 to
    // Side - 1.
    [[nodiscard]] static QString nameOf(Qt::Orientation orientation, int index) {
        return toQString(orientation == Qt::Horizontal ? game::spoken::columnName(index)
                                                       : game::spoken::rowName(index));
    }

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? nameOf(orientation_, index_) : QString();
    }
    [[nodiscard]] QAccessible::Role role() const override {
        return orientation_ == Qt::Horizontal ? QAccessible::ColumnHeader : QAccessible::RowHeader;
    }
    [[nodiscard]] QAccessible::State state() const override;

private:
    Qt::Orientation orientation_;
    int index_;
};

class AccessibleBoard final : public QAccessibleObject, public QAccessibleTableInterface {
public:
    explicit AccessibleBoard(BoardTable* board) : QAccessibleObject(board) {
        for (int i = 0; i < Side; ++i) {
            // Registering hands ownership to Qt's cache, hence the release, and returns the id to
            // keep. Column headers take the first Side slots and row headers the rest, the order
            // that header() and child() count on.
            headers_.at(i) = QAccessible::registerAccessibleInterface(
                std::make_unique<BoardHeader>(this, Qt::Horizontal, i).release());
            headers_.at(Side + i) = QAccessible::registerAccessibleInterface(
                std::make_unique<BoardHeader>(this, Qt::Vertical, i).release());
        }
        noSuchCell_ =
            QAccessible::registerAccessibleInterface(std::make_unique<NoSuchCell>(this).release());
    }
    AccessibleBoard(const AccessibleBoard&) = delete;
    AccessibleBoard& operator=(const AccessibleBoard&) = delete;
    AccessibleBoard(AccessibleBoard&&) = delete;
    AccessibleBoard& operator=(AccessibleBoard&&) = delete;
    // Qt's cache owns the headers once registered: they go with the table.
    ~AccessibleBoard() override {
        for (const QAccessible::Id id : headers_) {
            QAccessible::deleteAccessibleInterface(id);
        }
        QAccessible::deleteAccessibleInterface(noSuchCell_);
    }

    // Null outside the board. With a Side of 3, row header 1 is in slot 3 + 1 = 4, which child()
    // offers as index 9 + 4 = 13.
    [[nodiscard]] QAccessibleInterface* header(Qt::Orientation orientation, int index) const {
        if (index < 0 || index >= Side) {
            return nullptr;
        }
        return QAccessible::accessibleInterface(
            headers_.at(orientation == Qt::Horizontal ? index : Side + index));
    }

    // The interface of a cell's widget; none once it is gone.
    [[nodiscard]] QAccessibleInterface* cell(int index) const {
        QWidget* widget = board()->cell(index);
        // Qt creates the interface on the first query and returns the cached one afterwards, so
        // repeated calls give the same pointer.
        return widget != nullptr ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    }

    [[nodiscard]] QWindow* window() const override {
        const QAccessibleInterface* holder = parent();
        return holder != nullptr ? holder->window() : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* parent() const override {
        // The BoardTable's QObject parent is the window it was constructed with, so the table
        // reports the window's interface as its parent. AccessibleWindow lists the table among its
        // children to match.
        return QAccessible::queryAccessibleInterface(board()->parent());
    }
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        if (index >= FirstHeader && index < FirstHeader + HeaderCount) {
            return QAccessible::accessibleInterface(headers_.at(index - FirstHeader));
        }
        return cell(index);
    }
    [[nodiscard]] int childCount() const override { return HeaderCount + game::CellCount; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) {
            return -1;
        }
        for (int i = 0; i < HeaderCount; ++i) {
            if (QAccessible::accessibleInterface(headers_.at(i)) == child) {
                return FirstHeader + i;
            }
        }
        return board()->indexOf(child->object());
    }
    [[nodiscard]] QAccessibleInterface* focusChild() const override {
        for (int i = 0; i < game::CellCount; ++i) {
            // The focus stays with the cell's widget, so the widgets are asked in turn. Null means
            // the focus is somewhere other than on the board.
            if (const QWidget* widget = board()->cell(i); widget != nullptr && widget->hasFocus()) {
                return cell(i);
            }
        }
        return nullptr;
    }
    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? toQString(game::spoken::Board) : QString();
    }
    // Where the cells are: the table is shown while they are.
    [[nodiscard]] QRect rect() const override {
        QRect united;
        for (int i = 0; i < game::CellCount; ++i) {
            if (const QAccessibleInterface* face = cell(i)) {
                // The union starts from a null rectangle, which adds nothing, so the result is
                // just the area the existing cells span, and stays null if there are none.
                united |= face->rect();
            }
        }
        return united;
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::Table; }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        const QWidget* first = board()->cell(0);
        // The first cell speaks for the whole board. The headers return this same state, so they
        // are reported hidden together with the table.
        state.invisible = first == nullptr || !first->isVisible();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleObject::interface_cast(type);
    }

    [[nodiscard]] QAccessibleInterface* caption() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* summary() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* cellAt(int row, int column) const override {
        QAccessibleInterface* found =
            onBoard(row) && onBoard(column) ? cell(row * Side + column) : nullptr;
        return found != nullptr ? found : QAccessible::accessibleInterface(noSuchCell_);
    }
    [[nodiscard]] QString columnDescription(int column) const override {
        return onBoard(column) ? BoardHeader::nameOf(Qt::Horizontal, column) : QString();
    }
    [[nodiscard]] QString rowDescription(int row) const override {
        return onBoard(row) ? BoardHeader::nameOf(Qt::Vertical, row) : QString();
    }
    [[nodiscard]] int columnCount() const override { return Side; }
    [[nodiscard]] int rowCount() const override { return Side; }

    // A cell is pressed, never selected.
    [[nodiscard]] int selectedCellCount() const override { return 0; }
    [[nodiscard]] QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    [[nodiscard]] int selectedColumnCount() const override { return 0; }
    [[nodiscard]] int selectedRowCount() const override { return 0; }
    [[nodiscard]] QList<int> selectedColumns() const override { return {}; }
    [[nodiscard]] QList<int> selectedRows() const override { return {}; }
    [[nodiscard]] bool isColumnSelected(int /*column*/) const override { return false; }
    [[nodiscard]] bool isRowSelected(int /*row*/) const override { return false; }
    bool selectRow(int /*row*/) override { return false; }
    bool selectColumn(int /*column*/) override { return false; }
    bool unselectRow(int /*row*/) override { return false; }
    bool unselectColumn(int /*column*/) override { return false; }
    // The board never gains or loses a row or a column.
    void modelChange(QAccessibleTableModelChangeEvent* /*event*/) override {}

private:
    [[nodiscard]] BoardTable* board() const { return static_cast<BoardTable*>(object()); }
    // One test serves rows and columns because the board is square.
    [[nodiscard]] static bool onBoard(int rowOrColumn) {
        return rowOrColumn >= 0 && rowOrColumn < Side;
    }

    std::array<QAccessible::Id, HeaderCount> headers_{};
    QAccessible::Id noSuchCell_{};
};

bool TablePart::isValid() const {
    return board_->isValid();
}

QWindow* TablePart::window() const {
    return board_->window();
}

QAccessibleInterface* TablePart::parent() const {
    return board_;
}

QAccessibleInterface* NoSuchCell::table() const {
    return board();
}

QAccessible::State BoardHeader::state() const {
    return board()->state();
}

// Goes from a cell's widget to its BoardTable and on to the table's interface, creating that if
// nobody has asked for it yet. Null when the widget is not on a board.
AccessibleBoard* accessibleBoardOf(const QWidget* cell) {
    BoardTable* board = BoardTable::holding(cell);
    return board != nullptr
               ? dynamic_cast<AccessibleBoard*>(QAccessible::queryAccessibleInterface(board))
               : nullptr;
}

} // namespace

// Makes a new interface at each call, for the accessibility factory to hand to Qt. Other code
// should query the BoardTable's interface instead, so that it gets the cached one with its
// registered headers.
QAccessibleInterface* newAccessibleBoard(BoardTable* board) {
    return new AccessibleBoard(board);
}

// Searched for at each call rather than stored, because a cell's interface can be made before the
// window knows its board. The answer is -1 until then, and for picture boxes that are no cells.
int BoardCellPlace::index() const {
    const BoardTable* board = BoardTable::holding(cell_);
    return board != nullptr ? board->indexOf(cell_) : -1;
}

int BoardCellPlace::rowIndex() const {
    const int place = index();
    // The sign is tested first because integer division rounds toward zero: -1 / 3 is 0, which
    // would put a widget off the board in the first row. For index 5 and a Side of 3 the row is 1
    // and the column 2.
    return place >= 0 ? place / Side : -1;
}

int BoardCellPlace::columnIndex() const {
    const int place = index();
    return place >= 0 ? place % Side : -1;
}

QList<QAccessibleInterface*> BoardCellPlace::columnHeaderCells() const {
    const AccessibleBoard* board = accessibleBoardOf(cell_);
    if (board == nullptr) {
        return {};
    }
    // A cell has exactly one header in each direction. The index is within range here, because a
    // table is found only for a widget that has a slot on the board.
    return {board->header(Qt::Horizontal, columnIndex())};
}

QList<QAccessibleInterface*> BoardCellPlace::rowHeaderCells() const {
    const AccessibleBoard* board = accessibleBoardOf(cell_);
    if (board == nullptr) {
        return {};
    }
    return {board->header(Qt::Vertical, rowIndex())};
}

QAccessibleInterface* BoardCellPlace::table() const {
    return accessibleBoardOf(cell_);
}

} // namespace window
