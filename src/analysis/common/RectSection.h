#pragma once
// The section values of a solid rectangle, b wide and h deep (m): bending about y takes
// the depth h, about z the width b.

#include "analysis/common/WynikiObliczen.h"

struct TRectSection {
    double A = 0;          // b·h
    double Iy = 0, Iz = 0; // b·h³/12, h·b³/12
    double Wy = 0, Wz = 0; // b·h²/6, h·b²/6
};

TRectSection RectSection(double b, double h);

// Area, InertiaY, InertiaZ, ModulusY and ModulusZ of the result.
void WriteRectSection(TWynikiObliczen& R, double b, double h);
