#include "builtinpictures.h"

#include "picturecatalogue.h"
#include "picturelibrary.h"

#include <cstdio>
#include <cstdlib>
#include <future>
#include <map>
#include <optional>
#include <system_error>
#include <utility>
#include <variant>

namespace builtin {

namespace {

namespace mp = ms::pictures;

/// Status with which a build fault ends the program (EX_SOFTWARE).
constexpr int kBuildFaultStatus = 70;

/// The pictures as the windows use them, by their file names: the 16-colour bitmaps as they
/// are, the others as images.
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

QImage photographImage(const mp::RgbPicture& p) {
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

QImage screenshotImage(ms::JpegPicture&& p) {
    // The image keeps the decoded rows where the decoder wrote them and frees them with
    // itself: no copy of the picture is made.
    const int width = p.width();
    const int height = p.height();
    auto* rows = new std::vector<std::uint8_t>(std::move(p.rgb));
    return QImage(
        rows->data(), width, height, width * 3, QImage::Format_RGB888,
        [](void* kept) { delete static_cast<std::vector<std::uint8_t>*>(kept); }, rows);
}

/// A decoded true-colour picture, the icon or the screenshot as an image.
QImage toImage(mp::DecodedPicture&& picture) {
    if (auto* icon = std::get_if<ms::Picture16>(&picture))
        return iconImage(*icon);
    if (auto* photograph = std::get_if<mp::RgbPicture>(&picture))
        return photographImage(*photograph);
    return screenshotImage(std::get<ms::JpegPicture>(std::move(picture)));
}

/// Decodes every picture of the catalogue and makes the images of the true-colour ones.
Checked check() {
    mp::DecodedCatalogue decoded = mp::decodeCatalogue(mp::resource);
    Checked c;
    c.broken = std::move(decoded.fault);
    if (!c.broken.empty())
        return c;
    for (const mp::CatalogueEntry& entry : mp::catalogue()) {
        auto found = decoded.pictures.find(entry.fileName);
        if (entry.role == mp::PictureRole::Image)
            c.decoded.images.insert_or_assign(found->first, toImage(std::move(found->second)));
        else
            c.decoded.bitmaps.insert_or_assign(found->first,
                                               std::get<ms::Picture16>(std::move(found->second)));
    }
    return c;
}

/// A copy of the 16-colour picture of `entry` kept by the check, or else decoded afresh; the
/// program stops when there is none.
ms::Picture16 bitmap(mp::PictureRole role, std::string_view name, std::string_view suffix) {
    const mp::CatalogueEntry* entry = mp::findInCatalogue(role, name);
    if (entry) {
        const auto found = kept().bitmaps.find(entry->fileName);
        if (found != kept().bitmaps.end())
            return found->second;
    }
    std::optional<ms::Picture16> p =
        role == mp::PictureRole::Named ? mp::load(name) : mp::loadGlyph(name);
    if (!p)
        stop(std::string(name) + std::string(suffix), "is missing or cannot be decoded");
    return std::move(*p);
}

} // namespace

void stop(std::string_view fileName, std::string_view reason) {
    std::fprintf(stderr, "%s\n", mp::buildFaultMessage(fileName, reason).c_str());
    std::exit(kBuildFaultStatus);
}

void startDecoding() {
    if (pendingCheck().valid())
        return;
    try {
        // The decoders are plain code over the program's own bytes, and a QImage may be made
        // in any thread: nothing here touches the windows.
        pendingCheck() = std::async(std::launch::async, [] { return check(); });
    } catch (const std::system_error&) {
        // No thread to be had: requireAll() decodes them itself.
    }
}

void requireAll() {
    Checked c = pendingCheck().valid() ? pendingCheck().get() : check();
    if (c.broken.empty()) {
        kept() = std::move(c.decoded);
        return;
    }
    std::fprintf(stderr, "%s\n", c.broken.c_str());
    std::exit(kBuildFaultStatus);
}

ms::Picture16 picture(std::string_view name) {
    return bitmap(mp::PictureRole::Named, name, ".bmp");
}

ms::Picture16 glyph(std::string_view name) {
    return bitmap(mp::PictureRole::Glyph, name, "glyph.bmp");
}

QImage image(std::string_view fileName) {
    const auto found = kept().images.find(fileName);
    if (found != kept().images.end())
        return found->second;
    const mp::CatalogueEntry* entry = mp::findInCatalogue(mp::PictureRole::Image, fileName);
    std::string detail;
    std::optional<mp::DecodedPicture> decoded =
        entry ? mp::decodePicture(entry->format, mp::resource(entry->fileName), detail)
              : std::nullopt;
    if (!decoded)
        stop(fileName, "is missing or cannot be decoded");
    return toImage(std::move(*decoded));
}

} // namespace builtin
