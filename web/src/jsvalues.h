#pragma once

#include "pixels.h"

#include <emscripten/val.h>

namespace ms::web {

/// A picture as the view takes it: {width, height, rgba: a Uint8ClampedArray holding a copy of
/// the pixels}, or null for a picture without pixels (width 0).
emscripten::val pictureValue(const RgbaPicture& picture);

} // namespace ms::web
