/*
 * Checks a rectangular roof batten bent about two axes, first for strength and then for
 * deflection, and writes each step into the trace. ObliczLata tests the input, fills a working
 * copy of the result with the section data, and passes it to UltimateLimitState and then
 * Serviceability. The first runs up to five load combinations, each on its own copy, through the
 * two SprawdzLata functions. Both of these set the moments and then call CheckBending for
 * stresses, strengths and utilisation. The second superposes signed deflections and keeps the
 * largest total. The caller's result is replaced at the very end, so a failure leaves it
 * untouched.
 */
#include "analysis/beam/Battens.h"

#include <cmath>
#include <numbers>
#include <string>

#include "model/text/NumberFormat.h"

#include "materials/timber/DesignFactors.h"
#include "materials/timber/Timber03150.h"

#include "analysis/common/CalcStatus.h"
#include "analysis/common/CheckFunctions.h"
#include "analysis/common/GoverningCombination.h"
#include "analysis/common/RectSection.h"
#include "analysis/common/TraceNumbers.h"

namespace {

// Weight of the lesser bending ratio when bending about both axes is combined.
constexpr double kKm = 0.7;

using namespace tracefmt;

// Geometry of the batten in m.
struct TBatten {
    // b and h are the section sides, l the span, and a1 the batten spacing, which is the strip of
    // roof whose area load one batten carries.
    double b = 0, h = 0, l = 0, a1 = 0;
    bool TwoSpans = false;
};

// The section sides arrive in cm and are divided by 100, while the span and the spacing are
// already in m. Scheme 1 means two spans; InputProblem refuses anything higher, so 0 is left for
// the single span.
TBatten BattenOf(const TParametryObliczen& P)
{
    return TBatten{P.Width / 100.0, P.Height / 100.0, P.Spacing, P.BattenSpacing,
                   P.BattenScheme == 1};
}

// Bending stress (Pa) of the moments (kNm) about y and z.
double StressOf(const TBatten& B, double My, double Mz)
{
    // This is M/W with W = b·h²/6 about y and h·b²/6 about z. For b = 0.04, h = 0.06 and My = 0.12
    // kNm, W is 2.4e-5 m³ and the stress 5 MPa. The absolute values keep moments of opposite sign
    // from cancelling, since some corner of the section sees both stresses added.
    return 6.0 * std::abs(My) * 1000.0 / (B.b * B.h * B.h) +
           6.0 * std::abs(Mz) * 1000.0 / (B.h * B.b * B.b);
}

// Simple-span moment (kNm) of area loads (kN/m²) qy, qz, as the duration choice takes it.
double PartStress(const TBatten& B, double qy, double qz)
{
    // l²/8 is the midspan moment of a simple span and also the support moment of two equal spans
    // under uniform load, so the scheme makes no difference here.
    const double k = B.a1 * B.l * B.l / 8.0;
    return StressOf(B, k * qy, k * qz);
}

// Stresses, strengths, ratios and stability of one combination from its moments (steps
// common to A..E). Returns the utilisation.
double CheckBending(CalcTrace& Trace, const TParametryObliczen& P, const TBatten& B,
                    TWynikiObliczen& R, int Duration, const Timber03150Service& Timber)
{
    // The caller must have set BattenMy and BattenMz in R before this point. The two stresses are
    // kept apart, unlike in StressOf, because each is compared with its own strength.
    R.SigmaMyd = 6.0 * std::abs(R.BattenMy) * 1000.0 / (B.b * B.h * B.h);
    R.SigmaMzd = 6.0 * std::abs(R.BattenMz) * 1000.0 / (B.h * B.b * B.b);
    Trace.Add("  sigma_y = " + F000(R.SigmaMyd / 1e6) +
              " MPa;   sigma_z = " + F000(R.SigmaMzd / 1e6) + " MPa");
    Trace.Add("  przyjęto klasę trwania obciążenia - " + DurationName(Duration));

    const std::string Name = P.TimberClass.Get();
    const bool UseKh = P.StrengthIncrease != 0;
    // Each axis passes the side that acts as the depth in its bending, h for My and b for Mz, so
    // the two strengths can differ.
    R.FmYd = Timber.Get_fmd(UseKh, Name, B.h, Duration, P.ServiceClass);
    R.FmZd = Timber.Get_fmd(UseKh, Name, B.b, Duration, P.ServiceClass);
    R.Km = kKm;
    const double ry = R.SigmaMyd / R.FmYd;
    const double rz = R.SigmaMzd / R.FmZd;
    // Each sum takes one axis in full and the other at 0.7, and the larger governs. With ry = 0.5
    // and rz = 0.2 they are 0.55 and 0.64, so the utilisation is 0.64.
    R.RatioBending2 = kKm * ry + rz;
    R.RatioBending1 = ry + kKm * rz;
    double Util = std::max(R.RatioBending2, R.RatioBending1);
    Trace.Add("  f_myd = " + F000(R.FmYd / 1e6) + " MPa;   f_mzd = " + F000(R.FmZd / 1e6) + " MPa");

    const TKlasaDrewna& K = R.TimberClass;
    const double EG = std::sqrt(K.E0mean / K.Gmean);
    // Relative slenderness for lateral buckling, the root of the strength over the critical
    // bending stress, with the whole span as the buckling length. The z line swaps the roles of b
    // and h. Both slendernesses and their kcrit go into R even when the stability check is
    // switched off.
    R.LambdaRelMY = std::sqrt(B.l * B.h * R.FmYd * EG / (std::numbers::pi * B.b * B.b * K.E005));
    R.LambdaRelMZ = std::sqrt(B.l * B.b * R.FmZd * EG / (std::numbers::pi * B.h * B.h * K.E005));
    R.KcritY = KcritFromLambda(R.LambdaRelMY);
    R.KcritZ = KcritFromLambda(R.LambdaRelMZ);
    if (P.CheckStability) {
        Trace.Add("  lambda y =" + F00(R.LambdaRelMY) + ";   kcrit,y =" + F00(R.KcritY));
        Trace.Add("  lambda z =" + F00(R.LambdaRelMZ) + ";   kcrit,z =" + F00(R.KcritZ));
        // Stability is checked for each axis alone, against its strength reduced by kcrit and
        // without the 0.7 weighting. It can raise the section's utilisation but not lower it.
        Util = std::max({Util, R.SigmaMyd / (R.KcritY * R.FmYd), R.SigmaMzd / (R.KcritZ * R.FmZd)});
    }
    Trace.Add("  wykorzystanie nośności przekroju " + F00(100.0 * Util) + "%");
    return Util;
}

// Final deflection (m) of a uniform area load q (kN/m²) on the batten for the second
// moment I.
double UniformDeflection(const TBatten& B, double q, double E, double I)
{
    // 5/384 is the midspan factor of a simple span; 2.09/384 is the smaller factor for two spans.
    // The sign of q is kept, so suction gives a negative deflection that offsets the dead load
    // when they are added.
    const double c = B.TwoSpans ? 2.09 : 5.0;
    return c * B.a1 * q * 1000.0 * std::pow(B.l, 4) / (384.0 * E * I);
}

double PointDeflection(const TBatten& B, double F, double E, double I)
{
    const double l3 = B.l * B.l * B.l;
    return B.TwoSpans ? 0.015 * F * 1000.0 * l3 / (E * I) : F * 1000.0 * l3 / (48.0 * E * I);
}

std::string Mm(double U) { return F000(U * 1000.0) + " mm"; }

// One deflection combination: the shear increases, its lines, and the total u (m).
double DeflectionCombination(CalcTrace& Trace, const TBatten& B, const char* Title, double uz,
                             double uy)
{
    Trace.Add(Title);
    // The shear increase depends on the depth in the direction of the deflection, so each axis is
    // tested separately. With l = 1.0, h = 0.06 and b = 0.04, l/h is 16.7 and uz grows by 1 +
    // 19.2·0.0036 = 1.069, while l/b is 25 and uy stays as it is.
    if (B.l != 0 && B.l / B.h < 20) {
        const double k = 1.0 + 19.2 * (B.h / B.l) * (B.h / B.l);
        uz *= k;
        Trace.Add("   ponieważ l/h<20 to zwiększamy ugięcie uz o " + F000(k) +
                  " ->  Ugięcie sumaryczne uz = " + Mm(uz));
    } else {
        Trace.Add(" Ugięcie sumaryczne uz = " + Mm(uz));
    }
    if (B.l != 0 && B.l / B.b < 20) {
        const double k = 1.0 + 19.2 * (B.b / B.l) * (B.b / B.l);
        uy *= k;
        Trace.Add("   ponieważ l/b<20 to zwiększamy ugięcie uy o " + F000(k) +
                  " ->  Ugięcie sumaryczne uy = " + Mm(uy));
    } else {
        Trace.Add(" Ugięcie sumaryczne uy = " + Mm(uy));
    }
    // Squaring drops the signs, so a net uplift counts the same as an equal downward deflection
    // and the total is never negative.
    const double u = std::sqrt(uz * uz + uy * uy);
    Trace.Add(" Ugięcie całkowite u = " + Mm(u));
    return u;
}

// Why the batten cannot be calculated, or "".
std::string InputProblem(const TParametryObliczen& P, const TDaneDodatkowe& X,
                         const TDaneWyboczenia& W, const TKlasaDrewna& K,
                         const Timber03150Service& Timber)
{
    // The first problem found is the one reported. The dimensions are tested before the strengths
    // because the strength lookup below takes them as arguments.
    if (P.ServiceClass < 0 || P.ServiceClass > 2) return "Nieprawidłowa klasa użytkowania.";
    if (P.BattenScheme > 1) return "Nieprawidłowy schemat statyczny łaty.";
    if (!PositiveFinite(P.Width) || !PositiveFinite(P.Height))
        return "Wymiary przekroju łaty muszą być większe od zera.";
    if (!PositiveFinite(P.Spacing)) return "Rozpiętość łaty musi być większa od zera.";
    if (!PositiveFinite(P.BattenSpacing)) return "Rozstaw łat musi być większy od zera.";
    // These values need only be finite. Zero is accepted and so is a negative sign, which the
    // suction load needs: Serviceability counts suction when it is below zero.
    if (!AllFinite({P.RoofSlope, P.BattenDeadLoad, P.SnowLoad, P.WindPressure, X.WindSuction,
                    P.DeadLoadGammaF, P.SnowGammaF, W.WindGammaF, P.AssemblyForce,
                    P.AssemblyForceGammaF}))
        return "Nieprawidłowa wartość obciążenia lub współczynnika obciążenia.";
    // f_m,k; E_0,mean, G_mean and E_0,05 of the deflection and the stability; ρ_k of the
    // mass per metre.
    std::string Why =
        TimberClassProblem(K, TimberFmk | TimberE0mean | TimberGmean | TimberE005 | TimberRhok);
    if (!Why.empty()) return Why;
    const std::string Name = P.TimberClass.Get();
    // These are the duration classes the checks can choose: 0 for dead load, 2 or 3 for snow, 3
    // for wind and 4 for the assembly force. A new class chosen there must be added here, because
    // CheckBending divides by these strengths.
    for (int Duration : {0, 2, 3, 4})
        for (double d : {P.Height / 100.0, P.Width / 100.0})
            if (!PositiveFinite(
                    Timber.Get_fmd(P.StrengthIncrease != 0, Name, d, Duration, P.ServiceClass)))
                return "Wytrzymałość obliczeniowa drewna na zginanie równa zeru.";
    return std::string();
}

} // namespace

// Combines the loads, picks the duration class from the stress each load causes alone, then sets
// the moments that CheckBending reads.
double SprawdzLataKombinacja(CalcTrace& Trace, const TParametryObliczen& P, TWynikiObliczen& R,
                             double Gy, double Gz, double Sy, double Sz, double W,
                             const Timber03150Service& Timber)
{
    const TBatten B = BattenOf(P);
    // The larger variable load acts in full and the other at 0.9. With Sy = 0.8 and W = 0.3 snow
    // leads, and wind enters as 0.27. Suction counts as 0 in this comparison, so without snow the
    // test is 0 >= 0 and the suction keeps its full value.
    const bool WindLeads = std::max(0.0, W) >= Sy;
    const double PsiS = WindLeads ? 0.9 : 1.0;
    const double PsiW = WindLeads ? 1.0 : 0.9;
    const double qy = (PsiS * Sy + Gy + PsiW * W) * B.a1;
    // Wind acts perpendicular to the roof, so it has no part in the load in the roof plane.
    const double qz = (PsiS * Sz + Gz) * B.a1;

    const double SigmaG = PartStress(B, Gy, Gz);
    const double SigmaS = PartStress(B, PsiS * Sy, PsiS * Sz);
    const double SigmaW = PartStress(B, PsiW * W, 0.0);
    int Duration = 3;
    // Dead load sets the class when no variable load causes more stress than it does, ties
    // included; combination C therefore gets class 0. Otherwise the more stressing variable load
    // decides, with a tie going to snow. Stresses are unsigned, so suction competes by its size.
    if (std::max(SigmaS, SigmaW) <= SigmaG)
        Duration = 0;
    else if (SigmaS >= SigmaW)
        Duration = P.SnowMediumTerm ? 2 : 3;

    Trace.Add("  obciążenia obliczeniowe:");
    Trace.Add("  wzdłuż osi y: " + F000(qy) + " kN/m;   wzdłuż osi z: " + F000(qz) + " kN/m");
    R.BattenMy = qy * B.l * B.l / 8.0;
    R.BattenMz = qz * B.l * B.l / 8.0;
    Trace.Add("  moment My = " + F000(R.BattenMy) + " kNm;   moment Mz = " + F000(R.BattenMz) +
              " kNm");
    return CheckBending(Trace, P, B, R, Duration, Timber);
}

double SprawdzLataKombinacjaE(CalcTrace& Trace, const TParametryObliczen& P, TWynikiObliczen& R,
                              double Gy, double Gz, double Py, double Pz,
                              const Timber03150Service& Timber)
{
    const TBatten B = BattenOf(P);
    // ql²/8 and Fl/4 apply to the simple span. For two spans 0.0703 is the largest span moment of
    // the uniform load, not the 0.125 over the support, because it is added to the moment of a
    // force standing in the span.
    const double cq = B.TwoSpans ? 0.0703 : 0.125;
    const double cp = B.TwoSpans ? 0.207 : 0.25;
    const double l2 = B.l * B.l;
    // The area load needs the spacing a1 to become a line load; the point force is carried by one
    // batten and is not multiplied by it.
    R.BattenMy = cq * B.a1 * Gy * l2 + cp * Py * B.l;
    R.BattenMz = cq * B.a1 * Gz * l2 + cp * Pz * B.l;
    const double SigmaG = StressOf(B, cq * B.a1 * Gy * l2, cq * B.a1 * Gz * l2);
    const double SigmaP = StressOf(B, cp * Py * B.l, cp * Pz * B.l);
    // A tie goes to the dead load here as well; otherwise the assembly force gives class 4.
    const int Duration = SigmaG >= SigmaP ? 0 : 4;
    Trace.Add("  moment My = " + F000(R.BattenMy) + " kNm;   moment Mz =  " + F000(R.BattenMz) +
              " kNm");
    return CheckBending(Trace, P, B, R, Duration, Timber);
}

namespace {

// The batten's loads: the slope's cosine and sine, the characteristic loads (kN/m², the
// assembly force in kN) and their partial factors.
struct TBattenLoads {
    double ca = 1, sa = 0;
    // These are unfactored values: UltimateLimitState multiplies them by the factors below, while
    // Serviceability uses them as they are.
    double gk = 0, Sk = 0, Fk = 0, pk = 0, pkmin = 0;
    double gg = 0, gs = 0, gw = 0;
};

TBattenLoads BattenLoads(const TParametryObliczen& P, const TDaneDodatkowe& X,
                         const TDaneWyboczenia& W)
{
    TBattenLoads L;
    // The slope is given in degrees. At 30° ca is 0.866 and sa is 0.5.
    const double a = P.RoofSlope * std::numbers::pi / 180.0;
    L.ca = std::cos(a);
    L.sa = std::sin(a);
    L.gk = P.BattenDeadLoad;
    L.Sk = P.SnowLoad;
    L.Fk = P.AssemblyForce;
    L.pk = P.WindPressure;
    L.pkmin = X.WindSuction;
    L.gg = P.DeadLoadGammaF;
    L.gs = P.SnowGammaF;
    L.gw = W.WindGammaF;
    return L;
}

// The governing one of combinations A..E (0..4): the largest utilisation, an equal one
// going to the earlier combination, except that E takes a tie with D; a utilisation that
// is not a number governs, so the result fails on it. Only when every utilisation is 0 can
// a combination that was not computed win; C is always computed and is as good as any then.
int GoverningUls(const std::array<double, 5>& u, const std::array<bool, 5>& Done)
{
    static constexpr std::array<bool, 5> Candidate = {true, true, true, true, true};
    static constexpr std::array<int, 5> kPriority = {0, 1, 2, 4, 3};
    const int Gov = GoverningCombination(u, Candidate, kPriority, 4);
    return Done[static_cast<std::size_t>(Gov)] ? Gov : 2;
}

// The governing one of deflection combinations A, B, D, E (0..3): the largest deflection;
// of equal ones the later of A, B and D, and E only when it is the largest alone; a
// deflection that is not a number governs, so the result fails on it. D wins a tie at 0
// without having been computed only when nothing deflects; A then.
int GoverningSls(const std::array<double, 4>& d, const std::array<bool, 4>& DDone)
{
    // The indices here differ from the ultimate ones, since there is no C: 2 is D and 3 is E.
    static constexpr std::array<bool, 4> Candidate = {true, true, true, true};
    static constexpr std::array<int, 4> kPriority = {2, 1, 0, 3};
    const int DGov = GoverningCombination(d, Candidate, kPriority, 2);
    return DDone[static_cast<std::size_t>(DGov)] ? DGov : 0;
}

// Ultimate limit state: combinations A..E, each on its own copy of R; the governing
// combination's copy replaces R.
void UltimateLimitState(CalcTrace& Trace, const TParametryObliczen& P, const TBattenLoads& L,
                        TWynikiObliczen& R, const Timber03150Service& Timber)
{
    const double ca = L.ca, sa = L.sa, gk = L.gk, Sk = L.Sk, Fk = L.Fk;
    const double pk = L.pk, pkmin = L.pkmin, gg = L.gg, gs = L.gs, gw = L.gw;
    const double GyMax = gg * gk * ca, GzMax = gg * gk * sa;
    // Against suction the dead load helps, so a fixed 0.9 replaces its partial factor.
    const double GyMin = 0.9 * gk * ca, GzMin = 0.9 * gk * sa;
    // Snow is given per area of plan: one cosine converts it to the sloping surface, and the
    // second factor resolves it along the axis. With Sk = 1, gs = 1.5 and a slope of 30°, Sy is
    // 1.125 and Sz is 0.65.
    const double Sy = gs * Sk * ca * ca, Sz = gs * Sk * sa * ca;

    std::array<TWynikiObliczen, 5> Comb;
    // A combination that is skipped keeps utilisation 0 and Done false, which GoverningUls relies
    // on.
    std::array<double, 5> u{};
    std::array<bool, 5> Done{};
    auto Run = [&](int i, const char* Title, auto&& Check) {
        // Each combination starts from the same section and class data in R, so nothing from an
        // earlier one carries over.
        Comb[i] = R;
        Trace.Add(Title);
        u[i] = Check(Comb[i]);
        Done[i] = true;
    };
    // Without wind pressure this would repeat combination B, so it is left out, and its title does
    // not appear in the trace.
    if (std::abs(gw * pk) > 0)
        Run(0, " Kombinacja A (obc.stałe max.+śnieg+parcie wiatru):", [&](TWynikiObliczen& C) {
            return SprawdzLataKombinacja(Trace, P, C, GyMax, GzMax, Sy, Sz, gw * pk, Timber);
        });
    if (std::max(Sy, Sz) > 0)
        Run(1, " Kombinacja B (obc.stałe max.+śnieg):", [&](TWynikiObliczen& C) {
            return SprawdzLataKombinacja(Trace, P, C, GyMax, GzMax, Sy, Sz, 0.0, Timber);
        });
    Run(2, " Kombinacja C (obc.stałe max.):", [&](TWynikiObliczen& C) {
        return SprawdzLataKombinacja(Trace, P, C, GyMax, GzMax, 0.0, 0.0, 0.0, Timber);
    });
    if (std::abs(gw * pkmin) > 0)
        Run(3, " Kombinacja D (obc.stałe min.+ssanie wiatru):", [&](TWynikiObliczen& C) {
            return SprawdzLataKombinacja(Trace, P, C, GyMin, GzMin, 0.0, 0.0, gw * pkmin, Timber);
        });
    // Runs even with a zero assembly force; it then holds the dead load alone.
    Run(4, " Kombinacja E (obc.stałe max.+obc.montażowe):", [&](TWynikiObliczen& C) {
        const double gF = P.AssemblyForceGammaF;
        return SprawdzLataKombinacjaE(Trace, P, C, GyMax, GzMax, gF * Fk * ca, gF * Fk * sa,
                                      Timber);
    });

    const int Gov = GoverningUls(u, Done);
    static const char* const kLetters = "ABCDE";
    Trace.Add(std::string(" NOŚNOŚĆ: Decyduje kombinacja ") + kLetters[Gov] + " ");
    // Taking the whole copy keeps moments, stresses, strengths and ratios from one and the same
    // combination. The stored code counts from 1, so D, at index 3, becomes 4.
    R = Comb[Gov];
    R.GoverningUlsCombination = Gov + 1;
}

// Serviceability: the final deflections of each load, deflection combinations A, B, D, E
// and the limit.
void Serviceability(CalcTrace& Trace, const TParametryObliczen& P, const TBatten& B,
                    const TBattenLoads& L, const TKlasaDrewna& K, TWynikiObliczen& R)
{
    const double ca = L.ca, sa = L.sa, gk = L.gk, Sk = L.Sk, Fk = L.Fk;
    const double pk = L.pk, pkmin = L.pkmin;
    Trace.Add(" ");
    Trace.Add(" SGU:");
    const int Sc = P.ServiceClass;
    const double E = K.E0mean, Iy = R.InertiaY, Iz = R.InertiaZ;
    auto Instant = [&](const char* Head, double qy, double qz, int Duration, double& Uz,
                       double& Uy) {
        // The load perpendicular to the roof bends the batten about y, so qy goes with Iy and
        // gives uz; qz goes with Iz and gives uy.
        const double uz = UniformDeflection(B, qy, E, Iy), uy = UniformDeflection(B, qz, E, Iz);
        // Creep multiplies the instantaneous deflection by 1 + kdef, with kdef taken for the
        // duration of this load. If kdef were 0.8, 2 mm would become 3.6 mm.
        const double k = 1.0 + GetKdef(Duration, Sc);
        Uz = uz * k;
        Uy = uy * k;
        Trace.Add(Head);
        Trace.Add("- doraźne uz = " + Mm(uz));
        Trace.Add("- doraźne uy = " + Mm(uy));
        Trace.Add("- końcowe uz = " + Mm(Uz));
        Trace.Add("- końcowe uy = " + Mm(Uy));
    };
    double DeadZ, DeadY, SnowZ, SnowY;
    Instant(" Ugięcie od ciężaru własnego", gk * ca, gk * sa, 0, DeadZ, DeadY);
    Instant(" Ugięcie od obciążenia śniegiem:", Sk * ca * ca, Sk * sa * ca,
            P.SnowMediumTerm ? 2 : 3, SnowZ, SnowY);
    // Wind gives no deflection in the roof plane, so only uz is found, with duration class 3 as in
    // the strength check.
    auto WindOnly = [&](const char* Head, double q) {
        const double uz = UniformDeflection(B, q, E, Iy);
        const double Uz = uz * (1.0 + GetKdef(3, Sc));
        Trace.Add(Head);
        Trace.Add("- doraźne uz = " + Mm(uz));
        Trace.Add("- końcowe uz = " + Mm(Uz));
        return Uz;
    };
    // Pressure counts when positive and suction when negative. The same two conditions guard
    // combinations B and D below and must stay in step with these.
    const double WindZ = pk > 0 ? WindOnly(" Ugięcie od obciążenia praciem wiatru:", pk) : 0.0;
    const double SuctionZ =
        pkmin < 0 ? WindOnly(" Ugięcie od obciążenia ssaniem wiatru:", pkmin) : 0.0;
    // The assembly force is brief, so its final deflection equals the instantaneous one.
    const double PointZ = PointDeflection(B, Fk * ca, E, Iy);
    const double PointY = PointDeflection(B, Fk * sa, E, Iz);
    Trace.Add(" Ugięcie od skupionego:");
    Trace.Add("- końcowe = doraźne uz = " + Mm(PointZ));
    Trace.Add("- końcowe = doraźne uy = " + Mm(PointY));

    // Deflection combinations A, B, D, E (codes 1..4).
    std::array<double, 4> d{};
    std::array<bool, 4> DDone{};
    // The parts are added with their signs before the shear increase and the root of squares;
    // adding finished totals would lose the relief that suction gives. No 0.9 factor is used, as
    // each combination has a single variable load.
    d[0] = DeflectionCombination(Trace, B, "Kombinacja A - obciążenie stałe + śnieg", DeadZ + SnowZ,
                                 DeadY + SnowY);
    DDone[0] = true;
    if (pk > 0) {
        d[1] = DeflectionCombination(Trace, B, "Kombinacja B - obciążenie stałe + parcie wiatru",
                                     DeadZ + WindZ, DeadY);
        DDone[1] = true;
    }
    if (pkmin < 0) {
        d[2] = DeflectionCombination(Trace, B, "Kombinacja D - obciążenie stałe + ssanie wiatru",
                                     DeadZ + SuctionZ, DeadY);
        DDone[2] = true;
    }
    d[3] = DeflectionCombination(Trace, B, "Kombinacja E - obciążenie stałe + obciążenie skupione",
                                 DeadZ + PointZ, DeadY + PointY);
    DDone[3] = true;

    const int DGov = GoverningSls(d, DDone);
    static const char* const kDLetters = "ABDE";
    Trace.Add(std::string("UGIĘCIE:  Decyduje kombinacja ") + kDLetters[DGov]);
    R.BattenDeflection = d[DGov];
    // Codes 1 to 4 stand for A, B, D and E, so D is 3 here but 4 in GoverningUlsCombination.
    R.BattenSlsCombination = DGov + 1;
    Trace.Add("ugięcie całkowite u_fin = " + Mm(R.BattenDeflection));

    // For a span of 1.0 m the limit is 5 mm, or 7.5 mm for a renovation. It is stored beside the
    // deflection and not compared with it here.
    R.BattenDeflectionLimit = B.l / 200.0 * (P.Renovation ? 1.5 : 1.0);
    Trace.Add("wartość graniczna ugięcia u_net,fin = " + Mm(R.BattenDeflectionLimit));
}

} // namespace

std::uint8_t ObliczLata(CalcTrace& Trace, const TParametryObliczen& Params,
                        const TDaneDodatkowe& Extra, const TDaneWyboczenia& Buckling,
                        TWynikiObliczen& Wyniki, const Timber03150Service& Timber)
{
    const TParametryObliczen P = Params;
    Trace.Clear();
    const std::string Name = P.TimberClass.Get();
    // The class is looked up before the input is tested, because InputProblem examines its
    // properties too.
    const TKlasaDrewna K = Timber.getTimber03150(Name);
    Trace.Add("Obliczenia statyczno-wytrzymałościowe łat drewnianych");
    const std::string Why = InputProblem(P, Extra, Buckling, K, Timber);
    if (!Why.empty()) return CalcError(Trace, Why);

    // Work on a copy: a result is written back only when every step has succeeded.
    TWynikiObliczen R = Wyniki;
    R.TimberClass = K;
    R.SolidTimber = K.typ == TimberKindSoftwood || K.typ == TimberKindHardwood;
    const TBatten B = BattenOf(P);
    Trace.Add("  drewno klasy " + Name + ",   E0,mean = " + FormatFloat("0", K.E0mean / 1e9) +
              " GPa");
    Trace.Add("");
    Trace.Add("SGN:");
    if (P.CheckStability) Trace.Add("przyjęto długość zwichrzeniową ld =" + F00(B.l));

    // This must come before both limit states: the mass below needs the area, and Serviceability
    // reads the two moments of inertia from R.
    WriteRectSection(R, B.b, B.h);
    R.MassPerMetre = R.Area * K.qk;
    R.BuiltUp = 0;
    R.Km = kKm;

    const TBattenLoads L = BattenLoads(P, Extra, Buckling);
    UltimateLimitState(Trace, P, L, R, Timber);
    Serviceability(Trace, P, B, L, K, R);

    // The governing choice lets a value that is not a number win, so it reaches R and is caught
    // here. A utilisation above 1 or a deflection beyond its limit is a valid result and still
    // returns StatusOk.
    if (!AllFieldsFinite(R)) return CalcError(Trace, "Wynik obliczeń nie jest liczbą skończoną.");
    R.Status = StatusOk;
    Wyniki = R;
    return StatusOk;
}
