#pragma once
// The scheme solver: a beam given as a point list (free points, supports, clamps, hinges;
// point forces, point moments, linearly varying loads) solved by the displacement method
// on segments, and the solved beam evaluated at any position.
//
// Signs: loads downward, point moments clockwise, bending moment sagging positive, shear
// force the sum of the forces left of the section (upward positive); the deflection
// returned is upward positive. Positions are absolute X of the list; an evaluation
// outside the beam is made at its nearer end.
//
// Failures throw TStaticsError (a list that cannot be a beam, a mechanism, a solution
// that does not belong to the list); index errors throw std::out_of_range. Callers that
// must not fail catch std::exception.

#include <array>

#include "analysis/statics/StaticsTypes.h"

// Solves the list; Solution is rewritten whole.
void SolveBeamScheme(const TBeamPointList& List, TBeamSolution& Solution);

// Bending moment at X: Pair.X = value just right of X, Pair.Value = value just left.
void SchemeMomentAt(const TBeamPointList& List, const TBeamSolution& Solution, TXValue& Pair,
                    double X);

// Shear force at X as such a pair.
void SchemeShearAt(const TBeamPointList& List, const TBeamSolution& Solution, TXValue& Pair,
                   double X);

// Upward deflection at X divided by EJ; 0 when EJ is 0 (or not a number).
double SchemeDeflectionAt(const TBeamPointList& List, const TBeamSolution& Solution, double X,
                          double EJ);

// The same at Count positions X[0..Count-1] at once (the list prepared once): each value
// as the single evaluation gives it; nothing is written when they fail.
void SchemeMomentsAt(const TBeamPointList& List, const TBeamSolution& Solution, const double* X,
                     int Count, TXValue* Pairs);
void SchemeDeflectionsAt(const TBeamPointList& List, const TBeamSolution& Solution, const double* X,
                         int Count, double EJ, double* Deflections);

// Steps of the solver, for callers that need them.

// Segments: the beam is cut at every interior point of a kind other than 0.
int CountSegments(const TBeamPointList& List);
// Point numbers (1-based) of the first and last point of segment K (1-based).
void SegmentNodeRange(const TBeamPointList& List, int K, int& First, int& Last);
// Segment K as a list of its own: positions from its first point, the first point of
// kind 3 and the last of kind 4, their forces and moments cleared, load ordinates kept.
void ExtractSegment(const TBeamPointList& List, int K, TBeamPointList& Segment);
// 1 + the number of interior cut points strictly left of X (a position at a cut belongs to
// the segment left of it).
int FindSegmentAt(const TBeamPointList& List, double X);
// Number of free end deflections and rotations of the assembled system.
int CountDofs(const TBeamPointList& List);
// Number of points of kinds 1, 3, 4 and 11.
int CountSupports(const TBeamPointList& List);
// Stiffness of a segment of length L for (w1, t1, w2, t2), EI = 1.
std::array<std::array<double, 4>, 4> BeamElementStiffness(double L);
// End forces (V1, M1, V2, M2) of a segment list (as ExtractSegment makes it) for end
// displacements (w1, t1, w2, t2); with zero displacements its fixed-end forces.
void SolveSegment(const TBeamPointList& Segment, const std::array<double, 4>& Displacements,
                  std::array<double, 4>& EndForces);
// Load ordinate at X from the stretch with x_a < X <= x_b; the first point's QRight at or
// before the first point.
double LoadIntensityAt(const TBeamPointList& List, double X);
