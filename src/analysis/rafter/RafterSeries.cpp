/*
 * Solves a rafter under one uniform load as a beam and turns the solution into 91 samples of
 * moment and deflection, or into up to three support reactions. Lengths, load and placement code
 * become a list of beam points, the scheme solver fills a solution from it, and the sampling
 * functions read both. They recompute the sample positions from the lengths, so they must be given
 * the same lengths as the model. No state is kept between calls, and unusable input throws
 * TStaticsError.
 */
#include "analysis/rafter/RafterSeries.h"

#include <array>
#include <cmath>
#include <string>

#include "analysis/statics/BeamModel.h"
#include "analysis/statics/BeamScheme.h"

namespace {

// Load on each of the three segments.
struct TSegmentLoads {
    // The order cantilever, middle, upper is relied on by the brace initialisers in LoadsOf.
    double W = 0, D = 0, G = 0;
};

// The range placement yields zeros because its load need not end at segment borders; BuildModel
// adds it afterwards as a trapezoid.
TSegmentLoads LoadsOf(std::uint8_t Placement, double Q)
{
    switch (Placement) {
    case RafterLoadNoCantilever:
        return {0, Q, Q};
    case RafterLoadMiddle:
        return {0, Q, 0};
    case RafterLoadUpper:
        return {0, 0, Q};
    case RafterLoadWhole:
        return {Q, Q, Q};
    case RafterLoadRange:
        return {0, 0, 0};
    default:
        throw TStaticsError("Nieznany zakres obciążenia krokwi (" + std::to_string(Placement) +
                            ").");
    }
}

// The middle segment must exist because both of its ends are supports of the model. The negated
// comparison rejects zero as well as negative lengths.
void CheckLengths(double Lw, double Ld, double Lg)
{
    if (!std::isfinite(Lw) || !std::isfinite(Ld) || !std::isfinite(Lg) || Lw < 0 || Lg < 0)
        throw TStaticsError("Niepoprawne długości odcinków krokwi.");
    if (!(Ld > 0))
        throw TStaticsError("Długość odcinka środkowego krokwi musi być większa od zera.");
}

// Each point carries the load just left and just right of it, so a load may jump at a support.
// Lengths 1, 4 and 3 m give points at 0, 1, 5 and 8 m; with placement 0 and Q = 500 their
// left/right loads are 0/0, 0/500, 500/500 and 500/0.
void BuildModel(std::uint8_t Placement, std::uint8_t TopEndFree, TBeamPointList& List, double Lw,
                double Ld, double Lg, double Q, double From, double To)
{
    CheckLengths(Lw, Ld, Lg);
    if (!std::isfinite(Q))
        throw TStaticsError(
            "Niepoprawne obciążenie krokwi (wartość nieskończona lub nieokreślona).");
    const TRafterLengths L = RafterModelLengths(Lw, Ld, Lg);
    const TSegmentLoads q = LoadsOf(Placement, Q);

    // Lengths, load and placement code have been accepted by now, so a bad one throws with the
    // caller's list untouched.
    List = TBeamPointList{};
    // Incrementing before use fills the points from index 1; index 0 stays at its default.
    int n = 0;
    if (L.Lw > 0) MakeBeamPoint(kPointFree, List.Points[++n], 0, 0, q.W, 0, 0);
    // Without a cantilever this support is the first point, at x = 0, and nothing may load its
    // left side.
    MakeBeamPoint(kPointSupport, List.Points[++n], L.Lw, L.Lw > 0 ? q.W : 0, q.D, 0, 0);
    const bool Upper = L.Lg > 0;
    // When no upper segment follows, the load to the right of this last point has to be 0.
    MakeBeamPoint(kPointSupport, List.Points[++n], L.Lw + L.Ld, q.D, Upper ? q.G : 0, 0, 0);
    if (Upper)
        MakeBeamPoint(TopEndFree ? kPointFree : kPointSupport, List.Points[++n], L.Lw + L.Ld + L.Lg,
                      q.G, 0, 0, 0);
    List.Count = n;

    if (Placement == RafterLoadRange) {
        if (!std::isfinite(From) || !std::isfinite(To))
            throw TStaticsError("Niepoprawny zakres obciążenia krokwi.");
        // From and To are fractions of the model's total length: with 8 m, 0.25 and 0.5 load the
        // stretch from 2 m to 4 m.
        const double Total = L.Lw + L.Ld + L.Lg;
        AddTrapezoidLoad(List, Total * From, Total * To, Q, Q);
    }
}

} // namespace

// The limit itself counts as too short: 0.001 m becomes 0, while 0.002 m is kept. The middle
// length passes unchanged.
TRafterLengths RafterModelLengths(double Lw, double Ld, double Lg)
{
    return TRafterLengths{Lw <= RafterMinSegment ? 0.0 : Lw, Ld, Lg <= RafterMinSegment ? 0.0 : Lg};
}

// Each segment is split into 30 equal steps. With lengths 1, 4 and 3 m, samples 15, 45 and 75 lie
// at 0.5, 3 and 6.5 m. An index outside 0..90 is held at the nearer end, and a segment left out
// puts its samples on one point.
double RafterSampleX(int i, double Lw, double Ld, double Lg)
{
    const TRafterLengths L = RafterModelLengths(Lw, Ld, Lg);
    if (i <= 0) return 0;
    if (i < 30) return L.Lw * i / 30.0;
    if (i < 60) return L.Lw + L.Ld * (i - 30) / 30.0;
    if (i < 90) return L.Lw + L.Ld + L.Lg * (i - 60) / 30.0;
    return L.Lw + L.Ld + L.Lg;
}

void ModelKrokwiPlacement(std::uint8_t Placement, std::uint8_t TopEndFree, TBeamPointList& List,
                          TBeamSolution& Solution, double Lw, double Ld, double Lg, double Q,
                          double From, double To)
{
    BuildModel(Placement, TopEndFree, List, Lw, Ld, Lg, Q, From, To);
    SolveBeamScheme(List, Solution);
}

// The trailing 0 and 1 are placeholders, since limits are read for the range placement only.
void ModelKrokwi(std::uint8_t TopEndFree, TBeamPointList& List, TBeamSolution& Solution, double Lw,
                 double Ld, double Lg, double Q)
{
    ModelKrokwiPlacement(RafterLoadWhole, TopEndFree, List, Solution, Lw, Ld, Lg, Q, 0, 1);
}

void ModelKrokwiBezWspornika(std::uint8_t TopEndFree, TBeamPointList& List, TBeamSolution& Solution,
                             double Lw, double Ld, double Lg, double Q)
{
    ModelKrokwiPlacement(RafterLoadNoCantilever, TopEndFree, List, Solution, Lw, Ld, Lg, Q, 0, 1);
}

void ModelKrokwiSrodkowy(std::uint8_t TopEndFree, TBeamPointList& List, TBeamSolution& Solution,
                         double Lw, double Ld, double Lg, double Q)
{
    ModelKrokwiPlacement(RafterLoadMiddle, TopEndFree, List, Solution, Lw, Ld, Lg, Q, 0, 1);
}

void ModelKrokwiGorny(std::uint8_t TopEndFree, TBeamPointList& List, TBeamSolution& Solution,
                      double Lw, double Ld, double Lg, double Q)
{
    ModelKrokwiPlacement(RafterLoadUpper, TopEndFree, List, Solution, Lw, Ld, Lg, Q, 0, 1);
}

void ModelKrokwiZakres(std::uint8_t TopEndFree, TBeamPointList& List, TBeamSolution& Solution,
                       double Lw, double Ld, double Lg, double Q, double From, double To)
{
    ModelKrokwiPlacement(RafterLoadRange, TopEndFree, List, Solution, Lw, Ld, Lg, Q, From, To);
}

// The list is prepared once for all sample positions.
void ProbkujMomenty(const TBeamPointList& List, const TBeamSolution& Solution,
                    TRafterSeries& Series, double Lw, double Ld, double Lg)
{
    std::array<double, RafterSampleLast + 1> X;
    std::array<TXValue, RafterSampleLast + 1> Pairs;
    for (int i = 0; i <= RafterSampleLast; ++i)
        X[static_cast<std::size_t>(i)] = RafterSampleX(i, Lw, Ld, Lg);
    SchemeMomentsAt(List, Solution, X.data(), RafterSampleLast + 1, Pairs.data());
    // Only M is written here and only U in ProbkujUgiecia, so the two can fill the same series in
    // either order.
    for (int i = 0; i <= RafterSampleLast; ++i)
        Series[static_cast<std::size_t>(i)].M = Pairs[static_cast<std::size_t>(i)].X;
}

void ProbkujUgiecia(const TBeamPointList& List, const TBeamSolution& Solution,
                    TRafterSeries& Series, double Lw, double Ld, double Lg, double EJ)
{
    std::array<double, RafterSampleLast + 1> X, U;
    for (int i = 0; i <= RafterSampleLast; ++i)
        X[static_cast<std::size_t>(i)] = RafterSampleX(i, Lw, Ld, Lg);
    SchemeDeflectionsAt(List, Solution, X.data(), RafterSampleLast + 1, EJ, U.data());
    // The sign is turned so that U is positive in the direction of positive loads; the values are
    // still in metres.
    for (int i = 0; i <= RafterSampleLast; ++i)
        Series[static_cast<std::size_t>(i)].U = -U[static_cast<std::size_t>(i)];
}

void SeriaKrokwiZakres(std::uint8_t Placement, std::uint8_t TopEndFree, TRafterSeries& Series,
                       double Lw, double Ld, double Lg, double Q, double Divisor, double EJ,
                       double From, double To)
{
    // Tested before solving, because a zero divisor would make the deflections infinite or NaN.
    if (!std::isfinite(Divisor) || Divisor == 0)
        throw TStaticsError("Niepoprawny dzielnik ugięć krokwi.");
    TBeamPointList List;
    TBeamSolution Solution;
    ModelKrokwiPlacement(Placement, TopEndFree, List, Solution, Lw, Ld, Lg, Q, From, To);
    ProbkujMomenty(List, Solution, Series, Lw, Ld, Lg);
    ProbkujUgiecia(List, Solution, Series, Lw, Ld, Lg, EJ);
    // Deflections go from metres to millimetres and are divided by Divisor, while moments stay as
    // solved: 0.004 m with a divisor of 1.25 becomes 3.2 mm.
    for (TRafterSample& s : Series) s.U = s.U * 1000.0 / Divisor;
}

void SeriaKrokwi(std::uint8_t TopEndFree, TRafterSeries& Series, double Lw, double Ld, double Lg,
                 double Q, double Divisor, double EJ)
{
    SeriaKrokwiZakres(RafterLoadWhole, TopEndFree, Series, Lw, Ld, Lg, Q, Divisor, EJ, 0, 1);
}

void ReakcjeKrokwiZakres(std::uint8_t Placement, std::uint8_t TopEndFree, double& R1, double& R2,
                         double& R3, double Lw, double Ld, double Lg, double Q, double From,
                         double To)
{
    TBeamPointList List;
    TBeamSolution Solution;
    ModelKrokwiPlacement(Placement, TopEndFree, List, Solution, Lw, Ld, Lg, Q, From, To);
    // Supports are numbered from 1 at the wall plate. A free top end or a missing upper segment
    // leaves two of them, so R3 becomes 0. Forces are turned from N into kN.
    const int n = Solution.SupportCount;
    R1 = n >= 1 ? Solution.Reactions[1].Force / 1000.0 : 0.0;
    R2 = n >= 2 ? Solution.Reactions[2].Force / 1000.0 : 0.0;
    R3 = n >= 3 ? Solution.Reactions[3].Force / 1000.0 : 0.0;
}

void ReakcjeKrokwi(std::uint8_t TopEndFree, double& R1, double& R2, double& R3, double Lw,
                   double Ld, double Lg, double Q)
{
    ReakcjeKrokwiZakres(RafterLoadWhole, TopEndFree, R1, R2, R3, Lw, Ld, Lg, Q, 0, 1);
}

// Scaling replaces a new solution because moments and deflections are proportional to the load.
// The factors are separate, so M and U can stand for different load values.
TRafterSeries ScaleRafterSeries(const TRafterSeries& Unit, double MFactor, double UFactor)
{
    TRafterSeries S;
    for (std::size_t i = 0; i < S.size(); ++i) S[i] = {Unit[i].M * MFactor, Unit[i].U * UFactor};
    return S;
}
