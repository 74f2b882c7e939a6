#include "builtinpictures.h"

#include "bmpcodec.h"
#include "jpegdecoder.h"
#include "picturelibrary.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <map>
#include <optional>
#include <system_error>
#include <utility>

namespace builtin {

namespace {

constexpr std::array<std::string_view, 9> kBitmaps4 = {
    "aufbau1.bmp",         "photoplatte.bmp",      "filter.bmp",
    "filterohnebfeld.bmp", "filterohneelfeld.bmp", "filterohnefeld.bmp",
    "startglyph.bmp",      "cancelglyph.bmp",      "newglyph.bmp",
};
/// The true-colour pictures: the photographs, the icon and the screenshot, in this order.
constexpr std::array<std::string_view, 4> kImages = {"portrait.bmp", "laboratory.bmp",
                                                     "mainicon.ico", "screenshot.jpg"};

/// Status with which a build fault ends the program (EX_SOFTWARE).
constexpr int kBuildFaultStatus = 70;

/// The pictures as decoded by the check at start-up, by their file names.
struct Decoded {
    std::map<std::string, ms::Picture16, std::less<>> bitmaps;
    std::map<std::string, QImage, std::less<>> images;
};

Decoded& kept() {
    static Decoded decoded;
    return decoded;
}

/// The outcome of a check: the message naming the first picture that fails (empty when all
/// decode) and the pictures decoded.
struct Checked {
    std::string broken;
    Decoded decoded;
};

/// The check that startDecoding() started, until requireAll() takes its outcome.
std::future<Checked>& pendingCheck() {
    static std::future<Checked> pending;
    return pending;
}

std::string message(std::string_view fileName, std::string_view reason) {
    return "Massenspektrograph: the built-in picture " + std::string(fileName) + " " +
           std::string(reason) + ". The program is incomplete; this is a fault of its build.";
}

/// Why the bytes of a built-in file cannot be shown, or empty when they can.
std::string problem(std::string_view fileName, std::span<const std::uint8_t> bytes, bool decodes,
                    std::string_view detail = {}) {
    if (bytes.empty())
        return message(fileName, "is missing");
    if (!decodes)
        return message(fileName, detail.empty()
                                     ? std::string("cannot be decoded")
                                     : "cannot be decoded (" + std::string(detail) + ")");
    return {};
}

bool endsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

QImage photographImage(const ms::pictures::RgbPicture& p) {
    QImage image(p.width, p.height, QImage::Format_RGB32);
    for (int y = 0; y < p.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < p.width; ++x)
            line[x] = 0xFF000000u | p.pixel(x, y);
    }
    return image;
}

QImage iconImage(const ms::Picture16& p) {
    QImage image(p.width(), p.height(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < p.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < p.width(); ++x)
            line[x] = 0xFF000000u | ms::rgbOf(p.pixel(x, y));
    }
    return image;
}

/// Decodes a true-colour picture by the kind its file name gives; a null image when it does
/// not decode, with libjpeg's reason in `detail` for the screenshot.
QImage decodeImage(std::string_view fileName, std::span<const std::uint8_t> bytes,
                   std::string& detail) {
    if (endsWith(fileName, ".ico")) {
        const auto icon = ms::pictures::decodeIcon4(bytes);
        return icon ? iconImage(*icon) : QImage();
    }
    if (endsWith(fileName, ".jpg")) {
        ms::JpegDecodeResult decoded = ms::decodeJpeg(bytes);
        detail = decoded.error;
        if (!decoded.picture)
            return {};
        // The image keeps the decoded rows where the decoder wrote them and frees them with
        // itself: no copy of the picture is made.
        const int width = decoded.picture->width();
        const int height = decoded.picture->height();
        auto* rows = new std::vector<std::uint8_t>(std::move(decoded.picture->rgb));
        return QImage(
            rows->data(), width, height, width * 3, QImage::Format_RGB888,
            [](void* kept) { delete static_cast<std::vector<std::uint8_t>*>(kept); }, rows);
    }
    const auto photograph = ms::pictures::decodeBmp24(bytes);
    return photograph ? photographImage(*photograph) : QImage();
}

/// Decodes every picture; keeps them in `keep` unless it is null. Empty when all decode,
/// otherwise the message naming the first that does not.
std::string check(const FileLookup& lookup, Decoded* keep) {
    for (std::string_view name : kBitmaps4) {
        const auto bytes = lookup(name);
        std::optional<ms::Picture16> picture = ms::pictures::decodeBmp4(bytes);
        if (auto p = problem(name, bytes, picture.has_value()); !p.empty())
            return p;
        if (keep)
            keep->bitmaps.insert_or_assign(std::string(name), std::move(*picture));
    }
    for (std::string_view name : kImages) {
        const auto bytes = lookup(name);
        std::string detail;
        QImage image = decodeImage(name, bytes, detail);
        if (auto p = problem(name, bytes, !image.isNull(), detail); !p.empty())
            return p;
        if (keep)
            keep->images.insert_or_assign(std::string(name), std::move(image));
    }
    return {};
}

/// A copy of the 4-bit picture of file `fileName` kept by the check, or else `load`'s; the
/// program stops when there is none.
template <typename Load> ms::Picture16 bitmap(const std::string& fileName, Load&& load) {
    std::string key = fileName;
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto found = kept().bitmaps.find(key);
    if (found != kept().bitmaps.end())
        return found->second;
    std::optional<ms::Picture16> p = load();
    if (!p)
        stop(fileName, "is missing or cannot be decoded");
    return std::move(*p);
}

} // namespace

std::string brokenPicture(const FileLookup& lookup) {
    return check(lookup, nullptr);
}

void stop(std::string_view fileName, std::string_view reason) {
    std::fprintf(stderr, "%s\n", message(fileName, reason).c_str());
    std::exit(kBuildFaultStatus);
}

void startDecoding() {
    if (pendingCheck().valid())
        return;
    try {
        // The decoders are plain code over the program's own bytes, and a QImage may be made
        // in any thread: nothing here touches the windows.
        pendingCheck() = std::async(std::launch::async, [] {
            Checked c;
            c.broken = check(ms::pictures::resource, &c.decoded);
            return c;
        });
    } catch (const std::system_error&) {
        // No thread to be had: requireAll() decodes them itself.
    }
}

void requireAll() {
    Checked c;
    if (pendingCheck().valid()) {
        c = pendingCheck().get();
    } else {
        c.broken = check(ms::pictures::resource, &c.decoded);
    }
    if (c.broken.empty()) {
        kept() = std::move(c.decoded);
        return;
    }
    std::fprintf(stderr, "%s\n", c.broken.c_str());
    std::exit(kBuildFaultStatus);
}

ms::Picture16 picture(std::string_view name) {
    return bitmap(std::string(name) + ".bmp", [name] { return ms::pictures::load(name); });
}

ms::Picture16 glyph(std::string_view name) {
    return bitmap(std::string(name) + "glyph.bmp",
                  [name] { return ms::pictures::loadGlyph(name); });
}

QImage image(std::string_view fileName) {
    const auto found = kept().images.find(fileName);
    if (found != kept().images.end())
        return found->second;
    std::string detail;
    QImage decoded = decodeImage(fileName, ms::pictures::resource(fileName), detail);
    if (decoded.isNull())
        stop(fileName, "is missing or cannot be decoded");
    return decoded;
}

} // namespace builtin
