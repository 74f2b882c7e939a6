// The window "Aufgabe", control by control, in the look of the information windows.

#include "taskwindowrows.h"

#include "texts/taskwindow.h"

namespace ms::presentation {

namespace {

namespace t = ms::texts::taskwindow;
namespace s = ms::texts::taskwindow::spoken;

using enum ControlKind;
using enum Colour;

// Parent name of the controls placed straight on the form; the prediction's controls name
// "GroupBox1" instead.
constexpr std::string_view kForm = "Task";

// Every label is 13 pixels high in the window text colour; it sets no tab index and no spoken
// name, unlike fields and buttons.
constexpr ControlRow label(std::string_view name, std::string_view parent, int left, int top,
                           int width, std::string_view caption) {
    return {.kind = Label,
            .name = name,
            .parent = parent,
            .place = {left, top, width, 13},
            .text = WindowText,
            .caption = caption};
}

// An edit has no caption, so its spoken name and description come from the spoken texts; `tab`
// counts within its parent, so the group box's fields start again at 0.
constexpr ControlRow field(std::string_view name, std::string_view parent, Rect place, int tab,
                           std::string_view spoken, std::string_view description = {}) {
    return {.kind = Edit,
            .name = name,
            .parent = parent,
            .place = place,
            .border = true,
            .tabIndex = tab,
            .accessibleName = spoken,
            .accessibleDescription = description};
}

// The caption doubles as the spoken name, and the description tells what the button does.
constexpr ControlRow button(std::string_view name, std::string_view parent, Rect place,
                            std::string_view caption, int tab, std::string_view description) {
    return {.kind = Button,
            .name = name,
            .parent = parent,
            .place = place,
            .caption = caption,
            .tabIndex = tab,
            .accessibleName = caption,
            .accessibleDescription = description};
}

// The task memo starts with one empty line.
constexpr std::string_view kNoLines[] = {""};
// The feedback memo starts with kNoAnswerYet until the first check.
constexpr std::string_view kNotChecked[] = {t::kNoAnswerYet};

// Tab order on the form: task text 0, mass numbers 1, element 2, prediction box 3, the three
// buttons 4 to 6 and feedback 7; inside the box: isotope 0, distance 1, button 2. Labels sit 4
// pixels below their edits' tops.
constexpr ControlRow kControls[] = {
    label("Label1", kForm, 8, 100, 97, t::kMassNumbersLabel),
    label("Label2", kForm, 8, 128, 97, t::kElementLabel),
    {.kind = Memo,
     .name = "Memo1",
     .parent = kForm,
     .place = {8, 8, 393, 81},
     .background = MoneyGreen,
     .text = WindowText,
     .lines = kNoLines,
     .tabIndex = 0,
     .accessibleName = s::kTaskText},
    field("Edit1", kForm, {112, 96, 289, 21}, 1, s::kMassNumbers, s::kMassNumbersDescription),
    field("Edit2", kForm, {112, 124, 289, 21}, 2, s::kElement),
    {.kind = GroupBox,
     .name = "GroupBox1",
     .parent = kForm,
     .place = {8, 152, 393, 81},
     .caption = t::kPredictionBox,
     .tabIndex = 3},
    label("Label3", "GroupBox1", 8, 24, 145, t::kPredictionIsotopeLabel),
    label("Label4", "GroupBox1", 8, 52, 145, t::kPredictionDistanceLabel),
    field("Edit3", "GroupBox1", {160, 20, 65, 21}, 0, s::kPredictionIsotope),
    field("Edit4", "GroupBox1", {160, 48, 65, 21}, 1, s::kPredictionDistance,
          s::kPredictionDistanceDescription),
    button("Button1", "GroupBox1", {240, 46, 137, 25}, t::kPredict, 2, s::kPredict),
    button("Button2", kForm, {8, 240, 125, 25}, t::kCheck, 4, s::kCheck),
    button("Button3", kForm, {142, 240, 125, 25}, t::kSolve, 5, s::kSolve),
    button("Button4", kForm, {276, 240, 125, 25}, t::kLeave, 6, s::kLeave),
    {.kind = Memo,
     .name = "Memo2",
     .parent = kForm,
     .place = {8, 272, 393, 129},
     .background = MoneyGreen,
     .text = WindowText,
     .lines = kNotChecked,
     .tabIndex = 7,
     .accessibleName = s::kFeedback},
};

} // namespace

// Same background colour and font as the controls' MoneyGreen memos; the controls keep an 8-pixel
// left margin.
constexpr WindowRows kTaskWindowRows{.name = kForm,
                                     .caption = t::kCaption,
                                     .outer = {300, 120, 417, 440},
                                     .background = MoneyGreen,
                                     .font = {"MS Sans Serif", 11, true},
                                     .controls = kControls};

// A function-local static holds the pointer array, so it is built on the first call and the span
// stays valid afterwards.
std::span<const WindowRows* const> lessonWindowRows() {
    static const WindowRows* const windows[] = {&kTaskWindowRows};
    return windows;
}

} // namespace ms::presentation
