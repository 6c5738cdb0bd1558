// Section design: input that makes the calculation impossible returns status 3, writes
// the reason after "Błąd w obliczeniach" and leaves the result as it was.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "analysis/section/SectionFixture.h"

namespace {

struct FailCase {
    const char* name;
    std::function<void(TParametryObliczen&)> change;
};

// Upper and lower members of a built-up section, 10 x 5 cm each.
void Flanges(TParametryObliczen& p) {
    p.UpperWidth = 10;
    p.UpperHeight = 5;
    p.LowerWidth = 10;
    p.LowerHeight = 5;
}

class PrzekrojFail : public ::testing::TestWithParam<FailCase> {};

TEST_P(PrzekrojFail, Status3ResultUntouched) {
    TParametryObliczen p = BaseParams(5, 10, 4);
    GetParam().change(p);
    SectionRun run;
    run.r.Area = 7;
    run.r.SigmaMyd = 8;
    const TWynikiObliczen before = run.r;
    run.status = ObliczPrzekroj(&run.trace, p, BaseExtra(), run.r);
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.r, before);
    const auto& lines = run.trace.Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "Błąd w obliczeniach");
    EXPECT_FALSE(lines.back().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrzekrojFail,
    ::testing::Values(
        FailCase{"UnknownClass", [](auto& p) { p.TimberClass.Set("c24"); }},
        FailCase{"ZeroWidth", [](auto& p) { p.Width = 0; }},
        FailCase{"NaNHeight",
                 [](auto& p) { p.Height = std::numeric_limits<double>::quiet_NaN(); }},
        FailCase{"UnknownShape", [](auto& p) { p.SectionShape = 11; }},
        FailCase{"FlatAsDeepAsDiameter",
                 [](auto& p) {
                     p.SectionShape = 9;
                     p.Height = 20;
                     p.FlatCut = 20;
                 }},
        FailCase{"FastenerKind6",
                 [](auto& p) {
                     p.SectionShape = 4;
                     p.FastenerKind = 6;
                 }},
        FailCase{"ZeroSpanOfBuiltUp",
                 [](auto& p) {
                     p.SectionShape = 5;
                     p.Span = 0;
                 }},
        FailCase{"DurationCode", [](auto& p) { p.LoadDurationClass = 7; }},
        FailCase{"UnknownCheckKind", [](auto& p) { p.CheckKind = 12; }},
        FailCase{"NegativeCheckKind", [](auto& p) { p.CheckKind = -1; }},
        FailCase{"NegativeTensionWithBending",
                 [](auto& p) {
                     p.CheckKind = 5;
                     p.Nt = -2;
                 }},
        FailCase{"NegativeCompressionWithBending",
                 [](auto& p) {
                     p.CheckKind = 6;
                     p.Nc = -2;
                 }},
        FailCase{"NegativeCompressionAcrossTheGrain",
                 [](auto& p) {
                     p.CheckKind = 3;
                     p.SigmaC90d = -0.5;
                 }},
        FailCase{"NotchWithoutHeight",
                 [](auto& p) {
                     p.CheckKind = 7;
                     p.NotchedSupport = 1;
                     p.EffectiveHeight = 0;
                 }},
        FailCase{"NegativeChamfer",
                 [](auto& p) {
                     p.CheckKind = 7;
                     p.NotchedSupport = 1;
                     p.EffectiveHeight = 8;
                     p.ChamferLength = -1;
                 }},
        FailCase{"ZeroSlendernessLimit",
                 [](auto& p) {
                     p.CheckKind = 2;
                     p.SlendernessLimit = 0;
                 }},
        FailCase{"StabilityWithoutLength",
                 [](auto& p) {
                     p.CheckStability = 1;
                     p.LateralLength = 0;
                 }},
        // A built-up section at a notched support is not checked (status 1) but its
        // section values are kept: values that overflow or are no number fail instead.
        FailCase{"InfiniteHeightOfBuiltUpAtNotch",
                 [](auto& p) {
                     Flanges(p);
                     p.SectionShape = 6;
                     p.CheckKind = 7;
                     p.NotchedSupport = 1;
                     p.Height = std::numeric_limits<double>::infinity();
                 }},
        FailCase{"TinySpanOfBuiltUpAtNotch",
                 [](auto& p) {
                     Flanges(p);
                     p.SectionShape = 4;
                     p.CheckKind = 7;
                     p.NotchedSupport = 1;
                     p.Span = 1e-300;
                 }},
        FailCase{"DeflectionWithoutSpan",
                 [](auto& p) {
                     p.CheckKind = 11;
                     p.EffectiveSpan = 0;
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Przekroj, ZeroSlendernessLimitOnlyMattersForCompression) {
    TParametryObliczen p = BaseParams(5, 10, 4);
    p.SlendernessLimit = 0;
    p.My = 1;
    const SectionRun run = Calc(p);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.r.LambdaYRatio, 0);
}

}  // namespace
