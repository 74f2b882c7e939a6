/*
 * Defines the spectrum window's frame at compile time: its name, its caption from the text
 * catalogue, its outer rectangle, its background colour and its font.
 */
#include "spectrumwindowrows.h"

#include "texts/spectrumwindow.h"

namespace ms::presentation {

constexpr WindowRows kSpectrumWindowRows{.name = "MassSpectrum",
                                         .caption = texts::spectrumwindow::kCaption,
                                         .outer = {780, 43, 568, 592},
                                         .background = Colour::MoneyGreen,
                                         .font = {"MS Sans Serif", 11, true}};

} // namespace ms::presentation
