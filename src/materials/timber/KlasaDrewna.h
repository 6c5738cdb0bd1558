#pragma once
// Timber strength classes: the class record, the built-in classes and the texts the
// calculation note prints about a class. Pure functions of their arguments and of
// constant tables; the calculations take design values from the timber classes service
// (Timber03150.h), never from this table directly.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Kind byte of a class record.
inline constexpr std::uint8_t TimberKindSoftwood = 0; // lite iglaste
inline constexpr std::uint8_t TimberKindHardwood = 1; // lite liściaste
inline constexpr std::uint8_t TimberKindGlulam = 2;   // klejone
inline constexpr std::uint8_t TimberKindNotFound = 255;

// One timber strength class (also one wood-based panel). Strengths and moduli in Pa,
// densities in kg/m³. Plain value: copied whole into results and the user class list.
struct TKlasaDrewna {
    std::string Klasa;    // class name, UTF-8, at most 255 characters
    double fmk = 0;       // f_m,k bending
    double ft0k = 0;      // f_t,0,k tension along the grain
    double ft90k = 0;     // f_t,90,k tension across the grain
    double fc0k = 0;      // f_c,0,k compression along the grain
    double fc90k = 0;     // f_c,90,k compression across the grain
    double fvk = 0;       // f_v,k shear
    double E0mean = 0;    // E_0,mean
    double E005 = 0;      // E_0,05
    double E90mean = 0;   // E_90,mean
    double Gmean = 0;     // G_mean
    double qk = 0;        // ρ_k characteristic density
    double qmean = 0;     // ρ_mean mean density
    std::uint8_t typ = 0; // TimberKind... above
    // Wood-based panels only; 0 for timber.
    double fm90k = 0, ftk = 0, fck = 0, fv90k = 0, Em90mean = 0, Em0mean = 0, Et0mean = 0,
           Ec0mean = 0, Gm0mean = 0, Gm90mean = 0;

    bool operator==(const TKlasaDrewna&) const = default;
};

// Class names, group by group, in the order every class list of the program shows.
inline constexpr std::array<std::string_view, 12> SoftwoodClassNames = {
    "C14", "C16", "C18", "C20", "C22", "C24", "C27", "C30", "C35", "C40", "C45", "C50"};
inline constexpr std::array<std::string_view, 6> HardwoodClassNames = {"D30", "D35", "D40",
                                                                       "D50", "D60", "D70"};
inline constexpr std::array<std::string_view, 4> Glulam03150ClassNames = {"GL24", "GL30", "GL35",
                                                                          "GL40"};
inline constexpr std::array<std::string_view, 4> HomogeneousClassNames = {"GL24h", "GL28h", "GL32h",
                                                                          "GL36h"};
inline constexpr std::array<std::string_view, 4> CombinedClassNames = {"GL24c", "GL28c", "GL32c",
                                                                       "GL36c"};
inline constexpr std::size_t BuiltInClassCount = 30;

// The 30 built-in names: C, D, GL, GL..h, GL..c.
const std::array<std::string_view, BuiltInClassCount>& AllBuiltInClassNames();

// Name cut to at most 255 characters (never inside a UTF-8 sequence).
std::string CutClassName(std::string_view Name);

// Sets typ to 255 and Klasa to Name (cut to 255 characters); when Name is a built-in
// name (exact, case-sensitive) writes its twelve characteristic values and kind. Every
// other field keeps what the caller had in it.
void GetTimberClass(std::string_view Name, TKlasaDrewna& Rec);

// 0 "lite iglaste", 1 "lite liściaste", 2 "klejone"; any other kind gives "".
void TimberKindName(std::uint8_t Kind, std::string& Text);
// The inverse, exact text only; anything else gives 255.
std::uint8_t TimberKindFromName(std::string_view Text);

// The material line of the note for a timber type code 0..6 (%-markup); any other code
// gives "drewno" / "Drewno" alone.
void OpisMaterialu(int TypeCode, std::string_view ClassName, bool Lowercase, std::string& Text);

// The one-line property summary of the note (%-markup).
void OpisWlasciwosci(const TKlasaDrewna& Rec, std::string& Text);

// X with the fewest decimals (0, 1 or 2) that keep its value to two decimals:
// 16.5 -> "16,5", 0.45 -> "0,45", 11.0 -> "11" (locale separator).
std::string FormatFloatMin(double X);
