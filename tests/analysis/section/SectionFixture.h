/*
 * Runs the section design on ready-made inputs and keeps its status, results and printed trace
 * together for assertions. A test takes the parameter block, changes the fields it is about, and
 * passes it to Calc, with its own copy of the extra data where needed.
 */
#pragma once
// Input blocks for the section-design tests: C24, service class 1, medium-term load
// (k_mod = 0.8), so every design strength is f_k * 0.8 / 1.3.

#include <algorithm>
#include <memory>
#include <string>

#include "model/record/CalcTrace.h"
#include "model/record/ElementRec.h"

#include "materials/timber/BuiltInTimber.h"

#include "analysis/common/WynikiObliczen.h"
#include "analysis/section/Przekroj.h"

inline constexpr double kKmod = 0.8 / 1.3; // k_mod / gamma_M
inline constexpr double kMPa = 1e6;

// Sizes are in centimetres, so 5 by 10 gives 0.005 m2. Fields not set here start at zero, loads
// included.
inline TParametryObliczen BaseParams(double bCm = 5, double hCm = 10, int check = 4)
{
    TParametryObliczen p{};
    p.TimberClass.Set("C24");
    p.ServiceClass = 0;
    p.LoadDurationClass = 2;
    p.SectionShape = 1;
    p.Width = bCm;
    p.Height = hCm;
    p.CheckKind = check;
    p.SlendernessLimit = 150;
    p.LateralLength = 5;
    p.DeflectionLimit = -2;
    p.EffectiveSpan = 3;
    p.FastenerKind = 4;
    p.FastenerDiameter = 4;
    p.FastenerSpacing = 100;
    p.Span = 4;
    // Full depth; a test that changes Height later must change this too.
    p.EffectiveHeight = hCm;
    p.NotchOnTensionEdge = 1;
    p.ChamferStart = 10;
    p.WeakeningCase = 2;
    p.BearingEdgeDistance = 100;
    p.BearingLength = 100;
    p.BearingSpacing = 150;
    p.BearingAngle = 45;
    p.PackingThickness = 5;
    p.PackingSpacing = 100;
    return p;
}

// One shared const instance, built on first use; copy it to alter a field.
inline const TDaneDodatkowe& BaseExtra()
{
    static const std::unique_ptr<TDaneDodatkowe> x = [] {
        auto e = std::make_unique<TDaneDodatkowe>();
        *e = TDaneDodatkowe{};
        e->AlphaK = 1;
        e->AlphaKz = 1;
        return e;
    }();
    return *x;
}

struct SectionRun {
    // Neither 0 nor 1, the statuses tests expect, so an unrun design shows.
    std::uint8_t status = 255;
    TWynikiObliczen r;
    CalcTrace trace;

    // Matches the whole line, leading spaces and decimal comma included.
    bool Has(const std::string& line) const
    {
        const auto& l = trace.Lines();
        return std::find(l.begin(), l.end(), line) != l.end();
    }
    bool HasPrefix(const std::string& prefix) const
    {
        for (const auto& l : trace.Lines())
            if (l.rfind(prefix, 0) == 0) return true;
        return false;
    }
};

// Starts from fresh results; to check that old values survive, prefill a SectionRun and call
// ObliczPrzekroj directly.
inline SectionRun Calc(const TParametryObliczen& p, const TDaneDodatkowe& x = BaseExtra())
{
    SectionRun run;
    run.status = ObliczPrzekroj(&run.trace, p, x, run.r, BuiltInTimber());
    return run;
}
