/*
 * Computes section extents and the outlines of round shapes in model coordinates, turning points
 * into device pixels through the given map. The flat's half-angle is the common basis of its width
 * and of the cut circle's outline, so drawing and dimension agree.
 */
#include "analysis/section/SectionShapes.h"

#include "render/drawing/kinds/SectionGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

bool TSectionDims::Finite() const
{
    for (double v : {H, B, Ap, H1, B1, H3, B3, C})
        if (!std::isfinite(v)) return false;
    return true;
}

double TSectionDims::W(int Shape) const
{
    return Shape == kShapeI1 ? std::max({B, B1, B3}) : std::max(B, B1);
}

double TSectionDims::W2() const { return std::max(B1, B3); }

// Clamping keeps the arccosine defined: H = 20 and C = 4 give arccos(0.6), and a negative C gives
// 0.
double FlatHalfAngle(double H, double C)
{
    if (!(H > 0) || !std::isfinite(C)) return 0;
    return std::acos(std::clamp((H / 2 - C) / (H / 2), -1.0, 1.0));
}

double FlatWidth(double H, double C) { return H > 0 ? H * std::sin(FlatHalfAngle(H, C)) : 0; }

std::vector<TPoint> HalfRoundPoints(const TSectionMap& M, double H, double Dx, double FlatY)
{
    std::vector<TPoint> pts;
    pts.reserve(15);
    for (int i = 0; i <= 14; ++i) {
        // Runs from the right end through the lowest point to the left; the polygon's closing edge
        // forms the flat.
        const double t = i * std::numbers::pi / 14;
        pts.push_back(M.P(Dx + H / 2 + H / 2 * std::cos(t), FlatY + H / 2 * std::sin(t)));
    }
    return pts;
}

std::vector<TPoint> FlatCirclePoints(const TSectionMap& M, bool TwoSided, double H, double C,
                                     double Dx, double Dy)
{
    const double phi1 = FlatHalfAngle(H, C), phi2 = TwoSided ? phi1 : 0;
    const double R = H / 2;
    std::vector<TPoint> pts(30);
    for (int i = 0; i <= 14; ++i) {
        const double a = phi1 + (std::numbers::pi - phi1 - phi2) * i / 14;
        pts[i] = M.P(Dx + R + R * std::sin(a), R - R * std::cos(a) - Dy);
        // Mirrors the right side from the back of the array, keeping the points in order around
        // the outline.
        pts[29 - i] = M.P(Dx + R - R * std::sin(a), R - R * std::cos(a) - Dy);
    }
    return pts;
}
