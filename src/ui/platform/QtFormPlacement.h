#pragma once
// Window placements stored in the settings, applied to and taken from Qt windows.

#include "project/Settings.h"

class QWidget;

// Moves and sizes Form as the placement says, the size kept within the available area of
// the window's screen; a placement with -1 changes nothing.
void ApplyFormPlacement(QWidget& Form, const TFormPlacement& Placement);
// The window's current position and size.
TFormPlacement CurrentFormPlacement(const QWidget& Form);
