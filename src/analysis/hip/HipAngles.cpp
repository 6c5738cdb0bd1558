/*
 * Computes hip and valley line slopes and the bevel angle from roof slopes by closed trigonometric
 * formulas. The functions keep no state; each converts degrees to radians on entry and back on
 * return.
 */
#include "analysis/hip/HipAngles.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kToRad = std::numbers::pi / 180.0;
constexpr double kToDeg = 57.295779513082320877;

} // namespace

double KatNachyleniaNaroza(double Slope)
{
    return std::atan(std::tan(Slope * kToRad) / std::numbers::sqrt2) * kToDeg;
}

double KatNachyleniaNaroza2(double SlopeB, double SlopeA)
{
    // A flat side makes its cotangent infinite; the hip line is then level.
    const double tA = std::tan(SlopeA * kToRad), tB = std::tan(SlopeB * kToRad);
    if (tA == 0 || tB == 0) return 0;
    const double cA = 1.0 / tA, cB = 1.0 / tB;
    return std::atan(1.0 / std::sqrt(cA * cA + cB * cB)) * kToDeg;
}

double KatPomocniczyNaroza(double Slope)
{
    if (Slope == 0) return 0;
    const double Beta = std::atan(std::tan(Slope * kToRad) / std::numbers::sqrt2);
    // For Slope 45°, sin β is 0.577, the arctangent of 1.732 is 60° and the bevel angle is 30°.
    return 90.0 - std::atan(1.0 / std::sin(Beta)) * kToDeg;
}
