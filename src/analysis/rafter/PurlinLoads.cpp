/*
 * Converts roof loads per square metre into line loads on one purlin and writes the matching
 * formula beside each number. The purlin's position fixes the width of roof it carries; that
 * width, its text and the slope are gathered once in a band, which the routine for the requested
 * page then reads. Results are built in a copy and reach the caller only when they are finite.
 * Numbers and texts are produced by separate expressions, so a change to one must be repeated in
 * the other. The result line is formatted afterwards from the stored values alone.
 */
#include "analysis/rafter/PurlinLoads.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/text/NumberFormat.h"

#include "analysis/common/TraceNumbers.h"

namespace {

using namespace tracefmt;

const std::string kDot = "·";
const std::string kDeg = "%Io%N";

// Coefficients of l1 and l2 in the band of positions 0..3.
double C1(int Position) { return Position <= 1 ? 0.5 : 1.0; }
// Position 0 takes half of l1 and all of l2, 1 half of both, 2 all of l1 and half of l2, 3 all of
// both. With l1 = 3 and l2 = 2.5, position 0 gives 1.5 + 2.5 = 4 m.
double C2(int Position) { return Position == 1 || Position == 2 ? 0.5 : 1.0; }

// "0,5·l" or "l".
std::string Term(double c, double l)
{
    return (c == 0.5 ? F0(0.5) + kDot : std::string()) + F00(l);
}

// "p·0,5·l".
std::string Half(double p, double l) { return F000(p) + kDot + F0(0.5) + kDot + F00(l); }

} // namespace

double PurlinBandWidth(int Position, double l1, double l2)
{
    switch (Position) {
    case 4:
        return 0.5 * l1 + 0.5 * l2;
    case 5:
        return 0.5 * l2;
    default:
        return C1(Position) * l1 + C2(Position) * l2;
    }
}

std::string PurlinBandText(int Position, double l1, double l2)
{
    // The cases mirror those of PurlinBandWidth and must stay in step with them, or the printed
    // formula would no longer give the printed load.
    switch (Position) {
    case 4:
        return Term(0.5, l1) + "+" + Term(0.5, l2);
    case 5:
        return Term(0.5, l2);
    default:
        return Term(C1(Position), l1) + "+" + Term(C2(Position), l2);
    }
}

namespace {

// The purlin's band of roof: its position, the slope, the segments l1 and l2 (m), the
// band's width and the texts the load lines build on.
struct TBand {
    int Pos = 0;
    // The width b is measured in plan; loads given along the slope are divided by ca where they
    // are used.
    double ca = 1, sa = 0, l1 = 0, l2 = 0, b = 0;
    std::string B, A, Cos; // width "0,5·l1+l2", slope "30,0", "/cos 30,0°"
};

// Dead load and insulation on the band.
void DeadLoads(const TParametryObliczen& Par, const TBand& Band, TPurlinLoads& R)
{
    const int Pos = Band.Pos;
    const double ca = Band.ca, l1 = Band.l1, l2 = Band.l2, b = Band.b;
    const std::string& B = Band.B;
    const std::string& Cos = Band.Cos;
    const double gk = Par.RoofDeadLoad, gkk = Par.InsulationLoad;
    const double gg = Par.DeadLoadGammaF, ggk = Par.InsulationGammaF;
    const int Range = Par.PurlinInsulationRange;
    // The dead load is given per area of slope, so dividing by the cosine brings it onto the plan
    // width.
    R.Value1 = gk * b / ca;
    double Design = gk * gg * b / ca;
    R.Text1 = F000(gk) + kDot + "(" + B + ")" + Cos;
    // Adds insulation over one part of the band to both sums. The characteristic and the design
    // value must grow together, since the combined factor is their quotient.
    const auto AddSegment = [&](double c, double l) {
        const double v = gkk * c * l / ca;
        R.Value1 += v;
        Design += v * ggk;
        return v;
    };
    // At positions 0 to 3 the insulation range selects the part covered: 0 the l1 part, 1 the l2
    // part, 2 both. With both covered the two loads share the whole band, so the text can factor
    // it out.
    if (Pos <= 3) {
        if (gkk > 0 && (Range == 0 || Range == 1)) {
            const double c = Range == 0 ? C1(Pos) : C2(Pos), l = Range == 0 ? l1 : l2;
            AddSegment(c, l);
            R.Text1 =
                std::string("(") + R.Text1 + ")+(" + F000(gkk) + kDot + Term(c, l) + Cos + ")";
        } else if (gkk > 0 && Range == 2) {
            AddSegment(C1(Pos), l1);
            AddSegment(C2(Pos), l2);
            R.Text1 =
                std::string("(") + F000(gk) + "+" + F000(gkk) + ")" + kDot + "(" + B + ")" + Cos;
        }
    } else if (Pos == 4) {
        if (Range == 1 || Range == 2) {
            // The ridge band b already contains the halves of l1 and l2, hence the coefficient
            // 1.0.
            AddSegment(1.0, b);
            R.Text1 =
                std::string("(") + R.Text1 + ")+(" + F000(gkk) + kDot + "(" + B + ")" + Cos + ")";
        }
    } else if (gkk > 0 && Range == 2) {
        AddSegment(0.5, l2);
        R.Text1 = std::string("(") + R.Text1 + ")+(" + F000(gkk) + kDot + Term(0.5, l2) + Cos + ")";
    }
    // The factor is weighted by load. Dead load 4 kN/m at 1.2 and insulation 0.75 kN/m at 1.3 give
    // 5.775 / 4.75 = 1.216. A total of zero falls back to the dead-load factor instead of dividing
    // by zero.
    R.GammaF = R.Value1 != 0 ? Design / R.Value1 : gg;
}

// Snow on the band; at the ridge (position 4) the larger of the two snow cases.
void SnowLoads(const TParametryObliczen& Par, const TBand& Band, TPurlinLoads& R)
{
    const int Pos = Band.Pos;
    const double l1 = Band.l1, l2 = Band.l2, b = Band.b;
    const std::string& B = Band.B;
    if (Pos == 4) {
        const double Skl = Par.SnowLoadCase1, Skp = Par.SnowLoadCase2;
        // The two snow values are tried on the slopes one way round and then exchanged. With Skl =
        // 1, Skp = 0.5, l1 = 4 and l2 = 2 the sums are 2.5 and 2.0, so the first is kept.
        const double D1 = Skl * 0.5 * l1 + Skp * 0.5 * l2;
        const double D2 = Skl * 0.5 * l2 + Skp * 0.5 * l1;
        R.Value1 = std::max(D1, D2);
        R.Text1 =
            D1 > D2 ? Half(Skl, l1) + "+" + Half(Skp, l2) : Half(Skp, l1) + "+" + Half(Skl, l2);
    } else {
        // Unlike the dead load, snow is taken per plan area, so no cosine appears.
        R.Value1 = Par.SnowLoad * b;
        R.Text1 = F000(Par.SnowLoad) + kDot + "(" + B + ")";
    }
}

// Wind at the ridge: the largest and the smallest vertical load of the cases of both
// sides, each with its horizontal load.
void RidgeWindLoads(const TParametryObliczen& Par, const TBand& Band, TPurlinLoads& R)
{
    const double ca = Band.ca, sa = Band.sa, l1 = Band.l1, l2 = Band.l2;
    const std::string& A = Band.A;
    const double T1 = Par.WindLoadCase1, T2 = Par.WindLoadCase2, Lee = Par.WindLoadCase3;
    const std::string T = kDot + "(sin " + A + kDeg + "/cos " + A + kDeg + ")";
    struct TPair {
        double a, b;
    };
    // Each pair holds the pressure on the l1 side and on the l2 side, so the wind is tried from
    // both directions.
    TPair Pairs[4] = {{T1, Lee}, {T2, Lee}, {Lee, T1}, {Lee, T2}};
    bool First = true;
    for (int i = 0; i < 4; ++i) {
        // A zero T2 means there is no second windward case; leaving it in would let a case with
        // only leeward load compete for the extremes.
        if ((i == 1 || i == 3) && T2 == 0) continue;
        const TPair& p = Pairs[i];
        const double Wz = p.a * 0.5 * l1 + p.b * 0.5 * l2;
        // Pressure acts at right angles to the slope, so its horizontal part is the vertical one
        // times the tangent, and the two slopes push against each other. At 45° with T1 = 0.4, Lee
        // = -0.2, l1 = 4 and l2 = 2, the first case gives Wz = 0.8 - 0.2 = 0.6 and Wy = 0.8 + 0.2
        // = 1.0.
        const double Wy = (sa * p.a * 0.5 * l1) / ca - (sa * p.b * 0.5 * l2) / ca;
        const std::string Tz = Half(p.a, l1) + "+" + Half(p.b, l2);
        const std::string Ty = Half(p.a, l1) + T + "-" + Half(p.b, l2) + T;
        // The first case seeds both extremes, because R still carries values from the caller's
        // last page. Wy and the texts move with their Wz, so each stored set belongs to a single
        // wind case.
        if (First || Wz > R.Value1) {
            R.Value1 = Wz;
            R.Value2 = Wy;
            R.Text1 = Tz;
            R.Text2 = Ty;
        }
        if (First || Wz < R.Value3) {
            R.Value3 = Wz;
            R.Value4 = Wy;
            R.Text3 = Tz;
            R.Text4 = Ty;
        }
        First = false;
    }
}

// Wind pressure and suction on the band, vertical and horizontal.
void WindLoads(const TParametryObliczen& Par, const TDaneDodatkowe& Extra, const TBand& Band,
               TPurlinLoads& R)
{
    const double ca = Band.ca, sa = Band.sa, b = Band.b;
    const std::string& B = Band.B;
    const std::string& A = Band.A;
    const std::string& Cos = Band.Cos;
    const double pmax = Par.WindPressure, pmin = Extra.WindSuction;
    const auto Text = [&](double p, const char* Fn) {
        return std::string("(") + F000(p) + kDot + "(" + B + ")" + Cos + ")" + kDot + Fn + " " + A +
               kDeg;
    };
    // The cosine of the vertical component cancels against the longer slope length, leaving
    // pressure times plan width; the horizontal part keeps the tangent. For 0.5 kN/m², b = 4 m and
    // 30° that is 2.0 and 1.155 kN/m.
    R.Value1 = (ca * b * pmax) / ca;
    R.Value2 = (sa * pmax * b) / ca;
    R.Value3 = (ca * pmin * b) / ca;
    R.Value4 = (sa * pmin * b) / ca;
    R.Text1 = Text(pmax, "cos");
    R.Text2 = Text(pmax, "sin");
    R.Text3 = Text(pmin, "cos");
    R.Text4 = Text(pmin, "sin");
}

} // namespace

bool ObliczObciazeniaPlatwi(const TParametryObliczen& Par, const TDaneDodatkowe& Extra, int Page,
                            TPurlinLoads& Out)
{
    const int Pos = Par.PurlinPosition;
    const double Alpha = Par.RoofSlope * std::numbers::pi / 180;
    const double ca = std::cos(Alpha), sa = std::sin(Alpha);
    // The slope test is written as a negation so that a NaN slope is rejected too. It also keeps
    // the cosine above zero for the divisions that follow.
    if (Pos < 0 || Pos > 5 || Page < 0 || Page > 2 || !(std::abs(Par.RoofSlope) < 90)) return false;

    // Starting from a copy preserves the fields a page does not set and leaves Out intact on
    // failure.
    TPurlinLoads R = Out;
    R.Text1.clear();
    R.Text2.clear();
    R.Text3.clear();
    R.Text4.clear();
    R.Value2 = 0;
    TBand Band;
    Band.Pos = Pos;
    Band.ca = ca;
    Band.sa = sa;
    Band.l1 = Par.PurlinSegmentL1;
    Band.l2 = Par.PurlinSegmentL2;
    Band.b = PurlinBandWidth(Pos, Band.l1, Band.l2);
    Band.B = PurlinBandText(Pos, Band.l1, Band.l2);
    Band.A = F0(Par.RoofSlope);
    Band.Cos = "/cos " + Band.A + kDeg;

    if (Page == PurlinLoadPageDead)
        DeadLoads(Par, Band, R);
    else if (Page == PurlinLoadPageSnow)
        SnowLoads(Par, Band, R);
    else if (Pos == 4)
        RidgeWindLoads(Par, Band, R);
    else
        WindLoads(Par, Extra, Band, R);
    // Overflowing or NaN input is caught here and also returns false. Fields carried over from the
    // previous page are tested as well.
    for (double v : {R.Value1, R.Value2, R.Value3, R.Value4, R.GammaF})
        if (!std::isfinite(v)) return false;
    Out = R;
    return true;
}

TPurlinLoadLine PurlinLoadResultLine(int Page, const TPurlinLoads& Out)
{
    TPurlinLoadLine L;
    const std::string Head = PurlinLoadLinePrefix;
    if (Page == PurlinLoadPageDead) {
        L.First = Head + "%BG%Dk,z%N = %B" + F000(Out.Value1) + "%N kN/m ,     %Sg%N%Df%N = %B" +
                  F00(Out.GammaF) + "%N";
    } else if (Page == PurlinLoadPageSnow) {
        L.First = Head + "%BS%Dk,z%N = %B" + F000(Out.Value1) + "%N kN/m ";
    } else {
        const auto Wind = [](double z, double y) {
            return "%BW%Dk,z%N = %B" + F000(z) + "%N kN/m ,     %BW%Dk,y%N = %B" + F000(y) +
                   "%N kN/m";
        };
        // A vertical load of zero counts as no case to show: with Value1 = 0 and Value3 = -0.3
        // only the second pair is printed. When both are zero, the first pair is still printed, so
        // the line is not left empty.
        if (Out.Value1 != 0 && Out.Value3 != 0) {
            L.First = Head + Wind(Out.Value1, Out.Value2);
            if (Out.Value1 != Out.Value3 && Out.Value2 != Out.Value4)
                L.Second = Wind(Out.Value3, Out.Value4);
        } else if (Out.Value1 == 0 && Out.Value3 != 0) {
            L.First = Head + Wind(Out.Value3, Out.Value4);
        } else {
            L.First = Head + Wind(Out.Value1, Out.Value2);
        }
    }
    return L;
}
