#pragma once
// Element blocks of rafters and purlins as the input pages fill them, and the closed-form
// statics of a rafter used to check them.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/record/ElementRec.h"

#include "analysis/common/WynikiObliczen.h"

struct TRafterCase {
    const char* Class = "C24";
    double b = 8, h = 16, t = 0;                            // cm
    double Lw = 0.8, Ld = 4, Lg = 0;                        // m
    double Slope = 30, a = 0.9;                             // degrees, m
    double gk = 0.6, gi = 0, sk = 0.9, pk = 0.3, ps = -0.2; // kN/m²
    double GammaG = 1.2, GammaI = 1.3, GammaS = 1.5, GammaW = 1.3;
    int InsulationRange = 3;
    double From = 0, To = 1;
    bool SelfWeight = false, InPlan = false, TopFree = false, SnowMedium = false;
    bool Renovation = false;
    int Service = 0;
};

inline TElementRec RafterElement(const TRafterCase& c)
{
    TElementRec E{};
    TParametryObliczen& P = E.Params;
    P.Kind = 2;
    P.TimberClass.Set(c.Class);
    P.Width = c.b;
    P.Height = c.h;
    P.NotchDepth = c.t;
    P.CantileverLength = c.Lw;
    P.MiddleLength = c.Ld;
    P.UpperLength = c.Lg;
    P.RoofSlope = c.Slope;
    P.Spacing = c.a;
    P.RoofDeadLoad = c.gk;
    P.InsulationLoad = c.gi;
    P.SnowLoad = c.sk;
    P.WindPressure = c.pk;
    E.Extra.WindSuction = c.ps;
    P.DeadLoadGammaF = c.GammaG;
    P.InsulationGammaF = c.GammaI;
    P.SnowGammaF = c.GammaS;
    E.Buckling.WindGammaF = c.GammaW;
    P.InsulationRange = static_cast<std::uint8_t>(c.InsulationRange);
    E.Extra2.InsulationFrom = c.From;
    E.Extra2.InsulationTo = c.To;
    P.RafterSelfWeight = c.SelfWeight;
    P.DimensionsInPlan = c.InPlan;
    E.Extra.TopEndFree = c.TopFree;
    P.SnowMediumTerm = c.SnowMedium;
    P.Renovation = c.Renovation;
    P.ServiceClass = c.Service;
    return E;
}

// A rafter with an eaves cantilever a and one or two spans L1, L2 on simple supports
// under a unit uniform load (1 N/m) over its whole length; x from the wall plate
// (negative on the cantilever). Support moments by the equation of three moments:
// M0·L1 + 2·M1·(L1 + L2) = −(L1³ + L2³)/4 with M0 = −a²/2 and M2 = 0.
struct TRafterStatics {
    double a, L1, L2;
    double M0, M1;

    TRafterStatics(double a_, double L1_, double L2_) : a(a_), L1(L1_), L2(L2_)
    {
        M0 = -a * a / 2;
        M1 = L2 > 0 ? (-(L1 * L1 * L1 + L2 * L2 * L2) / 4 - M0 * L1) / (2 * (L1 + L2)) : 0.0;
    }

    double Moment(double x) const
    {
        if (x < 0) return -(a + x) * (a + x) / 2;
        if (x <= L1) return M0 * (1 - x / L1) + M1 * x / L1 + x * (L1 - x) / 2;
        const double t = x - L1;
        return M1 * (1 - t / L2) + t * (L2 - t) / 2;
    }

    // Downward deflection times EI.
    double Deflection(double x) const
    {
        if (x < 0) {
            const double s = -x; // from the wall plate toward the eaves
            return -Slope0() * s + s * s * (6 * a * a - 4 * a * s + s * s) / 24;
        }
        if (x <= L1) return Span(x, L1, M0, M1);
        return Span(x - L1, L2, M1, 0);
    }

    // Reactions: wall plate, purlin, ridge.
    double R0() const { return a + L1 / 2 + (M1 - M0) / L1; }
    double R1() const
    {
        const double r = L1 / 2 - (M1 - M0) / L1;
        return L2 > 0 ? r + L2 / 2 - M1 / L2 : r;
    }
    double R2() const { return L2 > 0 ? L2 / 2 + M1 / L2 : 0.0; }

private:
    static double Span(double t, double l, double ml, double mr)
    {
        return t * (l * l * l - 2 * l * t * t + t * t * t) / 24 +
               ml * t * (l - t) * (2 * l - t) / (6 * l) + mr * t * (l * l - t * t) / (6 * l);
    }
    // Downward slope of the first span at the wall plate.
    double Slope0() const { return L1 * L1 * L1 / 24 + M0 * L1 / 3 + M1 * L1 / 6; }
};

// Position of sample i along the rafter, x from the wall plate.
inline double SampleX(int i, double a, double L1, double L2)
{
    if (i < 30) return -a + a * i / 30.0;
    if (i < 60) return L1 * (i - 30) / 30.0;
    return L1 + L2 * (i - 60) / 30.0;
}

struct TPurlinCase {
    const char* Class = "C24";
    double b = 12, h = 20; // cm
    int Type = 5;
    double l = 4.5, am = 0.9; // post spacing, strut distance, m
    bool Cantilever = false;
    double lw = 1.0;
    double Gk = 2.0, GammaG = 1.2, Sk = 1.5, GammaS = 1.5; // kN/m
    double W1z = 0.4, W1y = 0.3, W2z = -0.5, W2y = 0.2, GammaW = 1.3;
    bool Extra = false;
    double Gkz = 0, GammaGz = 1.2, Qkz = 0, GammaQ = 1.4;
    int QDuration = 2;
    bool SelfWeight = false, SnowMedium = false, Renovation = false;
    int Service = 0;
};

inline TElementRec PurlinElement(const TPurlinCase& c)
{
    TElementRec E{};
    TParametryObliczen& P = E.Params;
    P.Kind = 4;
    P.TimberClass.Set(c.Class);
    P.Width = c.b;
    P.Height = c.h;
    P.PurlinType = c.Type;
    P.PurlinSpan = c.l;
    P.StrutDistance = c.am;
    E.Buckling.PurlinCantilever = c.Cantilever;
    E.Buckling.PurlinCantileverLength = c.lw;
    P.PurlinDeadLoad = c.Gk;
    P.PurlinDeadGammaF = c.GammaG;
    P.PurlinSnowLoad = c.Sk;
    P.SnowGammaF = c.GammaS;
    P.PurlinWindY = c.W1z;
    P.PurlinWindZ = c.W1y;
    E.Extra.PurlinWindYMin = c.W2z;
    E.Extra.PurlinWindZMin = c.W2y;
    E.Buckling.WindGammaF = c.GammaW;
    P.PurlinExtraLoad = c.Extra;
    P.PurlinExtraDead = c.Gkz;
    P.PurlinExtraDeadGammaF = c.GammaGz;
    P.PurlinExtraVariable = c.Qkz;
    P.PurlinExtraVariableGammaF = c.GammaQ;
    E.Extra2.PurlinVariableDuration = c.QDuration;
    P.PurlinSelfWeight = c.SelfWeight;
    P.SnowMediumTerm = c.SnowMedium;
    P.Renovation = c.Renovation;
    P.ServiceClass = c.Service;
    return E;
}
