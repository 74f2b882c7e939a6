/*
 * Measures and draws a line glyph by glyph, moving the pen right by each glyph's width plus the
 * line's spacing.
 */
#include "lettering.h"

namespace picgen {

int textWidth(const TextLine& line) {
    int width = 0;
    for (const char32_t c : line.text)
        width += line.face->glyph(c).width() + line.spacing;
    // Every letter adds one spacing, so the trailing one is taken back; an empty line is 0 wide.
    return line.text.empty() ? 0 : width - line.spacing;
}

void drawText(ms::Picture16& picture, const TextLine& line) {
    int x = line.left;
    for (const char32_t c : line.text) {
        const Glyph& g = line.face->glyph(c);
        for (int row = 0; row < static_cast<int>(g.rows.size()); ++row)
            for (int col = 0; col < g.width(); ++col)
                if (g.ink(col, row))
                    picture.setPixel(x + col, line.capTop + g.top + row, line.colour);
        x += g.width() + line.spacing;
    }
}

} // namespace picgen
