// Purlin line loads from the roof loads, by hand: band widths times the area loads.
#include "analysis/rafter/PurlinLoads.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "model/record/ElementRec.h"

namespace {

const double cos30 = std::cos(std::numbers::pi / 6), tan30 = std::tan(std::numbers::pi / 6);

// α = 30°, l1 = 3.0 m, l2 = 2.5 m; covering 0.95 kN/m² (γ 1.2), insulation 0.3 (γ 1.3);
// snow 1.2; wind +0.3 / −0.2.
TElementRec Roof(int Position, int Range = 2)
{
    TElementRec E{};
    TParametryObliczen& P = E.Params;
    P.RoofSlope = 30;
    P.PurlinSegmentL1 = 3.0;
    P.PurlinSegmentL2 = 2.5;
    P.PurlinPosition = static_cast<std::int16_t>(Position);
    P.RoofDeadLoad = 0.95;
    P.DeadLoadGammaF = 1.2;
    P.InsulationLoad = 0.3;
    P.InsulationGammaF = 1.3;
    P.PurlinInsulationRange = Range;
    P.SnowLoad = 1.2;
    P.WindPressure = 0.3;
    E.Extra.WindSuction = -0.2;
    return E;
}

TPurlinLoads Compute(const TElementRec& E, int Page)
{
    TPurlinLoads Out;
    EXPECT_TRUE(ObliczObciazeniaPlatwi(E.Params, E.Extra, Page, Out));
    return Out;
}

// Band widths: 0: 0.5·l1 + l2 = 4.0; 1: 0.5·l1 + 0.5·l2 = 2.75; 2: l1 + 0.5·l2 = 4.25;
// 3: l1 + l2 = 5.5; 4: 2.75; 5: 0.5·l2 = 1.25. With the insulation on the whole rafter
// G_k,z = (0.95 + 0.3)·b/cos 30° and γ_f = (0.95·1.2 + 0.3·1.3)/1.25 = 1.224; snow 1.2·b;
// wind W_z = p·b, W_y = p·b·tan 30° (positions other than the ridge).
TEST(PurlinLoads, SixPositions)
{
    const double Band[6] = {4.0, 2.75, 4.25, 5.5, 2.75, 1.25};
    for (int Pos = 0; Pos < 6; ++Pos) {
        const TElementRec E = Roof(Pos);
        EXPECT_NEAR(PurlinBandWidth(Pos, 3.0, 2.5), Band[Pos], 1e-12) << Pos;
        const TPurlinLoads D = Compute(E, PurlinLoadPageDead);
        EXPECT_NEAR(D.Value1, 1.25 * Band[Pos] / cos30, 1e-12) << Pos;
        EXPECT_NEAR(D.GammaF, 1.224, 1e-12) << Pos;
        if (Pos == 4) continue; // the ridge purlin takes the two slopes
        EXPECT_NEAR(Compute(E, PurlinLoadPageSnow).Value1, 1.2 * Band[Pos], 1e-12) << Pos;
        const TPurlinLoads W = Compute(E, PurlinLoadPageWind);
        EXPECT_NEAR(W.Value1, 0.3 * Band[Pos], 1e-12) << Pos;
        EXPECT_NEAR(W.Value2, 0.3 * Band[Pos] * tan30, 1e-12) << Pos;
        EXPECT_NEAR(W.Value3, -0.2 * Band[Pos], 1e-12) << Pos;
        EXPECT_NEAR(W.Value4, -0.2 * Band[Pos] * tan30, 1e-12) << Pos;
    }
}

TEST(PurlinLoads, FormulaTexts)
{
    EXPECT_EQ(PurlinBandText(0, 3, 2.5), "0,5·3,00+2,50");
    EXPECT_EQ(PurlinBandText(2, 3, 2.5), "3,00+0,5·2,50");
    EXPECT_EQ(PurlinBandText(3, 3, 2.5), "3,00+2,50");
    EXPECT_EQ(PurlinBandText(5, 3, 2.5), "0,5·2,50");
    EXPECT_EQ(Compute(Roof(0), PurlinLoadPageDead).Text1,
              "(0,950+0,300)·(0,5·3,00+2,50)/cos 30,0%Io%N");
    EXPECT_EQ(Compute(Roof(1, 0), PurlinLoadPageDead).Text1,
              "(0,950·(0,5·3,00+0,5·2,50)/cos 30,0%Io%N)+(0,300·0,5·3,00/cos 30,0%Io%N)");
    EXPECT_EQ(Compute(Roof(0), PurlinLoadPageSnow).Text1, "1,200·(0,5·3,00+2,50)");
    const TPurlinLoads W = Compute(Roof(3), PurlinLoadPageWind);
    EXPECT_EQ(W.Text1, "(0,300·(3,00+2,50)/cos 30,0%Io%N)·cos 30,0%Io%N");
    EXPECT_EQ(W.Text4, "(-0,200·(3,00+2,50)/cos 30,0%Io%N)·sin 30,0%Io%N");
    EXPECT_EQ(Compute(Roof(5), PurlinLoadPageDead).Text1,
              "(0,950·(0,5·2,50)/cos 30,0%Io%N)+(0,300·0,5·2,50/cos 30,0%Io%N)");
}

// The insulation range per position: a segment adds g_kk·c·l/cos α with the segment's
// coefficient; the ridge purlin ignores the lower segment, the edge purlin counts only the
// whole rafter; "none" adds nothing and the factor is then γ_g.
TEST(PurlinLoads, InsulationRanges)
{
    struct {
        int Pos, Range;
        double Insulation; // g_kk times the loaded length, m
    } Cases[] = {
        {1, 0, 0.5 * 3.0}, {2, 0, 3.0}, {1, 1, 0.5 * 2.5}, {0, 1, 2.5},  {3, 2, 5.5}, {4, 0, 0},
        {4, 1, 2.75},      {5, 0, 0},   {5, 1, 0},         {5, 2, 1.25}, {0, 3, 0},
    };
    for (const auto& c : Cases) {
        const TPurlinLoads D = Compute(Roof(c.Pos, c.Range), PurlinLoadPageDead);
        const double g = 0.95 * PurlinBandWidth(c.Pos, 3, 2.5) / cos30;
        const double i = 0.3 * c.Insulation / cos30;
        EXPECT_NEAR(D.Value1, g + i, 1e-12) << c.Pos << "/" << c.Range;
        EXPECT_NEAR(D.GammaF, (1.2 * g + 1.3 * i) / (g + i), 1e-12) << c.Pos << "/" << c.Range;
    }
    // Position 1, l1 = l2 = 2 m, no insulation: 0.95·2/cos 30° = 2.194.
    TElementRec E = Roof(1, 3);
    E.Params.PurlinSegmentL1 = E.Params.PurlinSegmentL2 = 2.0;
    const TPurlinLoads D = Compute(E, PurlinLoadPageDead);
    EXPECT_NEAR(D.Value1, 2.1939, 1e-4);
    EXPECT_DOUBLE_EQ(D.GammaF, 1.2);
    // No load at all: the factor is γ_g, never 0/0.
    E.Params.RoofDeadLoad = 0;
    EXPECT_DOUBLE_EQ(Compute(E, PurlinLoadPageDead).GammaF, 1.2);
}

// Ridge purlin snow: D1 = S_kl·0.5·l1 + S_kp·0.5·l2 against the swapped arrangement.
TEST(PurlinLoads, RidgeSnow)
{
    TElementRec E = Roof(4);
    E.Params.SnowLoadCase1 = 1.0;
    E.Params.SnowLoadCase2 = 0.6;
    TPurlinLoads S = Compute(E, PurlinLoadPageSnow);
    EXPECT_NEAR(S.Value1, 1.0 * 1.5 + 0.6 * 1.25, 1e-12);
    EXPECT_EQ(S.Text1, "1,000·0,5·3,00+0,600·0,5·2,50");
    E.Params.SnowLoadCase1 = 0.6;
    E.Params.SnowLoadCase2 = 1.0;
    S = Compute(E, PurlinLoadPageSnow);
    EXPECT_NEAR(S.Value1, 1.0 * 1.5 + 0.6 * 1.25, 1e-12); // D2 = S_kp·0.5·l1 + S_kl·0.5·l2
    EXPECT_EQ(S.Text1, "1,000·0,5·3,00+0,600·0,5·2,50");
}

// Ridge purlin wind, windward I 0.2, II −0.1, leeward −0.4 (l1 = 3, l2 = 2.5):
//   (I, lee):   W_z = 0.3 − 0.5 = −0.2,     W_y = (0.3 + 0.5)·tan 30°
//   (II, lee):  W_z = −0.15 − 0.5 = −0.65,  W_y = (−0.15 + 0.5)·tan 30°
//   (lee, I):   W_z = −0.6 + 0.25 = −0.35,  W_y = (−0.6 − 0.25)·tan 30°
//   (lee, II):  W_z = −0.6 − 0.125 = −0.725, W_y = (−0.6 + 0.125)·tan 30°
// maximum the first pair, minimum the last; without windward II only pairs 1 and 3.
TEST(PurlinLoads, RidgeWind)
{
    TElementRec E = Roof(4);
    E.Params.WindLoadCase1 = 0.2;
    E.Params.WindLoadCase2 = -0.1;
    E.Params.WindLoadCase3 = -0.4;
    TPurlinLoads W = Compute(E, PurlinLoadPageWind);
    EXPECT_NEAR(W.Value1, -0.2, 1e-12);
    EXPECT_NEAR(W.Value2, 0.8 * tan30, 1e-12);
    EXPECT_NEAR(W.Value3, -0.725, 1e-12);
    EXPECT_NEAR(W.Value4, -0.475 * tan30, 1e-12);
    EXPECT_EQ(W.Text1, "0,200·0,5·3,00+-0,400·0,5·2,50");
    EXPECT_EQ(W.Text2, "0,200·0,5·3,00·(sin 30,0%Io%N/cos 30,0%Io%N)--0,400·0,5·2,50·(sin "
                       "30,0%Io%N/cos 30,0%Io%N)");
    E.Params.WindLoadCase2 = 0;
    W = Compute(E, PurlinLoadPageWind);
    EXPECT_NEAR(W.Value3, -0.35, 1e-12);
    EXPECT_NEAR(W.Value4, -0.85 * tan30, 1e-12);
}

// Outputs a page does not set keep their values; texts are emptied and value 2 cleared.
TEST(PurlinLoads, OutputsOfOtherPages)
{
    TPurlinLoads Out;
    Out.Value2 = 9;
    Out.Value3 = 7;
    Out.GammaF = 1.7;
    Out.Text4 = "old";
    ASSERT_TRUE(ObliczObciazeniaPlatwi(Roof(0).Params, Roof(0).Extra, PurlinLoadPageSnow, Out));
    EXPECT_EQ(Out.Value2, 0);
    EXPECT_EQ(Out.Value3, 7);
    EXPECT_EQ(Out.GammaF, 1.7);
    EXPECT_TRUE(Out.Text4.empty());

    TElementRec E = Roof(7);
    EXPECT_FALSE(ObliczObciazeniaPlatwi(E.Params, E.Extra, PurlinLoadPageDead, Out));
    E = Roof(0);
    E.Params.RoofSlope = 90;
    EXPECT_FALSE(ObliczObciazeniaPlatwi(E.Params, E.Extra, PurlinLoadPageDead, Out));
    EXPECT_EQ(Out.Value3, 7);
}

TEST(PurlinLoads, ResultLine)
{
    const TPurlinLoads D = Compute(Roof(0), PurlinLoadPageDead);
    EXPECT_EQ(PurlinLoadResultLine(PurlinLoadPageDead, D).First,
              "Wartość obciążenia na płatew  %BG%Dk,z%N = %B5,774%N kN/m ,     %Sg%N%Df%N = "
              "%B1,22%N");
    EXPECT_EQ(PurlinLoadResultLine(PurlinLoadPageSnow, Compute(Roof(0), PurlinLoadPageSnow)).First,
              "Wartość obciążenia na płatew  %BS%Dk,z%N = %B4,800%N kN/m ");

    TPurlinLoads W;
    W.Value1 = 1.2;
    W.Value2 = 0.5;
    W.Value3 = -0.8;
    W.Value4 = -0.3;
    TPurlinLoadLine L = PurlinLoadResultLine(PurlinLoadPageWind, W);
    EXPECT_EQ(L.First, "Wartość obciążenia na płatew  %BW%Dk,z%N = %B1,200%N kN/m ,     "
                       "%BW%Dk,y%N = %B0,500%N kN/m");
    EXPECT_EQ(L.Second, "%BW%Dk,z%N = %B-0,800%N kN/m ,     %BW%Dk,y%N = %B-0,300%N kN/m");
    W.Value4 = 0.5; // equal in one component: the maximum alone
    EXPECT_TRUE(PurlinLoadResultLine(PurlinLoadPageWind, W).Second.empty());
    W.Value1 = 0; // zero maximum: the minimum's line
    L = PurlinLoadResultLine(PurlinLoadPageWind, W);
    EXPECT_EQ(L.First, "Wartość obciążenia na płatew  %BW%Dk,z%N = %B-0,800%N kN/m ,     "
                       "%BW%Dk,y%N = %B0,500%N kN/m");
    EXPECT_TRUE(L.Second.empty());
}

} // namespace
