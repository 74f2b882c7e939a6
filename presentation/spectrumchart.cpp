/*
 * Turns a mass spectrum into drawing primitives for a given width and height. parts splits the
 * area into chart, table and totals according to the number of shown lines. draw then adds the
 * title, and drawChart, drawLegend and drawTable append strokes, fills and labels. shownLines
 * decides once which lines appear, and both the chart and tableRows use its result, so with a
 * hidden sample they leave out the same lines. Colours are abstract inks, turned into values by
 * rgbOf.
 */
#include "spectrumchart.h"

#include "texts/spectrumwindow.h"
#include "texts/taskwindow.h"

#include "spokenresults.h"

#include <algorithm>
#include <cmath>

// GCC 12 reports members of a std::variant as maybe uninitialised when a vector of them grows
// (a known false positive of its optimiser); every member here has an initialiser.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace ms::presentation::spectrumchart {

namespace texts = ms::texts::spectrumwindow;

namespace {

/// Replaces the first "%1" of `pattern` by `value`.
std::string fill(std::string_view pattern, const std::string& value) {
    std::string text(pattern);
    // Only the first "%1" is replaced; a pattern without one comes back unchanged.
    const auto at = text.find("%1");
    if (at != std::string::npos)
        text.replace(at, 2, value);
    return text;
}

/// Replaces %1, %2 and %3 of `pattern` by the three numbers.
std::string fill3(std::string_view pattern, int a, int b, int c) {
    std::string text(pattern);
    const std::string values[] = {std::to_string(a), std::to_string(b), std::to_string(c)};
    // Each mark is replaced only where it first occurs, %1 first, then %2, then %3; a mark that is
    // missing is skipped.
    for (int i = 0; i < 3; ++i) {
        const std::string mark = "%" + std::to_string(i + 1);
        const auto at = text.find(mark);
        if (at != std::string::npos)
            text.replace(at, mark.size(), values[i]);
    }
    return text;
}

int bottom(const Rect& r) {
    // The last pixel row inside r, not the one past it: top 10 and height 5 give 14.
    return r.top + r.height - 1;
}

int right(const Rect& r) {
    return r.left + r.width - 1;
}

/// The rectangle from corner (x1, y1) to corner (x2, y2), both included.
Rect between(int x1, int y1, int x2, int y2) {
    // Both corners are included, so between(2, 3, 5, 3) is {2, 3, 4, 1}.
    return {x1, y1, x2 - x1 + 1, y2 - y1 + 1};
}

/// Adds a label. (Built member by member: GCC 12 warns of an uninitialised member when a
/// Label temporary is moved into the variant.)
void addLabel(std::vector<Primitive>& out, const Rect& box, Align align, VAlign valign,
              std::string text, Ink ink = Ink::WindowText, Font font = Font::Normal) {
    Label label;
    label.box = box;
    label.align = align;
    label.valign = valign;
    label.text = std::move(text);
    label.ink = ink;
    label.font = font;
    out.emplace_back(std::move(label));
}

/// The height below the chart: the legend with its note, the table's header and rows, the ion
/// numbers and the mean atomic mass.
int heightBelowChart(int lines) {
    // Six fixed lines, one line per shown table line, and 28 pixels of gaps: three shown lines
    // take nine line heights plus 28.
    return kLineHeight * (6 + lines) + 28;
}

/// The highest point of a line's counted share: the top of its error bar, or of its upper
/// bound when it has no ion.
double countedTop(const SpectrumLine& l) {
    // A line without an ion can carry an upper bound instead of a share with an error; that bound
    // is then its top.
    return l.shareUpperBound ? *l.shareUpperBound : l.share + l.shareError;
}

/// The top of the share axis in percent: a multiple of 10 above every bar and error bar shown.
int axisTop(const MassSpectrum& s, const std::vector<int>& shown, bool hidden) {
    double highest = 0;
    for (const int i : shown) {
        const SpectrumLine& l = s.lines[static_cast<std::size_t>(i)];
        highest = std::max(highest, countedTop(l));
        // With a hidden sample, nature's share and the rule's share are not drawn, so they must
        // not raise the axis and hint at the substance.
        if (!hidden)
            highest = std::max({highest, l.naturalShare, l.drawnShare});
    }
    // Rounds the highest share up to whole tens of percent: 0.234 gives 30. Subtracting 1e-9 keeps
    // an exact multiple whose floating-point value lies slightly above it from gaining an extra
    // step, so 0.3 stays 30. The clamp gives 10 when nothing is shown and never more than 100.
    const int top = static_cast<int>(std::ceil(highest * 100 / 10 - 1e-9)) * 10;
    return std::clamp(top, 10, 100);
}

void drawChart(std::vector<Primitive>& out, const Rect& area, const MassSpectrum& s,
               const std::vector<int>& shown, bool hidden) {
    const int top = axisTop(s, shown, hidden);
    // Up to 50 % the grid has a line every 10 %; above that, every 20 %.
    const int tickStep = top <= 50 ? 10 : 20;
    // The plot leaves room on the left for the tick labels, one line plus 10 pixels at the top for
    // the axis title, and two lines plus 4 pixels at the bottom for the mass numbers and the axis
    // name.
    const Rect plot = between(area.left + kAxisLabelWidth, area.top + kLineHeight + 10, right(area),
                              bottom(area) - 2 * kLineHeight - 4);
    const int plotBottom = bottom(plot);
    const auto yOf = [&](double share) {
        // With top 30 and a plot 200 pixels high, a share of 0.15 lies 15 / 30 × 200 = 100 pixels
        // above the bottom.
        return plotBottom - static_cast<int>(std::lround(share * 100 / top * plot.height));
    };

    for (int t = 0; t <= top; t += tickStep) {
        const int y = yOf(t / 100.0);
        out.push_back(Stroke{plot.left, y, right(plot), y, 1, Ink::Grid});
        addLabel(out, {area.left, y - kLineHeight / 2, kAxisLabelWidth - 6, kLineHeight},
                 Align::Right, VAlign::Middle, fill(texts::kShareTick, std::to_string(t)));
    }
    out.push_back(Stroke{plot.left, plotBottom, right(plot), plotBottom, 1, Ink::WindowText});
    out.push_back(Stroke{plot.left, plotBottom, plot.left, plot.top, 1, Ink::WindowText});
    addLabel(out, {area.left, area.top, area.width, kLineHeight}, Align::Left, VAlign::Top,
             std::string(texts::kShareAxis));

    if (!shown.empty()) {
        const int first = s.lines[static_cast<std::size_t>(shown.front())].massNumber;
        // Slots cover every mass number from the first shown line to the last, so gaps stay empty:
        // lines at 20 and 22 give three slots, and slot 21 stays blank.
        const int slotCount =
            s.lines[static_cast<std::size_t>(shown.back())].massNumber - first + 1;
        const double slotWidth = static_cast<double>(plot.width) / slotCount;
        // A bar takes 30 % of its slot, but at least 4 pixels. With a 100-pixel slot it is 30
        // wide: the counted bar runs from centre−31 to centre−2, and nature's bar from centre+1 to
        // centre+30.
        const int barWidth = std::max(4, static_cast<int>(slotWidth * 0.3));
        for (const int i : shown) {
            const SpectrumLine& l = s.lines[static_cast<std::size_t>(i)];
            const int centre =
                plot.left + static_cast<int>((l.massNumber - first + 0.5) * slotWidth);
            // The counted share, left of the slot's centre, with its error bar: ±σ about the
            // share, or for a line without an ion a bar from 0 up to its upper bound.
            const Rect counted =
                between(centre - barWidth - 1, yOf(l.share), centre - 2, plotBottom);
            out.push_back(Fill{counted, Ink::Counted});
            const int x = (counted.left + right(counted)) / 2;
            // Only a line with ions gets a ±σ bar, and its lower end is cut at 0 so it never goes
            // below the axis.
            if (l.count > 0) {
                const int high = yOf(l.share + l.shareError);
                const int low = yOf(std::max(0.0, l.share - l.shareError));
                out.push_back(Stroke{x, high, x, low, 1, Ink::ErrorBar});
                out.push_back(Stroke{x - 3, high, x + 3, high, 1, Ink::ErrorBar});
                out.push_back(Stroke{x - 3, low, x + 3, low, 1, Ink::ErrorBar});
            } else if (l.shareUpperBound) {
                const int high = yOf(*l.shareUpperBound);
                out.push_back(Stroke{x, plotBottom, x, high, 1, Ink::ErrorBar});
                out.push_back(Stroke{x - 3, high, x + 3, high, 1, Ink::ErrorBar});
            }
            // The count above its bar, clear of the error bar and of the rule's line.
            int labelBottom = yOf(countedTop(l));
            // Smaller y is higher on screen, so min puts the count above both the counted top and
            // the rule's line.
            if (!hidden)
                labelBottom = std::min(labelBottom, yOf(l.drawnShare) - 1);
            addLabel(
                out,
                {counted.left - 20, labelBottom - kLineHeight - 1, counted.width + 40, kLineHeight},
                Align::Centre, VAlign::Bottom, std::to_string(l.count), Ink::Counted);
            if (!hidden) {
                // Nature's share, right of the centre.
                const Rect natural =
                    between(centre + 1, yOf(l.naturalShare), centre + barWidth, plotBottom);
                out.push_back(Fill{natural, Ink::Nature});
                // The share of the run's rule, a line across both bars.
                const int ruleY = yOf(l.drawnShare);
                out.push_back(
                    Stroke{counted.left - 3, ruleY, right(natural) + 3, ruleY, 2, Ink::Rule});
            }
            addLabel(out, {centre - 30, plotBottom + 3, 60, kLineHeight}, Align::Centre,
                     VAlign::Top, std::to_string(l.massNumber));
        }
    }
    addLabel(out, {plot.left, plotBottom + 3 + kLineHeight, plot.width, kLineHeight}, Align::Right,
             VAlign::Top, std::string(texts::kMassNumberAxis));
}

void drawLegend(std::vector<Primitive>& out, int left, int width, int y, bool hidden,
                const TextWidth& textWidth) {
    struct Entry {
        Ink ink;
        bool line;
        std::string_view text;
    };
    const Entry entries[] = {
        {Ink::Counted, false, texts::kLegendCounted},
        {Ink::Nature, false, texts::kLegendNature},
        {Ink::Rule, true, texts::kLegendRule},
    };
    int x = left;
    for (const Entry& e : entries) {
        // A hidden sample's legend keeps only the counted entry, because the chart draws nothing
        // else for it.
        if (hidden && e.ink != Ink::Counted)
            continue;
        if (e.line)
            out.push_back(Stroke{x, y + kLineHeight / 2, x + 12, y + kLineHeight / 2, 2, e.ink});
        else
            out.push_back(Fill{{x, y + 3, 12, 10}, e.ink});
        addLabel(out, {x + 16, y, 400, kLineHeight}, Align::Left, VAlign::Middle,
                 std::string(e.text));
        // The next entry starts 16 pixels after the last pixel of this entry's text. That text
        // begins after the 12-pixel swatch and a 4-pixel gap.
        x = x + 16 + textWidth(e.text, Font::Normal) - 1 + 16;
    }
    addLabel(out, {left, y + kLineHeight, width, kLineHeight}, Align::Left, VAlign::Middle,
             std::string(texts::kLegendErrorBars));
}

void drawTable(std::vector<Primitive>& out, const Rect& table, const MassSpectrum& s,
               const Options& options) {
    const auto row = [&](const auto& cells, int top) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // kColumnStarts gives each column's left edge as a fraction of the table width. Each
            // label box is as wide as the whole table.
            const int x = table.left + static_cast<int>(kColumnStarts[i] * table.width);
            addLabel(out, {x, top, table.width, kLineHeight}, Align::Left, VAlign::Middle,
                     std::string(cells[i]));
        }
    };
    int y = table.top;
    row(texts::kTableHeader, y);
    out.push_back(Stroke{table.left, y + kLineHeight, table.left + table.width, y + kLineHeight, 1,
                         Ink::WindowText});
    // The rows come from tableRows, so they are the same lines the chart shows, each one line
    // height below the one before.
    for (const auto& cells : tableRows(s, options)) {
        y += kLineHeight;
        row(cells, y);
    }
}

} // namespace

unsigned rgbOf(Ink ink) {
    // Error bars share WindowText's value; a value outside the listed inks falls through to 0.
    switch (ink) {
    case Ink::Counted:
        return 0x0000FF;
    case Ink::Nature:
        return 0x008000;
    case Ink::Rule:
        return 0xFF0000;
    case Ink::ErrorBar:
    case Ink::WindowText:
        return 0x000000;
    case Ink::Grid:
        return 0xA0B8A0;
    }
    return 0;
}

Parts parts(int width, int height, int lines) {
    // The area inside a margin of kMargin on every side of the given width and height.
    const Rect area{kMargin, kMargin, width - 2 * kMargin, height - 2 * kMargin};
    const int chartTop = area.top + kLineHeight + 6;
    // The chart takes whatever height the title and heightBelowChart(lines) leave, so each further
    // shown line costs the chart one line height.
    const Rect chart{area.left, chartTop, area.width,
                     bottom(area) - chartTop - heightBelowChart(lines) + 1};
    // The table starts below the chart, after the legend's two lines and gaps of 6 and 8 pixels.
    // The totals follow the table after 6 more pixels, and the mean mass sits on the line under
    // them.
    const int tableTop = bottom(chart) + 6 + 2 * kLineHeight + 8;
    const Rect table{area.left, tableTop, area.width, kLineHeight * (lines + 1)};
    const Rect totals{area.left, tableTop + table.height + 6, area.width, kLineHeight};
    return {chart, table, totals};
}

std::vector<int> shownLines(const MassSpectrum& spectrum, const Options& options) {
    std::vector<int> shown;
    for (std::size_t i = 0; i < spectrum.lines.size(); ++i) {
        const SpectrumLine& l = spectrum.lines[i];
        // Without a hidden sample every line is shown. With one, only lines that counted an ion or
        // have a measured mass are shown, so an empty isotope line does not give the substance
        // away.
        if (!options.hiddenSample || l.count > 0 || l.measuredMass)
            shown.push_back(static_cast<int>(i));
    }
    return shown;
}

std::vector<std::array<std::string, spectrumtable::kColumns>>
tableRows(const MassSpectrum& spectrum, const Options& options) {
    std::vector<std::array<std::string, spectrumtable::kColumns>> rows;
    for (const int i : shownLines(spectrum, options)) {
        const SpectrumLine& l = spectrum.lines[static_cast<std::size_t>(i)];
        // The row number is the index among the shown rows, so the numbering has no gaps where
        // lines are left out.
        auto cells = spectrumtable::row(l, static_cast<int>(rows.size()), options.separator);
        if (!l.measuredMass)
            cells[6] = texts::kNotMeasured;
        // For a hidden sample, columns 4 and 5 also get the not-measured text, whatever the line
        // holds.
        if (options.hiddenSample)
            cells[4] = cells[5] = texts::kNotMeasured;
        rows.push_back(std::move(cells));
    }
    return rows;
}

std::vector<Primitive> draw(const MassSpectrum& spectrum, const Options& options, int width,
                            int height, const TextWidth& textWidth) {
    std::vector<Primitive> out;
    const std::vector<int> shown = shownLines(spectrum, options);
    const int lines = static_cast<int>(shown.size());
    const Parts at = parts(width, height, lines);
    const Rect area{kMargin, kMargin, width - 2 * kMargin, height - 2 * kMargin};

    std::string title = options.substanceName;
    // Before any run the title says so instead of giving B2.
    title += spectrum.hasRun ? fill(texts::kTitleFluxDensity, std::to_string(spectrum.b2Millitesla))
                             : std::string(texts::kTitleNoRun);
    addLabel(out, {area.left, area.top, area.width, kLineHeight + 2}, Align::Left, VAlign::Middle,
             title, Ink::WindowText, Font::Title);

    drawChart(out, at.chart, spectrum, shown, options.hiddenSample);
    // The legend starts 6 pixels below the chart, in the room parts leaves between the chart and
    // the table.
    drawLegend(out, area.left, area.width, bottom(at.chart) + 6, options.hiddenSample, textWidth);
    drawTable(out, at.table, spectrum, options);
    addLabel(out, at.totals, Align::Left, VAlign::Middle,
             fill3(texts::kIonNumbers, spectrum.ionsFlown, spectrum.ionsAtPassSpeed,
                   spectrum.ionsMissingPlate));
    out.push_back(
        Label{{at.totals.left, at.totals.top + kLineHeight, at.totals.width, kLineHeight},
              Align::Left,
              VAlign::Middle,
              spectrumtable::meanMassText(spectrum, options.separator, !options.hiddenSample),
              Ink::WindowText,
              Font::Normal});
    return out;
}

std::string summarySentence(const MassSpectrum& spectrum, bool hiddenSample) {
    // A hidden sample is named in the spoken summary with the task's sample text, as it is
    // everywhere else.
    return hiddenSample ? ms::spoken::spectrumSummary(spectrum, ms::texts::taskwindow::kSample)
                        : ms::spoken::spectrumSummary(spectrum);
}

} // namespace ms::presentation::spectrumchart
