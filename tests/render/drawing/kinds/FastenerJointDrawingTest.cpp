// The fastener joint drawing recorded at the screen's default font (U(x) = x), against
// positions worked out by hand from the fit of the joint.
#include "render/drawing/kinds/FastenerJointDrawing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "model/text/NumberFormat.h"

#include "render/drawing/Recorder.h"

namespace {

struct TJ {
    int Type = 0;
    int Kind = 1;
    int Variant = 0;
    double d = 16, l = 0, t1 = 10, t2 = 10, ts = 8;
    bool NoLimit = false;
};

void Draw(Recorder& R, const TJ& J, TColor Background = clBtnFace, TSize Size = {800, 500})
{
    TParametryObliczen p{};
    p.UnlimitedThickness = J.NoLimit ? 1 : 0;
    TDaneLacznika c{};
    c.JointType = J.Type;
    c.FastenerKind = std::uint8_t(J.Kind);
    c.TimberTimberType = std::uint8_t(J.Variant);
    c.SteelTimberType = std::uint8_t(J.Variant);
    c.Diameter = J.d;
    c.Length = J.l;
    c.Thickness1 = J.t1;
    c.Thickness2 = J.t2;
    c.PlateThickness = J.ts;
    PaintLaczniki(R.C, Size, p, c, DefaultDrawColors(), Background);
}

std::vector<std::string> Texts(const Recorder& R)
{
    std::vector<std::string> out;
    for (const auto& t : R.Texts()) out.push_back(t.S);
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<const TPictureOp*> Arrows(const Recorder& R)
{
    std::vector<const TPictureOp*> out;
    for (const TPictureOp* op : R.Of(TOpKind::Polygon))
        if (op->Brush.Color() == DefaultDrawColors()[csWykresSilOsiowych] && op->Points.size() == 7)
            out.push_back(op);
    return out;
}

int WipeLines(const Recorder& R, TColor Background)
{
    int n = 0;
    for (const TPictureOp* op : R.Of(TOpKind::Line)) n += op->Pen.Color == Background;
    return n;
}

void ExpectAllFinite(const Recorder& R)
{
    for (const TPictureOp& op : R.Ops())
        for (const TPoint& p : op.Points)
            ASSERT_TRUE(p.X > -40000 && p.X < 40000 && p.Y > -40000 && p.Y < 40000);
}

class FastenerJointDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        sep_ = GetDecimalSeparator();
        SetDecimalSeparator(',');
    }
    void TearDown() override { SetDecimalSeparator(sep_); }
    char sep_ = ',';
};

// A 16 mm bolt, single shear, 10 + 10 cm, in 800 x 500: a = 0.7 · 16 = 11.2 cm, 6a = 67.2,
// H_j = 20. Fit box 700 x 500, margins right 50, bottom 35, top and left 15: w = 635,
// h = 450, s = min(635 / 67.2, 450 / 20) = 9.4494; X0 = (635 − 635) div 2 + 15 + 65 = 80,
// Y0 = (450 − 189) div 2 + 15 = 145.
TEST_F(FastenerJointDrawing, SingleShearBoltGeometry)
{
    Recorder R;
    Draw(R, {});
    const auto polys = R.Of(TOpKind::Polygon);
    ASSERT_GE(polys.size(), 2u);
    // Timber 1: [2a, 6a] × [0, t_1] → x 80 + Round(211.67) = 292 .. 80 + 635 = 715, y 145 .. 239.
    const std::vector<TPoint> t1{{292, 145}, {715, 145}, {715, 239}, {292, 239}};
    EXPECT_EQ(polys[0]->Points, t1);
    // Timber 2: [0, 4a] × [t_1, t_1 + t_2] → x 80 .. 80 + Round(423.33) = 503, y 239 .. 334.
    const std::vector<TPoint> t2{{80, 239}, {503, 239}, {503, 334}, {80, 334}};
    EXPECT_EQ(polys[1]->Points, t2);
    EXPECT_EQ(Texts(R), (std::vector<std::string>{"10,0", "10,0"}));
    // Forces along y_F = 10 cm (y = 239): tips U(70) outside the picture, pointing apart.
    const auto arrows = Arrows(R);
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_EQ(arrows[0]->Points[0], (TPoint{10, 239}));
    EXPECT_EQ(arrows[1]->Points[0], (TPoint{785, 239}));
    EXPECT_GT(arrows[0]->Points[3].X, 10); // the left arrow's shaft lies right of its tip
    EXPECT_LT(arrows[1]->Points[3].X, 785);
    // The bolt: washer, head (3), shank, washer, nut (3) and the end; head and nut edges.
    const TColor steel = DefaultDrawColors()[csWypelnienie];
    int steelPolys = 0;
    for (const TPictureOp* op : polys) steelPolys += op->Brush.Color() == steel;
    EXPECT_EQ(steelPolys, 10);
    // The shank starts at (3a, 0) = (80 + Round(317.5) = 398, 145), d/2 = 0.8 cm → Round(7.56) = 8.
    bool shank = false;
    for (const TPictureOp* op : polys)
        shank |= op->Points.size() == 4 && op->Points[0] == TPoint{406, 145} &&
                 op->Points[3] == TPoint{390, 145};
    EXPECT_TRUE(shank);
    // The two broken edges are wiped in the background and dashed beyond both ends.
    EXPECT_EQ(WipeLines(R, clBtnFace), 2);
    ExpectAllFinite(R);
}

TEST_F(FastenerJointDrawing, HeightsAndForceLinesOfEveryVariant)
{
    struct Case {
        int Type, Variant;
        std::vector<std::string> Texts;
        double yF; // cm below the top
        double Hj;
    };
    const std::vector<Case> cases{
        {0, 0, {"10,0", "10,0"}, 10, 20},
        {0, 1, {"10,0", "10,0", "10,0"}, 15, 30}, // the middle of member 2
        // One outer plate: (11 · 10 / 205 + 0.8) / 2 = 0.668 cm, inside the plate.
        {1, 0, {"0,8", "10,0"}, 0.668, 10.8},
        {1, 1, {"0,8", "10,0", "10,0"}, 10.4, 20.8},
        {1, 2, {"0,8", "0,8", "10,0"}, 5.8, 11.6},
    };
    for (const Case& cs : cases) {
        Recorder R;
        TJ j;
        j.Type = cs.Type;
        j.Variant = cs.Variant;
        Draw(R, j);
        EXPECT_EQ(Texts(R), cs.Texts) << cs.Type << cs.Variant;
        // Fit as above with H_j: the force line lies at Y0 + Round(s · y_F).
        const double s = std::min(635 / 67.2, 450 / cs.Hj);
        const int y0 = (450 - int(std::lround(s * cs.Hj))) / 2 + 15;
        const auto arrows = Arrows(R);
        ASSERT_EQ(arrows.size(), 2u);
        EXPECT_NEAR(arrows[0]->Points[0].Y, y0 + s * cs.yF, 1.0) << cs.Type << cs.Variant;
        EXPECT_EQ(arrows[0]->Points[0].Y, arrows[1]->Points[0].Y);
        ExpectAllFinite(R);
    }
}

TEST_F(FastenerJointDrawing, BreakLinesOnBothBackgrounds)
{
    for (const TColor bg : {clBtnFace, clWhite}) {
        Recorder R;
        TJ j;
        j.Variant = 1;
        Draw(R, j, bg);
        EXPECT_EQ(WipeLines(R, bg), 3);
        int dashedBlack = 0;
        for (const TPictureOp* op : R.Of(TOpKind::Line)) dashedBlack += op->Pen.Color == clBlack;
        EXPECT_GT(dashedBlack, 3);
    }
}

TEST_F(FastenerJointDrawing, FastenerKindsAndUnit)
{
    struct Case {
        int Kind;
        double d;
        int SteelPolys;
    };
    // Screw: washer, head (3), shank; nail: one polygon.
    for (const Case cs : {Case{1, 16, 10}, Case{2, 8, 5}, Case{3, 4, 1}, Case{4, 4, 1},
                          Case{5, 4, 1}, Case{6, 4, 1}}) {
        Recorder R;
        TJ j;
        j.Kind = cs.Kind;
        j.d = cs.d;
        j.l = 90;
        Draw(R, j);
        int n = 0;
        for (const TPictureOp* op : R.Of(TOpKind::Polygon))
            n += op->Brush.Color() == DefaultDrawColors()[csWypelnienie];
        EXPECT_EQ(n, cs.SteelPolys) << cs.Kind;
        ExpectAllFinite(R);
    }
    // Kind 4, d = 4 mm: a = 1.5 · 4 = 6 cm, 6a = 36 cm: the timber 1 rectangle spans 4a.
    Recorder R;
    TJ j;
    j.Kind = 4;
    j.d = 4;
    j.l = 90;
    Draw(R, j);
    const auto polys = R.Of(TOpKind::Polygon);
    const double s = std::min(635 / 36.0, 450 / 20.0);
    EXPECT_EQ(polys[0]->Points[1].X - polys[0]->Points[0].X,
              int(std::lround(s * 36)) - int(std::lround(s * 12)));
}

TEST_F(FastenerJointDrawing, AxialJoints)
{
    {
        // A bolt: no dimensions.
        Recorder R;
        TJ j;
        j.Type = 2;
        Draw(R, j);
        EXPECT_TRUE(Texts(R).empty());
        EXPECT_EQ(Arrows(R).size(), 2u);
    }
    {
        // A screw into limited member 1: both thicknesses; the screw points left from the right
        // face.
        Recorder R;
        TJ j;
        j.Type = 2;
        j.Kind = 2;
        j.d = 8;
        j.l = 120;
        j.t1 = 6;
        j.t2 = 5;
        Draw(R, j);
        EXPECT_EQ(Texts(R), (std::vector<std::string>{"5,0", "6,0"}));
        // p = max(6, 12 − 5) = 7, a = (5 + 7) / 6 = 2; H_j = 18.
        // The screw's point (L, 0) lies 12 cm left of its start at (p + t_2, 1.5 t_1) = (12, 9).
        const double s = std::min(635 / 12.0, 450 / 18.0);
        const int x0 = (635 - int(std::lround(s * 12))) / 2 + 15 + 65;
        const int y0 = (450 - int(std::lround(s * 18))) / 2 + 15;
        bool point = false;
        for (const TPictureOp* op : R.Of(TOpKind::Polygon))
            if (op->Points.size() == 5)
                point |= std::abs(op->Points[2].X -
                                  (x0 + std::lround(s * 12) - std::lround(s * 12))) <= 1 &&
                         std::abs(op->Points[2].Y - (y0 + std::lround(s * 9))) <= 1;
        EXPECT_TRUE(point);
    }
    {
        // Unlimited member 1: only t_2 dimensioned, its left edge broken too.
        Recorder R;
        TJ j;
        j.Type = 2;
        j.Kind = 6;
        j.d = 4;
        j.l = 90;
        j.t2 = 4;
        j.NoLimit = true;
        Draw(R, j, clWhite);
        EXPECT_EQ(Texts(R), (std::vector<std::string>{"4,0"}));
        EXPECT_EQ(WipeLines(R, clWhite), 5);
    }
    {
        // Steel to timber: the plate's thickness in cm, one decimal.
        Recorder R;
        TJ j;
        j.Type = 3;
        j.Kind = 4;
        j.d = 4;
        j.l = 90;
        Draw(R, j);
        EXPECT_EQ(Texts(R), (std::vector<std::string>{"0,8", "10,0"}));
        const TColor steel = DefaultDrawColors()[csWypelnienie];
        bool plate = false;
        for (const TPictureOp* op : R.Of(TOpKind::Polygon))
            plate |= op->Points.size() == 4 && op->Brush.Color() == steel;
        EXPECT_TRUE(plate);
    }
}

TEST_F(FastenerJointDrawing, UnknownCodesAndDegenerateInputsDrawNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<TJ> none;
    for (const int k : {0, 7, 255}) {
        TJ j;
        j.Kind = k;
        none.push_back(j);
    }
    for (const int t : {-1, 4}) {
        TJ j;
        j.Type = t;
        none.push_back(j);
    }
    {
        TJ j;
        j.Type = 1;
        j.Variant = 3;
        none.push_back(j);
    }
    {
        TJ j;
        j.t1 = 0;
        j.t2 = 0;
        none.push_back(j);
    }
    {
        TJ j;
        j.d = 0;
        none.push_back(j);
    }
    {
        TJ j;
        j.t1 = nan;
        none.push_back(j);
    }
    for (const TJ& j : none) {
        Recorder R;
        Draw(R, j);
        EXPECT_TRUE(R.Of(TOpKind::Polygon).empty()) << j.Type << " " << j.Kind << " " << j.Variant;
    }
    // Huge or tiny values and a tiny box: finite coordinates, no hang.
    for (const double t : {1e-9, 1e9}) {
        for (const int type : {0, 1, 2, 3}) {
            Recorder R;
            TJ j;
            j.Type = type;
            j.Kind = 2;
            j.t1 = t;
            j.l = t;
            Draw(R, j);
            ExpectAllFinite(R);
        }
    }
    Recorder R;
    Draw(R, {}, clBtnFace, {5, 5});
    ExpectAllFinite(R);
}

} // namespace
