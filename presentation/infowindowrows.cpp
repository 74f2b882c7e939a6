// The three information windows, control by control. They only show texts and pictures.

#include "infowindowrows.h"

#include "texts/collectionwindow.h"
#include "texts/sourcewindow.h"
#include "texts/spectrographwindow.h"

namespace ms::presentation {

namespace {

using enum ControlKind;
using enum Colour;

constexpr Font kSmallBold{"MS Sans Serif", 11, true};

namespace source {
namespace t = ms::texts::sourcewindow;
constexpr ControlRow kControls[] = {
    // The text takes the window's font.
    {.kind = Memo,
     .name = "Memo1",
     .parent = "Form3",
     .place = {8, 0, 489, 385},
     .background = MoneyGreen,
     .text = WindowText,
     .lines = t::kElements,
     .tabIndex = 0,
     .accessibleName = t::spoken::kElements},
};
} // namespace source

namespace spectrograph {
namespace t = ms::texts::spectrographwindow;
namespace s = ms::texts::spectrographwindow::spoken;

constexpr ControlRow textBlock(std::string_view name, Rect place,
                               std::span<const std::string_view> lines, int tab,
                               std::string_view spoken) {
    return {.kind = Memo,
            .name = name,
            .parent = "Form4",
            .place = place,
            .background = MoneyGreen,
            .text = WindowText,
            .font = kSmallBold,
            .lines = lines,
            .tabIndex = tab,
            .accessibleName = spoken};
}

constexpr ControlRow kControls[] = {
    textBlock("Memo1", {8, 8, 665, 137}, t::kIntroduction, 0, s::kIntroduction),
    // The screenshot is 475 × 360: the control cuts its rightmost 18 columns, and its bottom
    // row, below the picture, shows the window colour.
    {.kind = Image,
     .name = "Image1",
     .parent = "Form4",
     .place = {8, 152, 457, 361},
     .picture = "screenshot.jpg",
     .accessibleName = s::kScreenshot,
     .accessibleDescription = s::kScreenshotDescription},
    textBlock("Memo3", {8, 520, 457, 33}, t::kPhotoCaption, 2, s::kPhotoCaption),
    textBlock("Memo2", {480, 144, 201, 257}, t::kEvaluation, 1, s::kEvaluation),
    // The photograph, with the lowered frame drawn over its edge.
    {.kind = Image,
     .name = "Image2",
     .parent = "Form4",
     .place = {480, 408, 200, 143},
     .picture = "laboratory.bmp",
     .accessibleName = s::kPhoto,
     .accessibleDescription = s::kPhotoDescription},
    {.kind = Bevel,
     .name = "Bevel1",
     .parent = "Form4",
     .place = {480, 408, 200, 143},
     .accessibleName = s::kPhotoFrame},
};
} // namespace spectrograph

namespace collection {
namespace t = ms::texts::collectionwindow;
constexpr ControlRow kControls[] = {
    {.kind = Memo,
     .name = "Memo1",
     .parent = "Form5",
     .place = {0, 0, 297, 33},
     .background = MoneyGreen,
     .text = Black,
     .font = kSmallBold,
     .lines = t::kCollection,
     .tabIndex = 0,
     .accessibleName = t::spoken::kCollection},
    // The address is only text: nothing opens it.
    {.kind = Edit,
     .name = "Edit1",
     .parent = "Form5",
     .place = {64, 32, 161, 27},
     .background = MoneyGreen,
     .text = Blue,
     .font = {"Arial", 16, true},
     .caption = t::kAddress,
     .tabIndex = 1,
     .accessibleName = t::spoken::kAddress},
};
} // namespace collection

} // namespace

constexpr WindowRows kSourceWindowRows{.name = "Form3",
                                       .caption = ms::texts::sourcewindow::kCaption,
                                       .outer = {255, 132, 515, 437},
                                       .background = MoneyGreen,
                                       .font = {"MS Sans Serif", 13, true},
                                       .controls = source::kControls};

constexpr WindowRows kSpectrographWindowRows{.name = "Form4",
                                             .caption = ms::texts::spectrographwindow::kCaption,
                                             .outer = {163, 44, 696, 594},
                                             .background = MoneyGreen,
                                             .font = {"MS Sans Serif", 13, true},
                                             .controls = spectrograph::kControls};

// The window fits its client area to its controls: the right edge of Memo1 and the bottom
// edge of Edit1.
constexpr WindowRows kCollectionWindowRows{.name = "Form5",
                                           .caption = ms::texts::collectionwindow::kCaption,
                                           .outer = {268, 232, 305, 86},
                                           .background = MoneyGreen,
                                           .font = {"MS Sans Serif", 11, false},
                                           .autoSize = true,
                                           .controls = collection::kControls};

} // namespace ms::presentation
