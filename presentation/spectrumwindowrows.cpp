#include "spectrumwindowrows.h"

namespace ms::presentation {

constexpr WindowRows kSpectrumWindowRows{.name = "MassSpectrum",
                                         .caption = "Massenspektrum",
                                         .outer = {780, 43, 568, 560},
                                         .background = Colour::MoneyGreen,
                                         .font = {"MS Sans Serif", 11, true}};

} // namespace ms::presentation
