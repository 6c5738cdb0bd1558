/*
 * Turns the roof slopes and segment lengths into the rafter's plan angle, slope, plan depths and
 * true lengths, then into line loads. The plan depths feed the loaded widths, directly or after
 * being cut to the insulated segments, and the widths of both sides are combined with the area
 * loads through the plan angle. The functions share no state and do not check their input; zero
 * slopes would lead to divisions by zero.
 */
#include "analysis/hip/HipGeometry.h"

#include <cmath>
#include <numbers>

#include "analysis/hip/HipAngles.h"

namespace {

constexpr double kToRad = std::numbers::pi / 180.0;

bool Supports(std::uint8_t Option, int Side, int Line)
{
    // Each side has three bits and a set bit means the support is missing. For side B (1) and the
    // purlin (2) the shift is 3 + 2 - 1 = 4, mask 16.
    return ((Option >> (3 * Side + Line - 1)) & 1) == 0;
}

enum : int { LineWallPlate = 1, LinePurlin = 2, LineRidge = 3 };

} // namespace

THipGeometry GeometriaKrokwiKoszowej(const TParametryObliczen& Par, const TDaneDodatkowe2& Extra2)
{
    THipGeometry G;
    const bool Different = Par.DifferentSlopes != 0;
    G.AlphaA = Par.RoofSlope * kToRad;
    G.AlphaB = Different ? Extra2.SlopeB * kToRad : G.AlphaA;
    // Both planes have the same height at the hip line, so x/y = tan B / tan A. Slopes of 45° and
    // 30° for A and B give 0.577 and Phi = 30°.
    G.Phi = Different ? std::atan(std::tan(G.AlphaB) / std::tan(G.AlphaA)) : std::numbers::pi / 4;
    G.Beta = (Different ? KatNachyleniaNaroza2(Extra2.SlopeB, Par.RoofSlope)
                        : KatNachyleniaNaroza(Par.RoofSlope)) *
             kToRad;

    const bool InPlan = Par.DimensionsInPlan != 0;
    const double TanPhi = std::tan(G.Phi);
    // With different slopes the lengths describe one side only, and the other depth follows from
    // equal height on both planes. A plan length of 3 m on side A at 45°, with B at 30°, gives x =
    // 3 and y = 3 / 0.577 = 5.20; both planes then rise 3 m.
    const auto Depths = [&](double l, double& x, double& y) {
        if (!Different) {
            x = InPlan ? l : l * std::cos(G.AlphaA);
            y = InPlan ? l : l * std::cos(G.AlphaB);
        } else if (Extra2.DimensionsSide == 0) {
            x = InPlan ? l : l * std::cos(G.AlphaA);
            y = x / TanPhi;
        } else {
            y = InPlan ? l : l * std::cos(G.AlphaB);
            x = y * TanPhi;
        }
    };
    Depths(Par.CantileverLength, G.X.w, G.Y.w);
    Depths(Par.MiddleLength, G.X.d, G.Y.d);
    Depths(Par.UpperLength, G.X.g, G.Y.g);

    const double CosBeta = std::cos(G.Beta);
    G.L.w = std::hypot(G.X.w, G.Y.w) / CosBeta;
    G.L.d = std::hypot(G.X.d, G.Y.d) / CosBeta;
    G.L.g = std::hypot(G.X.g, G.Y.g) / CosBeta;
    return G;
}

THipEnds SzerokosciObciazenia(bool Valley, std::uint8_t Option, int Side, const THipSegments& D,
                              bool UpperExists)
{
    const bool Wall = Supports(Option, Side, LineWallPlate);
    const bool Purlin = Supports(Option, Side, LinePurlin);
    const bool Ridge = Supports(Option, Side, LineRidge);
    THipEnds W{};
    if (Valley) {
        // The jack rafters run up from the valley to the nearest supporting line; the
        // valley carries half of each one's span.
        if (Wall) {
            W[EndW0] = D.w / 2;
            W[EndW1] = 0;
        } else if (Purlin) {
            W[EndW0] = (D.w + D.d) / 2;
            W[EndW1] = D.d / 2;
        } else if (Ridge && UpperExists) {
            W[EndW0] = (D.w + D.d + D.g) / 2;
            W[EndW1] = (D.d + D.g) / 2;
        } else {
            // With no line above to share the load, the valley carries the full span instead of
            // half. Depths of 1, 4 and 2 m give 7 and 6 here, against 2.5 and 2 with a purlin.
            W[EndW0] = D.w + D.d + D.g;
            W[EndW1] = D.d + D.g;
        }
        if (Purlin) {
            W[EndD0] = D.d / 2;
            W[EndD1] = 0;
        } else if (Ridge && UpperExists) {
            W[EndD0] = (D.d + D.g) / 2;
            W[EndD1] = D.g / 2;
        } else {
            W[EndD0] = D.d + D.g;
            W[EndD1] = D.g;
        }
        W[EndG0] = Ridge ? D.g / 2 : D.g;
        W[EndG1] = 0;
    } else {
        // The jack rafters run down from the hip to the wall plate or the purlin line.
        W[EndW1] = D.w / 2;
        W[EndD1] = D.d / 2;
        if (Purlin) {
            W[EndG1] = D.g / 2;
        } else {
            W[EndG0] = D.d / 2;
            W[EndG1] = (D.d + D.g) / 2;
        }
    }
    return W;
}

THipSegments GlebokosciOcieplenia(std::uint8_t Range, const THipSegments& D)
{
    // Segments outside the range keep depth 0 and so add nothing to the insulation widths.
    THipSegments R;
    if (Range == 3) R.w = D.w;
    if (Range == 0 || Range == 1 || Range == 3) R.d = D.d;
    if (Range == 0 || Range == 2 || Range == 3) R.g = D.g;
    return R;
}

THipEnds RzedneObciazenia(double FA, const THipEnds& WA, double FB, const THipEnds& WB, double Phi)
{
    const double c = std::cos(Phi), s = std::sin(Phi);
    THipEnds Q{};
    // One metre of the rafter in plan covers cos φ metres of side A's eaves and sin φ of side B's.
    // At 45°, 1000 N/m² on widths of 2 m both sides gives 2 · 1414 = 2828 N/m.
    for (std::size_t j = 0; j < Q.size(); ++j) Q[j] = FA * WA[j] * c + FB * WB[j] * s;
    return Q;
}
