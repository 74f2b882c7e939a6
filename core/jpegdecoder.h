#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ms {

/// Sampling factors of one component of a JPEG frame: how many of its samples lie in a
/// minimum coded unit, horizontally and vertically (1 × 1 for every component means no
/// chroma subsampling).
struct JpegSampling {
    int horizontal = 0;
    int vertical = 0;
};

/// What the header of a JPEG picture says about it.
struct JpegHeader {
    int width = 0;  ///< Pixels.
    int height = 0; ///< Pixels.
    int components = 0;
    int bitsPerSample = 0;
    /// The start-of-frame marker's code: 0xC0 baseline, 0xC1 extended sequential,
    /// 0xC2 progressive (Huffman coding); 0 if none was found.
    int frameMarker = 0;
    bool progressive = false;
    /// True for a baseline frame: sequential, Huffman-coded, 8 bits per sample.
    bool baseline = false;
    /// True when the picture carries a JFIF header; the density below is its.
    bool jfif = false;
    /// Unit of the density: 0 none (aspect ratio only), 1 dots per inch, 2 dots per cm.
    int densityUnit = 0;
    int densityX = 0;
    int densityY = 0;
    /// Per component, in the order of the frame header.
    std::vector<JpegSampling> sampling;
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
