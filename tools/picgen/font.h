#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace picgen {

/// One character of a pixel font: rows of '#' (ink) and '.' (no ink), all equally wide.
/// `top` is the row of the first stored row relative to the capital top of the line
/// (negative above it), so that one line of text shares the capital top and the base line.
struct Glyph {
    char32_t code = 0;
    int top = 0;
    std::vector<std::string_view> rows;

    int width() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
    bool ink(int x, int row) const {
        return rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(x)] == '#';
    }
};

/// A bold sans-serif pixel font: vertical strokes 2 px wide, horizontal strokes 1 px.
class Face {
public:
    explicit Face(std::vector<Glyph> glyphs);
    /// The glyph for `code`; the program stops with a message for a character the face
    /// lacks, so that a missing letter is found when the pictures are generated.
    const Glyph& glyph(char32_t code) const;

private:
    std::vector<Glyph> glyphs_;
};

/// The lettering of the apparatus drawings: capitals 10 px high (rows 0–9 of the line,
/// base line row 9), small letters 7 px (rows 3–9), the descender of "q" to row 12,
/// digits 8 px, a subscript "₂" and a superscript "³".
const Face& boldFace();

/// The smaller unit label "mT" of the filter pictures: capital "T" 8 px high, "m" 6 px,
/// on the base line of the bold face.
const Face& smallUnitFace();

} // namespace picgen
