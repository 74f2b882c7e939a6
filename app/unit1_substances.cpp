// Which controls of the main window serve which substance.

#include "unit1_substances.h"

#include "substances.h"
#include "texts/mainwindow.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace Unit1 {

namespace {

constexpr FieldMember kLithiumCounters[] = {&TForm1::Edit11, &TForm1::Edit12};
constexpr FieldMember kBoronCounters[] = {&TForm1::Edit14, &TForm1::Edit17};
constexpr FieldMember kNeonCounters[] = {&TForm1::Edit19, &TForm1::Edit20, &TForm1::Edit22};
constexpr FieldMember kMagnesiumCounters[] = {&TForm1::Edit23, &TForm1::Edit24, &TForm1::Edit25};
constexpr FieldMember kMercuryCounters[] = {&TForm1::Edit28, &TForm1::Edit29, &TForm1::Edit30,
                                            &TForm1::Edit31, &TForm1::Edit32, &TForm1::Edit33,
                                            &TForm1::Edit34};

/// The controls that serve one substance, named by the substance's symbol: its start button,
/// its evaluation box with a counter field per mass number and the mass field, and B2 when it
/// is chosen (millitesla).
struct BoxControls {
    std::string_view symbol;
    QPushButton* TForm1::*startButton;
    QGroupBox* TForm1::*evaluationBox;
    std::span<const FieldMember> counterFields;
    FieldMember massField;
    int b2Position;
};

constexpr BoxControls kBoxes[] = {
    {"Li", &TForm1::BitBtn2, &TForm1::GroupBox1, kLithiumCounters, &TForm1::Edit13, 40},
    {"B", &TForm1::BitBtn3, &TForm1::GroupBox2, kBoronCounters, &TForm1::Edit18, 40},
    {"Ne", &TForm1::BitBtn4, &TForm1::GroupBox3, kNeonCounters, &TForm1::Edit21, 40},
    {"Mg", &TForm1::BitBtn1, &TForm1::GroupBox4, kMagnesiumCounters, &TForm1::Edit26, 40},
    {"Hg", &TForm1::BitBtn5, &TForm1::GroupBox5, kMercuryCounters, &TForm1::Edit27, 250},
};

/// The controls of the substance with `symbol`. A substance without them is a fault of the
/// build, told before any window exists.
const BoxControls& boxOf(std::string_view symbol) {
    for (const BoxControls& box : kBoxes)
        if (box.symbol == symbol)
            return box;
    std::fprintf(stderr, "Massenspektrograph: no evaluation box for the substance %.*s\n",
                 static_cast<int>(symbol.size()), symbol.data());
    std::abort();
}

/// One row per substance of the substance table, in its order, which is the order of the
/// radio items and of their ion source texts.
std::array<SubstanceControls, 5> substanceControls() {
    const std::span<const ms::SubstanceData> table = ms::substanceTable();
    std::array<SubstanceControls, 5> rows{};
    if (table.size() != rows.size()) {
        std::fprintf(stderr, "Massenspektrograph: %zu substances, %zu evaluation boxes\n",
                     table.size(), rows.size());
        std::abort();
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const BoxControls& box = boxOf(table[i].symbol);
        rows[i] = {table[i].substance, box.startButton, box.evaluationBox,
                   box.counterFields,  box.massField,   ms::texts::mainwindow::kIonSourceTexts[i],
                   box.b2Position};
    }
    return rows;
}

} // namespace

const std::array<SubstanceControls, 5> kSubstances = substanceControls();

int itemOf(ms::Substance substance) {
    for (std::size_t i = 0; i < kSubstances.size(); ++i)
        if (kSubstances[i].substance == substance)
            return static_cast<int>(i);
    return -1;
}

const SubstanceControls& controlsOf(ms::Substance substance) {
    return kSubstances[static_cast<std::size_t>(itemOf(substance))];
}

} // namespace Unit1
