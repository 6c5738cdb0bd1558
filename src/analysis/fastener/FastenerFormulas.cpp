/*
 * Computes the capacity of a fastener as the smallest of its failure modes, and the tensile
 * capacity of a bolt from two constant tables. A joint function evaluates its modes in turn; Mode
 * writes each trace line and hands the value back unchanged, and Governing takes the minimum where
 * there are several. Because tracing happens during evaluation, the order of the local constants
 * is the order of the printed lines. Nothing is kept between calls.
 */
#include "analysis/fastener/FastenerFormulas.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "model/text/NumberFormat.h"

namespace {

// One mode's line and its value. A value that is not finite is named as such, never
// printed as a number.
double Mode(CalcTrace& Trace, double R, const char* Clause)
{
    if (std::isfinite(R))
        Trace.Add("Rd = " + FormatFloat("0.00", R / 1000) + " kN (wg " + Clause + ")");
    else
        Trace.Add(std::string("Rd nie jest liczbą skończoną (wg ") + Clause + ")");
    return R;
}

double Min2(double A, double B) { return A < B ? A : B; }

// The smallest mode; NaN when any mode is not finite: the input then lies outside the
// formulas' range, and the smallest of the other modes must not stand in for it.
double Governing(std::initializer_list<double> Modes)
{
    double m = std::numeric_limits<double>::infinity();
    for (double v : Modes) {
        // Tested before Min2, because a comparison with NaN is false and Min2 then returns B.
        // Without this test the modes 4000, NaN, 5000 would give 5000 and hide the failed one.
        if (!std::isfinite(v)) return std::numeric_limits<double>::quiet_NaN();
        m = Min2(m, v);
    }
    return m;
}

// 1.1·f·t·d·[√(2 + 4·M/(f·d·t²)) − 1]: the one-plastic-hinge mode of a steel plate joint.
double OneHinge(double fhd, double t, double d, double Myd)
{
    // With fhd = 20 MPa, t = 0.05 m, d = 0.01 m and Myd = 50 N·m, f·d·t² is 500 N·m, the root is
    // √2.4 = 1.549 and the result is about 6040 N.
    return 1.1 * fhd * t * d * (std::sqrt(2 + 4 * Myd / (fhd * d * t * t)) - 1);
}

// √(2·M·f·d): the two-hinge term.
double TwoHinges(double fhd, double d, double Myd) { return std::sqrt(2 * Myd * fhd * d); }

struct BoltClass {
    const char* text;
    double Re, Rm; // MPa
};

// The row number is the class index, so the order is fixed; a new row also needs the bounds in
// ClassOf and BoltClassValid changed.
constexpr std::array<BoltClass, 7> kBoltClasses = {{
    {"3.6", 190, 330},
    {"4.6", 240, 400},
    {"4.8", 340, 420},
    {"5.6", 300, 500},
    {"5.8", 420, 520},
    {"6.6", 360, 600},
    {"6.8", 480, 600},
}};

const BoltClass& ClassOf(int Index)
{
    // Row 0 serves index 0 and also every index outside the table, so the array is not read out of
    // bounds; BoltClassValid tells the two cases apart.
    return kBoltClasses[Index >= 1 && Index <= 6 ? static_cast<std::size_t>(Index) : 0];
}

struct StressArea {
    int d;       // mm
    double area; // mm²
};

constexpr std::array<StressArea, 6> kStressAreas = {
    {{10, 58}, {12, 84.3}, {16, 157}, {20, 245}, {24, 353}, {30, 561}}};

const StressArea* StressAreaOf(double d)
{
    if (!std::isfinite(d)) return nullptr;
    // In metres a diameter such as 0.012 times 1000 need not be exactly 12, so the match uses the
    // rounded millimetre. By the same rule 16.3 mm finds the 16 mm row.
    const std::int64_t mm = Round(d * 1000);
    for (const StressArea& s : kStressAreas)
        if (s.d == mm) return &s;
    return nullptr;
}

} // namespace

double Min4(double A, double B, double C, double D) { return Min2(Min2(A, B), Min2(C, D)); }

double Min6(double A, double B, double C, double D, double E, double F)
{
    return Min2(Min4(A, B, C, D), Min2(E, F));
}

double NosnoscDrewnoDrewno1(CalcTrace& Trace, double fh1d, double t1, double fh2d, double t2,
                            double d, double Myd)
{
    // The modes are written with fh1d and this ratio, so fh1d · b stands for fh2d. With b = 1 and
    // r = 1 mode c becomes (√8 − 2) / 2, about 0.41 of mode a.
    const double b = fh2d / fh1d;
    const double r = t2 / t1;
    const double a = Mode(Trace, fh1d * t1 * d, "7.3.1.a");
    const double bb = Mode(Trace, fh1d * t2 * d * b, "7.3.1.b");
    const double c =
        Mode(Trace,
             fh1d * t1 * d / (1 + b) *
                 (std::sqrt(b + 2 * b * b * (1 + r + r * r) + b * b * b * r * r) - b * (1 + r)),
             "7.3.1.c");
    // This is mode e with the two members exchanged: t2 replaces t1 and the ratio is turned over,
    // which gives 1 + 2b where e has 2 + b. A change to one must be mirrored in the other.
    const double dd = Mode(
        Trace,
        1.1 * fh1d * t2 * d / (1 + 2 * b) *
            (std::sqrt(2 * b * b * (1 + b) + 4 * b * (1 + 2 * b) * Myd / (fh1d * d * t2 * t2)) - b),
        "7.3.1.d");
    const double e =
        Mode(Trace,
             1.1 * fh1d * t1 * d / (2 + b) *
                 (std::sqrt(2 * b * (1 + b) + 4 * b * (2 + b) * Myd / (fh1d * d * t1 * t1)) - b),
             "7.3.1.e");
    const double f =
        Mode(Trace, 1.1 * std::sqrt(2 * b / (1 + b)) * TwoHinges(fh1d, d, Myd), "7.3.1.f");
    return Governing({a, bb, c, dd, e, f});
}

double NosnoscDrewnoDrewno2(CalcTrace& Trace, double fh1d, double t1, double fh2d, double t2,
                            double d, double Myd)
{
    const double b = fh2d / fh1d;
    const double g = Mode(Trace, fh1d * t1 * d, "7.3.1.g");
    // Two shear planes share the middle member, so half of its bearing counts for each; with equal
    // strengths g and h agree when t2 = 2 · t1.
    const double h = Mode(Trace, 0.5 * fh1d * t2 * d * b, "7.3.1.h");
    const double j =
        Mode(Trace,
             1.1 * fh1d * t1 * d / (2 + b) *
                 (std::sqrt(2 * b * (1 + b) + 4 * b * (2 + b) * Myd / (fh1d * d * t1 * t1)) - b),
             "7.3.1.j");
    const double k =
        Mode(Trace, 1.1 * std::sqrt(2 * b / (1 + b)) * TwoHinges(fh1d, d, Myd), "7.3.1.k");
    return Governing({g, h, j, k});
}

double NosnoscStalDrewnoCienka(CalcTrace& Trace, double fhd, double t1, double d, double Myd)
{
    const double a = Mode(Trace, 0.4 * fhd * t1 * d, "7.3.2.a");
    const double b = Mode(Trace, 1.1 * TwoHinges(fhd, d, Myd), "7.3.2.b");
    return Governing({a, b});
}

double NosnoscStalDrewnoGruba(CalcTrace& Trace, double fhd, double t1, double d, double Myd)
{
    const double c = Mode(Trace, OneHinge(fhd, t1, d, Myd), "7.3.2.c");
    const double dd = Mode(Trace, 1.5 * TwoHinges(fhd, d, Myd), "7.3.2.d");
    return Governing({c, dd});
}

double NosnoscStalDrewnoWewn(CalcTrace& Trace, double fhd, double t1, double d, double Myd)
{
    const double e = Mode(Trace, 1.1 * fhd * t1 * d, "7.3.2.e");
    const double f = Mode(Trace, OneHinge(fhd, t1, d, Myd), "7.3.2.f");
    const double g = Mode(Trace, 1.5 * TwoHinges(fhd, d, Myd), "7.3.2.g");
    return Governing({e, f, g});
}

double NosnoscStalDrewnoDwieCienkie(CalcTrace& Trace, double fhd, double t, double d, double Myd)
{
    const double h = Mode(Trace, 0.5 * fhd * t * d, "7.3.2.h");
    const double j = Mode(Trace, 1.1 * TwoHinges(fhd, d, Myd), "7.3.2.j");
    return Governing({h, j});
}

double NosnoscStalDrewnoDwieGrube(CalcTrace& Trace, double fhd, double t, double d, double Myd)
{
    const double k = Mode(Trace, 0.5 * fhd * t * d, "7.3.2.k");
    const double l = Mode(Trace, 1.5 * TwoHinges(fhd, d, Myd), "7.3.2.l");
    return Governing({k, l});
}

double NosnoscOsiowaA(CalcTrace& Trace, double f1d, double d, double lef)
{
    return Mode(Trace, f1d * d * lef, "7.4.3.a");
}

double NosnoscOsiowaAB(CalcTrace& Trace, double f1d, double f2d, double d, double lef, double t)
{
    const double a = Mode(Trace, f1d * d * lef, "7.4.3.a");
    // The head side resists by the pull at the head, f2d · d², plus the grip along its thickness
    // t; mode c counts the head term alone.
    const double b = Mode(Trace, f2d * d * d + f1d * d * t, "7.4.3.b");
    return Governing({a, b});
}

double NosnoscOsiowaAC(CalcTrace& Trace, double f1d, double f2d, double d, double lef)
{
    const double a = Mode(Trace, f1d * d * lef, "7.4.3.a");
    const double c = Mode(Trace, f2d * d * d, "7.4.3.c");
    return Governing({a, c});
}

double NosnoscOsiowaWkretu(CalcTrace& Trace, double f3d, double lef, double d)
{
    return Mode(Trace, f3d * (lef - d), "7.8.3.a");
}

double PoleCzynneSruby(double d)
{
    const StressArea* s = StressAreaOf(d);
    // The -1 is a marker, not an area. It would pass Governing as a finite negative capacity, so
    // the diameter must be checked with BoltStressAreaKnown first.
    return s ? s->area * 1e-6 : -1;
}

bool BoltStressAreaKnown(double d) { return StressAreaOf(d) != nullptr; }

const char* BoltClassText(int ClassIndex) { return ClassOf(ClassIndex).text; }
double BoltRe(int ClassIndex) { return ClassOf(ClassIndex).Re * 1e6; }
double BoltRm(int ClassIndex) { return ClassOf(ClassIndex).Rm * 1e6; }
bool BoltClassValid(int ClassIndex) { return ClassIndex >= 0 && ClassIndex <= 6; }

double NosnoscSrubyNaRozciaganie(CalcTrace& Trace, int ClassIndex, double d)
{
    const double As = PoleCzynneSruby(d);
    // Either limit can govern: class 5.6 has 0.65 · 500 = 325 against 0.85 · 300 = 255 MPa, so Re
    // decides, while class 5.8 has 338 against 357 MPa and Rm decides.
    const double byRm = 0.65 * BoltRm(ClassIndex) * As;
    const double byRe = 0.85 * BoltRe(ClassIndex) * As;
    Trace.Add("SRt = 0.65*Rm*As = " + FormatFloat("0.00", byRm / 1000) + " kN (wg PN-90/B-03200)");
    Trace.Add("SRt = 0.85*Re*As = " + FormatFloat("0.00", byRe / 1000) + " kN (wg PN-90/B-03200)");
    return Governing({byRm, byRe});
}
