/*
 * Checks the small helpers shared by the calculations: status texts, trace lines, comparisons, a
 * piecewise factor of lambda and tests for finite doubles. An error shows up both as a returned
 * status and as lines added to a CalcTrace, and both are checked. Texts are compared whole, so a
 * change of wording or spacing fails here.
 */
#include "analysis/common/CalcStatus.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "analysis/common/WynikiObliczen.h"

TEST(CalcStatus, StatusTexts)
{
    EXPECT_EQ(OpisBleduObliczen(1), "Obliczenia nie są wykonywane dla tego typu przekroju.");
    EXPECT_EQ(OpisBleduObliczen(2),
              "Powierzchnia przekroju z drewna litego mniejsza niż 4 000 mm%G2%N !");
    EXPECT_EQ(OpisBleduObliczen(3), "Błąd w obliczeniach");
    EXPECT_EQ(OpisBleduObliczen(21), "Zbyt mała długość zakotwienia łącznika");
    // Codes without a text of their own, 0 included, still give a message that carries the number.
    EXPECT_EQ(OpisBleduObliczen(7), "Błąd nieokreślony (nr 7).");
    EXPECT_EQ(OpisBleduObliczen(0), "Błąd nieokreślony (nr 0).");
    EXPECT_EQ(OpisBleduObliczen(255), "Błąd nieokreślony (nr 255).");
    // The trace carries no markup.
    EXPECT_EQ(OpisBleduObliczenTrace(2),
              "Powierzchnia przekroju z drewna litego mniejsza niż 4 000 mm² !");
    // Letter codes such as %B and %N vanish, %G3 turns into ³, and a percent sign that starts no
    // code stays, as in 100%.
    EXPECT_EQ(PlainTraceText("%BW%Dy%N = 5 cm%G3%N, %Sa%N"), "Wy = 5 cm³, a");
    EXPECT_EQ(PlainTraceText("100%"), "100%");
}

TEST(CalcStatus, ComparisonSign)
{
    EXPECT_EQ(ZnakPorownania(1.5, 1.5), "  =  ");
    EXPECT_EQ(ZnakPorownania(2, 1), "  >  ");
    EXPECT_EQ(ZnakPorownania(1, 2), "  <  ");
    EXPECT_EQ(ZnakPorownania(-0.0, 0.0), "  =  ");
    // NaN is neither equal, greater nor less, so no sign fits and the text is empty.
    EXPECT_EQ(ZnakPorownania(std::nan(""), 1), "");
}

TEST(CalcStatus, Min3b)
{
    EXPECT_EQ(Min3b(3, 1, 2), 1);
    EXPECT_EQ(Min3b(1, 3, 1), 1);
    EXPECT_EQ(Min3b(2, 2, 5), 2);
    EXPECT_EQ(Min3b(-1, 0, 4), -1);
}

TEST(CalcStatus, ErrorRoadWritesTextAndReason)
{
    CalcTrace T;
    T.Add("krok 1");
    EXPECT_EQ(CalcError(T, "Rozpiętość belki musi być większa od zera."), StatusCalcError);
    // The step already in the trace stays at index 0 and CalcError adds two lines behind it.
    // ASSERT ends the test before the indexing below if they are missing.
    ASSERT_EQ(T.Count(), 3u);
    EXPECT_EQ(T[1], "Błąd w obliczeniach");
    EXPECT_EQ(T[2], "Rozpiętość belki musi być większa od zera.");
    EXPECT_EQ(CalcStatusLine(T, StatusSmallSection), StatusSmallSection);
    EXPECT_EQ(T[3], OpisBleduObliczenTrace(2));
}

TEST(CalcStatus, PositiveFinite)
{
    const double Inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(PositiveFinite(1e-9));
    EXPECT_FALSE(PositiveFinite(0));
    EXPECT_FALSE(PositiveFinite(-1));
    EXPECT_FALSE(PositiveFinite(Inf));
    EXPECT_FALSE(PositiveFinite(std::nan("")));
}

TEST(WynikiObliczen, CopiedWholeAndCheckedForNonFinite)
{
    TWynikiObliczen A;
    EXPECT_TRUE(AllFieldsFinite(A));
    A.Status = 2;
    A.PurlinDeflCombination = "A (ciężar własny)";
    A.RafterEnvelopeMax[90].u = 12.5;
    A.ReactionVMax[2] = 4.0;
    A.TimberClass.Klasa = "C24";
    TWynikiObliczen B = A;
    EXPECT_EQ(B, A);

    // A NaN anywhere is found: a scalar, a series, an array, a class record.
    TWynikiObliczen C = A;
    C.GoverningPartRatio = std::nan("");
    EXPECT_FALSE(AllFieldsFinite(C));
    // Start again from the finite record, so that the next field is the only one that can fail the
    // check.
    C = A;
    C.RafterEnvelopeMin[40].M = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(AllFieldsFinite(C));
    C = A;
    C.ReactionHMin[0] = std::nan("");
    EXPECT_FALSE(AllFieldsFinite(C));
    C = A;
    C.TimberClass2.Gmean = std::nan("");
    EXPECT_FALSE(AllFieldsFinite(C));
    C = A;
    C.FastenerAnchorageMin = -std::numeric_limits<double>::infinity();
    EXPECT_FALSE(AllFieldsFinite(C));
}

#include "analysis/common/CheckFunctions.h"

TEST(CheckFunctions, KcritBranches)
{
    // 1 up to 0.75; 1.56 - 0.75·1.4 = 0.51; 1/2² = 0.25; the branches meet closely at 0.75
    // (1.56 - 0.5625 = 0.9975) and at 1.4 (1/1.96 = 0.5102).
    EXPECT_DOUBLE_EQ(KcritFromLambda(0.3), 1.0);
    // Both limits belong to the branch below them: 0.75 gives 1 rather than 0.9975, and 1.4 gives
    // 0.51 rather than 0.5102.
    EXPECT_DOUBLE_EQ(KcritFromLambda(0.75), 1.0);
    EXPECT_DOUBLE_EQ(KcritFromLambda(1.0), 0.81);
    EXPECT_DOUBLE_EQ(KcritFromLambda(1.4), 0.51);
    EXPECT_DOUBLE_EQ(KcritFromLambda(2.0), 0.25);
    EXPECT_TRUE(AllFinite({1.0, -2.0, 0.0}));
    EXPECT_FALSE(AllFinite({1.0, std::nan("")}));
}
