#pragma once
// The explanatory pictures of the input pages, drawn in code in place of bitmaps. Each is
// named as its bitmap was: "PRZEKROJ_TYPE1" .. "PRZEKROJ_TYPE10" (the section page), "D1" ..
// "D10" (icons of the shape list), "BELKA_PODP1" and "BELKA_PODP2" (notch on the tension and
// on the compression edge), "SC_90" and "SC_ALFA" (compression perpendicular and oblique to
// the grain), "POLOZENIE_OBC_0" .. "_2" and "POLOZENIE_OBC_C0" .. "_C2" (level of the load).
// Timber areas take the fill colour; a greyed picture draws its lines in clGrayText and
// its areas in clBtnFace, as a disabled choice shows.

#include <string>

#include <QImage>

#include "render/drawing/Canvas.h"

// The picture's size in pixels; (0, 0) for a name that is not one of them.
TSize ExplanatoryPictureSize(const std::string& Name);

// Draws the picture with its top left at (0, 0) of Canvas at its size; false for an unknown
// name (nothing drawn).
bool DrawExplanatoryPicture(Canvas& C, const std::string& Name, TColor Fill, bool Grayed);

// The picture as an image on Background; a null image for an unknown name.
QImage ExplanatoryPicture(const std::string& Name, TColor Fill, bool Grayed = false,
                          TColor Background = clBtnFace);
