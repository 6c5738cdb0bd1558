#pragma once
// The icons of the main window's tool bar, drawn in code (ProgramPictures.h) and looked up
// by the tool buttons' object names; timber in the fill colour, a greyed form when disabled.

#include "render/drawing/CanvasTypes.h"

class QToolBar;
class QIcon;

QIcon ProgramIcon(const char* Name, TColor Fill);
// Gives every button of Bar whose object name has an icon that icon; the others keep their text.
void SetToolBarIcons(QToolBar& Bar, TColor Fill);
