// The lesson's task without any front end: from a task file to "Prüfen" and "Auflösen" for each
// substance, what the main window shows of a hidden sample, the seeded runs of a task, and the
// prediction before a run.

#include "mainwindowmodel.h"
#include "mainwindowrows.h"
#include "mainwindowsubstances.h"
#include "sampleview.h"
#include "taskfile.h"
#include "taskmodel.h"
#include "texts/mainwindow.h"

#include "numberformat.h"
#include "picturelibrary.h"
#include "platelines.h"
#include "randomstream.h"
#include "substances.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using ms::Substance;
using ms::presentation::MainWindowModel;
using ms::presentation::readTaskFile;
using ms::presentation::sampleView;

/// The pictures a run draws on, as the main window's image controls hold them.
struct Pictures {
    ms::Picture16 apparatus = *ms::pictures::load("aufbau1");
    ms::Picture16 plate = *ms::pictures::load("photoplatte");
    ms::Canvas apparatusCanvas{apparatus};
    ms::Canvas plateCanvas{plate};
};

/// Runs the model's ion run to its end, as the window's timer does.
void runToEnd(MainWindowModel& model, Substance substance, int b2, Pictures& pictures) {
    model.run.start(substance, b2);
    while (model.run.flyNextIon(pictures.apparatusCanvas, pictures.plateCanvas).running) {
    }
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    return all;
}

std::string taskFileFor(const char* substance) {
    return std::string("Massenspektrograph-Aufgabe 1\nProbe: verborgen\nSubstanz: ") + substance +
           "\nB2: frei\nStartwert: 20261217\nFragen: Massenzahlen, Element\n";
}

struct SampleCase {
    const char* name;
    Substance substance;
    /// B2 at which every line lands on the plate. mT.
    int b2;
    /// A mass number no line of the substance has, and a wrong element.
    const char* wrongMass;
    const char* wrongElement;
};

class HiddenSampleSession : public ::testing::TestWithParam<SampleCase> {};

// A student's whole task: open the file, run, enter wrong answers, then right ones (the mass
// numbers, and each mass as read from the plate to one decimal), then "Auflösen".
TEST_P(HiddenSampleSession, FromTheTaskFileToCheckAndSolution) {
    const SampleCase& c = GetParam();
    const ms::SubstanceData& data = ms::substanceData(c.substance);
    ms::RandomStream stream;
    MainWindowModel model(stream);
    const auto file = readTaskFile(taskFileFor(data.name));
    ASSERT_TRUE(file.settings) << file.problem;
    model.beginTask(*file.settings);
    ASSERT_EQ(model.task.sample(), c.substance);
    EXPECT_FALSE(model.substanceChoiceAllowed());
    EXPECT_TRUE(model.b2Allowed());

    // Before a run there is nothing to check against.
    const ms::RunRecord& record = model.session.record(c.substance);
    EXPECT_FALSE(model.task.check("1", "x", record, ',').allRight);

    Pictures pictures;
    runToEnd(model, c.substance, c.b2, pictures);
    for (const auto& offset : record.landingOffsets())
        ASSERT_TRUE(offset) << "every line should have landed at this B2";

    // Wrong answers: named as wrong, and no line says a right mass number.
    const auto wrong =
        model.task.check(std::string(c.wrongMass) + "; abc", c.wrongElement, record, ',');
    EXPECT_FALSE(wrong.allRight);
    const std::string wrongText = joined(wrong.lines);
    EXPECT_NE(wrongText.find("passt zu keiner Linie"), std::string::npos) << wrongText;
    EXPECT_NE(wrongText.find("„abc“ ist keine Zahl"), std::string::npos) << wrongText;
    EXPECT_NE(wrongText.find("ist es nicht"), std::string::npos) << wrongText;
    for (const int a : data.massNumbers)
        EXPECT_EQ(wrongText.find(" " + std::to_string(a) + " "), std::string::npos) << wrongText;
    EXPECT_EQ(wrongText.find(data.name), std::string::npos) << wrongText;

    // All but one mass number: one is missing.
    std::string partial;
    for (std::size_t i = 1; i < data.massNumbers.size(); ++i)
        partial += std::to_string(data.massNumbers[i]) + " ";
    const auto some = model.task.check(partial, data.symbol, record, ',');
    EXPECT_FALSE(some.allRight);
    EXPECT_NE(joined(some.lines).find("Es fehlt noch eine Massenzahl."), std::string::npos);

    // The masses as a student reads them on the plate, and the element by its symbol.
    std::string measured;
    for (const auto& offset : record.landingOffsets())
        measured +=
            ms::formatFixed(ms::presentation::massReadAt(*offset, c.b2).mass, 1, ',') + "; ";
    // A line read on the plate is named with its uncertainty.
    model.plate.click(ms::formatGeneral(*record.landingOffsets()[0] * 0.25, ','), c.b2, c.substance,
                      ',');
    const auto right = model.task.check(measured, data.symbol, record, ',');
    EXPECT_EQ(right.lines.front().rfind("Ihre Messungen: m = ", 0), 0u) << right.lines.front();
    EXPECT_NE(right.lines.front().find(" u ± "), std::string::npos) << right.lines.front();
    EXPECT_TRUE(right.allRight) << joined(right.lines);
    EXPECT_NE(joined(right.lines).find("Alle Isotope gefunden."), std::string::npos);
    EXPECT_NE(joined(right.lines).find("Element: richtig."), std::string::npos);

    // "Auflösen" names the sample and its mass numbers; the task ends.
    const std::string solution = model.task.solution();
    EXPECT_NE(solution.find(data.name), std::string::npos) << solution;
    for (const int a : data.massNumbers)
        EXPECT_NE(solution.find(std::to_string(a)), std::string::npos) << solution;
    model.endTask();
    EXPECT_FALSE(model.task.active());
    EXPECT_TRUE(model.substanceChoiceAllowed());
}

INSTANTIATE_TEST_SUITE_P(
    Substances, HiddenSampleSession,
    ::testing::Values(SampleCase{"Lithium", Substance::Lithium, 40, "8", "Bor"},
                      SampleCase{"Boron", Substance::Boron, 40, "12", "Lithium"},
                      SampleCase{"Neon", Substance::Neon, 40, "23", "Na"},
                      SampleCase{"Magnesium", Substance::Magnesium, 40, "27", "Neon"},
                      SampleCase{"Mercury", Substance::Mercury, 250, "197", "Gold"}),
    [](const auto& info) { return std::string(info.param.name); });

// Within a task every run starts the stream with the task's seed, mercury's too: two students,
// or one student twice, see the same run. Without a task the stream runs on.
TEST(TaskRuns, AreSeededFromTheTaskAndOnlyWithinIt) {
    for (const Substance substance : {Substance::Neon, Substance::Mercury}) {
        ms::RandomStream streamA, streamB;
        MainWindowModel a(streamA), b(streamB);
        streamB.seed(99);
        ms::presentation::TaskSettings settings;
        settings.substance = substance;
        settings.seed = 77;
        a.beginTask(settings);
        b.beginTask(settings);
        Pictures pa, pb, pa2;
        runToEnd(a, substance, 250, pa);
        runToEnd(b, substance, 250, pb);
        const std::vector<int> first = a.session.record(substance).counts();
        EXPECT_EQ(first, b.session.record(substance).counts());
        EXPECT_EQ(pa.apparatus, pb.apparatus);
        runToEnd(a, substance, 250, pa2);
        EXPECT_EQ(a.session.record(substance).counts(), first);

        a.endTask();
        streamA.seed(77);
        streamA.draw(1000);
        Pictures pc;
        runToEnd(a, Substance::Neon, 250, pc);
        if (substance == Substance::Neon) {
            EXPECT_NE(pc.apparatus, pa.apparatus)
                << "without a task the stream is not seeded at the start of a neon run";
        }
    }
}

// Hidden, every substance shows the same texts, and none of them names it; shown, the texts are
// exactly those of the window's description and of a substance choice.
TEST(SampleView, HidesEverySubstanceAlikeAndShowsTheDescriptionOtherwise) {
    namespace main = ms::texts::mainwindow;
    const auto first = sampleView(Substance::Lithium, true);
    for (const ms::SubstanceData& data : ms::substanceTable()) {
        const auto hidden = sampleView(data.substance, true);
        for (const std::string_view text :
             {hidden.radioText, hidden.sourceText, hidden.startButton.caption,
              hidden.startButton.accessibleName, hidden.startButton.accessibleDescription,
              hidden.evaluationBox.caption, hidden.evaluationBox.accessibleName,
              hidden.evaluationBox.accessibleDescription}) {
            EXPECT_EQ(text.find(data.name), std::string_view::npos) << text;
            EXPECT_EQ(text.find(std::string("(") + data.symbol + ")"), std::string_view::npos)
                << text;
        }
        EXPECT_EQ(hidden.radioText, first.radioText);
        EXPECT_EQ(hidden.sourceText, first.sourceText);
        EXPECT_EQ(hidden.startButton.caption, first.startButton.caption);
        EXPECT_EQ(hidden.evaluationBox.caption, first.evaluationBox.caption);

        const auto shown = sampleView(data.substance, false);
        const auto item = static_cast<std::size_t>(shown.radioItem);
        EXPECT_EQ(shown.radioText, main::kSubstanceItems[item]);
        EXPECT_EQ(shown.sourceText, main::kIonSourceTexts[item]);
        for (const auto& texts : {shown.startButton, shown.evaluationBox}) {
            const ms::presentation::ControlRow* row =
                ms::presentation::kMainWindowRows.find(texts.control);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(texts.caption, row->caption);
            EXPECT_EQ(texts.accessibleName, row->accessibleName);
            EXPECT_EQ(texts.accessibleDescription, row->accessibleDescription);
        }
        EXPECT_EQ(hidden.startButton.control, shown.startButton.control);
        EXPECT_EQ(hidden.evaluationBox.control, shown.evaluationBox.control);
    }
}

/// What the main window shows, control by control, as a front end that takes every change of
/// the model shows it: the latest text, visibility, input state and selected item of each
/// control a change named.
struct ShownWindow {
    std::map<std::string, std::string> texts;
    std::map<std::string, bool> visible;
    std::map<std::string, bool> enabled;
    std::map<std::string, int> selected;

    void show(const ms::presentation::MainWindowChanges& changes) {
        using Kind = ms::presentation::ControlChange::Kind;
        for (const ms::presentation::ControlChange& c : changes.changes) {
            if (c.kind == Kind::Text)
                texts[c.control] = c.text;
            else if (c.kind == Kind::Visible)
                visible[c.control] = c.value != 0;
            else if (c.kind == Kind::Enabled)
                enabled[c.control] = c.value != 0;
            else if (c.kind == Kind::Selected)
                selected[c.control] = c.value;
        }
    }
    bool operator==(const ShownWindow&) const = default;
};

ms::presentation::TaskSettings hiddenSample(Substance sample) {
    ms::presentation::TaskSettings settings;
    settings.substance = sample;
    settings.hidden = true;
    settings.seed = 4711;
    return settings;
}

/// Flies the run the visible start button starts, showing every change, and stops it after
/// `ions` ions.
void runShown(MainWindowModel& model, ShownWindow& shown, Pictures& pictures, int ions) {
    shown.show(model.start());
    for (int i = 1;; ++i) {
        if (i == ions)
            model.stop();
        const auto changes = model.flyNextIon(pictures.apparatusCanvas, pictures.plateCanvas);
        shown.show(changes);
        if (!changes.running.value_or(false))
            break;
    }
}

// Hidden, the five samples make the main window show the very same controls with the very same
// texts: one start button and one evaluation box, the same for all, and no line of it before a
// run. The substance group checks the same item for all.
TEST(NeutralBox, TheFiveHiddenSamplesLookAlikeBeforeARun) {
    const ms::presentation::NeutralBox& box = ms::presentation::neutralBox();
    std::optional<ShownWindow> first;
    for (const ms::SubstanceData& data : ms::substanceTable()) {
        SCOPED_TRACE(data.name);
        ms::RandomStream stream;
        MainWindowModel model(stream);
        ShownWindow shown;
        shown.show(model.create());
        shown.show(model.beginTask(hiddenSample(data.substance)));
        EXPECT_TRUE(shown.visible[std::string(box.startButton)]);
        EXPECT_TRUE(shown.visible[std::string(box.evaluationBox)]);
        for (const auto& line : box.lines) {
            EXPECT_FALSE(shown.visible[std::string(line.label)]) << line.label;
            EXPECT_FALSE(shown.visible[std::string(line.countField)]) << line.countField;
        }
        EXPECT_EQ(shown.selected["RadioGroup1"], ms::presentation::kHiddenSampleItem);
        EXPECT_FALSE(shown.enabled["RadioGroup1"]);
        if (first) {
            EXPECT_EQ(shown.texts, first->texts);
            EXPECT_EQ(shown.visible, first->visible);
            EXPECT_EQ(shown.enabled, first->enabled);
            EXPECT_EQ(shown.selected, first->selected);
        } else {
            first = shown;
        }
        // The group's item shown stays checked: a click on another changes nothing.
        EXPECT_TRUE(model.choose(3).empty());
        EXPECT_EQ(model.chosenSubstance(), data.substance);
    }
}

// A hidden sample's run fills the neutral box line by line: each counted line, from the exit
// opening outward, with its count; no line for an isotope without an ion; and no other field is
// written, least of all the sample's own counters. Solved, the sample's box shows the run as a
// run of it does; left unsolved, every box shows what it showed before the task.
TEST(NeutralBox, ShowsTheCountedLinesAndGivesEveryBoxItsOwnCountsBack) {
    const ms::presentation::NeutralBox& box = ms::presentation::neutralBox();
    for (const bool solved : {false, true})
        for (const ms::SubstanceData& data : ms::substanceTable()) {
            SCOPED_TRACE(std::string(data.name) + (solved ? " solved" : " left"));
            ms::RandomStream stream;
            MainWindowModel model(stream);
            ShownWindow shown;
            shown.show(model.create());
            // Lithium's box shows a run of its own before the task.
            Pictures before;
            shown.show(model.choose(0));
            runShown(model, shown, before, 30);
            shown.show(model.choose(2));
            const ShownWindow beforeTask = shown;

            shown.show(model.beginTask(hiddenSample(data.substance)));
            const auto written = shown.texts;
            Pictures pictures;
            // Mercury cancelled early: some of its lines have no ion yet.
            runShown(model, shown, pictures, data.substance == Substance::Mercury ? 25 : 200);
            const std::vector<int>& counters = model.run.counters();
            std::vector<int> counted;
            for (const int c : counters)
                if (c > 0)
                    counted.push_back(c);
            for (std::size_t k = 0; k < box.lines.size(); ++k) {
                const bool on = k < counted.size();
                EXPECT_EQ(shown.visible[std::string(box.lines[k].label)], on) << k;
                EXPECT_EQ(shown.visible[std::string(box.lines[k].countField)], on) << k;
                if (on) {
                    EXPECT_EQ(shown.texts[std::string(box.lines[k].countField)],
                              std::to_string(counted[k]));
                }
            }
            // The run wrote no field outside the neutral box's lines but the ion number.
            for (const auto& [control, text] : shown.texts) {
                const std::string& name = control;
                const bool boxLine =
                    std::any_of(box.lines.begin(), box.lines.end(),
                                [&](const auto& line) { return line.countField == name; });
                if (!boxLine && control != "Edit1") {
                    const auto was = written.find(control);
                    EXPECT_TRUE(was != written.end() && was->second == text) << control;
                }
            }

            shown.show(model.endTask(solved));
            const auto& own = ms::presentation::substanceControlNames(data.substance);
            if (solved) {
                for (std::size_t i = 0; i < own.counterFields.size(); ++i)
                    EXPECT_EQ(shown.texts[std::string(own.counterFields[i])],
                              std::to_string(counters[i]));
                EXPECT_TRUE(shown.visible[std::string(own.evaluationBox)]);
                EXPECT_TRUE(shown.visible[std::string(own.startButton)]);
                EXPECT_EQ(shown.selected["RadioGroup1"], static_cast<int>(data.substance));
            } else {
                for (const auto& [control, text] : beforeTask.texts) {
                    if (control != "Edit1" && control != "Edit5") {
                        EXPECT_EQ(shown.texts[control], text) << control;
                    }
                }
                for (const auto& [control, on] : beforeTask.visible)
                    EXPECT_EQ(shown.visible[control], on) << control;
                EXPECT_EQ(shown.selected, beforeTask.selected);
            }
            for (const auto& line : box.lines) {
                EXPECT_TRUE(shown.visible[std::string(line.label)]);
                EXPECT_TRUE(shown.visible[std::string(line.countField)]);
            }
            // Mercury's box shows its own counters again, unless its run was the task's.
            if (!(solved && data.substance == box.owner)) {
                for (const auto& line : box.lines)
                    EXPECT_EQ(shown.texts[std::string(line.countField)], "0") << line.countField;
            }
            EXPECT_TRUE(shown.enabled["RadioGroup1"]);
            EXPECT_TRUE(shown.enabled["ScrollBar1"]);
        }
}

// "Prüfen" tells what is missing among the lines the run put on the plate, never among the
// sample's isotopes: a hidden mercury at 40 mT leaves no line on the plate, and a junk entry
// must not learn that seven isotopes are missing; cancelled early at 250 mT, the lines with ions
// are all a student can find, and finding them is all right.
TEST(Check, CountsWhatIsMissingAmongTheLinesOnThePlate) {
    ms::RandomStream stream;
    MainWindowModel model(stream);
    ShownWindow shown;
    shown.show(model.create());
    shown.show(model.beginTask(hiddenSample(Substance::Mercury)));
    const ms::RunRecord& record = model.session.record(Substance::Mercury);
    Pictures pictures;
    runShown(model, shown, pictures, 12);
    ASSERT_TRUE(ms::plate::linesOnPlate(record).empty());
    const std::string nothing = joined(model.task.check("1", "Hg", record, ',').lines);
    EXPECT_NE(nothing.find("keine Linie dieses Laufs"), std::string::npos) << nothing;
    EXPECT_EQ(nothing.find("fehl"), std::string::npos) << nothing;
    EXPECT_EQ(nothing.find('7'), std::string::npos) << nothing;

    shown.show(model.setB2(250));
    runShown(model, shown, pictures, 12);
    const auto onPlate = ms::plate::linesOnPlate(record);
    ASSERT_FALSE(onPlate.empty());
    ASSERT_LT(onPlate.size(), 7u) << "a line without an ion after 12 ions";
    const std::string junk = joined(model.task.check("1", "Hg", record, ',').lines);
    const std::string missing =
        onPlate.size() == 1 ? std::string("Es fehlt noch eine Massenzahl.")
                            : "Es fehlen noch " + std::to_string(onPlate.size()) + " Massenzahlen.";
    EXPECT_NE(junk.find(missing), std::string::npos) << junk;
    std::string found;
    for (const auto& line : onPlate)
        found += std::to_string(ms::substanceData(Substance::Mercury)
                                    .massNumbers[static_cast<std::size_t>(line.index)]) +
                 " ";
    const auto all = model.task.check(found, "Hg", record, ',');
    EXPECT_TRUE(all.allRight) << joined(all.lines);
    EXPECT_NE(joined(all.lines).find("Alle Linien der Photoplatte gefunden."), std::string::npos)
        << joined(all.lines);
}

// The prediction: refused without a mass number of the substance or a distance on the plate;
// once entered, marked at its plate column and compared with the measured line after the run.
TEST(Prediction, IsCheckedEnteredMarkedAndCompared) {
    ms::RandomStream stream;
    stream.seed(5);
    MainWindowModel model(stream);
    ms::presentation::TaskModel& task = model.task;
    EXPECT_NE(task.predict("19", "40", Substance::Neon, 40, ',').find("(20, 21 und 22)"),
              std::string::npos);
    EXPECT_NE(task.predict("20", "vierzig", Substance::Neon, 40, ',').find("„vierzig“"),
              std::string::npos);
    EXPECT_NE(task.predict("20", "200", Substance::Neon, 40, ',').find("nicht auf der"),
              std::string::npos);
    EXPECT_FALSE(task.prediction());

    // r = m·v/(e·B): Ne-20 at 40 mT lands 2r = 82,9 cm from the exit.
    const std::string entered = task.predict("20", "82,9", Substance::Neon, 40, ',');
    EXPECT_NE(entered.find("Massenzahl 20 bei B2 = 40 mT in 82,9 cm"), std::string::npos)
        << entered;
    ASSERT_TRUE(task.prediction());
    EXPECT_EQ(task.prediction()->plateColumn(), 282); // 82,9 / 0,25 = 331,6 → 332; − 50
    EXPECT_EQ(task.comparePrediction(model.session.record(Substance::Neon), ','), "");

    Pictures pictures;
    runToEnd(model, Substance::Neon, 40, pictures);
    const std::string compared = task.comparePrediction(model.session.record(Substance::Neon), ',');
    const auto offset = model.session.record(Substance::Neon).landingOffsets()[0];
    ASSERT_TRUE(offset);
    const std::string line = ms::formatGeneral(*offset * 0.25, ',');
    EXPECT_EQ(compared, "Vorhersage 82,9 cm, gemessene Linie " + line + " cm: Abweichung " +
                            ms::formatGeneral(82.9 - *offset * 0.25, ',') + " cm.");

    // A run at another B2 says so.
    runToEnd(model, Substance::Neon, 41, pictures);
    EXPECT_NE(task.comparePrediction(model.session.record(Substance::Neon), ',')
                  .find("galt für B2 = 40 mT; der Lauf hatte 41 mT"),
              std::string::npos);
}

// With a hidden sample the prediction takes any whole mass number, so that refusing one does not
// tell which the sample has.
TEST(Prediction, ForAHiddenSampleTakesAnyWholeMassNumber) {
    ms::RandomStream stream;
    MainWindowModel model(stream);
    ms::presentation::TaskSettings settings;
    settings.substance = Substance::Boron;
    model.beginTask(settings);
    const std::string refused = model.task.predict("10,5", "40", Substance::Boron, 40, ',');
    EXPECT_EQ(refused.find("10"), std::string::npos) << refused;
    EXPECT_EQ(refused, model.task.predict("0", "40", Substance::Boron, 40, ','));
    model.task.predict("12", "50", Substance::Boron, 40, ',');
    EXPECT_TRUE(model.task.prediction());
}

// Δm as the plate's reading gives it: Ne-20 at 40 mT, offset 332 px = 83 cm:
// m = 83 × 1,602e-19 × 0,04 / 16e6 / 1,66e-27 = 20,025 u; Δd = √(0,5² + 2/3) columns
// = 0,2394 cm, Δm = m × 0,2394 / 83 = 0,0578 u (B × 1,444 u/T = 0,0578 u for every line).
TEST(ReadMass, TheUncertaintyIsTheReadingsOwn) {
    const auto read = ms::presentation::massReadAt(332, 40);
    EXPECT_NEAR(read.mass, 83 * 1.602e-19 * 0.04 / 16e6 / 1.66e-27, 1e-9);
    EXPECT_NEAR(read.uncertainty, 0.0578, 1e-4);
    EXPECT_NEAR(ms::presentation::massReadAt(530, 250).uncertainty, 0.25 * 1.444, 1e-3);
}

} // namespace
