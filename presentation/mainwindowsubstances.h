#pragma once

#include "ionrun.h"

#include <span>
#include <string_view>

namespace ms::presentation {

/// One item of the main window's substance box, by the names of the controls that serve it and
/// what choosing it shows. A front end that finds its controls by name (the browser's) reads
/// this table; the Qt window keeps the same table by member.
struct SubstanceControlNames {
    Substance substance;
    /// The start button of its run, visible while it is chosen ("BitBtn4").
    std::string_view startButton;
    /// Its evaluation box, visible while it is chosen ("GroupBox3").
    std::string_view evaluationBox;
    /// Its counter fields, one per mass number, lightest first ("Edit19", "Edit20", "Edit22").
    std::span<const std::string_view> counterFields;
    /// The mass field of its evaluation box ("Edit21").
    std::string_view massField;
    /// What the ion source box Edit10 shows, leading blanks included.
    std::string_view sourceText;
    /// The deflection field B2 a choice sets. Millitesla (scroll bar position).
    int b2Position;
};

/// One row per item of the substance box, in the order of its items ("Litium (Li)" first).
std::span<const SubstanceControlNames> mainWindowSubstances();

/// The row of a substance.
const SubstanceControlNames& substanceControlNames(Substance substance);

} // namespace ms::presentation
