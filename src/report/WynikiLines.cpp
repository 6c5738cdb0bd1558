/*
 * Turns a finished calculation into the text lines of a report block. BuildWynikiLines resets the
 * block, stops after the status text if the calculation failed, and otherwise picks the writer by
 * element kind: a function of the roof, beam or fastener modules, or WynikiBuilder for the checks
 * of a single section. They share one LineWriter, so the order of the calls is the order on the
 * page, and its count is stored in Block.Count at the end. Strengths and ratios come ready from
 * the result; the code here chooses which of them to print and in which formula.
 */
#include "report/WynikiLines.h"

#include <algorithm>

#include "model/record/ElementTexts.h"
#include "model/text/NumberFormat.h"

#include "analysis/common/CalcStatus.h"

#include "report/BeamResults.h"
#include "report/CheckLines.h"
#include "report/LineWriter.h"
#include "report/ReportTexts.h"
#include "report/RoofResults.h"

namespace {

// Stresses and strengths in the result are in Pa and are divided by this for printing. Stresses
// taken from the parameters (SigmaT90d, SigmaC90d, TauD) are already in MPa and must not be
// divided.
constexpr double kMPa = 1'000'000;
// Above this slenderness the check about that axis is replaced by the failure line.
constexpr double kMaxSlenderness = 200;

// Writes the block of one section check. It keeps references to the writer, the parameters and the
// result, so these must outlive it. The moments are copied, and an exact comparison with 0 decides
// which formulas appear; a negative moment counts as present.
class WynikiBuilder {
public:
    WynikiBuilder(LineWriter& W, const TParametryObliczen& P, const TDaneDodatkowe& D,
                  const TWynikiObliczen& R)
        : w_(W), p_(P), d_(D), r_(R), gr_(P.SlendernessLimit), my_(P.My), mz_(P.Mz)
    {
    }

    // The numbers are those of Par.CheckKind, but BuildWynikiLines also passes 2, 6 and 11 itself,
    // so renumbering a case means changing those calls too. An unknown number writes nothing.
    void Section(int CheckKind)
    {
        switch (CheckKind) {
        case 0:
            Tension0();
            break;
        case 1:
            Tension90();
            break;
        case 2:
            Compression0();
            break;
        case 3:
            Compression90();
            break;
        case 4:
            Bending();
            break;
        case 5:
            BendingTension();
            break;
        case 6:
            BendingCompression();
            break;
        case 7:
            Shear();
            break;
        case 8:
            Torsion();
            break;
        case 9:
            TorsionShear();
            break;
        case 10:
            ShearTension90();
            break;
        case 11:
            Deflection();
            break;
        default:
            break;
        }
    }

private:
    // The line patterns.
    void S(const std::string& a, double sigma, const std::string& b, double f)
    {
        StressCheckLine(w_, a, sigma, b, f);
    }
    // Compares with the limit set in the parameters, gr_, and not with kMaxSlenderness. With gr_ =
    // 150 a slenderness of 170 fails this line, yet its strength check is still printed; above 200
    // the failure line takes the place of that check.
    void Lambda(const std::string& a, double l)
    {
        w_.Add(a + F2(l) + SignText(l, gr_) + " %Sl%N%Dc%N = " + F0(gr_) + PctText(l, gr_),
               ConditionColor(l, gr_));
    }
    void R(const std::string& a, double r) { RatioCheckLine(w_, a, r); }
    void T(const std::string& a, double t1, double t2, double r) { SumCheckLine(w_, a, t1, t2, r); }
    void T(const std::string& a, double t1, double t2, double t3, double r)
    {
        SumCheckLine(w_, a, t1, t2, t3, r);
    }
    void P(const std::string& a, double sigma, const std::string& b, double f)
    {
        StressPairLine(w_, a, sigma, b, f);
    }
    void FailY()
    {
        w_.Add("przekroczona maksymalna smukłość względem osi y", ConditionColor(r_.LambdaY, gr_));
    }
    void FailZ()
    {
        w_.Add("przekroczona maksymalna smukłość względem osi z", ConditionColor(r_.LambdaZ, gr_));
    }
    void D()
    {
        DeflectionLine(w_, p_.Renovation != 0, p_.DeflectionLimit, r_.DeflGov, r_.DeflGovLimit);
    }

    // Exactly 200 still counts as within the limit.
    bool OverY() const { return r_.LambdaY > kMaxSlenderness; }
    bool OverZ() const { return r_.LambdaZ > kMaxSlenderness; }

    // "; M_y = ..; M_z = .." after an axial force.
    std::string MomentParts() const
    {
        // Each part brings its own leading separator, so the result can be appended straight to
        // the axial force and is empty when both moments are zero.
        std::string s;
        if (my_ != 0) s += ";    M%Dy%N = " + F2(my_) + " kNm";
        if (mz_ != 0) s += ";    M%Dz%N = " + F2(mz_) + " kNm";
        return s;
    }
    void BendingStressPairs()
    {
        if (my_ != 0)
            P("%Ss%N%Dm,y,d%N = ", r_.SigmaMyd / kMPa, " MPa,     f%Dm,y,d%N = ", r_.FmYd / kMPa);
        if (mz_ != 0)
            P("%Ss%N%Dm,z,d%N = ", r_.SigmaMzd / kMPa, " MPa,     f%Dm,z,d%N = ", r_.FmZd / kMPa);
    }
    void KmLine() { w_.Add("k%Dm%N = " + F2(r_.Km)); }

    // Corner point of a built-up section, against the larger of the two sums.
    void Point(double Limit, const std::string& Compression, const std::string& Tension)
    {
        // The corner point is printed only if it is flagged as exceeded and is worse than the sums
        // already shown. With a Limit of 1.05 a part ratio of 1.12 gets its line, while 1.02 or
        // exactly 1.05 does not.
        if (!r_.PartExceeded || !(Limit < r_.GoverningPartRatio)) return;
        // Compression and Tension are the endings of the formula after the part number; a positive
        // stress selects the compression one, zero or a negative stress the tension one.
        w_.Add("%Ss%N%D" + std::to_string(r_.GoverningPart) +
                   (r_.GoverningPartStress > 0 ? Compression : Tension) +
                   F3(r_.GoverningPartRatio) + SignText(r_.GoverningPartRatio, 1) + "1",
               ConditionColor(r_.GoverningPartRatio, 1));
    }
    void Stability()
    {
        if (!p_.CheckStability) return;
        w_.Head("Warunek stateczności:");
        // The y lines also appear when both moments are zero, so the heading is never left without
        // a check below it.
        if (my_ != 0 || mz_ == 0) {
            w_.Add("k%Dcrit,y%N = " + F3(r_.KcritY));
            // The factor reduces the strength on the right and leaves the stress alone: k_crit 0.8
            // with 16 MPa prints a limit of 12.8 MPa.
            S("%Ss%N%Dm,y,d%N = ", r_.SigmaMyd / kMPa,
              "k%Dcrit,y%N·f%Dm,y,d%N = ", r_.KcritY * r_.FmYd / kMPa);
        }
        if (mz_ != 0) {
            w_.Add("k%Dcrit,z%N = " + F3(r_.KcritZ));
            S("%Ss%N%Dm,z,d%N = ", r_.SigmaMzd / kMPa,
              "k%Dcrit,z%N·f%Dm,z,d%N = ", r_.KcritZ * r_.FmZd / kMPa);
        }
    }

    void Tension0()
    {
        w_.Head("%URozciąganie równoległe:%N");
        w_.Add("N%Dt%N = " + F2(p_.Nt) + " kN");
        S("%Ss%N%Dt,0,d%N = ", r_.SigmaT0d / kMPa, " f%Dt,0,d%N = ", r_.Ft0d / kMPa);
    }

    void Tension90()
    {
        w_.Head("%URozciąganie prostopadłe:%N");
        const double sigma = p_.SigmaT90d;
        const double f = r_.Ft90d / kMPa;
        // Only the label depends on the timber. The number is Ft90d in both cases and no volume
        // factor is multiplied in here.
        const std::string b =
            r_.SolidTimber ? " f%Dt,90,d%N = " : " f%Dt,90,d%N·(V%D0%N/V)%I0.2%N= ";
        w_.Add("%Ss%N%Dt,90,d%N = " + F2(sigma) + " MPa " + SignText(sigma, f) + b + F2(f) +
                   " MPa" + PctText(sigma, f),
               ConditionColor(sigma, f));
    }

    void Compression0()
    {
        w_.Head("%UŚciskanie równoległe:%N");
        w_.Add("N%Dc%N = " + F2(p_.Nc) + " kN");
        w_.Head("Warunek smukłości:");
        Lambda("%Sl%N%Dy%N = ", r_.LambdaY);
        Lambda("%Sl%N%Dz%N = ", r_.LambdaZ);
        w_.Head("Warunek nośności:");
        if (p_.SectionWeakening)
            w_.Add("powierzchnia obliczeniowa A%Dd%N = " +
                   FormatFloat("0.0", r_.DesignArea * 10'000) + " cm%I2%D");
        // The k_c line is left out when both axes are over the limit. With one axis over, only the
        // factor of the other is shown, since the failed axis has no formula that would use it.
        if (!OverY() || !OverZ()) {
            std::string s;
            if (!OverY()) s += "k%Dc,y%N = " + F3(r_.KcY) + ";   ";
            if (!OverZ()) s += "k%Dc,z%N = " + F3(r_.KcZ);
            w_.Add(s);
        }
        // The left side is SigmaC0dByKcY and the right side the plain strength, so k_c must not be
        // applied to Fc0d as well.
        if (OverY())
            FailY();
        else
            S("%Ss%N%Dc,y,d%N = ", r_.SigmaC0dByKcY / kMPa, " f%Dc,0,d%N = ", r_.Fc0d / kMPa);
        if (OverZ())
            FailZ();
        else
            S("%Ss%N%Dc,z,d%N = ", r_.SigmaC0dByKcZ / kMPa, " f%Dc,0,d%N = ", r_.Fc0d / kMPa);
    }

    void Compression90()
    {
        const double sigma = p_.SigmaC90d;
        if (p_.BearingPerpendicular) {
            w_.Head("%UŚciskanie prostopadłe:%N");
            w_.Add("k%Dc,90%N = " + F2(r_.Kc90) + ";   f%Dc,90,d%N = " + F2(r_.Fc90d / kMPa) +
                   " MPa");
            // Here the factor stands on the strength side: k_c,90 of 1.5 with 2.5 MPa gives a
            // limit of 3.75 MPa.
            S("%Ss%N%Dc,90,d%N = ", sigma, " k%Dc,90%N·f%Dc,90,d%N = ", r_.Kc90 * r_.Fc90d / kMPa);
        } else {
            w_.Head("%UŚciskanie skośne:%N");
            // The angle is formatted without decimals because it becomes part of both subscripts,
            // as in f_c,30,d for 30 degrees.
            const std::string a = FormatFloat("0", p_.BearingAngle);
            w_.Add("f%Dc,0,d%N = " + F2(r_.Fc0d / kMPa) +
                   " MPa;   f%Dc,90,d%N = " + F2(r_.Fc90d / kMPa) + " MPa");
            S("%Ss%N%Dc," + a + ",d%N = ", sigma, " f%Dc," + a + ",d%N = ", r_.FcAlphad / kMPa);
        }
    }

    void Bending()
    {
        w_.Head("%UZginanie:%N");
        std::string m;
        if (my_ != 0) m = "M%Dy%N = " + F2(my_) + " kNm";
        // The separator depends on whether M_y has been written, so a lone M_z starts the line
        // without one.
        if (mz_ != 0) m += (m.empty() ? "" : ";    ") + std::string("M%Dz%N = ") + F2(mz_) + " kNm";
        // With no moment at all the zero M_y is printed, which keeps the line from being empty.
        if (m.empty()) m = "M%Dy%N = " + F2(my_) + " kNm";
        w_.Add(m);
        BendingStressPairs();
        w_.Head("Warunek nośności:");
        BendingRatioLines(w_, my_, mz_, r_);
        // The larger of the two bending ratios is the threshold, so the corner point shows up only
        // if it governs over both.
        Point(std::max(r_.RatioBending2, r_.RatioBending1), "%N/f%Dc,0,d%N = ", "%N/f%Dt,0,d%N = ");
        Stability();
    }

    void BendingTension()
    {
        w_.Head("%UZginanie z rozciąganiem:%N");
        w_.Add("N%Dt%N = " + F2(p_.Nt) + " kN" + MomentParts());
        P("%Ss%N%Dt,0,d%N = ", r_.SigmaT0d / kMPa, " MPa,     f%Dt,0,d%N = ", r_.Ft0d / kMPa);
        BendingStressPairs();
        w_.Head("Warunek nośności:");
        // With both moments two sums are needed, as k_m reduces the z term in the first and the y
        // term in the second. For an axial ratio of 0.30, bending ratios of 0.40 (y) and 0.20 (z)
        // and k_m = 0.7, the formulas give 0.84 and 0.78. With a single moment one sum is enough,
        // the one in which that moment is not reduced: the first for M_y, the second for M_z.
        if (my_ != 0 && mz_ != 0) {
            KmLine();
            T("%Ss%N%Dt,0,d%N/f%Dt,0,d%N + %Ss%N%Dm,y,d%N/f%Dm,y,d%N + "
              "k%Dm%N·%Ss%N%Dm,z,d%N/f%Dm,z,d%N = ",
              r_.RatioTension0, r_.TensionBendY1, r_.TensionBendZ1, r_.RatioTensionBending1);
            T("%Ss%N%Dt,0,d%N/f%Dt,0,d%N + k%Dm%N·%Ss%N%Dm,y,d%N/f%Dm,y,d%N + "
              "%Ss%N%Dm,z,d%N/f%Dm,z,d%N = ",
              r_.RatioTension0b, r_.TensionBendY2, r_.TensionBendZ2, r_.RatioTensionBending2);
        } else if (my_ == 0 && mz_ == 0) {
            R("%Ss%N%Dt,0,d%N/f%Dt,0,d%N  = ", r_.RatioTensionBending1);
        } else if (my_ != 0) {
            T("%Ss%N%Dt,0,d%N/f%Dt,0,d%N + %Ss%N%Dm,y,d%N/f%Dm,y,d%N = ", r_.RatioTension0,
              r_.TensionBendY1, r_.RatioTensionBending1);
        } else {
            T("%Ss%N%Dt,0,d%N/f%Dt,0,d%N + %Ss%N%Dm,z,d%N/f%Dm,z,d%N = ", r_.RatioTension0b,
              r_.TensionBendZ2, r_.RatioTensionBending2);
        }
        // The axial tension relieves a compressed corner and adds to a stretched one, hence the
        // minus in the first ending and the plus in the second. BendingCompression has the signs
        // the other way round.
        Point(std::max(r_.RatioTensionBending1, r_.RatioTensionBending2),
              "%N-%Ss%N%Dt,0,d%N/f%Dc,0,d%N = ", "%N+%Ss%N%Dt,0,d%N/f%Dt,0,d%N = ");
    }

    void BendingCompression()
    {
        w_.Head("%UZginanie ze ściskaniem:%N");
        w_.Add("N%Dc%N = " + F2(p_.Nc) + " kN" + MomentParts());
        w_.Head("Warunek smukłości:");
        Lambda("%Sl%N%Dy%N = ", r_.LambdaY);
        Lambda("%Sl%N%Dz%N = ", r_.LambdaZ);
        w_.Head("Warunek nośności:");
        // A k_c value is listed only if a formula below uses it: the axis must be slender, or its
        // term is the squared one without k_c, and not over the limit, or the failure line
        // replaces the formula.
        const bool cy = r_.SlenderY && !OverY();
        const bool cz = r_.SlenderZ && !OverZ();
        if (cy || cz) {
            std::string s;
            if (cy) s += "k%Dc,y%N = " + F3(r_.KcY);
            if (cy && cz) s += ";   ";
            if (cz) s += "k%Dc,z%N = " + F3(r_.KcZ);
            w_.Add(s);
        }
        P("%Ss%N%Dc,0,d%N = ", r_.SigmaC0d / kMPa, " MPa,     f%Dc,0,d%N = ", r_.Fc0d / kMPa);
        BendingStressPairs();
        // The axial term has two forms. A slender axis divides the stress by k_c times the
        // strength; otherwise the plain ratio is squared, so 0.30 contributes 0.09. The y and z
        // axes choose independently.
        const std::string Cy = r_.SlenderY ? "%Ss%N%Dc,0,d%N/(k%Dc,y%N·f%Dc,0,d%N)"
                                           : "(%Ss%N%Dc,0,d%N/f%Dc,0,d%N)%I2%N";
        const std::string Cz = r_.SlenderZ ? "%Ss%N%Dc,0,d%N/(k%Dc,z%N·f%Dc,0,d%N)"
                                           : "(%Ss%N%Dc,0,d%N/f%Dc,0,d%N)%I2%N";
        // The four moment cases follow BendingTension, but each of them treats the y and z axes
        // separately, because either can be over the limit and then gets the failure line in place
        // of its sum.
        if (my_ != 0 && mz_ != 0) {
            KmLine();
            if (OverY())
                FailY();
            else
                T(Cy + " + %Ss%N%Dm,y,d%N/f%Dm,y,d%N + k%Dm%N·%Ss%N%Dm,z,d%N/f%Dm,z,d%N = ",
                  r_.CompressionTermY, r_.CompressionBendY1, r_.CompressionBendZ1,
                  r_.RatioCompressionBending1);
            if (OverZ())
                FailZ();
            else
                T(Cz + " + k%Dm%N·%Ss%N%Dm,y,d%N/f%Dm,y,d%N + %Ss%N%Dm,z,d%N/f%Dm,z,d%N = ",
                  r_.CompressionTermZ, r_.CompressionBendY2, r_.CompressionBendZ2,
                  r_.RatioCompressionBending2);
        } else if (my_ == 0 && mz_ == 0) {
            if (OverY())
                FailY();
            else
                R(Cy + " = ", r_.RatioCompressionBending1);
            // When z is not slender its line is omitted and the y line stands alone. The failure
            // line is tested first, so it appears whatever SlenderZ says.
            if (OverZ())
                FailZ();
            else if (r_.SlenderZ)
                R("%Ss%N%Dc,0,d%N/(k%Dc,z%N·f%Dc,0,d%N) = ", r_.RatioCompressionBending2);
        } else if (my_ != 0) {
            if (OverY())
                FailY();
            else
                T(Cy + " + %Ss%N%Dm,y,d%N/f%Dm,y,d%N = ", r_.CompressionTermY, r_.CompressionBendY1,
                  r_.RatioCompressionBending1);
            // As without moments, the z sum is printed only for a slender z axis, while exceeding
            // the limit is reported in any case.
            if (OverZ())
                FailZ();
            else if (r_.SlenderZ)
                T("%Ss%N%Dc,0,d%N/(k%Dc,z%N·f%Dc,0,d%N) + %Ss%N%Dm,y,d%N/f%Dm,y,d%N  = ",
                  r_.CompressionTermZ, r_.CompressionBendY2, r_.RatioCompressionBending2);
        } else {
            if (OverY())
                FailY();
            else
                T(Cy + " + %Ss%N%Dm,z,d%N/f%Dm,z,d%N  = ", r_.CompressionTermY,
                  r_.CompressionBendZ1, r_.RatioCompressionBending1);
            if (OverZ())
                FailZ();
            else
                T(Cz + " + %Ss%N%Dm,z,d%N/f%Dm,z,d%N = ", r_.CompressionTermZ, r_.CompressionBendZ2,
                  r_.RatioCompressionBending2);
        }
        // Compression adds to a compressed corner and relieves a stretched one. The comparison
        // uses the stored ratios, even if one of the sums was replaced by a failure line.
        Point(std::max(r_.RatioCompressionBending1, r_.RatioCompressionBending2),
              "%N+%Ss%N%Dc,0,d%N/f%Dc,0,d%N = ", "%N-%Ss%N%Dc,0,d%N/f%Dt,0,d%N = ");
        Stability();
    }

    void Shear()
    {
        w_.Head("%UŚcinanie:%N");
        w_.Add("V = " + F2(p_.V) + " kN");
        const double tau = r_.ShearStress / kMPa;
        const double fv = r_.Fvd / kMPa;
        const double kf = r_.Kv * r_.Fvd / kMPa;
        // At a notched support the strength is reduced by k_v, and sign, utilisation and colour
        // use the reduced value. With k_v 0.6 and 1.5 MPa the limit is 0.9 MPa, so a stress of 1.2
        // MPa fails although it is below the full strength.
        if (p_.NotchedSupport) {
            std::string kv;
            FormatAuto(kv, r_.Kv);
            w_.Add("k%Dv,d%N = " + kv + "    f%Dv,d%N = " + F2(fv) + " MPa");
            w_.Add("%St%N%Dd%N = " + F2(tau) + " MPa " + SignText(tau, kf) +
                       " k%Dv%N·f%Dv,d%N = " + F2(kf) + " MPa" + PctText(tau, kf),
                   ConditionColor(tau, kf));
        } else {
            w_.Add("%St%N%Dd%N = " + F2(tau) + " MPa " + SignText(tau, fv) +
                       " f%Dv,d%N = " + F2(fv) + " MPa" + PctText(tau, kf),
                   ConditionColor(tau, kf));
        }
    }

    void Torsion()
    {
        w_.Head("%USkręcanie:%N");
        w_.Add("M%Dtor%N = " + F2(p_.Mtor) + " kNm");
        S("%St%N%Dtor%N = ", r_.TorsionStress / kMPa, " f%Dv,d%N = ", r_.Fvd / kMPa);
    }

    void TorsionShear()
    {
        w_.Head("%USkręcanie ze ścinaniem:%N");
        w_.Add("M%Dtor%N = " + F2(p_.Mtor) + " kNm;     V = " + F2(p_.V) + " kN");
        w_.Add("%St%N%Dtor,d%N = " + F2(r_.TorsionStress / kMPa) + " MPa");
        w_.Add("%St%N%Dd%N = " + F2(r_.ShearStress / kMPa) + " MPa");
        w_.Add("f%Dv,d%N = " + F2(r_.Fvd / kMPa) + " MPa");
        w_.Head("Warunek nośności:");
        // Torsion enters linearly and shear squared. RatioShearSquared is already the square and
        // must not be squared again: a torsion ratio of 0.50 and a shear ratio of 0.60 print as
        // 0.500 + 0.360 = 0.860.
        w_.Add("%St%N%Dtor,d%N/f%Dv,d%N + (%St%N%Dd%N/f%Dv,d%N)%I2%N = " + F3(r_.RatioTorsion) +
                   " + " + F3(r_.RatioShearSquared) + " = " + F3(r_.RatioTorsionShear) +
                   SignText(r_.RatioTorsionShear, 1) + " 1",
               ConditionColor(r_.RatioTorsionShear, 1));
    }

    void ShearTension90()
    {
        w_.Head("%UŚcinanie z rozciąganiem prostopadłym do włókien:%N");
        // Both stresses come from the parameters in MPa, unlike the strengths below, which are
        // converted from Pa.
        w_.Add("%St%N%Dd%N = " + F2(p_.TauD) + " MPa;     %Ss%N%Dt,90,d%N = " + F2(p_.SigmaT90d) +
               " MPa");
        w_.Add("k%Dvol%N = " + F2(r_.Kvol));
        w_.Add("f%Dv,d%N = " + F2(r_.Fvd / kMPa) +
               " MPa;     f%Dt,90,d%N = " + F2(r_.Ft90d / kMPa) + " MPa");
        // The first number is the finished squared shear term and the second the finished tension
        // term with k_vol; their sum is compared with 1.
        w_.Add("(%St%N%Dd%N/f%Dv,d%N)%I2%N + k%Dvol·%Ss%N%Dt,90,d%N/f%Dt,90,d%N = " +
                   F3(r_.RatioShearTyped) + " + " + F3(r_.RatioTension90) + " = " +
                   F3(r_.RatioShearTension90) + SignText(r_.RatioShearTension90, 1) + " 1",
               ConditionColor(r_.RatioShearTension90, 1));
    }

    void Deflection()
    {
        w_.Head("%UUgięcie:%N");
        // The moment and the coefficient come from the additional data and are shown for
        // information; the check itself is the deflection line that follows.
        w_.Add("M%Dk,y%N = " + F2(d_.Myk) + " kNm;  %Sa%N%Dk%N = " + F2(d_.AlphaK));
        D();
    }

    LineWriter& w_;
    const TParametryObliczen& p_;
    const TDaneDodatkowe& d_;
    const TWynikiObliczen& r_;
    const double gr_, my_, mz_;
};

// The anchorage line pair of a fastener joint whose anchorage is too short.
void AnchorageLines(LineWriter& W, const TDaneLacznika& Lc, const TWynikiObliczen& Res)
{
    std::string text = OpisBleduObliczen(StatusAnchorage);
    // The two nail groups each cover a pair of kinds with the same wording. Other kinds keep the
    // bare status text.
    switch (Lc.FastenerKind) {
    case 2:
        text += " (wkręta).";
        break;
    case 3:
    case 4:
        text += " (gwoździa gładkiego okrągłego).";
        break;
    case 5:
    case 6:
        text += " (gwoździa okrągłego pierścieniowego lub śrubowego).";
        break;
    default:
        break;
    }
    W.Head(text, clRed);
    // Lengths are converted from metres to millimetres, 0.035 becoming 35, and a negative length
    // is shown as 0.
    W.Add("długość zakotwienia łącznika %Nl%Def%N = " +
          F2(std::max(0.0, Res.FastenerAnchorage) * 1000) +
          " mm  < l%Def,min%N = " + F2(std::max(0.0, Res.FastenerAnchorageMin) * 1000) + " mm");
}

} // namespace

void BuildWynikiLines(int Level1, int Level2, int Level3, const TParametryObliczen& Par,
                      const TDaneWyboczenia& Wy, const TDaneDodatkowe& Dd, const TDaneLacznika& Lc,
                      const TWynikiObliczen& Res, TReportBlock& Block, std::string_view Reason)
{
    ResetReportLines(Level2, Level3, Block);
    LineWriter w(Block, Level1, 1);
    const int kind = Par.Kind;

    // A too short anchorage passes this test because it has its own lines with numbers in the
    // fastener case below. Any other failure ends with its status text, and the remaining fields
    // of Res are not read.
    if (Res.Status != StatusOk && Res.Status != StatusAnchorage) {
        w.Add(OpisBleduObliczen(Res.Status), clRed);
        if (Res.Status == StatusCalcError && !Reason.empty()) w.Add(std::string(Reason), clRed);
        // The early return needs its own assignment, or the lines just written would not be
        // counted.
        Block.Count = w.Count();
        return;
    }

    // Construction writes nothing, so the builder can exist even for kinds that never call
    // Section.
    WynikiBuilder b(w, Par, Dd, Res);
    switch (kind) {
    case KindBattens:
    case KindRafter:
    case KindHipRafter:
    case KindPurlin:
        RoofResultLines(w, Par, Wy, Dd, Res);
        break;
    case KindBeam:
        BeamResultLines(w, Par, Res);
        break;
    case KindReinforcedBeam:
        // 0 selects the strength lines of the reinforced beam and 1 the deflection check, number
        // 11. Any other value falls back to the check kind in the parameters.
        if (Dd.ReinforcedCheck == 0)
            ReinforcedStrengthLines(w, Par, Res);
        else // the deflection check reads as the section design's
            b.Section(Dd.ReinforcedCheck == 1 ? 11 : int(Par.CheckKind));
        break;
    case KindFastener:
        if (Res.Status == StatusAnchorage)
            AnchorageLines(w, Lc, Res);
        else
            FastenerResultLines(w, Lc, Res);
        break;
    case KindColumn:
        // A column ignores Par.CheckKind: any moment makes it bending with compression (6),
        // otherwise it is pure compression (2).
        b.Section(Par.My != 0 || Par.Mz != 0 ? 6 : 2);
        break;
    default:
        b.Section(Par.CheckKind);
        break;
    }
    Block.Count = w.Count();
}

void BuildWynikiLines(int Level1, int Level2, int Level3, const TElementRec& Element,
                      const TWynikiObliczen& Res, TReportBlock& Block, std::string_view Reason)
{
    BuildWynikiLines(Level1, Level2, Level3, Element.Params, Element.Buckling, Element.Extra,
                     Element.Connection, Res, Block, Reason);
}

std::string CalcErrorReason(const CalcTrace& Trace)
{
    // The trace is searched for the same text that BuildWynikiLines prints for this status, and a
    // line has to match it entirely.
    const std::string status = OpisBleduObliczen(StatusCalcError);
    const auto& lines = Trace.Lines();
    for (std::size_t i = lines.size(); i-- > 0;)
        if (lines[i] == status) return i + 1 < lines.size() ? lines[i + 1] : std::string();
    return {};
}
