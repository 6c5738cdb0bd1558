// Texts about a timber class: kind names, the material line and the property summary.
#include "model/text/NumberFormat.h"

#include "materials/timber/KlasaDrewna.h"

namespace {

// The position is the kind number, and both conversions below use this one table. Reordering or
// rewording an entry changes what TimberKindFromName recognises as well as what is shown.
constexpr std::array<std::string_view, 3> kKindNames = {"lite iglaste", "lite liściaste",
                                                        "klejone"};

// Indexed by timber type code; "%B" opens the bold class name.
constexpr std::array<std::string_view, 7> kMaterialTexts = {
    " lite iglaste wg PN-EN 338:2004, klasa wytrzymałości %B",
    " klejone z drewna litego iglastego wg PN-B-03150, klasa wytrzymałości %B",
    " lite - topola wg PN-EN 338:2004, klasa wytrzymałości %B",
    " lite liściaste wg PN-EN 338:2004, klasa wytrzymałości %B",
    " klejone warstwowo jednorodne wg PN-EN 1194:2000, klasa wytrzymałości %B",
    " klejone warstwowo kombinowane wg PN-EN 1194:2000, klasa wytrzymałości %B",
    " użytkownika o oznaczeniu %B",
};

} // namespace

// A kind above 2, the not-found value 255 included, gives an empty text.
void TimberKindName(std::uint8_t Kind, std::string& Text)
{
    Text = Kind < kKindNames.size() ? std::string(kKindNames[Kind]) : std::string();
}

// The inverse of TimberKindName for kinds 0..2. An empty or differently spelled text, even just in
// letter case, gives the not-found kind.
std::uint8_t TimberKindFromName(std::string_view Text)
{
    for (std::size_t i = 0; i < kKindNames.size(); ++i)
        if (kKindNames[i] == Text) return static_cast<std::uint8_t>(i);
    return TimberKindNotFound;
}

void OpisMaterialu(int TypeCode, std::string_view ClassName, bool Lowercase, std::string& Text)
{
    Text = Lowercase ? "drewno" : "Drewno";
    // A code outside 0..6 leaves the single word, without the class name or any format mark.
    if (TypeCode < 0 || TypeCode >= static_cast<int>(kMaterialTexts.size())) return;
    Text += kMaterialTexts[static_cast<std::size_t>(TypeCode)];
    Text += ClassName;
    // Ends the bold that "%B" opened at the end of each table text; without it the bold would run
    // on into whatever is appended.
    Text += "%N";
}

std::string FormatFloatMin(double X)
{
    const std::string t2 = FormatFloat("0.00", X);
    const std::string t1 = FormatFloat("0.0", X);
    const std::string t0 = FormatFloat("0", X);
    const double v2 = StrToFloatDef0(t2), v1 = StrToFloatDef0(t1), v0 = StrToFloatDef0(t0);
    if (v2 != v1) return t2;
    if (v0 != v1) return t1;
    return t0;
}

void OpisWlasciwosci(const TKlasaDrewna& Rec, std::string& Text)
{
    // "®" is byte 0xAE of the code page, an arrow in the Symbol font.
    Text = "  %S®%N ";
    // The record holds Pa, so strengths are divided by 1e6 for MPa and the modulus below by 1e9
    // for GPa.
    Text += " f%Dm,k%N = " + FormatFloatMin(Rec.fmk / 1e6);
    Text += " MPa, f%Dt,0,k%N = " + FormatFloatMin(Rec.ft0k / 1e6);
    Text += " MPa, f%Dc,0,k%N = " + FormatFloatMin(Rec.fc0k / 1e6);
    Text += " MPa, f%Dv,k%N = " + FormatFloatMin(Rec.fvk / 1e6);
    Text += " MPa, E%D0,mean%N = " + FormatFloatMin(Rec.E0mean / 1e9);
    Text += " GPa, %Sr%N%Dk%N = " + FormatFloatMin(Rec.qk);
    Text += " kg/m%I3%N";
}
