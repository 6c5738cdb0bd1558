#pragma once
// Line loads on a purlin (kN/m) from the loads of the roof slope (kN/m²) for the six
// purlin positions, with the formula of each result as a %-markup text, and the result
// line of the purlin-load dialog.
//
// Positions (PurlinPosition): 0 between wall plate and ridge, 1 between two purlins,
// 2 between a purlin and the eaves cantilever, 3 between the cantilever and the ridge,
// 4 ridge purlin, 5 edge purlin. Pages: 0 dead load, 1 snow, 2 wind.

#include <string>

#include "model/record/AdditionalData.h"
#include "model/record/CalcParams.h"

inline constexpr int PurlinLoadPageDead = 0;
inline constexpr int PurlinLoadPageSnow = 1;
inline constexpr int PurlinLoadPageWind = 2;

// The dialog's outputs. Dead load: Value1 = G_k,z, GammaF the combined partial factor.
// Snow: Value1 = S_k,z. Wind: Value1, Value2 = W_k,z, W_k,y of the case of largest W_k,z;
// Value3, Value4 those of the case of smallest W_k,z. Text1..Text4: the formulas.
struct TPurlinLoads {
    double Value1 = 0, Value2 = 0, Value3 = 0, Value4 = 0, GammaF = 0;
    std::string Text1, Text2, Text3, Text4; // UTF-8 %-markup
};

// Width of the roof band a position carries (m) and its text ("0,5·3,00+2,50").
double PurlinBandWidth(int Position, double l1, double l2);
std::string PurlinBandText(int Position, double l1, double l2);

// Computes the page's outputs from RoofSlope, PurlinSegmentL1/L2, PurlinPosition, the
// dead and insulation loads with their factors and PurlinInsulationRange, the snow
// (SnowLoad, SnowLoadCase1 left, SnowLoadCase2 right), the wind (WindPressure and
// Extra.WindSuction; on a ridge WindLoadCase1..3: windward I, windward II, leeward).
// The texts are emptied and Value2 is set to 0 first; Value3, Value4 and GammaF keep what
// they held on pages that do not set them. False, with Out untouched, for a page or
// position outside its codes or a slope that is not below 90°.
bool ObliczObciazeniaPlatwi(const TParametryObliczen& Par, const TDaneDodatkowe& Extra, int Page,
                            TPurlinLoads& Out);

// The dialog's result line (%-markup). Second, when not empty, is drawn below First,
// indented by the width of PurlinLoadLinePrefix.
inline constexpr const char* PurlinLoadLinePrefix = "Wartość obciążenia na płatew  ";
struct TPurlinLoadLine {
    std::string First, Second;
};
TPurlinLoadLine PurlinLoadResultLine(int Page, const TPurlinLoads& Out);
