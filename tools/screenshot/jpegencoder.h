#pragma once

#include <QImage>
#include <QString>

namespace screenshot {

/// Writes the picture as a baseline JPEG: 8 bits per sample, three components (YCbCr)
/// without chroma subsampling (1 × 1 for all), a JFIF header with a density of 75 × 75 dots
/// per inch. Returns an empty string on success, else the reason.
QString writeBaselineJpeg(const QImage& picture, const QString& path, int quality);

} // namespace screenshot
