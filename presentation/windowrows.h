#pragma once

#include "controlrows.h"

#include <span>

namespace ms::presentation {

/// The program's windows: the five it creates at start in their order (Form1 .. Form5), then
/// the window "Massenspektrum", made when it is first asked for.
std::span<const WindowRows* const> allWindowRows();

} // namespace ms::presentation
