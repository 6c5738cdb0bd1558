/*
 * Supplies ready-made inputs and a pre-filled result for calculation tests. A test changes the few
 * fields it cares about in a case struct, and the matching builder copies that case into a fresh
 * element record, without checking or converting units, so impossible values reach the calculation
 * intact. The pre-filled result shows which fields a run wrote and which it left alone.
 */
#pragma once
// Element blocks of battens and beams built field by field, as the input pages fill them.

#include <cmath>

#include "model/record/ElementRec.h"

#include "analysis/common/WynikiObliczen.h"

struct TBeamCase {
    const char* Class = "C24";
    double b = 10, h = 20; // cm
    double L = 4;          // m
    int Spans = 1;
    double a = 10; // support width, cm
    double gk = 2, GammaG = 1.1, qk = 3, GammaQ = 1.4;
    int Duration = 2; // of q
    // Zero-based: 0 is service class 1, and 3 stands for the invalid class 4.
    int Service = 0;
    bool SelfWeight = false, Kh = false, Renovation = false;
    // 0.5 puts the load on the top face, −0.5 on the bottom; with L = 4 m and h = 20 cm the
    // expected lateral lengths are 4.40 m and 3.90 m.
    double LoadLevel = 0;
    double DeflLimit = -1; // L/200
};

inline TElementRec BeamElement(const TBeamCase& c)
{
    TElementRec E{};
    TParametryObliczen& P = E.Params;
    P.Kind = 5;
    P.TimberClass.Set(c.Class);
    P.Width = c.b;
    P.Height = c.h;
    P.EffectiveSpan = c.L;
    // One span becomes scheme 0 and five become 4; Spans of 0 or 6 gives −1 or 5, which must end
    // in status 3.
    P.BeamScheme = c.Spans - 1;
    P.SupportWidth = c.a;
    P.BeamDeadLoad = c.gk;
    P.BeamDeadGammaF = c.GammaG;
    P.BeamVariableLoad = c.qk;
    P.BeamVariableGammaF = c.GammaQ;
    P.BeamVariableDuration = c.Duration;
    P.ServiceClass = c.Service;
    // Differs from the default Duration of 2, so a beam check reading this field would not give
    // the expected medium-term strength.
    P.LoadDurationClass = 3;
    P.BeamSelfWeight = c.SelfWeight;
    P.StrengthIncrease = c.Kh;
    P.Renovation = c.Renovation;
    P.LoadLevel = c.LoadLevel;
    P.DeflectionLimit = c.DeflLimit;
    return E;
}

struct TBattenCase {
    const char* Class = "C24";
    double b = 4, h = 5; // cm
    double l = 0.9;      // support spacing, m
    double a1 = 0.35;    // batten spacing, m
    bool TwoSpans = false;
    double Slope = 30;                                 // degrees
    double gk = 0.6, Sk = 0.9, pk = 0.3, pkmin = -0.2; // kN/m²
    double GammaG = 1.1, GammaS = 1.5, GammaW = 1.3;
    double Fk = 0.5, GammaF = 1.2; // kN
    bool Stability = false, SnowMedium = false, Kh = false, Renovation = false;
    int Service = 0;
};

inline TElementRec BattenElement(const TBattenCase& c)
{
    TElementRec E{};
    TParametryObliczen& P = E.Params;
    P.Kind = 1;
    P.TimberClass.Set(c.Class);
    P.Width = c.b;
    P.Height = c.h;
    P.Spacing = c.l;
    P.BattenSpacing = c.a1;
    P.BattenScheme = c.TwoSpans ? 1 : 0;
    P.RoofSlope = c.Slope;
    P.BattenDeadLoad = c.gk;
    P.SnowLoad = c.Sk;
    P.WindPressure = c.pk;
    // Suction and the wind factor sit outside Params, so batten calculations need more than that
    // block.
    E.Extra.WindSuction = c.pkmin;
    P.DeadLoadGammaF = c.GammaG;
    P.SnowGammaF = c.GammaS;
    E.Buckling.WindGammaF = c.GammaW;
    P.AssemblyForce = c.Fk;
    P.AssemblyForceGammaF = c.GammaF;
    P.CheckStability = c.Stability;
    P.SnowMediumTerm = c.SnowMedium;
    P.StrengthIncrease = c.Kh;
    P.Renovation = c.Renovation;
    P.ServiceClass = c.Service;
    return E;
}

// A result record holding values of other kinds, to show that nothing is cleared.
inline TWynikiObliczen StaleResult()
{
    TWynikiObliczen R;
    R.Status = 21;
    R.FastenerRd = 7.5;
    R.PurlinDeflCombination = "A (ciężar własny)";
    R.RafterEnvelopeMax[45].M = 123.0;
    // A successful beam run must replace this and DeflGov; a refused one must leave both.
    R.SpanMoment = -99.0;
    R.BattenMy = 42.0;
    R.DeflGov = 77.0;
    return R;
}
