// Input that makes the fastener calculation impossible, and the user's classes of the
// timber classes service it is given.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "model/text/FakeMessageBox.h"

#include "materials/timber/Timber03150.h"

#include "analysis/common/CalcStatus.h"

#include "LacznikFixture.h"

namespace {

namespace fs = std::filesystem;

struct FailCase {
    const char* name;
    std::function<void(TParametryObliczen&, TDaneLacznika&)> change;
    const char* reason; // part of the trace line
};

TEST(LacznikFail, ImpossibleInputGivesStatus3AndLeavesTheResult)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const FailCase cases[] = {
        {"member 1 unknown", [](auto& p, auto&) { p.TimberClass.Set("C99"); }, "C99"},
        {"member 2 unknown", [](auto&, auto& c) { c.Member2Class.Set("GL99"); }, "Element 2"},
        {"joint type", [](auto&, auto& c) { c.JointType = 4; }, "typ złącza"},
        {"dowel kind 0", [](auto&, auto& c) { c.FastenerKind = 0; }, "rodzaj łącznika"},
        {"kind 7", [](auto&, auto& c) { c.FastenerKind = 7; }, "rodzaj łącznika"},
        {"bolt class",
         [](auto&, auto& c) {
             c = BoltJoint(0);
             c.BoltClass = 7;
         },
         "klasa śruby"},
        {"service class", [](auto& p, auto&) { p.ServiceClass = 3; }, "klasa użytkowania"},
        {"duration", [](auto& p, auto&) { p.LoadDurationClass = -1; }, "klasa użytkowania"},
        {"d zero", [](auto&, auto& c) { c.Diameter = 0; }, "Średnica"},
        {"d NaN", [nan](auto&, auto& c) { c.Diameter = nan; }, "Średnica"},
        {"length zero", [](auto&, auto& c) { c.Length = 0; }, "Długość"},
        {"t1 zero", [](auto&, auto& c) { c.Thickness1 = 0; }, "t1"},
        {"t2 negative", [](auto&, auto& c) { c.Thickness2 = -1; }, "t2"},
        {"plate zero",
         [](auto&, auto& c) {
             c.JointType = 1;
             c.PlateThickness = 0;
         },
         "płytki"},
        {"steel variant",
         [](auto&, auto& c) {
             c.JointType = 1;
             c.SteelTimberType = 3;
         },
         "stal-drewno"},
        // 1 − 0.01 d = 0: no embedding strength left.
        {"screw of 100 mm",
         [](auto&, auto& c) {
             c.FastenerKind = 2;
             c.Diameter = 100;
             c.Length = 400;
         },
         "fh1d"},
        {"bolt angle NaN",
         [nan](auto&, auto& c) {
             c = BoltJoint(0);
             c.Angle2 = nan;
         },
         "Kąt"},
        {"bolt M14 in tension",
         [](auto&, auto& c) {
             c = BoltJoint(2);
             c.Diameter = 14;
         },
         "M14"},
    };
    for (const FailCase& k : cases) {
        SCOPED_TRACE(k.name);
        TParametryObliczen p = JointParams();
        TDaneLacznika c = NailJoint();
        k.change(p, c);
        TWynikiObliczen r;
        r.FastenerRd = 123;
        r.TimberClass.Klasa = "old";
        const TWynikiObliczen before = r;
        CalcTrace t;
        EXPECT_EQ(ObliczLacznik(t, p, c, r, BuiltInTimber()), StatusCalcError);
        EXPECT_EQ(r, before);
        ASSERT_EQ(t.Count(), 3u);
        EXPECT_EQ(t[1], "Błąd w obliczeniach");
        EXPECT_NE(t[2].find(k.reason), std::string::npos) << t[2];
    }
}

// A capacity mode that is not finite stops the calculation: never the smallest of the
// other modes with status 0.
//  nail, single shear, t1 = 2.2e-308 cm: t2/t1 = ∞ and mode 7.3.1.c is ∞ − ∞ = NaN;
//  bolt M12 against one 12 mm plate (thick), t1 = 1e-198 cm: t1² = 0, mode 7.3.2.c = ∞.
TEST(LacznikFail, CapacityModeThatIsNotFiniteGivesStatus3)
{
    TDaneLacznika nail = NailJoint();
    nail.Thickness1 = 2.2e-308;
    nail.Length = 273.5;
    TDaneLacznika bolt = BoltJoint(1);
    bolt.SteelTimberType = 0;
    bolt.PlateThickness = 12;
    bolt.Thickness1 = 1e-198;
    const struct {
        const char* name;
        TDaneLacznika c;
        const char* mode;
    } cases[] = {{"nail 7.3.1.c NaN", nail, "Rd nie jest liczbą skończoną (wg 7.3.1.c)"},
                 {"bolt 7.3.2.c infinite", bolt, "Rd nie jest liczbą skończoną (wg 7.3.2.c)"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        const JointRun run(k.c);
        EXPECT_EQ(run.status, StatusCalcError);
        EXPECT_EQ(run.r.FastenerRd, 123); // the result as it was
        EXPECT_EQ(run.r.FastenerAnchorage, 7);
        EXPECT_TRUE(run.Has(k.mode));
        ASSERT_GE(run.trace.Count(), 2u);
        EXPECT_EQ(run.trace[run.trace.Count() - 2], "Błąd w obliczeniach");
        EXPECT_TRUE(run.Mentions("nie jest liczbą skończoną: dane poza zakresem"));
        EXPECT_FALSE(run.Mentions("Rd = NAN") || run.Mentions("INF") || run.Mentions("min Rd"));
    }
}

// The calculation takes the user's classes from the service it is given, as that service
// last loaded them: it reads no file of its own on a run.
class LacznikUserClasses : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("lumora_fastener_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        service_.SetFolders(dir_.string(), "");
    }
    void TearDown() override { fs::remove_all(dir_); }
    void WriteFile(const std::string& lines)
    {
        std::ofstream f(dir_ / "klasy_drewna.def", std::ios::binary);
        f << "Klasa\tfmk\tft0k\tft90k\tfc0k\tfc90k\tfvk\tE0mean\tE0,05\tE90mean\tGmean\tqk\tqmean"
             "\ttyp\tdef_typ\r\n"
          << lines;
    }

    fs::path dir_;
    Timber03150Service service_;
    FakeMessageBox box_;
};

// A user class of ρ_k 420 as member 2 of the nail joint: f_h,2,d = 0.8·0.082·420·4^-0.3/1.3
// = 13.983 MPa.
TEST_F(LacznikUserClasses, MemberOfAUserClass)
{
    WriteFile("Sosna\t24\t14\t0.5\t21\t2.5\t2.5\t11\t7.4\t0.37\t0.69\t420\t500\t0\t\t\r\n");
    ASSERT_TRUE(service_.LoadUserClasses());
    // Gone after the load: the calculation must not need it.
    fs::remove(dir_ / "klasy_drewna.def");
    TDaneLacznika c = NailJoint();
    c.Member2Class.Set("Sosna");
    CommaSeparator comma;
    const JointRun run(c, JointParams(), service_);
    ASSERT_EQ(run.status, StatusOk);
    EXPECT_EQ(run.r.TimberClass2.Klasa, "Sosna");
    EXPECT_EQ(run.r.TimberClass2.qk, 420);
    EXPECT_TRUE(run.Has("  fh2d = 13,98 MPa"));

    // A class written to the file after the load is not seen until the service reloads.
    WriteFile("Modrzew\t24\t14\t0.5\t21\t2.5\t2.5\t11\t7.4\t0.37\t0.69\t420\t500\t0\t\t\r\n");
    c.Member2Class.Set("Modrzew");
    const JointRun before(c, JointParams(), service_);
    EXPECT_EQ(before.status, StatusCalcError);
    EXPECT_TRUE(before.Mentions("Modrzew"));
    ASSERT_TRUE(service_.LoadUserClasses());
    EXPECT_EQ(JointRun(c, JointParams(), service_).status, StatusOk);
}

// A damaged file: no message box on each recalculation, the reason in the trace.
TEST_F(LacznikUserClasses, DamagedFileGivesStatus3WithoutAMessage)
{
    WriteFile("Sosna\t24\t14\t0.5\t21\t2.5\t2.5\t11\t7.4\t0.37\t0.69\t420\t500\tx\t\t\r\n");
    EXPECT_FALSE(service_.LoadUserClasses());
    ASSERT_EQ(box_.Count(), 1u); // the load reports it, once
    TDaneLacznika c = NailJoint();
    c.Member2Class.Set("Sosna");
    const JointRun run(c, JointParams(), service_);
    EXPECT_EQ(run.status, StatusCalcError);
    EXPECT_TRUE(run.Mentions("Element 2: "));
    EXPECT_TRUE(run.Mentions("klasy_drewna.def nie został odczytany"));
    EXPECT_EQ(box_.Count(), 1u);

    // Built-in classes still calculate.
    EXPECT_EQ(JointRun(NailJoint(), JointParams(), service_).status, StatusOk);
}

} // namespace
