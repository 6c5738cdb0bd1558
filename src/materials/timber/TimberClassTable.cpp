// The built-in strength classes.
#include "model/record/Cp1250.h"

#include "materials/timber/KlasaDrewna.h"

namespace {

// Strengths in N/mm², moduli in kN/mm², densities in kg/m³, as the standards print them.
struct ClassRow {
    // A view of a string literal, so it stays valid for the whole run and copies of it may be
    // handed out freely.
    std::string_view name;
    double fmk, ft0k, ft90k, fc0k, fc90k, fvk;
    double E0mean, E005, E90mean, Gmean;
    // Already in kg/m³, the unit TKlasaDrewna uses, so these two are copied without a factor.
    double qk, qmean;
    // The kind, not the type code stored in elements: 0 solid softwood and poplar, 1 solid
    // hardwood, 2 glulam of every sort. GL24, GL24h and GL24c therefore all carry 2, although
    // their type codes differ.
    std::uint8_t typ;
};

// Row order is visible outside, because AllBuiltInClassNames returns the names in this order. The
// array size is fixed: a row too many does not compile, but a row too few leaves a zeroed row with
// an empty name, which a lookup of "" would then match. Change BuiltInClassCount together with the
// rows.
constexpr std::array<ClassRow, BuiltInClassCount> kClasses = {{
    // Solid softwood and poplar: PN-EN 338:2004 (EN 338:2003), Table 1.
    //  name   fmk ft0k ft90k fc0k fc90k fvk  E0mean E005 E90mean Gmean  qk  qmean
    {"C14", 14, 8, 0.4, 16, 2.0, 1.7, 7, 4.7, 0.23, 0.44, 290, 350, 0},
    {"C16", 16, 10, 0.5, 17, 2.2, 1.8, 8, 5.4, 0.27, 0.50, 310, 370, 0},
    {"C18", 18, 11, 0.5, 18, 2.2, 2.0, 9, 6.0, 0.30, 0.56, 320, 380, 0},
    {"C20", 20, 12, 0.5, 19, 2.3, 2.2, 9.5, 6.4, 0.32, 0.59, 330, 390, 0},
    {"C22", 22, 13, 0.5, 20, 2.4, 2.4, 10, 6.7, 0.33, 0.63, 340, 410, 0},
    {"C24", 24, 14, 0.5, 21, 2.5, 2.5, 11, 7.4, 0.37, 0.69, 350, 420, 0},
    {"C27", 27, 16, 0.6, 22, 2.6, 2.8, 11.5, 7.7, 0.38, 0.72, 370, 450, 0},
    {"C30", 30, 18, 0.6, 23, 2.7, 3.0, 12, 8.0, 0.40, 0.75, 380, 460, 0},
    {"C35", 35, 21, 0.6, 25, 2.8, 3.4, 13, 8.7, 0.43, 0.81, 400, 480, 0},
    {"C40", 40, 24, 0.6, 26, 2.9, 3.8, 14, 9.4, 0.47, 0.88, 420, 500, 0},
    {"C45", 45, 27, 0.6, 27, 3.1, 3.8, 15, 10.0, 0.50, 0.94, 440, 520, 0},
    {"C50", 50, 30, 0.6, 29, 3.2, 3.8, 16, 10.7, 0.53, 1.00, 460, 550, 0},
    // Solid hardwood: PN-EN 338:2004 (EN 338:2003), Table 1.
    {"D30", 30, 18, 0.6, 23, 8.0, 3.0, 10, 8.0, 0.64, 0.60, 530, 640, 1},
    {"D35", 35, 21, 0.6, 25, 8.4, 3.4, 10, 8.7, 0.69, 0.65, 560, 670, 1},
    {"D40", 40, 24, 0.6, 26, 8.8, 3.8, 11, 9.4, 0.75, 0.70, 590, 700, 1},
    {"D50", 50, 30, 0.6, 29, 9.7, 4.6, 14, 11.8, 0.93, 0.88, 650, 780, 1},
    {"D60", 60, 36, 0.6, 32, 10.5, 5.3, 17, 14.3, 1.13, 1.06, 700, 840, 1},
    {"D70", 70, 42, 0.6, 34, 13.5, 6.0, 20, 16.8, 1.33, 1.25, 900, 1080, 1},
    // Glued laminated timber of solid softwood, PN-B-03150.
    {"GL24", 24, 14, 0.4, 21, 5.3, 2.5, 11.0, 7.4, 0.37, 0.69, 350, 350, 2},
    {"GL30", 30, 18, 0.4, 23, 5.7, 3.0, 12.0, 8.0, 0.40, 0.75, 380, 380, 2},
    {"GL35", 35, 21, 0.4, 25, 6.0, 3.4, 13.0, 8.7, 0.43, 0.81, 400, 400, 2},
    {"GL40", 40, 24, 0.4, 26, 6.3, 3.8, 14.0, 9.4, 0.47, 0.88, 420, 420, 2},
    // Homogeneous glued laminated timber: PN-EN 1194:2000 (EN 1194:1999), Table 1.
    // The standard gives no mean density; ρ_k stands in for it.
    {"GL24h", 24, 16.5, 0.4, 24, 2.7, 2.7, 11.6, 9.4, 0.39, 0.72, 380, 380, 2},
    {"GL28h", 28, 19.5, 0.45, 26.5, 3.0, 3.2, 12.6, 10.2, 0.42, 0.78, 410, 410, 2},
    {"GL32h", 32, 22.5, 0.5, 29, 3.3, 3.8, 13.7, 11.1, 0.46, 0.85, 430, 430, 2},
    {"GL36h", 36, 26, 0.6, 31, 3.6, 4.3, 14.7, 11.9, 0.49, 0.91, 450, 450, 2},
    // Combined glued laminated timber: PN-EN 1194:2000 (EN 1194:1999), Table 1.
    {"GL24c", 24, 14, 0.35, 21, 2.4, 2.2, 11.6, 9.4, 0.32, 0.59, 350, 350, 2},
    {"GL28c", 28, 16.5, 0.4, 24, 2.7, 2.7, 12.6, 10.2, 0.39, 0.72, 380, 380, 2},
    {"GL32c", 32, 19.5, 0.45, 26.5, 3.0, 3.2, 13.7, 11.1, 0.42, 0.78, 410, 410, 2},
    {"GL36c", 36, 22.5, 0.5, 29, 3.3, 3.8, 14.7, 11.9, 0.46, 0.85, 430, 430, 2},
}};

// Factors from the printed units to Pa: f_m,k of C24 becomes 24 × 1e6 = 2.4e7 Pa, and its E_0,mean
// becomes 11 × 1e9 = 1.1e10 Pa.
constexpr double kMPa = 1e6;
constexpr double kGPa = 1e9;

} // namespace

const std::array<std::string_view, BuiltInClassCount>& AllBuiltInClassNames()
{
    // Built once, on the first call, and then shared, so the returned reference stays valid for
    // the rest of the run.
    static const std::array<std::string_view, BuiltInClassCount> names = [] {
        std::array<std::string_view, BuiltInClassCount> n{};
        for (std::size_t i = 0; i < kClasses.size(); ++i) n[i] = kClasses[i].name;
        return n;
    }();
    return names;
}

std::string CutClassName(std::string_view Name)
{
    std::size_t pos = 0;
    std::size_t count = 0;
    // The limit of 255 counts characters, not bytes: 300 two-byte letters are cut to 255 letters,
    // which is 510 bytes. The count is tested before NextUtf8 moves pos, so pos stops right behind
    // the last character kept and the cut never splits one.
    char32_t cp = 0;
    while (count < 255 && NextUtf8(Name, pos, cp)) ++count;
    return std::string(Name.substr(0, pos));
}

void GetTimberClass(std::string_view Name, TKlasaDrewna& Rec)
{
    // Set before the search so that a name without a row simply falls out of the loop as not
    // found. In that case just the kind and the name have changed, and the numeric fields keep
    // what the caller had in them.
    Rec.typ = TimberKindNotFound;
    Rec.Klasa = CutClassName(Name);
    for (const ClassRow& row : kClasses) {
        // Compares the full Name, not the shortened copy in Rec.Klasa. The match is exact, so
        // "c24" or "C24 " finds nothing.
        if (row.name != Name) continue;
        Rec.fmk = row.fmk * kMPa;
        Rec.ft0k = row.ft0k * kMPa;
        Rec.ft90k = row.ft90k * kMPa;
        Rec.fc0k = row.fc0k * kMPa;
        Rec.fc90k = row.fc90k * kMPa;
        Rec.fvk = row.fvk * kMPa;
        Rec.E0mean = row.E0mean * kGPa;
        Rec.E005 = row.E005 * kGPa;
        Rec.E90mean = row.E90mean * kGPa;
        Rec.Gmean = row.Gmean * kGPa;
        Rec.qk = row.qk;
        Rec.qmean = row.qmean;
        Rec.typ = row.typ;
        return;
    }
}
