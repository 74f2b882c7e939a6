#pragma once

#include "controlrows.h"

#include "massspectrum.h"
#include "spectrumtable.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The window "Massenspektrum" as drawing primitives: the title, the bar chart (grid, ticks,
/// bars, error bars, counts, mass numbers), its legend, the table and the totals, each with its
/// place in the window's logical pixels and its colour, so that a front end only draws them in
/// order. All texts come from the text catalogue and the spectrum table.
namespace ms::presentation::spectrumchart {

/// The colours of the window: the text colour of the system, the counted ions (blue), nature's
/// share (green), the run's rule (red), the error bars (black), the grid (a grey green).
enum class Ink { WindowText, Counted, Nature, Rule, ErrorBar, Grid };

/// The red, green and blue of an ink other than WindowText, as 0xRRGGBB.
unsigned rgbOf(Ink ink);

/// A filled rectangle.
struct Fill {
    Rect rect;
    Ink ink = Ink::WindowText;
};

/// A straight stroke from (x1, y1) to (x2, y2), both ends drawn, `width` logical pixels wide.
struct Stroke {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    int width = 1;
    Ink ink = Ink::WindowText;
};

enum class Align { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };
/// The window's font (11 px) or the title's (13 px).
enum class Font { Normal, Title };

/// A text placed in a box, aligned in it; it may run beyond the box.
struct Label {
    Rect box;
    Align align = Align::Left;
    VAlign valign = VAlign::Middle;
    std::string text;
    Ink ink = Ink::WindowText;
    Font font = Font::Normal;
};

using Primitive = std::variant<Fill, Stroke, Label>;

/// What the window shows besides the spectrum.
struct Options {
    /// The substance as the program names it ("Neon (Ne)"), or what stands for it.
    std::string substanceName;
    /// The decimal separator of the user's setting.
    char separator = ',';
    /// A task with a hidden sample: nothing may give the substance away. The axis then labels
    /// only the mass numbers that were counted or measured, and spans only them; nature's bars,
    /// the rule's lines, their legend entries, their table cells ("–") and the standard atomic
    /// weight are left out, and the table has rows only for those lines.
    bool hiddenSample = false;
};

/// The width of `text` in `font` as the front end draws it. Logical pixels.
using TextWidth = std::function<int(std::string_view text, Font font)>;

/// Layout of the window, in logical pixels at 96 dpi.
inline constexpr int kMargin = 8;
inline constexpr int kLineHeight = 16;
inline constexpr int kAxisLabelWidth = 40;
/// The left edge of each table column as a share of the table's width, and its right end.
inline constexpr std::array<double, spectrumtable::kColumns + 1> kColumnStarts = {
    0, 0.09, 0.22, 0.33, 0.50, 0.60, 0.72, 1.0};

/// Where the window's parts lie in a client area of `width` × `height` for a spectrum of
/// `lines` lines shown.
struct Parts {
    Rect chart;
    Rect table;
    Rect totals;
};
Parts parts(int width, int height, int lines);

/// The lines the chart and the table show: every line, or with a hidden sample only those
/// counted or measured. Indices into spectrum.lines, lightest first.
std::vector<int> shownLines(const MassSpectrum& spectrum, const Options& options);

/// The table's cells of the shown lines, one row each (spectrumtable::row; a mass not measured
/// shows "–", and with a hidden sample nature's and the rule's cells are "–" as well).
std::vector<std::array<std::string, spectrumtable::kColumns>>
tableRows(const MassSpectrum& spectrum, const Options& options);

/// The chart in one sentence, as a screen reader says it: a hidden sample is named "Probe X"
/// and only its counted lines are told.
std::string summarySentence(const MassSpectrum& spectrum, bool hiddenSample);

/// Every primitive of the window in a client area of `width` × `height`, in the order they are
/// drawn.
std::vector<Primitive> draw(const MassSpectrum& spectrum, const Options& options, int width,
                            int height, const TextWidth& textWidth);

} // namespace ms::presentation::spectrumchart
