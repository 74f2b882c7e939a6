/*
 * Draws the apparatus pictures into 16-colour pictures, using fixed pixel places from the geometry
 * namespace. drawApparatus paints the deflection field and then the filter and ion source at their
 * unshifted place. drawFilterPicture draws a 1-px frame, then the same filter and source moved
 * down by kFilterPictureShift with the chosen fields, then the value labels. drawPlate is a filled
 * rectangle with a border. Later fills overwrite earlier pixels, so the order of the calls decides
 * what stays visible: the channel's yellow comes before its symbols and arrows, and the source's
 * blue before its frame and caption.
 */
#include "apparatusdrawing.h"

#include "font.h"
#include "lettering.h"

#include "apparatusgeometry.h"

#include <algorithm>
#include <array>

namespace picgen {

namespace g = ms::pictures::geometry;
using ms::Colour;
using ms::Picture16;

namespace {

// fillRect's corners are inclusive, as drawFrame relies on: a 2-px top edge spans rows y0 and y0 +
// 1.
void fill(Picture16& p, const ms::PixelRect& r, Colour c) {
    p.fillRect(r.x0, r.y0, r.x1, r.y1, c);
}

/// A frame `width` px wide whose outer edge is `outer`.
void drawFrame(Picture16& p, const ms::PixelRect& outer, int width, Colour c) {
    // The four strips meet at the corners and paint them twice in the same colour. For outer {0,
    // 0, 9, 9} and width 2, rows 0–1 and 8–9 and columns 0–1 and 8–9 are painted, and the interior
    // 2–7 is left untouched.
    fill(p, {outer.x0, outer.y0, outer.x1, outer.y0 + width - 1}, c);
    fill(p, {outer.x0, outer.y1 - width + 1, outer.x1, outer.y1}, c);
    fill(p, {outer.x0, outer.y0, outer.x0 + width - 1, outer.y1}, c);
    fill(p, {outer.x1 - width + 1, outer.y0, outer.x1, outer.y1}, c);
}

/// Widths of the rows of the field symbol's ring, top to bottom: a round 11 × 11 ring.
constexpr std::array<int, 11> kSymbolRingWidths = {5, 7, 9, 11, 11, 11, 11, 11, 9, 7, 5};
// Half of the widest ring row (11 / 2), so a symbol covers cx ± 5 and cy ± 5.
constexpr int kSymbolRadius = 5;

/// A magnetic field pointing out of the picture: a lime ring, white inside, with a lime
/// dot at its centre (cx, cy).
void drawFieldSymbol(Picture16& p, int cx, int cy) {
    // Each row is filled white, or lime for the first and last rows that close the ring, and then
    // both of its ends are set lime. The widths are odd, so `half` gives exactly w pixels: for row
    // 3 the width is 11, half is 5, white fills cx−5…cx+5 and lime goes at cx ± 5.
    for (int r = 0; r < static_cast<int>(kSymbolRingWidths.size()); ++r) {
        const int y = cy - kSymbolRadius + r;
        const int half = kSymbolRingWidths[static_cast<std::size_t>(r)] / 2;
        const bool closed = r == 0 || r == static_cast<int>(kSymbolRingWidths.size()) - 1;
        p.fillRect(cx - half, y, cx + half, y, closed ? Colour::Lime : Colour::White);
        p.setPixel(cx - half, y, Colour::Lime);
        p.setPixel(cx + half, y, Colour::Lime);
    }
    // Set last, because the fill of row cy has already painted the centre white.
    p.setPixel(cx, cy, Colour::Lime);
}

/// Pixels of an arrow head pointing left, relative to the left end of the arrow's line.
struct Offset {
    int dx;
    int dy;
};
// Offsets of 1–2 px right and 1–2 px up or down form a chevron that opens to the right, so the
// head points left. Its tip is the line's own end pixel.
constexpr std::array<Offset, 6> kArrowHead = {{{2, -2}, {1, -1}, {2, -1}, {1, 1}, {2, 1}, {2, 2}}};

/// The electric field from the plus plate to the minus plate: a red line across the
/// channel interior at row y with its head at the left end.
void drawFieldArrow(Picture16& p, const ms::PixelRect& interior, int y) {
    // The line spans the full interior width, and the head pixels are drawn over it next to
    // interior.x0.
    p.fillRect(interior.x0, y, interior.x1, y, Colour::Red);
    for (const Offset o : kArrowHead)
        p.setPixel(interior.x0 + o.dx, y + o.dy, Colour::Red);
}

/// The velocity filter and the ion source, `dy` rows below their "aufbau1" place.
void drawFilterAndSource(Picture16& p, int dy, FilterFields fields) {
    // `dy` moves everything only downwards; every x stays the same. The exit column is painted
    // after the walls, so it wins wherever it crosses them.
    fill(p, g::kTopWall.shiftedDown(dy), Colour::Black);
    fill(p, g::kLeftPlate.shiftedDown(dy), Colour::Black);
    fill(p, g::kRightPlate.shiftedDown(dy), Colour::Black);
    fill(p, g::kBottomWall.shiftedDown(dy), Colour::Black);
    p.fillRect(g::kExitColumn, g::kExitTopRow + dy, g::kExitColumn, g::kExitBottomRow + dy,
               Colour::Yellow);
    // The interior is filled after the walls, and symbols and arrows go on top of it.
    const ms::PixelRect interior = g::kChannelInterior.shiftedDown(dy);
    fill(p, interior, Colour::Yellow);
    // One symbol is drawn at every pairing of a symbol row with a symbol column.
    if (fields.magnetic)
        for (int i = 0; i < g::kChannelSymbolRows.count; ++i)
            for (const int x : g::kChannelSymbolColumns)
                drawFieldSymbol(p, x, g::kChannelSymbolRows.at(i) + dy);
    if (fields.electric)
        for (int i = 0; i < g::kFieldArrowRows.count; ++i)
            drawFieldArrow(p, interior, g::kFieldArrowRows.at(i) + dy);

    // The terminals are always drawn; the signs only with the electric field.
    fill(p, g::kLeftTerminal.shiftedDown(dy), Colour::Black);
    fill(p, g::kRightTerminal.shiftedDown(dy), Colour::Black);
    if (fields.electric) {
        fill(p, g::kMinusSign.shiftedDown(dy), Colour::Red);
        fill(p, g::kPlusVertical.shiftedDown(dy), Colour::Red);
        fill(p, g::kPlusHorizontal.shiftedDown(dy), Colour::Red);
    }

    // The blue fill is inset by exactly the frame width, so the blue and the frame never share a
    // pixel. For box {10, 10, 40, 30} and f = 2, blue fills {12, 12, 38, 28}.
    const ms::PixelRect box = g::kSourceBox.shiftedDown(dy);
    const int f = g::kSourceFrameWidth;
    fill(p, {box.x0 + f, box.y0 + f, box.x1 - f, box.y1 - f}, Colour::Blue);
    drawFrame(p, box, f, Colour::Black);
    drawText(p, {U"Ionenquelle", &boldFace(), g::kSourceCaptionLeft, g::kSourceCaptionTop + dy,
                 Colour::Blue});
}

bool overlaps(const ms::PixelRect& a, const ms::PixelRect& b) {
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

// On the grid of symbols, one symbol in the first row is skipped at kSymbolBehindLabelColumn, and
// so is any symbol whose 11 × 11 box touches kFieldValueGap. The labels come last, over the field.
void drawDeflectionField(Picture16& p) {
    fill(p, g::kFieldInterior, Colour::Yellow);
    drawFrame(p, g::kFieldBorder, g::kFieldBorderWidth, Colour::Black);
    for (std::size_t row = 0; row < g::kFieldSymbolRows.size(); ++row) {
        const int y = g::kFieldSymbolRows[row];
        for (int i = 0; i < g::kFieldSymbolColumns.count; ++i) {
            const int x = g::kFieldSymbolColumns.at(i);
            // This is the full extent that drawFieldSymbol paints.
            const ms::PixelRect symbol = {x - kSymbolRadius, y - kSymbolRadius, x + kSymbolRadius,
                                          y + kSymbolRadius};
            const bool behindLabel = row == 0 && x == g::kSymbolBehindLabelColumn;
            if (!behindLabel && !overlaps(symbol, g::kFieldValueGap))
                drawFieldSymbol(p, x, y);
        }
    }
    // Each piece of the label is placed at its own geometry column instead of running on as text,
    // so the gap between pieces is fixed.
    const Face& bold = boldFace();
    drawText(p, {U"B", &bold, g::kFieldLabelLeft, g::kFieldLabelTop, Colour::Green});
    drawText(p, {U"\u2082", &bold, g::kFieldLabelSubscriptLeft, g::kFieldLabelTop, Colour::Green});
    drawText(p, {U"=", &bold, g::kFieldLabelEqualsLeft, g::kFieldLabelTop, Colour::Green});
    drawText(p, {U"mTesla", &bold, g::kFieldUnitLeft, g::kFieldLabelTop, Colour::Green});
    drawText(p, {U"Anzahl Teilchen:", &bold, g::kCountLabelLeft, g::kCountLabelTop, Colour::Red});
}

/// The labels of the filter window's values: "E=" … "V/m", "B=" … "mT", "v=" … "·10³m/s".
void drawFilterValueLabels(Picture16& p) {
    const Face& bold = boldFace();
    // Only the "mT" unit uses the smaller face.
    const Face& small = smallUnitFace();
    drawText(p, {U"E=", &bold, g::kFieldELabelLeft, g::kFieldELabelTop, Colour::Red});
    drawText(p, {U"V/m", &bold, g::kFieldEUnitLeft, g::kFieldELabelTop, Colour::Red});
    drawText(p, {U"B=", &bold, g::kFieldBLabelLeft, g::kFieldBLabelTop, Colour::Lime});
    drawText(p, {U"mT", &small, g::kFieldBUnitLeft, g::kFieldBLabelTop, Colour::Lime});
    const int top = g::kSpeedLabelTop;
    drawText(p, {U"v", &bold, g::kSpeedLabelLeft, top, Colour::Blue});
    drawText(p, {U"=", &bold, g::kSpeedEqualsLeft, top, Colour::Blue});
    drawText(p, {U"\u00B7", &bold, g::kSpeedDotLeft, top, Colour::Blue});
    drawText(p, {U"1", &bold, g::kSpeedOneLeft, top, Colour::Blue});
    drawText(p, {U"0", &bold, g::kSpeedZeroLeft, top, Colour::Blue});
    drawText(p, {U"\u00B3", &bold, g::kSpeedCubedLeft, top, Colour::Blue});
    drawText(p, {U"m/", &bold, g::kSpeedMetresLeft, top, Colour::Blue});
    drawText(p, {U"s", &bold, g::kSpeedSecondsLeft, top, Colour::Blue});
}

} // namespace

Picture16 drawApparatus() {
    // The default FilterFields shows both fields.
    Picture16 p(g::kApparatusWidth, g::kApparatusHeight, Colour::Gray);
    drawDeflectionField(p);
    drawFilterAndSource(p, 0, FilterFields{});
    return p;
}

Picture16 drawPlate() {
    // The whole picture starts lime, and the inner fill leaves 1-px edges. With width 10, columns
    // 1–8 turn black and columns 0 and 9 stay lime.
    Picture16 p(g::kPlateWidth, g::kPlateHeight, Colour::Lime);
    p.fillRect(1, 1, g::kPlateWidth - 2, g::kPlateHeight - 2, Colour::Black);
    return p;
}

Picture16 drawFilterPicture(FilterFields fields) {
    // The frame and the labels use unshifted geometry; only the filter and source move down.
    Picture16 p(g::kFilterPictureWidth, g::kFilterPictureHeight, Colour::Gray);
    drawFrame(p, g::kFilterFrame, 1, Colour::Black);
    drawFilterAndSource(p, g::kFilterPictureShift, fields);
    drawFilterValueLabels(p);
    return p;
}

} // namespace picgen
