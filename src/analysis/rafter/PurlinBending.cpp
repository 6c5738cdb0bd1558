/*
 * Turns one load combination into bending moments, stresses and two utilisation ratios for a
 * purlin bent about both axes. The variable vertical loads are ranked, reduced and added to the
 * dead load, while the horizontal load enters unreduced. The support type then selects the moment
 * formulas, and the stresses are divided by strengths that depend on the duration class found on
 * the way. The caller's Res doubles as working store: the moments written there are read back for
 * the stresses, so moments must come first. The trace is optional and changes no number.
 */
#include "analysis/rafter/PurlinBending.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/text/NumberFormat.h"

#include "materials/timber/DesignFactors.h"
#include "materials/timber/Timber03150.h"

#include "analysis/common/TraceNumbers.h"

using namespace tracefmt;

bool PurlinWithCantilever(const TParametryObliczen& Par, const TDaneWyboczenia& Buckling)
{
    const int t = Par.PurlinType;
    return (t == 2 || t == 4 || t == 5) && Buckling.PurlinCantilever != 0;
}

double MomentPrzeslaZeWspornikiem(double A, double B, double Q)
{
    if (Q == 0) return 0;
    // Moments about the support beside the cantilever give the reaction at the other one. With A =
    // 4, B = 1, Q = 8: R = 40 - 25 = 15, x0 = 1.875 and the result is 14.06, against 16 for the
    // same span without a cantilever. A negative Q flips R but not x0, so the moment comes out
    // negative.
    const double R = Q * (A + B) - Q * (A + B) * (A + B) / (2 * A); // far support
    const double x0 = R / Q; // where the shear in the span is zero
    if (x0 <= 0) return 0;   // the whole span hogs
    if (x0 >= A) return Q * B * B / 2;
    return R * x0 - Q * x0 * x0 / 2;
}

TPurlinPsi PurlinPsi(double S, double Wz, double Q)
{
    TPurlinPsi p;
    // An uplift counts as zero when the loads are ranked, yet its factor is still applied to the
    // negative value later. For S = 2, Wz = 1, Q = 0.5 the snow leads and the factored sum is 2 +
    // 0.9 + 0.4 = 3.3.
    const double W0 = std::max(0.0, Wz);
    if (Q > std::max({S, 0.0, Wz})) {
        p.Q = 1.0;
        if (W0 >= S)
            p.W = 0.9, p.S = 0.8;
        else
            p.S = 0.9, p.W = 0.8;
    } else if (S > std::max({Q, 0.0, Wz})) {
        p.S = 1.0;
        if (W0 >= Q)
            p.W = 0.9, p.Q = 0.8;
        else
            p.Q = 0.9, p.W = 0.8;
    } else {
        p.W = 1.0;
        if (S > Q)
            p.S = 0.9, p.Q = 0.8;
        else
            p.Q = 0.9, p.S = 0.8;
    }
    return p;
}

double SprawdzZginanieUkosne(CalcTrace* Lines, const TParametryObliczen& Par,
                             const TDaneWyboczenia& Buckling, double G, double S, double Wz,
                             double Wy, double Q, double Ly, double Lz, double Lwy, double Lwz,
                             TWynikiObliczen& Res, const Timber03150Service& Timber)
{
    const double b = Par.Width, h = Par.Height;
    const int Type = Par.PurlinType;
    const bool Cant = PurlinWithCantilever(Par, Buckling);
    const TPurlinPsi Psi = PurlinPsi(S, Wz, Q);
    // G carries no reduction factor; only the three variable loads compete for the leading place.
    const double qz = G + Psi.S * S + Psi.W * Wz + Psi.Q * Q;
    const double qy = Wy;

    // A pure cantilever has one critical section, so span and support get the same moment and
    // PurlinSupportGoverns stays 0. The factor 1000 turns kN·m into N·m.
    if (Type == 6) {
        Res.MySpan = Res.MySupport = 0.5 * qz * Lwy * Lwy * 1000;
        Res.MzSpan = Res.MzSupport = 0.5 * qy * Lwz * Lwz * 1000;
    } else if (Cant) {
        Res.MySpan = MomentPrzeslaZeWspornikiem(Ly, Lwy, 1000 * qz);
        Res.MzSpan = MomentPrzeslaZeWspornikiem(Lz, Lwz, 1000 * qy);
        Res.MySupport = 0.5 * qz * Lwy * Lwy * 1000;
        Res.MzSupport = 0.5 * qy * Lwz * Lwz * 1000;
    } else {
        Res.MySpan = 0.125 * qz * Ly * Ly * 1000;
        Res.MzSpan = 0.125 * qy * Lz * Lz * 1000;
        // The support moments are read again below whatever the type, so they must be cleared here
        // or values already held in Res would enter the stresses.
        Res.MySupport = Res.MzSupport = 0;
    }

    // Governing duration class from the stress parts of the simple formulas.
    const double c = Type == 6 ? 0.5 : 0.125;
    const auto Sy = [&](double M) { return std::abs(SigmaZginania(M, b, h)); };
    // Bending about z swaps width and height, because the width is then the depth of the section.
    const auto Sz = [&](double M) { return std::abs(SigmaZginania(M, h, b)); };
    const double ky = c * Ly * Ly * 1000, kz = c * Lz * Lz * 1000;
    const double SigG = Sy(ky * G);
    const double SigS = Sy(ky * Psi.S * S);
    const double SigW = Sy(ky * Psi.W * Wz) + Sz(kz * Wy);
    const double SigQ = Sy(ky * Psi.Q * Q);
    int Duration = 0;
    // A variable load sets the class only when its stress exceeds that of the dead load; otherwise
    // class 0 stays. Wind gives 3 and Q gives 2, while snow gives 2 or 3 depending on
    // SnowMediumTerm. Stresses of 2 from G, 3 from S and 1 from wind therefore leave the choice to
    // the snow setting.
    if (std::max({SigS, SigW, SigQ}) > SigG) {
        if (std::max(SigW, SigQ) > SigS)
            Duration = SigW > SigQ ? 3 : 2;
        else
            Duration = Par.SnowMediumTerm ? 2 : 3;
    }

    const double SyS = SigmaZginania(Res.MySpan, b, h), SzS = SigmaZginania(Res.MzSpan, h, b);
    const double SyP = SigmaZginania(Res.MySupport, b, h), SzP = SigmaZginania(Res.MzSupport, h, b);
    // The two maxima are taken independently, so the y stress may come from the support and the z
    // stress from the span. Their combination is then at least as severe as either section alone.
    Res.SigmaMyd = std::max(std::abs(SyS), std::abs(SyP));
    Res.SigmaMzd = std::max(std::abs(SzS), std::abs(SzP));
    Res.PurlinSupportGoverns = std::abs(SyP) > std::abs(SyS) ? 1 : 0;

    const std::string Name = Par.TimberClass.Get();
    const bool Kh = Par.StrengthIncrease != 0;
    Res.FmYd = Timber.Get_fmd(Kh, Name, h, Duration, Par.ServiceClass);
    // The size passed on is the depth in the bending direction, h for y and b for z, matching the
    // swap in the stresses.
    Res.FmZd = Timber.Get_fmd(Kh, Name, b, Duration, Par.ServiceClass);
    // Each ratio reduces the other axis by 0.7. With 0.8 about y and 0.5 about z, this one gives
    // 0.56 + 0.5 = 1.06 and the next 0.8 + 0.35 = 1.15, which is returned.
    Res.RatioBending2 = 0.7 * Res.SigmaMyd / Res.FmYd + Res.SigmaMzd / Res.FmZd;
    Res.RatioBending1 = Res.SigmaMyd / Res.FmYd + 0.7 * Res.SigmaMzd / Res.FmZd;

    if (Lines) {
        std::string Class;
        KlasaObciazeniaName(Duration, Class);
        Lines->Add("  przyjęto klasę trwania obciążenia - " + Class);
        Lines->Add([&] {
            return "  obciążenia obliczeniowe: - pionowe " + F000(qz) + " kN/m; - poziome " +
                   F000(qy) + " kN/m;";
        });
        const auto Pair = [&](double My, double Mz, double SigY, double SigZ) {
            Lines->Add([&] {
                return "   My = " + F00(My / 1000) + " kNm;   sigma_m,y,d = " + F000(SigY / 1e6) +
                       " MPa;   f_m,y,d = " + F000(Res.FmYd / 1e6) + " MPa";
            });
            Lines->Add([&] {
                return "   Mz = " + F00(Mz / 1000) + " kNm;   sigma_m,z,d = " + F000(SigZ / 1e6) +
                       " MPa;   f_m,z,d = " + F000(Res.FmZd / 1e6) + " MPa";
            });
        };
        if (Cant) Lines->Add("  na odcinku przęsłowym:");
        // The trace prints the signed stresses of each section, whereas Res keeps only the larger
        // magnitudes.
        Pair(Res.MySpan, Res.MzSpan, SyS, SzS);
        if (Cant) {
            Lines->Add("  nad podporą (słupem):");
            Pair(Res.MySupport, Res.MzSupport, SyP, SzP);
        }
    }
    return std::max(Res.RatioBending1, Res.RatioBending2);
}
