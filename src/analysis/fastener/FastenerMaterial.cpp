/*
 * Turns the fastener kind, diameter and timber density into characteristic strength, yield moment
 * and minimum anchorage, without any state; where the kind selects the formula, an unsupported one
 * gives 0.
 */
#include "analysis/fastener/FastenerMaterial.h"

#include <cmath>
#include <numbers>

#include "analysis/fastener/FastenerFormulas.h"

bool IsSmoothNail(int Kind) { return Kind == 3 || Kind == 4; }
bool IsRingNail(int Kind) { return Kind == 5 || Kind == 6; }
bool IsNail(int Kind) { return IsSmoothNail(Kind) || IsRingNail(Kind); }

double FastenerK90(std::uint8_t ClassKind, double d)
{
    return (ClassKind == 1 ? 0.90 : 1.35) + 0.015 * d;
}

double EmbeddingStrengthK(int Kind, double d, double Rho, double K90, double AlphaDeg)
{
    const double drilled = 0.082 * (1 - 0.01 * d) * Rho;
    switch (Kind) {
    case FastenerBolt: {
        const double a = AlphaDeg * std::numbers::pi / 180;
        const double s = std::sin(a), c = std::cos(a);
        // Across the grain the strength is divided by K90: d = 16, Rho = 350 and K90 = 1.59 give
        // 24.1 MPa at 0° and 15.2 MPa at 90°.
        return drilled / (K90 * s * s + c * c) * 1e6;
    }
    case FastenerScrew:
    case 3:
    case 5:
        return drilled * 1e6;
    case 4:
    case 6:
        return 0.082 * Rho * std::pow(d, -0.3) * 1e6;
    default:
        return 0;
    }
}

double YieldMomentK(int Kind, int BoltClass, double d)
{
    // The d³/6 formulas need d in metres, while the 2.6 power formulas take it in mm, give N·mm
    // and are divided by 1000.
    const double dm = d / 1000;
    if (Kind == FastenerBolt) return 0.8 * BoltRm(BoltClass) * dm * dm * dm / 6;
    if (Kind == FastenerScrew) {
        if (d >= 8) return 0.8 * 300e6 * dm * dm * dm / 6;
        return 180 * std::pow(0.9 * d, 2.6) / 1000;
    }
    if (IsNail(Kind)) return 180 * std::pow(d, 2.6) / 1000;
    return 0;
}

double MinAnchorage(int Kind, bool Axial, double d)
{
    if (Kind == FastenerScrew) return 4 * d;
    if (IsSmoothNail(Kind)) return (Axial ? 12 : 8) * d;
    if (IsRingNail(Kind)) return (Axial ? 8 : 6) * d;
    return 0;
}
