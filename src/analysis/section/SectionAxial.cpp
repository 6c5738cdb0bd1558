// Tension along the grain, strengths across the grain, buckling and the compression
// stress of the section design.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "materials/timber/DesignFactors.h"
#include "materials/timber/Timber03150.h"

#include "analysis/section/SectionCalc.h"
#include "analysis/section/SectionText.h"

namespace {

constexpr double kPi = std::numbers::pi;

// The root stays real for the two betaC values used here, as k exceeds lambdaRel. With lambdaRel =
// 1 and betaC = 0.2, k is 1.05 and the factor 1 / (1.05 + 0.320) = 0.73. At lambdaRel = 0.5 the
// formula gives exactly 1; below that it would exceed 1, hence the cap.
double BucklingFactor(double lambdaRel, double betaC, double& k)
{
    k = 0.5 * (1 + betaC * (lambdaRel - 0.5) + lambdaRel * lambdaRel);
    return std::min(1.0, 1 / (k + std::sqrt(k * k - lambdaRel * lambdaRel)));
}

} // namespace

void TSectionCalc::Tension()
{
    // Computed for every check, though traced for three: the part checks in bending and the
    // combined ratios read this stress and Ft0d, so both must be set before them.
    R.SigmaT0d = Nt / S.A;
    if (Check == 1 || Check == 0 || Check == 5) {
        Line("Rozciąganie równoległe do włókien:");
        Line((Check == 1 ? "  Wyliczono sigma_y,0,t =" : "  Wyliczono sigma_y,0,d =") +
             MPa(R.SigmaT0d) + " MPa");
    }
    R.Ft0d = Timber_.Get_ft0d(Incr, ClassName, SizeB, Dur, Serv);
}

void TSectionCalc::Strengths()
{
    const double volume = G.h * G.h * SizeB; // stressed volume, m³
    R.Ft90d = Timber_.Get_ft90d(ClassName, Dur, Serv);
    if (R.SolidTimber) {
        R.Kvol = 1;
    } else {
        // A height of 0.2 m and a width of 0.1 m give 0.004 m³ and a factor of 2.5^0.2 = 1.20; a
        // volume above 0.01 m³ lowers the strength instead. Kvol keeps the inverse of this factor.
        R.Ft90d *= std::pow(0.01 / volume, 0.2);
        R.Kvol = std::pow(volume / 0.01, 0.2);
    }
    if (Check == 2 || Check == 6) Line("Ściskanie równoległe do włókien:");
    R.Fc0d = Timber_.Get_fc0d(ClassName, Dur, Serv);
    R.Fc90d = Timber_.Get_fc90d(ClassName, Dur, Serv);
    const double alpha = P.BearingAngle * kPi / 180;
    const double s = std::sin(alpha), c = std::cos(alpha);
    // At 0° this gives Fc0d and at 90° Fc90d. With 12 and 3 MPa at 30° it is 12 / (4 · 0.25 +
    // 0.75) = 6.86 MPa.
    R.FcAlphad = R.Fc0d / (R.Fc0d / R.Fc90d * s * s + c * c);
    R.Kc90 = GetKc90(P.BearingEdgeDistance, P.BearingLength, P.BearingSpacing);
    if (Check == 3) {
        if (P.BearingPerpendicular) {
            Line("Ściskanie prostopadłe:");
            Line("  k_c_90 = " + F3(R.Kc90));
            Line("  f_c,90,d = " + MPa(R.Fc90d) + " MPa");
        } else {
            Line("Ściskanie skośne:");
            Line("  f_c,0,d = " + MPa(R.Fc0d) + " MPa");
            Line("  f_c,90,d = " + MPa(R.Fc90d) + " MPa");
        }
    }
}

bool TSectionCalc::Buckling(std::string& Reason)
{
    const bool compression = Check == 2 || Check == 6;
    const double ley = P.BucklingLengthY, lez = P.BucklingLengthZ;
    // Written as a negation so that NaN is refused too. The other checks go on with such lengths,
    // because their buckling values are not what is being checked.
    if (compression && !(ley >= 0 && lez >= 0)) {
        Reason = "Długości wyboczeniowe nie mogą być ujemne.";
        return false;
    }
    auto line = [&](const std::string& t) {
        if (compression) Line(t);
    };
    const TKlasaDrewna& T = R.TimberClass;
    const double E = T.E005;

    const double lambdaY = ley / std::sqrt(S.Iy / S.A);
    line("  lambda y = " + F2(lambdaY));
    // A zero length would divide by zero in the critical stress, so the relative slenderness stays
    // 0 and the buckling factor becomes 1.
    LambdaRelY = 0;
    if (lambdaY > 0) {
        const double crit = kPi * kPi * E / (lambdaY * lambdaY);
        line("  sigma_c,crit,y = " + MPa(crit) + " MPa");
        LambdaRelY = std::sqrt(T.fc0k / crit);
    }
    line("  lambda_rel,y = " + F3(LambdaRelY));

    double lambdaZ;
    if (G.Shape == kShapeSpaced) {
        line(" smukłość pręta wg 6.4.5.a");
        const double b = G.b, a = G.a, h = G.h;
        // Both members taken as one rigid section about z, less the gap: with b = 0.05 and a = 0.1
        // the bracket is 0.2³ - 0.1³ = 0.007.
        const double I = (std::pow(2 * b + a, 3) - a * a * a) * h / 12;
        const double A = 2 * b * h;
        const double lambda = lez / std::sqrt(I / A);
        line("     lambda = " + F2(lambda));
        // The slenderness of a single member between its connections, at least 30: l1 = 0.6 with b
        // = 0.05 gives 41.6, while l1 = 0.3 would give 20.8 and is raised to 30.
        const double lambda1 = std::max(30.0, G.l1 * std::sqrt(12.0) / b);
        line("     lambda1 = " + F2(lambda1));
        const double eta = GetEta(Dur, P.FastenerKind != 1);
        line("     przyjęto eta = " + F2(eta));
        lambdaZ = std::sqrt(lambda * lambda + eta * lambda1 * lambda1);
        if (!Column_) line("     lambda z = lambda_ef = " + F2(lambdaZ));
    } else {
        lambdaZ = lez / std::sqrt(S.Iz / S.A);
        line("  lambda z = " + F2(lambdaZ));
    }
    R.LambdaY = lambdaY;
    R.LambdaZ = lambdaZ;

    // A column is not held to a slenderness limit, so its ratios are not set here. For the other
    // elements a limit of zero or less is an error only under compression; elsewhere the ratios
    // become 0 instead of dividing by it.
    if (!Column_) {
        const double limit = P.SlendernessLimit;
        if (!std::isfinite(limit)) {
            Reason = "Smukłość graniczna nie jest liczbą skończoną.";
            return false;
        }
        if (limit > 0) {
            R.LambdaYRatio = lambdaY / limit;
            R.LambdaZRatio = lambdaZ / limit;
        } else if (compression) {
            Reason = "Smukłość graniczna musi być dodatnia.";
            return false;
        } else {
            R.LambdaYRatio = R.LambdaZRatio = 0;
        }
    }

    LambdaRelZ = 0;
    if (lambdaZ > 0) {
        const double crit = kPi * kPi * E / (lambdaZ * lambdaZ);
        line("  sigma_c,crit,z = " + MPa(crit) + " MPa");
        LambdaRelZ = std::sqrt(T.fc0k / crit);
    }
    line("  lambda_rel,z = " + F3(LambdaRelZ));

    const double betaC = R.SolidTimber ? 0.2 : 0.1;
    double ky, kz;
    R.KcY = BucklingFactor(LambdaRelY, betaC, ky);
    R.KcZ = BucklingFactor(LambdaRelZ, betaC, kz);
    line("  k_y = " + F3(ky));
    line("  k_z = " + F3(kz));
    line("  k_c,y = " + F3(R.KcY));
    line("  k_c,z = " + F3(R.KcZ));
    // Combined switches its compression term at the same 0.5, so the flags and that choice must
    // change together.
    R.SlenderY = LambdaRelY > 0.5 ? 1 : 0;
    R.SlenderZ = LambdaRelZ > 0.5 ? 1 : 0;
    return true;
}

bool TSectionCalc::Compression(std::string& Reason)
{
    if (P.SectionWeakening && Check == 2) {
        // The net area is entered in cm², while the section values are in m².
        const double An = P.NetArea / 1e4;
        if (!std::isfinite(An)) {
            Reason = "Pole przekroju netto nie jest liczbą skończoną.";
            return false;
        }
        // A net area typed as exactly three quarters of the gross one counts as reaching it.
        const bool small = An < 0.75 * S.A * (1 - 1e-12);
        double Ad;
        // For a gross area of 200 cm² the threshold is 150. A net area of 120 gives 120 in case 0,
        // 160 in case 1 and 120 otherwise; a net area of 180 gives 200, 200 and 180. The factor
        // 4/3 makes case 1 reach the gross area without a jump at the threshold.
        switch (P.WeakeningCase) {
        case 0:
            Ad = small ? An : S.A;
            break;
        case 1:
            Ad = small ? 4.0 / 3 * An : S.A;
            break;
        default:
            Ad = An;
            break;
        }
        if (!(Ad > 0)) {
            Reason = "Pole przekroju netto musi być dodatnie.";
            return false;
        }
        // A net area is never larger than the gross one.
        Ad = std::min(Ad, S.A);
        R.SigmaC0d = Nc / Ad;
        R.DesignArea = Ad;
        Line(" powierzchnia obliczeniowa Ad = " + Cm2(Ad) + " cm2");
    } else {
        R.SigmaC0d = Nc / S.A;
    }
    // Buckling must have run before this, since it sets both divisors. They are at most 1, so
    // these stresses are never below SigmaC0d.
    R.SigmaC0dByKcY = R.SigmaC0d / R.KcY;
    R.SigmaC0dByKcZ = R.SigmaC0d / R.KcZ;
    return true;
}
