#pragma once

#include "controlrows.h"

#include <span>

namespace ms::presentation {

/// The window "Aufgabe": the task text, the answers (mass numbers and element), the prediction
/// before the run, the buttons "Prüfen", "Auflösen" and "Aufgabe beenden", and what the check
/// says. In the look of the information windows. Made when it is first asked for.
extern const WindowRows kTaskWindowRows;

/// The windows that the lesson adds, made when they are first asked for: the window "Aufgabe".
std::span<const WindowRows* const> lessonWindowRows();

} // namespace ms::presentation
