#pragma once

#include <QString>

#include <string_view>

namespace ms::toolkit {

/// A text of the catalogue (UTF-8) as Qt shows it.
inline QString catalogText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace ms::toolkit
