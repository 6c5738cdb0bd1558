/*
 * Turns stored calculation results into Polish report lines with %-markup, for a plain beam, a
 * beam reinforced with steel channels and a fastener joint. The builders scale stresses for
 * display, form a few reduced strengths, and leave the wording of most comparisons to the shared
 * check-line helpers. They append through the caller's LineWriter, so the order of statements is
 * the order on the page and the running line number stays with the caller.
 */
#include "report/BeamResults.h"

#include <string>

#include "report/CheckLines.h"
#include "report/ReportTexts.h"

namespace {

// Divides stresses and strengths stored in Pa for display in MPa: 12 500 000 becomes 12.5.
constexpr double kMPa = 1'000'000;

// The letter of a support numbered from 1 (A).
std::string SupportLetter(int Number)
{
    // Outside 1 to 26 the subscript stays empty rather than running past Z; 3 gives 'A' + 2, which
    // is C.
    if (Number < 1 || Number > 26) return {};
    return std::string(1, static_cast<char>('A' + Number - 1));
}

} // namespace

void BeamResultLines(LineWriter& W, const TParametryObliczen& P, const TWynikiObliczen& R)
{
    W.Head("%UZginanie:%N");
    W.Head("Warunek nośności:");
    // A scheme above 0 also reports the moment over the support, with its own ratio; otherwise the
    // span pair stands alone.
    if (P.BeamScheme > 0) {
        W.Add("przęsło:       M%Dmax%N = " + F2(R.SpanMoment) + " kNm");
        RatioCheckLine(W, "%Ss%N%Dm,y,d%N/f%Dm,y,d%N = ", R.SpanRatio);
        W.Add("podpora:       M%Dmax%N = " + F2(R.SupportMoment) + " kNm");
        RatioCheckLine(W, "%Ss%N%Dm,y,d%N/f%Dm,y,d%N = ", R.SupportRatio);
    } else {
        W.Add("M%Dmax%N = " + F2(R.SpanMoment) + " kNm");
        RatioCheckLine(W, "%Ss%N%Dm,y,d%N/f%Dm,y,d%N = ", R.SpanRatio);
    }
    W.Head("Warunek stateczności:");
    W.Add("k%Dcrit%N = " + F3(R.KcritY));
    // The limit is the product formed here: with k_crit = 0.9 and f = 20 MPa the stress is held
    // against 18 MPa.
    StressCheckLine(W, "%Ss%N%Dm,y,d%N = ", R.SigmaMyd / kMPa,
                    "k%Dcrit%N·f%Dm,y,d%N = ", R.KcritY * R.FmYd / kMPa);

    W.Head("%UŚcinanie:%N");
    W.Add("V%Dmax%N = " + F2(R.BeamVmax) + " kN");
    const double tau = R.ShearStress / kMPa, fv = R.Fvd / kMPa, kfv = R.Kv * R.Fvd / kMPa;
    W.Add("%St%N%Dd%N = " + F2(tau) + " MPa " + SignText(tau, fv) + " f%Dv,d%N = " + F2(fv) +
              " MPa" + PctText(tau, kfv),
          ConditionColor(tau, kfv));

    W.Head("%UDocisk na podporze:%N");
    W.Add("R%Dmax%N = R%D" + SupportLetter(R.BeamRmaxSupport) + "%N = " + F2(R.BeamRmax) +
          " kN,       k%Dc,90%N = " + F2(R.Kc90));
    // BeamSigmaC90 is taken as stored, already in MPa, while Fc90d is in Pa and needs the
    // division.
    const double sigma = R.BeamSigmaC90, f = R.Kc90 * R.Fc90d / kMPa;
    W.Add("%Ss%N%Dc,90,d%N = " + F2(sigma) + " MPa " + SignText(sigma, f) +
              " k%Dc,90%N·f%Dc,90,d%N = " + F2(f) + " MPa" + PctText(sigma, f),
          ConditionColor(sigma, f));

    W.Head("%UUgięcie:%N");
    DeflectionLine(W, P.Renovation != 0, P.DeflectionLimit, R.DeflGov, R.DeflGovLimit);
}

void ReinforcedStrengthLines(LineWriter& W, const TParametryObliczen& P, const TWynikiObliczen& R)
{
    const double my = P.My, mz = P.Mz;
    W.Head("%UZginanie:%N");
    W.Head("%UCzęść drewniana przekroju:%N");
    // An axis without moment gets no lines. Otherwise the timber carries the moment times its
    // share: 10 kNm with a share of 0.6 prints 6 kNm.
    if (my != 0) {
        W.Add("k·M%Dy%N = " + F2(my * R.TimberShareV) + " kNm");
        StressPairLine(W, "%Ss%N%Dm,y,d%N = ", R.SigmaMyd / kMPa,
                       " MPa,     f%Dm,y,d%N = ", R.FmYd / kMPa);
    }
    if (mz != 0) {
        W.Add("k·M%Dz%N = " + F2(mz * R.TimberShareH) + " kNm");
        StressPairLine(W, "%Ss%N%Dm,z,d%N = ", R.SigmaMzd / kMPa,
                       " MPa,     f%Dm,z,d%N = ", R.FmZd / kMPa);
    }
    W.Head("Warunek nośności:");
    BendingRatioLines(W, my, mz, R);

    W.Head("%UCzęść stalowa przekroju:%N");
    if (my != 0) {
        W.Add("k·M%Dy%N = " + F2(my * R.SteelShareV) + " kNm");
        W.Add("M%DR,y%N = " + F2(R.ChannelMRx) + " kNm");
    }
    if (mz != 0) {
        W.Add("k·M%Dz%N = " + F2(mz * R.SteelShareH) + " kNm");
        W.Add("M%DR,z%N = " + F2(R.ChannelMRy) + " kNm");
    }
    W.Head("Warunek nośności:");
    // With both moments the steel check is the sum of the two ratios against 1, such as 0.4 + 0.5
    // = 0.9; the return keeps the single-axis ratios from following it.
    if (my != 0 && mz != 0) {
        SumCheckLine(W, "k·M%Dy%N/M%DR,y%N + k·M%Dz%N/M%DR,z%N = ", R.ChannelRatioX,
                     R.ChannelRatioY, R.ChannelRatioX + R.ChannelRatioY);
        return;
    }
    // With neither moment the y ratio is still written, so the heading above has a check below it.
    if (my != 0 || mz == 0) RatioCheckLine(W, "k·M%Dy%N/M%DR,y%N = ", R.ChannelRatioX);
    if (mz != 0) RatioCheckLine(W, "k·M%Dz%N/M%DR,z%N = ", R.ChannelRatioY);
}

void FastenerResultLines(LineWriter& W, const TDaneLacznika& Lc, const TWynikiObliczen& R)
{
    const int joint = Lc.JointType;
    const int kind = Lc.FastenerKind;
    // Types 0 and 1 ignore the fastener kind. From 2 up the kind chooses between bolt tension (1)
    // and withdrawal (2 to 6); other kinds write nothing.
    if (joint == 0 || joint == 1) {
        W.Head("%UNośność obliczeniowa łącznika na jedno cięcie%N");
        W.Add("%BR%Dd%N%B = " + F2(R.FastenerRd) + " kN %N");
    } else if (joint >= 2) {
        if (kind == 1) {
            W.Head("%UNośność obliczeniowa śruby na rozciąganie%N");
            W.Add("%BS%DRt%N%B = " + F2(R.FastenerRd) + " kN %N");
            W.Head("%NUwaga:%N");
            W.Head("%NNależy dodatkowo sprawdzić docisk pod podkładką oraz grubość podkładki "
                   "(wg p.7.6.2 normy).%N");
        } else if (kind >= 2 && kind <= 6) {
            W.Head("%UNośność obliczeniowa łącznika na wyciąganie%N");
            W.Add("%BR%Dd%N%B = " + F2(R.FastenerRd) + " kN %N");
        }
    }
}
