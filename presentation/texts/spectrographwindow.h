#pragma once

#include <array>
#include <string_view>

/// Every text of the window "Info Massenspektrograph". UTF-8; blanks are part of the texts.
namespace ms::texts::spectrographwindow {

inline constexpr std::string_view kCaption = "Info Massenspektrograph";
/// The introduction; the numbers (1) to (4) are the markers in the screenshot below it.
inline constexpr std::array<std::string_view, 11> kIntroduction = {
    "In einer Ionenquelle (1) werden Atome bzw. Moleküle ionisiert und beschleunigt.  Die "
    "beschleunigten Ionen treten ",
    "mit unterschiedlichen Geschwindigkeiten in das Geschwindigkeitsfilter (2) ein.Durch Wahl der "
    "gekreuzten Felder ",
    "wird erreicht, dass nur Teilchen mit einer bestimmten Geschwindigkeit das Filter unabgelenkt "
    "durchlaufen.Dann  ",
    "treten sie in das Ablenkfeld B2  (3) ein. Dort beschreiben sie Kreisbahnen, deren Radien "
    "abhängig von der ",
    "Masse der Teilchen sind.Auf der Photoplatte (4) werden die Teilchen sichtbar gemacht.",
    "",
    "In der Simulation treten 200 Teilchen unterschiedlicher Masse und mit Geschwindigkeiten "
    "zwischen 1000 m/s und ",
    "200000 m/s aus der Ionenquelle aus.Durch einen Zufallsgenerator  wird erreicht, dass ca. 80% "
    "die Geschwindigkeit ",
    "80000 m/s haben.Diese durchlaufen den Kondensator unabgelenkt.Die Häufigkeit der "
    "verschiedenen Isotope wird ",
    "ebenfalls durch einen Zufallsgenerator den realen Isotopenhäufigkeiten angenähert. ",
    "",
};

/// How a line on the plate is turned into a mass, and a hint for the filter window.
inline constexpr std::array<std::string_view, 19> kEvaluation = {
    "Durch Klick auf die Linie auf der ",
    "Photoplatte wird nach der Formel ",
    "m=e·B·r/v die Masse der Teilchen ",
    "berechnet und in Vielfachen der ",
    "atomaren Masseneinheit u ",
    "angegeben. Der Radius r ist die ",
    "Hälfte des Abstandes Mauszeiger-",
    "Austrittsöffnung.",
    "Bei Quecksilber erkennt man, dass ",
    "das Auflösungsvermögen des ",
    "Spektrographen nicht ausreichend ",
    "ist.",
    "",
    "Unter 'Info Filter' kann man die ",
    "Wirkung der verschiedenen ",
    "Parameter untersuchen. ",
    "Interessant sind z.B. Bahnen von ",
    "Protonen (m=1) mit  v= 12 000m/s ; ",
    "E= 12 V/m  und B= 3 mT !        ",
};

/// The caption of the photograph.
inline constexpr std::array<std::string_view, 2> kPhotoCaption = {
    "Das Photo zeigt Velmar mit seinemMassenspektrographen .",
    "1919 Cavendish Laboratory, Cambridge UK",
};

/// What a screen reader says about the controls.
namespace spoken {
inline constexpr std::string_view kIntroduction = "Einführung";
inline constexpr std::string_view kEvaluation = "Auswertung der Photoplatte";
inline constexpr std::string_view kPhotoCaption = "Bildunterschrift des Photos";
inline constexpr std::string_view kScreenshot = "Bildschirmfoto des Programms";
inline constexpr std::string_view kScreenshotDescription =
    "Mit den Marken 1 Ionenquelle, 2 Geschwindigkeitsfilter, 3 Ablenkfeld B2, 4 Photoplatte";
inline constexpr std::string_view kPhoto = "Photo";
inline constexpr std::string_view kPhotoDescription =
    "Velmar mit seinem Massenspektrographen, 1919";
inline constexpr std::string_view kPhotoFrame = "Rahmen des Photos";
} // namespace spoken

} // namespace ms::texts::spectrographwindow
