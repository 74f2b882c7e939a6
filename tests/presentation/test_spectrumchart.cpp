// The window "Massenspektrum" as primitives: error bars as long as the run's uncertainty, an
// upper bound for an empty line, the parts where the front end's screen reader looks for them,
// and a hidden sample that nothing in the window names.

#include "spectrumchart.h"

#include "massspectrum.h"
#include "runrecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

namespace {

namespace chart = ms::presentation::spectrumchart;
using ms::Substance;

constexpr int kWidth = 560;
constexpr int kHeight = 569;

/// Six pixels a character: enough for the layout, which only places the legend's entries by it.
int textWidth(std::string_view text, chart::Font) {
    return static_cast<int>(6 * text.size());
}

/// A neon run at 40 mT with `n20` ions of 20, `n21` of 21 and `n22` of 22 at the pass speed.
ms::RunRecord neonRun(int n20, int n21, int n22) {
    ms::RunRecord record(Substance::Neon);
    record.startRun(40);
    const int counts[] = {n20, n21, n22};
    const int landing[] = {331, 348, 364};
    for (int line = 0; line < 3; ++line)
        for (int i = 0; i < counts[line]; ++i) {
            ms::IonOutcome ion;
            ion.passedFilter = true;
            ion.line = line;
            ion.landingOffset = landing[line];
            ion.markedOnPlate = true;
            record.recordIon(ion);
        }
    return record;
}

std::vector<chart::Primitive> draw(const ms::MassSpectrum& s, bool hidden = false) {
    chart::Options options;
    options.substanceName = hidden ? "Probe X" : "Neon (Ne)";
    options.hiddenSample = hidden;
    return chart::draw(s, options, kWidth, kHeight, textWidth);
}

std::vector<chart::Label> labels(const std::vector<chart::Primitive>& all) {
    std::vector<chart::Label> found;
    for (const auto& p : all)
        if (const auto* l = std::get_if<chart::Label>(&p))
            found.push_back(*l);
    return found;
}

template <typename T> int countOf(const std::vector<chart::Primitive>& all, chart::Ink ink) {
    return static_cast<int>(std::count_if(all.begin(), all.end(), [ink](const auto& p) {
        const auto* t = std::get_if<T>(&p);
        return t && t->ink == ink;
    }));
}

/// The vertical error-bar strokes, in the order of the lines: (top, bottom) in pixels.
std::vector<std::pair<int, int>> errorBars(const std::vector<chart::Primitive>& all) {
    std::vector<std::pair<int, int>> bars;
    for (const auto& p : all)
        if (const auto* s = std::get_if<chart::Stroke>(&p))
            if (s->ink == chart::Ink::ErrorBar && s->x1 == s->x2)
                bars.emplace_back(std::min(s->y1, s->y2), std::max(s->y1, s->y2));
    return bars;
}

/// The y of the share axis' ticks by their text ("0 %", "20 %" …).
int tickY(const std::vector<chart::Primitive>& all, const std::string& text) {
    for (const chart::Label& l : labels(all))
        if (l.text == text && l.align == chart::Align::Right)
            return l.box.top + l.box.height / 2;
    ADD_FAILURE() << "no tick " << text;
    return 0;
}

TEST(SpectrumChart, ErrorBarsSpanTheShareThatTheRunsStatisticsGive) {
    // 142, 1 and 24 of 167: 20's share 0.850 ± 0.0297 (binomial, widened by neon's 9 %
    // carry-over), 21's 0.006 ± 0.0064.
    const ms::MassSpectrum s = ms::massSpectrum(neonRun(142, 1, 24));
    const auto all = draw(s);
    const int zero = tickY(all, "0 %");
    const double pixelsPerShare = (zero - tickY(all, "100 %")) / 1.0;
    const auto bars = errorBars(all);
    ASSERT_EQ(bars.size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        const double drawn = (bars[i].second - bars[i].first) / pixelsPerShare;
        // From share + σ down to share − σ, or to 0 where σ exceeds the share.
        const double spanned =
            s.lines[i].shareError + std::min(s.lines[i].share, s.lines[i].shareError);
        EXPECT_NEAR(drawn, spanned, 2.0 / pixelsPerShare) << i;
    }
    // Not the ±√N/T of a Poisson count, which for 20 is ±7.1 %: about 2.4 times as long.
    EXPECT_LT(bars[0].second - bars[0].first, 0.5 * 2 * 0.0714 * pixelsPerShare);
}

TEST(SpectrumChart, AnEmptyLineShowsItsUpperBoundFromZero) {
    const ms::MassSpectrum s = ms::massSpectrum(neonRun(150, 0, 12));
    ASSERT_TRUE(s.lines[1].shareUpperBound);
    const auto all = draw(s);
    const int zero = tickY(all, "0 %");
    const double pixelsPerShare = zero - tickY(all, "100 %");
    const auto bars = errorBars(all);
    ASSERT_EQ(bars.size(), 3U);
    EXPECT_EQ(bars[1].second, zero) << "the bound's bar starts at 0";
    EXPECT_NEAR((zero - bars[1].first) / pixelsPerShare, *s.lines[1].shareUpperBound,
                1 / pixelsPerShare);
    // The table says it in words, with no "0 ± 0,0".
    const auto rows = chart::tableRows(s, {});
    EXPECT_EQ(rows[1][2], "0");
    EXPECT_EQ(rows[1][3].substr(0, 2), "< ");
}

TEST(SpectrumChart, PartsLieWhereTheyAreDrawn) {
    const ms::MassSpectrum s = ms::massSpectrum(neonRun(10, 1, 2));
    const auto all = draw(s);
    const chart::Parts at = chart::parts(kWidth, kHeight, 3);
    const auto texts = labels(all);
    const auto header = std::find_if(texts.begin(), texts.end(),
                                     [](const chart::Label& l) { return l.text == "Linie"; });
    ASSERT_NE(header, texts.end());
    EXPECT_EQ(header->box.top, at.table.top);
    EXPECT_EQ(header->box.left, at.table.left);
    const auto totals = std::find_if(texts.begin(), texts.end(), [](const chart::Label& l) {
        return l.text.starts_with("Ionen gestartet: 13");
    });
    ASSERT_NE(totals, texts.end());
    EXPECT_EQ(totals->box.top, at.totals.top);
    // Everything lies inside the window, below the title and above its bottom margin.
    for (const chart::Label& l : texts) {
        EXPECT_GE(l.box.top, 0) << l.text;
        EXPECT_LE(l.box.top + l.box.height, kHeight - chart::kMargin) << l.text;
    }
    EXPECT_EQ(texts.back().text, "mittlere Atommasse: erst alle Linien messen, IUPAC: 20,180 u");
}

TEST(SpectrumChart, AHiddenSampleShowsOnlyWhatWasCountedOrMeasured) {
    ms::RunRecord record = neonRun(30, 0, 0);
    ms::IonOutcome slow;
    record.recordIon(slow); // an ion that did not pass the filter
    const ms::MassSpectrum counted = ms::massSpectrum(record);

    const auto all = draw(counted, true);
    EXPECT_EQ(countOf<chart::Fill>(all, chart::Ink::Nature), 0);
    EXPECT_EQ(countOf<chart::Stroke>(all, chart::Ink::Rule), 0);
    std::vector<std::string> massNumbers;
    for (const chart::Label& l : labels(all)) {
        for (const char* giveaway : {"Neon", "Ne)", "IUPAC", "Zufallsregel", "21", "22"})
            EXPECT_EQ(l.text.find(giveaway), std::string::npos) << l.text;
        if (l.valign == chart::VAlign::Top && l.align == chart::Align::Centre)
            massNumbers.push_back(l.text);
    }
    EXPECT_EQ(massNumbers, std::vector<std::string>{"20"});
    const auto rows = chart::tableRows(counted, {.hiddenSample = true});
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0][4], "–");
    EXPECT_EQ(rows[0][5], "–");

    // Before anything is counted no mass number stands on the axis.
    const ms::MassSpectrum none = ms::massSpectrum(neonRun(0, 0, 0));
    for (const chart::Label& l : labels(draw(none, true)))
        EXPECT_FALSE(l.valign == chart::VAlign::Top && l.align == chart::Align::Centre) << l.text;
    // Without the hidden sample every isotope stands there.
    int shown = 0;
    for (const chart::Label& l : labels(draw(none)))
        shown += l.valign == chart::VAlign::Top && l.align == chart::Align::Centre ? 1 : 0;
    EXPECT_EQ(shown, 3);
}

} // namespace
