#pragma once
// The drawing primitives every drawing is built from: the font unit, dimension lines,
// centre axes, dashed and dash-dot patterns, arcs of a radius, turned text and the small
// geometry they need. Stateless; they draw with the canvas's pen, brush and font unless
// said otherwise, and degenerate input (zero lengths, a chord longer than the diameter,
// non-finite numbers) draws nothing rather than failing.
//
// Angles are in degrees unless a routine says radians, counted counterclockwise as seen on
// the screen (0 points right, 90 up). Place codes of dimension labels that do not fit the
// span: "L" left of it, "R" right of it, "l" ending U(3) before the right end, "r" starting
// U(3) after the left end, "D" below, "U" above; any other character centres the label.

#include <string>

#include "render/drawing/Canvas.h"

// The font unit: Round(TextHeight('A') · X / 13) with the canvas font as it is now.
int U(const Canvas& C, double X);

// Marks one pixel: a line from (X, Y) to (X, Y + 1) with the canvas's pen.
void DrawPixel(Canvas& C, int X, int Y);

// Out = (Round(Centre.x + Radius·cos a), Round(Centre.y − Radius·sin a)), a in degrees.
void PolarPoint(TPoint Centre, int Radius, TPoint& Out, double Angle);
// P turned counterclockwise on the screen about Centre by Angle radians.
void RotatePoint(TPoint Centre, TPoint P, TPoint& Out, double Angle);
// Out = (2A − P.x, P.y).
void MirrorPointX(int A, TPoint P, TPoint& Out);
// The direction of P1→P2 in radians, between −3π/4 and 5π/4; 0 for a zero-length segment.
double KatOdcinka(TPoint P1, TPoint P2);

// Horizontal dimension line from P1 to P2 with its label standing on it; R the drawn area.
void RysujWymiarPoziomy(Canvas& C, TPoint P1, TPoint P2, const std::string& Text, char Place,
                        TRect& R);
// Vertical dimension line with its label turned 90 degrees, left of the line.
void RysujWymiarPionowy(Canvas& C, TPoint P1, TPoint P2, const std::string& Text, char Place,
                        TRect& R);
// Dimension line parallel to P1–P2 at Offset font units to its left (negative: right); R
// receives the two ends of the dimension line.
void RysujWymiarUkosny(Canvas& C, TPoint P1, TPoint P2, int Offset, const std::string& Text,
                       char Place, TRect& R);

// Horizontal and vertical dash-dot centre axes across Box through Centre, with %-markup
// captions at their ends; R = Box grown by the captions.
void RysujOsie(Canvas& C, TPoint Centre, const TRect& Box, const std::string& CaptionH,
               const std::string& CaptionV, TRect& R);
// One vertical axis from Y1 to Y2 at X with its caption at both ends.
void RysujOsPionowa(Canvas& C, int X, int Y1, int Y2, const std::string& Caption, TRect& R);
// The axes turned by Angle about the centre of Box, captions as turned plain text.
void RysujOsieObrocone(Canvas& C, TPoint Centre, const TRect& Box, double Angle,
                       const std::string& CaptionH, const std::string& CaptionV);
// A dash-dot line P1–P2 with Text at both ends, turned to the line (never upside down).
void RysujOpisLinii(Canvas& C, TPoint P1, TPoint P2, const std::string& Text);
// The angle with one decimal and "°" standing on a horizontal leader from P.
void RysujOpisKata(Canvas& C, TPoint P, int Limit, double Angle);
// A circle filled with the brush; R its box.
void RysujKolo(Canvas& C, TPoint Centre, int Radius, TRect& R);

void DrawDashedLine(Canvas& C, TPoint P1, TPoint P2);
void DrawDashDotLine(Canvas& C, TPoint P1, TPoint P2);
void DrawDashedCircle(Canvas& C, TPoint Centre, int Radius);
// The arc of radius Radius from P1 counterclockwise to P2 about a centre left of P1→P2:
// the shorter arc, bulging to the right (callers swap the points to choose the side). A
// negative radius puts the centre on the right, which gives the longer arc. Nothing when
// the points coincide or lie more than 2·|Radius| apart.
void DrawArcRadius(Canvas& C, TPoint P1, TPoint P2, int Radius);
// Plain text turned by Angle. Align: "C" centred along the text on P, "O" centred both
// ways, "R" ending at P, any other character starting at P. R the turned text's box.
void DrawRotatedText(Canvas& C, TPoint P, const std::string& Text, double Angle, char Align,
                     TRect& R);
