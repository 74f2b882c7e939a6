// Which controls of the main window serve which substance.

#include "unit1_substances.h"

#include "texts/mainwindow.h"

namespace Unit1 {

namespace {

constexpr FieldMember kLithiumCounters[] = {&TForm1::Edit11, &TForm1::Edit12};
constexpr FieldMember kBoronCounters[] = {&TForm1::Edit14, &TForm1::Edit17};
constexpr FieldMember kNeonCounters[] = {&TForm1::Edit19, &TForm1::Edit20, &TForm1::Edit22};
constexpr FieldMember kMagnesiumCounters[] = {&TForm1::Edit23, &TForm1::Edit24, &TForm1::Edit25};
constexpr FieldMember kMercuryCounters[] = {&TForm1::Edit28, &TForm1::Edit29, &TForm1::Edit30,
                                            &TForm1::Edit31, &TForm1::Edit32, &TForm1::Edit33,
                                            &TForm1::Edit34};

constexpr const auto& sourceTexts = ms::texts::mainwindow::kIonSourceTexts;

} // namespace

const std::array<SubstanceControls, 5> kSubstances{{
    {ms::Substance::Lithium, &TForm1::BitBtn2, &TForm1::GroupBox1, kLithiumCounters,
     &TForm1::Edit13, sourceTexts[0], 40},
    {ms::Substance::Boron, &TForm1::BitBtn3, &TForm1::GroupBox2, kBoronCounters, &TForm1::Edit18,
     sourceTexts[1], 40},
    {ms::Substance::Neon, &TForm1::BitBtn4, &TForm1::GroupBox3, kNeonCounters, &TForm1::Edit21,
     sourceTexts[2], 40},
    {ms::Substance::Magnesium, &TForm1::BitBtn1, &TForm1::GroupBox4, kMagnesiumCounters,
     &TForm1::Edit26, sourceTexts[3], 40},
    {ms::Substance::Mercury, &TForm1::BitBtn5, &TForm1::GroupBox5, kMercuryCounters,
     &TForm1::Edit27, sourceTexts[4], 250},
}};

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
