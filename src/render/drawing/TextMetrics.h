#pragma once
// Fonts of the canvases: a LOGFONT as a Qt font and the metrics of a text in it. Every
// target measures and draws a text through these, so a recorded layout and its playback
// agree. The faces of the program resolve to metric-compatible fonts: "Arial" and
// "MS Sans Serif" to Liberation Sans, "Times New Roman" to Liberation Serif, "Courier New"
// to Liberation Mono; "Symbol" text is shown as the Greek letters and signs of its codes
// in Liberation Serif.

#include <string>

#include <QFont>
#include <QString>

#include "render/drawing/CanvasTypes.h"

// Whether the face is the Symbol font (any letter case).
bool IsSymbolFace(const std::string& Face);

// The text as it shows in the font: UTF-8 decoded, and for the Symbol face every character
// taken as its Windows-1250 code of the Symbol font.
QString DisplayText(const TLogFont& Font, const std::string& Text);

// The Qt font of a LOGFONT (pixel size from lfHeight, unhinted, no kerning).
QFont MakeQFont(const TLogFont& Font);

struct TextMetrics {
    TSize Extent;      // width (rounded advance) and height (ascent and descent, each rounded up)
    double Ascent = 0; // the baseline's distance below the top, in pixels
};
TextMetrics MeasureText(const TLogFont& Font, const std::string& Text);
// The height of any text in the font (MeasureText's Extent.Cy without measuring a width).
int TextCellHeight(const TLogFont& Font);

// Installs the face substitutions above (done once, also by the first font made).
void InstallFontSubstitutes();
