/*
 * Checks bending for one load combination from moment series sampled along the member. At each
 * sample the moments are summed, the load-duration class is chosen from the separate stress parts,
 * and the stress is divided by the strength for that class. Supports use the notched section and
 * the span search uses the full one. Because strength varies with the class, the governing point
 * is the one with the highest ratio, which need not have the largest moment. The outer function
 * stores the results in the record and traces them.
 */
#include "analysis/rafter/RafterBending.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "model/text/NumberFormat.h"

#include "materials/timber/DesignFactors.h"
#include "materials/timber/Timber03150.h"

#include "analysis/common/TraceNumbers.h"

namespace {

using namespace tracefmt;

// Holds references to the series and parameters, so it must not outlive the call that builds it.
// It is initialised by position, so the order of the members matters. The cache is mutable because
// the evaluation methods are const.
struct TChecker {
    const TParametryObliczen& Par;
    const TRafterSeries& Permanent;
    const TRafterSeries& Snow;
    const TRafterSeries& Wind;
    const TRafterSeries& Insulation;
    const Timber03150Service& Timber;
    bool WithSnow, WithWind;
    std::string ClassName;
    // The strength of each load-duration class, asked of the timber service once (it looks
    // the class up by name on every call).
    mutable std::array<double, 4> FmdOf{};
    // Separate flags mark the filled slots, so no strength value has to double as "not asked yet".
    mutable std::array<bool, 4> FmdKnown{};

    double Fmd(int Duration) const
    {
        auto ask = [&] {
            return Timber.Get_fmd(Par.StrengthIncrease != 0, ClassName, Par.Height, Duration,
                                  Par.ServiceClass);
        };
        // A class outside 0..3 has no cache slot and goes straight to the service instead of
        // indexing past the array.
        if (Duration < 0 || Duration >= static_cast<int>(FmdOf.size())) return ask();
        const auto d = static_cast<std::size_t>(Duration);
        if (!FmdKnown[d]) {
            FmdOf[d] = ask();
            FmdKnown[d] = true;
        }
        return FmdOf[d];
    }

    double SnowM(std::size_t i) const { return WithSnow ? Snow[i].M : 0.0; }
    double WindM(std::size_t i) const { return WithWind ? Wind[i].M : 0.0; }

    // The summed moment at sample i, its class and strength for the modulus W.
    TRafterBendingPoint At(int Sample, double W) const
    {
        const std::size_t i = static_cast<std::size_t>(Sample);
        // Insulation counts as permanent load, both in the sum and when the duration class is
        // chosen.
        const double Mg = Permanent[i].M + Insulation[i].M;
        TRafterBendingPoint p;
        p.Moment = Mg + SnowM(i) + WindM(i);
        // The class compares magnitudes, while the moment is a signed sum in which loads can
        // cancel. With Mg = 2, snow 3 and wind -1 kNm the moment is 4 kNm, and snow decides the
        // class because 3 exceeds both 2 and 1.
        p.Duration = RafterDuration(std::abs(Mg) / W, std::abs(SnowM(i)) / W,
                                    std::abs(WindM(i)) / W, Par.SnowMediumTerm != 0);
        p.Fmd = Fmd(p.Duration);
        p.Stress = std::abs(p.Moment) / W;
        // For 4 kNm and W = 0.000341333 m³ the stress is 11.72 MPa; against a strength of 16 MPa
        // the ratio is 0.73. The strength must not be zero.
        p.Ratio = p.Stress / p.Fmd;
        return p;
    }
};

void TracePoint(CalcTrace& Lines, const char* Head, const char* ClassHead,
                const TRafterBendingPoint& p, const TParametryObliczen& Par,
                TRafterTraceStyle Style)
{
    // Head has to end with an opening bracket, which this line closes after the percentage.
    Lines.Add([&] { return std::string(Head) + F0(100.0 * p.Ratio) + "%)"; });
    if (Style == TRafterTraceStyle::Rafter)
        Lines.Add([&] {
            return std::string(ClassHead) + DurationName(p.Duration) +
                   "-> k_mod =" + F00(GetKmod(p.Duration, Par.ServiceClass)) +
                   " ->  f_m,y,d = " + F000(p.Fmd / 1e6) + " MPa";
        });
    else
        Lines.Add([&] {
            return "  przyjęto klasę trwania obciążenia - " + DurationName(p.Duration) +
                   " ->  f_m,y,d = " + F000(p.Fmd / 1e6) + " MPa";
        });
    Lines.Add([&] {
        return "   M  = " + F00(p.Moment / 1000.0) +
               " kNm;   sigma_m,y,d = " + F000(p.Stress / 1e6) + " MPa";
    });
}

} // namespace

int RafterDuration(double SigmaG, double SigmaS, double SigmaW, bool SnowMediumTerm)
{
    // A variable load sets the class only if its own stress exceeds the permanent one; snow and
    // wind are not added together. Stresses of 3, 2 and 2 therefore stay permanent (0). On a tie
    // between snow and wind, snow decides, and a tie with the permanent part stays permanent.
    if (std::max(SigmaS, SigmaW) > SigmaG) {
        if (SigmaS >= SigmaW) return SnowMediumTerm ? 2 : 3;
        return 3;
    }
    return 0;
}

TRafterBending RafterBendingCheck(bool WithSnow, bool WithWind, const TParametryObliczen& Par,
                                  double ModulusY, double ModulusYNotched,
                                  const TRafterSeries& Permanent, const TRafterSeries& Snow,
                                  const TRafterSeries& Wind, const TRafterSeries& Insulation,
                                  const Timber03150Service& Timber)
{
    const TChecker C{
        Par, Permanent, Snow, Wind, Insulation, Timber, WithSnow, WithWind, Par.TimberClass.Get()};
    TRafterBending R;
    R.WallPlate = C.At(RafterSampleWallPlate, ModulusYNotched);
    R.Purlin = C.At(RafterSamplePurlin, ModulusYNotched);

    // Span: the cantilever's bending is covered by the wall-plate check. The class is
    // decided from the stress parts at each sample itself.
    R.Span.Fmd =
        Timber.Get_fmd(Par.StrengthIncrease != 0, C.ClassName, Par.Height, 0, Par.ServiceClass);
    for (int i = RafterSampleWallPlate; i <= RafterSampleLast; ++i) {
        const TRafterBendingPoint p = C.At(i, ModulusY);
        // The strict comparison keeps the first of equal samples, the one nearest the wall plate.
        if (p.Ratio > R.Span.Ratio) R.Span = p;
    }
    return R;
}

double SprawdzNosnoscKrokwi(CalcTrace* Lines, bool WithSnow, bool WithWind,
                            const TParametryObliczen& Par, TWynikiObliczen& Res,
                            const TRafterSeries& Permanent, const TRafterSeries& Snow,
                            const TRafterSeries& Wind, const TRafterSeries& Insulation,
                            const Timber03150Service& Timber, TRafterTraceStyle Style)
{
    // Both section moduli must already be in Res, since they are read from it before the results
    // are written.
    const TRafterBending B =
        RafterBendingCheck(WithSnow, WithWind, Par, Res.ModulusY, Res.ModulusYNotched, Permanent,
                           Snow, Wind, Insulation, Timber);
    Res.SpanMoment = B.Span.Moment;
    Res.SpanStress = B.Span.Stress;
    Res.SpanFmd = B.Span.Fmd;
    Res.SpanRatio = B.Span.Ratio;
    const TRafterBendingPoint& Sup = B.WallPlate.Ratio > B.Purlin.Ratio ? B.WallPlate : B.Purlin;
    Res.SupportMoment = Sup.Moment;
    Res.SupportStress = Sup.Stress;
    Res.SupportFmd = Sup.Fmd;
    Res.SupportRatio = Sup.Ratio;

    if (Lines) {
        Lines->Add(" warunki nośności:");
        // All three points are traced, although the record keeps just one of the two supports.
        TracePoint(*Lines, " - przęsło (", "  miarodajna klasa trwania obciążenia - ", B.Span, Par,
                   Style);
        TracePoint(*Lines, " - podpora-murłata (", "  miarodajna klasa trwania obciążenia - ",
                   B.WallPlate, Par, Style);
        TracePoint(*Lines, " - podpora-płatew (", "  pmiarodajna klasa trwania obciążenia - ",
                   B.Purlin, Par, Style);
    }
    // This is the value by which the caller ranks the combinations.
    return std::max(Res.SupportRatio, Res.SpanRatio);
}
