// Makes the program icon's sizes for the desktop's icon theme: the 32 × 32 icon as it is
// built into the program, and its enlargements by the whole factors 2, 4 and 8 (64, 128 and
// 256 px), each source pixel becoming a square of factor × factor pixels of the same colour,
// so that the pixel drawing stays crisp at every size.
//
// Usage: make_icons ICON.ico OUTPUT_DIR NAME
// Writes OUTPUT_DIR/<size>x<size>/apps/NAME.png for each size, laid out as the hicolor
// theme's folders are.

#include "bmpcodec.h"

#include "picture16.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

/// The whole factors by which the 32 × 32 icon is enlarged; 1 is the icon itself.
constexpr int kFactors[] = {1, 2, 4, 8};

int fail(const QString& what) {
    std::fprintf(stderr, "make_icons: %s\n", what.toLocal8Bit().constData());
    return 1;
}

std::vector<std::uint8_t> readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The icon enlarged by `factor` with nearest neighbour: pixel (x, y) of the result has the
/// colour of icon pixel (x / factor, y / factor). Fully opaque, as the icon is.
QImage enlarged(const ms::Picture16& icon, int factor) {
    QImage image(icon.width() * factor, icon.height() * factor, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, 0xFF000000u | ms::rgbOf(icon.pixel(x / factor, y / factor)));
    return image;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4)
        return fail(QStringLiteral("usage: make_icons ICON.ico OUTPUT_DIR NAME"));
    const std::vector<std::uint8_t> bytes = readFile(argv[1]);
    const auto icon = ms::pictures::decodeIcon4(bytes);
    if (!icon)
        return fail(
            QStringLiteral("%1 is not a 16-colour icon").arg(QString::fromLocal8Bit(argv[1])));

    const QString outputDir = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (const int factor : kFactors) {
        const int size = icon->width() * factor;
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(outputDir).arg(size);
        if (!QDir().mkpath(dir))
            return fail(QStringLiteral("cannot make the folder %1").arg(dir));
        const QString file = QStringLiteral("%1/%2.png").arg(dir, name);
        if (!enlarged(*icon, factor).save(file, "PNG"))
            return fail(QStringLiteral("cannot write %1").arg(file));
    }
    return 0;
}
