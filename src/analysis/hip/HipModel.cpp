/*
 * Builds a beam of up to four points for the rafter, solves it, and samples moments and
 * deflections or reads the support reactions. Both the series and the reaction functions go
 * through the same model builder, so input checks and support conditions are identical for them.
 * The overloads taking segment and end records only unpack them. Each call uses its own local
 * point list and solution, so loads can be solved in any order.
 */
#include "analysis/hip/HipModel.h"

#include <cmath>

#include "analysis/statics/BeamModel.h"
#include "analysis/statics/BeamScheme.h"

namespace {

// Outer segments may be 0, but the middle one must be positive because it joins the two supports
// that are always present. Loads only need to be finite; negative ones, such as suction, are
// accepted.
void CheckInput(double Lw, double Ld, double Lg, std::initializer_list<double> Loads)
{
    if (!std::isfinite(Lw) || !std::isfinite(Ld) || !std::isfinite(Lg) || Lw < 0 || Lg < 0)
        throw TStaticsError("Niepoprawne długości odcinków krokwi narożnej/koszowej.");
    if (!(Ld > 0))
        throw TStaticsError(
            "Długość odcinka środkowego krokwi narożnej/koszowej musi być większa od zera.");
    for (double q : Loads)
        if (!std::isfinite(q))
            throw TStaticsError("Niepoprawne obciążenie krokwi narożnej/koszowej.");
}

} // namespace

void ModelKrokwiKoszowej(std::uint8_t Folded, std::uint8_t TopFree, TBeamPointList& List, double Lw,
                         double Ld, double Lg, double Q0, double Qw0, double Qw1, double Qd0,
                         double Qd1, double Qg0, double Qg1, TBeamSolution& Solution)
{
    CheckInput(Lw, Ld, Lg, {Q0, Qw0, Qw1, Qd0, Qd1, Qg0, Qg1});
    const TRafterLengths L = RafterModelLengths(Lw, Ld, Lg);
    const bool Cantilever = L.Lw > 0, Upper = L.Lg > 0;

    List = TBeamPointList{};
    int n = 0;
    // Points are numbered from 1, so the index is raised before use. Each point carries the load
    // just left and just right of it, which lets the load jump at a support. The outer sides of
    // the first and last point get 0. All three segments give four points, the middle one alone
    // gives two.
    if (Cantilever) MakeBeamPoint(kPointFree, List.Points[++n], 0, 0, Q0 + Qw0, 0, 0);
    MakeBeamPoint(kPointSupport, List.Points[++n], L.Lw, Cantilever ? Q0 + Qw1 : 0, Q0 + Qd0, 0, 0);
    const int Purlin = ++n;
    MakeBeamPoint(kPointSupport, List.Points[Purlin], L.Lw + L.Ld, Q0 + Qd1, Upper ? Q0 + Qg0 : 0,
                  0, 0);
    if (Upper) {
        const int Top = ++n;
        MakeBeamPoint(kPointSupport, List.Points[Top], L.Lw + L.Ld + L.Lg, Q0 + Qg1, 0, 0, 0);
        // The hinge and the free end exclude each other: an upper segment hinged at the purlin and
        // unsupported at the ridge would be a mechanism.
        if (Folded)
            List.Points[Purlin].Kind = kPointSupportHinge;
        else if (TopFree)
            List.Points[Top].Kind = kPointFree;
    }
    List.Count = n;
    SolveBeamScheme(List, Solution);
}

void SeriaKrokwiKoszowej(std::uint8_t Folded, std::uint8_t TopFree, double Lw, double Ld, double Lg,
                         double Q0, double Qw0, double Qw1, double Qd0, double Qd1, double Qg0,
                         double Qg1, double Divisor, double EJ, TRafterSeries& Series)
{
    // Checked before the model is solved, since every deflection is divided by it below.
    if (!std::isfinite(Divisor) || Divisor == 0)
        throw TStaticsError("Niepoprawny dzielnik ugięć krokwi narożnej/koszowej.");
    TBeamPointList List;
    TBeamSolution Solution;
    ModelKrokwiKoszowej(Folded, TopFree, List, Lw, Ld, Lg, Q0, Qw0, Qw1, Qd0, Qd1, Qg0, Qg1,
                        Solution);
    ProbkujMomenty(List, Solution, Series, Lw, Ld, Lg);
    ProbkujUgiecia(List, Solution, Series, Lw, Ld, Lg, EJ);
    // Converts metres to millimetres and takes the load factor out again: 0.006 m with Divisor 1.2
    // becomes 5 mm. The moments are left at their design values.
    for (TRafterSample& s : Series) s.U = s.U * 1000.0 / Divisor;
}

void ReakcjeKrokwiKoszowej(std::uint8_t Folded, std::uint8_t TopFree, double Lw, double Ld,
                           double Lg, double Q0, double Qw0, double Qw1, double Qd0, double Qd1,
                           double Qg0, double Qg1, double& R1, double& R2, double& R3)
{
    // Cleared first, so a support the model does not have, such as a free ridge, reports 0. The
    // next line returns before the model's input check, which would reject a zero middle segment.
    R1 = R2 = R3 = 0;
    if (Lw == 0 && Ld == 0 && Lg == 0) return;
    TBeamPointList List;
    TBeamSolution Solution;
    ModelKrokwiKoszowej(Folded, TopFree, List, Lw, Ld, Lg, Q0, Qw0, Qw1, Qd0, Qd1, Qg0, Qg1,
                        Solution);
    double* R[3] = {&R1, &R2, &R3};
    // Solver reactions are numbered from 1 and the array from 0, hence k - 1. With a free upper
    // end there are two supports and R3 keeps its 0.
    for (int k = 1; k <= 3 && k <= Solution.SupportCount; ++k)
        *R[k - 1] = Solution.Reactions[k].Force / 1000.0;
}

void SeriaKrokwiKoszowej(std::uint8_t Folded, std::uint8_t TopFree, const THipSegments& L,
                         double Q0, const THipEnds& Q, double Divisor, double EJ,
                         TRafterSeries& Series)
{
    SeriaKrokwiKoszowej(Folded, TopFree, L.w, L.d, L.g, Q0, Q[EndW0], Q[EndW1], Q[EndD0], Q[EndD1],
                        Q[EndG0], Q[EndG1], Divisor, EJ, Series);
}

void ReakcjeKrokwiKoszowej(std::uint8_t Folded, std::uint8_t TopFree, const THipSegments& L,
                           double Q0, const THipEnds& Q, std::array<double, 3>& R)
{
    ReakcjeKrokwiKoszowej(Folded, TopFree, L.w, L.d, L.g, Q0, Q[EndW0], Q[EndW1], Q[EndD0],
                          Q[EndD1], Q[EndG0], Q[EndG1], R[0], R[1], R[2]);
}
