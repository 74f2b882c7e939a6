#pragma once

#include "font.h"

#include "picture16.h"

#include <string_view>

namespace picgen {

/// One line of lettering in a drawing: its text, face and colour, and the pixel where the
/// capital top of its first letter lies. Letters follow one another `spacing` px apart.
struct TextLine {
    std::u32string_view text;
    const Face* face;
    int left;
    int capTop;
    ms::Colour colour;
    int spacing = 1;
};

/// Width in pixels from the first letter's left column to the last letter's right column.
int textWidth(const TextLine& line);

/// Draws the ink pixels of the letters in the line's colour over whatever lies beneath;
/// the pixels between the strokes keep what was there (no background box).
void drawText(ms::Picture16& picture, const TextLine& line);

} // namespace picgen
