#pragma once

#include "filterwindowpath.h"
#include "pixelrect.h"
#include "plategeometry.h"
#include "spectrographgeometry.h"

#include <array>

/// Where the elements of the apparatus drawings lie. Coordinates are pixels of the picture:
/// x to the right, y downward, (0, 0) the top-left pixel; every range includes both ends.
/// 400 pixels make one metre (1 pixel = 2.5 mm) in all drawings.
///
/// The filter pictures show the velocity filter and the ion source of "aufbau1" at the same
/// scale, shifted up by kFilterPictureShift rows; the filter elements below are therefore
/// given once, in "aufbau1" rows.
namespace ms::pictures::geometry {

/// A row of equally spaced positions: first, first + step, … (count of them).
struct Series {
    int first;
    int step;
    int count;

    constexpr int at(int i) const { return first + i * step; }
};

// --- The pictures' sizes ---------------------------------------------------------------

inline constexpr int kApparatusWidth = 625;
inline constexpr int kApparatusHeight = 550;
inline constexpr int kPlateWidth = ms::plate::kWidth;
inline constexpr int kPlateHeight = ms::plate::kHeight;
inline constexpr int kFilterPictureWidth = 200;
inline constexpr int kFilterPictureHeight = 300;

/// Filter picture row = "aufbau1" row − 250.
inline constexpr int kFilterPictureShift = -250;

// --- Anchors: the numbers the path and measuring code uses -------------------------------

/// Column of the filter exit: every ion path starts here.
inline constexpr int kExitColumn = ms::spectrograph::kOriginX;
/// Rows of the 1-px exit opening in "aufbau1"; the half circle starts in the lowest.
inline constexpr int kExitBottomRow = ms::spectrograph::kCircleOriginY;
inline constexpr int kExitTopRow = kExitBottomRow - 2;
/// Start row of the path through the filter in "aufbau1": the middle row of the channel's
/// bottom wall.
inline constexpr int kFilterOriginRow = ms::spectrograph::kFilterOriginY;
/// Start row of the path in the filter pictures.
inline constexpr int kFilterWindowOriginRow = ms::filterwindow::kOriginY;
/// "aufbau1" column of the plate's left edge.
inline constexpr int kPlateLeftColumn = ms::plate::kLeftColumn;
/// "aufbau1" row of the plate's top row: the exit opening's lowest row.
inline constexpr int kPlateTopRow = kExitBottomRow;

// --- The velocity filter and the ion source (in "aufbau1" rows) --------------------------

/// The channel's top wall, rows 273–275, cut by the exit opening at kExitColumn.
inline constexpr PixelRect kTopWall = {46, 273, 106, 275};
inline constexpr PixelRect kLeftPlate = {46, 273, 51, 476};
inline constexpr PixelRect kRightPlate = {101, 273, 106, 476};
inline constexpr PixelRect kBottomWall = {46, 474, 106, 476};
/// The yellow field area between the plates.
inline constexpr PixelRect kChannelInterior = {52, 276, 100, 473};

/// Centres of the magnetic field symbols in the channel: 3 columns × 13 rows.
inline constexpr std::array<int, 3> kChannelSymbolColumns = {61, 76, 91};
inline constexpr Series kChannelSymbolRows = {283, 15, 13};
/// Rows of the electric field arrows; each spans the channel interior's width.
inline constexpr Series kFieldArrowRows = {290, 15, 13};

/// The lines from the plates to the (not drawn) voltage source.
inline constexpr PixelRect kLeftTerminal = {25, 379, 45, 381};
inline constexpr PixelRect kRightTerminal = {107, 379, 127, 381};
/// The minus sign above the left terminal line, the plus sign above the right one.
inline constexpr PixelRect kMinusSign = {26, 371, 34, 373};
inline constexpr PixelRect kPlusVertical = {120, 367, 122, 377};
inline constexpr PixelRect kPlusHorizontal = {116, 371, 126, 373};

/// The ion source: a black frame 4 px wide around a blue interior, below the channel.
inline constexpr PixelRect kSourceBox = {21, 477, 131, 517};
inline constexpr int kSourceFrameWidth = 4;
/// Left end and capital top of the caption "Ionenquelle" below the source box.
inline constexpr int kSourceCaptionLeft = 41;
inline constexpr int kSourceCaptionTop = 527;

// --- The deflection field B2 ("aufbau1" only) -------------------------------------------

/// Outer edge of the field's black border, 2 px wide. Its bottom border continues left
/// into the channel's top wall.
inline constexpr PixelRect kFieldBorder = {50, 0, 624, 274};
inline constexpr int kFieldBorderWidth = 2;
inline constexpr PixelRect kFieldInterior = {52, 2, 622, 272};

/// Centres of the field symbols: 38 columns every 15 px × 17 rows.
inline constexpr Series kFieldSymbolColumns = {61, 15, 38};
inline constexpr std::array<int, 17> kFieldSymbolRows = {
    9, 24, 40, 56, 72, 88, 104, 120, 136, 152, 168, 184, 200, 216, 231, 247, 263,
};
/// The plain yellow gap left for the B2 value box; no symbol overlaps it.
inline constexpr PixelRect kFieldValueGap = {97, 2, 130, 18};
/// The top-row symbol left out behind the "B" of the label "B₂ =".
inline constexpr int kSymbolBehindLabelColumn = 61;

// --- Lettering ---------------------------------------------------------------------------

/// Capital tops and left ends of the labels in "aufbau1".
inline constexpr int kFieldLabelTop = 8;
inline constexpr int kFieldLabelLeft = 58;          // "B"
inline constexpr int kFieldLabelSubscriptLeft = 67; // "₂"
inline constexpr int kFieldLabelEqualsLeft = 78;    // "="
inline constexpr int kFieldUnitLeft = 139;          // "mTesla"
inline constexpr int kCountLabelLeft = 59;          // "Anzahl Teilchen:"
inline constexpr int kCountLabelTop = 63;

/// Capital tops and left ends of the value labels in the filter pictures.
inline constexpr int kFieldELabelTop = 39;
inline constexpr int kFieldELabelLeft = 112; // "E="
inline constexpr int kFieldEUnitLeft = 156;  // "V/m"
inline constexpr int kFieldBLabelTop = 76;
inline constexpr int kFieldBLabelLeft = 113; // "B="
inline constexpr int kFieldBUnitLeft = 166;  // "mT"
inline constexpr int kSpeedLabelTop = 163;
inline constexpr int kSpeedLabelLeft = 112;   // "v"
inline constexpr int kSpeedEqualsLeft = 119;  // "="
inline constexpr int kSpeedDotLeft = 155;     // "·"
inline constexpr int kSpeedOneLeft = 158;     // "1"
inline constexpr int kSpeedZeroLeft = 164;    // "0"
inline constexpr int kSpeedCubedLeft = 169;   // "³"
inline constexpr int kSpeedMetresLeft = 174;  // "m/"
inline constexpr int kSpeedSecondsLeft = 189; // "s"

/// The black frame of the filter pictures; column 199 and row 299 stay gray.
inline constexpr PixelRect kFilterFrame = {0, 0, 198, 298};

// --- The drawing meets the path code ---------------------------------------------------------

static_assert(ms::filterwindow::kOriginX == kExitColumn &&
                  kFilterWindowOriginRow == kFilterOriginRow + kFilterPictureShift,
              "the filter pictures show the filter where the filter window's paths start");
static_assert(kFilterOriginRow == kBottomWall.y0 + 1 && kFilterOriginRow == kBottomWall.y1 - 1,
              "paths start in the middle row of the channel's bottom wall");
static_assert(ms::spectrograph::kSourceY > kSourceBox.y0 + kSourceFrameWidth - 1 &&
                  ms::spectrograph::kSourceY < kSourceBox.y1 - kSourceFrameWidth + 1,
              "the stub from the source starts inside the blue source box");
static_assert(kExitBottomRow == kFilterOriginRow - ms::spectrograph::kFilterTopLimit &&
                  kExitTopRow == kTopWall.y0 && kExitBottomRow == kTopWall.y1,
              "a straight path ends in the exit opening, 200 px above its start");
static_assert(kExitColumn - ms::spectrograph::kFilterSideLimit - 1 >= kLeftPlate.x0 &&
                  kExitColumn - ms::spectrograph::kFilterSideLimit - 1 <= kLeftPlate.x1 &&
                  kExitColumn + ms::spectrograph::kFilterSideLimit + 1 == kRightPlate.x0,
              "a path that leaves the channel sideways ends inside a plate");
static_assert(kPlateLeftColumn + kPlateWidth - 1 == kFieldBorder.x1 &&
                  kFieldBorder.x1 == kApparatusWidth - 1,
              "the plate's right end meets the field's right border");

} // namespace ms::pictures::geometry
