#pragma once
// Texts in the program's %-markup on a canvas, straight, centred, turned by 90 degrees or
// word-wrapped, and the measures that go with them.
//
// The markup: "%B" adds bold, "%U" underline, "%S" switches to the Symbol face, "%D" lowers
// the baseline by TextHeight('A') div 6, "%G" and "%I" raise it by TextHeight('A') div 4,
// "%N" returns to the starting face, plain style and baseline. The size never changes. A
// shift shows only in a run that ends at a further code (the text after the last code is
// on the starting baseline). A "%" before anything else is an ordinary character; "@@"
// and "_" are ordinary characters too (only the wrapping routine draws "_" as a blank at
// which it never breaks).

#include <string>

#include "render/drawing/Canvas.h"

// The canvas font as a LOGFONT turned by Angle degrees: weight 400 (turned text is never
// bold), no italic or underline, strike-out as the font, the font's charset, quality 2,
// pitch 2 variable / 1 fixed / 0 default, the font's face ("Arial" for "MS Sans Serif").
void FontToLogFont(const Canvas& C, TLogFont& LogFont, double Angle);

// Top left at (X, Y). Starts with a plain style, leaves the style the text reached (bold
// after an unclosed "%B") and the face it began with. R = (X, Y, X + width, Y + TextHeight('A')).
void DrawFormattedText(Canvas& C, int X, int Y, const std::string& Text, TRect& R);

// The width of the runs; "%B", "%U", "%S", "%N" change the font while measuring. Starts with
// the canvas font's style as it is and leaves the style it reached; the face is put back.
int FormattedTextWidth(Canvas& C, const std::string& Text);

// DrawFormattedText at XCentre - FormattedTextWidth div 2.
void DrawFormattedTextCentered(Canvas& C, int XCentre, int Y, const std::string& Text, TRect& R);

// Turned 90 degrees, reading upwards: X the left edge of the text band, Y its lower end.
void DrawFormattedTextRotated(Canvas& C, int X, int Y, const std::string& Text, TRect& R);

// Broken into lines between XLeft and XRight after the last blank that fits (inside a word
// when none does; at least one character per line, so it always ends). A line broken
// inside bold text continues bold. Y advances by the height of each line but the last.
// Nothing is drawn when XRight - XLeft <= 0.
void DrawFormattedTextWrapped(Canvas& C, int XLeft, int XRight, int& Y, const std::string& Text);

// TextHeight("ŹŹ") plus the height of every line broken off (the last line is the first term).
int WrappedTextHeight(Canvas& C, int XLeft, int XRight, const std::string& Text);

// The height of all lines, the last included; 0 when XRight - XLeft <= 0.
int WrappedTextHeight2(Canvas& C, int XLeft, int XRight, const std::string& Text);
