/*
 * Maps each substance to the names of its controls: its start button, evaluation box, count
 * fields, mass field, the source text it shows and the B2 position it sets. Rows follow the order
 * of the substance box's items, so a row's index is the item's index.
 */
#include "mainwindowsubstances.h"

#include "texts/mainwindow.h"

#include <array>

namespace ms::presentation {

namespace {

constexpr std::string_view kLithiumCounters[] = {"Edit11", "Edit12"};
constexpr std::string_view kBoronCounters[] = {"Edit14", "Edit17"};
constexpr std::string_view kNeonCounters[] = {"Edit19", "Edit20", "Edit22"};
constexpr std::string_view kMagnesiumCounters[] = {"Edit23", "Edit24", "Edit25"};
constexpr std::string_view kMercuryCounters[] = {"Edit28", "Edit29", "Edit30", "Edit31",
                                                 "Edit32", "Edit33", "Edit34"};

constexpr const auto& kSourceTexts = ms::texts::mainwindow::kIonSourceTexts;

// Mercury sets B2 to 250; the other four substances set it to 40.
constexpr std::array<SubstanceControlNames, 5> kRows{{
    {Substance::Lithium, "BitBtn2", "GroupBox1", kLithiumCounters, "Edit13", kSourceTexts[0], 40},
    {Substance::Boron, "BitBtn3", "GroupBox2", kBoronCounters, "Edit18", kSourceTexts[1], 40},
    {Substance::Neon, "BitBtn4", "GroupBox3", kNeonCounters, "Edit21", kSourceTexts[2], 40},
    {Substance::Magnesium, "BitBtn1", "GroupBox4", kMagnesiumCounters, "Edit26", kSourceTexts[3],
     40},
    {Substance::Mercury, "BitBtn5", "GroupBox5", kMercuryCounters, "Edit27", kSourceTexts[4], 250},
}};

} // namespace

std::span<const SubstanceControlNames> mainWindowSubstances() {
    return kRows;
}

const SubstanceControlNames& substanceControlNames(Substance substance) {
    for (const SubstanceControlNames& row : kRows)
        if (row.substance == substance)
            return row;
    // A substance not found in the table gets the neon row.
    return kRows[2];
}

} // namespace ms::presentation
