#pragma once
// Steel grades to PN-90/B-03200: the grade record, the seven built-in grades and the
// design strength of a grade for a part of given thickness.
//
// Units: thickness bounds in mm, stresses in Pa, E in Pa. Names are UTF-8 and compare
// exactly, letter case included.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int MaxSteelRanges = 20; // ranges a grade record holds
inline constexpr std::size_t MaxSteelNameChars = 40;
inline constexpr double SteelE = 205e9; // modulus of elasticity of every grade, Pa

// One steel grade. Range i (0-based) covers the thicknesses above bound i-1 (above 0 for
// the first) up to and including Thicknesses[i].
struct TStal03200 {
    std::string Name;                                 // at most 40 characters
    std::array<double, MaxSteelRanges> Thicknesses{}; // upper bounds, ascending, mm
    std::array<double, MaxSteelRanges> ReMin{};       // R_e,min per range, Pa
    std::array<double, MaxSteelRanges> RmByRange{};   // R_m per range, Pa
    std::array<double, MaxSteelRanges> Fd{};          // f_d per range, Pa
    std::int32_t RangeCount = 0;                      // ranges in use, 0..20
    std::uint8_t IsUserGrade = 0;                     // 1 for a grade of the user's table
    std::uint8_t IsPipeSteel = 0;                     // 1 for the steels for pipes (R35, R45)
    double E = 0;                                     // Pa

    bool operator==(const TStal03200&) const = default;
};

inline constexpr std::size_t BuiltInSteelCount = 7;

// The built-in grades in table order: St0, St3, St4, 18G2, 18G2AV, R35, R45.
const std::array<TStal03200, BuiltInSteelCount>& BuiltInSteelGrades();

// The built-in grade of that exact name, or nullptr.
const TStal03200* FindBuiltInSteel(std::string_view Name);

// Name cut to at most 40 characters (never inside a UTF-8 sequence).
std::string CutSteelName(std::string_view Name);

// Design strength in Pa of a part T metres thick: f_d of the first range (in stored order)
// whose bound t (mm) satisfies t/1000 + 1e-7 >= T. 0 when no range does, the grade has no
// ranges, or T is not a number.
double Get_fd_Stal03200(const TStal03200& Grade, double T);
