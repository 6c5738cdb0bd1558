#pragma once
// Our page header: the note's title and the page number on the first line, the program
// and the owner on the second, then the object, title, author, extra text and project
// number lines the options and texts ask for, and a rule. Returns the y below it. With
// DrawLogo, the picture file LogoPath ("(brak)": none) stands beside the first two lines,
// at the left, or at the right for header type 1; a file that cannot be read draws no logo.

#include "render/pages/PrintSettings.h"

#include "render/drawing/Canvas.h"

// Margins: the margin rectangle in printer pixels; Y the top of the page text. The
// canvas's pen, brush and font are left as they were.
int PrintPageHeader(Canvas& C, int DpiX, int DpiY, const TRect& Margins, int Y,
                    const THeaderOptions& Options, const std::string& FontName,
                    const THeaderTexts& Texts, bool FirstPage);
