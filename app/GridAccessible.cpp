// The grid's table for assistive tools, its cells, and what the grid announces.
#include "app/GridAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStringList>
#include <QWidget>
#include <array>
#include <optional>
#include <string>

#include "app/GridGeometry.h"
#include "app/WordSearch.h"
#include "grid/Grid.h"
#include "sheet/SheetCrossword.h"
#include "text/CodePages.h"

namespace {

// Presents the paint box to assistive tools as a table and tells them when it changes. Qt asks
// GridFactory for the table, the table makes each GridCell on first request, and a cell takes its
// texts from GridSpeech, which reads the global grid at that moment. The functions at the end go
// the other way: they raise events that name a cell by y * GridSize + x, the numbering that the
// table's child() turns back into a cell. The factory has to be installed before Qt first builds
// an interface for the paint box, because Qt keeps the one it has.
bool InSquare(int x, int y) { return x >= 0 && y >= 0 && x < GridSize && y < GridSize; }

class GridTable;

// One cell of the grid. It reads the grid whenever it is asked, so it never holds a stale letter.
class GridCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  // The table pointer is borrowed: the table deletes its cells in its destructor, so a cell does
  // not outlive it.
  GridCell(const GridTable* table, int x, int y) : table_(table), x_(x), y_(y) {}

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override;
  // The cast has to come before the conversion to void*: the table-cell base lies at another
  // address within the object than the first base.
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return x_; }
  int rowIndex() const override { return y_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override;

 private:
  const GridTable* table_;
  int x_;
  int y_;
};

// The paint box as a table of GridSize rows and columns; child i is the cell of row i div n and
// column i mod n.
class GridTable : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit GridTable(QWidget* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
  // Id 0 marks a cell that was never asked for. The others were registered with Qt, so they are
  // deleted through Qt, which also drops their ids.
  ~GridTable() override {
    for (const QAccessible::Id id : cells_)
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }

  QWidget* Grid() const { return widget(); }
  // Takes the position unchecked; FocusGridCell tests it first. If the square shrinks later,
  // Cell() answers null for a position now outside it.
  void SetFocusedCell(int x, int y) { focused_ = CellPosition{x, y}; }
  bool Focused(int x, int y) const {
    return widget()->hasFocus() && focused_ == CellPosition{x, y};
  }

  // The cell's interface, made once and kept until the table goes.
  QAccessibleInterface* Cell(int x, int y) const {
    if (!InSquare(x, y)) return nullptr;
    // The slot is computed with the largest size, not GridSize, so a cell keeps its slot and its
    // id when the size of the square changes. Child indexes, by contrast, do depend on GridSize.
    QAccessible::Id& id =
        cells_[static_cast<std::size_t>(x) * MaxCells + static_cast<std::size_t>(y)];
    // Registering hands the new cell to Qt's cache, and the id is what the table keeps to find and
    // delete it.
    if (id == 0) id = QAccessible::registerAccessibleInterface(new GridCell(this, x, y));
    return QAccessible::accessibleInterface(id);
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  int childCount() const override { return GridSize * GridSize; }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    // On the 20 by 20 grid child 62 is column 62 % 20 = 2 and row 62 / 20 = 3, the cell called
    // "D3".
    return Cell(index % GridSize, index / GridSize);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const QAccessibleTableCellInterface* cell =
        child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
    // A tool may still hold a cell from a larger square; once outside the square in use it has no
    // index.
    if (!cell || !InSquare(cell->columnIndex(), cell->rowIndex())) return -1;
    return cell->rowIndex() * GridSize + cell->columnIndex();
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // Qt passes screen coordinates, while CellAt expects the paint box's own. A point on the
    // rulers or the grid's first line hits no cell and gives null.
    const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
    const std::optional<CellPosition> cell = CellAt(local.x(), local.y());
    return cell ? Cell(cell->X, cell->Y) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    return widget()->hasFocus() && focused_ ? Cell(focused_->X, focused_->Y) : nullptr;
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  // Qt names the row first, Cell() the column, hence the swap.
  QAccessibleInterface* cellAt(int row, int column) const override { return Cell(column, row); }
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  // The rulers: numbers above the columns, letters beside the rows.
  QString columnDescription(int column) const override { return QString::number(column + 1); }
  QString rowDescription(int row) const override { return QString(QChar('A' + row)); }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return GridSize; }
  int rowCount() const override { return GridSize; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  static constexpr std::size_t MaxCells = MaxGridSize;
  // Mutable because the const Cell() fills it on demand; it starts as all zeros, meaning no cell
  // made yet.
  mutable std::array<QAccessible::Id, MaxCells * MaxCells> cells_{};
  std::optional<CellPosition> focused_;
};

bool GridCell::isValid() const { return table_->isValid(); }

QAccessibleInterface* GridCell::parent() const { return const_cast<GridTable*>(table_); }

QAccessibleInterface* GridCell::table() const { return const_cast<GridTable*>(table_); }

// The name is what the cell shows; the description names the clues of its words.
QString GridCell::text(QAccessible::Text t) const {
  // Guards the grid lookups below for a cell kept from a larger square.
  if (!InSquare(x_, y_)) return {};
  switch (t) {
    case QAccessible::Name: return GridSpeech::ShownLetter(x_, y_);
    case QAccessible::Description: return GridSpeech::CluesOf(x_, y_);
    default: return {};
  }
}

QRect GridCell::rect() const {
  if (!InSquare(x_, y_)) return {};
  const PixelRect r = CellRect(x_, y_);
  // CellRect's right and bottom are one past the outline, but a QRect made from two points
  // includes both. At size 20 the first cell has Left 30 and Right 52, so it covers pixels 30 to
  // 51.
  const QRect inside(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1));
  return inside.translated(table_->Grid()->mapToGlobal(QPoint(0, 0)));
}

QAccessible::State GridCell::state() const {
  QAccessible::State state;
  state.focusable = table_->Grid()->isEnabled();
  state.focused = table_->Focused(x_, y_);
  state.invisible = !InSquare(x_, y_);
  return state;
}

// The paint box is the program's one paint surface. Its class, not its name, picks it: the tools
// may ask for it while it is being made, before it has its name.
QAccessibleInterface* GridFactory(const QString& className, QObject* object) {
  // Null for any other object leaves Qt to try its other factories and classes.
  auto* widget = qobject_cast<QWidget*>(object);
  return className == "PaintSurface" && widget ? new GridTable(widget) : nullptr;
}

// The query makes the table if there is none yet; the cast gives null if the widget's interface is
// of another kind.
GridTable* TableOf(QWidget* grid) {
  return dynamic_cast<GridTable*>(QAccessible::queryAccessibleInterface(grid));
}

}  // namespace

void InstallGridAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(GridFactory);
}

// Column 3, row 2 gives "C4": the letter comes from y, the number from x + 1.
QString GridSpeech::CellReference(int x, int y) {
  return QString(QChar('A' + y)) + QString::number(x + 1);
}

QString GridSpeech::ShownLetter(int x, int y) {
  const Cell& cell = ::Grid[x][y];
  if (!HoldsLetter(cell) || cell.Entered == 0) return {};
  // The leading colons reach the free function; without them the name would mean this member.
  return ::ShownLetter(cell.Entered);
}

QString GridSpeech::CluesOf(int x, int y) {
  const CellClues clues = CluesThrough(::Grid[x][y]);
  QStringList parts;
  if (!clues.Across.empty()) parts << tr("Horizontal: %1").arg(FromSystemBytes(clues.Across));
  if (!clues.Down.empty()) parts << tr("Vertical: %1").arg(FromSystemBytes(clues.Down));
  return parts.join(", ");
}

QString GridSpeech::EntryBegan(int x, int y, int length, int direction, int cursorX, int cursorY) {
  const Cell& first = ::Grid[x][y];
  const bool vertical = direction == Vertical;
  const std::span<const MatrWords> words = SearchedWords();
  const std::int32_t index = vertical ? first.DownIndex : first.AcrossIndex;
  // An index outside the list, negative included, leaves the clue empty, and the announcement
  // still gives length and position.
  const QString clue = index >= 0 && static_cast<std::size_t>(index) < words.size()
                           ? FromSystemBytes(words[static_cast<std::size_t>(index)].Clue)
                           : QString();
  const QString word = vertical ? tr("Entering the vertical word %1, %2 letters")
                                : tr("Entering the horizontal word %1, %2 letters");
  // Passing all the strings in one arg() call replaces the markers in a single pass, so a "%2"
  // inside a clue stays as text.
  return tr("%1, from %2, cursor on %3")
      .arg(word.arg(clue, QString::number(length)), CellReference(x, y),
           CellReference(cursorX, cursorY));
}

QString GridSpeech::EntryEnded() { return tr("Entry ended"); }

QString GridSpeech::CheckResult(const std::vector<CheckMark>& marks) {
  if (marks.empty()) return tr("Check: no wrong letters");
  QStringList cells;
  for (const CheckMark& mark : marks) cells << CellReference(mark.X, mark.Y);
  if (marks.size() == 1) return tr("Check: one wrong letter, %1").arg(cells.first());
  return tr("Check: %1 wrong letters, %2").arg(QString::number(marks.size()), cells.join(", "));
}

// Qt ignores a description equal to the present one, so a repeated text is first cleared to make
// the second setting count as a change.
void AnnounceOnGrid(QWidget* grid, const QString& text) {
  // The same text again (a second Check) is news all the same.
  if (grid->accessibleDescription() == text) grid->setAccessibleDescription(QString());
  grid->setAccessibleDescription(text);
}

void FocusGridCell(QWidget* grid, int x, int y) {
  if (!QAccessible::isActive() || !InSquare(x, y)) return;
  GridTable* table = TableOf(grid);
  if (!table) return;
  // Remembered even without keyboard focus, so that focusChild() names the right cell once the
  // grid gets it; the event below is sent only while the grid has the focus.
  table->SetFocusedCell(x, y);
  if (!grid->hasFocus()) return;
  QAccessibleEvent event(grid, QAccessible::Focus);
  event.setChild(y * GridSize + x);
  QAccessible::updateAccessibility(&event);
}

void GridCellChanged(QWidget* grid, int x, int y) {
  if (!QAccessible::isActive() || !InSquare(x, y)) return;
  QAccessibleEvent event(grid, QAccessible::NameChanged);
  event.setChild(y * GridSize + x);
  QAccessible::updateAccessibility(&event);
}

void GridLettersChanged(QWidget* grid) {
  // Spares the whole loop when no tool listens; on the 20 by 20 grid it sends 400 events.
  if (!QAccessible::isActive()) return;
  for (int y = 0; y < GridSize; ++y)
    for (int x = 0; x < GridSize; ++x) GridCellChanged(grid, x, y);
}
