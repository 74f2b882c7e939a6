/*
 * Gathers the six windows' row tables into one list, in the order windowrows.h documents.
 */
#include "windowrows.h"

#include "filterwindowrows.h"
#include "infowindowrows.h"
#include "mainwindowrows.h"
#include "spectrumwindowrows.h"

namespace ms::presentation {

std::span<const WindowRows* const> allWindowRows() {
    static const WindowRows* const windows[] = {&kMainWindowRows,       &kFilterWindowRows,
                                                &kSourceWindowRows,     &kSpectrographWindowRows,
                                                &kCollectionWindowRows, &kSpectrumWindowRows};
    // The array is a function-local static, so the returned span stays valid for the whole
    // program.
    return windows;
}

} // namespace ms::presentation
