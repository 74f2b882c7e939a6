#pragma once

/// Creates the five windows in their order, Form1 first; each runs its creation handler
/// before anything is shown. Form1 becomes the main window.
void createForms();

/// Destroys the five windows (at program end, and between tests).
void destroyForms();
