#include <limits>
#include <string_view>
#include <vector>

#include "model/record/Cp1250.h"

#include "materials/loaddefs/ObcDef.h"
#include "materials/loaddefs/ObcDefFields.h"

namespace {

// The first Count fields; fields past the end are "". Rest: what follows them.
std::vector<std::string> Fields(const std::string& Def, int Count, std::string* Rest = nullptr)
{
    std::vector<std::string> out(Count);
    std::string s = Def, head, tail;
    for (int i = 0; i < Count; ++i) {
        SplitDefField(s, head, tail);
        out[i] = head;
        s = tail;
    }
    if (Rest) *Rest = s;
    return out;
}

std::vector<std::string> Parts(const std::string& S, char C, int Count)
{
    std::vector<std::string> out(Count);
    std::string s = S, head, tail;
    for (int i = 0; i < Count; ++i) {
        SplitDefChar(s, C, head, tail);
        out[i] = head;
        s = tail;
    }
    return out;
}

bool ReadByte(const std::string& S, std::uint8_t& Out)
{
    std::int64_t v = 0;
    if (!ParseWholeNumber(S, v) || v < 0 || v > 255) return false;
    Out = static_cast<std::uint8_t>(v);
    return true;
}

bool ReadWhole(const std::string& S, double& Out)
{
    std::int64_t v = 0;
    if (!ParseWholeNumber(S, v) || v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
        return false;
    Out = static_cast<double>(v);
    return true;
}

std::string From(const std::string& S, std::size_t Skip)
{
    return S.size() > Skip ? S.substr(Skip) : std::string();
}

// The first MaxLength characters of UTF-8 text.
std::string CutChars(const std::string& S, std::size_t MaxLength)
{
    std::size_t pos = 0;
    char32_t cp;
    for (std::size_t count = 0; count < MaxLength; ++count)
        if (!NextUtf8(S, pos, cp)) return S;
    return S.substr(0, pos);
}

constexpr std::string_view kOciepleniaPrefix = "user@@T@@Ocieplenia@@t@@1@@p@@";
constexpr std::string_view kUserCoveringPrefix = "user@@T@@Pokrycia dachowe@@t@@1@@p@@";

} // namespace

std::string ObcDefField(const std::string& Def, int N)
{
    if (N < 1) return {};
    return Fields(Def, N).back();
}

bool ParseSniegDef(const std::string& Def, std::uint8_t& Zone, double& H, bool& Unheated)
{
    if (Def.empty()) return true;
    const auto f = Fields(Def, 8);
    std::uint8_t zone = 0;
    double h = 0;
    if (!ReadByte(f[4], zone) || !ReadWhole(From(f[5], 1), h)) return false;
    Zone = zone;
    H = h;
    Unheated = f[7] == "1";
    return true;
}

bool ParseSniegAz1Def(const std::string& Def, std::uint8_t& Zone, double& A, bool& Lower)
{
    if (Def.empty()) return true;
    const auto f = Fields(Def, 6);
    const auto p = Parts(f[3], '*', 6);
    std::uint8_t zone = 0;
    double a = 0;
    if (!ReadByte(p[3], zone) || !ReadWhole(From(f[5], 1), a)) return false;
    Zone = zone;
    A = a;
    Lower = p[5] == "1";
    return true;
}

bool ParseSniegEN(const std::string& Def, double& H)
{
    if (Def.empty()) return true;
    const auto f = Fields(Def, 6);
    if (f[0] != "sniegEN") return true;
    double h = 0;
    if (!ReadWhole(From(f[5], 1), h)) return false;
    H = h;
    return true;
}

bool ParseWiatrDef(const std::string& Def, std::uint8_t& RoofType, std::uint8_t& Zone,
                   std::uint8_t& Terrain, double& H, double& Z)
{
    if (Def.empty()) return true;
    std::string rest;
    Fields(Def, 1, &rest);
    const auto p = Parts(rest, '@', 5);
    std::uint8_t zone = 0, terrain = 0;
    double h = 0, z = 0;
    if (!ReadByte(From(p[1], 2), zone) || !ReadByte(From(p[2], 2), terrain) ||
        !ReadWhole(From(p[3], 1), h) || !ReadWhole(From(p[4], 1), z))
        return false;
    RoofType = p[0] == "Z1-9" ? 1 : 0;
    Zone = zone;
    Terrain = terrain;
    H = h;
    Z = z / 10;
    return true;
}

bool ParseOciepleniaName(const std::string& Def, std::string& Name, std::size_t MaxLength)
{
    if (Def.empty()) return true;
    if (Def.compare(0, kOciepleniaPrefix.size(), kOciepleniaPrefix) == 0)
        Name = CutChars(ObcDefField(Def, 7), MaxLength);
    else
        Name.clear();
    return true;
}

bool ParsePokrycieDef(const std::string& Def, std::string& Name, std::size_t MaxLength, bool& User)
{
    if (Def.empty()) return true;
    if (Def.find(kUserCoveringPrefix) != std::string::npos) {
        Name = CutChars(ObcDefField(Def, 7), MaxLength);
        User = true;
        return true;
    }
    std::int64_t pos = 0;
    if (!ParseWholeNumber(ObcDefField(Def, 5), pos)) return false;
    const int position = pos < 0 || pos > 1000 ? 0 : static_cast<int>(pos);
    Name = CutChars(PozToPokrycie(position), MaxLength);
    User = false;
    return true;
}

bool IsSniegDef(const std::string& Def) { return ObcDefField(Def, 1) == "snieg"; }

bool IsSniegAz1Def(const std::string& Def)
{
    const auto f = Fields(Def, 4);
    std::string afterThird;
    Fields(Def, 3, &afterThird);
    if (f[0] != "snieg" || f[1] != "Tabela" || afterThird.empty()) return false;
    if (f[3].find('*') == std::string::npos) return false;
    return Parts(f[3], '*', 2)[1] == "A";
}

bool IsWiatrAz1Def(const std::string& Def)
{
    std::string rest;
    const auto f = Fields(Def, 1, &rest);
    if (f[0] != "wiatr") return true;
    return Parts(rest, '@', 2)[1].rfind("st", 0) != 0;
}

bool IsStaleTabela8Def(const std::string& Def)
{
    const auto f = Fields(Def, 3);
    return f[0] == "stałe" && f[2] == "8";
}

bool IsStaleBkDef(const std::string& Def)
{
    if (!IsStaleTabela8Def(Def)) return false;
    const auto f = Fields(Def, 5);
    std::int64_t table = 0;
    return ParseWholeNumber(f[2], table) && table == 8 && f[3] == "bk" && f[4] == "1";
}

bool ParseSniegDef(const TObcDef& Def, std::uint8_t& Zone, double& H, bool& Unheated)
{
    return ParseSniegDef(DllStrToStr(Def), Zone, H, Unheated);
}
bool ParseSniegAz1Def(const TObcDef& Def, std::uint8_t& Zone, double& A, bool& Lower)
{
    return ParseSniegAz1Def(DllStrToStr(Def), Zone, A, Lower);
}
bool ParseSniegEN(const TObcDef& Def, double& H) { return ParseSniegEN(DllStrToStr(Def), H); }
bool ParseWiatrDef(const TObcDef& Def, std::uint8_t& RoofType, std::uint8_t& Zone,
                   std::uint8_t& Terrain, double& H, double& Z)
{
    return ParseWiatrDef(DllStrToStr(Def), RoofType, Zone, Terrain, H, Z);
}
bool ParseOciepleniaName(const TObcDef& Def, std::string& Name, std::size_t MaxLength)
{
    return ParseOciepleniaName(DllStrToStr(Def), Name, MaxLength);
}
bool ParsePokrycieDef(const TObcDef& Def, std::string& Name, std::size_t MaxLength, bool& User)
{
    return ParsePokrycieDef(DllStrToStr(Def), Name, MaxLength, User);
}
bool IsSniegDef(const TObcDef& Def) { return IsSniegDef(DllStrToStr(Def)); }
bool IsSniegAz1Def(const TObcDef& Def) { return IsSniegAz1Def(DllStrToStr(Def)); }
bool IsWiatrAz1Def(const TObcDef& Def) { return IsWiatrAz1Def(DllStrToStr(Def)); }
bool IsStaleTabela8Def(const TObcDef& Def) { return IsStaleTabela8Def(DllStrToStr(Def)); }
bool IsStaleBkDef(const TObcDef& Def) { return IsStaleBkDef(DllStrToStr(Def)); }
