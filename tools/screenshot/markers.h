#pragma once

#include <QImage>
#include <QRect>

namespace screenshot {

/// Paints a white oval filling `box` exactly (its leftmost, rightmost, top and bottom pixels
/// lie on the box's edges) with the black digit centred in it. A pixel belongs to the oval
/// when its centre lies inside the ellipse inscribed in the box.
void paintNumberedOval(QImage& image, const QRect& box, int digit);

} // namespace screenshot
