#pragma once

#include "controlrows.h"

namespace ms::presentation {

/// The window "Info Ionenquelle" (Form3): the elements and their isotopes.
extern const WindowRows kSourceWindowRows;
/// The window "Info Massenspektrograph" (Form4): the explanation with the screenshot and the
/// photograph.
extern const WindowRows kSpectrographWindowRows;
/// The window "KALMIROX" (Form5): the collection and the address of its site.
extern const WindowRows kCollectionWindowRows;

} // namespace ms::presentation
