// Steel grades to PN-90/B-03200: the built-in grades and f_d by thickness.
#include "materials/steel/Stal03200.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

struct FdCase {
    const char* Grade;
    double Tmm;   // part thickness, mm
    double FdMPa; // PN-90/B-03200 table value (0: thicker than every range)
};

// At each range bound, a hair above it (within the 1e-7 m tolerance), just past the
// tolerance and well inside the next range.
const FdCase kFdCases[] = {
    {"St0", 1, 175},         {"St0", 16, 175},    {"St0", 16.00005, 175}, {"St0", 16.0002, 165},
    {"St0", 40, 165},        {"St0", 41, 0},      {"St3", 16, 215},       {"St3", 16.5, 205},
    {"St3", 17, 205},        {"St3", 40, 205},    {"St3", 40.5, 195},     {"St3", 100, 195},
    {"St3", 100.00005, 195}, {"St3", 100.5, 0},   {"St4", 16, 235},       {"St4", 16.5, 225},
    {"St4", 40, 225},        {"St4", 40.5, 0},    {"18G2", 16, 305},      {"18G2", 16.5, 295},
    {"18G2", 30, 295},       {"18G2", 30.5, 285}, {"18G2", 50, 285},      {"18G2", 50.5, 0},
    {"18G2AV", 0.5, 370},    {"18G2AV", 16, 370}, {"18G2AV", 16.5, 360},  {"18G2AV", 30, 360},
    {"18G2AV", 30.5, 350},   {"18G2AV", 50, 350}, {"18G2AV", 51, 0},      {"R35", 100, 210},
    {"R35", 101, 0},         {"R45", 8, 225},     {"R45", 100, 225},      {"R45", 101, 0},
};

class FdByThickness : public ::testing::TestWithParam<FdCase> {};

TEST_P(FdByThickness, TableValue)
{
    const FdCase& c = GetParam();
    const TStal03200* g = FindBuiltInSteel(c.Grade);
    ASSERT_NE(g, nullptr);
    EXPECT_DOUBLE_EQ(Get_fd_Stal03200(*g, c.Tmm / 1000.0), c.FdMPa * 1e6)
        << c.Grade << " t = " << c.Tmm << " mm";
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, FdByThickness, ::testing::ValuesIn(kFdCases));

TEST(BuiltInGrades, OrderFlagsAndStrengths)
{
    // Name, R_e,min and R_m per range (MPa), steel for pipes.
    struct Row {
        const char* Name;
        std::vector<double> Re, Rm;
        bool Pipe;
    };
    const Row rows[] = {
        {"St0", {195, 185}, {315, 315}, false},
        {"St3", {235, 225, 215}, {375, 375, 375}, false},
        {"St4", {255, 245}, {410, 410}, false},
        {"18G2", {355, 345, 335}, {490, 490, 490}, false},
        {"18G2AV", {440, 430, 420}, {560, 560, 560}, false},
        {"R35", {235}, {345}, true},
        {"R45", {255}, {440}, true},
    };
    const auto& grades = BuiltInSteelGrades();
    for (std::size_t k = 0; k < std::size(rows); ++k) {
        const TStal03200& g = grades[k];
        const Row& r = rows[k];
        EXPECT_EQ(g.Name, r.Name);
        ASSERT_EQ(g.RangeCount, static_cast<int>(r.Re.size())) << r.Name;
        for (std::size_t i = 0; i < r.Re.size(); ++i) {
            EXPECT_EQ(g.ReMin[i], r.Re[i] * 1e6) << r.Name << " " << i;
            EXPECT_EQ(g.RmByRange[i], r.Rm[i] * 1e6) << r.Name << " " << i;
        }
        EXPECT_EQ(g.IsPipeSteel, r.Pipe ? 1 : 0) << r.Name;
        EXPECT_EQ(g.IsUserGrade, 0);
        EXPECT_EQ(g.E, 205e9);
    }
    EXPECT_EQ(FindBuiltInSteel("st3"), nullptr); // exact, letter case included
}

TEST(Fd, GradesWithoutRangesAndOddInput)
{
    TStal03200 none;
    EXPECT_EQ(Get_fd_Stal03200(none, 0.001), 0.0);
    const TStal03200& st3 = *FindBuiltInSteel("St3");
    EXPECT_EQ(Get_fd_Stal03200(st3, std::numeric_limits<double>::quiet_NaN()), 0.0);
    // A damaged count never reads past the 20 slots.
    TStal03200 bad = st3;
    bad.RangeCount = 1000;
    EXPECT_EQ(Get_fd_Stal03200(bad, 1.0), 0.0);
    bad.RangeCount = -3;
    EXPECT_EQ(Get_fd_Stal03200(bad, 0.001), 0.0);
}

TEST(SteelName, CutTo40CharactersOnCharacterBoundary)
{
    const std::string longName(45, 'x');
    EXPECT_EQ(CutSteelName(longName), std::string(40, 'x'));
    std::string polish;
    for (int i = 0; i < 45; ++i) polish += "ż"; // two bytes each
    EXPECT_EQ(CutSteelName(polish).size(), 80u);
}

} // namespace
