#pragma once

namespace ms {

/// The object representation of `from` read as a `To` of the same size (std::bit_cast, which
/// the libc++ of Debian's emscripten lacks; g++ and clang both have the builtin behind it).
template <typename To, typename From> constexpr To bitCast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From), "bitCast keeps the size");
    return __builtin_bit_cast(To, from);
}

} // namespace ms
