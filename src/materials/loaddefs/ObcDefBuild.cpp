#include <initializer_list>
#include <string_view>

#include "model/text/NumberFormat.h"

#include "materials/loaddefs/ObcDef.h"
#include "materials/loaddefs/ObcDefFields.h"

namespace {

// The fixed tails the library expects after every definition.
constexpr std::string_view kTail1 = "_HLB@@111@@H0@@100@@A0@@3000@@B0@@3000@@M@@100@@000";
constexpr std::string_view kTail2 = "_HLB@@111@@H@@100@@A0@@3000@@B0@@3000@@M@@100@@000";
constexpr std::string_view kTail3 = "_HLB@@000@@H0@@100@@A0@@3000@@B0@@3000@@M@@100@@000";

// Geometry defaults of the snow dialog, fields 11 to 42.
constexpr std::string_view kSnowGeometry =
    "f@@10@@f3@@10@@Alf4@@250@@L@@100@@h1@@50@@h2@@40@@ha@@10@@l2@@120@@l3@@100@@"
    "dwsp@@1@@wkls@@1@@dl@@1@@t@@0@@dp@@0@@t@@0@@elmt@@0";

// Fixed sub-fields of the wind dialog after the roof angle.
constexpr std::string_view kWindFixed =
    "B100@L100@f10@b150@b250@h150@h280@zd0@sw1@wk0@sn0@st0@hs10@mn0@bt0@kt0@mt0@sp0@"
    "tg10@hs100@xs100@bt180@o0@c1@z100@k0@d500@F0@S0@b20@h10@d50@f1@l50@h20@k0@et0";

std::string Whole(double X) { return FormatFloat("0", X); }

// Prefix and number; built by appending (GCC 12 misreports "lit" + string as overlapping).
std::string Tagged(std::string_view Prefix, const std::string& Number)
{
    std::string s(Prefix);
    s += Number;
    return s;
}

std::string Join(std::initializer_list<std::string_view> Fields)
{
    std::string s;
    bool first = true;
    for (std::string_view f : Fields) {
        if (!first) s += "@@";
        s += f;
        first = false;
    }
    return s;
}

std::string SnowText(std::string_view Field4, const std::string& Field5, double H, bool Flag,
                     double Alpha)
{
    return Join({"snieg", "Tabela", "0", Field4, Field5, Tagged("H", Whole(H)), "nieogrz",
                 Flag ? "1" : "0", "Alfa", Whole(Alpha * 10), kSnowGeometry, kTail1});
}

std::string UserText(std::string_view Table, const std::string& Name, double Value, double GammaF)
{
    return Join({"user", "T", Table, "t", "1", "p", Name, "gf", Whole(GammaF * 100), "w",
                 Whole(Value * 1000), kTail2});
}

} // namespace

std::string SniegDefText(int Zone, bool Unheated, double H, double Alpha)
{
    return SnowText("strefa", std::to_string(Zone), H, Unheated, Alpha);
}

std::string SniegAz1DefText(int Zone, bool Lower, double A, double Alpha)
{
    const std::string field4 = "st*A*1*" + std::to_string(Zone) + "*70*" + (Lower ? "1" : "0");
    return SnowText(field4, "0", A, false, Alpha);
}

std::string WiatrDefText(int RoofType, int Zone, int Terrain, double H, double Z, double Alpha,
                         bool Az1)
{
    std::string sub = RoofType == 1 ? "Z1-9" : "Z1-3";
    sub += Tagged(Az1 ? "@sA" : "@st", std::to_string(Zone));
    sub += Tagged("@tn", std::to_string(Terrain));
    sub += Tagged("@H", Whole(H));
    sub += Tagged("@Z", Whole(Z * 10));
    sub += Tagged("@a", Whole(Alpha * 10));
    sub += "@";
    sub += kWindFixed;
    return Join({"wiatr", sub, kTail1});
}

std::string OciepleniaDefText(const std::string& Name, double Value, double GammaF)
{
    return UserText("Ocieplenia", Name, Value, GammaF);
}

std::string PokrycieDefText(const std::string& Name, bool User, double Value, double GammaF)
{
    if (User) return UserText("Pokrycia dachowe", Name, Value, GammaF);
    return Join({"stałe", "Tabela", "8", "poz", std::to_string(PokrycieToPoz(Name)), kTail3});
}

std::string SetObcHText(const std::string& Def, double H)
{
    if (Def.empty()) return Def;
    static constexpr std::string_view kMarker = "@@H@@";
    const std::string value = FormatFloat("000", H);
    const std::size_t at = Def.find(kMarker);
    if (at == std::string::npos) return Def + std::string(kMarker) + value + "@@";
    std::string head, rest;
    SplitDefField(Def.substr(at + kMarker.size()), head, rest);
    return Def.substr(0, at) + std::string(kMarker) + value + "@@" + rest;
}

void MakeSniegDef(int Zone, bool Unheated, TObcDef& Def, double H, double Alpha)
{
    Def = StrToDllStr(SniegDefText(Zone, Unheated, H, Alpha));
}

void MakeSniegAz1Def(int Zone, bool Lower, TObcDef& Def, double A, double Alpha)
{
    Def = StrToDllStr(SniegAz1DefText(Zone, Lower, A, Alpha));
}

void MakeWiatrDef(int RoofType, int Zone, int Terrain, double H, double Z, double Alpha,
                  TObcDef& Def)
{
    Def = StrToDllStr(WiatrDefText(RoofType, Zone, Terrain, H, Z, Alpha, false));
}

void MakeWiatrAz1Def(int RoofType, int Zone, int Terrain, double H, double Z, double Alpha,
                     TObcDef& Def)
{
    Def = StrToDllStr(WiatrDefText(RoofType, Zone, Terrain, H, Z, Alpha, true));
}

void MakeOciepleniaDef(const std::string& Name, TObcDef& Def, double Value, double GammaF)
{
    Def = StrToDllStr(OciepleniaDefText(Name, Value, GammaF));
}

void MakePokrycieDef(const std::string& Name, bool User, TObcDef& Def, double Value, double GammaF)
{
    Def = StrToDllStr(PokrycieDefText(Name, User, Value, GammaF));
}

void SetObcH(TObcDef& Def, double H)
{
    const std::string text = DllStrToStr(Def);
    if (!text.empty()) Def = StrToDllStr(SetObcHText(text, H));
}
