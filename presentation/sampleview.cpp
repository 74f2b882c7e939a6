/*
 * Chooses the texts the main window shows for a substance. Shown, they come from the window's row
 * description and the substance text tables; hidden, they come from the task window's sample
 * texts. neutralBox gives the one set of controls that every hidden sample uses, and neutralCounts
 * reduces a run's counts to the lines that box lists.
 */
#include "sampleview.h"

#include "mainwindowrows.h"
#include "mainwindowsubstances.h"
#include "texts/mainwindow.h"
#include "texts/taskwindow.h"

#include <array>
#include <cstddef>

namespace ms::presentation {

namespace {

/// The mercury box's lines, as the window's description places them: five in a column, the
/// sixth and seventh beside the fifth.
constexpr std::array<BoxLine, 7> kMercuryLines{{{"Label22", "Edit28"},
                                                {"Label23", "Edit29"},
                                                {"Label25", "Edit30"},
                                                {"Label26", "Edit31"},
                                                {"Label27", "Edit32"},
                                                {"Label28", "Edit33"},
                                                {"Label29", "Edit34"}}};

ControlTexts fromRow(std::string_view name) {
    // Precondition: name must be one of kMainWindowRows, since the result of find is dereferenced.
    const ControlRow* row = kMainWindowRows.find(name);
    return {name, row->caption, row->accessibleName, row->accessibleDescription};
}

} // namespace

SampleView sampleView(Substance substance, bool hidden) {
    namespace main = ms::texts::mainwindow;
    namespace task = ms::texts::taskwindow;
    // The enum value is both the radio index and the index into kSubstanceItems and
    // kIonSourceTexts, so those tables must follow the enum's order.
    const auto item = static_cast<std::size_t>(substance);
    const SubstanceControlNames& names = substanceControlNames(substance);
    SampleView view;
    view.radioItem = static_cast<int>(item);
    if (!hidden) {
        view.radioText = main::kSubstanceItems[item];
        view.sourceText = main::kIonSourceTexts[item];
        view.startButton = fromRow(names.startButton);
        view.evaluationBox = fromRow(names.evaluationBox);
        return view;
    }
    view.radioText = task::kSample;
    view.sourceText = task::kSampleSource;
    // The accessible name repeats the caption, and the evaluation box gets an empty description,
    // meaning none.
    view.startButton = {names.startButton, task::kSampleStart, task::kSampleStart,
                        task::kSampleStartDescription};
    view.evaluationBox = {names.evaluationBox, task::kSampleBox, task::kSampleBox, {}};
    return view;
}

const NeutralBox& neutralBox() {
    // Built once, on the first call, from the mercury controls; every later call returns the same
    // object.
    static const NeutralBox box = [] {
        const SubstanceControlNames& mercury = substanceControlNames(Substance::Mercury);
        return NeutralBox{mercury.substance, mercury.startButton, mercury.evaluationBox,
                          kMercuryLines};
    }();
    return box;
}

std::vector<int> neutralCounts(std::span<const int> counts) {
    std::vector<int> shown;
    // Zero counts are dropped and the order is kept: {0, 5, 0, 2} gives {5, 2}, one count per box
    // line from "1.Linie".
    for (const int count : counts)
        if (count > 0)
            shown.push_back(count);
    return shown;
}

} // namespace ms::presentation
