#pragma once

#include "controlrows.h"

namespace ms::presentation {

/// The main window "Massenspektrograph" (Form1) as its description gives it, before its
/// creation handler runs: the picture area, the button column and the five evaluation boxes.
extern const WindowRows kMainWindowRows;

} // namespace ms::presentation
