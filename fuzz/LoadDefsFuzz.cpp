// The load-definition readers on any text: a reader that fails changes none of its
// outputs, one that succeeds gives finite numbers, and what the builders write from a
// reader's outputs reads back to the same outputs.

#include <cmath>
#include <cstring>
#include <string>

#include "materials/loaddefs/ObcDef.h"

#include "FuzzSupport.h"

namespace {

void Snow(const std::string& Def)
{
    std::uint8_t zone = 77;
    double h = -7.5;
    bool unheated = true;
    if (!ParseSniegDef(Def, zone, h, unheated)) {
        FUZZ_REQUIRE(zone == 77 && h == -7.5 && unheated);
        return;
    }
    FUZZ_REQUIRE(std::isfinite(h));
    if (Def.empty()) return;
    std::uint8_t zone2 = 0;
    double h2 = 0;
    bool unheated2 = false;
    FUZZ_REQUIRE(ParseSniegDef(SniegDefText(zone, unheated, h, 30), zone2, h2, unheated2));
    FUZZ_REQUIRE(zone2 == zone && h2 == h && unheated2 == unheated);
}

void SnowAz1(const std::string& Def)
{
    std::uint8_t zone = 77;
    double a = -7.5;
    bool lower = true;
    if (!ParseSniegAz1Def(Def, zone, a, lower)) {
        FUZZ_REQUIRE(zone == 77 && a == -7.5 && lower);
        return;
    }
    FUZZ_REQUIRE(std::isfinite(a));
    if (Def.empty()) return;
    std::uint8_t zone2 = 0;
    double a2 = 0;
    bool lower2 = false;
    FUZZ_REQUIRE(ParseSniegAz1Def(SniegAz1DefText(zone, lower, a, 30), zone2, a2, lower2));
    FUZZ_REQUIRE(zone2 == zone && a2 == a && lower2 == lower);
}

void Wind(const std::string& Def)
{
    std::uint8_t roof = 77, zone = 77, terrain = 77;
    double h = -7.5, z = -7.5;
    if (!ParseWiatrDef(Def, roof, zone, terrain, h, z)) {
        FUZZ_REQUIRE(roof == 77 && zone == 77 && terrain == 77 && h == -7.5 && z == -7.5);
        return;
    }
    FUZZ_REQUIRE(std::isfinite(h) && std::isfinite(z));
    if (Def.empty()) return;
    for (bool az1 : {false, true}) {
        std::uint8_t roof2 = 0, zone2 = 0, terrain2 = 0;
        double h2 = 0, z2 = 0;
        FUZZ_REQUIRE(ParseWiatrDef(WiatrDefText(roof, zone, terrain, h, z, 30, az1), roof2, zone2,
                                   terrain2, h2, z2));
        FUZZ_REQUIRE(roof2 == roof && zone2 == zone && terrain2 == terrain && h2 == h);
        FUZZ_REQUIRE(std::fabs(z2 - z) <= 0.05 + 1e-9 * std::fabs(z));
    }
}

void Others(const std::string& Def)
{
    double h = -7.5;
    if (!ParseSniegEN(Def, h)) FUZZ_REQUIRE(h == -7.5);
    FUZZ_REQUIRE(std::isfinite(h));

    std::string name = "przed";
    ParseOciepleniaName(Def, name, 40);
    bool user = true;
    std::string covering = "przed";
    if (!ParsePokrycieDef(Def, covering, 40, user)) FUZZ_REQUIRE(covering == "przed" && user);

    IsSniegDef(Def);
    IsSniegAz1Def(Def);
    IsWiatrAz1Def(Def);
    IsStaleTabela8Def(Def);
    IsStaleBkDef(Def);
    for (int n = -1; n <= 12; ++n) ObcDefField(Def, n);
    PokrycieToPoz(Def);
    SetObcHText(Def, 350);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string def(reinterpret_cast<const char*>(Data), Size);
    Snow(def);
    SnowAz1(def);
    Wind(def);
    Others(def);

    // The same bytes as a stored TDllString, its length field included.
    TDllString stored;
    std::memset(&stored, ' ', sizeof stored);
    std::memcpy(&stored, Data, std::min(Size, sizeof stored));
    std::uint8_t zone = 0, roof = 0, terrain = 0;
    double h = 0, z = 0;
    bool flag = false;
    std::string text;
    ParseSniegDef(stored, zone, h, flag);
    ParseSniegAz1Def(stored, zone, h, flag);
    ParseSniegEN(stored, h);
    ParseWiatrDef(stored, roof, zone, terrain, h, z);
    ParseOciepleniaName(stored, text, 255);
    ParsePokrycieDef(stored, text, 255, flag);
    IsSniegDef(stored);
    IsSniegAz1Def(stored);
    IsWiatrAz1Def(stored);
    IsStaleTabela8Def(stored);
    IsStaleBkDef(stored);
    const std::string back = DllStrToStr(stored);
    FUZZ_REQUIRE(back.size() <= 3 * kDllStringCapacity); // at most 3 UTF-8 bytes a character
    return 0;
}
