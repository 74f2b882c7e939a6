#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace ms::pictures {

/// One file of resources/ built into the program.
struct EmbeddedFile {
    std::string_view name; ///< file name within resources/, e.g. "aufbau1.bmp"
    std::span<const std::uint8_t> bytes;
};

/// Every file of resources/, in the order of their names. The build generates the
/// definition from the directory's contents.
std::span<const EmbeddedFile> embeddedFiles();

} // namespace ms::pictures
