#pragma once

#include <stdexcept>
#include <string>

namespace ms {

/// An error raised inside an event handler. The window layer catches it, shows its message
/// in the standard error box and skips the rest of the handler.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    /// The message as the error box shows it; the full message (what()) unless an error
    /// that echoes a person's text shortens that text to fit the screen.
    virtual std::string messageForDisplay() const { return what(); }
};

} // namespace ms
