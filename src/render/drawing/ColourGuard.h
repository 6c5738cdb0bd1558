#pragma once
// Pen and font colours as found, put back when a drawing ends.

#include "render/drawing/Canvas.h"

struct ColourGuard {
    Canvas& C;
    TColor Pen, Font;
    explicit ColourGuard(Canvas& Cv) : C(Cv), Pen(Cv.Pen().Color), Font(Cv.Font().Color) {}
    ~ColourGuard()
    {
        C.Pen().Color = Pen;
        C.Font().Color = Font;
    }
    ColourGuard(const ColourGuard&) = delete;
    ColourGuard& operator=(const ColourGuard&) = delete;
};
