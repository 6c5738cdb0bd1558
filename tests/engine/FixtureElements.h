/*
 * Builds a list of 67 ready-to-calculate records, covering kinds 0 to 5 and 7 to 9. Elements()
 * passes one list through nine builders, and each appends its own records, so the order of the
 * calls fixes the position of every record. A builder takes a base record or a case struct,
 * changes a few fields of it and hands it to Named, which returns the copy that goes into the
 * list. ReinforcedElement and ColumnElement are separate functions because LumoraCalcTest uses the
 * same two records.
 */
#pragma once
// Several elements of every kind with a calculation: the hand-calculated cases of the
// kinds' tests and their variants over the options each kind has, built field by field
// (no settings read). The result fixture calculates them, and the sweep starts its
// single-field changes from them.

#include <string>

#include "model/record/ElementRec.h"

#include "analysis/beam/Fixtures.h"
#include "analysis/fastener/LacznikFixture.h"
#include "analysis/hip/HipFixtures.h"
#include "analysis/rafter/RafterFixture.h"
#include "analysis/section/SectionFixture.h"

#include "project/ElementDefaults.h"

namespace fixture {

// Takes the record by value, so a base can be named, stored and then varied again without touching
// what is already in the list. Kind is written last because the builders assign Params as a whole,
// which would overwrite a kind set earlier.
inline TElementRec Named(TElementRec E, int Kind, const std::string& Name)
{
    E.Params.Kind = Kind;
    E.Name.Set(Name);
    return E;
}

// Appends 24 records: 12 checks, 10 shapes and 2 glued sections.
inline void Sections(TTarnList& L)
{
    // Every check kind on one loaded rectangle.
    for (int check = 0; check <= 11; ++check) {
        TElementRec e{};
        e.Params = BaseParams(8, 16, check);
        TParametryObliczen& P = e.Params;
        // The loads are the same in all twelve records, which differ only in the check number
        // passed to BaseParams and in the name.
        P.My = 2;
        P.Mz = 0.5;
        P.Nc = 10;
        P.Nt = 5;
        P.V = 3;
        P.Mtor = 0.2;
        P.TauD = 0.5;
        P.SigmaT90d = 0.1;
        P.SigmaC90d = 1.5;
        P.NetArea = 100;
        P.BucklingLengthY = 3;
        P.BucklingLengthZ = 2;
        e.Extra = BaseExtra();
        L.push_back(Named(e, 0, "Przekrój sprawdzenie " + std::to_string(check)));
    }
    // Every shape under bending with axial force.
    for (int shape = 1; shape <= 10; ++shape) {
        TElementRec e{};
        e.Params = BaseParams(10, 20, 4);
        TParametryObliczen& P = e.Params;
        P.SectionShape = shape;
        // The upper, lower and packing sizes are given to each shape alike, so only SectionShape
        // varies in this loop.
        P.UpperWidth = 16;
        P.UpperHeight = 5;
        P.LowerWidth = 16;
        P.LowerHeight = 5;
        P.PackingThickness = 4;
        P.My = 5;
        P.Mz = 0.3;
        P.Nc = 20;
        e.Extra = BaseExtra();
        L.push_back(Named(e, 0, "Przekrój kształt " + std::to_string(shape)));
    }
    // As a full rectangle this gives a bending stress of 6·30 kNm/(0.12·0.36² m³), about 11.6 MPa.
    TElementRec glued{};
    glued.Params = BaseParams(12, 36, 4);
    glued.Params.TimberClass.Set("GL28h");
    glued.Params.My = 30;
    glued.Params.ServiceClass = 2;
    glued.Params.LoadDurationClass = 4;
    glued.Params.CheckStability = 1;
    glued.Params.LoadLevel = 0.5;
    glued.Extra = BaseExtra();
    L.push_back(Named(glued, 0, "Przekrój klejony zwichrzenie"));
    // Starts from the glued section, so it keeps the class, the moment and the stability check;
    // only the weakening and the deflection limit are new.
    TElementRec weak = glued;
    weak.Params.SectionWeakening = 1;
    weak.Params.WeakeningCase = 1;
    weak.Params.DeflectionLimit = 3;
    L.push_back(Named(weak, 0, "Przekrój osłabiony"));
}

inline void Battens(TTarnList& L)
{
    L.push_back(Named(BattenElement(TBattenCase{}), 1, "Łata 4x5"));
    TBattenCase two;
    two.TwoSpans = true;
    two.Stability = true;
    L.push_back(Named(BattenElement(two), 1, "Łata dwuprzęsłowa"));
    // Changes many options at once, so it tests their combination; a difference here does not
    // point to a single option.
    TBattenCase other;
    other.Class = "C30";
    other.b = 5;
    other.h = 6;
    other.l = 1.1;
    other.Slope = 45;
    other.SnowMedium = true;
    other.Kh = true;
    other.Renovation = true;
    other.Service = 2;
    L.push_back(Named(BattenElement(other), 1, "Łata 5x6 C30"));
}

inline void Rafters(TTarnList& L)
{
    // With the other loads at zero only the self-weight is left: 0.08·0.16·350·10 = 44.8 N/m, and
    // on 4 m at 30° a span moment of 1.1·cos 30°·44.8·16/8, about 85.4 Nm.
    TRafterCase self;
    self.Lw = 0;
    self.gk = self.sk = self.pk = self.ps = 0;
    self.SelfWeight = true;
    L.push_back(Named(RafterElement(self), 2, "Krokiew ciężar własny"));
    L.push_back(Named(RafterElement(TRafterCase{}), 2, "Krokiew"));
    TRafterCase two;
    two.Lg = 2.5;
    two.t = 2;
    two.gi = 0.3;
    two.InsulationRange = 1;
    two.From = 0.2;
    two.To = 0.8;
    L.push_back(Named(RafterElement(two), 2, "Krokiew dwuprzęsłowa"));
    TRafterCase plan;
    plan.InPlan = true;
    plan.TopFree = true;
    plan.SnowMedium = true;
    plan.Slope = 40;
    plan.Service = 1;
    plan.Renovation = true;
    L.push_back(Named(RafterElement(plan), 2, "Krokiew w rzucie"));
}

inline void Hips(TTarnList& L)
{
    THipCase valley;
    valley.Valley = true;
    THipCase dbl;
    dbl.Double = true;
    dbl.lw = 0.6;
    dbl.gi = 0.2;
    THipCase folded;
    folded.Folded = true;
    folded.lg = 1.5;
    folded.TopFree = true;
    THipCase different;
    // Different comes with its own slope and loads for the second side. On both sides pk and ps
    // have opposite signs: 0.3 with -0.2, and 0.2 with -0.1.
    different.Different = true;
    different.SlopeB = 30;
    different.skB = 1.0;
    different.pk = 0.3;
    different.pkB = 0.2;
    different.ps = -0.2;
    different.psB = -0.1;
    different.Side = 1;
    different.SelfWeight = true;
    // The pairs copy the cases here, so a field set below this line would not reach the list.
    const std::pair<const char*, THipCase> cases[] = {{"Krokiew narożna", THipCase{}},
                                                      {"Krokiew koszowa", valley},
                                                      {"Krokiew narożna podwójna", dbl},
                                                      {"Krokiew narożna łamana", folded},
                                                      {"Krokiew narożna różne spadki", different}};
    for (const auto& [name, c] : cases) {
        TElementRec e;
        FillHip(e, c);
        L.push_back(Named(e, 3, name));
    }
}

inline void Purlins(TTarnList& L)
{
    TPurlinCase snow;
    // The loads across the strong axis add up to 7.368 kN/m, which on 4.5 m gives 7.368·4.5²/8 =
    // 18.65 kNm.
    snow.Sk = 3.0;
    L.push_back(Named(PurlinElement(snow), 4, "Płatew"));
    TPurlinCase cant;
    cant.Cantilever = true;
    cant.Extra = true;
    cant.Gkz = 1;
    cant.Qkz = 2;
    cant.SelfWeight = true;
    L.push_back(Named(PurlinElement(cant), 4, "Płatew ze wspornikiem"));
    for (int type = 1; type <= 6; ++type) {
        // Type 5 gets no element, so the loop adds five.
        if (type == 5) continue;
        TPurlinCase c;
        c.Type = type;
        // Service and snow follow from the type number: types 1, 2, 3, 4 and 6 get Service 1, 2,
        // 0, 1 and 0, and SnowMedium is set for 2, 4 and 6.
        c.Service = type % 3;
        c.SnowMedium = type % 2 == 0;
        L.push_back(Named(PurlinElement(c), 4, "Płatew typ " + std::to_string(type)));
    }
}

inline void Beams(TTarnList& L)
{
    L.push_back(Named(BeamElement(TBeamCase{}), 5, "Belka"));
    for (int spans = 2; spans <= 5; ++spans) {
        TBeamCase c;
        c.Spans = spans;
        c.L = 3;
        L.push_back(Named(BeamElement(c), 5, "Belka " + std::to_string(spans) + "-przęsłowa"));
    }
    TBeamCase other;
    other.Class = "GL24h";
    other.b = 14;
    other.h = 40;
    other.L = 7;
    other.SelfWeight = true;
    other.Kh = true;
    other.LoadLevel = 0.5;
    // Negative here and positive in the renovation case below, so both signs of the limit occur.
    other.DeflLimit = -3;
    other.Service = 2;
    other.Duration = 4;
    L.push_back(Named(BeamElement(other), 5, "Belka klejona"));
    TBeamCase reno;
    reno.Renovation = true;
    reno.DeflLimit = 4;
    reno.a = 5;
    L.push_back(Named(BeamElement(reno), 5, "Belka remont"));
}

// C24 10 × 20 cm with one C 80 channel of St3, both moments and the deflection check.
inline TElementRec ReinforcedElement()
{
    // LumoraCalcTest expects figures derived from this record, such as a TimberShareV of 0.729715
    // and a ChannelMRx of 4.273125 kNm, so a changed input here needs new figures there.
    TElementRec r{};
    TParametryObliczen& P = r.Params;
    P.TimberClass.Set("C24");
    P.LoadDurationClass = 2;
    P.Width = 10;
    P.Height = 20;
    P.My = 10;
    P.Mz = 1;
    P.EffectiveSpan = 4;
    P.DeflectionLimit = -1;
    TDaneDodatkowe& X = r.Extra;
    // The defaults go in first, so the three fields set after them keep their values.
    DefaultLoadBlock(X); // channel C 80 of St3, one channel
    X.ReinforcedCheck = 1;
    X.Myk = 7;
    X.Mzk = 0.5;
    return r;
}

inline void Reinforced(TTarnList& L)
{
    const TElementRec r = ReinforcedElement();
    L.push_back(Named(r, 7, "Belka wzmocniona"));
    TElementRec two = r;
    // OneSided = 0 stands for two channels; the size and both moments about y are raised with it.
    two.Extra.OneSided = 0;
    two.Extra.ChannelSize = 3;
    two.Params.My = 14;
    two.Extra.Myk = 10;
    L.push_back(Named(two, 7, "Belka wzmocniona dwa ceowniki"));
    TElementRec check = r;
    check.Extra.ReinforcedCheck = 0;
    check.Params.ServiceClass = 1;
    L.push_back(Named(check, 7, "Belka wzmocniona bez sprawdzenia"));
}

inline void Fasteners(TTarnList& L)
{
    TElementRec nail{};
    nail.Params = JointParams();
    nail.Connection = NailJoint();
    L.push_back(Named(nail, 8, "Gwóźdź 4,0x100"));
    for (int joint = 0; joint <= 3; ++joint) {
        TElementRec bolt{};
        bolt.Params = JointParams();
        bolt.Connection = BoltJoint(joint);
        L.push_back(Named(bolt, 8, "Śruba M12 złącze " + std::to_string(joint)));
    }
    for (int kind = 0; kind <= 6; ++kind) {
        // Kinds 1 and 4 are skipped, which leaves 0, 2, 3, 5 and 6.
        if (kind == 1 || kind == 4) continue;
        TElementRec e{};
        e.Params = JointParams("C30");
        // The nail joint is only a starting point: fields not set below keep its values, and the
        // five records differ only in FastenerKind and name.
        e.Connection = NailJoint();
        e.Connection.FastenerKind = kind;
        e.Connection.Diameter = 8;
        e.Connection.Length = 160;
        e.Connection.Thickness1 = 5;
        e.Connection.Thickness2 = 8;
        e.Connection.Angle1 = 30;
        L.push_back(Named(e, 8, "Łącznik rodzaj " + std::to_string(kind)));
    }
}

// A 10 × 10 cm column: 3 m, N_c = 30 kN, μ_y = 1,0 and μ_z = 0,7.
inline TElementRec ColumnElement()
{
    TElementRec c{};
    c.Params = BaseParams(10, 10, 11);
    c.Params.Span = 3;
    c.Params.Nc = 30;
    // Factor times length over the radius of gyration 0.1/√12 = 0.0288675 m gives slendernesses of
    // 3/0.0288675 = 103.92 about y and 2.1/0.0288675 = 72.75 about z.
    c.Buckling.MuY = 1.0;
    c.Buckling.MuZ = 0.7;
    c.Extra = BaseExtra();
    return c;
}

inline void Columns(TTarnList& L)
{
    const TElementRec c = ColumnElement();
    L.push_back(Named(c, 9, "Słup 10x10"));
    TElementRec bent = c;
    bent.Params.Width = 14;
    bent.Params.Height = 20;
    bent.Params.My = 4;
    bent.Params.Mz = 1;
    bent.Buckling.MuY = 2.0;
    bent.Buckling.MuZ = 1.0;
    L.push_back(Named(bent, 9, "Słup zginany"));
    // Copied from the 10 x 10 column, not from the bent one, so it has no moments from here and
    // keeps N_c = 30 kN and both buckling factors.
    TElementRec round = c;
    round.Params.SectionShape = 7;
    round.Params.Height = 16;
    round.Params.Span = 4;
    L.push_back(Named(round, 9, "Słup okrągły"));
    TElementRec spaced = c;
    spaced.Params.SectionShape = 3;
    spaced.Params.Width = 6;
    spaced.Params.Height = 16;
    spaced.Params.Nc = 60;
    L.push_back(Named(spaced, 9, "Słup dwugałęziowy"));
}

// All of them, kind by kind.
inline TTarnList Elements()
{
    TTarnList list;
    Sections(list);
    Battens(list);
    Rafters(list);
    Hips(list);
    Purlins(list);
    Beams(list);
    Reinforced(list);
    Fasteners(list);
    Columns(list);
    return list;
}

} // namespace fixture
