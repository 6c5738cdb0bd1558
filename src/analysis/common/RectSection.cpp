/*
 * Computes the values of a rectangle in one place and copies them into the result.
 */
#include "analysis/common/RectSection.h"

TRectSection RectSection(double b, double h)
{
    TRectSection s;
    s.A = b * h;
    // For b = 0.1 and h = 0.2, Iy is about 6.67e-5 and Iz 1.67e-5.
    s.Iy = b * h * h * h / 12.0;
    s.Iz = h * b * b * b / 12.0;
    s.Wy = b * h * h / 6.0;
    s.Wz = h * b * b / 6.0;
    return s;
}

void WriteRectSection(TWynikiObliczen& R, double b, double h)
{
    const TRectSection s = RectSection(b, h);
    R.Area = s.A;
    R.InertiaY = s.Iy;
    R.InertiaZ = s.Iz;
    R.ModulusY = s.Wy;
    R.ModulusZ = s.Wz;
}
