// The write-back of a recalculation into the element's inputs, on beams whose governing
// moment and shear come from the continuous-beam envelope.

#include "project/ApplyResultsToInputs.h"

#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "materials/timber/BuiltInTimber.h"

#include "analysis/beam/Fixtures.h"
#include "analysis/common/CalcStatus.h"

#include "project/CalcElement.h"

namespace {

struct TCalculated {
    TElementRec Element;
    std::unique_ptr<TWynikiObliczen> Result = std::make_unique<TWynikiObliczen>();
};

TCalculated Calculate(const TElementRec& E)
{
    TCalculated c{E};
    CalcTrace trace;
    StaticsEngine statics;
    Steel03200Service steel;
    auto envelope = std::make_unique<TEnvelope>();
    EXPECT_TRUE(CalcElement(trace, c.Element, *c.Result, *envelope,
                            TCalcServices{statics, BuiltInTimber(), steel}));
    return c;
}

// Equal spans l under a uniform design load q (all spans loaded governs both the support
// moment and the shear at the first inner support), by the classic coefficients:
//   one span:    M = q l²/8 (span),      V = q l/2,      R_max = q l/2
//   two spans:   M = q l²/8 (support),   V = 5 q l/8,    R_max = 10 q l/8 (middle)
//   three spans: M = q l²/10 (support),  V = 6 q l/10,   R_max = 11 q l/10 (inner)
// The two-span span moment is 9 q l²/128 and the three-span one 0.08 q l², both smaller;
// the largest reaction is larger than V. σ_c,90,d = R_max / (b a).
struct TBeamWriteBack {
    int Spans;
    double qk; // variable load, kN/m (the dead load is 2 kN/m, γ 1.1; q γ 1.4)
    double M, V, Sigma;
};

TEST(ApplyResultsToInputs, ContinuousBeamTakesTheEnvelopesGoverningMomentAndShear)
{
    const double l = 4.0;
    const TBeamWriteBack cases[] = {
        // q = 2.2 kN/m
        {1, 0, 2.2 * l * l / 8, 2.2 * l / 2, 2.2 * l / 2 / (0.1 * 0.1) / 1000},
        {2, 0, 2.2 * l * l / 8, 5 * 2.2 * l / 8, 10 * 2.2 * l / 8 / (0.1 * 0.1) / 1000},
        {3, 0, 2.2 * l * l / 10, 6 * 2.2 * l / 10, 11 * 2.2 * l / 10 / (0.1 * 0.1) / 1000},
        // q = 2.2 + 3 * 1.4 = 6.4 kN/m on both spans: 12.8 kNm, 16 kN, 32 kN
        {2, 3, 12.8, 16.0, 3.2},
    };
    for (const TBeamWriteBack& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Spans << " spans, qk " << c.qk);
        TBeamCase beam;
        beam.L = l;
        beam.Spans = c.Spans;
        beam.gk = 2;
        beam.qk = c.qk;
        beam.b = 10;
        beam.h = 22;
        beam.a = 10;
        TElementRec e = BeamElement(beam);
        e.Params.My = 99;
        e.Params.Mz = 7;
        e.Params.V = 99;
        e.Params.LateralLength = 1.5;
        TCalculated calc = Calculate(e);
        ASSERT_EQ(calc.Result->Status, StatusOk);

        const TAppliedResults applied = ApplyResultsToInputs(e, *calc.Result);
        EXPECT_TRUE(applied.Forces);
        EXPECT_NEAR(e.Params.My, c.M, 1e-6 * c.M);
        EXPECT_NEAR(e.Params.V, c.V, 1e-6 * c.V);
        EXPECT_NEAR(e.Params.SigmaC90d, c.Sigma, 1e-6 * c.Sigma);
        EXPECT_EQ(e.Params.Mz, 0.0);
        EXPECT_EQ(e.Params.LateralLength, l);
        // b h = 0.1 m · 0.22 m
        EXPECT_TRUE(applied.NetArea);
        EXPECT_NEAR(e.Params.NetArea, 220.0, 1e-9);
    }
}

TEST(ApplyResultsToInputs, BattensTakeTheirTwoMoments)
{
    TElementRec e = BattenElement(TBattenCase{});
    TCalculated calc = Calculate(e);
    ASSERT_EQ(calc.Result->Status, StatusOk);
    ASSERT_NE(calc.Result->BattenMy, calc.Result->BattenMz);
    e.Params.V = 5;
    const TAppliedResults applied = ApplyResultsToInputs(e, *calc.Result);
    EXPECT_TRUE(applied.Forces);
    EXPECT_EQ(e.Params.My, calc.Result->BattenMy);
    EXPECT_EQ(e.Params.Mz, calc.Result->BattenMz);
    EXPECT_EQ(e.Params.V, 5.0); // battens carry no shear input
    EXPECT_NEAR(e.Params.NetArea, 20.0, 1e-9); // 4 cm · 5 cm
}

// A failed calculation writes nothing; a weakened section keeps the user's net area; a
// kind without static results keeps its forces.
TEST(ApplyResultsToInputs, WritesNothingItShouldNot)
{
    TBeamCase beam;
    beam.Spans = 2;
    TElementRec e = BeamElement(beam);
    e.Params.My = 3;
    e.Params.NetArea = 150;
    TCalculated calc = Calculate(e);
    ASSERT_EQ(calc.Result->Status, StatusOk);

    TWynikiObliczen failed = *calc.Result;
    failed.Status = 3;
    TElementRec f = e;
    const TAppliedResults none = ApplyResultsToInputs(f, failed);
    EXPECT_FALSE(none.Forces);
    EXPECT_FALSE(none.NetArea);
    EXPECT_EQ(std::memcmp(&f, &e, sizeof f), 0);

    TElementRec weakened = e;
    weakened.Params.SectionWeakening = 1;
    EXPECT_FALSE(ApplyResultsToInputs(weakened, *calc.Result).NetArea);
    EXPECT_EQ(weakened.Params.NetArea, 150.0);

    TElementRec section = e;
    section.Params.Kind = 0;
    const TAppliedResults s = ApplyResultsToInputs(section, *calc.Result);
    EXPECT_FALSE(s.Forces);
    EXPECT_EQ(section.Params.My, 3.0);
    EXPECT_TRUE(s.NetArea);
}

} // namespace
