#pragma once

namespace ms::toolkit {

/// Lets the window manager close a window while a modal box (the error box) blocks it: the
/// close request, which the toolkit would drop for a blocked window, closes the window as its
/// close button does when nothing blocks it. Closing the main window thus ends the program
/// at any moment; the box's own event loop ends with the application's. Does nothing on
/// platforms other than X11. ClassicApplication calls it once, when the application starts.
void letBlockedWindowsClose();

} // namespace ms::toolkit
