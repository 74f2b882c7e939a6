/*
 * Reads and writes task files, a header line followed by `key: value` lines, as TaskSettings.
 * readTaskFile checks the whole input first (size, emptiness, encoding), then walks it line by
 * line and stops at the first problem with a catalogue message naming the line number; after the
 * last line it checks the required keys and how the questions fit together. writeTaskFile emits
 * the keys in a fixed order and cuts and cleans the task text to the reader's limits. seedChoosing
 * picks a seed from which TaskSettings::sample gives back a chosen substance.
 */
#include "taskfile.h"

#include "textfill.h"
#include "texts/taskfile.h"

#include "substances.h"

#include <array>
#include <charconv>
#include <vector>

namespace ms::presentation {

namespace t = ms::texts::taskfile;

namespace {

// Longest line the reader accepts, counted in bytes after a trailing carriage return is removed
// and before trimming; the writer sizes text lines against it.
constexpr std::size_t kLineLimit = 300;
// Most `text` lines a file may hold; the writer stops after this many as well.
constexpr std::size_t kTextLineLimit = 20;

/// Whether `bytes` is well-formed UTF-8: no overlong forms, no surrogates, nothing above
/// U+10FFFF.
bool isUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (b < 0x80) {
            ++i;
            continue;
        }
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            // After E0 the second byte must be at least A0, so no three-byte form encodes what
            // fits in two; after ED it may be at most 9F, so no surrogate U+D800–U+DFFF is
            // encoded.
            low = b == 0xE0 ? 0xA0 : 0x80;
            high = b == 0xED ? 0x9F : 0xBF;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            // After F0 at least 90 rules out overlong four-byte forms; after F4 at most 8F keeps
            // the code point at or below U+10FFFF; lone continuation bytes, C0, C1 and F5 up fall
            // to the else.
            low = b == 0xF0 ? 0x90 : 0x80;
            high = b == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // A sequence cut off by the end of the input is malformed.
        if (bytes.size() - i < length)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto c = static_cast<unsigned char>(bytes[i + k]);
            // Only the second byte has the narrowed range; later bytes may be any continuation
            // byte, 80 to BF.
            if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF))
                return false;
        }
        i += length;
    }
    return true;
}

// Removes only spaces and tabs at both ends; other whitespace such as a carriage return stays.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

/// ASCII letters compared without case; other bytes as they are.
bool sameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

/// The English name of each substance, beside the program's own spelling and the symbol.
constexpr std::array<std::string_view, 5> kOtherNames = {"Lithium", "Bor", "Neon", "Magnesium",
                                                         "Quecksilber"};

// Parses a whole unsigned decimal: a leading sign is refused even where from_chars would take a
// minus, trailing characters fail, and a value too large for Integer makes from_chars report an
// error. Example: "12" gives 12, while "12x" and "+12" give nullopt.
template <typename Integer> std::optional<Integer> integerOf(std::string_view text) {
    Integer value{};
    if (text.empty() || text.front() == '+' || text.front() == '-')
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

TaskFileResult failure(std::string problem) {
    return {std::nullopt, std::move(problem)};
}

} // namespace

// Compares the trimmed word, ignoring ASCII case, with each table row's name, its symbol and the
// kOtherNames entry at the same index, returning the first row that matches.
std::optional<Substance> substanceNamed(std::string_view word) {
    word = trimmed(word);
    for (std::size_t i = 0; i < substanceTable().size(); ++i) {
        const SubstanceData& s = substanceTable()[i];
        if (sameWord(word, s.name) || sameWord(word, s.symbol) || sameWord(word, kOtherNames[i]))
            return s.substance;
    }
    return std::nullopt;
}

// A fixed substance wins; otherwise the seed picks a row by remainder, e.g. seed 12 in a table of
// five rows gives row 2.
Substance TaskSettings::sample() const {
    if (substance)
        return *substance;
    const auto table = substanceTable();
    return table[static_cast<std::size_t>(seed % table.size())].substance;
}

std::uint64_t seedChoosing(Substance substance, std::uint64_t seed) {
    const auto table = substanceTable();
    const auto count = static_cast<std::uint64_t>(table.size());
    std::uint64_t index = 0;
    while (index < count && table[static_cast<std::size_t>(index)].substance != substance)
        ++index;
    // base is the largest multiple of count that is not above seed.
    const std::uint64_t base = seed - seed % count;
    // Gives the largest value not above seed whose remainder is index, so sample() yields the
    // substance; only when seed is below count is the result index itself. With five rows: seed 17
    // and index 1 give 16, index 4 gives 14; seed 2 and index 4 give 4. The result never exceeds
    // seed or count − 1, so the sum cannot wrap.
    if (index <= seed % count || base < count)
        return base + index;
    return base - count + index;
}

TaskFileResult readTaskFile(std::string_view bytes) {
    if (bytes.size() > kTaskFileLimit)
        return failure(std::string(t::kTooLarge));
    // The three-byte marker is dropped only after the size check, so it still counts toward
    // kTaskFileLimit.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    // Input of only spaces, tabs and line breaks is reported as empty, not as a missing header.
    if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return failure(std::string(t::kEmpty));
    if (!isUtf8(bytes))
        return failure(std::string(t::kNotUtf8));

    TaskSettings settings;
    bool headerSeen = false;
    bool sampleSeen = false, substanceSeen = false, b2Seen = false, seedSeen = false,
         questionsSeen = false;
    // Views into the caller's bytes, joined with '\n' into settings.text once every line has
    // passed.
    std::vector<std::string_view> textLines;
    int lineNumber = 0;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        // The last line need not end in '\n'; npos takes the rest of the input.
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        ++lineNumber;
        const std::string number = std::to_string(lineNumber);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // The length is checked before trimming, so indentation counts toward the limit.
        if (line.size() > kLineLimit)
            return failure(fill(t::kLineTooLong, {number}));
        // Tabs are allowed; a carriage return inside a line is rejected, since only a trailing one
        // was stripped.
        for (const char c : line)
            if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F)
                return failure(fill(t::kControlCharacter, {number}));
        line = trimmed(line);
        // Blank and comment lines may come before the header and are skipped anywhere.
        if (line.empty() || line.front() == '#')
            continue;
        if (!headerSeen) {
            // The header must match exactly, case included, unlike keys and words.
            if (line != t::kHeader)
                return failure(std::string(t::kNotATask));
            headerSeen = true;
            continue;
        }
        const std::size_t colon = line.find(':');
        // The line is trimmed, so a colon at its start is the only empty key; the value holds
        // everything after the first colon, so later colons stay in it, and it may be empty.
        if (colon == std::string_view::npos || colon == 0)
            return failure(fill(t::kNoKey, {number}));
        const std::string_view key = trimmed(line.substr(0, colon));
        const std::string_view value = trimmed(line.substr(colon + 1));
        // Marks the key as seen and tells whether this was its first time.
        const auto once = [&](bool& seen) {
            const bool first = !seen;
            seen = true;
            return first;
        };
        const auto bad = [&] {
            return failure(fill(t::kBadValue, {number, value, key}));
        };
        // Text lines are the only repeatable key, up to kTextLineLimit, each kept as its trimmed
        // value, even if empty.
        if (sameWord(key, t::kTextKey)) {
            if (textLines.size() == kTextLineLimit)
                return failure(std::string(t::kTooManyTextLines));
            textLines.push_back(value);
            continue;
        }
        // Maps the key to its seen flag; the same key, compared again below, picks the branch.
        bool* seen = sameWord(key, t::kSampleKey)      ? &sampleSeen
                     : sameWord(key, t::kSubstanceKey) ? &substanceSeen
                     : sameWord(key, t::kB2Key)        ? &b2Seen
                     : sameWord(key, t::kSeedKey)      ? &seedSeen
                     : sameWord(key, t::kQuestionsKey) ? &questionsSeen
                                                       : nullptr;
        if (!seen)
            return failure(fill(t::kUnknownKey, {number, key}));
        if (!once(*seen))
            return failure(fill(t::kTwice, {number, key}));
        if (sameWord(key, t::kSampleKey)) {
            if (sameWord(value, t::kHidden))
                settings.hidden = true;
            else if (sameWord(value, t::kShown))
                settings.hidden = false;
            else
                return bad();
        } else if (sameWord(key, t::kSubstanceKey)) {
            if (sameWord(value, t::kRandomSubstance)) {
                settings.substance.reset();
            } else {
                settings.substance = substanceNamed(value);
                if (!settings.substance)
                    return bad();
            }
        } else if (sameWord(key, t::kB2Key)) {
            if (sameWord(value, t::kFree)) {
                settings.fixedB2.reset();
            } else {
                const auto b2 = integerOf<int>(value);
                // B2 must be a whole number from 1 to 400 inclusive.
                if (!b2 || *b2 < 1 || *b2 > 400)
                    return bad();
                settings.fixedB2 = b2;
            }
        } else if (sameWord(key, t::kSeedKey)) {
            const auto seed = integerOf<std::uint64_t>(value);
            if (!seed)
                return bad();
            settings.seed = *seed;
        } else {
            // The list replaces all three questions; each comma-separated word must be known,
            // repeats are allowed, and an empty word, as from a trailing comma or an empty value,
            // is a bad value.
            settings.askMassNumbers = settings.askElement = settings.askPrediction = false;
            std::string_view rest = value;
            while (true) {
                const std::size_t comma = rest.find(',');
                const std::string_view word = trimmed(rest.substr(0, comma));
                if (sameWord(word, t::kMassNumbers))
                    settings.askMassNumbers = true;
                else if (sameWord(word, t::kElement))
                    settings.askElement = true;
                else if (sameWord(word, t::kPrediction))
                    settings.askPrediction = true;
                else
                    return bad();
                if (comma == std::string_view::npos)
                    break;
                rest.remove_prefix(comma + 1);
            }
        }
    }
    // A file of only comments and blank lines has no header.
    if (!headerSeen)
        return failure(std::string(t::kNotATask));
    // The B2 key is not required; without it fixedB2 keeps its default in TaskSettings.
    for (const auto& [seen, key] :
         {std::pair{sampleSeen, t::kSampleKey}, std::pair{substanceSeen, t::kSubstanceKey},
          std::pair{seedSeen, t::kSeedKey}, std::pair{questionsSeen, t::kQuestionsKey}})
        if (!seen)
            return failure(fill(t::kMissing, {key}));
    if (!settings.askMassNumbers && !settings.askElement && !settings.askPrediction)
        return failure(std::string(t::kNothingAsked));
    // A hidden sample must ask for the mass numbers or the element; prediction alone is refused.
    if (settings.hidden && !settings.askMassNumbers && !settings.askElement)
        return failure(std::string(t::kHiddenNeedsAnswers));
    for (std::size_t i = 0; i < textLines.size(); ++i) {
        if (i > 0)
            settings.text += '\n';
        settings.text += textLines[i];
    }
    return {settings, {}};
}

// Writes the header and every key in a fixed order, B2 included as its number or the free word;
// questions are joined by ", " in the order mass numbers, element, prediction.
std::string writeTaskFile(const TaskSettings& settings) {
    std::string out;
    const auto line = [&out](std::string_view key, std::string_view value) {
        out += key;
        out += ": ";
        out += value;
        out += '\n';
    };
    out += t::kHeader;
    out += '\n';
    line(t::kSampleKey, settings.hidden ? t::kHidden : t::kShown);
    line(t::kSubstanceKey, settings.substance
                               ? std::string_view(substanceData(*settings.substance).name)
                               : t::kRandomSubstance);
    line(t::kB2Key, settings.fixedB2 ? std::to_string(*settings.fixedB2) : std::string(t::kFree));
    line(t::kSeedKey, std::to_string(settings.seed));
    std::string questions;
    for (const auto& [asked, word] : {std::pair{settings.askMassNumbers, t::kMassNumbers},
                                      std::pair{settings.askElement, t::kElement},
                                      std::pair{settings.askPrediction, t::kPrediction}})
        if (asked) {
            if (!questions.empty())
                questions += ", ";
            questions += word;
        }
    line(t::kQuestionsKey, questions);
    if (!settings.text.empty()) {
        std::string_view text = settings.text;
        // At most kTextLineLimit lines of the text are written; further lines are dropped.
        for (std::size_t lines = 0; lines < kTextLineLimit; ++lines) {
            const std::size_t end = text.find('\n');
            std::string_view piece = trimmed(text.substr(0, end));
            // A line of the task text is cut to what the reader takes, at a character's start.
            const std::size_t room = kLineLimit - t::kTextKey.size() - 1;
            if (piece.size() > room) {
                std::size_t cut = room;
                // Steps back over continuation bytes (10xxxxxx) so that the cut falls on a lead
                // byte, which the shortened piece then excludes.
                while (cut > 0 && (static_cast<unsigned char>(piece[cut]) & 0xC0) == 0x80)
                    --cut;
                piece = trimmed(piece.substr(0, cut));
            }
            std::string clean;
            // Control characters other than tab become spaces, since the reader would reject them.
            for (const char c : piece)
                clean +=
                    ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F) ? ' ' : c;
            out += t::kTextKey;
            // The reader trims values, so the space after the colon is not part of the text read
            // back.
            out += clean.size() < room ? ": " : ":";
            out += clean;
            out += '\n';
            if (end == std::string_view::npos)
                break;
            text.remove_prefix(end + 1);
        }
    }
    return out;
}

} // namespace ms::presentation
