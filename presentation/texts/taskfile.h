#pragma once

#include <string_view>

/// The words of a task file and what its reader says about a file it cannot take. UTF-8; %1
/// and %2 stand for what is put in (a line number, a key, a value).
namespace ms::texts::taskfile {

/// The first line of every task file; the number is the file's format.
inline constexpr std::string_view kHeader = "Massenspektrograph-Aufgabe 1";

// The keys, one per line, each followed by ": " and its value.
inline constexpr std::string_view kSampleKey = "Probe";
inline constexpr std::string_view kSubstanceKey = "Substanz";
inline constexpr std::string_view kB2Key = "B2";
inline constexpr std::string_view kSeedKey = "Startwert";
inline constexpr std::string_view kQuestionsKey = "Fragen";
inline constexpr std::string_view kTextKey = "Text";

// The values.
inline constexpr std::string_view kHidden = "verborgen";
inline constexpr std::string_view kShown = "sichtbar";
inline constexpr std::string_view kRandomSubstance = "zufällig";
inline constexpr std::string_view kFree = "frei";
inline constexpr std::string_view kMassNumbers = "Massenzahlen";
inline constexpr std::string_view kElement = "Element";
inline constexpr std::string_view kPrediction = "Vorhersage";

// Why a file is not taken.
inline constexpr std::string_view kTooLarge =
    "Die Datei ist zu groß für eine Aufgabe (höchstens 8 KiB).";
inline constexpr std::string_view kEmpty = "Die Datei ist leer.";
inline constexpr std::string_view kNotUtf8 = "Die Datei ist keine UTF-8-Textdatei.";
inline constexpr std::string_view kNotATask =
    "Die Datei ist keine Aufgabe des Massenspektrographen: Ihre erste Zeile muss "
    "„Massenspektrograph-Aufgabe 1“ lauten.";
inline constexpr std::string_view kControlCharacter = "Zeile %1 enthält ein Steuerzeichen.";
inline constexpr std::string_view kLineTooLong = "Zeile %1 ist zu lang (höchstens 300 Zeichen).";
inline constexpr std::string_view kNoKey = "Zeile %1 hat nicht die Form „Angabe: Wert“.";
inline constexpr std::string_view kUnknownKey = "Zeile %1: Die Angabe „%2“ gibt es nicht.";
inline constexpr std::string_view kTwice = "Zeile %1: Die Angabe „%2“ steht doppelt in der Datei.";
inline constexpr std::string_view kBadValue = "Zeile %1: „%2“ ist kein gültiger Wert für „%3“.";
inline constexpr std::string_view kMissing = "Die Angabe „%1“ fehlt.";
inline constexpr std::string_view kTooManyTextLines =
    "Der Aufgabentext ist zu lang (höchstens 20 Zeilen).";
inline constexpr std::string_view kNothingAsked =
    "Die Aufgabe fragt nichts: „Fragen“ nennt weder Massenzahlen, Element noch Vorhersage.";
inline constexpr std::string_view kHiddenNeedsAnswers =
    "Eine verborgene Probe braucht die Frage nach den Massenzahlen oder dem Element.";

} // namespace ms::texts::taskfile
