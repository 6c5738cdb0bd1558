/*
 * Calculates a rafter under permanent, snow, wind and insulation loads and writes a result record
 * and a text trace. Unit-load solutions are scaled into six series of moments and deflections; the
 * bending checks read the moments, and the deflection steps then rework the deflections in those
 * same series. The order of steps is fixed: geometry feeds the loads, loads feed reactions and
 * bending, and shear and creep must be in the series before the envelopes are taken, since the
 * final deflection check reads the envelopes. The outer entry point checks the input and commits
 * the record only on success.
 */
#include "analysis/rafter/Rafter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <numbers>
#include <string>

#include "model/text/NumberFormat.h"

#include "materials/timber/DesignFactors.h"
#include "materials/timber/Timber03150.h"

#include "analysis/common/CalcStatus.h"
#include "analysis/common/GoverningCombination.h"
#include "analysis/common/RectSection.h"
#include "analysis/common/TraceNumbers.h"
#include "analysis/rafter/RafterBending.h"
#include "analysis/rafter/RafterDeflection.h"
#include "analysis/rafter/RafterInput.h"
#include "analysis/rafter/RafterSeries.h"

namespace {

using namespace tracefmt;

enum { S1, S2, S3, S4, S5, S6 };
using TWorkSeries = TRafterWorkSeries;

// Which cantilevers a user range of the insulation touches: the load on each for the
// shear part of the cantilever deflection (the whole load where any of it stands).
void RangeCantileverLoads(const TRafterLengths& L, double From, double To, double q, double& QLower,
                          double& QUpper)
{
    // From and To are fractions of the whole length. With Lw = 1, Ld = 3, Lg = 1, From = 0.1 and
    // To = 0.5 the range is 0.5..2.5 m: it overlaps the lower cantilever (1 > 0.5) but ends before
    // the upper one starts at 4 m. The strict comparisons give no load for an empty or reversed
    // range, or one that only touches a support.
    const double Total = L.Lw + L.Ld + L.Lg;
    const double x1 = std::clamp(Total * From, 0.0, Total);
    const double x2 = std::clamp(Total * To, 0.0, Total);
    QLower = std::min(x2, L.Lw) > x1 ? q : 0.0;
    QUpper = L.Lg > 0 && x2 > std::max(x1, L.Lw + L.Ld) ? q : 0.0;
}

// Steps of the body that need the geometry and the loads.
struct TRafterCalc {
    CalcTrace& Lines;
    const TParametryObliczen& Par;
    const TDaneDodatkowe& Extra;
    const TDaneWyboczenia& Buckling;
    const TDaneDodatkowe2& Extra2;
    // Res and S belong to the caller and are filled in place, so a step that throws leaves them
    // partly written.
    TWynikiObliczen& Res;
    TWorkSeries& S;
    const TKlasaDrewna& K;
    const Timber03150Service& Timber;

    TRafterCalc(CalcTrace& Lines_, const TParametryObliczen& Par_, const TDaneDodatkowe& Extra_,
                const TDaneWyboczenia& Buckling_, const TDaneDodatkowe2& Extra2_,
                TWynikiObliczen& Res_, TWorkSeries& S_, const TKlasaDrewna& K_,
                const Timber03150Service& Timber_)
        : Lines(Lines_), Par(Par_), Extra(Extra_), Buckling(Buckling_), Extra2(Extra2_), Res(Res_),
          S(S_), K(K_), Timber(Timber_)
    {
    }

    TParametryObliczen P{}; // b, h, t in m
    double b = 0, h = 0, ca = 1, sa = 0;
    TRafterLengths L; // along the rafter, as the model uses them
    bool TopFree = false;
    // Stays 0 unless the self-weight option is set, so the formulas below can add it
    // unconditionally.
    double G = 0;                                    // self-weight, N/m of rafter, characteristic
    double gk = 0, gi = 0, sk = 0, pk = 0, ps = 0;   // characteristic line loads, N/m
    double qg = 0, qi = 0, qs = 0, qwp = 0, qws = 0; // design line loads, N/m

    void Run();
    void Section();
    void Loads();
    void Reactions();
    void UltimateLimitState();
    void Deflections();
    void Envelopes();
    void DeflectionCheck();
};

void TRafterCalc::Section()
{
    Res.TimberClass = K;
    Res.SolidTimber = K.typ < 2 ? 1 : 0;
    Lines.Add("drewno klasy " + K.Klasa);
    Lines.Add("");
    Lines.Add("SGN:");

    // P is Par with three dimensions converted from cm to m. The bending check gets P because it
    // expects the height in metres; Par itself keeps centimetres.
    P = Par;
    P.Width = Par.Width / 100.0;
    P.Height = Par.Height / 100.0;
    P.NotchDepth = Par.NotchDepth / 100.0;
    b = P.Width;
    h = P.Height;
    const double t = P.NotchDepth;
    WriteRectSection(Res, b, h);
    // The notch reduces the depth, which enters squared: b = 0.08, h = 0.16, t = 0.03 gives
    // 0.000225 m³ against 0.000341 m³ for the full section.
    Res.ModulusYNotched = b * (h - t) * (h - t) / 6.0;
    Res.BuiltUp = 0;

    const double Alpha = Par.RoofSlope * std::numbers::pi / 180.0;
    ca = std::cos(Alpha);
    sa = std::sin(Alpha);
    // Lengths given in plan are stretched to the slope: 3 m at 45° becomes 3 / 0.7071 = 4.24 m.
    // Since ca is a divisor here and in Reactions, the slope must stay below 90°.
    const double k = Par.DimensionsInPlan ? 1.0 / ca : 1.0;
    L = RafterModelLengths(Par.CantileverLength * k, Par.MiddleLength * k, Par.UpperLength * k);
    TopFree = Extra.TopEndFree != 0;
}

void TRafterCalc::Loads()
{
    // Load times spacing comes out in kN/m and the factor 1000 turns it into N/m: a load of 0.9 at
    // a spacing of 0.8 gives 720 N/m.
    const double a = Par.Spacing * 1000.0;
    gk = Par.RoofDeadLoad * a;
    gi = Par.InsulationLoad * a;
    sk = Par.SnowLoad * a;
    pk = Par.WindPressure * a;
    // Suction is entered as a negative number and keeps its sign throughout, which is why later
    // tests ask for values below zero and why its series bends the other way from pressure.
    ps = Extra.WindSuction * a;
    qg = Par.DeadLoadGammaF * gk;
    qi = Par.InsulationGammaF * gi;
    qs = Par.SnowGammaF * sk;
    qwp = Buckling.WindGammaF * pk;
    qws = Buckling.WindGammaF * ps;
    if (Par.RafterSelfWeight) {
        G = K.qk * Res.Area * 10.0;
        Lines.Add([&] {
            return "  uwzględniono ciężar własny krokwi  =  " + F000(G / 1000.0) + " kN/m";
        });
    }

    // The model is linear: one unit load per placement, scaled per load. The self-weight
    // carries its partial factor 1.1 in the moments and is characteristic in the
    // deflections.
    const double EJ = K.E0mean * Res.InertiaY;
    const std::uint8_t Top = Extra.TopEndFree;
    TRafterSeries Unit, UnitIns;
    SeriaKrokwi(Top, Unit, L.Lw, L.Ld, L.Lg, 1.0, 1.0, EJ);
    // Insulation over the whole rafter has the same placement as the other loads, so their unit
    // solution is reused; another range needs its own.
    if (Par.InsulationRange == RafterLoadWhole)
        UnitIns = Unit;
    else
        SeriaKrokwiZakres(Par.InsulationRange, Top, UnitIns, L.Lw, L.Ld, L.Lg, 1.0, 1.0, EJ,
                          Extra2.InsulationFrom, Extra2.InsulationTo);

    // Permanent load is vertical and given per metre of slope, so one factor ca takes its part
    // perpendicular to the rafter. With ca = 0.866, G = 50 and qg = 800 this is 0.866 * (55 + 800)
    // = 740 N/m. In the scaling calls the first factor is the design load for moments, the second
    // the characteristic load for deflections.
    const double Q1 = ca * (1.1 * G + qg);
    Lines.Add([&] { return "Obciążenia stałe qo = " + F00(Q1 / 1000.0) + " kN/m"; });
    S[S1] = ScaleRafterSeries(Unit, Q1, ca * (G + gk));
    S[S2] = ScaleRafterSeries(Unit, 0.9 * ca * (G + gk), 0.9 * ca * (G + gk));
    // Snow is given on the horizontal projection, so it needs ca twice: once to spread it over the
    // longer slope, once for the perpendicular part. At 30° the factor is 0.75. Wind already acts
    // perpendicular and takes no factor.
    Lines.Add([&] { return "Obciążenia śniegiem so = " + F00(ca * ca * qs / 1000.0) + " kN/m"; });
    S[S3] = ScaleRafterSeries(Unit, ca * ca * qs, ca * ca * sk);
    Lines.Add([&] { return "Obciążenie parciem wiatru po = " + F00(qwp / 1000.0) + " kN/m"; });
    S[S4] = ScaleRafterSeries(Unit, qwp, pk);
    Lines.Add([&] { return "Obciążenie ssaniem wiatru po = " + F00(qws / 1000.0) + " kN/m"; });
    S[S5] = ScaleRafterSeries(Unit, qws, ps);
    Lines.Add([&] { return "Obciążenie ociepleniem go = " + F00(ca * qi / 1000.0) + " kN/m"; });
    S[S6] = ScaleRafterSeries(UnitIns, ca * qi, ca * gi);
}

void TRafterCalc::Reactions()
{
    // Vertical loads on the horizontal projection; wind perpendicular to the rafter.
    const std::uint8_t Top = Extra.TopEndFree;
    // Plan holds reactions to a unit load per metre of horizontal projection, Along to one per
    // metre of slope, and Ins to a unit insulation load over its own range in plan.
    std::array<double, 3> Plan{}, Along{}, Ins{};
    ReakcjeKrokwi(Top, Plan[0], Plan[1], Plan[2], L.Lw * ca, L.Ld * ca, L.Lg * ca, 1.0);
    ReakcjeKrokwi(Top, Along[0], Along[1], Along[2], L.Lw, L.Ld, L.Lg, 1.0);
    ReakcjeKrokwiZakres(Par.InsulationRange, Top, Ins[0], Ins[1], Ins[2], L.Lw * ca, L.Ld * ca,
                        L.Lg * ca, 1.0, Extra2.InsulationFrom, Extra2.InsulationTo);
    for (std::size_t k = 0; k < 3; ++k) {
        // Dividing by ca converts a load per metre of slope to one per metre of plan, as Plan
        // expects: 1000 N/m at ca = 0.866 becomes 1155 N/m. Snow is already per metre of plan.
        const double Rg = Plan[k] * (1.1 * G + qg) / ca;
        const double RgMin = Plan[k] * 0.9 * (G + gk) / ca;
        const double Rs = Plan[k] * qs;
        const double Vwp = ca * Along[k] * qwp, Hwp = sa * Along[k] * qwp;
        const double Vws = ca * Along[k] * qws, Hws = sa * Along[k] * qws;
        const double Ri = Ins[k] * qi / ca;
        // Permanent load is always present, while each variable load may be absent, hence the
        // zeros. Pressure and suction exclude each other, so only one enters. With Rg = 5, RgMin =
        // 3.5, Rs = 4, Vwp = 2, Vws = -1.5 and Ri = 1 the maximum is 12 and the minimum 2.
        Res.ReactionVMax[k] =
            std::max(Rg, RgMin) + std::max(0.0, Rs) + std::max({0.0, Vwp, Vws}) + std::max(0.0, Ri);
        Res.ReactionVMin[k] =
            std::min(Rg, RgMin) + std::min(0.0, Rs) + std::min({0.0, Vwp, Vws}) + std::min(0.0, Ri);
        // Wind alone produces horizontal reactions here, because the other loads are vertical.
        Res.ReactionHMax[k] = std::max(Hwp, Hws);
        Res.ReactionHMin[k] = std::min(Hwp, Hws);
    }
}

void TRafterCalc::UltimateLimitState()
{
    Lines.Add("");
    static const TRafterSeries Zero{};
    struct TComb {
        bool Computed;
        const char* Heading;
        // Indices into S. A wind index is needed even where WithWind is false; the flag then makes
        // the check ignore that series.
        int Permanent, Wind;
        bool WithSnow, WithWind, WithInsulation;
    };
    // C is computed unconditionally, so there is always a candidate. D pairs the reduced permanent
    // load with suction and leaves insulation out, because weight would counteract the uplift.
    const std::array<TComb, 4> C = {{
        {Par.WindPressure > 0, " Kombinacja A (obc.stałe max.+ocieplenie+śnieg+wiatr):", S1, S4,
         true, true, true},
        {Par.SnowLoad != 0, " Kombinacja B (obc.stałe max.+ocieplenie+śnieg):", S1, S4, true, false,
         true},
        {true, " Kombinacja C (obc.stałe max.+ocieplenie):", S1, S4, false, false, true},
        {Extra.WindSuction < 0, " Kombinacja D (obc.stałe min+wiatr):", S2, S5, false, true, false},
    }};
    std::array<TWynikiObliczen, 4> Copy;
    std::array<double, 4> Ratio{};
    for (std::size_t i = 0; i < C.size(); ++i) {
        if (!C[i].Computed) continue;
        Lines.Add(C[i].Heading);
        // Each combination writes into its own copy, so the values of one that does not govern
        // cannot leak into the result. The copy also carries the section data and reactions
        // already in Res.
        Copy[i] = Res;
        Ratio[i] = SprawdzNosnoscKrokwi(&Lines, C[i].WithSnow, C[i].WithWind, P, Copy[i],
                                        S[static_cast<std::size_t>(C[i].Permanent)], S[S3],
                                        S[static_cast<std::size_t>(C[i].Wind)],
                                        C[i].WithInsulation ? S[S6] : Zero, Timber);
    }
    std::array<bool, 4> Computed{};
    for (std::size_t i = 0; i < C.size(); ++i) Computed[i] = C[i].Computed;
    // D takes a tie with C.
    static constexpr std::array<int, 4> kPriority = {0, 1, 3, 2};
    // The index must be that of a computed combination: the other copies were never filled, and
    // taking one would wipe the section and reactions from Res. The last argument is the index of
    // C.
    const auto Gov = static_cast<std::size_t>(GoverningCombination(Ratio, Computed, kPriority, 2));
    Lines.Add([&] { return std::string(" NOŚNOŚĆ : Decyduje kombinacja ") + "ABCD"[Gov] + " "; });
    Res = Copy[Gov];
    // Stored from 1, so A is 1 and D is 4.
    Res.GoverningUlsCombination = static_cast<std::int32_t>(Gov) + 1;
}

void TRafterCalc::Deflections()
{
    Lines.Add("");
    Lines.Add(" SGU:");
    const int Sc = Par.ServiceClass;
    // Changes the deflections of the chosen series in place, so it may run only once per series.
    // QLower and QUpper are characteristic loads perpendicular to the rafter, matching the
    // deflection factors used in Loads.
    auto Describe = [&](const char* Heading, int Which, double QLower, double QUpper,
                        int Duration) {
        Lines.Add(Heading);
        OpiszUgieciaKrokwi(Lines, S[static_cast<std::size_t>(Which)], Extra, K, b, h, L.Lw, L.Ld,
                           L.Lg, QLower, QUpper, GetKdef(Duration, Sc));
    };
    // The self-weight is part of the permanent deflection, so of its shear part too.
    Describe("  Obciążenia stałe:", S1, ca * (G + gk), ca * (G + gk), 0);
    if (qs > 0)
        Describe("  Obciążenia śniegiem:", S3, ca * ca * sk, ca * ca * sk,
                 Par.SnowMediumTerm ? 2 : 3);
    if (qwp > 0) Describe("  Obciążenie parciem wiatru:", S4, pk, pk, 3);
    if (qws < 0) Describe("  Obciążenie ssaniem wiatru:", S5, ps, ps, 3);
    if (qi > 0) {
        const double q = ca * gi;
        double QLower = 0, QUpper = 0;
        // Only cantilevers take their shear part from a load value; spans are scaled by a factor
        // instead. QUpper therefore matters only when the upper end is free.
        switch (Par.InsulationRange) {
        case RafterLoadNoCantilever:
            QUpper = q;
            break;
        case RafterLoadMiddle:
            break;
        case RafterLoadUpper:
            QUpper = q;
            break;
        case RafterLoadWhole:
            QLower = QUpper = q;
            break;
        default:
            RangeCantileverLoads(L, Extra2.InsulationFrom, Extra2.InsulationTo, q, QLower, QUpper);
        }
        Describe("  Obciążenie ociepleniem:", S6, QLower, QUpper, 0);
    }
}

void TRafterCalc::Envelopes()
{
    for (std::size_t i = 0; i < RafterSampleCount; ++i) {
        const auto M = [&](int k) { return S[static_cast<std::size_t>(k)][i].M; };
        const auto U = [&](int k) { return S[static_cast<std::size_t>(k)][i].U; };
        Res.RafterEnvelopeMax[i].M = std::max(M(S1), M(S2)) + std::max(0.0, M(S3)) +
                                     std::max({0.0, M(S4), M(S5)}) + std::max(0.0, M(S6));
        Res.RafterEnvelopeMin[i].M = std::min(M(S1), M(S2)) + std::min(0.0, M(S3)) +
                                     std::min({0.0, M(S4), M(S5)}) + std::min(0.0, M(S6));
        // Unlike the moments, which add snow and wind, deflections take only the most unfavourable
        // of snow, pressure and suction. With S1 = 4, S3 = 3, S4 = 2, S5 = -1.5 and S6 = 1 mm the
        // maximum is 8 and the minimum 2.5. S1 is the permanent series that has received shear and
        // creep.
        Res.RafterEnvelopeMax[i].u =
            U(S1) + std::max({0.0, U(S3), U(S4), U(S5)}) + std::max(0.0, U(S6));
        Res.RafterEnvelopeMin[i].u =
            U(S1) + std::min({0.0, U(S3), U(S4), U(S5)}) + std::min(0.0, U(S6));
    }
}

void TRafterCalc::DeflectionCheck()
{
    const TSegmentDeflections D =
        CheckSegmentDeflections(Lines, Res, L.Lw, L.Ld, L.Lg, TopFree,
                                "Ugięcie ekstremalne wspronika górnego  u_net,lg = ");
    const TSegmentDeflection& Gov = D.Gov;
    const TSegmentDeflection& Span = D.Span;
    // Renovation relaxes the stored limits by half: a 4 m span goes from 20 to 30 mm. The same
    // factor applies to all segments, so it cannot change which one governs.
    const double k = Par.Renovation ? 1.5 : 1.0;
    Res.DeflGov = Gov.U;
    Res.DeflGovLimit = Gov.Limit * k;
    Res.DeflGovSegment = Gov.Segment;
    Res.DeflSpanGov = Span.U;
    Res.DeflSpanGovLimit = Span.Limit * k;
    Res.DeflSpanGovSegment = Span.Segment;
}

void TRafterCalc::Run()
{
    Section();
    Loads();
    Reactions();
    UltimateLimitState();
    Deflections();
    Envelopes();
    DeflectionCheck();
}

} // namespace

void KrokiewObliczenia(CalcTrace& Lines, const TParametryObliczen& Par, const TDaneDodatkowe& Extra,
                       const TDaneWyboczenia& Buckling, const TDaneDodatkowe2& Extra2,
                       TWynikiObliczen& Res, TRafterWorkSeries& S, const TKlasaDrewna& K,
                       const Timber03150Service& Timber)
{
    TRafterCalc Calc(Lines, Par, Extra, Buckling, Extra2, Res, S, K, Timber);
    Calc.Run();
}

std::uint8_t ObliczKrokiew(CalcTrace& Lines, const TParametryObliczen& Par,
                           const TDaneDodatkowe& Extra, const TDaneWyboczenia& Buckling,
                           const TDaneDodatkowe2& Extra2, TWynikiObliczen& Res,
                           const Timber03150Service& Timber)
{
    Lines.Clear();
    Lines.Add("Obliczenia statyczno-wytrzymałościowe krokwi drewnianych");
    const TKlasaDrewna K = Timber.getTimber03150(Par.TimberClass.Get());
    const std::string Why = RafterInputProblem(Par, Extra, Buckling, Extra2, K, Timber);
    if (!Why.empty()) return CalcError(Lines, Why);
    // Dimensions are in cm, so the 100 gives mm²: 5 x 7 cm is 3500 and is refused, 5 x 8 cm is
    // exactly 4000 and passes.
    if (Par.Width * Par.Height * 100.0 < 4000.0 && K.typ < 2)
        return CalcStatusLine(Lines, StatusSmallSection);

    // Work on a copy: the result is written back only when every step has succeeded.
    TWynikiObliczen R = Res;
    TWorkSeries S;
    try {
        KrokiewObliczenia(Lines, Par, Extra, Buckling, Extra2, R, S, K, Timber);
    } catch (const std::exception& e) {
        return CalcError(Lines, e.what());
    }
    // Infinities and NaN raise no exception, so they are caught here before the record is
    // committed.
    if (!AllFieldsFinite(R)) return CalcError(Lines, "Wynik obliczeń nie jest liczbą skończoną.");
    R.Status = StatusOk;
    Res = R;
    return StatusOk;
}
