#pragma once
// The cross-section of a hip or valley rafter as it sits under the two roof planes that
// meet over it: one member b x h whose top is shaped by the planes, or two members side by
// side 1 cm apart, each turned to its roof plane; centre axes "y" and "z" and dimension
// lines of b and h. AuxAngle (degrees) is the angle at which the roof planes cross the
// section. The caller clears the box and sets the pen.

#include <array>

#include "render/drawing/Canvas.h"

void PaintPrzekrojKoszowej(Canvas& C, TSize Size, bool Valley, double h, double b, double AuxAngle,
                           bool DoubleSection, const std::array<TColor, 2>& TimberColors);
