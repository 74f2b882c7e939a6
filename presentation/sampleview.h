#pragma once

#include "ionrun.h"

#include <string_view>

namespace ms::presentation {

/// What one control of the main window says: its caption, and its name and description for a
/// screen reader (empty name: the caption; empty description: none).
struct ControlTexts {
    std::string_view control;
    std::string_view caption;
    std::string_view accessibleName;
    std::string_view accessibleDescription;
};

/// What the main window shows of the substance in the ion source: the texts of its radio item,
/// of the ion source box Edit10, of its start button and of its evaluation box. While the sample
/// is hidden every one of them says "Probe X" and nothing else, for every substance alike; shown,
/// they are exactly the texts of the window's description and of a substance choice.
struct SampleView {
    /// The substance's item of the substance group (its index and text).
    int radioItem = 0;
    std::string_view radioText;
    /// What a choice of the substance writes into Edit10.
    std::string_view sourceText;
    ControlTexts startButton;
    ControlTexts evaluationBox;
};

SampleView sampleView(Substance substance, bool hidden);

} // namespace ms::presentation
