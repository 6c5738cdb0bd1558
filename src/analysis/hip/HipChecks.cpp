// Second half of the hip or valley rafter calculation: reactions, load combinations of the
// ultimate limit state, final deflections, envelopes and the deflection check.

#include <algorithm>
#include <cmath>
#include <string>

#include "materials/timber/DesignFactors.h"

#include "analysis/common/GoverningCombination.h"
#include "analysis/hip/HipState.h"
#include "analysis/hip/KrokiewKoszowa.h"
#include "analysis/rafter/RafterDeflection.h"

namespace {

// Takes, per support, only the loads that push the vertical reaction further in the wanted
// direction. The permanent load is always present, with its larger or smaller value, while wind
// pressure and suction exclude each other, so at most one of them counts. With Rg 5, Rgmin 4, Rs
// 3, Vwp 2, Vws -3 and Ri 1 the maximum is 5 + 3 + 2 + 1 = 11 and the minimum 4 - 3 = 1.
void Reactions(const THipState& St, TWynikiObliczen& R)
{
    for (std::size_t k = 0; k < 3; ++k) {
        const double Vw = std::max({0.0, St.Vwp[k], St.Vws[k]});
        const double VwMin = std::min({0.0, St.Vwp[k], St.Vws[k]});
        R.ReactionVMax[k] = std::max(St.Rg[k], St.Rgmin[k]) + std::max(0.0, St.Rs[k]) + Vw +
                            std::max(0.0, St.Ri[k]);
        R.ReactionVMin[k] = std::min(St.Rg[k], St.Rgmin[k]) + std::min(0.0, St.Rs[k]) + VwMin +
                            std::min(0.0, St.Ri[k]);
        R.ReactionHMax[k] = std::max(St.Hwp[k], St.Hws[k]);
        R.ReactionHMin[k] = std::min(St.Hwp[k], St.Hws[k]);
    }
}

// Combinations A..D; the governing one's record replaces R.
void Combinations(CalcTrace& Lines, const THipState& St, TWynikiObliczen& R,
                  const TRafterSeries& S1, const TRafterSeries& S2, const TRafterSeries& S3,
                  const TRafterSeries& S4, const TRafterSeries& S5, const TRafterSeries& S6,
                  const Timber03150Service& Timber)
{
    // The insulation stays out of the uplift combination D, as for the common rafter: it
    // may be missing (not yet laid, taken out) while the covering and the wind are there.
    static const TRafterSeries NoInsulation{};
    struct TCombination {
        bool Computed;
        const char* Heading;
        const TRafterSeries& Permanent;
        const TRafterSeries& Wind;
        bool WithSnow, WithWind;
        const TRafterSeries& Insulation;
    };
    // B and C also name a wind series, but only because the reference member must be bound;
    // WithWind is false for them. D pairs the minimum permanent load S2 with suction S5. C does
    // not depend on a variable load, so there is at least one computed combination to choose.
    const TCombination Table[4] = {
        {St.AnyWindPressure, " Kombinacja A (obc.stałe max.+ocieplenie+śnieg+wiatr):", S1, S4, true,
         true, S6},
        {St.AnySnow, " Kombinacja B (obc.stałe max.+ocieplenie+śnieg):", S1, S4, true, false, S6},
        {true, " Kombinacja C (obc.stałe max.+ocieplenie):", S1, S4, false, false, S6},
        {St.AnyWindSuction, " Kombinacja D (obc.stałe min.+wiatr):", S2, S5, false, true,
         NoInsulation},
    };
    TWynikiObliczen Copy[4];
    double Ratio[4] = {0, 0, 0, 0};
    for (int c = 0; c < 4; ++c) {
        if (!Table[c].Computed) continue;
        Lines.Add(Table[c].Heading);
        // Each check works on its own copy of R, taken with the reactions and section values
        // already in it, so one combination cannot overwrite the results of another.
        Copy[c] = R;
        Ratio[c] = SprawdzNosnoscKrokwiKoszowej(&Lines, Table[c].WithSnow, Table[c].WithWind,
                                                St.Par, Copy[c], Table[c].Permanent, S3,
                                                Table[c].Wind, Table[c].Insulation, Timber);
    }
    const bool Computed[4] = {Table[0].Computed, Table[1].Computed, true, Table[3].Computed};
    // A skipped combination keeps ratio 0 and an empty record; the Computed flags keep it from
    // being chosen and copied into R.
    const int Gov = HipGoverningCombination(Computed, Ratio);
    static const char* const Letter[4] = {"A", "B", "C", "D"};
    Lines.Add([&] { return std::string(" NOŚNOŚĆ : Decyduje kombinacja ") + Letter[Gov] + " "; });
    R = Copy[Gov];
    // Stored counting from 1: A is 1, D is 4.
    R.GoverningUlsCombination = Gov + 1;
}

// The ordinate of larger magnitude of a segment's two ends, sign kept.
double SegmentLoad(const THipEnds& Q, int First)
{
    const double a = Q[static_cast<std::size_t>(First)], b = Q[static_cast<std::size_t>(First + 1)];
    // On equal magnitudes the first end is kept: 300 and -300 give 300, while 200 and -500 give
    // -500.
    return std::abs(b) > std::abs(a) ? b : a;
}

// Runs the deflection description for each load separately, because every load has its own factor
// and duration class for kdef. The series are passed by reference, so this has to come before the
// envelopes read their U values.
void Deflections(CalcTrace& Lines, const TDaneDodatkowe& Extra, const THipState& St,
                 const TWynikiObliczen& R, TRafterSeries& S1, TRafterSeries& S2, TRafterSeries& S3,
                 TRafterSeries& S4, TRafterSeries& S5, TRafterSeries& S6)
{
    Lines.Add("");
    Lines.Add(" SGU:");
    // The upper segment is described as a cantilever only where the model leaves it free.
    TDaneDodatkowe X = Extra;
    X.TopEndFree = St.UpperFree ? 1 : 0;
    const int Service = St.Par.ServiceClass;
    const THipSegments& L = St.Geo.L;
    // Q holds design ordinates, so dividing by Gamma brings them back to characteristic values.
    // Extra0 is added undivided because the self-weight is characteristic already: cantilever ends
    // of 600 and 450 N/m with Gamma 1.2 and Extra0 50 give 600 / 1.2 + 50 = 550 N/m.
    const auto Describe = [&](const char* Heading, TRafterSeries& S, const THipEnds& Q,
                              double Gamma, double Extra0, int Duration) {
        Lines.Add(Heading);
        OpiszUgieciaKrokwi(Lines, S, X, R.TimberClass, St.b, St.h, L.w, L.d, L.g,
                           SegmentLoad(Q, EndW0) / Gamma + Extra0,
                           SegmentLoad(Q, EndG0) / Gamma + Extra0, GetKdef(Duration, Service));
    };
    Describe("  Obciążenie stałe:", S1, St.Dead, St.GammaG, St.GPerp, 0);
    // S2 arrives with zero deflections. It takes those of S1 only after S1 has been through
    // Describe, so both permanent series agree.
    for (std::size_t i = 0; i < S1.size(); ++i) S2[i].U = S1[i].U;
    Describe("  Obciążenie śniegiem:", S3, St.Snow, St.GammaS, 0, St.Par.SnowMediumTerm ? 2 : 3);
    Describe("  Obciążenie parciem wiatru:", S4, St.WindP, St.GammaW, 0, 3);
    Describe("  Obciążenie ssaniem wiatru:", S5, St.WindS, St.GammaW, 0, 3);
    Describe("  Obciążenie ociepleniem:", S6, St.Insul, St.GammaI, 0, 0);
}

// Superposes the series sample by sample with the same rule as the reactions: variable loads enter
// only where they increase the extreme, and only one of the two winds. Moments choose between S1
// and S2, whereas deflections use S1 in both envelopes, so the permanent deflection is never left
// out.
void Envelopes(TWynikiObliczen& R, const TRafterSeries& S1, const TRafterSeries& S2,
               const TRafterSeries& S3, const TRafterSeries& S4, const TRafterSeries& S5,
               const TRafterSeries& S6)
{
    for (std::size_t i = 0; i < S1.size(); ++i) {
        R.RafterEnvelopeMax[i].M = std::max(S1[i].M, S2[i].M) + std::max(0.0, S3[i].M) +
                                   std::max({0.0, S4[i].M, S5[i].M}) + std::max(0.0, S6[i].M);
        R.RafterEnvelopeMin[i].M = std::min(S1[i].M, S2[i].M) + std::min(0.0, S3[i].M) +
                                   std::min({0.0, S4[i].M, S5[i].M}) + std::min(0.0, S6[i].M);
        R.RafterEnvelopeMax[i].u = S1[i].U + std::max(0.0, S3[i].U) +
                                   std::max({0.0, S4[i].U, S5[i].U}) + std::max(0.0, S6[i].U);
        R.RafterEnvelopeMin[i].u = S1[i].U + std::min(0.0, S3[i].U) +
                                   std::min({0.0, S4[i].U, S5[i].U}) + std::min(0.0, S6[i].U);
    }
}

// Copies the governing deflection over all segments and the one over the spans into the record.
// The envelopes must be in R by the time this runs.
void DeflectionCheck(CalcTrace& Lines, const THipState& St, TWynikiObliczen& R)
{
    const THipSegments& L = St.Geo.L;
    const TSegmentDeflections D =
        CheckSegmentDeflections(Lines, R, L.w, L.d, L.g, St.UpperFree,
                                "Ugięcie ekstremalne wspornika górnego  u_net,lg = ");
    R.DeflGov = D.Gov.U;
    R.DeflGovLimit = D.Gov.Limit;
    R.DeflGovSegment = D.Gov.Segment;
    R.DeflSpanGov = D.Span.U;
    R.DeflSpanGovLimit = D.Span.Limit;
    R.DeflSpanGovSegment = D.Span.Segment;
    // Renovation multiplies both limits by the same 1.5, for example 20 mm to 30 mm; the recorded
    // deflections and segments stay as they are.
    if (St.Par.Renovation) {
        R.DeflGovLimit *= 1.5;
        R.DeflSpanGovLimit *= 1.5;
    }
}

} // namespace

int HipGoverningCombination(const bool (&Computed)[4], const double (&Ratio)[4])
{
    // Indices in order of preference on equal ratios. If C and D both reach 0.70 and lead, D is
    // chosen because index 3 stands before 2. The last argument of the call, 2, is C, the
    // combination that is always computed.
    static constexpr int kPriority[4] = {0, 1, 3, 2};
    return GoverningCombination(Ratio, Computed, kPriority, 2);
}

// The order matters. Combinations replaces Res with a copy taken during its own run, so the
// reactions must be written first to survive in it. Deflections then reads the timber class from
// that record, the envelopes use the series it has processed, and the limit check comes last.
void HipChecks(CalcTrace& Lines, const TDaneDodatkowe& Extra, THipState& St, TWynikiObliczen& Res,
               TRafterSeries& S1, TRafterSeries& S2, TRafterSeries& S3, TRafterSeries& S4,
               TRafterSeries& S5, TRafterSeries& S6, const Timber03150Service& Timber)
{
    Reactions(St, Res);
    Combinations(Lines, St, Res, S1, S2, S3, S4, S5, S6, Timber);
    Deflections(Lines, Extra, St, Res, S1, S2, S3, S4, S5, S6);
    Envelopes(Res, S1, S2, S3, S4, S5, S6);
    DeflectionCheck(Lines, St, Res);
}
