#include "spectrumwindowmodel.h"

#include <algorithm>

namespace ms::presentation {

namespace {

/// The start of a span of `length` that begins as near `wanted` as the range [first, first +
/// room) allows; at `first` when it is longer than the range.
int clampSpan(int wanted, int length, int first, int room) {
    return std::max(first, std::min(wanted, first + room - length));
}

} // namespace

ScreenRect firstPlaceOfSpectrumWindow(const ScreenRect& mainFrame, int width, int height,
                                      const ScreenRect& available) {
    const int wantedLeft = mainFrame.left + mainFrame.width + kSpectrumWindowGap;
    return {clampSpan(wantedLeft, width, available.left, available.width),
            clampSpan(mainFrame.top, height, available.top, available.height), width, height};
}

} // namespace ms::presentation
