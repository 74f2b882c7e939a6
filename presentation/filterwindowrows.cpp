// The filter window, control by control: the picture and the labels first, so that the
// windowed controls lie above them.

#include "filterwindowrows.h"

#include "texts/filterwindow.h"

#include "filterwindowbars.h"

namespace ms::presentation {

namespace {

namespace t = ms::texts::filterwindow;
namespace s = ms::texts::filterwindow::spoken;

using enum ControlKind;
using enum Colour;

constexpr std::string_view kForm = "Form2";

constexpr ControlRow label(std::string_view name, Rect place, Colour colour,
                           std::string_view caption) {
    return {.kind = Label,
            .name = name,
            .parent = kForm,
            .place = place,
            .text = colour,
            .caption = caption};
}

constexpr ControlRow bar(std::string_view name, Rect place, const filterwindow::FilterBarRange& r,
                         int tab, std::string_view spoken, std::string_view description) {
    return {.kind = ScrollBar,
            .name = name,
            .parent = kForm,
            .place = place,
            .range = {r.minimum, r.maximum, r.start},
            .tabIndex = tab,
            .accessibleName = spoken,
            .accessibleDescription = description};
}

/// A value field without border; `caption` is its fixed text, if it has one.
constexpr ControlRow field(std::string_view name, Rect place, Colour background, Colour colour,
                           int tab, std::string_view spoken, std::string_view caption = {}) {
    return {.kind = Edit,
            .name = name,
            .parent = kForm,
            .place = place,
            .background = background,
            .text = colour,
            .caption = caption,
            .tabIndex = tab,
            .accessibleName = spoken};
}

constexpr ControlRow kControls[] = {
    {.kind = Image,
     .name = "Image1",
     .parent = kForm,
     .place = {24, 184, 200, 300},
     .accessibleName = s::kPicture,
     .accessibleDescription = s::kPictureDescription},
    // Each label in the colour its value has in the picture.
    label("Label4", {240, 208, 76, 13}, Red, t::kFieldStrength),
    label("Label3", {240, 248, 80, 13}, Lime, t::kFluxDensity),
    label("Label1", {240, 352, 109, 13}, Blue, t::kSpeed),
    label("Label2", {240, 416, 108, 13}, Yellow, t::kMassNumber),
    {.kind = Memo,
     .name = "Memo1",
     .parent = kForm,
     .place = {16, 16, 369, 145},
     .background = Gray,
     .text = WindowText,
     .lines = t::kExplanation,
     .tabIndex = 8,
     .accessibleName = s::kExplanation},
    bar("ScrollBar4", {240, 224, 121, 17}, filterwindow::kFieldStrengthBar, 6, s::kFieldStrength,
        s::kFieldStrengthDescription),
    bar("ScrollBar3", {240, 264, 121, 17}, filterwindow::kFluxDensityBar, 4, s::kFluxDensity,
        s::kFluxDensityDescription),
    bar("ScrollBar1", {240, 368, 113, 17}, filterwindow::kSpeedBar, 0, s::kSpeed,
        s::kSpeedDescription),
    bar("ScrollBar2", {240, 432, 121, 17}, filterwindow::kMassNumberBar, 2, s::kMassNumber,
        s::kMassNumberDescription),
    // The value fields lie on the picture, in the gaps its lettering leaves for them: E between
    // "E=" and "V/m", B between "B=" and "mT", v between "v=" and "·10³m/s", and the mass number
    // inside the blue source box between "m=" and "Nukl.".
    field("Edit4", {152, 222, 25, 17}, Gray, Red, 7, s::kFieldStrengthValue),
    field("Edit3", {152, 259, 33, 17}, Gray, Lime, 5, s::kFluxDensityValue),
    field("Edit1", {160, 346, 17, 17}, Gray, Blue, 1, s::kSpeedValue),
    field("Edit5", {56, 424, 17, 17}, Blue, Yellow, 9, s::kMassPrefix, t::kMassPrefix),
    field("Edit2", {80, 425, 25, 13}, Blue, Yellow, 3, s::kMassNumber),
    field("Edit6", {112, 424, 33, 17}, Blue, Yellow, 10, s::kMassSuffix, t::kMassSuffix),
};

} // namespace

constexpr WindowRows kFilterWindowRows{.name = kForm,
                                       .caption = t::kCaption,
                                       .outer = {424, 111, 408, 526},
                                       .background = Gray,
                                       .font = {"MS Sans Serif", 11, true},
                                       .controls = kControls};

} // namespace ms::presentation
