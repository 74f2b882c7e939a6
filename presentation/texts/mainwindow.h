#pragma once

#include <array>
#include <string_view>

/// Every text of the main window "Massenspektrograph": its caption, the captions and texts of
/// its controls, and what a screen reader says about each. UTF-8; blanks are part of the texts.
namespace ms::texts::mainwindow {

/// The caption: the program's name, the collection's name and the author's, spaced out across
/// the title bar (41 and 31 blanks).
inline constexpr std::string_view kCaption =
    "Massenspektrograph                                         KALMIROX                           "
    "    H.Dormik";

// The picture area.
inline constexpr std::string_view kElectricField = "E=100 V/m";
inline constexpr std::string_view kMagneticField = "B=1,25 mT";
/// The ion number before the first ion.
inline constexpr std::string_view kNoIon = "0";
inline constexpr std::string_view kPlate = "Photoplatte";
/// The line under the plate; two blanks after "horizontaler".
inline constexpr std::string_view kDistanceLine =
    "Mauszeiger: horizontaler  Abstand von der Austrittsöffnung:";
inline constexpr std::string_view kCentimetres = "cm";
/// The caption under the portrait.
inline constexpr std::array<std::string_view, 2> kPortraitCaption = {"Velmar", "1877-1945"};

// The button column.
inline constexpr std::string_view kSubstance = "Substanz";
/// The items of the substance group, in their order.
inline constexpr std::array<std::string_view, 5> kSubstanceItems = {
    "Litium (Li)", "Bor (B)", "Neon (Ne)", "Magnesium (Mg)", "Quecksilber (Hg)"};
inline constexpr std::string_view kStartLithium = "start (Li)";
inline constexpr std::string_view kStartBoron = "start (B)";
inline constexpr std::string_view kStartNeon = "start (Ne)";
inline constexpr std::string_view kStartMagnesium = "start (Mg)";
inline constexpr std::string_view kStartMercury = "start (Hg)";
inline constexpr std::string_view kNew = "Neu";
inline constexpr std::string_view kCancel = "Abbruch";
inline constexpr std::string_view kInfoFilter = "Info Filter";
inline constexpr std::string_view kInfoSource = "Info Ionenquelle";
inline constexpr std::string_view kInfoSpectrograph = "Info Spektrograph";
inline constexpr std::string_view kCollection = "KALMIROX";

// The evaluation boxes; the lithium caption has a blank before its colon.
inline constexpr std::string_view kLithiumBox = "Auswertung : Litium (Li)";
inline constexpr std::string_view kBoronBox = "Auswertung: Bor (B)";
inline constexpr std::string_view kNeonBox = "Auswertung: Neon (Ne)";
inline constexpr std::string_view kMagnesiumBox = "Auswertung: Magnesium (Mg)";
inline constexpr std::string_view kMercuryBox = "Auswertung: Quecksilber (Hg)";
inline constexpr std::string_view kCountHeading = "Anzahl Punkte:";
/// The caption of plate line n is kLineCaptions[n - 1].
inline constexpr std::array<std::string_view, 7> kLineCaptions = {
    "1.Linie", "2.Linie", "3.Linie", "4.Linie", "5.Linie", "6.Linie", "7.Linie"};
/// A count field before the first run.
inline constexpr std::string_view kNoCount = "0";
inline constexpr std::string_view kNucleons = "Nukleonen";
/// The hint in every box; the first two lines end with a blank.
inline constexpr std::array<std::string_view, 3> kEvaluationHint = {
    "Die Massenzahl des Ions erhält man ", "durch Anklicken der entsprechenden ",
    "Linie auf der Photoplatte."};

/// What a screen reader says: the names and descriptions of the controls.
namespace spoken {
inline constexpr std::string_view kApparatus = "Aufbau des Massenspektrographen";
inline constexpr std::string_view kApparatusDescription =
    "Ionenquelle unten, darüber Geschwindigkeitsfilter und Ablenkfeld B2, rechts vom "
    "Filterausgang die Photoplatte; die Ionenbahnen werden blau eingezeichnet";
/// The plate; after a measurement kPlateWithMass, with %1 standing for the mass.
inline constexpr std::string_view kPlate = "Photoplatte";
inline constexpr std::string_view kPlateWithMass = "Photoplatte, gemessene Masse %1 u";
inline constexpr std::string_view kPlateDescription =
    "Messen: Pfeiltasten bewegen die Messmarke um eine Spalte, Bild auf und Bild ab um zehn, "
    "Pos1 und Ende an die Ränder, Strg+Pfeil rechts und links zur nächsten und vorigen Linie; "
    "Leertaste oder Eingabetaste misst die Masse";
inline constexpr std::string_view kPortrait = "Porträt";
inline constexpr std::string_view kPortraitDescription = "Velmar, 1877-1945";
inline constexpr std::string_view kPortraitFrame = "Rahmen des Porträts";
inline constexpr std::string_view kB2 = "Ablenkfeld B2";
inline constexpr std::string_view kB2Description =
    "Magnetische Flussdichte des Ablenkfelds in Millitesla, 1 bis 400";
inline constexpr std::string_view kB2Value = "Ablenkfeld B2 in mT";
inline constexpr std::string_view kIonNumber = "Ionennummer";
inline constexpr std::string_view kIonNumberDescription = "Nummer des Ions, das gerade fliegt";
inline constexpr std::string_view kSourceSubstance = "Substanz in der Ionenquelle";
inline constexpr std::string_view kPlateLabel = "Beschriftung Photoplatte";
inline constexpr std::string_view kDistanceLabel = "Beschriftung Abstand";
inline constexpr std::string_view kDistance = "Abstand in cm";
inline constexpr std::string_view kDistanceDescription =
    "Abstand des Mauszeigers von der Austrittsöffnung in cm";
inline constexpr std::string_view kCentimetresLabel = "Einheit cm";
inline constexpr std::string_view kPortraitCaption = "Bildunterschrift des Porträts";
inline constexpr std::string_view kSubstanceDescription =
    "Untersuchte Substanz; die Pfeiltasten wählen die vorige oder nächste";
inline constexpr std::string_view kStartLithium = "Startet einen Durchlauf mit 200 Lithium-Ionen";
inline constexpr std::string_view kStartBoron = "Startet einen Durchlauf mit 200 Bor-Ionen";
inline constexpr std::string_view kStartNeon = "Startet einen Durchlauf mit 200 Neon-Ionen";
inline constexpr std::string_view kStartMagnesium =
    "Startet einen Durchlauf mit 200 Magnesium-Ionen";
inline constexpr std::string_view kStartMercury =
    "Startet einen Durchlauf mit 200 Quecksilber-Ionen";
inline constexpr std::string_view kNew =
    "Löscht die Ionenbahnen und die Punkte auf der Photoplatte";
inline constexpr std::string_view kCancel =
    "Beendet den laufenden Durchlauf nach dem fliegenden Ion";
inline constexpr std::string_view kInfoFilter = "Öffnet das Fenster zum Geschwindigkeitsfilter";
inline constexpr std::string_view kInfoSource = "Öffnet die Angaben zu den Elementen und Isotopen";
inline constexpr std::string_view kInfoSpectrograph =
    "Öffnet die Erklärung des Massenspektrographen";
inline constexpr std::string_view kCollection = "Öffnet die Angaben zur Programmsammlung KALMIROX";
/// The lithium box, spoken without the blank before its colon.
inline constexpr std::string_view kLithiumBox = "Auswertung: Litium (Li)";
/// Count field n is kLines[n - 1], described by kLineDescriptions[n - 1]: on the screen the
/// fields have only their labels "1.Linie" ..., spoken they say what is counted.
inline constexpr std::array<std::string_view, 7> kLines = {
    "1. Linie", "2. Linie", "3. Linie", "4. Linie", "5. Linie", "6. Linie", "7. Linie"};
inline constexpr std::array<std::string_view, 7> kLineDescriptions = {
    "Anzahl Punkte der 1. Linie", "Anzahl Punkte der 2. Linie", "Anzahl Punkte der 3. Linie",
    "Anzahl Punkte der 4. Linie", "Anzahl Punkte der 5. Linie", "Anzahl Punkte der 6. Linie",
    "Anzahl Punkte der 7. Linie"};
inline constexpr std::string_view kMass = "Masse in u";
inline constexpr std::string_view kMassDescription =
    "Masse des Ions der angeklickten Linie in atomaren Masseneinheiten (Nukleonen)";
inline constexpr std::string_view kEvaluationHint = "Hinweis zur Auswertung";
} // namespace spoken

} // namespace ms::texts::mainwindow
