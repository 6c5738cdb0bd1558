// The dispatch by kind: what it calculates, what it leaves alone, and the services it runs
// the calculations on.

#include "project/CalcElement.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "model/record/ElementTexts.h"

#include "materials/timber/BuiltInTimber.h"

#include "analysis/beam/Fixtures.h"
#include "analysis/common/CalcStatus.h"
#include "analysis/section/SectionFixture.h"

#include "project/ElementDefaults.h"

namespace {

// The calls of one test: a result and an envelope that start from recognisable values.
struct TDispatch {
    CalcTrace Trace;
    std::unique_ptr<TWynikiObliczen> Result = std::make_unique<TWynikiObliczen>();
    std::unique_ptr<TEnvelope> Envelope = std::make_unique<TEnvelope>();
    std::unique_ptr<StaticsEngine> Statics = std::make_unique<StaticsEngine>();
    Steel03200Service Steel;

    TDispatch()
    {
        Result->Status = 77;
        Result->FastenerRd = 123;
        Result->Area = 9;
        Envelope->MdMax = TXValue{1.5, 2.5};
        Trace.Add("poprzednie obliczenia");
    }
    bool Run(const TElementRec& E, const Timber03150Service& Timber = BuiltInTimber())
    {
        return CalcElement(Trace, E, *Result, *Envelope, TCalcServices{*Statics, Timber, Steel});
    }
};

TElementRec OfKind(int Kind)
{
    TElementRec E{};
    E.Params = BaseParams(5, 10, 4);
    E.Params.My = 1;
    E.Extra = BaseExtra();
    E.Params.Kind = Kind;
    return E;
}

TEST(CalcElement, KindsWithACalculation)
{
    for (int kind = -1; kind <= 11; ++kind) {
        SCOPED_TRACE(kind);
        const bool has = kind >= KindSection && kind <= KindColumn && kind != KindGirder;
        EXPECT_EQ(KindHasCalculation(kind), has);
    }
    EXPECT_FALSE(KindHasCalculation(255));
    EXPECT_FALSE(KindHasCalculation(1 << 20));
}

// The glued girder and codes that name no kind call nothing: false, and the result
// (status included), the envelope and the trace stay as they were.
TEST(CalcElement, NoCalculationLeavesEverything)
{
    for (int kind : {int(KindGirder), -1, 10, 255, 1 << 20}) {
        SCOPED_TRACE(kind);
        TDispatch d;
        const TWynikiObliczen before = *d.Result;
        EXPECT_FALSE(d.Run(OfKind(kind)));
        EXPECT_EQ(*d.Result, before);
        EXPECT_EQ(d.Result->Status, 77);
        EXPECT_EQ(d.Envelope->MdMax, (TXValue{1.5, 2.5}));
        ASSERT_EQ(d.Trace.Count(), 1u);
        EXPECT_EQ(d.Trace[0], "poprzednie obliczenia");
    }
}

// A calculated kind stores its status in the result, which is not cleared first: fields
// of other kinds keep their values. Section 5 x 10 cm, M_y = 1 kNm: A = 50 cm².
TEST(CalcElement, CalculatedKindStoresItsStatus)
{
    TDispatch d;
    const TElementRec E = OfKind(KindSection);
    EXPECT_TRUE(d.Run(E));
    EXPECT_EQ(d.Result->Status, StatusOk);
    EXPECT_DOUBLE_EQ(d.Result->Area, 0.05 * 0.1);
    EXPECT_EQ(d.Result->FastenerRd, 123);
    EXPECT_EQ(d.Trace[0], "Obliczenia wytrzymałościowe przekroju drewnianego");

    // A status other than 0 is stored the same way.
    TElementRec bad = E;
    bad.Params.TimberClass.Set("C99");
    EXPECT_TRUE(d.Run(bad));
    EXPECT_EQ(d.Result->Status, StatusCalcError);
}

// The classes come from the timber classes service passed in, not from the run's.
TEST(CalcElement, TimberClassesOfThePassedService)
{
    Timber03150Service withUser;
    TKlasaDrewna k = BuiltInTimber().getTimber03150("C24");
    k.Klasa = "Sosna użytkownika";
    withUser.UserClasses.push_back(k);
    withUser.UserClassCount = 1;
    withUser.UserClassesExist = true;

    TElementRec E = OfKind(KindSection);
    E.Params.TimberClass.Set("Sosna użytkownika");
    TDispatch d;
    EXPECT_TRUE(d.Run(E, withUser));
    EXPECT_EQ(d.Result->Status, StatusOk);
    EXPECT_EQ(d.Result->TimberClass.Klasa, "Sosna użytkownika");
    EXPECT_TRUE(d.Run(E, BuiltInTimber()));
    EXPECT_EQ(d.Result->Status, StatusCalcError);
}

// The reinforced beam takes its steel grade from the steel grades service passed in.
TEST(CalcElement, SteelGradesOfThePassedService)
{
    TElementRec E{};
    TParametryObliczen& P = E.Params;
    P.Kind = KindReinforcedBeam;
    P.TimberClass.Set("C24");
    P.LoadDurationClass = 2;
    P.Width = 10;
    P.Height = 20;
    P.My = 10;
    P.EffectiveSpan = 4;
    P.DeflectionLimit = -1;
    DefaultLoadBlock(E.Extra); // channel C 80
    E.Extra.ReinforcedCheck = 1;
    E.Extra.Myk = 7;
    E.Extra.SteelGrade.Set("Stal próbna");

    TDispatch d;
    EXPECT_TRUE(d.Run(E));
    EXPECT_EQ(d.Result->Status, StatusCalcError); // not a grade of the service
    d.Steel.Rows.push_back({"Stal próbna", "16", "235", "360", "215"});
    EXPECT_TRUE(d.Run(E));
    EXPECT_EQ(d.Result->Status, StatusOk);
    // M_R,x = 0.75 W_x f_d = 0.75 · 26.5 cm³ · 215 MPa = 4.273125 kNm, as for St3.
    EXPECT_NEAR(d.Result->ChannelMRx, 4.273125, 1e-9);
}

// The beam runs on the statics engine passed in and fills the caller's envelope.
TEST(CalcElement, BeamOnThePassedEngine)
{
    TDispatch d;
    EXPECT_TRUE(d.Run(BeamElement(TBeamCase{})));
    EXPECT_EQ(d.Result->Status, StatusOk);
    // One span of 4 m under 6.4 kN/m design: M = 6.4·4²/8 = 12.8 kNm at midspan.
    EXPECT_NEAR(d.Envelope->MdMax.Value, 12.8, 1e-9);
    EXPECT_GT(d.Statics->Lines().Count(), 0u);
}

} // namespace
