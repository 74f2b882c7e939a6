#pragma once

#include "picture16.h"

#include <QImage>

#include <string_view>

/// The built-in pictures as the windows use them: the pictures layer catalogues and decodes
/// them, and the true-colour ones become images here. Every one of them is part of the program,
/// so one that is missing or cannot be decoded is a fault of the build, never of its use: the
/// program checks them all at start-up, before any window exists, and stops with a message
/// naming the picture if one fails. Each is decoded once: the check keeps what it decoded, and
/// every later use copies that.
namespace builtin {

/// Starts decoding every built-in picture on a thread of its own, so that the decoding runs
/// beside the start of Qt; requireAll() then takes what it decoded. Called before the
/// application object is made; without it requireAll() decodes in the calling thread.
void startDecoding();

/// Checks the program's own pictures and keeps them decoded; on a fault writes the message to
/// the error output and ends the program with status 70 (an internal software fault).
void requireAll();

/// Stops the program as requireAll() does, for the picture `fileName` and the `reason`.
[[noreturn]] void stop(std::string_view fileName, std::string_view reason);

/// A fresh copy of a named picture ("aufbau1", "photoplatte", "filter", ...).
ms::Picture16 picture(std::string_view name);
/// A fresh copy of a button glyph ("start", "cancel", "new").
ms::Picture16 glyph(std::string_view name);

/// One of the true-colour pictures by its file name: the photographs "portrait.bmp" and
/// "laboratory.bmp" (as RGB32), the screenshot "screenshot.jpg" (as RGB888) and the program
/// icon "mainicon.ico" (32 × 32, opaque, as ARGB32 premultiplied). Images share their pixels
/// until one is changed.
QImage image(std::string_view fileName);

} // namespace builtin
