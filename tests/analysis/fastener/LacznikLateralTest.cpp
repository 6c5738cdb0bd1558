// Laterally loaded joints through ObliczLacznik. C24 (ρ_k 350), k_mod 0.8 unless named.

#include <vector>

#include <gtest/gtest.h>

#include "analysis/common/CalcStatus.h"

#include "LacznikFixture.h"

namespace {

class Lateral : public ::testing::Test {
protected:
    CommaSeparator comma;
};

// Nail 4.0 x 100 without pre-drilling, single shear, t1 = 38 mm, t2 = 60 mm:
//  f_h,k = 0.082·350·4^-0.3 = 18.935 MPa, f_h,d = 0.8·18.935/1.3 = 11.652 MPa, β = 1;
//  M_y,k = 180·4^2.6/1000 = 6.6165 N·m, M_y,d = 6.0150 N·m;
//  l_ef = 100 − 38 − 1.5·4 − 1 = 55 mm ≥ 8d = 32 mm, and t2 = 60 > 55, so t2,eff = 55 mm.
//  Modes (kN): a 11.652·38·4 = 1.771; b 11.652·55·4 = 2.563; c 0.923; d 1.057;
//  e 0.813; f 0.824. Mode e governs (R_d = 0.8132 kN).
TEST_F(Lateral, NailInSingleShearCutsTheSecondMemberToTheAnchorage)
{
    const JointRun run(NailJoint());
    ASSERT_EQ(run.status, StatusOk);
    EXPECT_NEAR(run.r.FastenerRd, 0.81321, 1e-5);
    EXPECT_NEAR(run.r.FastenerAnchorage, 0.055, 1e-12);
    EXPECT_NEAR(run.r.FastenerAnchorageMin, 0.032, 1e-12);
    EXPECT_EQ(run.r.TimberClass.Klasa, "C24");
    EXPECT_EQ(run.r.TimberClass2.Klasa, "C24");
    EXPECT_EQ(run.trace.Lines(),
              (std::vector<std::string>{"Obliczenia nośności łącznika trzpieniowego",
                                        "Łącznik obciążony poprzecznie w złączu drewno-drewno",
                                        "  kmod = 0,80",
                                        "element 1:",
                                        "  klasa drewna - C24",
                                        "  gęstość char. - 350 kg/m3",
                                        "  fh1d = 11,65 MPa",
                                        "element 2:",
                                        "  klasa drewna - C24",
                                        "  gęstość char. - 350 kg/m3",
                                        "  fh2d = 11,65 MPa",
                                        "łącznik: gwóźdź gładki 4,0x100 (bez nawiercania otworów)",
                                        "  Myd = 0,0060 kNm",
                                        "  długość zakotwienia wynosi 55,0 mm",
                                        "t1 = 38,0 mm,przyjęto  t2 = 55,0 mm",
                                        "Rd = 1,77 kN (wg 7.3.1.a)",
                                        "Rd = 2,56 kN (wg 7.3.1.b)",
                                        "Rd = 0,92 kN (wg 7.3.1.c)",
                                        "Rd = 1,06 kN (wg 7.3.1.d)",
                                        "Rd = 0,81 kN (wg 7.3.1.e)",
                                        "Rd = 0,82 kN (wg 7.3.1.f)",
                                        "min Rd = 0,81 kN"}));
}

// The same nail 60 mm long: l_ef = 60 − 38 − 6 − 1 = 15 mm < 32 mm and not the member
// thickness: status 21, R_d kept, both lengths written for the note.
TEST_F(Lateral, ShortNailStopsWithStatus21)
{
    TDaneLacznika c = NailJoint();
    c.Length = 60;
    const JointRun run(c);
    ASSERT_EQ(run.status, StatusAnchorage);
    EXPECT_EQ(run.r.FastenerRd, 123);
    EXPECT_NEAR(run.r.FastenerAnchorage, 0.015, 1e-12);
    EXPECT_NEAR(run.r.FastenerAnchorageMin, 0.032, 1e-12);
    const auto& lines = run.trace.Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "  długość zakotwienia wynosi 15,0 mm");
    EXPECT_EQ(lines.back(), "  długość zakotwienia zbyt mała! lef,min = 32,0 mm");
}

// t2 = 25 mm: l_ef = 55 is cut back to the whole member, 25 mm < 32 mm, and accepted.
TEST_F(Lateral, AnchorageCutToTheWholeMemberIsAccepted)
{
    TDaneLacznika c = NailJoint();
    c.Thickness2 = 2.5;
    const JointRun run(c);
    ASSERT_EQ(run.status, StatusOk);
    EXPECT_NEAR(run.r.FastenerAnchorage, 0.025, 1e-12);
    EXPECT_TRUE(run.Has("t1 = 38,0 mm, t2 = 25,0 mm"));
}

// Bolt M12 4.6, double shear: outer members C24 (t1 40 mm, α 0), middle C30 (t2 60 mm, α 90°).
//  f_h,1,d = 0.8·0.082·0.88·350/1.3 = 15.542 MPa; k90 = 1.35 + 0.18 = 1.53;
//  f_h,2,d = 0.8·0.082·0.88·380/1.53/1.3 = 11.029 MPa; M_y,d = 92.16/1.1 = 83.782 N·m.
//  g 15.542·40·12 = 7.460; h 0.5·11.029·60·12 = 3.970; j 4.336; k 5.603 kN: mode h governs.
TEST_F(Lateral, BoltInDoubleShearWithTheMiddleMemberAcrossTheGrain)
{
    TDaneLacznika c = BoltJoint(0);
    c.TimberTimberType = 1;
    c.Thickness1 = 4;
    c.Member2Class.Set("C30");
    c.Angle2 = 90;
    const JointRun run(c);
    ASSERT_EQ(run.status, StatusOk);
    EXPECT_NEAR(run.r.FastenerRd, 3.97043, 1e-5);
    EXPECT_NEAR(run.r.FastenerAnchorage, 0.04, 1e-12); // t1 for a bolt in double shear
    EXPECT_EQ(run.r.FastenerAnchorageMin, 8);          // not written for bolts
    for (const char* line :
         {"  k90 = 1,53", "  fh1d = 15,54 MPa", "  fh2d = 11,03 MPa", "łącznik: śruba M12 - 4.6",
          "  Myd = 0,0838 kNm", "t1 = 40,0 mm, t2 = 60,0 mm", "Rd = 7,46 kN (wg 7.3.1.g)",
          "Rd = 3,97 kN (wg 7.3.1.h)", "Rd = 4,34 kN (wg 7.3.1.j)", "Rd = 5,60 kN (wg 7.3.1.k)",
          "min Rd = 3,97 kN"})
        EXPECT_TRUE(run.Has(line)) << line;
    EXPECT_FALSE(run.Mentions("zakotwienia"));
}

// Bolt M12 4.6 in single shear, member 1 hardwood D30 (ρ 530) at 90°, member 2 C24, 50 mm each:
//  k90 = 0.90 + 0.015·12 = 1.08; f_h,1,d = 0.8·0.082·0.88·530/1.08/1.3 = 21.792 MPa;
//  f_h,2,d = 15.542 MPa. Modes a 13.075, b 9.325, c 4.620, d 5.385, e 6.045, f 6.644 kN:
//  mode c governs.
TEST_F(Lateral, BoltAcrossTheGrainOfHardwood)
{
    TDaneLacznika c = BoltJoint(0);
    c.Thickness1 = 5;
    c.Thickness2 = 5;
    c.Angle1 = 90;
    const JointRun run(c, JointParams("D30"));
    ASSERT_EQ(run.status, StatusOk);
    EXPECT_NEAR(run.r.FastenerRd, 4.61985, 1e-5);
    EXPECT_NEAR(run.r.FastenerAnchorage, 0.05, 1e-12); // t2 in single shear
    EXPECT_TRUE(run.Has("  k90 = 1,08"));
    EXPECT_TRUE(run.Has("  fh1d = 21,79 MPa"));
    EXPECT_TRUE(run.Has("Rd = 4,62 kN (wg 7.3.1.c)"));
    EXPECT_TRUE(run.Has("min Rd = 4,62 kN"));
}

// Steel plates with a bolt M12 4.6 in C24, t1 = 80 mm: f_h,d = 15.542 MPa, M_y,d = 83.782 N·m.
//  One outer plate, thin: a 0.4·15.542·80·12 = 5.968, b 1.1·√(2·83.782·15.542e6·0.012)
//  = 6.149 kN; thick: c 8.374, d 8.385 kN. t = 8 mm lies between 6 and 12 mm:
//  5.968 + (8.374 − 5.968)·2/6 = 6.770 kN.
//  Two outer plates: thin h 0.5·15.542·80·12 = 7.460, j 6.149; thick k 7.460, l 8.385;
//  t = 8 mm: 6.149 + (7.460 − 6.149)·2/6 = 6.586 kN. Inner plate: e 16.413, f 8.374, g 8.385.
TEST_F(Lateral, SteelPlatesThinThickAndInterpolated)
{
    struct Case {
        int variant;
        double ts, rd;
        const char* last;
        bool interpolated;
    };
    const Case cases[] = {
        {0, 6, 5.96819, "przyjęto Rd = 5,97 kN", false},
        {0, 12, 8.37398, "przyjęto Rd = 8,37 kN", false},
        {0, 8, 6.77012, "z interpolacji min Rd = 6,77 kN", true},
        {2, 6, 6.14934, "przyjęto Rd = 6,15 kN", false},
        {2, 12, 7.46023, "min Rd = 7,46 kN", false},
        {2, 8, 6.58631, "z interpolacji min Rd = 6,59 kN", true},
        {1, 8, 8.37398, "min Rd = 8,37 kN", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << k.variant << " t " << k.ts);
        TDaneLacznika c = BoltJoint(1);
        c.SteelTimberType = static_cast<std::uint8_t>(k.variant);
        c.Thickness1 = 8;
        c.PlateThickness = k.ts;
        const JointRun run(c);
        ASSERT_EQ(run.status, StatusOk);
        EXPECT_NEAR(run.r.FastenerRd, k.rd, 1e-5);
        EXPECT_EQ(run.trace.Lines().back(), k.last);
        EXPECT_EQ(run.Has("dla t<0,5d"), k.interpolated);
        EXPECT_EQ(run.Has("dla t>d"), k.interpolated);
        EXPECT_EQ(run.Mentions("przyjęto Rd"), k.last[0] == 'p');
        EXPECT_TRUE(run.Has("Łącznik obciążony poprzecznie w złączy stal-drewno"));
        EXPECT_TRUE(run.Has("   fh1d = 15,54 MPa"));
    }
}

// A screw 8 x 100 through a 10 mm plate into t1 = 60 mm: l_ef = 100 − 10 − 12 − 1 = 77 mm,
// cut to 60 mm; f_h,d = 0.8·0.082·0.92·350/1.3 = 16.249 MPa; M_y,d = 20.48/1.1 = 18.618 N·m;
// thick plate (t ≥ d): c = 1.1·16.249e6·0.06·0.008·(√(2 + 4·18.618/(16.249e6·0.008·0.0036))
// − 1) = 8579.3·(√2.159143 − 1) = 4027.1 N; d = 1.5·√(2·18.618·16.249e6·0.008) = 3300.1 N.
TEST_F(Lateral, ScrewThroughAThickPlate)
{
    TDaneLacznika c = NailJoint();
    c.JointType = 1;
    c.FastenerKind = 2;
    c.Diameter = 8;
    c.Thickness1 = 6;
    c.PlateThickness = 10;
    const JointRun run(c);
    ASSERT_EQ(run.status, StatusOk);
    EXPECT_NEAR(run.r.FastenerRd, 3.30011, 1e-5);
    EXPECT_NEAR(run.r.FastenerAnchorage, 0.06, 1e-12);
    EXPECT_NEAR(run.r.FastenerAnchorageMin, 0.032, 1e-12);
    for (const char* line : {"łącznik: wkręt stalowy 8,0x100", "  d = 8,0 mm", "  Myd = 0,0186 kNm",
                             "  długość zakotwienia wynosi 60,0 mm", "t1 = 60,0 mm",
                             "Rd = 4,03 kN (wg 7.3.2.c)", "przyjęto Rd = 3,30 kN"})
        EXPECT_TRUE(run.Has(line)) << line;
}

// The anchorage of a smooth nail 4.0 without pre-drilling (f_h,d = 11.652 MPa, β = 1,
// M_y,d = 6.0150 N·m, 8d = 32 mm) in the joints that deduct more than member 1:
//  double shear, t1 40, t2 38, l 120: 120 − 40 − 38 − 6 − 2 = 34 mm < t1, so t1,eff = 34:
//   g 11.652·34·4 = 1.585, h 0.5·11.652·38·4 = 0.886,
//   j 1.1·11.652·34·4/3·(√(4 + 12·6015/(11.652·4·34²)) − 1) = 0.762, k 0.824 kN;
//  double shear with l 117: 31 mm < 32 mm (both gaps deducted): status 21;
//  inner plate 2 mm, t1 50, l 100: 100 − 50 − 2 − 6 − 1 = 41 mm: e 2.102,
//   f 1.1·11.652·41·4·(√(2 + 4·6015/(11.652·4·41²)) − 1) = 1.091, g 1.123 kN;
//  one outer plate 2 mm (thin, ≤ 0.5d), t1 50, l 50: 50 − 2 − 6 − 1 = 41 mm:
//   a 0.4·11.652·41·4 = 0.764, b 0.824 kN.
TEST_F(Lateral, NailAnchorageInDoubleShearAndThroughPlates)
{
    struct Case {
        const char* name;
        int joint, variant;
        double t1, length, lef, rd;
        const char* thickness; // the thickness line; nullptr when too short
    };
    const Case cases[] = {
        {"double shear", 0, 1, 4, 120, 0.034, 0.761634, "przyjęto t1 = 34,0 mm, t2 = 38,0 mm"},
        {"double shear short", 0, 1, 4, 117, 0.031, 123, nullptr},
        {"inner plate", 1, 1, 5, 100, 0.041, 1.090783, "przyjęto t1 = 41,0 mm"},
        {"outer plate", 1, 0, 5, 50, 0.041, 0.764389, "przyjęto t1 = 41,0 mm"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TDaneLacznika c = NailJoint();
        c.JointType = k.joint;
        if (k.joint == 0)
            c.TimberTimberType = static_cast<std::uint8_t>(k.variant);
        else
            c.SteelTimberType = static_cast<std::uint8_t>(k.variant);
        c.Thickness1 = k.t1;
        c.Thickness2 = 3.8;
        c.PlateThickness = 2;
        c.Length = k.length;
        const JointRun run(c);
        EXPECT_NEAR(run.r.FastenerAnchorage, k.lef, 1e-12);
        EXPECT_NEAR(run.r.FastenerRd, k.rd, 1e-6);
        if (!k.thickness) {
            EXPECT_EQ(run.status, StatusAnchorage);
            EXPECT_EQ(run.trace.Lines().back(),
                      "  długość zakotwienia zbyt mała! lef,min = 32,0 mm");
            continue;
        }
        ASSERT_EQ(run.status, StatusOk);
        EXPECT_TRUE(run.Has(k.thickness));
    }
}

} // namespace
