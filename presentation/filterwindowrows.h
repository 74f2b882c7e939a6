#pragma once

#include "controlrows.h"

namespace ms::presentation {

/// The window "Info Filter" (Form2) as its description gives it: the explanation, the filter
/// picture with its value fields, and the four scroll bars with their labels.
extern const WindowRows kFilterWindowRows;

} // namespace ms::presentation
