#pragma once

#include "rgbpicture.h"

namespace picgen {

/// The portrait beside the evaluation boxes (85 × 121, black and white): head and shoulders
/// of a man with a moustache, in jacket, wing collar and tie, facing the viewer, on a dark
/// studio background.
ms::pictures::RgbPicture drawPortrait();

/// The laboratory photograph of the spectrograph information window (200 × 143, black and
/// white): a man in a suit bent over an apparatus on a bench in front of a brick wall, with
/// instruments, tubes and cables.
ms::pictures::RgbPicture drawLaboratory();

} // namespace picgen
