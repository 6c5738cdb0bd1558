/*
 * Computes wind pressure as base pressure times exposure times the gust factor, and slope loads as
 * that pressure times an aerodynamic coefficient. PN77 and Az1 validate the case and return a
 * TPressure holding either an error text or an unrounded value. Result turns it straight into a
 * load, while Slope first checks the roof angle and applies SlopeCoefficient. The pressure and
 * exposure lookups depend on the earlier validation, since their default branches catch any other
 * code. Two further functions map zones between the standards.
 */
#include "materials/loads/WindLoad.h"

#include <algorithm>
#include <string>

#include "materials/loads/LoadInputs.h"

namespace {

constexpr long double kGust = 1.8L; // gust factor β

enum class TSlope { WindwardI, WindwardII, Leeward };

// Characteristic pressure q_k, kN/m², PN-77/B-02011; zone on the list.
long double PressurePN77(std::int32_t Zone, long double H, long double z)
{
    long double q = 0;
    switch (Zone) {
    case 0:
        q = 0.25L;
        break;
    case 1:
        q = 0.35L;
        break;
    case 2:
        q = 0.45L;
        break;
    case 3:
        q = 0.55L;
        break;
    default:
        // Worked in N/m² and divided down to kN/m². The floor of 350 holds up to H = 200 m; H =
        // 400 gives 450 / 1000 = 0.45.
        q = std::max(350.0L, 250.0L + 0.5L * H) / 1000.0L;
        break;
    }
    // The reduction applies strictly below 5 m: zone 0 gives 0.20 at 4.9 m but 0.25 at 5 m.
    return z < 5 ? q * 0.8L : q;
}

// Each range includes its upper bound; no cap, so terrain A just below 280 m reaches 2.62.
long double ExposurePN77(std::int32_t Terrain, long double z)
{
    switch (Terrain) {
    case 1:
        if (z <= 20) return 0.8L;
        if (z <= 40) return 0.5L + 0.015L * z;
        if (z <= 100) return 0.8L + 0.0075L * z;
        if (z <= 280) return 1.12L + 0.0042L * z;
        if (z <= 400) return 1.6L + 0.0025L * z;
        return 2.6L;
    case 2:
        if (z <= 30) return 0.7L;
        if (z <= 100) return 0.5L + 0.007L * z;
        if (z <= 280) return 0.75L + 0.0045L * z;
        if (z <= 500) return 1.25L + 0.0027L * z;
        return 2.6L;
    default:
        if (z <= 10) return 1.0L;
        if (z <= 20) return 0.8L + 0.02L * z;
        if (z <= 40) return 0.9L + 0.015L * z;
        if (z <= 100) return 1.23L + 0.0067L * z;
        if (z <= 280) return 1.5L + 0.004L * z;
        return 2.6L;
    }
}

// Constant up to 300 m, then growing with the square of f. At A = 1000, f = 1.42 and the result is
// 0.3 * 1.42 * 1.42 = 0.605.
long double BaseZoneI(long double A)
{
    if (A <= 300) return 0.30L;
    const long double f = 1 + 0.0006L * (A - 300);
    return 0.3L * f * f;
}

long double BaseZoneIII(long double A)
{
    if (A <= 300) return 0.30L;
    // Zone I's value scaled by a factor that shrinks with altitude. At A = 1000 it is 0.605 *
    // 19000 / 21000 = 0.547. The early return above keeps the factor from acting at 300 m or
    // lower.
    return BaseZoneI(A) * (20000 - A) / (20000 + A);
}

// Base pressure q_b, kN/m², Az1; zone on the list.
long double PressureAz1(std::int32_t Zone, long double A)
{
    switch (Zone) {
    case 0:
        return BaseZoneI(A);
    case 1:
        return 0.42L;
    case 2:
        return BaseZoneIII(A);
    case 3:
        // The two border zones take the mean of their neighbours. Up to 300 m this one gives (0.30
        // + 0.42) / 2 = 0.36.
        return (BaseZoneI(A) + 0.42L) / 2;
    default:
        return (BaseZoneI(A) + BaseZoneIII(A)) / 2;
    }
}

long double ExposureAz1(std::int32_t Terrain, long double z)
{
    long double c = 0;
    switch (Terrain) {
    case 1:
        if (z <= 5)
            c = 0.65L;
        else if (z <= 20)
            c = 0.55L + 0.02L * z;
        else if (z <= 100)
            c = 0.8L + 0.0075L * z;
        else if (z <= 280)
            c = 1.12L + 0.0042L * z;
        else if (z <= 400)
            c = 1.6L + 0.0025L * z;
        else
            c = 2.6L;
        break;
    case 2:
        if (z <= 10)
            c = 0.6L;
        else if (z <= 40)
            c = 0.49L + 0.011L * z;
        else if (z <= 280)
            c = 0.75L + 0.0045L * z;
        else if (z <= 500)
            c = 1.25L + 0.0027L * z;
        else
            c = 2.6L;
        break;
    default:
        if (z <= 2)
            c = 0.6L;
        else if (z <= 10)
            c = 0.5L + 0.05L * z;
        else if (z <= 20)
            c = 0.8L + 0.02L * z;
        else if (z <= 40)
            c = 0.9L + 0.015L * z;
        else if (z <= 100)
            c = 1.23L + 0.0067L * z;
        else if (z <= 280)
            c = 1.5L + 0.004L * z;
        else
            c = 2.6L;
        break;
    }
    // The cap matters for terrain 0 only, where 1.5 + 0.004 * z passes 2.6 above 275 m and would
    // reach 2.62 at 280 m.
    return std::min(c, 2.6L);
}

// Expects a in degrees, 0 or more: a negative angle would push the canopy formulas outside their
// range, for example 1 + 0.04 * (-10) = 0.6 instead of at least 1. The sign carries the direction,
// positive for pressure and negative for suction.
long double SlopeCoefficient(TSlope Slope, bool Canopy, long double a)
{
    switch (Slope) {
    case TSlope::WindwardI:
        // Grows from 1 at 0° and stays at 2 from 25° on.
        if (Canopy) return std::min(1 + 0.04L * a, 2.0L);
        if (a < 20) return -0.9L;
        // Continues from -0.9 at 20° to 0 at 40°; 30° gives -0.45.
        if (a < 40) return -0.045L * (40 - a);
        return 0;
    case TSlope::WindwardII:
        if (Canopy) return -std::max(1 - 0.04L * a, 0.0L);
        if (a < 20) return 0;
        // Starts at 0.1 at 20°, a step up from the 0 below it, and reaches 0.7 at 60°.
        if (a < 60) return 0.015L * a - 0.2L;
        return 0.7L;
    case TSlope::Leeward:
    default:
        // Full suction below 15°, then a linear fade: 20° gives -0.5, and 25° or more gives none.
        if (Canopy) return a < 15 ? -1.0L : -std::max(1 - 0.1L * (a - 15), 0.0L);
        return -0.4L;
    }
}

// Returns the first problem found, or an empty string for a valid case. The zone comes first
// because UsesAltitude was derived from it; an altitude the zone does not use is ignored, even
// when out of range.
std::string CheckCase(std::int32_t Zone, std::int32_t Terrain, bool UsesAltitude, double H,
                      const char* Symbol, double Z)
{
    if (Zone < 0 || Zone > 4) return UnknownZoneMessage("wiatrem", Zone);
    if (Terrain < 0 || Terrain > 2) return UnknownTerrainMessage(Terrain);
    if (UsesAltitude) {
        std::string e = CheckAltitude(H, Symbol);
        if (!e.empty()) return e;
    }
    return CheckBuildingHeight(Z);
}

// The pressures in extended precision, so the slope loads are not rounded twice.
struct TPressure {
    // When this is not empty, Value is still 0 and must not be read as a load.
    std::string Error;
    long double Value = 0;
};

TPressure PN77(std::int32_t Zone, std::int32_t Terrain, double H, double Z)
{
    TPressure p;
    p.Error = CheckCase(Zone, Terrain, WindPN77UsesAltitude(Zone), H, "H", Z);
    // Computed only for a checked case, as the lookups do not reject bad codes. Zone 0, terrain 0,
    // Z = 10 gives 0.25 * 1.0 * 1.8 = 0.45.
    if (p.Error.empty())
        p.Value = PressurePN77(Zone, AltitudeUsed(H), Z) * ExposurePN77(Terrain, Z) * kGust;
    return p;
}

TPressure Az1(std::int32_t Zone, std::int32_t Terrain, double A, double Z)
{
    TPressure p;
    p.Error = CheckCase(Zone, Terrain, WindAz1UsesAltitude(Zone), A, "H", Z);
    if (p.Error.empty())
        p.Value = PressureAz1(Zone, AltitudeUsed(A)) * ExposureAz1(Terrain, Z) * kGust;
    return p;
}

TLoadResult Result(const TPressure& p)
{
    return p.Error.empty() ? LoadValue(p.Value) : LoadError(p.Error);
}

TLoadResult Slope(const TPressure& p, TSlope Which, std::int32_t RoofType, double Alpha)
{
    // A pressure error takes precedence over a bad roof angle, so only one reason is reported.
    if (!p.Error.empty()) return LoadError(p.Error);
    std::string e = CheckRoofAngle(Alpha);
    if (!e.empty()) return LoadError(e);
    // A negative angle is a flat roof, so its coefficients are those of 0°.
    return LoadValue(p.Value * SlopeCoefficient(Which, RoofType == 1, std::max(Alpha, 0.0)));
}

} // namespace

bool WindPN77UsesAltitude(std::int32_t Zone) { return Zone == 4; }
// Zone 1 has a fixed pressure; zones 3 and 4 count because they average in altitude-dependent
// values. The range test makes a zone off the list answer false.
bool WindAz1UsesAltitude(std::int32_t Zone) { return Zone >= 0 && Zone <= 4 && Zone != 1; }

TLoadResult ObcWiatrPN77(std::int32_t Zone, std::int32_t Terrain, double H, double Z)
{
    return Result(PN77(Zone, Terrain, H, Z));
}

TLoadResult ObcWiatrAz1(std::int32_t Zone, std::int32_t Terrain, double A, double Z)
{
    return Result(Az1(Zone, Terrain, A, Z));
}

TLoadResult ObcWiatrPklI(std::int32_t RoofType, std::int32_t Zone, std::int32_t Terrain, double H,
                         double Z, double Alpha)
{
    return Slope(PN77(Zone, Terrain, H, Z), TSlope::WindwardI, RoofType, Alpha);
}

TLoadResult ObcWiatrPklII(std::int32_t RoofType, std::int32_t Zone, std::int32_t Terrain, double H,
                          double Z, double Alpha)
{
    return Slope(PN77(Zone, Terrain, H, Z), TSlope::WindwardII, RoofType, Alpha);
}

TLoadResult ObcWiatrPkp(std::int32_t RoofType, std::int32_t Zone, std::int32_t Terrain, double H,
                        double Z, double Alpha)
{
    return Slope(PN77(Zone, Terrain, H, Z), TSlope::Leeward, RoofType, Alpha);
}

TLoadResult ObcWiatrAz1PklI(std::int32_t RoofType, std::int32_t Zone, std::int32_t Terrain,
                            double A, double Z, double Alpha)
{
    return Slope(Az1(Zone, Terrain, A, Z), TSlope::WindwardI, RoofType, Alpha);
}

TLoadResult ObcWiatrAz1PklII(std::int32_t RoofType, std::int32_t Zone, std::int32_t Terrain,
                             double A, double Z, double Alpha)
{
    return Slope(Az1(Zone, Terrain, A, Z), TSlope::WindwardII, RoofType, Alpha);
}

TLoadResult ObcWiatrAz1Pkp(std::int32_t RoofType, std::int32_t Zone, std::int32_t Terrain, double A,
                           double Z, double Alpha)
{
    return Slope(Az1(Zone, Terrain, A, Z), TSlope::Leeward, RoofType, Alpha);
}

// Zones 1, 2 and 3 merge into one, so converting there and back does not restore 2 or 3: both
// return as 1.
std::int32_t StrefaPN77ToAz1(std::int32_t Zone)
{
    switch (Zone) {
    case 0:
        return 0;
    case 1:
    case 2:
    case 3:
        return 1;
    case 4:
        return 2;
    default:
        return -1;
    }
}

// Border zones fall to the higher-numbered neighbour, so 4 becomes 4 here and 2 when converted
// back.
std::int32_t StrefaAz1ToPN77(std::int32_t Zone)
{
    switch (Zone) {
    case 0:
        return 0;
    case 1:
    case 3:
        return 1;
    case 2:
    case 4:
        return 4;
    default:
        return -1;
    }
}
