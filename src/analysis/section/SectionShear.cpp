// Shear (with the notched support), torsion, the combined shear ratios and the
// deflection of the section design.

#include <algorithm>
#include <cmath>

#include "materials/timber/DesignFactors.h"
#include "materials/timber/Timber03150.h"

#include "analysis/section/RoundSection.h"
#include "analysis/section/SectionCalc.h"
#include "analysis/section/SectionText.h"
#include "analysis/section/Torsion.h"

namespace {

// Flats (top a1, bottom a2) of a round section notched at its support to the depth he.
// A notch never gives back what the shape's own flats take away.
void NotchFlats(int shape, double D, double c, double he, bool tensionEdge, double& a1, double& a2)
{
    // Once the notch reaches past the shape's own flats, a1 + a2 = D - he, so the depth he
    // remains. With D = 0.20, c = 0.03 and he = 0.12 the cut is 0.08: a one-flat section gets a1 =
    // 0.03, a2 = 0.05 on the tension edge and a1 = 0.08, a2 = 0 otherwise.
    const double cut = D - he; // depth of the notch measured from the full circle
    switch (shape) {
    case kShapeHalfRound:
        a1 = tensionEdge ? D / 2 : std::max(cut, D / 2);
        a2 = tensionEdge ? std::max(D / 2 - he, 0.0) : 0;
        break;
    case kShapeOneFlat:
        a1 = tensionEdge ? c : std::max(cut, c);
        a2 = tensionEdge ? std::max(cut - c, 0.0) : 0;
        break;
    case kShapeTwoFlats:
        a1 = tensionEdge ? c : std::max(cut - c, c);
        a2 = tensionEdge ? std::max(cut - c, c) : c;
        break;
    default:
        a1 = 0;
        a2 = std::max(cut, 0.0);
        break;
    }
}

void OwnFlats(int shape, double D, double c, double& a1, double& a2)
{
    a1 = a2 = 0;
    if (shape == kShapeHalfRound) a1 = D / 2;
    if (shape == kShapeOneFlat) a1 = c;
    if (shape == kShapeTwoFlats) a1 = a2 = c;
}

} // namespace

// Has to run before TorsionStep, which reads R.Fvd and R.ShearStress. On false, Reason holds the
// message and R.ShearStress keeps its earlier value.
bool TSectionCalc::Shear(std::string& Reason)
{
    R.Fvd = Timber_.Get_fvd(ClassName, Dur, Serv);
    const bool lines = Check == 7 || Check == 9;
    if (lines) Line("Ścinanie:");
    const double b = G.b, h = G.h, c = std::max(G.c, 0.0);
    const bool round = G.Shape >= kShapeRound;
    double tau = 0;
    // The notch counts in check 7 alone; other checks take the full depth with Kv = 1.
    if (P.NotchedSupport && Check == 7) {
        double he = P.EffectiveHeight / 100;
        if (!(he > 0)) {
            Reason = "Efektywna wysokość przekroju he musi być dodatnia.";
            return false;
        }
        he = std::min(he, h); // an effective height above the depth is no notch
        // 0.75 is 1.5 / 2, the parabolic peak with V shared by two widths b. For V = 12 kN, b =
        // 0.1 and he = 0.2 the rectangle gets 0.9 MPa, the other straight-sided shapes 0.45 MPa.
        if (G.Shape == kShapeRect)
            tau = 1.5 * V / (b * he);
        else if (!round)
            tau = 0.75 * V / (b * he);
        else {
            double a1, a2;
            NotchFlats(G.Shape, h, c, he, P.NotchOnTensionEdge != 0, a1, a2);
            TRoundSection rs;
            if (!RoundSectionProps(h, a1, a2, V, 0, rs)) {
                Reason = "Podcięcie nie pozostawia przekroju.";
                return false;
            }
            tau = rs.tau1;
        }
        R.Kv = 1;
        if (P.NotchOnTensionEdge) {
            // Kv is stored and printed here; neither tau nor Fvd is multiplied by it.
            R.Kv = GetKv(R.SolidTimber != 0, h, he, P.ChamferLength / 100, P.ChamferStart / 100);
            if (!(R.Kv > 0)) {
                Reason = "Nie można wyznaczyć współczynnika k_v dla podanego podcięcia.";
                return false;
            }
        }
        Line("  k_v = " + F3(R.Kv));
    } else {
        R.Kv = 1;
        if (G.Shape == kShapeRect)
            tau = 1.5 * V / (b * h);
        else if (G.Shape <= kShapeSpaced)
            tau = 0.75 * V / (b * h);
        else if (!round) {
            // Shear formula V·S / (b·I). The web term is the first moment of a strip of width b
            // and height h/2 + S.a2 about its end: h = 0.2, S.a2 = 0.01 and b = 0.05 give 0.11² ·
            // 0.05 / 2 = 0.0003025 m3.
            const TGammaParts& q = S.PartsY;
            const double web = (h / 2 + S.a2) * (h / 2 + S.a2) * b / 2;
            tau = V * (web + q.gamma[2] * q.A[2] * q.a[2]) / (b * S.Iyef);
        } else {
            double a1, a2;
            OwnFlats(G.Shape, h, c, a1, a2);
            TRoundSection rs;
            if (!RoundSectionProps(h, a1, a2, V, 0, rs)) {
                Reason = "Ścięcia nie pozostawiają przekroju.";
                return false;
            }
            tau = rs.tau1;
            if (lines) Line("  S_y= " + Cm3(rs.Sy) + " cm3");
        }
    }
    R.ShearStress = tau;
    if (lines) Line("  tau_y= " + MPa(tau) + " MPa");
    return true;
}

// S.Wtor, R.Fvd and R.Ft90d are divisors and must be nonzero by now. The ratios are filled
// whatever the check; the trace lines appear for 8 and 9 only.
void TSectionCalc::TorsionStep()
{
    R.TorsionStress = Mtor / S.Wtor;
    if (Check == 8 || Check == 9) {
        Line("Skręcanie:");
        if (G.Shape == kShapeRect || G.Shape == kShapeDouble) {
            Line("  eta =" + F2(S.Eta));
            Line("  alfa =" + F3(TorsionAlfa(G.b, G.h)));
            Line("  beta =" + F3(TorsionBeta(G.b, G.h)));
        }
        Line("  J_tor = " + Cm4(S.Jtor) + " cm4");
        Line("  W_tor = " + Cm3(S.Wtor) + " cm3");
        Line("  tau_tor = " + MPa(R.TorsionStress) + " MPa");
    }
    const double shear = R.ShearStress / R.Fvd;
    R.RatioTorsion = R.TorsionStress / R.Fvd;
    R.RatioShearSquared = shear * shear;
    // Torsion enters linearly, shear squared: ratios of 0.4 and 0.5 combine to 0.4 + 0.25 = 0.65.
    R.RatioTorsionShear = R.RatioTorsion + R.RatioShearSquared;
    // Typed stresses; f_t,90,d already carries the volume factor of glued timber.
    const double typed = P.TauD * 1e6 / R.Fvd;
    R.RatioShearTyped = typed * typed;
    R.RatioTension90 = P.SigmaT90d * 1e6 / R.Ft90d;
    R.RatioShearTension90 = R.RatioShearTyped + R.RatioTension90;
}

// True means the values were computed, not that DeflGov stays within DeflGovLimit; both are stored
// in mm without being compared.
bool TSectionCalc::Deflection(std::string& Reason)
{
    const double span = P.EffectiveSpan;
    if (Check == 11 && !(span > 0)) {
        Reason = "Rozpiętość obliczeniowa leff musi być dodatnia.";
        return false;
    }
    R.DeflGovLimit = GraniczneUgiecie(P.Renovation != 0, P.DeflectionLimit, span) * 1000;
    if (Check == 11) Line("   u_net,fin = " + F3(R.DeflGovLimit) + " mm");
    const double kdef = GetKdef(Dur, Serv);
    const double E = R.TimberClass.E0mean;
    // Midspan deflection 5/48 · M · L² / (E·I) of a simply supported beam under uniform load,
    // raised by creep. For 4 m, kdef = 0.6 and E = 11 GPa f is about 2.42e-7, so 5 kNm with AlphaK
    // = 1 and Iy = 1e-4 m4 gives 12.1 mm.
    const double f = span * span * 5.0 / 48 * (1 + kdef) / E * 1000; // mm per (N·m/m⁴)
    const double uy = f * X.AlphaK * X.Myk * 1000 / S.Iy;
    const double uz = f * X.AlphaKz * X.Mzk * 1000 / S.Iz;
    R.DeflGov = std::sqrt(uy * uy + uz * uz);
    if (Check == 11) {
        Line("  u,net,y =" + F2(uy) + " mm");
        Line("  u,net,z =" + F2(uz) + " mm");
        Line("  u,net =" + F2(R.DeflGov) + " mm");
    }
    return true;
}
