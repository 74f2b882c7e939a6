#pragma once

#include <QColor>

namespace ms::toolkit {

// The classic named colours the window descriptions use.
inline const QColor clBlack{0, 0, 0};
inline const QColor clGreen{0, 128, 0};
inline const QColor clGray{128, 128, 128};
inline const QColor clRed{255, 0, 0};
inline const QColor clLime{0, 255, 0};
inline const QColor clYellow{255, 255, 0};
inline const QColor clBlue{0, 0, 255};
inline const QColor clMoneyGreen{0xC0, 0xDC, 0xC0};
/// The system's colour for window text (black by default).
inline const QColor clWindowText{0, 0, 0};

} // namespace ms::toolkit
