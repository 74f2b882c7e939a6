/*
 * Encodes pictures as 4-bit bitmaps, 24-bit bitmaps and 16-colour icons, and decodes them back.
 * Writer appends little-endian fields to a growing byte vector: each encoder writes headers, then
 * the palette, then bottom-up rows, and hands the vector over with take(). Reader wraps the input
 * bytes read-only. The decoders check with has() before each region they read, parse the
 * information header into a DibHeader, map the stored palette onto standard palette indexes, and
 * unpack the rows into a picture. A failed check gives nullopt, never a partial picture.
 */
#include "bmpcodec.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace ms::pictures {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kPaletteSize = 16 * 4;
// An icon directory is a 6-byte header plus one 16-byte entry; encodeIcon4 writes exactly these 22
// bytes before the information header.
constexpr std::size_t kIconDirSize = 6 + 16;

/// Bytes per stored row of `width` pixels at `bits` per pixel: padded to 4 bytes.
std::size_t rowBytes(int width, int bits) {
    // Rounds the row's bit count up to whole 32-bit words. Width 32 at 4 bits gives (128 + 31) /
    // 32 * 4 = 16 bytes; width 5 at 4 bits gives 4 bytes; width 3 at 24 bits gives 12 bytes, 9 of
    // data and 3 of padding.
    return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) + 31) / 32 * 4;
}

class Writer {
public:
    void u8(unsigned v) { bytes_.push_back(static_cast<std::uint8_t>(v)); }
    // Little-endian: the low byte goes first, and u32 likewise writes its low half first.
    void u16(unsigned v) {
        u8(v & 0xFF);
        u8((v >> 8) & 0xFF);
    }
    void u32(std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    void zeros(std::size_t n) { bytes_.insert(bytes_.end(), n, 0); }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool has(std::size_t offset, std::size_t n) const {
        // Written as two comparisons, not offset + n <= size, so a huge offset or n cannot
        // overflow size_t and wrap round to a passing check.
        return offset <= bytes_.size() && n <= bytes_.size() - offset;
    }
    unsigned u8(std::size_t at) const { return bytes_[at]; }
    /// The bytes from `at` on; the caller has checked with has() that they are there.
    const std::uint8_t* at(std::size_t offset) const { return bytes_.data() + offset; }
    unsigned u16(std::size_t at) const { return u8(at) | (u8(at + 1) << 8); }
    std::uint32_t u32(std::size_t at) const {
        return static_cast<std::uint32_t>(u16(at)) |
               (static_cast<std::uint32_t>(u16(at + 2)) << 16);
    }
    // Reinterprets the unsigned field as signed, which readInfoHeader needs to see a negative,
    // top-down height.
    std::int32_t i32(std::size_t at) const { return static_cast<std::int32_t>(u32(at)); }

private:
    std::span<const std::uint8_t> bytes_;
};

void writeFileHeader(Writer& w, std::size_t fileSize, std::size_t dataOffset) {
    w.u8('B');
    w.u8('M');
    w.u32(static_cast<std::uint32_t>(fileSize));
    w.u32(0);
    w.u32(static_cast<std::uint32_t>(dataOffset));
}

void writeInfoHeader(Writer& w, int width, int height, int bits, std::size_t imageSize) {
    w.u32(kInfoHeaderSize);
    w.u32(static_cast<std::uint32_t>(width));
    w.u32(static_cast<std::uint32_t>(height));
    w.u16(1); // planes
    w.u16(static_cast<unsigned>(bits));
    w.u32(0); // uncompressed
    w.u32(static_cast<std::uint32_t>(imageSize));
    w.u32(0); // horizontal resolution: unspecified
    w.u32(0); // vertical resolution: unspecified
    w.u32(0); // all 2^bits colours are used
    w.u32(0); // all colours are important
}

void writePalette(Writer& w) {
    // Each entry is stored as blue, green, red and a zero byte; readPalette reassembles the same
    // order.
    for (const Rgb c : kPalette) {
        w.u8(c & 0xFF);
        w.u8((c >> 8) & 0xFF);
        w.u8((c >> 16) & 0xFF);
        w.u8(0);
    }
}

/// The rows of a 4-bit picture, bottom-up, two pixels a byte.
void writeNibbleRows(Writer& w, const Picture16& picture) {
    const std::size_t stride = rowBytes(picture.width(), 4);
    for (int y = picture.height() - 1; y >= 0; --y) {
        std::size_t written = 0;
        // written counts output bytes. For an odd width the last byte's low nibble is 0: width 5
        // writes 3 bytes, then 1 padding byte to reach the 4-byte stride.
        for (int x = 0; x < picture.width(); x += 2, ++written) {
            const unsigned hi = static_cast<unsigned>(picture.pixel(x, y));
            const unsigned lo =
                x + 1 < picture.width() ? static_cast<unsigned>(picture.pixel(x + 1, y)) : 0;
            w.u8((hi << 4) | lo);
        }
        w.zeros(stride - written);
    }
}

/// Geometry of a device-independent bitmap read from its information header.
struct DibHeader {
    int width = 0;
    int height = 0;
    bool bottomUp = true;
    unsigned bits = 0;
};

// Accepts only the 40-byte header with 1 plane and no compression; the bit depth is left for the
// caller to check.
std::optional<DibHeader> readInfoHeader(const Reader& r, std::size_t at) {
    if (!r.has(at, kInfoHeaderSize) || r.u32(at) != kInfoHeaderSize)
        return std::nullopt;
    DibHeader h;
    const std::int32_t width = r.i32(at + 4);
    const std::int32_t height = r.i32(at + 8);
    h.bits = r.u16(at + 14);
    if (r.u16(at + 12) != 1 || r.u32(at + 16) != 0)
        return std::nullopt;
    // Widths 1–65535 and nonzero heights up to 65535 in either sign pass. Height −32 becomes
    // height 32 with bottomUp false, meaning the rows are stored top-down.
    if (width <= 0 || width > 65535 || height == 0 || height < -65535 || height > 65535)
        return std::nullopt;
    h.width = width;
    h.height = height < 0 ? -height : height;
    h.bottomUp = height > 0;
    return h;
}

/// Maps a stored palette onto the standard palette; nothing if a colour is not in it.
std::optional<std::array<Colour, 16>> readPalette(const Reader& r, std::size_t at,
                                                  std::uint32_t entries) {
    // A nibble can address only 16 entries, so a longer palette is refused. Map slots at or beyond
    // entries stay 0, but readNibbleRows refuses any index that large, so they are never used.
    if (entries > 16 || !r.has(at, std::size_t{entries} * 4))
        return std::nullopt;
    std::array<Colour, 16> map{};
    for (std::uint32_t i = 0; i < entries; ++i) {
        const std::size_t e = at + std::size_t{i} * 4;
        // The fourth byte of each entry is ignored.
        const Rgb rgb = (r.u8(e + 2) << 16) | (r.u8(e + 1) << 8) | r.u8(e);
        const auto found = std::find(kPalette.begin(), kPalette.end(), rgb);
        if (found == kPalette.end())
            return std::nullopt;
        map[i] = static_cast<Colour>(found - kPalette.begin());
    }
    return map;
}

std::optional<Picture16> readNibbleRows(const Reader& r, std::size_t at, const DibHeader& h,
                                        const std::array<Colour, 16>& map, std::uint32_t entries) {
    const std::size_t stride = rowBytes(h.width, 4);
    if (!r.has(at, stride * static_cast<std::size_t>(h.height)))
        return std::nullopt;
    // Each byte's two pixels at once: its palette colours, or a mark that one index lies beyond
    // the palette.
    constexpr std::uint16_t kBadIndex = 0xFFFF;
    // Built once per call so the row loop does one lookup per byte. For byte 0x3A the entry holds
    // map[3] in its low byte (left pixel) and map[10] in its high byte (right pixel).
    std::array<std::uint16_t, 256> pairs{};
    for (unsigned byte = 0; byte < 256; ++byte)
        pairs[byte] =
            (byte >> 4) >= entries || (byte & 0x0F) >= entries
                ? kBadIndex
                : static_cast<std::uint16_t>(static_cast<unsigned>(map[byte >> 4]) |
                                             (static_cast<unsigned>(map[byte & 0x0F]) << 8));
    Picture16 picture(h.width, h.height);
    const int wholeBytes = h.width / 2;
    for (int row = 0; row < h.height; ++row) {
        // In a bottom-up file the first stored row is the picture's last: with height 32, stored
        // row 0 fills y = 31.
        const int y = h.bottomUp ? h.height - 1 - row : row;
        const std::uint8_t* in = r.at(at + stride * static_cast<std::size_t>(row));
        // The destination row in the picture's own buffer, filled one byte per pixel as the
        // indexing below assumes.
        std::uint8_t* out = picture.bits() + static_cast<std::size_t>(y) *
                                                 static_cast<std::size_t>(picture.stride());
        for (int i = 0; i < wholeBytes; ++i) {
            const std::uint16_t pair = pairs[in[i]];
            if (pair == kBadIndex)
                return std::nullopt;
            out[2 * i] = static_cast<std::uint8_t>(pair & 0xFF);
            out[2 * i + 1] = static_cast<std::uint8_t>(pair >> 8);
        }
        if (h.width % 2 != 0) {
            // The last pixel stands alone in the high nibble of its byte.
            const unsigned index = in[wholeBytes] >> 4U;
            // The lone index is checked against entries here, because the pairs table only covers
            // whole bytes.
            if (index >= entries)
                return std::nullopt;
            out[h.width - 1] = static_cast<std::uint8_t>(map[index]);
        }
    }
    return picture;
}

std::uint32_t paletteEntries(const Reader& r, std::size_t infoAt) {
    // The colours-used field at offset 32 of the information header; 0 means all 16. With 4, only
    // indexes 0–3 are accepted, and an icon's pixels start 16 bytes after the header.
    const std::uint32_t used = r.u32(infoAt + 32);
    return used == 0 ? 16 : used;
}

} // namespace

std::vector<std::uint8_t> encodeBmp4(const Picture16& picture) {
    const std::size_t imageSize =
        rowBytes(picture.width(), 4) * static_cast<std::size_t>(picture.height());
    // 14 + 40 + 64 = 118 bytes before the first row.
    const std::size_t offset = kFileHeaderSize + kInfoHeaderSize + kPaletteSize;
    Writer w;
    writeFileHeader(w, offset + imageSize, offset);
    writeInfoHeader(w, picture.width(), picture.height(), 4, imageSize);
    writePalette(w);
    writeNibbleRows(w, picture);
    return w.take();
}

std::vector<std::uint8_t> encodeBmp24(const RgbPicture& picture) {
    const std::size_t stride = rowBytes(picture.width, 24);
    const std::size_t imageSize = stride * static_cast<std::size_t>(picture.height);
    const std::size_t offset = kFileHeaderSize + kInfoHeaderSize;
    Writer w;
    writeFileHeader(w, offset + imageSize, offset);
    writeInfoHeader(w, picture.width, picture.height, 24, imageSize);
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x) {
            const Rgb c = picture.pixel(x, y);
            w.u8(c & 0xFF);
            w.u8((c >> 8) & 0xFF);
            w.u8((c >> 16) & 0xFF);
        }
        // Pads each row to the stride: width 3 writes 9 bytes, then 3 zeros.
        w.zeros(stride - static_cast<std::size_t>(picture.width) * 3);
    }
    return w.take();
}

std::vector<std::uint8_t> encodeIcon4(const Picture16& picture) {
    const std::size_t colourBytes =
        rowBytes(picture.width(), 4) * static_cast<std::size_t>(picture.height());
    const std::size_t maskBytes =
        rowBytes(picture.width(), 1) * static_cast<std::size_t>(picture.height());
    const std::size_t imageSize = kInfoHeaderSize + kPaletteSize + colourBytes + maskBytes;
    Writer w;
    w.u16(0); // reserved
    w.u16(1); // an icon, not a cursor
    w.u16(1); // one image
    // The directory entry holds width and height as single bytes, so only their low 8 bits are
    // kept.
    w.u8(static_cast<unsigned>(picture.width()) & 0xFF);
    w.u8(static_cast<unsigned>(picture.height()) & 0xFF);
    w.u8(16); // colours
    w.u8(0);
    w.u16(1); // planes
    w.u16(4); // bits per pixel
    // For 32 × 32: colour rows 16 × 32 = 512 bytes, mask rows 4 × 32 = 128 bytes, so 40 + 64 + 512
    // + 128 = 744 bytes, stored at offset 22.
    w.u32(static_cast<std::uint32_t>(imageSize));
    w.u32(static_cast<std::uint32_t>(kIconDirSize));
    // The stored height counts the colour rows and the mask rows.
    writeInfoHeader(w, picture.width(), picture.height() * 2, 4, colourBytes + maskBytes);
    writePalette(w);
    writeNibbleRows(w, picture);
    // An all-zero mask marks every pixel opaque.
    w.zeros(maskBytes);
    return w.take();
}

std::optional<Picture16> decodeBmp4(std::span<const std::uint8_t> bytes) {
    const Reader r(bytes);
    if (!r.has(0, kFileHeaderSize) || r.u8(0) != 'B' || r.u8(1) != 'M')
        return std::nullopt;
    const auto header = readInfoHeader(r, kFileHeaderSize);
    if (!header || header->bits != 4)
        return std::nullopt;
    const std::uint32_t entries = paletteEntries(r, kFileHeaderSize);
    const auto map = readPalette(r, kFileHeaderSize + kInfoHeaderSize, entries);
    if (!map)
        return std::nullopt;
    // The pixel offset comes from bytes 10–13 of the file header rather than being assumed to be
    // 118, so a file with a shorter palette still reads its rows from the right place.
    return readNibbleRows(r, r.u32(10), *header, *map, entries);
}

std::optional<RgbPicture> decodeBmp24(std::span<const std::uint8_t> bytes) {
    const Reader r(bytes);
    if (!r.has(0, kFileHeaderSize) || r.u8(0) != 'B' || r.u8(1) != 'M')
        return std::nullopt;
    const auto h = readInfoHeader(r, kFileHeaderSize);
    if (!h || h->bits != 24)
        return std::nullopt;
    const std::size_t stride = rowBytes(h->width, 24);
    // Taken from the file header, inside the 14 bytes checked above.
    const std::size_t at = r.u32(10);
    if (!r.has(at, stride * static_cast<std::size_t>(h->height)))
        return std::nullopt;
    RgbPicture picture(h->width, h->height);
    for (int row = 0; row < h->height; ++row) {
        const int y = h->bottomUp ? h->height - 1 - row : row;
        for (int x = 0; x < h->width; ++x) {
            const std::size_t p =
                at + stride * static_cast<std::size_t>(row) + static_cast<std::size_t>(x) * 3;
            picture.setPixel(x, y, (r.u8(p + 2) << 16) | (r.u8(p + 1) << 8) | r.u8(p));
        }
    }
    return picture;
}

std::optional<Picture16> decodeIcon4(std::span<const std::uint8_t> bytes) {
    const Reader r(bytes);
    // Reserved 0, type 1 (icon) and exactly one image; the entry's own size bytes are not checked,
    // because the size comes from the information header.
    if (!r.has(0, kIconDirSize) || r.u16(0) != 0 || r.u16(2) != 1 || r.u16(4) != 1)
        return std::nullopt;
    // Bytes 18–21 are the last field of the directory entry: where its image starts.
    const std::size_t at = r.u32(18);
    auto header = readInfoHeader(r, at);
    // The stored height counts colour and mask rows, so it must be even and is halved afterwards:
    // 64 becomes 32.
    if (!header || header->bits != 4 || !header->bottomUp || header->height % 2 != 0)
        return std::nullopt;
    header->height /= 2;
    const std::uint32_t entries = paletteEntries(r, at);
    const auto map = readPalette(r, at + kInfoHeaderSize, entries);
    if (!map)
        return std::nullopt;
    // The rows follow the palette actually stored, entries × 4 bytes, not always 64.
    const std::size_t pixelsAt = at + kInfoHeaderSize + std::size_t{entries} * 4;
    const std::size_t maskAt =
        pixelsAt + rowBytes(header->width, 4) * static_cast<std::size_t>(header->height);
    // The mask must be fully present, although only the colour rows are read.
    if (!r.has(maskAt, rowBytes(header->width, 1) * static_cast<std::size_t>(header->height)))
        return std::nullopt;
    return readNibbleRows(r, pixelsAt, *header, *map, entries);
}

} // namespace ms::pictures
