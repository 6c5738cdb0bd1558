#pragma once
// The beam model of a hip or valley rafter: three segments as for a common rafter (the
// cantilever beyond the wall-plate line, the middle segment to the purlin line, the upper
// segment to the ridge), each under a load varying linearly between its ends, plus a
// uniform load Q0 over the whole length (the self-weight). A folded rafter (jointed over
// the purlin line) has a hinge over that support and always keeps its ridge support.
//
// Lengths in m, loads in N/m, EJ in N·m². Segments of at most 1 mm are left out of the
// model as for the common rafter (RafterModelLengths), so sample 30 lies exactly on the
// wall plate. Bad lengths or loads, and failures of the solver, throw TStaticsError.

#include <cstdint>

#include "analysis/hip/HipGeometry.h"
#include "analysis/rafter/RafterSeries.h"
#include "analysis/statics/StaticsTypes.h"

// Builds the point list and solves it. Folded, TopFree non-zero: folded rafter, free upper
// end (ignored on a folded rafter).
void ModelKrokwiKoszowej(std::uint8_t Folded, std::uint8_t TopFree, TBeamPointList& List, double Lw,
                         double Ld, double Lg, double Q0, double Qw0, double Qw1, double Qd0,
                         double Qd1, double Qg0, double Qg1, TBeamSolution& Solution);

// The 91-sample series of one load: M the moment just right of each sample (N·m), U the
// deflection in the direction of the loads, in mm, divided by Divisor (not 0).
void SeriaKrokwiKoszowej(std::uint8_t Folded, std::uint8_t TopFree, double Lw, double Ld, double Lg,
                         double Q0, double Qw0, double Qw1, double Qd0, double Qd1, double Qg0,
                         double Qg1, double Divisor, double EJ, TRafterSeries& Series);

// Support reactions in kN, upward: R1 wall plate, R2 purlin, R3 ridge (0 without a ridge
// support). All three lengths exactly 0: all reactions 0, no model.
void ReakcjeKrokwiKoszowej(std::uint8_t Folded, std::uint8_t TopFree, double Lw, double Ld,
                           double Lg, double Q0, double Qw0, double Qw1, double Qd0, double Qd1,
                           double Qg0, double Qg1, double& R1, double& R2, double& R3);

// The same with the six ordinates as one value.
void SeriaKrokwiKoszowej(std::uint8_t Folded, std::uint8_t TopFree, const THipSegments& L,
                         double Q0, const THipEnds& Q, double Divisor, double EJ,
                         TRafterSeries& Series);
void ReakcjeKrokwiKoszowej(std::uint8_t Folded, std::uint8_t TopFree, const THipSegments& L,
                           double Q0, const THipEnds& Q, std::array<double, 3>& R);
