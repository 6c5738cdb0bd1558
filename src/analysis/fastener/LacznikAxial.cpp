// Axially loaded joints: a bolt in tension; a screw or a nail withdrawn from member 1.

#include <cmath>

#include "model/text/NumberFormat.h"

#include "materials/timber/DesignFactors.h"

#include "analysis/common/CalcStatus.h"
#include "analysis/fastener/FastenerFormulas.h"
#include "analysis/fastener/FastenerMaterial.h"
#include "analysis/fastener/LacznikCalc.h"

// Only steel data enter here, so kmod, the timber class and the anchorage play no part. The area
// cannot be the -1 marker, because Problem has refused diameters without a table row.
std::uint8_t TLacznikCalc::AxialBolt()
{
    T.Add("Łącznik obciążony osiowo");
    T.Add("śruba M" + FormatFloat("0", dMm) + " - " + BoltClassText(BoltClass));
    T.Add("As = " + FormatFloat("0.0", PoleCzynneSruby(d) * 1e6) + " mm2");
    // An error returns at once, so the washer note does not follow a failed result.
    if (const std::uint8_t s = Finish(NosnoscSrubyNaRozciaganie(T, BoltClass, d), "min SRt = ");
        s != StatusOk)
        return s;
    T.Add("Sprawdzić docisk pod podkładką i grubość podkładki.");
    return StatusOk;
}

std::uint8_t TLacznikCalc::Axial()
{
    const bool timber = Joint == 2;
    T.Add(timber ? "Łącznik obciążony osiowo w złączu drewno-drewno"
                 : "Łącznik obciążony osiowo w złączu stal-drewno");
    T.Add("  kmod = " + FormatFloat("0.00", Kmod));
    const std::string size = FormatFloat("0.0", dMm) + "x" + FormatFloat("0", lMm);
    if (Kind == FastenerScrew)
        T.Add("wkręt " + size + " wkręcony w poprzek włókien");
    else
        T.Add((IsSmoothNail(Kind) ? "gwóźdź gładki " : "gwóźdź pierścieniowy lub śrubowy ") + size +
              " wbity prostopadle lub ukośnie do włókien");

    // The point anchors in member 1, through member 2 or the plate.
    const double through = timber ? t2 : ts;
    // A 4.0x100 smooth nail through 40 mm leaves 100 − 40 − 6 − 1 = 53 mm, above its minimum of 48
    // mm. If the length is too short, the method ends before any capacity is computed.
    if (!Anchorage(l - through - 1.5 * d - 0.001, Unlimited ? -1 : t1, true))
        return StatusAnchorage;
    T.Add("element drewniany:");
    MemberLines("  ", K1, 0, 0, nullptr);

    const double rho = K1.qk;
    if (Kind == FastenerScrew) {
        // The formula takes d in mm: d = 8 and rho = 350 give 6.3 · 18.7 = 117.9 N/mm before Kmod
        // and GammaM. The factor 1000 below turns N/mm into N/m.
        const double f3d = Kmod * (1.5 + 0.6 * dMm) * std::sqrt(rho) / GammaM; // N/mm
        T.Add("f3d = " + FormatFloat("0.00", f3d) + " N/mm");
        return Finish(NosnoscOsiowaWkretu(T, f3d * 1000, Lef, d), "min Rd = ");
    }
    const double f1d = Kmod * 18e-6 * rho * rho / GammaM;  // MPa
    const double f2d = Kmod * 300e-6 * rho * rho / GammaM; // MPa
    T.Add("f_1d = " + FormatFloat("0.00", f1d) + " MPa");
    T.Add("f_2d = " + FormatFloat("0.00", f2d) + " MPa");
    double RN = 0;
    // Behind a steel plate only withdrawal from member 1 is counted. In timber the head side can
    // also fail: a smooth nail adds its grip along t2 to the head term, a ring nail has the head
    // term alone.
    if (!timber)
        RN = NosnoscOsiowaA(T, f1d * 1e6, d, Lef);
    else if (IsSmoothNail(Kind))
        RN = NosnoscOsiowaAB(T, f1d * 1e6, f2d * 1e6, d, Lef, t2);
    else
        RN = NosnoscOsiowaAC(T, f1d * 1e6, f2d * 1e6, d, Lef);
    if (const std::uint8_t s = Finish(RN, "min Rd = "); s != StatusOk) return s;
    T.Add("Uwaga:");
    T.Add("gwoździe wbijane wzdłuż włókien nie przenoszą żadnych sił");
    return StatusOk;
}
