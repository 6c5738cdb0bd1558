/*
 * Finds the deflection of a purlin under one uniform load, and separately joins the vertical and
 * horizontal final deflections into one resultant with its own limit. Without a cantilever a
 * closed formula is enough; with one, a three-point beam model is solved and sampled. Both parts
 * work in metres and convert to millimetres only for the trace.
 */
#include "analysis/rafter/PurlinDeflection.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "model/text/NumberFormat.h"

#include "analysis/statics/BeamModel.h"
#include "analysis/statics/BeamScheme.h"

void UgieciePlatwi(double& USpan, double& UCant, double Q, double L, double Lw, double E, double I)
{
    const double EI = E * I;
    // A cantilever of at most 1 mm is below the model's resolution.
    if (Lw <= 0.001) {
        // Midspan value of a simply supported beam: Q = 1000 N/m, L = 4 m and EI = 1e6 N·m² give
        // 0.00333 m.
        USpan = 5 * Q * std::pow(L, 4) / (384 * EI);
        UCant = 0;
        return;
    }
    TBeamPointList List;
    // The points are filled from index 1. Q appears on both sides of the middle support and on the
    // inner side of each end, so the load runs unbroken over span and cantilever.
    MakeBeamPoint(kPointSupport, List.Points[1], 0, 0, Q, 0, 0);
    MakeBeamPoint(kPointSupport, List.Points[2], L, Q, Q, 0, 0);
    MakeBeamPoint(kPointFree, List.Points[3], L + Lw, Q, 0, 0, 0);
    List.Count = 3;
    TBeamSolution Solution;
    SolveBeamScheme(List, Solution);
    // The span at 51 positions and the cantilever's end, the list prepared once.
    std::array<double, 52> X, W;
    for (int k = 0; k <= 50; ++k) X[k] = L * k / 50.0;
    X[51] = L + Lw;
    SchemeDeflectionsAt(List, Solution, X.data(), 52, EI, W.data());
    USpan = 0;
    for (int k = 0; k <= 50; ++k) {
        // The solver's sign is reversed to make downward positive. Comparing magnitudes but
        // storing the signed value lets a span lifted by a long cantilever return a negative
        // deflection.
        const double u = -W[k];
        if (std::abs(u) > std::abs(USpan)) USpan = u;
    }
    UCant = -W[51];
}

double UgiecieWypadkowe(CalcTrace& Lines, bool Renovated, double& UFin, double Uz, double Uy,
                        double LimZ, double LimY, double& UNet)
{
    const auto F0 = [](double X) { return FormatFloat("0.0", X); };
    const auto F00 = [](double X) { return FormatFloat("0.00", X); };
    const auto F000 = [](double X) { return FormatFloat("0.000", X); };
    Lines.Add([&] { return "- składowa u_fin,z = " + F000(1000 * Uz) + " mm"; });
    Lines.Add([&] { return "- składowa u_fin,y = " + F000(1000 * Uy) + " mm"; });
    UFin = std::sqrt(Uz * Uz + Uy * Uy);
    // A zero Uz would divide by zero, so the direction is taken as horizontal, and the limit then
    // becomes LimY.
    const double Beta = Uz != 0 ? std::atan(Uy / Uz) * 180 / std::numbers::pi : 90.0;
    Lines.Add([&] { return "- kąt wypadkowej ugięcia do pionu  beta = " + F00(Beta); });
    Lines.Add([&] { return "- wypadkowa u_fin = " + F000(1000 * UFin) + " mm"; });
    const double b = Beta * std::numbers::pi / 180;
    // The limit follows the direction of the resultant. For Uz = 6 mm, Uy = 8 mm, LimZ = 20 mm and
    // LimY = 10 mm, the parts are 12 and 8, UNet is 14.42 mm and the ratio 10 / 14.42 = 0.69.
    // Squaring makes the sign of the angle irrelevant.
    UNet = std::sqrt(std::pow(std::cos(b) * LimZ, 2) + std::pow(std::sin(b) * LimY, 2));
    if (Renovated) UNet *= 1.5;
    Lines.Add([&] { return "- ugięcie graniczne u_net = " + F000(1000 * UNet) + " mm"; });
    const double Ratio = UNet != 0 ? UFin / UNet : 0.0;
    Lines.Add([&] { return "- u_fin/u_net = " + F0(100 * Ratio) + " %"; });
    return Ratio;
}
