#pragma once

#include <stdexcept>
#include <string>

namespace ms {

/// An error raised inside an event handler. The window layer catches it, shows its message
/// in the standard error box and skips the rest of the handler.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace ms
