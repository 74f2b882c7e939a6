#include "unit2.h"

#include "builtinpictures.h"
#include "classiccolours.h"
#include "errorguard.h"
#include "filterwindowbars.h"
#include "filterwindowpath.h"
#include "filterwindowpicture.h"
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

// The explanation above the picture; every line but the seventh and the last ends in a blank.
const QStringList kMemoLines = {
    QStringLiteral("Ein Geschwindkeitsfilter besteht aus einem Kondensator, in dem "),
    QStringLiteral("ein Magnetfeld wirkt, dessen Feldlinien senkrecht auf den "),
    QStringLiteral("Feldlinien des el. Feldes stehen. Keine Kraft wirkt auf ein "),
    QStringLiteral("geladenes Teilchen, wenn die el.Kraft gleich der Lorentzkraft "),
    QStringLiteral("ist:   e·E=e·B·v;  d.h. Teilchen mit der Geschwindigkeit v=E/B "),
    QStringLiteral("durchfliegen das Filter unabgelenkt - unabhängig von ihrer "),
    QStringLiteral("Masse."),
    QStringLiteral("Das Filter im Massenspektrograph ist so dimensioniert, dass "),
    QStringLiteral("Teilchen mit der Geschwindigkeit v= 100/0.00125 =80000m/s "),
    QStringLiteral("das Filter unabgelenkt durchfliegen."),
};

/// Writes a value field; a text wider than its field shows its beginning.
void writeField(QLineEdit* field, const std::string& text) {
    field->setText(QString::fromStdString(text));
    field->setCursorPosition(0);
}

QScrollBar* addFilterBar(QWidget* parent, const char* name, Placement r,
                         const ms::filterwindow::FilterBarRange& range) {
    return addScrollBar(parent, name, r, range.minimum, range.maximum, range.start);
}

} // namespace

TForm2::TForm2(QWidget* parent) : QWidget(parent) {
    describe();
    connectHandlers();
    FormCreate();
}

// The window description: every control with its place, colours and text.
void TForm2::describe() {
    describeWindow(this, "Form2", QStringLiteral("Info Filter"), {424, 111, 408, 526}, clGray,
                   classicFont(QStringLiteral("MS Sans Serif"), 11, true));

    // The picture and the labels first: the windowed controls lie above them.
    Image1 = addImage(this, "Image1", {24, 184, 200, 300});
    Label4 = addLabel(this, "Label4", {240, 208, 76, 13}, clRed, QStringLiteral("Feldstärke E:"));
    Label3 = addLabel(this, "Label3", {240, 248, 80, 13}, clLime, QStringLiteral("Magnetfeld B:"));
    Label1 =
        addLabel(this, "Label1", {240, 352, 109, 13}, clBlue, QStringLiteral("Geschwindigkeit v:"));
    Label2 = addLabel(this, "Label2", {240, 416, 108, 13}, clYellow,
                      QStringLiteral("Anzahl Nukleonen:"));

    Memo1 = addMemo(this, "Memo1", {16, 16, 369, 145}, {false, clGray, clWindowText}, kMemoLines);

    ScrollBar4 =
        addFilterBar(this, "ScrollBar4", {240, 224, 121, 17}, ms::filterwindow::kFieldStrengthBar);
    ScrollBar3 =
        addFilterBar(this, "ScrollBar3", {240, 264, 121, 17}, ms::filterwindow::kFluxDensityBar);
    ScrollBar1 = addFilterBar(this, "ScrollBar1", {240, 368, 113, 17}, ms::filterwindow::kSpeedBar);
    ScrollBar2 =
        addFilterBar(this, "ScrollBar2", {240, 432, 121, 17}, ms::filterwindow::kMassNumberBar);

    // The value fields lie on the picture, in the gaps its lettering leaves for them: E between
    // "E=" and "V/m", B between "B=" and "mT", v between "v=" and "·10³m/s", and the mass
    // number inside the blue source box between "m=" and "Nukl.".
    Edit4 = addEdit(this, "Edit4", {152, 222, 25, 17}, {false, clGray, clRed});
    Edit3 = addEdit(this, "Edit3", {152, 259, 33, 17}, {false, clGray, clLime});
    Edit1 = addEdit(this, "Edit1", {160, 346, 17, 17}, {false, clGray, clBlue});
    const FieldStyle source{false, clBlue, clYellow};
    Edit5 = addEdit(this, "Edit5", {56, 424, 17, 17}, source, QStringLiteral("m="));
    Edit2 = addEdit(this, "Edit2", {80, 425, 25, 13}, source);
    Edit6 = addEdit(this, "Edit6", {112, 424, 33, 17}, source, QStringLiteral("Nukl."));

    setTabSequence({ScrollBar1, Edit1, ScrollBar2, Edit2, ScrollBar3, Edit3, ScrollBar4, Edit4,
                    Memo1, Edit5, Edit6});
}

void TForm2::connectHandlers() {
    const std::pair<QScrollBar*, void (TForm2::*)()> changes[] = {
        {ScrollBar1, &TForm2::ScrollBar1Change},
        {ScrollBar2, &TForm2::ScrollBar2Change},
        {ScrollBar3, &TForm2::ScrollBar3Change},
        {ScrollBar4, &TForm2::ScrollBar4Change},
    };
    for (const auto& [bar, handler] : changes)
        connectGuarded(bar, &QScrollBar::valueChanged, this, [this, h = handler] { (this->*h)(); });
}

void TForm2::FormCreate() {
    // Qt widgets always paint through a back buffer: double buffering needs no switch.
    // The start positions have both fields on.
    Image1->setPicture(builtin::picture("filter"));
    writeField(Edit1, ms::filterwindow::speedText(ScrollBar1->value()));
    writeField(Edit2, ms::filterwindow::massNumberText(ScrollBar2->value()));
    writeField(Edit3, ms::filterwindow::fluxDensityText(ScrollBar3->value(), decimalSeparator()));
    writeField(Edit4, ms::filterwindow::fieldStrengthText(ScrollBar4->value()));
    drawCurrentPath();
}

void TForm2::ScrollBar1Change() {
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
    ms::filterwindow::setFilterQuantities(
        s, {ScrollBar1->value(), ScrollBar2->value(), ScrollBar3->value(), ScrollBar4->value()});
    filter(s.IonSpeed, static_cast<double>(s.MassNumber), s.FieldB, s.FieldE);
}
