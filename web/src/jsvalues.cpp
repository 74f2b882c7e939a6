#include "jsvalues.h"

namespace ms::web {

emscripten::val pictureValue(const RgbaPicture& picture) {
    using emscripten::val;
    if (picture.width == 0)
        return val::null();
    val out = val::object();
    out.set("width", picture.width);
    out.set("height", picture.height);
    // The view points into the module's memory; the new array copies it before the memory can
    // grow and move.
    const auto view = emscripten::typed_memory_view(picture.rgba.size(), picture.rgba.data());
    out.set("rgba", val::global("Uint8ClampedArray").new_(view));
    return out;
}

} // namespace ms::web
