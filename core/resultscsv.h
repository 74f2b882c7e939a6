#pragma once

#include "massspectrum.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The results of a session as a CSV file that a spreadsheet in the German setting opens
/// cell by cell: UTF-8 with a byte order mark (so that spreadsheets that guess the encoding
/// take UTF-8), fields separated by semicolons, decimal commas, lines ending in CR LF, and a
/// field quoted in double quotes (its quotes doubled) only where it holds a semicolon, a quote
/// or a line break. Every number cell is a plain number; what is not known stays empty.
namespace ms::resultscsv {

/// The block above the table: what the results were made with.
struct Header {
    /// The substance chosen, as the program names it ("Neon (Ne)"), or "Probe X".
    std::string substance;
    /// The deflection field B2 set now. Millitesla.
    int b2Millitesla = 0;
    /// The velocity filter's electric field. V/m.
    double filterFieldE = 100;
    /// The velocity filter's magnetic field. Millitesla.
    double filterFieldBMillitesla = 1.25;
    /// When the file was written, as the user's calendar shows it ("17.12.2026 19:05").
    std::string date;
    /// The seed of the random stream where one was given; empty where the runs were seeded
    /// from the clock.
    std::optional<std::uint64_t> seed;
    /// A task with a hidden sample: nothing may name the substance, so the rows hold only the
    /// lines counted or measured, and nature's shares stay empty.
    bool hiddenSample = false;
};

/// The results of one substance: its name in the rows, and its spectrum.
struct Substance {
    std::string name;
    MassSpectrum spectrum;
};

/// The whole file: the header block as "name;value" lines, an empty line, then the table's
/// header and one row per line of each substance that has had a run: substance, B2 of the run
/// (mT), line, mass number, count, share (%), its ±σ (%), the 95 % upper bound of an empty
/// line's share (%), the measured mass (u), its ±Δm (u), the B2 it was measured at (mT), and
/// nature's share (%).
std::string write(const Header& header, const std::vector<Substance>& substances);

/// A field as it stands in the file: quoted where it holds a semicolon, a quote or a line
/// break.
std::string field(std::string_view text);

} // namespace ms::resultscsv
