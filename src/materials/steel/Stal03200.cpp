/*
 * Holds the built-in steel grades and looks up their design strength by thickness. Grade converts
 * the tabulated MPa to Pa once, while thickness bounds stay in mm, so Get_fd_Stal03200 has to
 * convert them to metres when comparing.
 */
#include "materials/steel/Stal03200.h"

#include <algorithm>

#include "model/record/Cp1250.h"

namespace {

constexpr double kMPa = 1e6;

struct RangeRow {
    double t, Re, Rm, fd; // mm, MPa
};

TStal03200 Grade(std::string_view Name, std::initializer_list<RangeRow> Ranges, bool Pipe)
{
    TStal03200 g;
    g.Name = std::string(Name);
    for (const RangeRow& r : Ranges) {
        // RangeCount serves as the next free index. Nothing checks it here, so a grade may list at
        // most MaxSteelRanges ranges.
        const auto i = static_cast<std::size_t>(g.RangeCount++);
        g.Thicknesses[i] = r.t;
        g.ReMin[i] = r.Re * kMPa;
        g.RmByRange[i] = r.Rm * kMPa;
        g.Fd[i] = r.fd * kMPa;
    }
    g.IsPipeSteel = Pipe ? 1 : 0;
    g.E = SteelE;
    return g;
}

} // namespace

const std::array<TStal03200, BuiltInSteelCount>& BuiltInSteelGrades()
{
    // PN-90/B-03200: t <= bound (mm), R_e,min, R_m, f_d (MPa).
    static const std::array<TStal03200, BuiltInSteelCount> kGrades = {
        Grade("St0", {{16, 195, 315, 175}, {40, 185, 315, 165}}, false),
        Grade("St3", {{16, 235, 375, 215}, {40, 225, 375, 205}, {100, 215, 375, 195}}, false),
        Grade("St4", {{16, 255, 410, 235}, {40, 245, 410, 225}}, false),
        Grade("18G2", {{16, 355, 490, 305}, {30, 345, 490, 295}, {50, 335, 490, 285}}, false),
        Grade("18G2AV", {{16, 440, 560, 370}, {30, 430, 560, 360}, {50, 420, 560, 350}}, false),
        Grade("R35", {{100, 235, 345, 210}}, true),
        Grade("R45", {{100, 255, 440, 225}}, true),
    };
    return kGrades;
}

const TStal03200* FindBuiltInSteel(std::string_view Name)
{
    for (const TStal03200& g : BuiltInSteelGrades())
        if (g.Name == Name) return &g;
    return nullptr;
}

std::string CutSteelName(std::string_view Name)
{
    std::size_t pos = 0, count = 0;
    char32_t cp = 0;
    while (count < MaxSteelNameChars && NextUtf8(Name, pos, cp)) ++count;
    return std::string(Name.substr(0, pos));
}

double Get_fd_Stal03200(const TStal03200& Grade, double T)
{
    // Keeps the loop inside the arrays even if a record carries a count outside 0..20.
    const int n = std::clamp<int>(Grade.RangeCount, 0, MaxSteelRanges);
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // The 1e-7 m tolerance absorbs rounding at a bound. For St3, T = 0.016 gives 215 MPa, T =
        // 0.0161 gives 205 MPa and T = 0.12 gives 0.
        if (Grade.Thicknesses[k] / 1000.0 + 1e-7 >= T) return Grade.Fd[k];
    }
    return 0.0;
}
