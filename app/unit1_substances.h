#pragma once

#include "unit1.h"

#include "ionrun.h"

#include <array>
#include <span>
#include <string_view>

namespace Unit1 {

/// A text field of the main window, named by its member.
using FieldMember = QLineEdit* TForm1::*;

/// One substance as the main window offers it: the controls that serve it and what a choice of
/// it shows.
struct SubstanceControls {
    ms::Substance substance;
    /// The start button of its run, visible while it is chosen.
    QPushButton* TForm1::*startButton;
    /// Its evaluation box, visible while it is chosen.
    QGroupBox* TForm1::*evaluationBox;
    /// Its counter fields, one per mass number in the order of ms::massNumbers().
    std::span<const FieldMember> counterFields;
    /// The mass field of its evaluation box.
    FieldMember massField;
    /// Text of the ion source box Edit10, blanks included.
    std::string_view sourceText;
    /// Deflection field B2 set when it is chosen. Millitesla (scroll bar position).
    int b2Position;
};

/// One row per item of RadioGroup1, in the order of the items: the order of the substance
/// table (ms::substanceTable()), each row with the controls of its substance's symbol.
extern const std::array<SubstanceControls, 5> kSubstances;

/// The row of a substance.
const SubstanceControls& controlsOf(ms::Substance substance);

/// The radio item of a substance.
int itemOf(ms::Substance substance);

} // namespace Unit1
