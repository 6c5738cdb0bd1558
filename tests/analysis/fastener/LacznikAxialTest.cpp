// Axially loaded joints through ObliczLacznik. C24 (ρ_k 350), k_mod 0.8.

#include <gtest/gtest.h>

#include "analysis/common/CalcStatus.h"

#include "LacznikFixture.h"

namespace {

class Axial : public ::testing::Test {
protected:
    CommaSeparator comma;
};

// M12 of class 4.6 in tension: A_s = 84.3 mm²; 0.65·400·84.3 = 21.918 kN,
// 0.85·240·84.3 = 17.197 kN.
TEST_F(Axial, BoltInTension)
{
    const JointRun run(BoltJoint(2));
    ASSERT_EQ(run.status, StatusOk);
    EXPECT_NEAR(run.r.FastenerRd, 17.1972, 1e-9);
    EXPECT_EQ(run.r.FastenerAnchorage, 7); // untouched
    EXPECT_EQ(
        run.trace.Lines(),
        (std::vector<std::string>{
            "Obliczenia nośności łącznika trzpieniowego", "Łącznik obciążony osiowo",
            "śruba M12 - 4.6", "As = 84,3 mm2", "SRt = 0.65*Rm*As = 21,92 kN (wg PN-90/B-03200)",
            "SRt = 0.85*Re*As = 17,20 kN (wg PN-90/B-03200)", "min SRt = 17,20 kN",
            "Sprawdzić docisk pod podkładką i grubość podkładki."}));
}

// Screw 6 x 100 through t2 = 30 mm into t1 = 50 mm: l_ef = 100 − 30 − 9 − 1 = 60, cut to
// 50 mm ≥ 4d; f3,k = (1.5 + 0.6·6)·√350 = 95.412 N/mm, f3,d = 0.8·95.412/1.3 = 58.715 N/mm;
// R = 58.715·(50 − 6) = 2583.5 N.
TEST_F(Axial, ScrewWithdrawal)
{
    TDaneLacznika c = NailJoint();
    c.JointType = 2;
    c.FastenerKind = 2;
    c.Diameter = 6;
    c.Thickness1 = 5;
    c.Thickness2 = 3;
    const JointRun run(c);
    ASSERT_EQ(run.status, StatusOk);
    EXPECT_NEAR(run.r.FastenerRd, 2.58347, 1e-5);
    EXPECT_NEAR(run.r.FastenerAnchorage, 0.05, 1e-12);
    EXPECT_NEAR(run.r.FastenerAnchorageMin, 0.024, 1e-12);
    EXPECT_EQ(run.trace.Lines(),
              (std::vector<std::string>{"Obliczenia nośności łącznika trzpieniowego",
                                        "Łącznik obciążony osiowo w złączu drewno-drewno",
                                        "  kmod = 0,80", "wkręt 6,0x100 wkręcony w poprzek włókien",
                                        "  długość zakotwienia wynosi 50,0 mm",
                                        "element drewniany:", "  klasa drewna - C24",
                                        "  gęstość char. - 350 kg/m3", "f3d = 58,72 N/mm",
                                        "Rd = 2,58 kN (wg 7.8.3.a)", "min Rd = 2,58 kN"}));
}

// Smooth nail 4.0 x 100 through t2 = 25 mm, member 1 of 30 mm: l_ef = 100 − 25 − 6 − 1 = 68 mm.
// Capped at t1 it is 30 mm < 12d = 48 mm: too short, the cap accepts nothing in axial joints.
// With unlimited thickness: f1,d = 0.8·18e-6·350²/1.3 = 1.3569 MPa, f2,d = 0.8·300e-6·350²/1.3
// = 22.615 MPa; a = 1.3569·4·68 = 369.1 N; b = 22.615·16 + 1.3569·4·25 = 497.5 N.
TEST_F(Axial, SmoothNailAndUnlimitedThickness)
{
    TDaneLacznika c = NailJoint();
    c.JointType = 2;
    c.Thickness1 = 3;
    c.Thickness2 = 2.5;
    const JointRun capped(c);
    EXPECT_EQ(capped.status, StatusAnchorage);
    EXPECT_NEAR(capped.r.FastenerAnchorage, 0.03, 1e-12);
    EXPECT_TRUE(capped.Has("  długość zakotwienia zbyt mała! lef,min = 48,0 mm"));

    TParametryObliczen p = JointParams();
    p.UnlimitedThickness = 1;
    const JointRun run(c, p);
    ASSERT_EQ(run.status, StatusOk);
    EXPECT_NEAR(run.r.FastenerRd, 0.369083, 1e-6);
    EXPECT_NEAR(run.r.FastenerAnchorage, 0.068, 1e-12);
    for (const char* line : {"gwóźdź gładki 4,0x100 wbity prostopadle lub ukośnie do włókien",
                             "f_1d = 1,36 MPa", "f_2d = 22,62 MPa", "Rd = 0,37 kN (wg 7.4.3.a)",
                             "Rd = 0,50 kN (wg 7.4.3.b)", "min Rd = 0,37 kN",
                             "Uwaga:", "gwoździe wbijane wzdłuż włókien nie przenoszą żadnych sił"})
        EXPECT_TRUE(run.Has(line)) << line;
}

// Ring nail 4.0 x 100 through a 3 mm plate into t1 = 50 mm: l_ef = 90, cut to 50 mm ≥ 8d;
// only mode a: 1.3569·4·50 = 271.4 N. Timber-timber (t2 = 25 mm, l_ef 50): a 271.4 N,
// c = 22.615·16 = 361.8 N.
TEST_F(Axial, RingNailInSteelAndTimberJoints)
{
    TDaneLacznika c = NailJoint();
    c.JointType = 3;
    c.FastenerKind = 6;
    c.Thickness1 = 5;
    c.PlateThickness = 3;
    const JointRun steel(c);
    ASSERT_EQ(steel.status, StatusOk);
    EXPECT_NEAR(steel.r.FastenerRd, 0.271385, 1e-6);
    EXPECT_TRUE(steel.Has("Łącznik obciążony osiowo w złączu stal-drewno"));
    EXPECT_FALSE(steel.Mentions("7.4.3.c"));

    c.JointType = 2;
    c.Thickness2 = 2.5;
    const JointRun timber(c);
    ASSERT_EQ(timber.status, StatusOk);
    EXPECT_NEAR(timber.r.FastenerRd, 0.271385, 1e-6);
    EXPECT_TRUE(timber.Has("Rd = 0,36 kN (wg 7.4.3.c)"));
    EXPECT_TRUE(timber.Has("gwóźdź pierścieniowy lub śrubowy 4,0x100 wbity prostopadle lub "
                           "ukośnie do włókien"));
}

} // namespace
