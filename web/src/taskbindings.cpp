// The WebAssembly module's interface for the lesson's task: the window "Aufgabe" (its rows and
// what its buttons say), the hidden sample ("Unbekannte Probe"), the prediction before the run,
// and the task file that "Aufgabe speichern …" downloads and "Aufgabe öffnen …" reads. Every
// rule lives in the presentation layer; this file only hands its answers to the page.

#include "mainwindow.h"

#include "lessonflow.h"
#include "rowsjson.h"
#include "taskfile.h"
#include "taskmodel.h"
#include "taskwindowrows.h"
#include "textfill.h"
#include "texts/resultsmenu.h"
#include "texts/taskwindow.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using emscripten::val;
using ms::web::MainWindow;
namespace t = ms::texts::taskwindow;

char separatorOf(const std::string& text) {
    return text.size() == 1 ? text[0] : ',';
}

/// A seed handed over as two 32-bit halves: a JavaScript number holds no 64-bit integer.
std::uint64_t seedOf(double high, double low) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(high)) << 32) |
           static_cast<std::uint32_t>(low);
}

val textsValue(const ms::presentation::ControlTexts& texts) {
    val out = val::object();
    out.set("control", std::string(texts.control));
    out.set("caption", std::string(texts.caption));
    out.set("name", std::string(texts.accessibleName));
    out.set("description", std::string(texts.accessibleDescription));
    return out;
}

val bytesValue(std::string_view bytes) {
    const auto view = emscripten::typed_memory_view(
        bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    return val::global("Uint8Array").new_(view);
}

std::string notOpened(const std::string& fileName, const std::string& reason);

/// The lesson's task on the browser's main window: each step returns the main window's changes
/// as JSON, which the view shows as it shows those of the window's own handlers.
class Lesson {
public:
    explicit Lesson(MainWindow& main) : main_(main), flow_(main.model()) {}

    /// "Unbekannte Probe": a hidden sample that the seed (two 32-bit halves) chooses.
    std::string unknownSample(double seedHigh, double seedLow) {
        return main_
            .show(
                flow_.begin(ms::presentation::TaskModel::unknownSample(seedOf(seedHigh, seedLow))))
            .json();
    }

    /// "Aufgabe öffnen …" with the bytes of the file `fileName` (at most one byte more than a
    /// task file may hold is enough to refuse a larger one): {changes: JSON} when it is a task,
    /// else {problem: the message box's text}, and nothing changed.
    val openTask(const std::string& bytes, const std::string& fileName) {
        val out = val::object();
        const ms::presentation::TaskFileResult result = ms::presentation::readTaskFile(bytes);
        if (!result.settings) {
            out.set("problem", notOpened(fileName, result.problem));
            return out;
        }
        out.set("changes", main_.show(flow_.begin(*result.settings)).json());
        return out;
    }

    /// "Auflösen" (`solved`) or "Aufgabe beenden".
    std::string end(bool solved) { return main_.show(flow_.end(solved)).json(); }

    bool hidesSample() const { return task().hidesSample(); }

    /// What the task window offers and shows now: {text, asksMassNumbers, asksElement,
    /// canCheck, canSolve, canLeave}.
    val windowState() const {
        const ms::presentation::TaskWindowState state = ms::presentation::taskWindowState(task());
        val out = val::object();
        out.set("text", std::string(task().text()));
        out.set("asksMassNumbers", state.asksMassNumbers);
        out.set("asksElement", state.asksElement);
        out.set("canCheck", state.canCheck);
        out.set("canSolve", state.canSolve);
        out.set("canLeave", state.canLeave);
        return out;
    }

    /// "Prüfen": what it says, line by line; nothing without a task.
    std::string check(const std::string& massNumbers, const std::string& element,
                      const std::string& separator) const {
        if (!task().active())
            return {};
        const ms::presentation::CheckResult result =
            task().check(massNumbers, element, main_.model().session.record(*task().sample()),
                         separatorOf(separator));
        std::string text;
        for (const std::string& line : result.lines)
            text += (text.empty() ? "" : "\n") + line;
        return text;
    }

    /// "Auflösen" names the sample: what the window says, taken before the task ends.
    std::string solution() const { return task().solution(); }

    /// "Eintragen": the prediction for the chosen substance at the B2 shown.
    std::string predict(const std::string& massNumber, const std::string& distance,
                        const std::string& separator) {
        return main_.model().task.predict(massNumber, distance, main_.model().chosenSubstance(),
                                          main_.b2(), separatorOf(separator));
    }

    /// After a run: the prediction beside the measured line, or nothing to say.
    std::string comparePrediction(const std::string& separator) const {
        const auto& model = main_.model();
        return task().comparePrediction(model.session.record(model.run.substance()),
                                        separatorOf(separator));
    }

    /// "Aufgabe speichern …": the file's bytes, for the task that runs or the chosen substance
    /// hidden behind a seed near the fresh one, with the window's text where it was edited.
    val taskFile(double seedHigh, double seedLow, const std::string& shownText) const {
        const ms::presentation::TaskSettings settings = ms::presentation::taskToSave(
            task(), main_.model().chosenSubstance(), seedOf(seedHigh, seedLow), shownText);
        return bytesValue(ms::presentation::writeTaskFile(settings));
    }

private:
    const ms::presentation::TaskModel& task() const { return main_.model().task; }

    MainWindow& main_;
    ms::presentation::LessonFlow flow_;
};

/// What the main window shows of each substance while a sample is hidden or not, in the order
/// of the substance group: [{radioItem, radioText, itemShown, sourceText, startButton,
/// evaluationBox}], the last two as {control, caption, name, description}; itemShown says
/// whether the group shows the substance's item.
val sampleViews(bool hidden) {
    val out = val::array();
    for (const ms::presentation::SampleView& view : ms::presentation::sampleViews(hidden)) {
        val v = val::object();
        v.set("radioItem", view.radioItem);
        v.set("radioText", std::string(view.radioText));
        v.set("itemShown", ms::presentation::radioItemShown(view.radioItem, hidden));
        v.set("sourceText", std::string(view.sourceText));
        v.set("startButton", textsValue(view.startButton));
        v.set("evaluationBox", textsValue(view.evaluationBox));
        out.call<void>("push", v);
    }
    return out;
}

std::string taskRowsJson() {
    return ms::presentation::rowsAsJson(ms::presentation::lessonWindowRows());
}

/// The message of a task file that was not opened: the file's name and why.
std::string notOpened(const std::string& fileName, const std::string& reason) {
    return ms::presentation::fill(t::kTaskNotOpened, {fileName, reason});
}

/// The texts of the lesson's menu entries, its file and its messages.
val lessonTexts() {
    namespace menu = ms::texts::resultsmenu;
    val out = val::object();
    out.set("unknownSample", std::string(menu::kUnknownSample));
    out.set("prediction", std::string(menu::kPrediction));
    out.set("openTask", std::string(menu::kOpenTask));
    out.set("saveTask", std::string(menu::kSaveTask));
    out.set("openTaskTitle", std::string(t::kOpenTask));
    out.set("saveTaskTitle", std::string(t::kSaveTask));
    out.set("taskFileName", std::string(t::kTaskFileName));
    out.set("taskNotReadable", std::string(t::kTaskNotReadable));
    out.set("noAnswerYet", std::string(t::kNoAnswerYet));
    out.set("taskFileLimit", static_cast<double>(ms::presentation::kTaskFileLimit));
    return out;
}

} // namespace

EMSCRIPTEN_BINDINGS(massenspektrograph_lesson) {
    emscripten::class_<Lesson>("Lesson")
        .constructor<MainWindow&>()
        .function("unknownSample", &Lesson::unknownSample)
        .function("openTask", &Lesson::openTask)
        .function("end", &Lesson::end)
        .function("hidesSample", &Lesson::hidesSample)
        .function("windowState", &Lesson::windowState)
        .function("check", &Lesson::check)
        .function("solution", &Lesson::solution)
        .function("predict", &Lesson::predict)
        .function("comparePrediction", &Lesson::comparePrediction)
        .function("taskFile", &Lesson::taskFile);
    emscripten::function("sampleViews", &sampleViews);
    emscripten::function("taskRowsJson", &taskRowsJson);
    emscripten::function("lessonTexts", &lessonTexts);
    emscripten::function("taskNotOpened", &notOpened);
}
