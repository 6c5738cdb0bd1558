// The column: its own check kind and buckling lengths.

#include <limits>

#include <gtest/gtest.h>

#include "materials/timber/BuiltInTimber.h"

#include "analysis/section/SectionFixture.h"

namespace {

// Checks ObliczSlup, the design of a timber column, against hand-calculated values, trace lines
// and status codes. Mu packs the two buckling coefficients, ColumnParams describes a column 3 m
// high under 30 kN, and Column runs the design with the built-in timber data into a new
// SectionRun, from which the tests read status, results and trace. A test that needs a result
// preset before the call fills its own SectionRun instead of using Column. Each test changes only
// its own copy of the parameters, so their order does not matter.
TDaneWyboczenia Mu(double y, double z)
{
    TDaneWyboczenia b{};
    b.MuY = y;
    b.MuZ = z;
    return b;
}

SectionRun Column(const TParametryObliczen& p, const TDaneWyboczenia& b)
{
    SectionRun run;
    run.status = ObliczSlup(&run.trace, p, b, BaseExtra(), run.r, BuiltInTimber());
    return run;
}

// C24 10 x 10 cm, height 3 m, mu_y = 1.0, mu_z = 0.7: l_ey = 3.00 m, l_ez = 2.10 m;
// lambda_z = 2.1/0.0288675 = 72.746, lambda_rel,z = 1.233542, k_c,z = 0.542749;
// k_c,y = 0.288984 (l_e = 3 m). N_c = 30 kN: 3 MPa.
TParametryObliczen ColumnParams()
{
    TParametryObliczen p = BaseParams(10, 10, 11); // the element's own check is replaced
    p.Span = 3;
    p.Nc = 30;
    // 9 m would give lambda = 9/0.0288675 = 311.8 instead of 72.746, so the slenderness check
    // fails if these lengths are ever used.
    p.BucklingLengthY = p.BucklingLengthZ = 9; // ignored by the column
    return p;
}

TEST(ObliczSlup, CompressionWithCoefficientsOnBothAxes)
{
    // The section is square, so only the unequal coefficients make the axes differ; swapped axes
    // would show in k_c,y and k_c,z.
    SectionRun run = Column(ColumnParams(), Mu(1.0, 0.7));
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.trace[0], "Obliczenia wytrzymałościowe słupa drewnianego");
    EXPECT_EQ(run.trace[1], "długości wyboczenowe słupa");
    EXPECT_EQ(run.trace[2], "   ley = 3,00 m");
    EXPECT_EQ(run.trace[3], "   lez = 2,10 m");
    EXPECT_NEAR(run.r.LambdaZ, 72.74613, 1e-4);
    EXPECT_NEAR(run.r.KcY, 0.288984, 1e-6);
    EXPECT_NEAR(run.r.KcZ, 0.542749, 1e-6);
    // Results are in Pa while N_c is given in kN: 3 MPa / 0.542749 = 5.53 MPa, compared within 10
    // Pa.
    EXPECT_NEAR(run.r.SigmaC0dByKcZ, 3e6 / 0.542749, 10);
    EXPECT_TRUE(run.Has("Ściskanie równoległe do włókien:"));
    EXPECT_FALSE(run.Has("Zginanie:"));
}

TEST(ObliczSlup, MomentTurnsItIntoCompressionWithBending)
{
    // M_y = 2 kNm: sigma_m,y = 6*2000/(0.1*0.01) = 12 MPa; one moment, no k_m:
    // 3/(0.288984*12.923) + 12/14.769 = 0.803307 + 0.8125 = 1.615807 (exceeded);
    // 3/(0.542749*12.923) + 0.8125 = 1.240217.
    TParametryObliczen p = ColumnParams();
    p.My = 2;
    SectionRun run = Column(p, Mu(1.0, 0.7));
    // An exceeded check still returns 0: the status tells that the design ran, the ratios tell
    // whether the column holds.
    ASSERT_EQ(run.status, 0);
    EXPECT_TRUE(run.Has("Zginanie:"));
    // The first ratio is the sum with k_c,y, the second the one with k_c,z.
    EXPECT_NEAR(run.r.RatioCompressionBending1, 1.615807, 1e-5);
    EXPECT_NEAR(run.r.RatioCompressionBending2, 1.240217, 1e-5);
    EXPECT_GT(run.r.RatioCompressionBending1, 1);
}

// A negative moment of the frame analysis is the same check: M_y = -2 kNm gives the
// 1.615807 and 1.240217 above, and M_z = -2 kNm the same stress about z.
TEST(ObliczSlup, NegativeMomentsAsMagnitudes)
{
    TParametryObliczen p = ColumnParams();
    for (double My : {-2.0, 0.0}) {
        p.My = My;
        // One moment at a time: the passes are (M_y, M_z) = (-2, 0) and (0, -2).
        p.Mz = My == 0 ? -2 : 0;
        SectionRun run = Column(p, Mu(1.0, 0.7));
        ASSERT_EQ(run.status, 0) << My;
        EXPECT_TRUE(run.Has("Zginanie:"));
        p.My = -p.My;
        // Negating also turns the zero moment into -0.0, which must not alter a result or a
        // printed line either.
        p.Mz = -p.Mz;
        const SectionRun plus = Column(p, Mu(1.0, 0.7));
        EXPECT_EQ(run.r, plus.r) << My;
        EXPECT_EQ(run.trace.Lines(), plus.trace.Lines()) << My;
        // The hand values belong to M_y; the M_z pass rests on the comparison with its positive
        // twin.
        if (My != 0) {
            EXPECT_NEAR(run.r.RatioCompressionBending1, 1.615807, 1e-5);
            EXPECT_NEAR(run.r.RatioCompressionBending2, 1.240217, 1e-5);
        }
    }
}

TEST(ObliczSlup, WeakenedSectionOnlyWithoutMoment)
{
    TParametryObliczen p = ColumnParams();
    p.SectionWeakening = 1;
    p.WeakeningCase = 2;
    p.NetArea = 60;
    // Case 2 takes the net area as it stands: 60 cm2 = 0.006 m2, so 30 kN gives 5 MPa.
    EXPECT_NEAR(Column(p, Mu(1, 1)).r.SigmaC0d, 30000 / 0.006, 1e-3);
    // Even a small moment brings back the whole 100 cm2, and the stress drops to 3 MPa.
    p.Mz = 0.1;
    EXPECT_NEAR(Column(p, Mu(1, 1)).r.SigmaC0d, 30000 / 0.01, 1e-3);
}

TEST(ObliczSlup, OwnTraceTextsAndNoSlendernessRatios)
{
    TParametryObliczen p = ColumnParams();
    p.SectionShape = 5;
    p.Width = 5;
    p.Height = 20;
    p.UpperWidth = p.LowerWidth = 10;
    p.UpperHeight = p.LowerHeight = 5;
    SectionRun run;
    // A marker value: the column must leave this field unwritten, so 77 has to survive the call.
    // Column() starts from new results and could not show this.
    run.r.LambdaYRatio = 77;
    run.status = ObliczSlup(&run.trace, p, Mu(1, 1), BaseExtra(), run.r, BuiltInTimber());
    ASSERT_EQ(run.status, 0);
    EXPECT_TRUE(run.HasPrefix("  Ief = "));
    EXPECT_EQ(run.r.LambdaYRatio, 77);
    p.SectionShape = 6;
    p.UpperHeight = p.LowerHeight = 5;
    run = Column(p, Mu(1, 1));
    EXPECT_TRUE(run.HasPrefix("  gamma1 = "));
    // Starts as false so that a trace without any gamma1 line fails the test instead of passing
    // it.
    bool noSemicolon = false;
    for (const auto& l : run.trace.Lines())
        if (l.rfind("  gamma1 = ", 0) == 0)
            noSemicolon = l.find("  gamma2 = ") != std::string::npos &&
                          l.find(";  gamma2") == std::string::npos;
    EXPECT_TRUE(noSemicolon);
    // For this shape the section design writes the lambda_ef line; the column must not.
    p.SectionShape = 3;
    EXPECT_FALSE(Column(p, Mu(1, 1)).HasPrefix("     lambda z = lambda_ef"));
}

// The column reads its numbers as the section design does: one that is no finite number
// is status 3 with its symbol in the reason, never a default (a deflection limit of NaN
// took span/150; a bearing spacing or loaded length of NaN raised k_c,90).
TEST(ObliczSlup, EveryNumberReadIsFinite)
{
    const struct {
        const char* Reason;
        // The value is an argument, so each row runs with both NaN and infinity; the lambdas
        // capture nothing and convert to a plain function pointer.
        void (*Set)(TParametryObliczen&, TDaneWyboczenia&, double);
    } Rows[] = {
        {"Wartość u_net (ugięcie graniczne) nie jest liczbą skończoną.",
         [](TParametryObliczen& p, TDaneWyboczenia&, double v) { p.DeflectionLimit = v; }},
        {"Wartość l1 (docisk) nie jest liczbą skończoną.",
         [](TParametryObliczen& p, TDaneWyboczenia&, double v) { p.BearingSpacing = v; }},
        {"Wartość l (docisk) nie jest liczbą skończoną.",
         [](TParametryObliczen& p, TDaneWyboczenia&, double v) { p.BearingLength = v; }},
        {"Wartość mu_y nie jest liczbą skończoną.",
         [](TParametryObliczen&, TDaneWyboczenia& b, double v) { b.MuY = v; }},
        {"Wartość mu_z nie jest liczbą skończoną.",
         [](TParametryObliczen&, TDaneWyboczenia& b, double v) { b.MuZ = v; }},
        {"Wartość l (wysokość słupa) nie jest liczbą skończoną.",
         [](TParametryObliczen& p, TDaneWyboczenia&, double v) { p.Span = v; }},
        {"Moment zginający nie jest liczbą skończoną.",
         [](TParametryObliczen& p, TDaneWyboczenia&, double v) { p.My = v; }},
    };
    for (const auto& w : Rows) {
        for (double v :
             {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
            SCOPED_TRACE(testing::Message() << w.Reason << " " << v);
            TParametryObliczen p = ColumnParams();
            TDaneWyboczenia b = Mu(1.0, 0.7);
            w.Set(p, b, v);
            SectionRun run;
            // Makes the results differ from their defaults, so the comparison below also notices a
            // refused call that merely resets them.
            run.r.Area = 7;
            const TWynikiObliczen before = run.r;
            run.status = ObliczSlup(&run.trace, p, b, BaseExtra(), run.r, BuiltInTimber());
            EXPECT_EQ(run.status, 3);
            EXPECT_EQ(run.r, before);
            // Stops here on an empty trace, where back() would be undefined.
            ASSERT_FALSE(run.trace.Lines().empty());
            EXPECT_EQ(run.trace.Lines().back(), w.Reason);
        }
    }
}

TEST(ObliczSlup, ImpossibleInputIsStatus3)
{
    TParametryObliczen p = ColumnParams();
    // l_ey = -1 * 3 m = -3 m.
    SectionRun run = Column(p, Mu(-1, 1)); // negative buckling length
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.trace.Lines().back(), "Długości wyboczeniowe nie mogą być ujemne.");
    // The coefficients return to valid values below, so the unknown class is the only reason left
    // for refusal.
    p.TimberClass.Set("nieznana");
    run = Column(p, Mu(1, 1));
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.trace.Lines().back(), "Nie znaleziono klasy drewna \"nieznana\".");
}

} // namespace
