// Descriptions of snow and wind cases for the calculation note.

#include <cstdint>
#include <string>

#include "model/text/NumberFormat.h"

#include "materials/loads/LoadInputs.h"
#include "materials/loads/SnowLoad.h"
#include "materials/loads/WindLoad.h"

namespace {

std::string F1(double X) { return FormatFloat("0.0", X); }

// Name of a code on a list, empty outside it.
template <std::size_t N>
std::string NameOf(const char* const (&Names)[N], std::int32_t Code)
{
    return Code >= 0 && static_cast<std::size_t>(Code) < N ? Names[Code] : "";
}

constexpr const char* kRomanSnowZones[] = {"I", "II", "III", "IV"};
constexpr const char* kWindZonesPN77[] = {"I", "II", "IIa", "IIb", "III"};
constexpr const char* kWindZonesAz1[] = {"strefa I", "strefa II", "strefa III",
                                         "granica stref I i II", "granica stref I i III"};
constexpr const char* kTerrains[] = {"A", "B", "C"};

std::string Altitude(const char* Symbol, double H)
{
    return std::string(", ") + Symbol + " = " + F1(AltitudeUsed(H)) + " m n.p.m.";
}

std::string Structure(std::uint8_t RoofType) { return RoofType == 1 ? "/Z1-9" : "/Z1-3"; }

std::string TerrainAndHeight(const TWindParams& Case)
{
    return ", teren " + NameOf(kTerrains, Case.Terrain) + ", wys. budynku z =" + F1(Case.Z) + " m";
}

} // namespace

void OpisSniegPN80(const TSnowParams& Case, std::string& Text, double H)
{
    Text = "wg PN-80/B-02010/Z1: strefa " + NameOf(kRomanSnowZones, Case.Zone);
    if (SnowPN80UsesAltitude(Case.Zone)) Text += Altitude("H", H);
    if (Case.Flag) Text += ",  stropodach w budynku  nieogrzewanym i nieocieplonym";
}

void OpisSniegAz1(const TSnowParams& Case, std::string& Text, double A)
{
    // The zone's number is written even for a code past the list, so the note shows what is stored.
    Text = "wg PN-80/B-02010/Az1/Z1: strefa " + std::to_string(Case.Zone + 1);
    if (SnowAz1UsesAltitude(Case.Zone)) Text += Altitude("A", A);
    if (Case.Flag)
        Text += ",  obiekt niższy niż otaczający teren albo otoczony wysokimi drzewami lub "
                "obiektami wyższymi";
}

void OpisWiatrPN77(const TWindParams& Case, std::string& Text, double H)
{
    Text = "wg PN-77/B-02011" + Structure(Case.RoofType) + ": strefa " +
           NameOf(kWindZonesPN77, Case.Zone);
    if (WindPN77UsesAltitude(Case.Zone)) Text += Altitude("H", H);
    Text += TerrainAndHeight(Case);
}

void OpisWiatrAz1(const TWindParams& Case, std::string& Text, double H)
{
    Text = "wg PN-B-02011:1977/Az1:2009" + Structure(Case.RoofType) + ": " +
           NameOf(kWindZonesAz1, Case.Zone);
    if (WindAz1UsesAltitude(Case.Zone)) Text += Altitude("H", H);
    Text += TerrainAndHeight(Case);
}
