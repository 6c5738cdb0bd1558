/*
 * Turns the elastic deflections of one load into final ones and later checks the enveloped totals
 * against limits per segment. The first stage works in place on the 91 samples of a series: shear
 * is added where a segment is short for its depth, then everything is multiplied by 1 + Kdef.
 * Running it twice on a series would count both effects twice. The second stage reads the
 * envelopes from the result record, so these must have been built from finished series.
 */
#include "analysis/rafter/RafterDeflection.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/text/NumberFormat.h"

#include "analysis/common/TraceNumbers.h"

namespace {

using namespace tracefmt;

// The sample of largest |U| among First..Last (the first of equals; First when all are 0).
int LargestSample(const TRafterSeries& S, int First, int Last)
{
    int m = First;
    for (int i = First + 1; i <= Last; ++i)
        if (std::abs(S[static_cast<std::size_t>(i)].U) > std::abs(S[static_cast<std::size_t>(m)].U))
            m = i;
    return m;
}

void Multiply(TRafterSeries& S, int First, int Last, double Factor)
{
    // Both ends are included, and only deflections change; the moments in the series stay as they
    // were.
    for (int i = First; i <= Last; ++i) S[static_cast<std::size_t>(i)].U *= Factor;
}

std::string Split(double uM, double u)
{
    // The middle term is the shear part, found as the difference: uM = 5 and u = 5.6 print as 5.00
    // + 0.60 = 5.60.
    return F00(uM) + " + " + F00(u - uM) + " = " + F00(u) + " mm";
}

// A span between two supports: the shear part scales the whole segment.
void DescribeSpan(CalcTrace& Lines, TRafterSeries& S, int First, int Last, double L, double H,
                  double Kdef, const char* Instant, const char* InstantPlain, const char* Final)
{
    // The index can be fixed before scaling because one positive factor for the whole segment does
    // not move its peak.
    const int m = LargestSample(S, First, Last);
    const auto u = [&]() { return S[static_cast<std::size_t>(m)].U; };
    // Testing L first avoids dividing by zero for a missing segment. With H = 0.16 and L = 2 the
    // ratio is 12.5, so the factor is 1 + 19.2 * 0.0064 = 1.123; at a ratio of 20 or more shear is
    // ignored.
    if (L > 0 && L / H < 20) {
        const double uM = u();
        Multiply(S, First, Last, 1.0 + 19.2 * (H / L) * (H / L));
        Lines.Add([&] { return std::string(Instant) + Split(uM, u()); });
    } else if (L > 0) {
        Lines.Add([&] { return std::string(InstantPlain) + F00(u()) + " mm"; });
    }
    Multiply(S, First, Last, 1.0 + Kdef);
    Lines.Add([&] { return std::string(Final) + F00(u()) + " mm"; });
}

} // namespace

void OpiszUgieciaKrokwi(CalcTrace& Lines, TRafterSeries& S, const TDaneDodatkowe& Extra,
                        const TKlasaDrewna& Timber, double B, double H, double Lw, double Ld,
                        double Lg, double QLower, double QUpper, double Kdef)
{
    const double GA = Timber.Gmean * H * B;
    const auto At = [&](int i) -> double& { return S[static_cast<std::size_t>(i)].U; };

    // Lower cantilever, samples 0..30; x from the wall plate.
    if (Lw > 0 && Lw / H < 20) {
        const double uM = At(0);
        for (int i = 0; i <= 30; ++i) {
            // Sample 30 is the support, where x and the shear part are 0; sample 0 is the tip,
            // where x = Lw. The part grows with the square of x, so sample 15 gets a quarter of
            // the tip's. A negative load, such as suction, lowers the value.
            const double x = Lw * (30 - i) / 30.0;
            At(i) += 1000.0 * x * x * 1.2 * QLower / GA;
        }
        Lines.Add(
            [&] { return "  ugięcie doraźne wspornika  uz = uM + uV = " + Split(uM, At(0)); });
    } else if (Lw > 0) {
        Lines.Add([&] { return "  ugięcie doraźne wspornika  uz = " + F00(At(0)) + " mm"; });
    }
    // Comes after the shear part so that creep enlarges both: (5 + 0.6) * 1.8 = 10.08 mm for Kdef
    // = 0.8. Sample 30 is included here and the middle segment starts at 31, so no sample is
    // multiplied twice.
    Multiply(S, 0, 30, 1.0 + Kdef);
    Lines.Add([&] { return "  ugięcie końcowe wspornika  uz = " + F00(At(0)) + " mm"; });

    // Middle segment, samples 31..60.
    DescribeSpan(
        Lines, S, 31, 60, Ld, H, Kdef, "  ugięcie doraźne odcinka środkowego uz = uM + uV = ",
        "  ugięcie doraźne odcinka środkowego uz = ", "  ugięcie końcowe odcinka środkowego uz = ");

    // Upper segment, samples 61..90.
    if (Extra.TopEndFree) {
        if (Lg > 0 && Lg / H < 20) {
            const double uM = At(90);
            for (int i = 61; i <= 90; ++i) {
                // Mirrors the lower cantilever: s runs from 0 at the purlin, sample 60, to Lg at
                // the free tip, sample 90.
                const double s = Lg * (i - 60) / 30.0;
                At(i) += 1000.0 * s * s * 1.2 * QUpper / GA;
            }
            Lines.Add([&] {
                return "  ugięcie doraźne wspornika górnego uz = uM + uV = " + Split(uM, At(90));
            });
        } else if (Lg > 0) {
            Lines.Add(
                [&] { return "  ugięcie doraźne wspornika górnego  uz = " + F00(At(90)) + " mm"; });
        }
        Multiply(S, 61, 90, 1.0 + Kdef);
        Lines.Add(
            [&] { return "  ugięcie końcowe wspornika górnego  uz = " + F00(At(90)) + " mm"; });
    } else {
        DescribeSpan(
            Lines, S, 61, 90, Lg, H, Kdef, "  ugięcie doraźne odcinka górnego uz = uM + uV = ",
            "  ugięcie doraźne odcinka górnego  uz = ", "  ugięcie końcowe odcinka górnego  uz = ");
    }
}

TSegmentDeflections CheckSegmentDeflections(CalcTrace& Lines, TWynikiObliczen& Res, double Lw,
                                            double Ld, double Lg, bool UpperFree,
                                            const char* UpperCantileverText)
{
    TSegmentDeflections D;
    // Cleared first because a segment of zero length is skipped below and would otherwise keep an
    // old value.
    Res.DeflExtremeCantilever = Res.DeflExtremeMiddle = Res.DeflExtremeUpper = 0;
    const auto Segment = [&](int First, int Last, double Limit, std::uint8_t Number, bool IsSpan,
                             double& Extreme, const char* Text) {
        for (int i = First; i <= Last; ++i) {
            const std::size_t k = static_cast<std::size_t>(i);
            // Both envelopes are tested because the largest deflection may lie in either
            // direction.
            for (double u : {Res.RafterEnvelopeMax[k].u, Res.RafterEnvelopeMin[k].u}) {
                const TSegmentDeflection r{u, Limit, Number};
                // Segments are ranked by their ratio to the limit, not by millimetres: 6 mm on a 1
                // m cantilever (limit 10) outranks 10 mm on a 4 m span (limit 20). Equal ratios
                // keep the earlier segment.
                if (r.Ratio() > D.Gov.Ratio()) D.Gov = r;
                if (IsSpan && r.Ratio() > D.Span.Ratio()) D.Span = r;
                Extreme = std::max(Extreme, std::abs(u));
            }
        }
        Lines.Add([&] { return std::string(Text) + F00(Extreme) + " mm"; });
    };
    if (Lw > 0)
        Segment(0, 30, 1000 * Lw / 100, 1, false, Res.DeflExtremeCantilever,
                "Ugięcie ekstremalne wspornika  u_net,wsp = ");
    // Neighbouring ranges share the support samples 30 and 60, which are thus tested against both
    // limits. Lengths are in m and limits in mm, so 4 m gives 20 mm.
    if (Ld > 0)
        Segment(30, 60, 1000 * Ld / 200, 2, true, Res.DeflExtremeMiddle,
                "Ugięcie ekstremalne odcinka środkowego  u_net,ld = ");
    if (Lg > 0) {
        // A free upper end is a cantilever: it gets the wider limit and stays out of the span
        // result.
        if (UpperFree)
            Segment(60, 90, 1000 * Lg / 100, 3, false, Res.DeflExtremeUpper, UpperCantileverText);
        else
            Segment(60, 90, 1000 * Lg / 200, 3, true, Res.DeflExtremeUpper,
                    "Ugięcie ekstremalne odcinka górnego  u_net,lg = ");
    }
    // With nothing deflecting, the limits shown are the member's, never a placeholder.
    if (D.Gov.Segment == 0)
        D.Gov.Limit = std::max({1000 * Lw / 100, 1000 * Ld / 200, 1000 * Lg / 200});
    // Segment 0 means no span sample was accepted. A free upper segment adds nothing here, as it
    // is not a span; with Ld = 4 and a supported Lg = 3 the limit is max(20, 15) = 20 mm.
    if (D.Span.Segment == 0)
        D.Span.Limit = std::max(1000 * Ld / 200, UpperFree ? 0.0 : 1000 * Lg / 200);
    return D;
}
