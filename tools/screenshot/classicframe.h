#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

namespace screenshot {

/// Border of a classic window frame, in pixels, on every side.
inline constexpr int kFrameBorder = 4;
/// Height of the title bar with the line under it, in pixels.
inline constexpr int kTitleBar = 19;

/// The whole window as a classic desktop shows it: the client area inside a raised 4-px
/// frame, under a title bar with the small icon, the caption in white bold letters and the
/// buttons to minimise, maximise and close. The result is larger than the client area by
/// 2 × 4 px across and 2 × 4 + 19 px down.
QImage framedWindow(const QImage& client, const QString& caption, const QIcon& icon);

} // namespace screenshot
