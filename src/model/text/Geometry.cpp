/*
 * Sets and rotates points and tests whether a pixel lies near a segment, without shared state.
 */
#include "model/text/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

void SetPointD(TPointD& P, double X, double Y)
{
    P.X = X;
    P.Y = Y;
}

void RotatePointD(const TPointD& Centre, const TPointD& P, TPointD& Q, double Angle)
{
    const double c = std::cos(Angle), s = std::sin(Angle);
    const double dx = P.X - Centre.X, dy = P.Y - Centre.Y;
    // Both coordinates are computed before Q is written, because Q may alias P.
    const double x = Centre.X + c * dx + s * dy;
    const double y = Centre.Y - s * dx + c * dy;
    Q.X = x;
    Q.Y = y;
}

bool PointNearLine(TPoint P, TPoint B, TPoint A, int Tol)
{
    if (A.X == B.X) {
        return std::abs(B.X - P.X) <= Tol && P.Y >= std::min(A.Y, B.Y) && P.Y <= std::max(A.Y, B.Y);
    }
    const double k = static_cast<double>(B.Y - A.Y) / static_cast<double>(B.X - A.X);
    const double rise = (k * P.X + B.Y - k * B.X) - P.Y; // vertical offset from the line
    // The cosine of the slope angle turns the vertical offset into the perpendicular distance:
    // slope 1 and rise 2 give about 1.41.
    const double distance = std::fabs(std::cos(std::atan(k)) * rise);
    return distance <= Tol && P.X >= std::min(A.X, B.X) && P.X <= std::max(A.X, B.X);
}
