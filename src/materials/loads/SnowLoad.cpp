/*
 * Computes roof snow loads as ground load times a factor of 1.2 or 1.0 times a shape coefficient,
 * for two standards. The public load functions only pick the standard and the C1 or C2 curve;
 * SnowPN80 and SnowAz1 do the work. Both must pass CheckCase before the ground load is looked up,
 * because the default branches there accept any zone number.
 */
#include "materials/loads/SnowLoad.h"

#include <algorithm>
#include <cmath>

#include "materials/loads/LoadInputs.h"

namespace {

constexpr const char* kSnow = "śniegiem";

long double ShapeC1(long double a)
{
    if (a < 30) return 0.8L;
    if (a <= 60) return 0.8L * (60 - a) / 30;
    return 0;
}

// Rises from 0.8 at 15° to 1.2 at 30°, then falls to 0 at 60°; the pieces meet without a jump.
// 22.5° gives 0.8 + 0.4 * 7.5 / 15 = 1.0.
long double ShapeC2(long double a)
{
    if (a < 15) return 0.8L;
    if (a < 30) return 0.8L + 0.4L * (a - 15) / 15;
    if (a <= 60) return 1.2L * (60 - a) / 30;
    return 0;
}

// Ground load Q_k, kN/m²; the zone is already known to be on the list.
long double GroundPN80(std::int32_t Zone, long double H)
{
    switch (Zone) {
    case 0:
        return 0.7L;
    case 1:
        return 0.9L;
    case 2:
        return 1.1L;
    default:
        return std::max(0.003L * H, 0.9L);
    }
}

// The lower limits govern up to 300 m in zones 0 and 2, and up to about 571 m in zone 4.
long double GroundAz1(std::int32_t Zone, long double A)
{
    switch (Zone) {
    case 0:
        return std::max(0.007L * A - 1.4L, 0.7L);
    case 1:
        return 0.9L;
    case 2:
        return std::max(0.006L * A - 0.6L, 1.2L);
    case 3:
        return 1.6L;
    default:
        return std::max(0.93L * std::exp(0.00134L * A), 2.0L);
    }
}

std::string CheckCase(std::int32_t Zone, std::int32_t ZoneCount, bool UsesAltitude, double Alpha,
                      double Altitude, const char* Symbol)
{
    // The zone is tested first; an empty string means the case is valid.
    if (Zone < 0 || Zone >= ZoneCount) return UnknownZoneMessage(kSnow, Zone);
    if (UsesAltitude) {
        std::string e = CheckAltitude(Altitude, Symbol);
        if (!e.empty()) return e;
    }
    return CheckRoofAngle(Alpha);
}

TLoadResult SnowPN80(std::int32_t Zone, bool Unheated, double Alpha, double H, bool Second)
{
    std::string e = CheckCase(Zone, 4, SnowPN80UsesAltitude(Zone), Alpha, H, "H");
    if (!e.empty()) return LoadError(e);
    const long double k = Unheated ? 1.2L : 1.0L;
    const long double c = Second ? ShapeC2(Alpha) : ShapeC1(Alpha);
    return LoadValue(GroundPN80(Zone, AltitudeUsed(H)) * k * c);
}

TLoadResult SnowAz1(std::int32_t Zone, bool Lower, double Alpha, double A, bool Second)
{
    std::string e = CheckCase(Zone, 5, SnowAz1UsesAltitude(Zone), Alpha, A, "A");
    if (!e.empty()) return LoadError(e);
    const long double k = Lower ? 1.2L : 1.0L;
    const long double c = Second ? ShapeC2(Alpha) : ShapeC1(Alpha);
    return LoadValue(GroundAz1(Zone, AltitudeUsed(A)) * k * c);
}

} // namespace

bool SnowPN80UsesAltitude(std::int32_t Zone) { return Zone == 3; }
// Must list the zones whose GroundAz1 branch reads A, or their altitude would go unchecked.
bool SnowAz1UsesAltitude(std::int32_t Zone) { return Zone == 0 || Zone == 2 || Zone == 4; }

TLoadResult ObcSniegPN80(std::int32_t Zone, bool Unheated, double Alpha, double H)
{
    return SnowPN80(Zone, Unheated, Alpha, H, false);
}

TLoadResult ObcSniegPN80b(std::int32_t Zone, bool Unheated, double Alpha, double H)
{
    return SnowPN80(Zone, Unheated, Alpha, H, true);
}

TLoadResult ObcSniegAz1(std::int32_t Zone, bool Lower, double Alpha, double A)
{
    return SnowAz1(Zone, Lower, Alpha, A, false);
}

TLoadResult ObcSniegAz1b(std::int32_t Zone, bool Lower, double Alpha, double A)
{
    return SnowAz1(Zone, Lower, Alpha, A, true);
}
