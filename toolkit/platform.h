#pragma once

#include <QString>

namespace ms::toolkit {

/// Lets the toolkit process every pending event (input, paints, posted calls), then returns.
void processAllPendingEvents();

/// The decimal separator of the user's locale (LC_ALL, LC_NUMERIC, LANG); where the locale
/// is C or POSIX, the comma of the German setting that all texts are written for.
char decimalSeparator();

/// Gives the application the classic look the windows are designed for: the classic style
/// with silver button faces, and the classic font names mapped onto the faces this system
/// has ("MS Sans Serif" and "Arial" onto Liberation Sans). Called once after the
/// application object exists.
void installClassicLook();

} // namespace ms::toolkit
