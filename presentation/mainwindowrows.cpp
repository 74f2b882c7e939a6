// The main window, control by control. The picture area's images, labels and bevel come first,
// so that every windowed control lies above them.

#include "mainwindowrows.h"

#include "texts/mainwindow.h"

namespace ms::presentation {

namespace {

namespace t = ms::texts::mainwindow;
namespace s = ms::texts::mainwindow::spoken;

using enum ControlKind;
using enum Colour;

// The form's name, used as the window's own name and as the parent of every control that does not
// sit in an evaluation box, so the two always agree.
constexpr std::string_view kForm = "Form1";
// Arial 9 with false as its third field; the portrait caption memo is the only row here that sets
// a font, and the rest leave it unset.
constexpr Font kPortraitFont{"Arial", 9, false};

/// A start button: they all lie on one another, with the start glyph.
constexpr ControlRow startButton(std::string_view name, std::string_view caption, int tab,
                                 std::string_view description) {
    // Every start button gets the same place {8, 296, 129, 33}, so all five lie on top of one
    // another and only the one shown for the chosen substance is seen. The caption is also the
    // accessible name, so a screen reader says the same words the button shows.
    return {.kind = Button,
            .name = name,
            .parent = kForm,
            .place = {8, 296, 129, 33},
            .caption = caption,
            .picture = "start",
            .tabIndex = tab,
            .accessibleName = caption,
            .accessibleDescription = description};
}

/// A button that shows another window: no glyph, a coloured caption.
constexpr ControlRow windowButton(std::string_view name, int top, std::string_view caption,
                                  Colour colour, int tab, std::string_view description) {
    // Only the top differs between these buttons. The callers put them at 424, 456, 488 and 520,
    // which is a step of 32, so each 25-pixel-high button is followed by a 7-pixel gap. The
    // caption colour comes from `colour`, and the button has no picture.
    return {.kind = Button,
            .name = name,
            .parent = kForm,
            .place = {8, top, 129, 25},
            .text = colour,
            .caption = caption,
            .tabIndex = tab,
            .accessibleName = caption,
            .accessibleDescription = description};
}

/// An evaluation box; they all lie on one another at the same place.
constexpr ControlRow evaluationBox(std::string_view name, std::string_view caption, int height,
                                   int tab, std::string_view spoken) {
    // Every box gets the place {396, 388, 349, height}, so they stack and only the chosen
    // substance's box is seen. The boxes differ in height: 121 is enough for fields down to top 80
    // (80 + 21 = 101), and mercury needs 161 because its last row of fields sits at top 128 and
    // ends at 149.
    return {.kind = GroupBox,
            .name = name,
            .parent = kForm,
            .place = {396, 388, 349, height},
            .caption = caption,
            .tabIndex = tab,
            .accessibleName = spoken};
}

// The heading sits at top 16 inside its box, just above the first count field at top 32.
constexpr ControlRow countHeading(std::string_view name, std::string_view box) {
    return {.kind = Label,
            .name = name,
            .parent = box,
            .place = {8, 16, 87, 13},
            .text = WindowText,
            .caption = t::kCountHeading};
}

/// The label of plate line `line` (from 1), left of its count field whose top left is given.
constexpr ControlRow lineLabel(std::string_view name, std::string_view box, int line, int left,
                               int top) {
    // The label is placed from its field's corner: 48 to the left and 4 lower, and it is 39 wide,
    // so it ends 9 pixels before the field. For example, a field at (56, 32) gives a label at (8,
    // 36). `line` must run from 1 up to the number of line captions, because it indexes them as
    // line - 1.
    return {.kind = Label,
            .name = name,
            .parent = box,
            .place = {left - 48, top + 4, 39, 13},
            .text = WindowText,
            .caption = t::kLineCaptions[line - 1]};
}

/// The count field of plate line `line` (from 1): the hits of its line.
constexpr ControlRow countField(std::string_view name, std::string_view box, int line, int left,
                                int top, int tab) {
    // The field is 41 by 21, grey with lime text and a border. It starts out showing kNoCount. Its
    // spoken name and description are indexed by line - 1, the same way the captions are, so
    // `line` has the same range here.
    return {.kind = Edit,
            .name = name,
            .parent = box,
            .place = {left, top, 41, 21},
            .background = Gray,
            .text = Lime,
            .border = true,
            .caption = t::kNoCount,
            .tabIndex = tab,
            .accessibleName = s::kLines[line - 1],
            .accessibleDescription = s::kLineDescriptions[line - 1]};
}

/// The mass field: the mass in u measured by a click on the plate.
constexpr ControlRow massField(std::string_view name, std::string_view box, int tab) {
    // The place is fixed at (184, 88) in every box, below the count fields. The field is 57 wide
    // and ends at 241, and the nucleons label starts 7 pixels to its right.
    return {.kind = Edit,
            .name = name,
            .parent = box,
            .place = {184, 88, 57, 21},
            .background = Gray,
            .text = Yellow,
            .border = true,
            .tabIndex = tab,
            .accessibleName = s::kMass,
            .accessibleDescription = s::kMassDescription};
}

// The label sits at (248, 92). That is 4 pixels lower than the mass field, the same offset the
// line labels keep from their fields.
constexpr ControlRow nucleons(std::string_view name, std::string_view box) {
    return {.kind = Label,
            .name = name,
            .parent = box,
            .place = {248, 92, 62, 13},
            .text = WindowText,
            .caption = t::kNucleons};
}

/// The hint how to measure, right of the count fields.
constexpr ControlRow hint(std::string_view name, std::string_view box, int left, int tab) {
    // The memo is 220 by 50 at top 24, with its left edge given by the caller. At 128 it ends at
    // 348, inside the box's 349-pixel width. Mercury passes 112, which ends it at 332.
    return {.kind = Memo,
            .name = name,
            .parent = box,
            .place = {left, 24, 220, 50},
            .background = Gray,
            .text = WindowText,
            .lines = t::kEvaluationHint,
            .tabIndex = tab,
            .accessibleName = s::kEvaluationHint};
}

// Rows in creation order. Each evaluation box comes before the rows that name it as parent, and
// the form is their parent otherwise. Tab indices count within a parent: the form's run from 0 to
// 26 across the whole list, and each box starts again at 0 (Memo2 takes 0, its count fields take 1
// and 2). Image3 and Bevel1 share one place so the bevel frames the portrait. The five start
// buttons need not be in tab order: BitBtn1 (magnesium) has tab 0.
constexpr ControlRow kControls[] = {
    // The picture area. The plate moves one pixel to the right when the window is created.
    {.kind = Image,
     .name = "Image1",
     .parent = kForm,
     .place = {124, 8, 625, 550},
     .accessibleName = s::kApparatus,
     .accessibleDescription = s::kApparatusDescription},
    {.kind = Image,
     .name = "Image2",
     .parent = kForm,
     .place = {248, 283, 500, 80},
     .picture = "photoplatte",
     .tabIndex = 26,
     .accessibleName = s::kPlate,
     .accessibleDescription = s::kPlateDescription},
    {.kind = Label,
     .name = "Label31",
     .parent = kForm,
     .place = {240, 400, 64, 13},
     .text = Red,
     .caption = t::kElectricField},
    {.kind = Label,
     .name = "Label32",
     .parent = kForm,
     .place = {240, 416, 62, 13},
     .text = Lime,
     .caption = t::kMagneticField},
    {.kind = Image,
     .name = "Image3",
     .parent = kForm,
     .place = {308, 393, 85, 116},
     .picture = "portrait.bmp",
     .accessibleName = s::kPortrait,
     .accessibleDescription = s::kPortraitDescription},
    {.kind = Bevel,
     .name = "Bevel1",
     .parent = kForm,
     .place = {308, 393, 85, 116},
     .accessibleName = s::kPortraitFrame},
    {.kind = ScrollBar,
     .name = "ScrollBar1",
     .parent = kForm,
     .place = {184, 40, 121, 17},
     .range = {1, 400, 40},
     .tabIndex = 6,
     .accessibleName = s::kB2,
     .accessibleDescription = s::kB2Description},
    // Value fields in the gaps the apparatus picture leaves for them.
    {.kind = Edit,
     .name = "Edit5",
     .parent = kForm,
     .place = {224, 15, 25, 11},
     .background = Yellow,
     .text = Green,
     .tabIndex = 7,
     .accessibleName = s::kB2Value},
    {.kind = Edit,
     .name = "Edit1",
     .parent = kForm,
     .place = {296, 70, 25, 17},
     .background = Yellow,
     .text = Red,
     .caption = t::kNoIon,
     .tabIndex = 1,
     .accessibleName = s::kIonNumber,
     .accessibleDescription = s::kIonNumberDescription},
    {.kind = Edit,
     .name = "Edit10",
     .parent = kForm,
     .place = {152, 496, 97, 21},
     .background = Blue,
     .text = Yellow,
     .tabIndex = 12,
     .accessibleName = s::kSourceSubstance},
    {.kind = Edit,
     .name = "Edit2",
     .parent = kForm,
     .place = {264, 288, 81, 17},
     .background = Black,
     .text = Lime,
     .caption = t::kPlate,
     .tabIndex = 19,
     .accessibleName = s::kPlateLabel},
    // The distance line under the plate.
    {.kind = Edit,
     .name = "Edit3",
     .parent = kForm,
     .place = {304, 368, 337, 17},
     .background = Gray,
     .text = Lime,
     .caption = t::kDistanceLine,
     .tabIndex = 20,
     .accessibleName = s::kDistanceLabel},
    {.kind = Edit,
     .name = "Edit15",
     .parent = kForm,
     .place = {648, 364, 41, 21},
     .background = Gray,
     .text = Lime,
     .border = true,
     .tabIndex = 10,
     .accessibleName = s::kDistance,
     .accessibleDescription = s::kDistanceDescription},
    {.kind = Edit,
     .name = "Edit4",
     .parent = kForm,
     .place = {696, 368, 25, 13},
     .background = Gray,
     .text = Lime,
     .caption = t::kCentimetres,
     .tabIndex = 21,
     .accessibleName = s::kCentimetresLabel},
    {.kind = Memo,
     .name = "Memo6",
     .parent = kForm,
     .place = {328, 516, 57, 29},
     .background = Gray,
     .text = WindowText,
     .font = kPortraitFont,
     .lines = t::kPortraitCaption,
     .tabIndex = 24,
     .accessibleName = s::kPortraitCaption},
    // The button column; it covers the left 13 pixels of the apparatus picture.
    {.kind = RadioGroup,
     .name = "RadioGroup1",
     .parent = kForm,
     .place = {8, 8, 129, 281},
     .caption = t::kSubstance,
     .lines = t::kSubstanceItems,
     .selected = 0,
     .tabIndex = 11,
     .accessibleName = t::kSubstance,
     .accessibleDescription = s::kSubstanceDescription},
    startButton("BitBtn2", t::kStartLithium, 2, s::kStartLithium),
    startButton("BitBtn3", t::kStartBoron, 3, s::kStartBoron),
    startButton("BitBtn4", t::kStartNeon, 4, s::kStartNeon),
    startButton("BitBtn1", t::kStartMagnesium, 0, s::kStartMagnesium),
    startButton("BitBtn5", t::kStartMercury, 5, s::kStartMercury),
    {.kind = Button,
     .name = "BitBtn8",
     .parent = kForm,
     .place = {8, 336, 129, 33},
     .caption = t::kNew,
     .picture = "new",
     .tabIndex = 18,
     .accessibleName = t::kNew,
     .accessibleDescription = s::kNew},
    {.kind = Button,
     .name = "BitBtn7",
     .parent = kForm,
     .place = {8, 376, 129, 33},
     .caption = t::kCancel,
     .picture = "cancel",
     .tabIndex = 13,
     .accessibleName = t::kCancel,
     .accessibleDescription = s::kCancel},
    windowButton("BitBtn6", 424, t::kInfoFilter, Yellow, 8, s::kInfoFilter),
    windowButton("BitBtn9", 456, t::kInfoSource, Yellow, 22, s::kInfoSource),
    windowButton("BitBtn10", 488, t::kInfoSpectrograph, Yellow, 23, s::kInfoSpectrograph),
    windowButton("BitBtn11", 520, t::kCollection, Blue, 25, s::kCollection),
    // The evaluation boxes, one per substance: a count field per plate line, the mass field
    // and the hint.
    evaluationBox("GroupBox1", t::kLithiumBox, 121, 9, s::kLithiumBox),
    countHeading("Label5", "GroupBox1"),
    lineLabel("Label3", "GroupBox1", 1, 56, 32),
    countField("Edit11", "GroupBox1", 1, 56, 32, 0),
    lineLabel("Label4", "GroupBox1", 2, 56, 56),
    countField("Edit12", "GroupBox1", 2, 56, 56, 1),
    massField("Edit13", "GroupBox1", 2),
    nucleons("Label6", "GroupBox1"),
    hint("Memo1", "GroupBox1", 128, 3),

    evaluationBox("GroupBox2", t::kBoronBox, 121, 14, t::kBoronBox),
    countHeading("Label2", "GroupBox2"),
    lineLabel("Label8", "GroupBox2", 1, 56, 32),
    countField("Edit14", "GroupBox2", 1, 56, 32, 1),
    lineLabel("Label9", "GroupBox2", 2, 56, 56),
    countField("Edit17", "GroupBox2", 2, 56, 56, 2),
    massField("Edit18", "GroupBox2", 3),
    nucleons("Label10", "GroupBox2"),
    hint("Memo2", "GroupBox2", 128, 0),

    evaluationBox("GroupBox3", t::kNeonBox, 121, 15, t::kNeonBox),
    countHeading("Label11", "GroupBox3"),
    lineLabel("Label12", "GroupBox3", 1, 56, 32),
    countField("Edit19", "GroupBox3", 1, 56, 32, 1),
    lineLabel("Label13", "GroupBox3", 2, 56, 56),
    countField("Edit20", "GroupBox3", 2, 56, 56, 2),
    lineLabel("Label15", "GroupBox3", 3, 56, 80),
    countField("Edit22", "GroupBox3", 3, 56, 80, 4),
    massField("Edit21", "GroupBox3", 3),
    nucleons("Label14", "GroupBox3"),
    hint("Memo3", "GroupBox3", 128, 0),

    evaluationBox("GroupBox4", t::kMagnesiumBox, 121, 16, t::kMagnesiumBox),
    countHeading("Label16", "GroupBox4"),
    lineLabel("Label17", "GroupBox4", 1, 56, 32),
    countField("Edit23", "GroupBox4", 1, 56, 32, 1),
    lineLabel("Label18", "GroupBox4", 2, 56, 56),
    countField("Edit24", "GroupBox4", 2, 56, 56, 2),
    lineLabel("Label20", "GroupBox4", 3, 56, 80),
    countField("Edit25", "GroupBox4", 3, 56, 80, 3),
    massField("Edit26", "GroupBox4", 4),
    nucleons("Label19", "GroupBox4"),
    hint("Memo4", "GroupBox4", 128, 0),

    evaluationBox("GroupBox5", t::kMercuryBox, 161, 17, t::kMercuryBox),
    countHeading("Label21", "GroupBox5"),
    lineLabel("Label22", "GroupBox5", 1, 56, 32),
    countField("Edit28", "GroupBox5", 1, 56, 32, 2),
    lineLabel("Label23", "GroupBox5", 2, 56, 56),
    countField("Edit29", "GroupBox5", 2, 56, 56, 3),
    lineLabel("Label25", "GroupBox5", 3, 56, 80),
    countField("Edit30", "GroupBox5", 3, 56, 80, 4),
    lineLabel("Label26", "GroupBox5", 4, 56, 104),
    countField("Edit31", "GroupBox5", 4, 56, 104, 5),
    lineLabel("Label27", "GroupBox5", 5, 56, 128),
    countField("Edit32", "GroupBox5", 5, 56, 128, 6),
    lineLabel("Label28", "GroupBox5", 6, 160, 128),
    countField("Edit33", "GroupBox5", 6, 160, 128, 7),
    lineLabel("Label29", "GroupBox5", 7, 296, 128),
    countField("Edit34", "GroupBox5", 7, 296, 128, 8),
    massField("Edit27", "GroupBox5", 1),
    nucleons("Label24", "GroupBox5"),
    hint("Memo5", "GroupBox5", 112, 0),
};

} // namespace

// This is declared extern const in the header, and constexpr here keeps the external linkage that
// first declaration gave it. `controls` refers to kControls, which has static storage, so the
// reference stays valid for the whole program.
constexpr WindowRows kMainWindowRows{.name = kForm,
                                     .caption = t::kCaption,
                                     .outer = {8, 43, 759, 595},
                                     .background = Gray,
                                     .font = {"MS Sans Serif", 11, true},
                                     .controls = kControls};

} // namespace ms::presentation
