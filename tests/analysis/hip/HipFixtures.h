#pragma once
// Hip and valley rafter elements built field by field, as the input page fills them, and
// closed-form statics of a simple span under a load varying linearly along it.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "model/record/CalcTrace.h"
#include "model/record/ElementRec.h"

#include "materials/timber/BuiltInTimber.h"

#include "analysis/common/WynikiObliczen.h"
#include "analysis/hip/KrokiewKoszowa.h"

#include "support/TraceLines.h"

struct THipCase {
    const char* Class = "C24";
    bool Valley = false, Double = false, Folded = false, TopFree = false;
    double b = 12, h = 28, t = 0;    // cm
    double SlopeA = 45, SlopeB = 45; // degrees
    bool Different = false, InPlan = true;
    int Side = 0;
    double lw = 0, ld = 3, lg = 0;                     // m
    double gk = 1.0, gi = 0, sk = 1.5, pk = 0, ps = 0; // kN/m², side A
    double skB = 0, pkB = 0, psB = 0;                  // side B (with Different)
    double GammaG = 1.1, GammaI = 1.2, GammaS = 1.5, GammaW = 1.3;
    bool SelfWeight = false, SnowMedium = false, Renovation = false;
    int Option = 0, Insulation = 3, Service = 0;
};

inline void FillHip(TElementRec& E, const THipCase& c)
{
    E = TElementRec{};
    TParametryObliczen& P = E.Params;
    P.Kind = 3;
    P.TimberClass.Set(c.Class);
    P.ServiceClass = c.Service;
    P.ValleyRafter = c.Valley;
    P.DoubleSection = c.Double;
    P.FoldedRafter = c.Folded;
    P.Width = c.b;
    P.Height = c.h;
    P.NotchDepth = c.t;
    P.RoofSlope = c.SlopeA;
    P.DifferentSlopes = c.Different;
    P.DimensionsInPlan = c.InPlan;
    P.CantileverLength = c.lw;
    P.MiddleLength = c.ld;
    P.UpperLength = c.lg;
    P.RoofDeadLoad = c.gk;
    P.InsulationLoad = c.gi;
    P.SnowLoad = c.sk;
    P.WindPressure = c.pk;
    P.DeadLoadGammaF = c.GammaG;
    P.InsulationGammaF = c.GammaI;
    P.SnowGammaF = c.GammaS;
    P.HipRafterSelfWeight = c.SelfWeight;
    P.SnowMediumTerm = c.SnowMedium;
    P.Renovation = c.Renovation;
    P.HipRafterOption = static_cast<std::uint8_t>(c.Option);
    P.InsulationRange = static_cast<std::uint8_t>(c.Insulation);
    E.Extra.WindSuction = c.ps;
    E.Extra.TopEndFree = c.TopFree;
    E.Buckling.WindGammaF = c.GammaW;
    E.Extra2.SlopeB = c.SlopeB;
    E.Extra2.SnowLoadB = c.skB;
    E.Extra2.WindPressureB = c.pkB;
    E.Extra2.WindSuctionB = c.psB;
    E.Extra2.DimensionsSide = c.Side;
}

inline TWynikiObliczen StaleHipResult()
{
    TWynikiObliczen R;
    R.Status = 21;
    R.FastenerRd = 7.5;
    R.RafterEnvelopeMax[45].M = 123.0;
    R.SpanMoment = -99.0;
    R.DeflGov = 77.0;
    R.ReactionVMax[0] = 5.5;
    return R;
}

// A simple span L under q(x) = qa + (qb − qa)·x/L (x from the lower support).
struct TLinearSpan {
    double L, qa, qb;

    double Moment(double x) const
    {
        const double d = qb - qa;
        const double Ra = qa * L / 2 + d * L / 6;
        return Ra * x - qa * x * x / 2 - d * x * x * x / (6 * L);
    }
    // Deflection × EI: the uniform part and the triangle rising to the upper support.
    double DeflectionEI(double x) const
    {
        const double d = qb - qa;
        return qa * x * (L * L * L - 2 * L * x * x + x * x * x) / 24 +
               d * x * (7 * L * L * L * L - 10 * L * L * x * x + 3 * x * x * x * x) / (360 * L);
    }
    double ReactionLower() const { return qa * L / 2 + (qb - qa) * L / 6; }
    double ReactionUpper() const { return qa * L / 2 + (qb - qa) * L / 3; }
};

// The largest of F at the 31 samples of the middle segment (x = L·k/30).
template <class F>
double MaxOverSamples(double L, F f)
{
    double m = 0;
    for (int k = 0; k <= 30; ++k) m = std::max(m, std::abs(f(L * k / 30.0)));
    return m;
}

struct THipRun {
    std::uint8_t Status = 255;
    TWynikiObliczen R = StaleHipResult();
    CalcTrace Trace;
};

// The calculation of a case on a stale result record (the records are large: on the heap).
inline std::unique_ptr<THipRun> RunHip(const THipCase& c)
{
    auto r = std::make_unique<THipRun>();
    auto E = std::make_unique<TElementRec>();
    FillHip(*E, c);
    r->Status = ObliczKrokiewKoszowa(r->Trace, E->Params, E->Extra, E->Buckling, E->Extra2, r->R,
                                     BuiltInTimber());
    return r;
}
