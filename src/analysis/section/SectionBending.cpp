// Bending stresses (part by part for members joined by fasteners), bending strengths
// and ratios, lateral-torsional stability and the combined-stress ratios.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "materials/timber/DesignFactors.h"
#include "materials/timber/Timber03150.h"

#include "analysis/common/CalcStatus.h"
#include "analysis/section/SectionCalc.h"
#include "analysis/section/SectionText.h"

namespace {

constexpr double kPi = std::numbers::pi;

const char* Sense(bool compressed) { return compressed ? " (ściskanie)" : " (rozciąganie)"; }

// The branches nearly meet at their limits: 0.9975 against 1 at 0.75, and 0.51 against 0.5102 at
// 1.4. A slenderness of 0, which Stability passes when there is no lateral length, gives 1.
double Kcrit(double lambdaRelM)
{
    if (lambdaRelM <= 0.75) return 1;
    if (lambdaRelM <= 1.4) return 1.56 - 0.75 * lambdaRelM;
    return 1 / (lambdaRelM * lambdaRelM);
}

} // namespace

// Axial check of one part and its trace line: W > 0 is compression, compared with
// f_c,0,d; otherwise tension, compared with f_t,0,d.
void TSectionCalc::PartCheck(int Part, double Sigma, bool Compressed)
{
    // The axial force can reverse the sense of a part. In check 5 a part compressed by 5 MPa under
    // a tension of 8 MPa ends at W = -3 and is compared with Ft0d as 3 MPa in tension.
    double W = Compressed ? Sigma : -Sigma;
    if (Check == 5) W -= R.SigmaT0d;
    if (Check == 6) W += R.SigmaC0d;
    const bool comp = W > 0;
    const double strength = comp ? R.Fc0d : R.Ft0d;
    const double value = comp ? W : -W;
    const double ratio = value / strength;
    if (W > R.Fc0d || -W > R.Ft0d) R.PartExceeded = 1;
    // The governing part carries over from call to call, and on equal ratios the earlier part
    // stays. PartExceeded is likewise only ever raised here, so one failing part is not hidden by
    // a later one that holds.
    if (ratio > R.GoverningPartRatio) {
        R.GoverningPart = Part;
        R.GoverningPartStress = W;
        R.GoverningPartStrength = strength;
        R.GoverningPartRatio = ratio;
    }
    // BendingStresses calls this only for checks 4 to 6, so the last branch means check 6.
    const char* connector =
        Check == 4 ? " = " : (Check == 5 ? " + sigma_y,0,d = " : " + sigma_y,0,c = ");
    const std::string i = std::to_string(Part);
    std::string head =
        G.Shape == kShapeI2 ? (comp ? "  sg_y" : " sg_y") + i + " + sg_z" + i : "  sg" + i;
    Line(head + connector + MPa(value) + " MPa " + ZnakPorownania(value, strength) +
         (comp ? " f_c,0,d = " : " f_t,0,d = ") + MPa(strength) + " MPa");
}

void TSectionCalc::BendingStresses()
{
    // The stresses are computed for every check, as the ratios need them; this flag limits only
    // the trace and the part checks. Tension, strengths and the compression stress must be known
    // by then, because PartCheck reads them.
    const bool check = Check >= 4 && Check <= 6;
    if (check) Line("Zginanie:");
    const double b = G.b, h = G.h;
    switch (G.Shape) {
    case kShapeRect:
        R.SigmaMyd = SigmaZginania(My, b, h);
        R.SigmaMzd = SigmaZginania(Mz, h, b);
        return;
    case kShapeDouble:
        R.SigmaMyd = SigmaZginania(My, 2 * b, h);
        // About z each piece bends on its own, so the pair counts as a width of 2h with depth b,
        // not as one block 2b deep.
        R.SigmaMzd = SigmaZginania(Mz, 2 * h, b);
        return;
    case kShapeSpaced:
    case kShapeTee:
    case kShapeI1:
    case kShapeI2:
        break;
    default:
        R.SigmaMyd = My / S.Wy;
        R.SigmaMzd = Mz / S.Wz;
        return;
    }
    const TGammaParts& qy = S.PartsY;
    const TGammaParts& qz = S.PartsZ;
    // Sense of each part under positive moments: the upper part is compressed, the lower
    // in tension, the web as the side of the neutral axis it lies on. A negative M_y
    // turns them all, which matters where the section is not symmetric about y.
    const bool up[3] = {true, G.Shape != kShapeTee && S.a2 < 0, false};
    const bool compressed[3] = {up[0] != MyNegative, up[1] != MyNegative, up[2] != MyNegative};
    double maxY = 0, maxZ = 0;
    if (G.Shape == kShapeSpaced) {
        R.SigmaMyd = SigmaZginania(My, 2 * b, h);
        // The two members; the gap between them carries no stress.
        const double sigma = qz.gamma[0] * qz.a[0] * Mz / S.Izef;
        // The bending of the member itself, at its edge, which comes on top of the uniform stress
        // in it. Only their sum is compared with the bending strength; PartCheck gets the uniform
        // stress alone. The first member stands for both.
        const double own = 0.5 * qz.d[0] * Mz / S.Izef;
        maxZ = std::max(maxZ, sigma + own);
        if (check) {
            Line("  sg1 = " + MPa(sigma) + " MPa" + Sense(false));
            PartCheck(1, sigma, false);
            Line("  sg_m1 =" + MPa(own) + " MPa");
        }
        R.SigmaMzd = maxZ;
        return;
    }
    // A tee has no third part, so the last entries of the part arrays are not read for it.
    const int parts = G.Shape == kShapeTee ? 2 : 3;
    for (int k = 0; k < parts; ++k) {
        const std::string i = std::to_string(k + 1);
        // The part's axial stress by its distance from the neutral axis; the web of an
        // I section lies above or below that axis, which its sense tells, not its sign.
        const double sy = qy.gamma[k] * std::fabs(qy.a[k]) * My / S.Iyef;
        const double my = 0.5 * qy.d[k] * My / S.Iyef;
        // The largest edge stress of all the parts becomes SigmaMyd, whichever part it occurs in
        // and whether it is tension or compression.
        maxY = std::max(maxY, sy + my);
        if (G.Shape != kShapeI2) {
            if (check) {
                Line("  sg" + i + " = " + MPa(sy) + " MPa" + Sense(compressed[k]));
                PartCheck(k + 1, sy, compressed[k]);
                Line("  sg_m" + i + " =" + MPa(my) + " MPa");
            }
            continue;
        }
        const double sz = qz.gamma[k] * qz.a[k] * Mz / S.Izef;
        // Own bending of the part about z, over its width, as about y over its depth.
        const double mz = 0.5 * qz.d[k] * Mz / S.Izef;
        maxZ = std::max(maxZ, sz + mz);
        if (check) {
            Line("  sg_y" + i + " = " + MPa(sy) + " MPa" + Sense(compressed[k]));
            Line("  sg_z" + i + " = " + MPa(sz) + " MPa" + Sense(compressed[k]));
            // The mean stresses from both axes are added with the same sense, which takes the half
            // of the part where the two act together.
            PartCheck(k + 1, sy + sz, compressed[k]);
            Line("  sg_m,y" + i + " =" + MPa(my) + " MPa");
            Line("  sg_m,z" + i + " =" + MPa(mz) + " MPa");
        }
    }
    R.SigmaMyd = maxY;
    // Only the I2 shape spreads M_z over its parts; for the tee and I1 maxZ is still 0 here, so
    // the plain section modulus is used.
    R.SigmaMzd = G.Shape == kShapeI2 ? maxZ : Mz / S.Wz;
}

void TSectionCalc::BendingRatios()
{
    // Each strength is asked for with the dimension that is the depth for that axis: the height
    // about y, the width about z. Stability and Combined use both strengths, so this must run
    // before them.
    R.FmYd = Timber_.Get_fmd(Incr, ClassName, G.h, Dur, Serv);
    R.FmZd = Timber_.Get_fmd(Incr, ClassName, SizeB, Dur, Serv);
    // The reduction is applied to one axis at a time. With y = 0.6, z = 0.5 and 0.7 the ratios are
    // 0.5 + 0.42 = 0.92 and 0.35 + 0.6 = 0.95, so either one may govern.
    R.Km = (G.Shape == kShapeRect || G.Shape == kShapeDouble) ? 0.7 : 1.0;
    const double y = R.SigmaMyd / R.FmYd, z = R.SigmaMzd / R.FmZd;
    R.Bending1Axial = 0;
    R.Bending1Z = z;
    R.Bending1Y = R.Km * y;
    R.RatioBending1 = R.Bending1Axial + R.Bending1Z + R.Bending1Y;
    R.Bending2Axial = 0;
    R.Bending2Z = R.Km * z;
    R.Bending2Y = y;
    R.RatioBending2 = R.Bending2Axial + R.Bending2Z + R.Bending2Y;
    if (Check >= 4 && Check <= 6) {
        Line("  Wyliczono sigma_m,y,d =" + MPa(R.SigmaMyd) + " MPa");
        Line("  Wyliczono sigma_m,z,d =" + MPa(R.SigmaMzd) + " MPa");
        Line("  Przyjęto k_m = " + F1(R.Km));
    }
}

// The relative slendernesses in bending, λ_rel,m about y and z, of the lateral length
// ld > 0 by the section's shape; the steps go to the trace when Active.
void TSectionCalc::BendingSlenderness(double ld, bool Active, double& ly, double& lz)
{
    auto line = [&](const std::string& t) {
        if (Active) Line(t);
    };
    const TKlasaDrewna& T = R.TimberClass;
    const double E = T.E005, Gm = T.Gmean, J = S.Jtor;
    const double root = std::sqrt(T.E0mean / Gm);
    const double fh = Timber_.Get_fmk_kh(Incr, ClassName, G.h);
    const double fb = Timber_.Get_fmk_kh(Incr, ClassName, SizeB);
    // The critical moment for lateral buckling grows with the square root of the stiffnesses and
    // falls with the length, so ld must not be 0. The factor c scales the modulus E and is 1
    // except for the rectangular shapes.
    auto mcrit = [&](double c, double I) { return kPi / ld * std::sqrt(E * c * I * Gm * J); };
    const double b = G.b, h = G.h;
    if (G.Shape == kShapeRect || G.Shape == kShapeDouble) {
        // For the rectangular shapes these two values serve the trace alone: the general method
        // below overwrites them, and its results are the ones returned.
        ly = std::sqrt(ld * h * R.FmYd * root / (kPi * b * b * E));
        lz = std::sqrt(ld * R.FmZd * root / (kPi * h * E));
        line("wg normy");
        line("  lambda y =" + F2(ly));
        line("  lambda z =" + F2(lz));
        const double my = mcrit(fh / R.FmYd, S.Iz), sy = my / S.Wy;
        const double mz = mcrit(fb / R.FmZd, S.Iy), sz = mz / S.Wz;
        // The ratio of bending strength to critical stress sets the slenderness: 24 MPa against 96
        // MPa gives 0.5, for which Kcrit makes no reduction.
        ly = std::sqrt(fh / sy);
        lz = std::sqrt(fb / sz);
        line("wg metody ogólnej");
        line("  J_tor = " + Cm4(J) + " cm4");
        line("  M_crit,y = " + KNm(my) + " kNm");
        line("  sigma_m,crit,y = " + MPa(sy) + " MPa");
        line("  M_crit,z = " + KNm(mz) + " kNm");
        line("  sigma_m,crit,z = " + MPa(sz) + " MPa");
    } else if (G.Shape == kShapeSpaced) {
        ly = std::sqrt(ld * h * R.FmYd * root / (kPi * b * b * E));
        const double mz = mcrit(1, S.Izef), sz = mz / S.Wz;
        lz = std::sqrt(fb / sz);
        line("  J_tor = " + Cm4(J) + " cm4");
        line("  M_crit,z = " + KNm(mz) + " kNm");
        line("  sigma_m,crit,z = " + MPa(sz) + " MPa");
    } else if (G.Shape <= kShapeI2) {
        // Distance from the neutral axis to the farther outer edge, which turns Iyef into a
        // section modulus. In a tee with h = 0.2, a2 = 0.03 and h1 = 0.05 the edges lie at 0.13
        // and 0.12, so 0.13 counts. The side parts of I2 add no height, so h1 and h3 are absent
        // there.
        double far;
        if (G.Shape == kShapeTee)
            far = std::max(h / 2 + S.a2, h / 2 - S.a2 + G.h1);
        else if (G.Shape == kShapeI1)
            far = std::max(h / 2 - S.a2 + G.h1, S.a2 + h / 2 + G.h3);
        else
            far = std::max(h / 2 - S.a2, h / 2 + S.a2);
        const double my = mcrit(1, S.Iyef), sy = my / (S.Iyef / far);
        ly = std::sqrt(fh / sy);
        const double mz = mcrit(1, S.Iz);
        // The width may differ between the two side parts, so the wider one sets the outermost
        // fibre about z.
        const double wz =
            G.Shape == kShapeI2 ? S.Izef / std::max(b / 2 + G.b3, b / 2 + G.b1) : S.Wz;
        const double sz = mz / wz;
        lz = std::sqrt(fb / sz);
        line("  J_tor = " + Cm4(J) + " cm4");
        line("  M_crit,y = " + KNm(my) + " kNm");
        line("  sigma_m,crit,y = " + MPa(sy) + " MPa");
        line("  M_crit,z = " + KNm(mz) + " kNm");
        line("  sigma_m,crit,z = " + MPa(sz) + " MPa");
    } else {
        // The remaining shapes get a single critical moment, and both axes share the slenderness
        // found from it.
        const double m = mcrit(1, S.Iz), s = m / S.Wz;
        ly = lz = std::sqrt(fh / s);
        line("  J_tor = " + Cm4(J) + " cm4");
        line("  M_crit = " + KNm(m) + " kNm");
        line("  sigma_m,crit = " + MPa(s) + " MPa");
    }
}

bool TSectionCalc::Stability(std::string& Reason)
{
    // The factors are computed for every check, but the trace, the load position and the demand
    // for a positive length apply only when stability is really being checked.
    const bool active = P.CheckStability && (Check == 4 || Check == 6);
    double ld = P.LateralLength;
    if (!std::isfinite(ld)) {
        Reason = "Długość zwichrzenia nie jest liczbą skończoną.";
        return false;
    }
    if (active) {
        Line("Stateczność:");
        if (!std::isfinite(P.LoadLevel)) {
            Reason = "Poziom przyłożenia obciążenia nie jest liczbą skończoną.";
            return false;
        }
        // A load level above 0.499 lengthens ld by two depths, one below -0.499 shortens it by
        // half a depth. For 4 m and a depth of 0.2 m that gives 4.4 m or 3.9 m; levels between
        // leave it alone.
        if (P.LoadLevel > 0.499)
            ld += 2 * S.Depth;
        else if (P.LoadLevel < -0.499)
            ld -= 0.5 * S.Depth;
        Line("  przyjęto ld =" + F2(ld) + " m");
        // Tested after the adjustment, since the subtraction can turn a short positive length into
        // zero or less.
        if (!(ld > 0)) {
            Reason = "Długość obliczeniowa zwichrzenia ld musi być dodatnia.";
            return false;
        }
    }
    // Without a positive length the slendernesses stay 0 and both factors come out as 1, which
    // also keeps the division by ld out of reach.
    double ly = 0, lz = 0;
    if (ld > 0) BendingSlenderness(ld, active, ly, lz);
    R.LambdaRelMY = ly;
    R.KcritY = Kcrit(ly);
    R.LambdaRelMZ = lz;
    R.KcritZ = Kcrit(lz);
    if (active) {
        Line("  lambda y =" + F2(R.LambdaRelMY));
        Line("  kcrit,y =" + F2(R.KcritY));
        Line("  lambda z =" + F2(R.LambdaRelMZ));
        Line("  kcrit,z =" + F2(R.KcritZ));
    }
    return true;
}

void TSectionCalc::Combined()
{
    // Reads only stored values, so tension, strengths, buckling, compression and the bending
    // ratios must all be done first.
    const double y = R.SigmaMyd / R.FmYd, z = R.SigmaMzd / R.FmZd, km = R.Km;
    const double t = R.SigmaT0d / R.Ft0d;
    R.RatioTension0 = R.RatioTension0b = t;
    R.TensionBendZ1 = km * z;
    R.TensionBendY1 = y;
    R.RatioTensionBending1 = t + R.TensionBendZ1 + R.TensionBendY1;
    R.TensionBendZ2 = z;
    R.TensionBendY2 = km * y;
    R.RatioTensionBending2 = t + R.TensionBendZ2 + R.TensionBendY2;

    const double c = R.SigmaC0d / R.Fc0d;
    // A stocky member takes the squared ratio, a slender one the linear ratio raised by its
    // buckling factor. With a ratio of 0.4 the term is 0.16, or 0.4 / 0.8 = 0.5 for a factor of
    // 0.8.
    R.CompressionTermY = LambdaRelY > 0.5 ? R.SigmaC0d / (R.KcY * R.Fc0d) : c * c;
    R.CompressionTermZ = LambdaRelZ > 0.5 ? R.SigmaC0d / (R.KcZ * R.Fc0d) : c * c;
    // The reduction holds only when both axes bend. With M_y alone k is 1, so the second ratio
    // takes the full y next to the z buckling term; the tension ratios above apply Km regardless.
    const double k = (R.SigmaMyd != 0 && R.SigmaMzd != 0) ? km : 1.0;
    R.CompressionBendZ1 = k * z;
    R.CompressionBendY1 = y;
    R.RatioCompressionBending1 = R.CompressionTermY + R.CompressionBendZ1 + R.CompressionBendY1;
    R.CompressionBendZ2 = z;
    R.CompressionBendY2 = k * y;
    R.RatioCompressionBending2 = R.CompressionTermZ + R.CompressionBendZ2 + R.CompressionBendY2;
}
