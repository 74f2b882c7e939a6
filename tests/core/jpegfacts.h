#pragma once

// What the headers of a JPEG file say, read in the tests by walking its marker segments: the
// frame header (start-of-frame marker, precision, size, components and their sampling) and
// the JFIF header (density). The program itself needs only the decoded pixels.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace jpegtest {

/// Sampling factors of one component: its samples per minimum coded unit, across and down.
struct Sampling {
    int horizontal = 0;
    int vertical = 0;
};

struct JpegFacts {
    /// Code of the first start-of-frame marker: 0xC0 baseline, 0xC1 extended sequential,
    /// 0xC2 progressive (Huffman coding); 0 if none was found before the scan.
    int frameMarker = 0;
    int bitsPerSample = 0;
    int width = 0;  ///< Pixels.
    int height = 0; ///< Pixels.
    /// Per component, in the order of the frame header.
    std::vector<Sampling> sampling;
    /// True when the file carries a JFIF header; the density below is its.
    bool jfif = false;
    /// Unit of the density: 0 none (aspect ratio only), 1 dots per inch, 2 dots per cm.
    int densityUnit = 0;
    int densityX = 0;
    int densityY = 0;

    int components() const { return static_cast<int>(sampling.size()); }
    bool progressive() const {
        return frameMarker == 0xC2 || frameMarker == 0xC6 || frameMarker == 0xCA ||
               frameMarker == 0xCE;
    }
    /// Sequential, Huffman-coded, 8 bits per sample.
    bool baseline() const { return frameMarker == 0xC0 && bitsPerSample == 8; }
};

/// Walks the marker segments from the start of the picture up to the first scan.
inline JpegFacts readJpegFacts(std::span<const std::uint8_t> bytes) {
    JpegFacts facts;
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8)
        return facts;
    const auto u16 = [&](std::size_t at) {
        return (int{bytes[at]} << 8) | bytes[at + 1];
    };
    std::size_t at = 2;
    while (at + 3 < bytes.size()) {
        if (bytes[at] != 0xFF)
            return facts;
        const int code = bytes[at + 1];
        if (code == 0xFF) { // fill byte before a marker
            ++at;
            continue;
        }
        if (code == 0xDA || code == 0xD9) // start of scan or end of picture
            return facts;
        const std::size_t length = static_cast<std::size_t>(u16(at + 2));
        const std::size_t body = at + 4;
        if (length < 2 || body + length - 2 > bytes.size())
            return facts;
        const bool isFrame =
            code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
        if (isFrame && facts.frameMarker == 0 && length >= 8) {
            facts.frameMarker = code;
            facts.bitsPerSample = bytes[body];
            facts.height = u16(body + 1);
            facts.width = u16(body + 3);
            const int count = bytes[body + 5];
            for (int i = 0; i < count && body + 6 + 3 * i + 1 < at + 2 + length; ++i) {
                const std::uint8_t factors = bytes[body + 6 + 3 * static_cast<std::size_t>(i) + 1];
                facts.sampling.push_back({factors >> 4, factors & 0x0F});
            }
        }
        const std::uint8_t jfif[] = {'J', 'F', 'I', 'F', 0};
        if (code == 0xE0 && length >= 16 && std::equal(jfif, jfif + 5, bytes.begin() + body)) {
            facts.jfif = true;
            facts.densityUnit = bytes[body + 7];
            facts.densityX = u16(body + 8);
            facts.densityY = u16(body + 10);
        }
        at += 2 + length;
    }
    return facts;
}

} // namespace jpegtest
