#pragma once
// The pictures of the program that are not drawings of an element: the tool-bar icons of the
// main window (named as their tool buttons) and the pictures of the lists whose items show a
// picture: "DZW_TYP0" .. "DZW_TYP3" (girder types), "PL_TYP1" .. "PL_TYP6" (purlin types) and
// "OBC_PL_SCHEM" (the purlin's load scheme). ProgramPicture also answers every name of
// ExplanatoryPictures.h, so one call resolves any picture name the windows use. Timber areas
// take the fill colour; a greyed picture draws in clGrayText over clBtnFace.

#include <string>
#include <vector>

#include <QImage>

#include "render/drawing/Canvas.h"

// The tool buttons of the main window that carry an icon, by object name.
const std::vector<std::string>& ToolBarIconNames();
// The names of the list pictures drawn here.
const std::vector<std::string>& ListPictureNames();

// The picture's size in pixels; (0, 0) for an unknown name.
TSize ProgramPictureSize(const std::string& Name);
// Draws the picture with its top left at (0, 0) at its size; false for an unknown name.
bool DrawProgramPicture(Canvas& C, const std::string& Name, TColor Fill, bool Grayed = false);
// The picture as an image; a null image for an unknown name. Tool-bar icons have a
// transparent background, the other pictures Background.
QImage ProgramPicture(const std::string& Name, TColor Fill, bool Grayed = false,
                      TColor Background = clBtnFace);
