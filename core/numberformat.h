#pragma once

#include "errors.h"

#include <string>
#include <string_view>

namespace ms {

/// Raised when a text is no number: message "'<text>' is not a valid floating point value".
class ConversionError : public Error {
public:
    explicit ConversionError(std::string_view text);

    /// The text that could not be read, as it was given.
    const std::string& text() const { return text_; }

    /// The message with the text as echoedForDisplay shows it: the same as what() for every
    /// text of at most 60 characters without control characters; a longer text is cut after
    /// 60 characters with "…", a control character (a NUL too, which ends what()) is shown as
    /// an escape such as "\x00".
    std::string messageForDisplay() const override;

private:
    std::string text_;
};

/// The general real format: the value rounded to 15 significant digits (half away from zero,
/// from the exact value of the 64-bit real), without trailing zeros and without a separator
/// when the rounded value is whole; "12,5", "13", "-0,001". A rounded magnitude of 1E15 and
/// more or below 1E-5 is written in exponent form, likewise without trailing zeros and
/// without a plus sign: "1,5E15", "-2E-6". Zero is "0"; NaN and the infinities are "NAN",
/// "INF" and "-INF".
std::string formatGeneral(double value, char separator);

/// The fixed real format with a number of decimals (1 or 2 in this program) and at most four
/// significant digits: the value is rounded, half away from zero and from the exact value of
/// the 64-bit real, to four significant digits or to the given decimals, whichever keeps
/// fewer digits; then written with the integer part, the separator and exactly `decimals`
/// digits, padded with 0 ("20,1", "3,0", "1235,0"). A rounded value of 10000 and more in
/// magnitude is written in exponent form with at most four significant digits, without
/// trailing zeros and without a plus sign ("1E4", "1,235E4"). A value that rounds to zero is
/// written without a minus sign ("0,0").
std::string formatFixed(double value, int decimals, char separator);

/// Reads a real from a text, whatever the C library's locale: optional leading and trailing
/// blanks (spaces only), an optional sign, digits with optionally the separator and more
/// digits (one side of the separator may be empty, not both), optionally an exponent
/// introduced by E or e with an optional sign and at least one digit. The nearest 64-bit
/// real is returned; a value too small to represent gives 0. Any other text, and a value
/// beyond the largest 64-bit real, raises ConversionError; except 1.79769313486232E308, the
/// general format's text of the largest real (rounded up beyond it), which reads as that real.
double textToReal(std::string_view text, char separator);

} // namespace ms
