// Laterally loaded joints: timber-timber in single or double shear, steel-timber with one
// outer, one inner or two outer plates.

#include "model/text/NumberFormat.h"

#include "analysis/common/CalcStatus.h"
#include "analysis/fastener/FastenerFormulas.h"
#include "analysis/fastener/FastenerMaterial.h"
#include "analysis/fastener/LacznikCalc.h"

namespace {

using PlateFormula = double (*)(CalcTrace&, double, double, double, double);

} // namespace

// Traces the inputs, then finds the effective member thickness and passes the capacity to Finish.
// A TimberTimberType of 1 means double shear; any other value is treated as single shear. A failed
// anchorage test returns before a capacity is computed, leaving the trace lines written so far.
std::uint8_t TLacznikCalc::LateralTimber()
{
    const bool bolt = Kind == FastenerBolt;
    T.Add("Łącznik obciążony poprzecznie w złączu drewno-drewno");
    T.Add("  kmod = " + FormatFloat("0.00", Kmod));
    T.Add("element 1:");
    MemberLines("  ", K1, K90_1, Fh1d, "fh1d");
    T.Add("element 2:");
    MemberLines("  ", K2, K90_2, Fh2d, "fh2d");
    T.Add(FastenerLine(false));
    MydLine();

    double RN = 0;
    if (C.TimberTimberType == 1) {
        // Double shear: the fastener crosses member 1, member 2 and anchors in the other
        // member 1 (two joint gaps of 1 mm).
        double t1eff = t1;
        // For a bolt the full member thickness is recorded as anchorage and no length test is
        // made. For other fasteners the length left in the far member is tested, in metres: l =
        // 0.200, t1 = 0.050, t2 = 0.080 and d = 0.004 leave 0.200 - 0.050 - 0.080 - 0.006 - 0.002
        // = 0.062.
        if (bolt) {
            R.FastenerAnchorage = t1;
        } else if (!Anchorage(l - t1 - t2 - 1.5 * d - 0.002, t1, false)) {
            return StatusAnchorage;
        }
        // Both outer members enter the formula with one thickness, so a short anchorage in the far
        // one reduces t1 for both.
        if (!bolt && t1 > Lef) {
            t1eff = Lef;
            T.Add("przyjęto t1 = " + Mm(Lef) + " mm, t2 = " + Mm(t2) + " mm");
        } else {
            T.Add("t1 = " + Mm(t1) + " mm, t2 = " + Mm(t2) + " mm");
        }
        RN = NosnoscDrewnoDrewno2(T, Fh1d, t1eff, Fh2d, t2, d, Myd);
    } else {
        // Single shear: the head in member 1, the point anchored in member 2.
        double t2eff = t2;
        if (bolt) {
            R.FastenerAnchorage = t2;
        } else if (!Anchorage(l - t1 - 1.5 * d - 0.001, t2, false)) {
            return StatusAnchorage;
        }
        // In single shear the point sits in member 2, so here t2 is reduced and t1 stays whole.
        if (!bolt && t2 > Lef) {
            t2eff = Lef;
            T.Add("t1 = " + Mm(t1) + " mm,przyjęto  t2 = " + Mm(Lef) + " mm");
        } else {
            T.Add("t1 = " + Mm(t1) + " mm, t2 = " + Mm(t2) + " mm");
        }
        RN = NosnoscDrewnoDrewno1(T, Fh1d, t1, Fh2d, t2eff, d, Myd);
    }
    return Finish(RN, "min Rd = ");
}

// SteelTimberType 0 is one outer plate, 1 an inner plate, and any other value two outer plates.
// The first two go through the anchorage test; with two outer plates t1 is used unreduced.
std::uint8_t TLacznikCalc::LateralSteel()
{
    const bool bolt = Kind == FastenerBolt;
    T.Add("Łącznik obciążony poprzecznie w złączy stal-drewno");
    T.Add("   kmod = " + FormatFloat("0.00", Kmod));
    T.Add("element drewniany:");
    MemberLines("   ", K1, K90_1, Fh1d, "fh1d");
    T.Add("blacha t = " + FormatFloat("0.0", tsMm) + " mm");
    T.Add(FastenerLine(true));
    if (!bolt) T.Add("  d = " + FormatFloat("0.0", dMm) + " mm");
    MydLine();

    const int variant = C.SteelTimberType;
    double t1eff = t1;
    if (variant <= 1) {
        // With an outer plate only the plate precedes the timber; with an inner one the fastener
        // first crosses t1 and the plate. For the latter, l = 0.120, t1 = 0.050, ts = 0.006 and d
        // = 0.006 leave 0.120 - 0.050 - 0.006 - 0.009 - 0.001 = 0.054 m.
        const double raw = variant == 0 ? l - ts - 1.5 * d - 0.001 : l - t1 - ts - 1.5 * d - 0.001;
        if (bolt) {
            R.FastenerAnchorage = t1;
        } else if (!Anchorage(raw, t1, false)) {
            return StatusAnchorage;
        }
        if (!bolt && t1 > Lef) {
            t1eff = Lef;
            T.Add("przyjęto t1 = " + Mm(Lef) + " mm");
        } else {
            T.Add("t1 = " + Mm(t1) + " mm");
        }
    }
    // The inner-plate formula takes no plate thickness, so this case leaves before the thin and
    // thick distinction.
    if (variant == 1) {
        return Finish(NosnoscStalDrewnoWewn(T, Fh1d, t1eff, d, Myd), "min Rd = ");
    }

    // A thin plate up to 0.5 d, a thick one from d, linear between.
    const PlateFormula thin = variant == 0 ? NosnoscStalDrewnoCienka : NosnoscStalDrewnoDwieCienkie;
    const PlateFormula thick = variant == 0 ? NosnoscStalDrewnoGruba : NosnoscStalDrewnoDwieGrube;
    if (tsMm <= 0.5 * dMm) return Finish(thin(T, Fh1d, t1eff, d, Myd), "przyjęto Rd = ");
    if (tsMm >= dMm)
        return Finish(thick(T, Fh1d, t1eff, d, Myd), variant == 0 ? "przyjęto Rd = " : "min Rd = ");
    // Each formula writes its own trace lines, so each call must directly follow its heading.
    T.Add("dla t<" + FormatFloat("0.0", 0.5) + "d");
    const double RThin = thin(T, Fh1d, t1eff, d, Myd);
    T.Add("dla t>d");
    const double RThick = thick(T, Fh1d, t1eff, d, Myd);
    // The weight runs from 0 at ts = 0.5 d to 1 at ts = d. With d = 12 mm and ts = 8 mm it is (8 -
    // 6) / 6 = 1/3, so capacities of 3 and 6 give 4.
    return Finish(RThin + (RThick - RThin) * (ts - 0.5 * d) / (0.5 * d),
                  "z interpolacji min Rd = ");
}
