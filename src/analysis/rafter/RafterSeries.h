#pragma once
// The rafter as a straight beam along the roof slope with up to three segments counted
// from the eaves: the cantilever beyond the wall plate (Lw), the middle segment between
// wall plate and purlin (Ld) and the upper segment between purlin and ridge (Lg). One
// uniform load on chosen segments is solved with the scheme solver and sampled at 91
// fixed points into moments and deflections, or its support reactions are read.
//
// Lengths in m, loads in N/m, moments in N·m, EJ in N·m².
//
// Model lengths: a cantilever or an upper segment of at most 1 mm is below the model's
// resolution and is left out (RafterModelLengths). Without a cantilever the wall plate is
// the first point of the model, so sample 30 lies exactly on the support; without an
// upper segment the purlin is the last support and samples 60 to 90 lie on it. Every
// function here applies that rule to the lengths it is given, so series, samples and
// reactions always agree.
//
// Failures: a middle segment that is not > 0, a negative or non-finite length or load,
// or a load range that is not finite throw TStaticsError (as does the solver itself).

#include <array>
#include <cstdint>

#include "analysis/common/WynikiObliczen.h"
#include "analysis/statics/StaticsTypes.h"

// One sample: design moment M (N·m, positive for positive loads) and deflection U (mm,
// positive in the direction of positive loads).
struct TRafterSample {
    double M = 0;
    double U = 0;
    bool operator==(const TRafterSample&) const = default;
};

// Samples 0..90: 0..29 on the cantilever, 30 the wall plate, 31..59 the middle segment,
// 60 the purlin, 61..90 the upper segment (90 its end).
using TRafterSeries = std::array<TRafterSample, RafterSampleCount>;

inline constexpr int RafterSampleWallPlate = 30;
inline constexpr int RafterSamplePurlin = 60;
inline constexpr int RafterSampleLast = 90;

// Load placements (the element's InsulationRange uses the same codes).
inline constexpr std::uint8_t RafterLoadNoCantilever = 0; // middle and upper segments
inline constexpr std::uint8_t RafterLoadMiddle = 1;       // middle segment only
inline constexpr std::uint8_t RafterLoadUpper = 2;        // upper segment only
inline constexpr std::uint8_t RafterLoadWhole = 3;        // the whole rafter
inline constexpr std::uint8_t RafterLoadRange = 4;        // From·L to To·L along the axis

// Lengths below this are left out of the model.
inline constexpr double RafterMinSegment = 0.001;

struct TRafterLengths {
    double Lw = 0, Ld = 0, Lg = 0;
};

// The lengths the model uses: Lw and Lg of at most RafterMinSegment become 0.
TRafterLengths RafterModelLengths(double Lw, double Ld, double Lg);

// Position of sample i (0..90) from the eaves end, for the model lengths of Lw, Ld, Lg.
double RafterSampleX(int i, double Lw, double Ld, double Lg);

// Builders: the model with the load Q where the placement puts it, solved.
// TopEndFree non-zero makes the upper segment a cantilever (no ridge support).
void ModelKrokwi(std::uint8_t TopEndFree, TBeamPointList& List, TBeamSolution& Solution, double Lw,
                 double Ld, double Lg, double Q); // placement 3
void ModelKrokwiBezWspornika(std::uint8_t TopEndFree, TBeamPointList& List, TBeamSolution& Solution,
                             double Lw, double Ld, double Lg,
                             double Q); // placement 0
void ModelKrokwiSrodkowy(std::uint8_t TopEndFree, TBeamPointList& List, TBeamSolution& Solution,
                         double Lw, double Ld, double Lg, double Q); // placement 1
void ModelKrokwiGorny(std::uint8_t TopEndFree, TBeamPointList& List, TBeamSolution& Solution,
                      double Lw, double Ld, double Lg, double Q); // placement 2
void ModelKrokwiZakres(std::uint8_t TopEndFree, TBeamPointList& List, TBeamSolution& Solution,
                       double Lw, double Ld, double Lg, double Q, double From,
                       double To); // placement 4
// Any placement 0..4 (From and To used by 4 only); another code throws TStaticsError.
void ModelKrokwiPlacement(std::uint8_t Placement, std::uint8_t TopEndFree, TBeamPointList& List,
                          TBeamSolution& Solution, double Lw, double Ld, double Lg, double Q,
                          double From, double To);

// M of the 91 samples: the moment just right of each sample point.
void ProbkujMomenty(const TBeamPointList& List, const TBeamSolution& Solution,
                    TRafterSeries& Series, double Lw, double Ld, double Lg);
// U of the 91 samples in m, positive in the direction of positive loads.
void ProbkujUgiecia(const TBeamPointList& List, const TBeamSolution& Solution,
                    TRafterSeries& Series, double Lw, double Ld, double Lg, double EJ);

// The series of a load on the whole rafter: M design moments, U = u·1000/Divisor in mm.
// Divisor must not be 0.
void SeriaKrokwi(std::uint8_t TopEndFree, TRafterSeries& Series, double Lw, double Ld, double Lg,
                 double Q, double Divisor, double EJ);
void SeriaKrokwiZakres(std::uint8_t Placement, std::uint8_t TopEndFree, TRafterSeries& Series,
                       double Lw, double Ld, double Lg, double Q, double Divisor, double EJ,
                       double From, double To);

// Reactions in kN, upward: R1 wall plate, R2 purlin, R3 ridge (0 without a ridge support).
void ReakcjeKrokwi(std::uint8_t TopEndFree, double& R1, double& R2, double& R3, double Lw,
                   double Ld, double Lg, double Q);
void ReakcjeKrokwiZakres(std::uint8_t Placement, std::uint8_t TopEndFree, double& R1, double& R2,
                         double& R3, double Lw, double Ld, double Lg, double Q, double From,
                         double To);

// Series arithmetic for callers that solve a unit load once and scale it.
// Every M times MFactor and every U times UFactor.
TRafterSeries ScaleRafterSeries(const TRafterSeries& Unit, double MFactor, double UFactor);
