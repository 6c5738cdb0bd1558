#pragma once
// Loops over the 501 grid values that every scheme and the envelope run many times:
// extremes of a stretch of a series and the envelope combination. Internal to the statics.

#include <array>

#include "analysis/statics/StaticsTypes.h"

namespace statics_detail {

using TGridPositions = std::array<double, kGridSize>;

// Whether the processor runs the four-wide forms of the loops below (they give the same
// numbers as the two-wide ones: the same operations on every value, in the same order).
bool HasAvx();
// Tests run both forms: false keeps the two-wide ones, true takes the four-wide ones where
// the processor has them.
void UseAvx(bool On);

// Largest and smallest of V[G0..G1] (finite values, G0 <= G1).
void RangeExtremes(const double* V, int G0, int G1, double& Hi, double& Lo);

// Extremes of S over G0..G1 continuing *Max and *Min (either may be null): a strictly
// greater (smaller) value replaces, with its position from Xs, so the first of equal
// values stays.
void SeriesExtremes(const TGridSeries& S, const TGridPositions& Xs, int G0, int G1, TXValue* Max,
                    TXValue* Min);

// SeriesExtremes with Hi and Lo the largest and smallest of S[G0..G1] (RangeExtremes).
void SeriesExtremesOf(const TGridSeries& S, const TGridPositions& Xs, int G0, int G1, double Hi,
                      double Lo, TXValue* Max, TXValue* Min);

// Dst = F·Src, value by value (Dst may be Src); the second form adds 0.0 to each product
// (no negative zero).
void ScaleSeries(const TGridSeries& Src, double F, TGridSeries& Dst);
void ScaleSeriesPlusZero(const TGridSeries& Src, double F, TGridSeries& Dst);

// Hi = max(A, B) plus the positive parts of Var[0..N-1], Lo = min(A, B) plus their
// negative parts, value by value, the terms added in that order. Returns whether every
// value written is finite.
bool CombineSeries(const TGridSeries& A, const TGridSeries& B, const TGridSeries* const* Var, int N,
                   TGridSeries& Hi, TGridSeries& Lo);

} // namespace statics_detail
