#pragma once

#include <string_view>

/// Every text of the main window's results menu and of its picture file dialog. UTF-8.
namespace ms::texts::resultsmenu {

/// What a screen reader calls the menu.
inline constexpr std::string_view kMenu = "Ergebnisse";
/// The menu's entries, top to bottom.
inline constexpr std::string_view kShowSpectrum = "Massenspektrum anzeigen";
inline constexpr std::string_view kSavePicture = "Bild speichern …";
inline constexpr std::string_view kCopyResults = "Ergebnisse kopieren";
inline constexpr std::string_view kSaveResults = "Ergebnisse speichern …";
/// The lesson's entries, below the others.
inline constexpr std::string_view kUnknownSample = "Unbekannte Probe";
inline constexpr std::string_view kPrediction = "Vorhersage vor dem Lauf …";
inline constexpr std::string_view kOpenTask = "Aufgabe öffnen …";
inline constexpr std::string_view kSaveTask = "Aufgabe speichern …";
inline constexpr std::string_view kPrintProtocol = "Messprotokoll drucken …";

/// The caption of the file dialog and of its messages.
inline constexpr std::string_view kSavePictureTitle = "Bild speichern";
/// The file name the dialog proposes and the one file type it offers.
inline constexpr std::string_view kPictureFileName = "Massenspektrograph.png";
inline constexpr std::string_view kPictureFileType = "PNG-Bild (*.png)";

/// "Ergebnisse speichern …": the caption of its file dialog and messages, the file name the
/// dialog proposes, the one file type it offers, and the message of a failed write (%1 the
/// file, %2 why).
inline constexpr std::string_view kSaveResultsTitle = "Ergebnisse speichern";
inline constexpr std::string_view kResultsFileName = "Ergebnisse.csv";
inline constexpr std::string_view kResultsFileType = "CSV-Datei für Tabellenkalkulationen (*.csv)";
inline constexpr std::string_view kResultsNotSaved =
    "Die Ergebnisse wurden nicht gespeichert:\n%1\n\n%2";
/// The date in the file's header, in Qt's date format.
inline constexpr std::string_view kResultsDateFormat = "dd.MM.yyyy HH:mm";

} // namespace ms::texts::resultsmenu
