// A user class saved by the class editor may hold 0 in a characteristic value. Each
// calculation refuses (status 3) a zero only in the values it reads; a fastener joint reads
// ρ_k of the members its type uses only.

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "materials/timber/Timber03150.h"
#include "materials/timber/UserClassesFile.h"

#include "analysis/beam/Fixtures.h"
#include "analysis/fastener/LacznikFixture.h"
#include "analysis/hip/HipFixtures.h"
#include "analysis/rafter/RafterFixture.h"
#include "analysis/section/SectionFixture.h"

#include "project/CalcElement.h"
#include "project/ElementDefaults.h"

namespace {

namespace fs = std::filesystem;

struct TValue {
    const char* Name; // the user class holding 0 in this value, else C24's values
    double TKlasaDrewna::*Field;
};

const TValue kValues[] = {
    {"Z_fmk", &TKlasaDrewna::fmk},         {"Z_ft0k", &TKlasaDrewna::ft0k},
    {"Z_ft90k", &TKlasaDrewna::ft90k},     {"Z_fc0k", &TKlasaDrewna::fc0k},
    {"Z_fc90k", &TKlasaDrewna::fc90k},     {"Z_fvk", &TKlasaDrewna::fvk},
    {"Z_E0mean", &TKlasaDrewna::E0mean},   {"Z_E005", &TKlasaDrewna::E005},
    {"Z_E90mean", &TKlasaDrewna::E90mean}, {"Z_Gmean", &TKlasaDrewna::Gmean},
    {"Z_qk", &TKlasaDrewna::qk},           {"Z_qmean", &TKlasaDrewna::qmean},
};

// The user's classes: C24 with one value 0 each, in a service of the test's own.
class ClassValuesRead : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("lumora-class-values-" + std::to_string(rd()));
        fs::create_directories(dir_);
        std::vector<TKlasaDrewna> classes;
        for (const TValue& v : kValues) {
            TKlasaDrewna k;
            GetTimberClass("C24", k);
            k.Klasa = v.Name;
            k.typ = TimberKindSoftwood;
            k.*(v.Field) = 0;
            classes.push_back(k);
        }
        std::string error;
        ASSERT_TRUE(WriteKlasyDrewnaFile((dir_ / "klasy_drewna.def").string(), classes, error))
            << error;
        timber_.SetFolders(dir_.string(), "");
        ASSERT_TRUE(timber_.LoadUserClasses());
        ASSERT_EQ(timber_.UserClassCount, 12);
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    std::uint8_t Status(const TElementRec& E) const
    {
        CalcTrace trace;
        auto result = std::make_unique<TWynikiObliczen>();
        auto envelope = std::make_unique<TEnvelope>();
        auto statics = std::make_unique<StaticsEngine>();
        const Steel03200Service steel;
        EXPECT_TRUE(
            CalcElement(trace, E, *result, *envelope, TCalcServices{*statics, timber_, steel}));
        return result->Status;
    }

    fs::path dir_;
    Timber03150Service timber_;
};

// One element of a kind of the given class.
using TMake = TElementRec (*)(const char* Class);

TElementRec Section(const char* Class)
{
    TElementRec e{};
    e.Params = BaseParams(5, 10, 4);
    e.Params.Kind = 0;
    e.Params.TimberClass.Set(Class);
    e.Params.My = 1;
    e.Extra = BaseExtra();
    return e;
}

TElementRec Column(const char* Class)
{
    TElementRec e = Section(Class);
    e.Params.Kind = 9;
    e.Params.Span = 3;
    e.Params.Nc = 30;
    e.Buckling.MuY = e.Buckling.MuZ = 1;
    return e;
}

TElementRec Batten(const char* Class)
{
    TBattenCase c;
    c.Class = Class;
    c.b = 5;
    c.h = 8;
    return BattenElement(c);
}

TElementRec Rafter(const char* Class, bool SelfWeight)
{
    TRafterCase c;
    c.Class = Class;
    c.SelfWeight = SelfWeight;
    return RafterElement(c);
}
TElementRec RafterOwn(const char* Class) { return Rafter(Class, true); }
TElementRec RafterBare(const char* Class) { return Rafter(Class, false); }

TElementRec Hip(const char* Class, bool SelfWeight)
{
    THipCase c;
    c.Class = Class;
    c.SelfWeight = SelfWeight;
    TElementRec e;
    FillHip(e, c);
    return e;
}
TElementRec HipOwn(const char* Class) { return Hip(Class, true); }
TElementRec HipBare(const char* Class) { return Hip(Class, false); }

TElementRec Purlin(const char* Class, bool SelfWeight)
{
    TPurlinCase c;
    c.Class = Class;
    c.SelfWeight = SelfWeight;
    return PurlinElement(c);
}
TElementRec PurlinOwn(const char* Class) { return Purlin(Class, true); }
TElementRec PurlinBare(const char* Class) { return Purlin(Class, false); }

TElementRec Beam(const char* Class, bool SelfWeight)
{
    TBeamCase c;
    c.Class = Class;
    c.SelfWeight = SelfWeight;
    return BeamElement(c);
}
TElementRec BeamOwn(const char* Class) { return Beam(Class, true); }
TElementRec BeamBare(const char* Class) { return Beam(Class, false); }

TElementRec Reinforced(const char* Class)
{
    TElementRec e{};
    TParametryObliczen& P = e.Params;
    P.Kind = 7;
    P.TimberClass.Set(Class);
    P.LoadDurationClass = 2;
    P.Width = 10;
    P.Height = 20;
    P.My = 10;
    P.EffectiveSpan = 4;
    P.DeflectionLimit = -1;
    DefaultLoadBlock(e.Extra);
    e.Extra.ReinforcedCheck = 1;
    e.Extra.Myk = 7;
    return e;
}

TElementRec Joint(const char* Class1, const char* Class2, int JointType, bool Bolt)
{
    TElementRec e{};
    e.Params = JointParams(Class1);
    e.Params.Kind = 8;
    e.Connection = Bolt ? BoltJoint(JointType) : NailJoint();
    e.Connection.JointType = static_cast<std::uint8_t>(JointType);
    e.Connection.Member2Class.Set(Class2);
    return e;
}

} // namespace

// The values each calculation reads, by the bits of TimberClassProblem: the strengths its
// checks take, E_0,mean of its deflections, E_0,05 and G_mean of its stability or shear
// deflection, ρ_k of its self-weight or mass per metre. No calculation reads E_90,mean or
// ρ_mean.
TEST_F(ClassValuesRead, EachCalculationRefusesAZeroOnlyWhereItReads)
{
    const unsigned E = TimberE0mean, G = TimberGmean, E5 = TimberE005, Rho = TimberRhok;
    const struct {
        const char* Kind;
        TMake Make;
        unsigned Reads;
    } Rows[] = {
        {"section", Section, TimberAllValues & ~(TimberE90mean | TimberRhomean)},
        {"column", Column, TimberAllValues & ~(TimberE90mean | TimberRhomean)},
        {"batten", Batten, TimberFmk | E | G | E5 | Rho},
        {"rafter with self-weight", RafterOwn, TimberFmk | E | G | Rho},
        {"rafter", RafterBare, TimberFmk | E | G},
        {"hip rafter with self-weight", HipOwn, TimberFmk | E | G | Rho},
        {"hip rafter", HipBare, TimberFmk | E | G},
        {"purlin with self-weight", PurlinOwn, TimberFmk | E | G | Rho},
        {"purlin", PurlinBare, TimberFmk | E | G},
        {"beam with self-weight", BeamOwn, TimberFmk | TimberFvk | TimberFc90k | E | E5 | G | Rho},
        {"beam", BeamBare, TimberFmk | TimberFvk | TimberFc90k | E | E5 | G},
        {"reinforced beam", Reinforced, TimberFmk | E | Rho},
    };
    for (const auto& row : Rows) {
        SCOPED_TRACE(row.Kind);
        ASSERT_EQ(Status(row.Make("C24")), 0);
        for (std::size_t i = 0; i < std::size(kValues); ++i) {
            SCOPED_TRACE(kValues[i].Name);
            const bool read = (row.Reads >> i) & 1u;
            EXPECT_EQ(Status(row.Make(kValues[i].Name)), read ? 3 : 0);
        }
    }
}

// A joint reads ρ_k alone, and of the members its type uses: both of a timber-to-timber
// joint (0), member 1 of a steel-to-timber joint (1) and of an axial nail (2, 3), none of
// an axial bolt, whose capacity is the steel's.
TEST_F(ClassValuesRead, JointsCheckTheMembersTheyRead)
{
    const struct {
        int Type;
        bool Bolt, Reads1, Reads2;
    } Rows[] = {
        {0, false, true, true},  {0, true, true, true},   {1, false, true, false},
        {1, true, true, false},  {2, false, true, false}, {3, false, true, false},
        {2, true, false, false}, {3, true, false, false},
    };
    for (const auto& w : Rows) {
        SCOPED_TRACE(testing::Message() << "joint " << w.Type << (w.Bolt ? " bolt" : " nail"));
        // Calculated (0) or an anchorage too short (21): either way not refused.
        const std::uint8_t base = Status(Joint("C24", "C24", w.Type, w.Bolt));
        ASSERT_NE(base, 3);
        EXPECT_EQ(Status(Joint("Z_qk", "C24", w.Type, w.Bolt)), w.Reads1 ? 3 : base);
        EXPECT_EQ(Status(Joint("C24", "Z_qk", w.Type, w.Bolt)), w.Reads2 ? 3 : base);
        EXPECT_EQ(Status(Joint("C24", "brak", w.Type, w.Bolt)), w.Reads2 ? 3 : base);
        for (const TValue& v : kValues) {
            if (v.Field != &TKlasaDrewna::qk) {
                EXPECT_EQ(Status(Joint(v.Name, v.Name, w.Type, w.Bolt)), base) << v.Name;
            }
        }
    }
}
