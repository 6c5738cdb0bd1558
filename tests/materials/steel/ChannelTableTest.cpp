// The steel channel table: the shipped file against the published section values, the
// record lookup, and files that cannot be used.
#include "materials/steel/ChannelTable.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "model/text/SpecialFiles.h"

#include "support/TestFolder.h"

namespace fs = std::filesystem;

namespace {

// Hot-rolled channels, DIN 1026-1 / PN-H-93403: h, b, t_w, t_f, r, r1 (mm); I_x, I_y (cm⁴);
// W_x, W_y (cm³).
struct Published {
    const char* Name;
    double h, b, tw, tf, r, r1, Ix, Iy, Wx, Wy;
};
const Published kPublished[] = {
    {"C 30", 30, 33, 5, 7, 7, 3.5, 6.39, 5.33, 4.26, 2.68},
    {"C 40", 40, 35, 5, 7, 7, 3.5, 14.1, 6.68, 7.05, 3.08},
    {"C 50", 50, 38, 5, 7, 7, 3.5, 26.4, 9.12, 10.6, 3.75},
    {"C 60", 60, 30, 6, 6, 6, 3, 31.6, 4.51, 10.5, 2.16},
    {"C 65", 65, 42, 5.5, 7.5, 7.5, 4, 57.5, 14.1, 17.7, 5.07},
    {"C 80", 80, 45, 6, 8, 8, 4, 106, 19.4, 26.5, 6.36},
    {"C 100", 100, 50, 6, 8.5, 8.5, 4.5, 206, 29.3, 41.2, 8.49},
    {"C 120", 120, 55, 7, 9, 9, 4.5, 364, 43.2, 60.7, 11.1},
    {"C 140", 140, 60, 7, 10, 10, 5, 605, 62.7, 86.4, 14.8},
    {"C 160", 160, 65, 7.5, 10.5, 10.5, 5.5, 925, 85.3, 116, 18.3},
    {"C 180", 180, 70, 8, 11, 11, 5.5, 1350, 114, 150, 22.4},
    {"C 200", 200, 75, 8.5, 11.5, 11.5, 6, 1910, 148, 191, 27.0},
    {"C 220", 220, 80, 9, 12.5, 12.5, 6.5, 2690, 197, 245, 33.6},
    {"C 240", 240, 85, 9.5, 13, 13, 6.5, 3600, 248, 300, 39.6},
    {"C 260", 260, 90, 10, 14, 14, 7, 4820, 317, 371, 47.7},
    {"C 280", 280, 95, 10, 15, 15, 7.5, 6280, 399, 448, 57.2},
    {"C 300", 300, 100, 10, 16, 16, 8, 8030, 495, 535, 67.8},
    {"C 320", 320, 100, 14, 17.5, 17.5, 8.75, 10870, 597, 679, 80.6},
    {"C 350", 350, 100, 14, 16, 16, 8, 12840, 570, 734, 75.0},
    {"C 380", 380, 102, 13.5, 16, 16, 8, 15760, 615, 829, 78.7},
    {"C 400", 400, 110, 14, 18, 18, 9, 20350, 846, 1020, 102},
};

bool AllZero(const std::uint8_t* p, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        if (p[i] != 0) return false;
    return true;
}

std::string ShippedDir() { return fs::path(LUMORA_CHANNEL_TABLE).parent_path().string(); }

TEST(ShippedChannelTable, EveryRecordHoldsThePublishedValues)
{
    std::vector<TCeownikRec> recs;
    std::string error;
    ASSERT_TRUE(ReadChannelTable(LUMORA_CHANNEL_TABLE, recs, error)) << error;
    ASSERT_EQ(recs.size(), std::size(kPublished));
    for (std::size_t i = 0; i < recs.size(); ++i) {
        const TCeownikRec& r = recs[i];
        const Published& p = kPublished[i];
        SCOPED_TRACE(p.Name);
        EXPECT_EQ(r.Name.Get(), p.Name);
        EXPECT_EQ(r.H, p.h);
        EXPECT_EQ(r.B, p.b);
        EXPECT_EQ(r.Tw, p.tw);
        EXPECT_EQ(r.Tf, p.tf);
        EXPECT_EQ(r.R, p.r);
        EXPECT_EQ(r.R1, p.r1);
        EXPECT_EQ(r.Ix, p.Ix);
        EXPECT_EQ(r.Iy, p.Iy);
        EXPECT_EQ(r.Wx, p.Wx);
        EXPECT_EQ(r.Wy, p.Wy);
        EXPECT_TRUE(AllZero(r.Reserved113, sizeof r.Reserved113));
        EXPECT_TRUE(AllZero(r.Reserved177, sizeof r.Reserved177));
        EXPECT_TRUE(AllZero(reinterpret_cast<const std::uint8_t*>(r.Name.Chars) + r.Name.Len,
                            sizeof r.Name.Chars - r.Name.Len));
        // A slip in a value shows against the section's own geometry: W_x = 2 I_x / h to
        // the table's rounding.
        EXPECT_NEAR(r.Wx * r.H / 20.0 / r.Ix, 1.0, 0.01);
    }
}

// Section values of a channel with sloped flange faces, computed from its outline: web
// back at x = 0, flange inner face sloped at 8 % (up to C 300, t_f at b/2) or 5 % (C 320
// and above, t_f at (b + t_w)/2), root fillet r between web and flange, toe fillet r1 at
// the flange tip; the upper half as a polygon (fillets as 64 chords), mirrored.
struct Computed {
    double A, Ix, Iy, Wx, Wy; // cm², cm⁴, cm³
};

Computed FromOutline(double h, double b, double tw, double tf, double r, double r1)
{
    const double H = h / 2, p = h <= 300 ? 0.08 : 0.05, xt = h <= 300 ? b / 2 : (b + tw) / 2;
    const double k = std::sqrt(1 + p * p), nx = -p / k, ny = 1 / k; // normal into the flange
    auto face = [&](double x) { return H - tf + p * (x - xt); };
    struct Pt {
        double x, y;
    };
    std::vector<Pt> P = {{0, 0}, {tw, 0}};
    auto arc = [&](Pt c, double rad, Pt from, Pt to) {
        double a0 = std::atan2(from.y - c.y, from.x - c.x);
        double d = std::atan2(to.y - c.y, to.x - c.x) - a0;
        if (d > std::numbers::pi) d -= 2 * std::numbers::pi;
        if (d < -std::numbers::pi) d += 2 * std::numbers::pi;
        for (int i = 0; i <= 64; ++i)
            P.push_back(
                {c.x + rad * std::cos(a0 + d * i / 64), c.y + rad * std::sin(a0 + d * i / 64)});
    };
    const Pt root{tw + r, face(tw + r) - r * k}, toe{b - r1, face(b - r1) + r1 * k};
    arc(root, r, {tw, root.y}, {root.x + r * nx, root.y + r * ny});
    arc(toe, r1, {toe.x - r1 * nx, toe.y - r1 * ny}, {b, toe.y});
    P.push_back({b, H});
    P.push_back({0, H});
    double A = 0, Qx = 0, Ixx = 0, Iyy = 0; // upper half, mm
    for (std::size_t i = 0; i < P.size(); ++i) {
        const Pt a = P[i], c = P[(i + 1) % P.size()];
        const double cr = a.x * c.y - c.x * a.y;
        A += cr / 2;
        Qx += (a.x + c.x) * cr / 6;
        Ixx += (a.y * a.y + a.y * c.y + c.y * c.y) * cr / 12;
        Iyy += (a.x * a.x + a.x * c.x + c.x * c.x) * cr / 12;
    }
    const double e = Qx / A; // web back to centroid
    const double Ix = 2 * Ixx, Iy = 2 * (Iyy - A * e * e);
    return {2 * A / 100, Ix / 1e4, Iy / 1e4, Ix / H / 1e3, Iy / (b - e) / 1e3};
}

TEST(ShippedChannelTable, StaticValuesAgreeWithTheDimensions)
{
    // A slip in any dimension or value of a row shows as a gap between the row's I and W
    // and those of its outline. The outline gives the published areas, e.g. C 80 11.0 cm²,
    // C 200 32.2 cm², C 400 91.5 cm², and every I_x, W_x within 0.4 %, I_y, W_y within
    // 0.9 %, except C 30, whose large fillets on a 30 mm web the simple outline models
    // less well (I_y 4 % low).
    std::vector<TCeownikRec> recs;
    std::string error;
    ASSERT_TRUE(ReadChannelTable(LUMORA_CHANNEL_TABLE, recs, error)) << error;
    const std::pair<int, double> areas[] = {{5, 11.0}, {11, 32.2}, {20, 91.5}};
    for (const auto& [i, a] : areas)
        EXPECT_NEAR(
            FromOutline(recs[i].H, recs[i].B, recs[i].Tw, recs[i].Tf, recs[i].R, recs[i].R1).A, a,
            0.06)
            << recs[i].Name.Get();
    for (const TCeownikRec& r : recs) {
        SCOPED_TRACE(r.Name.Get());
        const Computed c = FromOutline(r.H, r.B, r.Tw, r.Tf, r.R, r.R1);
        const double tolY = r.Name.Get() == "C 30" ? 0.05 : 0.015;
        EXPECT_NEAR(c.Ix / r.Ix, 1.0, 0.01);
        EXPECT_NEAR(c.Wx / r.Wx, 1.0, 0.01);
        EXPECT_NEAR(c.Iy / r.Iy, 1.0, tolY);
        EXPECT_NEAR(c.Wy / r.Wy, 1.0, tolY);
    }
}

TEST(ShippedChannelTable, IndexFiveIsTheDefaultC80)
{
    TCeownikRec r;
    std::string error;
    ASSERT_TRUE(ReadChannelSection(ShippedDir(), 5, r, error)) << error;
    // The default of a new element's channel: "C 80", h 80, b 45, t_w 6, t_f 8, r 8, r1 4 mm,
    // I_x 106, I_y 19.4 cm⁴, W_x 26.5, W_y 6.36 cm³, every other byte 0.
    TCeownikRec d;
    std::memset(&d, 0, sizeof d);
    d.Name.Set("C 80");
    d.H = 80;
    d.B = 45;
    d.Tw = 6;
    d.Tf = 8;
    d.R = 8;
    d.R1 = 4;
    d.Ix = 106;
    d.Iy = 19.4;
    d.Wx = 26.5;
    d.Wy = 6.36;
    EXPECT_EQ(std::memcmp(&r, &d, sizeof r), 0);

    std::vector<std::string> names;
    ASSERT_TRUE(ReadChannelNames(ShippedDir() + "/", names, error)) << error;
    ASSERT_EQ(names.size(), std::size(kPublished));
    EXPECT_EQ(names[5], "C 80");
    EXPECT_EQ(names.back(), "C 400");
}

std::string Name(int i)
{
    std::string n = "R";
    n += std::to_string(i);
    return n;
}

class ChannelFiles : public ::testing::Test {
protected:
    void SetUp() override { dir_ = FreshTestFolder("lumora-channels"); }
    void TearDown() override { fs::remove_all(dir_); }
    // A table of Count records named "R0", "R1", ... with H = the index; Extra bytes
    // appended.
    void WriteTable(int Count, std::size_t Extra = 0)
    {
        std::ofstream out(dir_ / "00000010.tps2", std::ios::binary);
        for (int i = 0; i < Count; ++i) {
            TCeownikRec r;
            std::memset(&r, 0, sizeof r);
            r.Name.Set(Name(i));
            r.H = i;
            r.Reserved177[535] = static_cast<std::uint8_t>(i + 1); // carried along unread
            out.write(reinterpret_cast<const char*>(&r), sizeof r);
        }
        out << std::string(Extra, 'x');
    }
    std::string Dir() const { return dir_.string() + "/"; }
    fs::path dir_;
};

TEST_F(ChannelFiles, IndexPastTheEndOrNegativeGivesTheLastRecord)
{
    WriteTable(10);
    for (auto [index, expected] : {std::pair{0, 0}, {3, 3}, {9, 9}, {10, 9}, {25, 9}, {-1, 9}}) {
        TCeownikRec r;
        std::string error;
        ASSERT_TRUE(ReadChannelSection(Dir(), index, r, error)) << index;
        EXPECT_EQ(r.Name.Get(), Name(expected)) << index;
        EXPECT_EQ(r.H, expected);
        EXPECT_EQ(r.Reserved177[535], expected + 1);
    }
}

TEST_F(ChannelFiles, UnusableFilesFailAndLeaveTheRecord)
{
    const struct {
        const char* what;
        int records;
        std::size_t extra;
        bool write;
    } cases[] = {
        {"missing", 0, 0, false},
        {"empty", 0, 0, true},
        {"truncated record", 2, 100, true},
        {"shorter than a record", 0, 700, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(dir_ / "00000010.tps2");
        if (c.write) WriteTable(c.records, c.extra);
        TCeownikRec r;
        std::memset(&r, 0xAB, sizeof r);
        TCeownikRec before = r;
        std::string error;
        EXPECT_FALSE(ReadChannelSection(Dir(), 0, r, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0);
        std::vector<std::string> names = {"keep"};
        EXPECT_FALSE(ReadChannelNames(Dir(), names, error));
        EXPECT_EQ(names, std::vector<std::string>{"keep"});
    }
    // A folder in the place of the file.
    fs::remove(dir_ / "00000010.tps2");
    fs::create_directories(dir_ / "00000010.tps2");
    TCeownikRec r;
    std::string error;
    EXPECT_FALSE(ReadChannelSection(Dir(), 0, r, error));
}

TEST_F(ChannelFiles, FifoDeviceOrHugeFileInPlaceOfTheTableFails)
{
    const fs::path table = dir_ / "00000010.tps2";
    const std::string fifo = (dir_ / "fifo").string();
    ASSERT_TRUE(MakeFifo(fifo));
    const std::string huge = (dir_ / "huge").string();
    ASSERT_TRUE(MakeSparseFile(huge, 1000000LL * 713)); // a million whole records
    for (const char* target : {fifo.c_str(), "/dev/zero", huge.c_str()}) {
        SCOPED_TRACE(target);
        fs::remove(table);
        fs::create_symlink(target, table);
        std::vector<std::string> names = {"keep"};
        std::string error;
        bool ok = true;
        EXPECT_TRUE(
            ReturnsWithoutWaiting([&] { ok = ReadChannelNames(Dir(), names, error); }, fifo));
        EXPECT_FALSE(ok);
        EXPECT_NE(error.find("Błąd odczytu tablicy ceowników"), std::string::npos) << error;
        EXPECT_EQ(names, std::vector<std::string>{"keep"});
    }
}

} // namespace
