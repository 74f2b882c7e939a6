// The Qt windows are what their rows say: each control of each window, built from the rows, has
// the rows' kind, parent, place, colours, font, text, tab order and spoken name.

#include "apptest.h"

#include "buildfromrows.h"
#include "controlrows.h"
#include "taskwindowrows.h"
#include "windowrows.h"

#include "imagecontrol.h"
#include "radiogroup.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace p = ms::presentation;

// Builds the string from the view's pointer and its length, so a view that is not null-terminated
// is read only up to its size.
QString qt(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Splits the packed value as 0xRRGGBB, so for example 0xFF8000 becomes red 255, green 128, blue 0.
QColor colourOf(p::Colour c) {
    const std::uint32_t rgb = p::rgbOf(c);
    return QColor(static_cast<int>(rgb >> 16), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF));
}

// Names a control in failure messages as the window's name, a dot, then the control's name.
std::string where(const p::WindowRows& window, const p::ControlRow& row) {
    return std::string(window.name) + "." + std::string(row.name);
}

/// The class a control of each kind is built as.
bool hasKind(QWidget* w, p::ControlKind kind) {
    // A bevel must be a QFrame that lets mouse events through. The attribute test matters because
    // a QLabel is also a QFrame and would otherwise pass as a bevel.
    switch (kind) {
    case p::ControlKind::Image:
        return qobject_cast<ms::toolkit::ImageControl*>(w);
    case p::ControlKind::Bevel:
        return qobject_cast<QFrame*>(w) && w->testAttribute(Qt::WA_TransparentForMouseEvents);
    case p::ControlKind::Label:
        return qobject_cast<QLabel*>(w);
    case p::ControlKind::Edit:
        return qobject_cast<QLineEdit*>(w);
    case p::ControlKind::Memo:
        return qobject_cast<QPlainTextEdit*>(w);
    case p::ControlKind::Button:
        return qobject_cast<QPushButton*>(w);
    case p::ControlKind::ScrollBar:
        return qobject_cast<QScrollBar*>(w);
    case p::ControlKind::GroupBox:
        return qobject_cast<QGroupBox*>(w);
    case p::ControlKind::RadioGroup:
        return qobject_cast<ms::toolkit::RadioGroup*>(w);
    }
    // Reached only for a value outside the enumerators the switch lists.
    return false;
}

/// The text a control shows: a field's or label's text, a button's or box's caption (a radio
/// group's too), a memo's lines joined by line breaks.
QString shownText(QWidget* w) {
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        return memo->toPlainText();
    if (auto* button = qobject_cast<QPushButton*>(w))
        return button->text();
    if (auto* box = qobject_cast<QGroupBox*>(w))
        return box->title();
    // Any other class, a scroll bar among them, gives an empty string.
    return {};
}

QString expectedText(const p::ControlRow& row) {
    // A memo row holds its lines, which are joined with line breaks to match toPlainText. For
    // example, the lines "a" and "b" compare as "a\nb".
    if (row.kind == p::ControlKind::Memo) {
        QStringList lines;
        for (std::string_view line : row.lines)
            lines.append(qt(line));
        return lines.join(QLatin1Char('\n'));
    }
    // These kinds show no text, so their caption is ignored and they are compared with the empty
    // string that shownText gives them.
    if (row.kind == p::ControlKind::ScrollBar || row.kind == p::ControlKind::Image ||
        row.kind == p::ControlKind::Bevel)
        return {};
    return qt(row.caption);
}

/// Each window built afresh from its rows, before any handler could change it.
class BuiltFromRows : public ::testing::TestWithParam<const p::WindowRows*> {};

TEST_P(BuiltFromRows, EveryControlHasTheKindParentPlaceColoursFontAndTextOfItsRow) {
    const p::WindowRows& rows = *GetParam();
    // Each window is built into a fresh parentless widget that unique_ptr deletes at the end of
    // the test, so no window of the running program is touched.
    auto window = std::make_unique<QWidget>();
    buildFromRows(window.get(), rows);
    EXPECT_EQ(window->objectName(), qt(rows.name));
    EXPECT_EQ(window->windowTitle(), qt(rows.caption));
    EXPECT_EQ(window->pos(), QPoint(rows.outer.left, rows.outer.top));
    // An auto-sized window is not compared with the rows' client area, since its size need not
    // match it.
    if (!rows.autoSize) {
        EXPECT_EQ(window->size(), QSize(rows.clientArea().width, rows.clientArea().height));
    }
    EXPECT_EQ(window->palette().color(QPalette::Window), colourOf(rows.background));

    for (const p::ControlRow& row : rows.controls) {
        // findChild searches every level below the window, so a control placed inside a box is
        // found too. The ASSERT ends the test at the first missing control, because the later
        // checks dereference it.
        auto* w = window->findChild<QWidget*>(qt(row.name));
        ASSERT_NE(w, nullptr) << where(rows, row);
        EXPECT_TRUE(hasKind(w, row.kind)) << where(rows, row);
        EXPECT_EQ(w->parentWidget()->objectName(), qt(row.parent)) << where(rows, row);
        EXPECT_EQ(w->geometry(),
                  QRect(row.place.left, row.place.top, row.place.width, row.place.height))
            << where(rows, row);
        EXPECT_EQ(shownText(w), expectedText(row)) << where(rows, row);

        // A row whose font inherits is checked against the window's font.
        const p::Font& font = row.font.inherits() ? rows.font : row.font;
        EXPECT_EQ(w->font().family(), qt(font.family)) << where(rows, row);
        EXPECT_EQ(w->font().pixelSize(), font.pixelHeight) << where(rows, row);
        EXPECT_EQ(w->font().bold(), font.bold) << where(rows, row);

        // A colour of Inherit sets no expectation. Otherwise the row's background is compared with
        // the Base role.
        if (row.background != p::Colour::Inherit) {
            EXPECT_EQ(w->palette().color(QPalette::Base), colourOf(row.background))
                << where(rows, row);
        }
        if (row.text != p::Colour::Inherit) {
            // Looks up the text colour in the role each class paints its text with: ButtonText for
            // buttons, WindowText for labels and Text for every other kind.
            const QPalette::ColorRole role =
                row.kind == p::ControlKind::Button  ? QPalette::ButtonText
                : row.kind == p::ControlKind::Label ? QPalette::WindowText
                                                    : QPalette::Text;
            EXPECT_EQ(w->palette().color(role), colourOf(row.text)) << where(rows, row);
        }
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            EXPECT_EQ(edit->hasFrame(), row.border) << where(rows, row);
        }
        if (auto* bar = qobject_cast<QScrollBar*>(w)) {
            EXPECT_EQ(bar->minimum(), row.range.minimum) << where(rows, row);
            EXPECT_EQ(bar->maximum(), row.range.maximum) << where(rows, row);
            EXPECT_EQ(bar->value(), row.range.position) << where(rows, row);
        }
        if (auto* group = qobject_cast<ms::toolkit::RadioGroup*>(w)) {
            // The count is asserted first, so that item(i) and lines[i] stay in range in the loop
            // below.
            ASSERT_EQ(group->count(), static_cast<int>(row.lines.size())) << where(rows, row);
            for (int i = 0; i < group->count(); ++i)
                EXPECT_EQ(group->item(i)->text(), qt(row.lines[static_cast<std::size_t>(i)]));
            EXPECT_EQ(group->itemIndex(), row.selected) << where(rows, row);
        }
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            // A button must have an icon exactly when its row names a picture.
            EXPECT_EQ(button->icon().isNull(), row.picture.empty()) << where(rows, row);
        }
    }
}

TEST_P(BuiltFromRows, TabVisitsTheControlsInTheOrderOfTheRows) {
    const p::WindowRows& rows = *GetParam();
    auto window = std::make_unique<QWidget>();
    buildFromRows(window.get(), rows);
    // The stops that take the focus, in the rows' order; a radio group stands for its items.
    std::vector<QWidget*> expected;
    // A control without tab focus is left out. A radio group is replaced by its items, in their
    // order.
    for (const p::ControlRow* row : p::tabSequence(rows)) {
        auto* w = window->findChild<QWidget*>(qt(row->name));
        if (auto* group = qobject_cast<ms::toolkit::RadioGroup*>(w))
            for (int i = 0; i < group->count(); ++i)
                expected.push_back(group->item(i));
        else if (w->focusPolicy() & Qt::TabFocus)
            expected.push_back(w);
    }
    // Returns before the assertion below, which would otherwise fail on an empty list of stops.
    if (rows.controls.empty())
        return; // a window that is only drawn has no stops
    ASSERT_FALSE(expected.empty());
    std::vector<QWidget*> visited{expected.front()};
    // Walks the focus chain from the first stop and keeps only expected widgets. It stops once as
    // many have been seen as expected, or when the chain wraps back to the start. For example,
    // expected A, B, C with a chain A, X, C, B gives A, C, B, and the comparison fails.
    for (QWidget* w = expected.front()->nextInFocusChain(); visited.size() < expected.size();
         w = w->nextInFocusChain()) {
        if (w == expected.front())
            break;
        if (std::find(expected.begin(), expected.end(), w) != expected.end())
            visited.push_back(w);
    }
    EXPECT_EQ(visited, expected) << rows.name;
}

// Runs both tests once for each window's rows, with the window's name as the suffix of the test
// name.
INSTANTIATE_TEST_SUITE_P(Rows, BuiltFromRows,
                         ::testing::ValuesIn(p::allWindowRows().begin(), p::allWindowRows().end()),
                         [](const auto& info) { return std::string(info.param->name); });

// Runs the same tests for the lesson windows' rows.
INSTANTIATE_TEST_SUITE_P(LessonRows, BuiltFromRows,
                         ::testing::ValuesIn(p::lessonWindowRows().begin(),
                                             p::lessonWindowRows().end()),
                         [](const auto& info) { return std::string(info.param->name); });

/// The program's own windows, as createForms() makes them: every control says to a screen
/// reader what its row says.
using ProgramWindows = FormsTest;

TEST_F(ProgramWindows, EveryControlHasTheSpokenNameAndDescriptionOfItsRow) {
    for (const p::WindowRows* rows : p::allWindowRows()) {
        QWidget* window = nullptr;
        // If several top-level widgets share the name, the last one in the list is the one
        // checked.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == qt(rows->name))
                window = w;
        // A window without controls may be made only when it is first asked for.
        if (!window && rows->controls.empty())
            continue;
        ASSERT_NE(window, nullptr) << rows->name;
        for (const p::ControlRow& row : rows->controls) {
            auto* w = window->findChild<QWidget*>(qt(row.name));
            ASSERT_NE(w, nullptr) << where(*rows, row);
            // An empty spoken name in a row is not compared. The description is always compared,
            // so an empty one requires the control to have none.
            if (!row.accessibleName.empty()) {
                EXPECT_EQ(w->accessibleName(), qt(row.accessibleName)) << where(*rows, row);
            }
            EXPECT_EQ(w->accessibleDescription(), qt(row.accessibleDescription))
                << where(*rows, row);
        }
    }
}

} // namespace
