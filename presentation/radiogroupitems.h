#pragma once

#include <algorithm>

namespace ms::presentation {

/// The top of item `index` in a radio group `boxHeight` pixels high, whose caption takes
/// `captionHeight` pixels and whose `count` items are `itemHeight` pixels high each: the items
/// share the box's height below the caption (less its 4-pixel bottom frame) evenly, each centred
/// in its share, as a classic radio group lays them out. Pixels from the box's top.
constexpr int radioItemTop(int boxHeight, int captionHeight, int itemHeight, int count, int index) {
    const int share = std::max(1, (boxHeight - captionHeight - 4) / std::max(1, count));
    return captionHeight + index * share + (share - itemHeight) / 2;
}

} // namespace ms::presentation
