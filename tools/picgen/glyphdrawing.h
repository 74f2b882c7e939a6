#pragma once

#include "picture16.h"

namespace picgen {

/// The start buttons' glyph (10 × 13): a lime triangle pointing right, raised by a gray
/// edge on its upper left and a white one on its lower right, on silver.
ms::Picture16 drawStartGlyph();

/// The cancel button's glyph (11 × 11): a raised red square on silver.
ms::Picture16 drawCancelGlyph();

/// The glyph of "Neu" (30 × 20): the apparatus in miniature on gray; its bottom-left pixel
/// is white, the colour the button leaves transparent.
ms::Picture16 drawNewGlyph();

/// The program icon (32 × 32): the apparatus in miniature with two ion paths.
ms::Picture16 drawProgramIcon();

} // namespace picgen
