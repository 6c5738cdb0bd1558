#pragma once
// Geometry of a hip or valley rafter from the two roof sides: the plan angle, the slope of
// the rafter, the plan depths and lengths of its three segments, the loaded widths of the
// roof planes on both sides and the line-load ordinates they give.
//
// Side A lies along the eaves from which the plan depths x are measured, side B along the
// eaves of the depths y; a point of the rafter at depths x, y lies equally high on both
// planes, so x·tan α_A = y·tan α_B. Lengths in m, angles in radians.

#include <array>
#include <cstdint>

#include "model/record/AdditionalData.h"
#include "model/record/CalcParams.h"

// One value per segment: cantilever w, middle d, upper g.
struct THipSegments {
    double w = 0, d = 0, g = 0;
};

// One value at each end of each segment, from the eaves: w0, w1, d0, d1, g0, g1.
using THipEnds = std::array<double, 6>;
enum THipEnd : int { EndW0 = 0, EndW1, EndD0, EndD1, EndG0, EndG1 };

struct THipGeometry {
    double AlphaA = 0, AlphaB = 0; // slopes of the roof sides
    double Phi = 0;                // plan angle, tan φ = x/y; π/4 with equal slopes
    double Beta = 0;               // slope of the rafter
    THipSegments X, Y;             // plan depths from the eaves of side A and of side B
    THipSegments L;                // lengths along the rafter
};

// The geometry of the element: RoofSlope (side A), SlopeB with DifferentSlopes,
// CantileverLength, MiddleLength, UpperLength, DimensionsInPlan and DimensionsSide (0
// lengths of a rafter of side A, 1 of side B). Expects slopes strictly between 0° and 90°
// and lengths of at least 0.
THipGeometry GeometriaKrokwiKoszowej(const TParametryObliczen& Par, const TDaneDodatkowe2& Extra2);

// Loaded widths of one roof side (Side 0: A, bits 1..3 of Option; 1: B, bits 4..6), in plan
// perpendicular to that side's eaves, at the six ends. A set bit: no line support of the
// roof plane there (wall plate, purlin, ridge). UpperExists: the rafter has an upper
// segment (its length along the rafter is above 0).
THipEnds SzerokosciObciazenia(bool Valley, std::uint8_t Option, int Side, const THipSegments& Depth,
                              bool UpperExists);

// The depths that carry insulation for InsulationRange Range: the cantilever for 3, the
// middle segment for 0, 1 and 3, the upper segment for 0, 2 and 3; others 0.
THipSegments GlebokosciOcieplenia(std::uint8_t Range, const THipSegments& Depth);

// Line-load ordinates per m of the rafter's plan length: fA·wA·cos φ + fB·wB·sin φ, for area
// loads fA, fB per m² of plan of the two sides.
THipEnds RzedneObciazenia(double FA, const THipEnds& WA, double FB, const THipEnds& WB, double Phi);
