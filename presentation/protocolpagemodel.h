#pragma once

#include "controlrows.h"
#include "session.h"
#include "spectrumchart.h"
#include "taskmodel.h"

#include "ionrun.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

/// The printed measurement protocol, "Messprotokoll drucken …", as one A4 page without a front
/// end: its texts, the cells of its results table, and which picture goes where. Top to bottom
/// the page holds (kParts): the title; the substance line with the fields; the apparatus with
/// the plate as the main window shows it; the heading "Messwerte" over the results table; the
/// heading "Massenspektrum" over the spectrum chart as the window "Massenspektrum" draws it at
/// its first size; the prediction beside its line, where there is one; and at the foot of the
/// page the lines for the student's name and the date. A hidden sample is named "Probe X"
/// throughout, and the table and the chart give nothing of it away (resultsmenu::resultsTable,
/// spectrumchart::Options::hiddenSample).
namespace ms::presentation::protocolpage {

/// The parts of the page, in the order they are laid out from the top.
enum class Part {
    Title,
    Substance,
    Apparatus,
    TableHeading,
    Table,
    SpectrumHeading,
    Spectrum,
    Prediction,
    Name,
    Date,
};
inline constexpr std::array kParts = {
    Part::Title,           Part::Substance, Part::Apparatus,  Part::TableHeading, Part::Table,
    Part::SpectrumHeading, Part::Spectrum,  Part::Prediction, Part::Name,         Part::Date};

/// The page's layout on A4 (210 mm × 297 mm, portrait), in millimetres.
inline constexpr double kPageWidthMm = 210;
inline constexpr double kPageHeightMm = 297;
/// The apparatus picture is at most this high, and as wide as the printable area allows,
/// enlarged by nearest neighbour with its proportions kept.
inline constexpr double kApparatusHeightMm = 95;
/// The spectrum chart fills what is left above the foot, but is never lower than this.
inline constexpr double kSpectrumMinimumHeightMm = 30;
/// The room kept free below the chart for the prediction and the foot's lines.
inline constexpr double kBelowSpectrumMm = 22;
/// The name line begins this far above the bottom of the printable area.
inline constexpr double kFootMm = 14;
/// The results table holds at most this many rows, its header included: more would push the
/// chart and the foot off the one page.
inline constexpr int kTableRows = 24;

/// A day of the calendar as the user's clock gives it.
struct Date {
    int day = 1;
    int month = 1;
    int year = 2026;
};

/// "dd.mm.yyyy", as German dates are written: 18.12.2026.
std::string dateText(const Date& date);

/// Everything the page holds besides its pictures' pixels.
struct Page {
    std::string title;
    /// "Substanz: Neon (Ne)     B2 = 40 mT     E = 100 V/m     B = 1,25 mT".
    std::string substance;
    std::string tableHeading;
    /// The results table's cells, its header first, at most kTableRows rows (the results that
    /// "Ergebnisse kopieren" copies, tab-separated there).
    std::vector<std::vector<std::string>> table;
    std::string spectrumHeading;
    /// What the spectrum chart is drawn with (spectrumchart::draw), and its size: the client
    /// area of the window "Massenspektrum" when it first opens. Logical pixels.
    spectrumchart::Options spectrum;
    Rect spectrumSize;
    /// "Vorhersage: …", or none while nothing is to compare.
    std::optional<std::string> prediction;
    /// "Name: ____…" and "Datum: 18.12.2026".
    std::string name;
    std::string date;
};

/// The page for the main window's `current` substance (a hidden sample's while `task` hides
/// it), at B2 = `b2` millitesla, numbers with `separator`, dated `date`.
Page describe(const Session& session, Substance current, const TaskModel& task, int b2,
              char separator, const Date& date);

} // namespace ms::presentation::protocolpage
