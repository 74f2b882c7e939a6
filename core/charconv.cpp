#include "charconv.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace ms {

#if defined(__cpp_lib_to_chars)

char* toScientific(char* first, char* last, double value, int precision) {
    const auto result = std::to_chars(first, last, value, std::chars_format::scientific, precision);
    return result.ec == std::errc() ? result.ptr : nullptr;
}

std::from_chars_result fromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}

#else

char* toScientific(char* first, char* last, double value, int precision) {
    const int length =
        std::snprintf(first, static_cast<std::size_t>(last - first), "%.*e", precision, value);
    if (length < 0 || length >= last - first)
        return nullptr;
    return first + length;
}

std::from_chars_result fromChars(const char* first, const char* last, double& value) {
    const std::string text(first, last);
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const double result = std::strtod(begin, &end);
    const char* stop = first + (end - begin);
    if (end == begin)
        return {first, std::errc::invalid_argument};
    const auto used = static_cast<std::size_t>(end - begin);
    const std::string mantissa = text.substr(0, std::min(text.find_first_of("eE"), used));
    const bool nonZeroText = mantissa.find_first_of("123456789") != std::string::npos;
    if (std::isinf(result) || (result == 0 && nonZeroText))
        return {stop, std::errc::result_out_of_range};
    value = result;
    return {stop, std::errc()};
}

#endif

} // namespace ms
