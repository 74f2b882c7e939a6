#include "sampleview.h"

#include "mainwindowrows.h"
#include "texts/mainwindow.h"
#include "texts/taskwindow.h"

#include <array>
#include <cstddef>

namespace ms::presentation {

namespace {

/// The start button and evaluation box of each substance, in the order of the substance group.
struct SubstanceControlNames {
    std::string_view startButton;
    std::string_view evaluationBox;
};
constexpr std::array<SubstanceControlNames, 5> kNames{{{"BitBtn2", "GroupBox1"},
                                                       {"BitBtn3", "GroupBox2"},
                                                       {"BitBtn4", "GroupBox3"},
                                                       {"BitBtn1", "GroupBox4"},
                                                       {"BitBtn5", "GroupBox5"}}};

ControlTexts fromRow(std::string_view name) {
    const ControlRow* row = kMainWindowRows.find(name);
    return {name, row->caption, row->accessibleName, row->accessibleDescription};
}

} // namespace

SampleView sampleView(Substance substance, bool hidden) {
    namespace main = ms::texts::mainwindow;
    namespace task = ms::texts::taskwindow;
    const auto item = static_cast<std::size_t>(substance);
    const SubstanceControlNames& names = kNames[item];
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
    view.startButton = {names.startButton, task::kSampleStart, task::kSampleStart,
                        task::kSampleStartDescription};
    view.evaluationBox = {names.evaluationBox, task::kSampleBox, task::kSampleBox, {}};
    return view;
}

} // namespace ms::presentation
