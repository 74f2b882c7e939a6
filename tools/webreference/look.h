#pragma once

/// The desktop windows' look that the page copies, written as JSON to `output` (see look.cpp):
/// every scroll bar's parts as Qt's classic style places and paints them, and every memo's
/// lines as Qt breaks them. Creates and destroys the five windows itself. Returns the exit
/// status.
int lookReference(char* programName, const char* output);
