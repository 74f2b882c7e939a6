/*
 * Builds the "Info Filter" window from its row description, binds its scroll bars to handlers and
 * draws a first path before the window is shown. Every bar change takes the same three steps in
 * order: reload the picture chosen by the B and E positions, write that bar's value field, then
 * set the four quantities in the shared Unit2::FilterState from all four positions and integrate
 * one path onto Image1's canvas. Reloading first matters, because the reload is what erases the
 * previous path.
 */
#include "unit2.h"

#include "buildfromrows.h"
#include "builtinpictures.h"
#include "errorguard.h"
#include "filterwindowbars.h"
#include "filterwindowpath.h"
#include "filterwindowpicture.h"
#include "filterwindowrows.h"
#include "filterwindowtexts.h"
#include "platform.h"

#include <string>
#include <string_view>
#include <utility>

using namespace ms::toolkit;

namespace Unit2 {
ms::filterwindow::FilterState FilterState;
} // namespace Unit2

TForm2* Form2 = nullptr;

namespace {

/// Writes a value field; a text wider than its field shows its beginning.
void writeField(QLineEdit* field, const std::string& text) {
    field->setText(QString::fromStdString(text));
    field->setCursorPosition(0);
}

} // namespace

// The order is required: connectHandlers and FormCreate use the scroll bar and field members that
// describe fills in.
TForm2::TForm2(QWidget* parent) : QWidget(parent) {
    describe();
    connectHandlers();
    FormCreate();
}

// The window is built from its description; the members name its controls.
void TForm2::describe() {
    // Each name passed to take must be a control name in kFilterWindowRows.
    const BuiltControls built = buildFromRows(this, ms::presentation::kFilterWindowRows);
    built.take(Image1, "Image1");
    built.take(ScrollBar1, "ScrollBar1");
    built.take(Label1, "Label1");
    built.take(Edit1, "Edit1");
    built.take(ScrollBar2, "ScrollBar2");
    built.take(Label2, "Label2");
    built.take(Edit2, "Edit2");
    built.take(ScrollBar3, "ScrollBar3");
    built.take(Label3, "Label3");
    built.take(Edit3, "Edit3");
    built.take(Label4, "Label4");
    built.take(ScrollBar4, "ScrollBar4");
    built.take(Edit4, "Edit4");
    built.take(Memo1, "Memo1");
    built.take(Edit5, "Edit5");
    built.take(Edit6, "Edit6");
}

void TForm2::connectHandlers() {
    const std::pair<QScrollBar*, void (TForm2::*)()> changes[] = {
        {ScrollBar1, &TForm2::ScrollBar1Change},
        {ScrollBar2, &TForm2::ScrollBar2Change},
        {ScrollBar3, &TForm2::ScrollBar3Change},
        {ScrollBar4, &TForm2::ScrollBar4Change},
    };
    // Each bar's valueChanged calls its own handler; the handler reads all positions from the
    // bars, not from the signal's value.
    for (const auto& [bar, handler] : changes)
        connectGuarded(bar, &QScrollBar::valueChanged, this, [this, h = handler] { (this->*h)(); });
}

void TForm2::FormCreate() {
    // Qt widgets always paint through a back buffer: double buffering needs no switch.
    // The start positions have both fields on.
    Image1->setPicture(builtin::picture("filter"));
    writeField(Edit1, ms::filterwindow::speedText(ScrollBar1->value()));
    writeField(Edit2, ms::filterwindow::massNumberText(ScrollBar2->value()));
    // Only the flux density text depends on the locale's decimal separator.
    writeField(Edit3, ms::filterwindow::fluxDensityText(ScrollBar3->value(), decimalSeparator()));
    writeField(Edit4, ms::filterwindow::fieldStrengthText(ScrollBar4->value()));
    drawCurrentPath();
}

void TForm2::ScrollBar1Change() {
    // Drawing before the reload would leave the new path erased along with the old one.
    reloadPicture();
    writeField(Edit1, ms::filterwindow::speedText(ScrollBar1->value()));
    drawCurrentPath();
}

void TForm2::ScrollBar2Change() {
    reloadPicture();
    writeField(Edit2, ms::filterwindow::massNumberText(ScrollBar2->value()));
    drawCurrentPath();
}

void TForm2::ScrollBar3Change() {
    reloadPicture();
    writeField(Edit3, ms::filterwindow::fluxDensityText(ScrollBar3->value(), decimalSeparator()));
    drawCurrentPath();
}

void TForm2::ScrollBar4Change() {
    reloadPicture();
    writeField(Edit4, ms::filterwindow::fieldStrengthText(ScrollBar4->value()));
    drawCurrentPath();
}

void TForm2::filter(double speed, double massNumber, double fieldB, double fieldE) {
    ms::filterwindow::integratePath(Unit2::FilterState, speed, massNumber, fieldB, fieldE,
                                    Image1->canvas());
}

void TForm2::reloadPicture() {
    // Every change loads afresh, also the same kind of picture: it erases the previous path.
    const std::string_view name =
        ms::filterwindow::filterPictureName(ScrollBar3->value(), ScrollBar4->value());
    Image1->setPicture(builtin::picture(name));
}

void TForm2::drawCurrentPath() {
    ms::filterwindow::FilterState& s = Unit2::FilterState;
    // Every call takes all four positions, so the path always matches the bars as they stand.
    ms::filterwindow::setFilterQuantities(
        s, {ScrollBar1->value(), ScrollBar2->value(), ScrollBar3->value(), ScrollBar4->value()});
    filter(s.IonSpeed, static_cast<double>(s.MassNumber), s.FieldB, s.FieldE);
}
