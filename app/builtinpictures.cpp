#include "builtinpictures.h"

#include "bmpcodec.h"
#include "jpegdecoder.h"
#include "picturelibrary.h"

#include <QImage>
#include <QPixmap>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

namespace builtin {

namespace {

constexpr std::array<std::string_view, 9> kBitmaps4 = {
    "aufbau1.bmp",         "photoplatte.bmp",      "filter.bmp",
    "filterohnebfeld.bmp", "filterohneelfeld.bmp", "filterohnefeld.bmp",
    "startglyph.bmp",      "cancelglyph.bmp",      "newglyph.bmp",
};
constexpr std::array<std::string_view, 2> kPhotographs = {"portrait.bmp", "laboratory.bmp"};
constexpr std::string_view kIcon = "mainicon.ico";
constexpr std::string_view kScreenshot = "screenshot.jpg";

/// Status with which a build fault ends the program (EX_SOFTWARE).
constexpr int kBuildFaultStatus = 70;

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

int size(std::span<const std::uint8_t> bytes) {
    return static_cast<int>(bytes.size());
}

} // namespace

std::string brokenPicture(const FileLookup& lookup) {
    for (std::string_view name : kBitmaps4) {
        const auto bytes = lookup(name);
        if (auto p = problem(name, bytes, ms::pictures::decodeBmp4(bytes).has_value()); !p.empty())
            return p;
    }
    for (std::string_view name : kPhotographs) {
        const auto bytes = lookup(name);
        if (auto p = problem(name, bytes, !QImage::fromData(bytes.data(), size(bytes)).isNull());
            !p.empty())
            return p;
    }
    const auto icon = lookup(kIcon);
    QPixmap pixmap;
    if (auto p =
            problem(kIcon, icon, pixmap.loadFromData(icon.data(), static_cast<uint>(icon.size())));
        !p.empty())
        return p;
    const auto screenshot = lookup(kScreenshot);
    const ms::JpegDecodeResult decoded = ms::decodeJpeg(screenshot);
    return problem(kScreenshot, screenshot, decoded.picture.has_value(), decoded.error);
}

void stop(std::string_view fileName, std::string_view reason) {
    std::fprintf(stderr, "%s\n", message(fileName, reason).c_str());
    std::exit(kBuildFaultStatus);
}

void requireAll() {
    const std::string broken = brokenPicture(ms::pictures::resource);
    if (broken.empty())
        return;
    std::fprintf(stderr, "%s\n", broken.c_str());
    std::exit(kBuildFaultStatus);
}

ms::Picture16 picture(std::string_view name) {
    std::optional<ms::Picture16> p = ms::pictures::load(name);
    if (!p)
        stop(std::string(name) + ".bmp", "is missing or cannot be decoded");
    return std::move(*p);
}

ms::Picture16 glyph(std::string_view name) {
    std::optional<ms::Picture16> p = ms::pictures::loadGlyph(name);
    if (!p)
        stop(std::string(name) + "glyph.bmp", "is missing or cannot be decoded");
    return std::move(*p);
}

} // namespace builtin
