#pragma once
// The font the main window's drawing pane starts every drawing with.

#include "render/drawing/Canvas.h"

// Arial, 8 points at the canvas's resolution, black.
void SetSchemeFont(Canvas& C);
