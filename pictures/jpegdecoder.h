#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ms {

/// The size of a JPEG picture, as its frame header gives it.
struct JpegHeader {
    int width = 0;  ///< Pixels.
    int height = 0; ///< Pixels.
};

/// A decoded picture: rows from top to bottom, three bytes (red, green, blue) per pixel,
/// no padding between rows.
struct JpegPicture {
    JpegHeader header;
    std::vector<std::uint8_t> rgb;

    int width() const { return header.width; }
    int height() const { return header.height; }
};

/// Either a picture or, when it could not be decoded, the reason.
struct JpegDecodeResult {
    std::optional<JpegPicture> picture;
    std::string error;
};

/// The largest picture the decoder accepts, in pixels: a header claiming more is refused
/// before any memory is taken for it.
inline constexpr std::int64_t kMaxJpegPixels = 16 * 1024 * 1024;

/// Decodes a JPEG picture held in memory with libjpeg. Never ends the program: every error
/// that libjpeg reports gives a result without a picture and with libjpeg's message. So does
/// every warning, since libjpeg warns when it has to make up data (a truncated file, corrupt
/// entropy-coded data) and a picture made up in part is not shown.
JpegDecodeResult decodeJpeg(std::span<const std::uint8_t> bytes);

} // namespace ms
