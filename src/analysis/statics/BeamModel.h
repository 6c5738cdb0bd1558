#pragma once
// Building beam point lists, the position comparison of the statics and small numeric
// helpers.

#include <cstdint>

#include "analysis/statics/StaticsTypes.h"

void MakeBeamPoint(std::uint8_t Kind, TBeamPoint& Point, double X, double QLeft, double QRight,
                   double Force, double Moment);

// Note the order: value first, position second.
void MakeXValue(TXValue& V, double Value, double X);

// A position written with five decimals, rounded half away from zero, as an integer
// (x·10^5). Two positions are the same point when their keys are equal.
std::int64_t PositionKey5(double X);

// True when A and B written with five decimals give the same text.
bool SameValue5(double A, double B);

// Adds a load varying linearly from Q1 at X1 to Q2 at X2 (downward positive), inserting
// points at the ends of the stretch where none stands. Throws TStaticsError, leaving the
// list unchanged, when the list is not a beam, an argument is not finite or the list
// would exceed 50 points. A stretch that lies outside the beam or has no length adds
// nothing.
void AddTrapezoidLoad(TBeamPointList& List, double X1, double X2, double Q1, double Q2);

double Min3(double A, double B, double C);
double Max3b(double A, double B, double C);
double Max3(double A, double B, double C);
// Arc sine in radians; X is clamped into [-1, 1].
double ArcSin(double X);
// Integer part (toward zero) plus one, saturated to the 32-bit range; NaN gives 1.
std::int32_t IntPlusOne(double X);
