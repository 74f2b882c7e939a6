#pragma once

#include "ionrun.h"

#include <span>
#include <string_view>
#include <vector>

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

/// The substance group's item shown, and checked, while a sample is hidden: the first, at its
/// own place, with the others hidden, every item saying "Probe X". Neither the checked item nor
/// the shown item's place or order in the group then tells which substance the sample is; the
/// group is disabled, so no arrow key moves in it.
inline constexpr int kHiddenSampleItem = 0;

/// Whether the substance group shows `item`: every item, or while a sample is hidden only
/// kHiddenSampleItem.
constexpr bool radioItemShown(int item, bool hidden) {
    return !hidden || item == kHiddenSampleItem;
}

/// One line of an evaluation box: its label ("1.Linie") and its count field, by control name.
struct BoxLine {
    std::string_view label;
    std::string_view countField;
};

/// The start button and evaluation box a hidden sample shows, whatever the sample: the same
/// controls for all five, so that neither their order in the tab chain and the accessible tree
/// nor the box's size, its memo's place or its number of lines tells which substance it is. The
/// mercury box serves, since its seven lines hold the lines of any substance. Before a run the
/// box shows no line; as the run counts ions, each counted line appears, numbered from the exit
/// opening outward ("1.Linie" nearest), with its count in the field beside its label. A line
/// without an ion gets no field, so no empty field tells of an isotope the plate does not show.
struct NeutralBox {
    /// The substance whose start button and box these are: outside a task they show its runs.
    Substance owner;
    std::string_view startButton;
    std::string_view evaluationBox;
    /// The box's lines in their order, "1.Linie" first.
    std::span<const BoxLine> lines;
};
const NeutralBox& neutralBox();

/// What the neutral box shows of a run's `counts` (one per mass number, lightest first): the
/// counts of the counted lines, lightest first, one per line of the box.
std::vector<int> neutralCounts(std::span<const int> counts);

} // namespace ms::presentation
