#pragma once
// The glued laminated girder (element kind 6): an elevation of its outline with the two
// bearing pads and its height and length dimensions, laid out in pixels. It has no
// metafile form.

#include "render/drawing/Canvas.h"

// Length and Span (between the support axes) in cm, hs the height at the supports and hap
// at the apex in cm (hap below hs is taken as hs), Angle in degrees (not used with Mode 0).
// Types 0 and 1 are double-pitched with the apex at mid-length, type 2 single-pitched
// rising to the right end; type 3 (and any other code) takes the double-pitched outline.
// Nothing is drawn for a zero, negative or non-finite height or length.
void PaintDzwigar(Canvas& C, TSize Size, int GirderType, double Length, double Span, double hs,
                  double hap, double Angle, int Mode);
