#include "materials/loads/LoadInputs.h"

#include <cmath>
#include <utility>

#include "model/text/NumberFormat.h"

namespace {

std::string Num(double X) { return FormatFloat("0.##", X); }

} // namespace

std::string CheckRoofAngle(double Alpha)
{
    if (!std::isfinite(Alpha)) return "Kąt nachylenia połaci dachowej nie jest poprawną liczbą.";
    // A negative angle is a flat roof: the snow takes it as it is, the wind as 0°.
    if (Alpha > 90.0)
        return "Kąt nachylenia połaci dachowej α = " + Num(Alpha) +
               "° leży poza zakresem od 0° do 90°.";
    return {};
}

std::string CheckAltitude(double H, const char* Symbol)
{
    if (!std::isfinite(H))
        return std::string("Wysokość n.p.m. ") + Symbol + " nie jest poprawną liczbą.";
    const double used = AltitudeUsed(H);
    if (used < kMinAltitude || used > kMaxAltitude)
        return std::string("Wysokość n.p.m. ") + Symbol + " = " + Num(H) +
               " m leży poza zakresem od " + Num(kMinAltitude) + " do " + Num(kMaxAltitude) + " m.";
    return {};
}

std::string CheckBuildingHeight(double Z)
{
    if (!std::isfinite(Z)) return "Wysokość budynku z nie jest poprawną liczbą.";
    if (Z < 0.0) return "Wysokość budynku z = " + Num(Z) + " m nie może być ujemna.";
    return {};
}

std::string UnknownZoneMessage(const char* Kind, std::int32_t Zone)
{
    return std::string("Nieznana strefa obciążenia ") + Kind + " (kod " + std::to_string(Zone) +
           ").";
}

std::string UnknownTerrainMessage(std::int32_t Terrain)
{
    return "Nieznany rodzaj terenu (kod " + std::to_string(Terrain) + ").";
}

double AltitudeUsed(double H) { return H == -1.0 ? 0.0 : H; }

TLoadResult LoadValue(long double Value)
{
    if (!std::isfinite(Value))
        return LoadError("Obciążenie nie daje się obliczyć dla tych danych.");
    TLoadResult r;
    r.Value = Value == 0.0L ? 0.0 : static_cast<double>(Value);
    return r;
}

TLoadResult LoadError(std::string Message)
{
    TLoadResult r;
    r.Error = std::move(Message);
    return r;
}
