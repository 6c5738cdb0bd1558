#pragma once
// What the section drawings share: the section's dimensions, the map of model points (cm,
// y down) onto the canvas and the outlines of the round shapes.

#include <vector>

#include "render/drawing/Canvas.h"

// Distance of the centroid of a half circle from its flat side, over its diameter (4/(3π)/2).
inline constexpr double kHalfRoundCentroid = 0.2122;

struct TSectionDims {
    double H = 0, B = 0, Ap = 0, H1 = 0, B1 = 0, H3 = 0, B3 = 0, C = 0;

    bool Finite() const;
    // max(b, b_1) for shape 4, max(b, b_1, b_3) for shape 5.
    double W(int Shape) const;
    // max(b_1, b_3), the side members of shape 6.
    double W2() const;
};

// P(x, y) = (X0 + Round(Scale · x), Y0 + Round(Scale · y)).
struct TSectionMap {
    double Scale = 0;
    int X0 = 0, Y0 = 0;
    TPoint P(double X, double Y) const
    {
        return {DeviceCoord(Scale * X) + X0, DeviceCoord(Scale * Y) + Y0};
    }
};

// Half-angle φ = arccos((h/2 − c)/(h/2)) of a flat at the depth c (c beyond the circle
// clamped to it) and the flat's width h · sin φ.
double FlatHalfAngle(double H, double C);
double FlatWidth(double H, double C);

// The half circle of diameter H, flat side up at FlatY, left edge at Dx: 15 points.
std::vector<TPoint> HalfRoundPoints(const TSectionMap& M, double H, double Dx, double FlatY);
// The circle of diameter H cut by a flat at the depth C from the top (and from the bottom
// when TwoSided), left edge at Dx, moved up by Dy: 30 points, the closing edge the top flat.
std::vector<TPoint> FlatCirclePoints(const TSectionMap& M, bool TwoSided, double H, double C,
                                     double Dx, double Dy);

// The members of shapes 1 to 3 (one b x h, two with a gap of b/2, two with the batten plate
// between them) with their left edge at Dx, filled with the canvas brush.
void RectangularMembers(Canvas& C, const TSectionMap& M, int Shape, const TSectionDims& S,
                        double Dx);
