/*
 * Holds only constants: the lesson's German texts, grouped by where they appear. The groups are
 * the window's controls, the default task texts, the labels that stand in for a hidden sample's
 * name, the feedback of "Prüfen", the solution, the prediction's messages, the task file's
 * dialogs, the printed protocol and the screen reader's words. Some numbers are written into the
 * texts and are not put in: the 200 ions, the plate's span and the protocol's E and B. They stay
 * as written when the values they describe change elsewhere.
 */
#pragma once

#include <array>
#include <string_view>

/// Every text of the lesson's task: the window "Aufgabe", what the main window shows of a hidden
/// sample, the task file's messages and the printed protocol. UTF-8; %1, %2 … stand for what is
/// put in when the text is shown.
namespace ms::texts::taskwindow {

inline constexpr std::string_view kCaption = "Aufgabe";

// The window's controls.
inline constexpr std::string_view kMassNumbersLabel = "Massenzahlen:";
inline constexpr std::string_view kElementLabel = "Element:";
inline constexpr std::string_view kPredictionBox = "Vorhersage vor dem Lauf";
inline constexpr std::string_view kPredictionIsotopeLabel = "Isotop (Massenzahl):";
inline constexpr std::string_view kPredictionDistanceLabel = "Abstand in cm:";
// The buttons' spoken descriptions below tell them apart: "Auflösen" shows the solution and ends
// the task, while "Aufgabe beenden" ends it without one.
inline constexpr std::string_view kPredict = "Eintragen";
inline constexpr std::string_view kCheck = "Prüfen";
inline constexpr std::string_view kSolve = "Auflösen";
inline constexpr std::string_view kLeave = "Aufgabe beenden";

/// The task text when the task file brings none, or when the window is opened without a task.
inline constexpr std::string_view kDefaultHiddenText =
    "In der Ionenquelle ist eine unbekannte Probe X. Stellen Sie B2 ein, starten Sie einen "
    "Lauf, messen Sie die Linien auf der Photoplatte und tragen Sie die Massenzahlen der "
    "Isotope und das Element ein.";
// Its promise to mark the prediction on the plate after the run is repeated in kPredictionEntered.
inline constexpr std::string_view kDefaultPredictionText =
    "Sagen Sie vor dem Lauf voraus, in welchem Abstand von der Austrittsöffnung die Linie eines "
    "Isotops liegen wird. Nach dem Lauf wird die Vorhersage auf der Photoplatte markiert.";
inline constexpr std::string_view kNoAnswerYet = "Noch nicht geprüft.";

// What the main window shows of a hidden sample: nothing that names it.
inline constexpr std::string_view kSample = "Probe X";
// Each of these texts reads "Probe X" where the substance's name would stand; the five leading
// blanks are part of this one.
inline constexpr std::string_view kSampleSource = "     Probe X";
inline constexpr std::string_view kSampleStart = "start (Probe X)";
inline constexpr std::string_view kSampleBox = "Auswertung: Probe X";
// The 200 ions match the count given in the "Info Massenspektrograph" introduction.
inline constexpr std::string_view kSampleStartDescription =
    "Startet einen Durchlauf mit 200 Ionen der Probe X";

// "Prüfen", line by line, after the masses read so far ("m = 21,96 u ± 0,06 u; …").
inline constexpr std::string_view kReadings = "Ihre Messungen: %1.";
// %1 is the entry's position and %2 the number entered, e.g. "2. Eintrag 22: richtig."
inline constexpr std::string_view kEntryRight = "%1. Eintrag %2: richtig.";
inline constexpr std::string_view kEntryWrong =
    "%1. Eintrag %2: passt zu keiner Linie der Probe. Messen Sie noch einmal nach.";
inline constexpr std::string_view kEntryTwice = "%1. Eintrag %2: schon eingetragen.";
// The entry is quoted here because it is raw text that did not read as a number.
inline constexpr std::string_view kEntryNoNumber = "%1. Eintrag „%2“ ist keine Zahl.";
inline constexpr std::string_view kNoEntries = "Noch keine Massenzahl eingetragen.";
inline constexpr std::string_view kAllFound = "Alle Isotope gefunden.";
// Differs from kAllFound: the plate may show fewer lines than the sample has isotopes, so this
// text counts only the plate's lines.
inline constexpr std::string_view kAllLinesFound = "Alle Linien der Photoplatte gefunden.";
// Points to B2 because it is B2 that moves the lines onto or off the plate.
inline constexpr std::string_view kNoLineOnPlate =
    "Auf der Photoplatte liegt keine Linie dieses Laufs: Stellen Sie B2 anders ein und starten "
    "Sie einen neuen Lauf.";
/// What is still missing, counted among the lines the plate shows.
inline constexpr std::string_view kOneMissing = "Es fehlt noch eine Massenzahl.";
// %1 is the number still missing; a single missing entry has its own singular text, kOneMissing.
inline constexpr std::string_view kSomeMissing = "Es fehlen noch %1 Massenzahlen.";
inline constexpr std::string_view kElementRight = "Element: richtig.";
// %1 is the element as the user entered it.
inline constexpr std::string_view kElementWrong = "Element: „%1“ ist es nicht.";
inline constexpr std::string_view kElementMissing = "Element: noch nicht eingetragen.";
inline constexpr std::string_view kNoRunYet =
    "Noch kein Lauf mit der Probe: Starten Sie zuerst einen Lauf.";

// "Auflösen".
inline constexpr std::string_view kSolution = "Die Probe war %1 (%2) mit den Massenzahlen %3.";

// The prediction.
inline constexpr std::string_view kPredictionNoIsotope =
    "Die Vorhersage braucht eine Massenzahl der gewählten Substanz (%1).";
// The mass number must be a whole number from 1 to 300; %1 in kPredictionNoIsotope names the
// chosen substance.
inline constexpr std::string_view kPredictionNoMassNumber =
    "Die Vorhersage braucht eine ganze Massenzahl von 1 bis 300.";
// %1 is the distance as typed, quoted because it did not read as a number.
inline constexpr std::string_view kPredictionNoDistance = "Der Abstand „%1“ ist keine Zahl in cm.";
inline constexpr std::string_view kPredictionEntered =
    "Vorhersage: Massenzahl %1 bei B2 = %2 mT in %3 cm Abstand. Nach dem Lauf wird sie auf der "
    "Photoplatte markiert.";
// The plate's span, 12,5 cm to 137,25 cm, is written into the text; only the predicted distance is
// put in.
inline constexpr std::string_view kPredictionOffPlate =
    "Vorhersage: %1 cm liegt nicht auf der Photoplatte (12,5 cm bis 137,25 cm).";
// %1 is the predicted distance, %2 the distance of the measured line and %3 the deviation between
// them, all in cm.
inline constexpr std::string_view kPredictionCompared =
    "Vorhersage %1 cm, gemessene Linie %2 cm: Abweichung %3 cm.";
// %2 is the predicted mass number, whose line this run did not bring onto the plate.
inline constexpr std::string_view kPredictionNoLine =
    "Vorhersage %1 cm: Die Linie der Massenzahl %2 liegt in diesem Lauf nicht auf der Platte.";
// %1 is the B2 the prediction was entered for and %2 the B2 of the run.
inline constexpr std::string_view kPredictionOtherB2 =
    "Die Vorhersage galt für B2 = %1 mT; der Lauf hatte %2 mT.";

// The task file.
inline constexpr std::string_view kOpenTask = "Aufgabe öffnen";
inline constexpr std::string_view kSaveTask = "Aufgabe speichern";
// The proposed name's extension matches the one pattern kTaskFileType offers.
inline constexpr std::string_view kTaskFileName = "Aufgabe.msaufgabe";
inline constexpr std::string_view kTaskFileType = "Aufgabe des Massenspektrographen (*.msaufgabe)";
// As in the other "not saved" messages, %1 is the file and %2 the reason.
inline constexpr std::string_view kTaskNotOpened = "Die Aufgabe wurde nicht geöffnet:\n%1\n\n%2";
inline constexpr std::string_view kTaskNotSaved = "Die Aufgabe wurde nicht gespeichert:\n%1\n\n%2";
inline constexpr std::string_view kTaskNotReadable = "Die Datei lässt sich nicht lesen.";

// The printed protocol.
inline constexpr std::string_view kProtocolTitle = "Messprotokoll Massenspektrograph";
// %1 is the substance and %2 the run's B2; E and B of the filter are fixed in the text.
inline constexpr std::string_view kProtocolSubstance =
    "Substanz: %1     B2 = %2 mT     E = 100 V/m     B = 1,25 mT";
inline constexpr std::string_view kProtocolTable = "Messwerte";
inline constexpr std::string_view kProtocolSpectrum = "Massenspektrum";
// The underscores leave a blank for a handwritten name on the printout.
inline constexpr std::string_view kProtocolName = "Name: ________________________________";
inline constexpr std::string_view kProtocolDate = "Datum: %1";
inline constexpr std::string_view kProtocolPrediction = "Vorhersage: %1";
inline constexpr std::string_view kPrintTitle = "Messprotokoll drucken";
// Used with the file and the reason, like the task file's messages; the printer failure below has
// no placeholder.
inline constexpr std::string_view kProtocolNotSaved =
    "Das Messprotokoll wurde nicht gespeichert:\n%1\n\n%2";
inline constexpr std::string_view kProtocolNotPrinted =
    "Das Messprotokoll wurde nicht gedruckt: Der Drucker nimmt es nicht an.";

/// What a screen reader says about the window's controls.
namespace spoken {
inline constexpr std::string_view kTaskText = "Aufgabentext";
inline constexpr std::string_view kMassNumbers = "Gefundene Massenzahlen";
// Tells the user that both a blank and a semicolon separate the entered mass numbers.
inline constexpr std::string_view kMassNumbersDescription =
    "Massenzahlen durch Leerzeichen oder Semikolon getrennt";
inline constexpr std::string_view kElement = "Element der Probe";
inline constexpr std::string_view kPredictionIsotope = "Massenzahl der Vorhersage";
inline constexpr std::string_view kPredictionDistance = "Vorhergesagter Abstand in cm";
// The distance is measured from the exit slit and holds only for the B2 currently set.
inline constexpr std::string_view kPredictionDistanceDescription =
    "Abstand der Linie von der Austrittsöffnung in cm, beim eingestellten B2";
inline constexpr std::string_view kPredict = "Vorhersage eintragen";
inline constexpr std::string_view kCheck = "Prüft die Einträge";
inline constexpr std::string_view kSolve = "Zeigt die Lösung und beendet die Aufgabe";
inline constexpr std::string_view kLeave = "Beendet die Aufgabe ohne Lösung";
inline constexpr std::string_view kFeedback = "Ergebnis der Prüfung";
} // namespace spoken

} // namespace ms::texts::taskwindow
