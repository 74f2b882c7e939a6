#include "spectrumaccessible.h"

#include "announcer.h"
#include "massspectrumwindow.h"

#include "catalogtext.h"
#include "platform.h"
#include "spectrumchart.h"
#include "spectrumtable.h"
#include "spokenresults.h"
#include "tablewalk.h"
#include "texts/spectrumwindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

using ms::presentation::TableCell;
using ms::presentation::TableKey;
using ms::toolkit::catalogText;
namespace spoken = ms::texts::spectrumwindow::spoken;
namespace chart = ms::presentation::spectrumchart;

using TableRows = std::vector<std::array<std::string, ms::spectrumtable::kColumns>>;

namespace {

/// Layout of the painted window, in pixels at 96 dpi: the height of a text line and the left
/// edge of each table column as a share of the table's width.
using ms::presentation::spectrumchart::kColumnStarts;
using ms::presentation::spectrumchart::kLineHeight;

enum class Part { Chart, Table, Totals };

/// One part of the window for a screen reader: reached by Tab, lying over what it reads,
/// painting nothing and letting the mouse through. The table has a current cell, which the
/// arrows, Home, End, Page Up and Page Down move (see ms::presentation::walkTable) and which a
/// screen reader reads as the focused cell.
class SpectrumPart final : public QWidget {
public:
    SpectrumPart(Part part, MassSpectrumWindow& window) : part_(part), window_(window) {
        setFocusPolicy(Qt::TabFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    Part part() const { return part_; }
    ms::MassSpectrum spectrum() const { return window_.spectrum(); }
    bool hiddenSample() const { return window_.options().hiddenSample; }

    /// The table's rows as the window paints them: a row per line, or with a hidden sample
    /// only the counted or measured lines, with nothing in them that names the substance.
    TableRows rows() const {
        const ms::MassSpectrum s = spectrum();
        const chart::Options options = window_.options();
        if (options.hiddenSample)
            return chart::tableRows(s, options);
        TableRows all;
        for (std::size_t i = 0; i < s.lines.size(); ++i)
            all.push_back(ms::spectrumtable::row(s.lines[i], static_cast<int>(i),
                                                 ms::toolkit::decimalSeparator()));
        return all;
    }
    int rowCount() const { return static_cast<int>(rows().size()); }

    /// The table's current cell, within the table as it is now (a run of another substance
    /// may have fewer lines than the one the cell was chosen in).
    TableCell currentCell() const {
        const int rows = rowCount();
        return {std::clamp(current_.row, 0, std::max(0, rows - 1)),
                std::clamp(current_.column, 0, ms::spectrumtable::kColumns - 1)};
    }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    /// Tells a screen reader that the current cell has the focus.
    void focusCurrentCell();

    Part part_;
    MassSpectrumWindow& window_;
    TableCell current_;
};

/// The key of a table walk that a key press is, if any.
std::optional<TableKey> tableKeyOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier) {
        if (event.key() == Qt::Key_Home)
            return TableKey::TableHome;
        if (event.key() == Qt::Key_End)
            return TableKey::TableEnd;
        return std::nullopt;
    }
    if (modifiers != Qt::NoModifier)
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Up:
        return TableKey::Up;
    case Qt::Key_Down:
        return TableKey::Down;
    case Qt::Key_Left:
        return TableKey::Left;
    case Qt::Key_Right:
        return TableKey::Right;
    case Qt::Key_Home:
        return TableKey::Home;
    case Qt::Key_End:
        return TableKey::End;
    case Qt::Key_PageUp:
        return TableKey::PageUp;
    case Qt::Key_PageDown:
        return TableKey::PageDown;
    default:
        return std::nullopt;
    }
}

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

class TableAccessible;

/// A part of the table that is no widget and has no parts of its own: its text is read when
/// asked, and nothing in it can be changed.
class LeafAccessible : public QAccessibleInterface {
public:
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
};

/// One cell of the table: its text is read from the spectrum when asked.
class CellAccessible final : public LeafAccessible, public QAccessibleTableCellInterface {
public:
    CellAccessible(const TableAccessible* table, int row, int column)
        : table_(table), row_(row), column_(column) {}

    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return false; }
    /// The column's header ("Anzahl").
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    /// The row's first cell ("2.Linie"), for the cells right of it.
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    const TableAccessible* table_;
    int row_;
    int column_;
};

/// A column's header, as the window paints it above the column: not a child of the table,
/// which lists only its cells, but what each cell names as its column's header.
class ColumnHeaderAccessible final : public LeafAccessible {
public:
    ColumnHeaderAccessible(const TableAccessible* table, int column)
        : table_(table), column_(column) {}

    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }

private:
    const TableAccessible* table_;
    int column_;
};

/// The table: a row per line, the painted columns; the header row is the columns'
/// descriptions. The current cell is the focused one while the table has the focus.
class TableAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TableAccessible(SpectrumPart* part) : QAccessibleWidget(part, QAccessible::Table) {}
    ~TableAccessible() override {
        dropCells();
        for (QAccessible::Id id : headers_)
            QAccessible::deleteAccessibleInterface(id);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return catalogText(spoken::kTable);
        if (t == QAccessible::Description)
            return catalogText(spoken::kTableDescription);
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        return cellAt(index / columnCount(), index % columnCount());
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child && child->role() == QAccessible::Cell)
            for (int i = 0; i < childCount(); ++i)
                if (this->child(i) == child)
                    return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* c = child(i); c->rect().contains(x, y))
                return c;
        return nullptr;
    }

    QAccessibleInterface* focusChild() const override {
        if (!widget()->hasFocus())
            return nullptr;
        const TableCell current = part()->currentCell();
        return cellAt(current.row, current.column);
    }

    /// True for the current cell while the table has the focus.
    bool hasFocusAt(int row, int column) const {
        return widget()->hasFocus() && part()->currentCell() == TableCell{row, column};
    }

    /// The header of a column, made when first asked for.
    QAccessibleInterface* columnHeader(int column) const {
        if (column < 0 || column >= columnCount())
            return nullptr;
        if (headers_.empty())
            for (int c = 0; c < columnCount(); ++c)
                headers_.push_back(
                    QAccessible::registerAccessibleInterface(new ColumnHeaderAccessible(this, c)));
        return QAccessible::accessibleInterface(headers_[static_cast<std::size_t>(column)]);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        if (static_cast<int>(cells_.size()) != childCount()) {
            dropCells();
            for (int r = 0; r < rowCount(); ++r)
                for (int c = 0; c < columnCount(); ++c)
                    cells_.push_back(
                        QAccessible::registerAccessibleInterface(new CellAccessible(this, r, c)));
        }
        return QAccessible::accessibleInterface(
            cells_[static_cast<std::size_t>(row * columnCount() + column)]);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override {
        if (column < 0 || column >= columnCount())
            return {};
        return fromStd(ms::spectrumtable::header()[static_cast<std::size_t>(column)]);
    }
    QString rowDescription(int row) const override { return cellText(row, 0); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return ms::spectrumtable::kColumns; }
    int rowCount() const override { return part()->rowCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    QString cellText(int row, int column) const {
        const TableRows rows = part()->rows();
        if (row < 0 || row >= static_cast<int>(rows.size()) || column < 0 ||
            column >= columnCount())
            return {};
        return fromStd(rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
    }

    /// The cell's place on the screen, where the window paints it; row -1 is the header.
    QRect cellRect(int row, int column) const {
        const QWidget* w = widget();
        const int left = static_cast<int>(kColumnStarts[column] * w->width());
        const int right = static_cast<int>(kColumnStarts[column + 1] * w->width());
        return QRect(w->mapToGlobal(QPoint(left, kLineHeight * (row + 1))),
                     QSize(right - left, kLineHeight));
    }

private:
    const SpectrumPart* part() const { return static_cast<const SpectrumPart*>(widget()); }

    void dropCells() const {
        for (QAccessible::Id id : cells_)
            QAccessible::deleteAccessibleInterface(id);
        cells_.clear();
    }

    mutable std::vector<QAccessible::Id> cells_;
    mutable std::vector<QAccessible::Id> headers_;
};

bool CellAccessible::isValid() const {
    return table_->isValid();
}
QWindow* CellAccessible::window() const {
    return table_->window();
}
QAccessibleInterface* CellAccessible::parent() const {
    return const_cast<TableAccessible*>(table_);
}
QAccessibleInterface* CellAccessible::table() const {
    return parent();
}
QString CellAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name)
        return table_->cellText(row_, column_);
    if (t == QAccessible::Description)
        return table_->columnDescription(column_);
    return {};
}
QRect CellAccessible::rect() const {
    return table_->cellRect(row_, column_);
}
QAccessible::State CellAccessible::state() const {
    QAccessible::State s;
    s.readOnly = true;
    s.focusable = true;
    s.focused = table_->hasFocusAt(row_, column_);
    return s;
}
QList<QAccessibleInterface*> CellAccessible::columnHeaderCells() const {
    if (QAccessibleInterface* header = table_->columnHeader(column_))
        return {header};
    return {};
}
QList<QAccessibleInterface*> CellAccessible::rowHeaderCells() const {
    if (column_ > 0)
        if (QAccessibleInterface* first = table_->cellAt(row_, 0))
            return {first};
    return {};
}

bool ColumnHeaderAccessible::isValid() const {
    return table_->isValid();
}
QWindow* ColumnHeaderAccessible::window() const {
    return table_->window();
}
QAccessibleInterface* ColumnHeaderAccessible::parent() const {
    return const_cast<TableAccessible*>(table_);
}
QString ColumnHeaderAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? table_->columnDescription(column_) : QString();
}
QRect ColumnHeaderAccessible::rect() const {
    return table_->cellRect(-1, column_);
}

void SpectrumPart::keyPressEvent(QKeyEvent* event) {
    const std::optional<TableKey> key = part_ == Part::Table ? tableKeyOf(*event) : std::nullopt;
    if (!key) {
        QWidget::keyPressEvent(event);
        return;
    }
    const TableCell from = currentCell();
    current_ = ms::presentation::walkTable(from, *key, rowCount(), ms::spectrumtable::kColumns);
    if (current_ != from)
        focusCurrentCell();
}

void SpectrumPart::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Qt tells a screen reader of the table's focus after this handler; the current cell
    // follows once that is done.
    if (part_ == Part::Table)
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (hasFocus())
                    focusCurrentCell();
            },
            Qt::QueuedConnection);
}

void SpectrumPart::focusCurrentCell() {
    auto* table = dynamic_cast<TableAccessible*>(QAccessible::queryAccessibleInterface(this));
    if (!table)
        return;
    const TableCell current = currentCell();
    if (QAccessibleInterface* cell = table->cellAt(current.row, current.column)) {
        QAccessibleEvent focus(cell, QAccessible::Focus);
        Announcer::send(&focus);
    }
}

/// The chart, named by its summary, and the totals, as text.
class TextPartAccessible final : public QAccessibleWidget {
public:
    explicit TextPartAccessible(SpectrumPart* part)
        : QAccessibleWidget(part, part->part() == Part::Chart ? QAccessible::Chart
                                                              : QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        const auto* part = static_cast<const SpectrumPart*>(widget());
        if (t == QAccessible::Name && part->part() == Part::Totals)
            return fromStd(ms::spoken::spectrumTotals(part->spectrum()));
        if (t == QAccessible::Name)
            return fromStd(ms::presentation::spectrumchart::summarySentence(part->spectrum(),
                                                                            part->hiddenSample()));
        if (t == QAccessible::Description && part->part() == Part::Chart)
            return catalogText(spoken::kChartDescription);
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* partFactory(const QString&, QObject* object) {
    auto* part = dynamic_cast<SpectrumPart*>(object);
    if (!part)
        return nullptr;
    if (part->part() == Part::Table)
        return new TableAccessible(part);
    return new TextPartAccessible(part);
}

/// Lays the parts over what they read, as the window paints it, at every repaint and resize.
class PartLayout final : public QObject {
public:
    PartLayout(MassSpectrumWindow& window, SpectrumPart* chart, SpectrumPart* table,
               SpectrumPart* totals)
        : QObject(&window), window_(window), chart_(chart), table_(table), totals_(totals) {}

    void place() {
        const int lines =
            static_cast<int>(chart::shownLines(window_.spectrum(), window_.options()).size());
        const chart::Parts at = chart::parts(window_.width(), window_.height(), lines);
        const auto toQt = [](const ms::presentation::Rect& r) {
            return QRect(r.left, r.top, r.width, r.height);
        };
        // The chart's part reaches up to the title, which it reads with the chart.
        chart_->setGeometry(toQt(at.chart).adjusted(0, at.table.left - at.chart.top, 0, 0));
        table_->setGeometry(toQt(at.table));
        totals_->setGeometry(toQt(at.totals));
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Paint)
            place();
        return false;
    }

private:
    MassSpectrumWindow& window_;
    SpectrumPart* chart_;
    SpectrumPart* table_;
    SpectrumPart* totals_;
};

/// A part is given its window after it exists, so that a screen reader asking for it as it is
/// made already finds it whole.
SpectrumPart* addPart(Part kind, MassSpectrumWindow& window) {
    auto* part = new SpectrumPart(kind, window);
    part->setParent(&window);
    part->show();
    return part;
}

} // namespace

void makeSpectrumReadable(MassSpectrumWindow& window) {
    static bool factoryInstalled = false;
    if (!factoryInstalled) {
        QAccessible::installFactory(partFactory);
        factoryInstalled = true;
    }
    SpectrumPart* chart = addPart(Part::Chart, window);
    SpectrumPart* table = addPart(Part::Table, window);
    SpectrumPart* totals = addPart(Part::Totals, window);
    chart->setObjectName(QStringLiteral("SpectrumChart"));
    table->setObjectName(QStringLiteral("SpectrumTable"));
    totals->setObjectName(QStringLiteral("SpectrumTotals"));
    auto* layout = new PartLayout(window, chart, table, totals);
    window.installEventFilter(layout);
    layout->place();
}
