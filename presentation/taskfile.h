#pragma once

#include "ionrun.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ms::presentation {

/// A lesson's task as a teacher prepares it and a class shares it in a file.
struct TaskSettings {
    /// Whether the sample in the ion source is hidden ("Probe X").
    bool hidden = true;
    /// The substance in the ion source; none: one chosen from the seed, the same for every
    /// student who opens the file.
    std::optional<Substance> substance;
    /// A deflection field B2 that the task fixes; none: the students set it. Millitesla, 1 to
    /// 400.
    std::optional<int> fixedB2;
    /// Every run of the task starts the random stream with this value, so every student who
    /// runs at the same B2 sees the same run.
    std::uint64_t seed = 1;
    /// Which answers the task asks for.
    bool askMassNumbers = true;
    bool askElement = true;
    bool askPrediction = false;
    /// The task text, lines separated by '\n'; empty: the window's own text.
    std::string text;

    /// The substance of the task: the one named, or the one the seed chooses.
    Substance sample() const;

    friend bool operator==(const TaskSettings&, const TaskSettings&) = default;
};

/// The seed nearest below `seed` (or above it, near 0) that chooses `substance` as the sample of
/// a task naming none (TaskSettings::sample): a task saved with it says "Substanz: zufällig",
/// and a glance at the file does not tell its hidden sample.
std::uint64_t seedChoosing(Substance substance, std::uint64_t seed);

/// What reading a task file came to: the settings, or a German message that says what is wrong
/// with the file (and in which line).
struct TaskFileResult {
    std::optional<TaskSettings> settings;
    std::string problem;
};

/// The substance a word names: the program's name ("Litium"), the element's ("Lithium") or its
/// symbol ("Li"), in any case of its ASCII letters.
std::optional<Substance> substanceNamed(std::string_view word);

/// A task file is at most this large. Bytes.
inline constexpr std::size_t kTaskFileLimit = 8192;

/// Reads a task file: UTF-8 text (a byte order mark and CR LF line ends are accepted), the
/// header line "Massenspektrograph-Aufgabe 1", then one "Key: value" per line: "Probe"
/// (verborgen | sichtbar), "Substanz" (a name or symbol of the five, or "zufällig"), "B2" (frei
/// or 1 to 400), "Startwert" (0 to 2^64 − 1), "Fragen" (Massenzahlen, Element, Vorhersage,
/// separated by commas) and up to 20 lines "Text". Empty lines and lines starting with '#' are
/// skipped. Nothing in the file is trusted: a file larger than kTaskFileLimit, not UTF-8, with
/// a control character, a line longer than 300 bytes, an unknown or repeated key, a value out of
/// range or a missing key gives no settings and a message.
TaskFileResult readTaskFile(std::string_view bytes);

/// The file for `settings`, which readTaskFile() reads back as the same settings.
std::string writeTaskFile(const TaskSettings& settings);

} // namespace ms::presentation
