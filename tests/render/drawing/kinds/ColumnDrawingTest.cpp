// The column drawing recorded at the screen's default font (U(x) = x), against positions
// worked out by hand from the axonometric mapping and the fit of the view.
#include "render/drawing/kinds/ColumnDrawing.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "model/text/NumberFormat.h"

#include "render/drawing/Recorder.h"

namespace {

struct TCol {
    std::uint8_t Shape = 1;
    double h = 20, b = 10, a = 0, h1 = 0, b1 = 0, h3 = 0, b3 = 0, e_c = 0, c = 0;
    double L = 300, l1 = 100, N = 100, My = 0, Mz = 0;
};

void Draw(Recorder& R, const TCol& K, TSize Size = {600, 600}, int XOff = 0)
{
    PaintAksonometria(R.C, Size, K.Shape, {K.h, K.b, K.a, K.h1, K.b1, K.h3, K.b3, K.c}, K.e_c,
                      {K.L, K.l1, K.N, K.My, K.Mz}, {.XOffset = XOff}, DefaultDrawColors());
}

bool HasText(const Recorder& R, const std::string& S)
{
    for (const auto& t : R.Texts())
        if (t.S == S) return true;
    return false;
}

void ExpectAllFinite(const Recorder& R)
{
    for (const TPictureOp& op : R.Ops())
        for (const TPoint& p : op.Points) {
            ASSERT_TRUE(p.X > -40000 && p.X < 40000 && p.Y > -40000 && p.Y < 40000)
                << int(op.Kind) << " " << p.X << "," << p.Y;
        }
}

int PolygonsFilledWith(const Recorder& R, TColor C)
{
    int n = 0;
    for (const TPictureOp* op : R.Of(TOpKind::Polygon))
        n += op->Brush.Color() == C && op->Brush.Style() == TBrushStyle::bsSolid;
    return n;
}

class DecimalComma : public ::testing::Test {
protected:
    void SetUp() override
    {
        sep_ = GetDecimalSeparator();
        SetDecimalSeparator(',');
    }
    void TearDown() override { SetDecimalSeparator(sep_); }
    char sep_ = ',';
};

using ColumnDrawing = DecimalComma;

// A 10 x 20 cm column 3 m high in a 600 x 600 box: H = 590, ObjW = cos30·30 = 25.98,
// ObjH = 15 + 300 = 315; s = min(550 / 25.98, 540 / 315) = 1.7143; X0 = (550 − 45) div 2 + 15
// = 267, + Round(0.866 · 1.7143 · 20) = 30 → 297; Y0 = (540 − 540) div 2 + 15 + 40 = 55.
TEST_F(ColumnDrawing, RectangularColumnTopFaceArrowAndLength)
{
    Recorder R;
    Draw(R, {});
    const auto polys = R.Of(TOpKind::Polygon);
    ASSERT_GE(polys.size(), 4u);
    // Top face: A(0,0), A(10,0), A(10,20), A(0,20).
    const std::vector<TPoint> top{{297, 55}, {312, 64}, {282, 81}, {267, 72}};
    EXPECT_EQ(polys[0]->Points, top);
    // Right face from A(10,20) and A(10,0) down by Round(1.7143 · 300) = 514.
    const std::vector<TPoint> right{{282, 81}, {312, 64}, {312, 578}, {282, 595}};
    EXPECT_EQ(polys[1]->Points, right);
    // The force arrow: tip U(5) above the image of the centre A(5, 10) = (290, 68).
    const TPictureOp* arrow = polys[3];
    EXPECT_EQ(arrow->Points.front(), (TPoint{290, 63}));
    EXPECT_EQ(arrow->Points[1], (TPoint{284, 51}));
    EXPECT_TRUE(HasText(R, "100,00"));
    // The length in whole cm beside the view, at RightCorner.x + 25 = A(10,0).x + 25 = 337.
    bool dim = false;
    for (const auto& t : R.Texts())
        if (t.S == "300") {
            dim = true;
            EXPECT_EQ(t.Escapement, 900);
        }
    EXPECT_TRUE(dim);
    // Its end marks at the head (y 68) and at the foot, 68 + 514 = 582.
    int marks = 0;
    for (const auto& l : R.Lines())
        marks += l[0].Y == l[1].Y && (l[0].Y == 68 || l[0].Y == 582) &&
                 std::min(l[0].X, l[1].X) < 337 && std::max(l[0].X, l[1].X) > 337;
    EXPECT_EQ(marks, 2);
    EXPECT_TRUE(HasText(R, "y"));
    EXPECT_TRUE(HasText(R, "z"));
    ExpectAllFinite(R);
}

TEST_F(ColumnDrawing, LengthWithoutDecimalsAndOffsetView)
{
    Recorder R;
    TCol k;
    k.L = 345.6;
    Draw(R, k, {600, 600}, 200);
    EXPECT_TRUE(HasText(R, "346"));
    for (const TPictureOp* op : R.Of(TOpKind::Polygon))
        for (const TPoint& p : op->Points) EXPECT_GE(p.X, 200);
}

TEST_F(ColumnDrawing, ForcesOnlyWhenGiven)
{
    {
        // Tension or no force: no arrow; no moment: no label.
        Recorder R;
        TCol k;
        k.N = -5;
        Draw(R, k);
        EXPECT_EQ(R.Of(TOpKind::Polygon).size(), 3u);
        EXPECT_FALSE(HasText(R, "5,00"));
    }
    {
        // With a moment the arrow's tip is U(15) above the centre; |M| with two decimals.
        Recorder R;
        TCol k;
        k.My = -12.5;
        k.Mz = 3;
        Draw(R, k);
        EXPECT_TRUE(HasText(R, "12,50"));
        EXPECT_TRUE(HasText(R, "3,00"));
        bool tip = false;
        for (const TPictureOp* op : R.Of(TOpKind::Polygon))
            tip |= op->Points.size() == 7 && op->Points[0] == TPoint{290, 53};
        EXPECT_TRUE(tip);
        // The arcs of the two moments are U(5) wide in the "Moment" colour.
        int arcs = 0;
        for (const TPictureOp* op : R.Of(TOpKind::Line))
            arcs += op->Pen.Width == 5 && op->Pen.Color == DefaultDrawColors()[csMoment];
        EXPECT_EQ(arcs, 10);
    }
}

// The sense of the moment arrow: for M_y ≥ 0 the arrowhead (tip at 180°) lies right of the
// centre, for M_y < 0 left of it (before the shear).
TEST_F(ColumnDrawing, MomentSenseFollowsSign)
{
    for (const double m : {4.0, -4.0}) {
        Recorder R;
        PaintMoment(R.C, {300, 300}, clRed, m, true);
        const auto polys = R.Of(TOpKind::Polygon);
        ASSERT_EQ(polys.size(), 1u);
        const TPoint tip = polys[0]->Points[2];
        // Tip radius (17 + 19) / 2 = 18 at O = (300, 299).
        EXPECT_EQ(tip.X, m > 0 ? 318 : 282);
        EXPECT_EQ(R.C.Pen().Width, 1);
    }
}

// A 350 cm column with plates at 100 cm: Trunc(3.5) + 1 = 4 plates (three faces each, white).
TEST_F(ColumnDrawing, BattenPlatesCountedAndBounded)
{
    struct Case {
        double L, l1;
        int Plates;
    };
    for (const Case cs : {Case{350, 100, 4}, Case{300, 100, 4}, Case{300, 0, 0}, Case{300, -5, 0},
                          Case{300, 5, 31} /* spacing clamped to 10 cm */, Case{300, 5000, 1}}) {
        Recorder R;
        TCol k;
        k.Shape = 3;
        k.a = 4;
        k.L = cs.L;
        k.l1 = cs.l1;
        k.N = 0;
        Draw(R, k);
        EXPECT_EQ(PolygonsFilledWith(R, clWhite), 3 * cs.Plates) << cs.L << " " << cs.l1;
        EXPECT_EQ(R.Of(TOpKind::Polygon).size(), 6u + 3 * cs.Plates);
        ExpectAllFinite(R);
    }
}

// Plates at L = 300, l_1 = 100: e0 = 0, so the first plate's top would lie 9.5 cm above the
// head and the last one's foot 9.5 cm below the foot; both are pushed inside.
TEST_F(ColumnDrawing, BattenPlatesStayWithinTheLength)
{
    Recorder R;
    TCol k;
    k.Shape = 3;
    k.a = 4;
    k.N = 0;
    Draw(R, k);
    int top = 1 << 30, bottom = -(1 << 30);
    for (const TPictureOp* op : R.Of(TOpKind::Polygon))
        if (op->Brush.Color() == clWhite)
            for (const TPoint& p : op->Points) {
                top = std::min(top, p.Y);
                bottom = std::max(bottom, p.Y);
            }
    int colTop = 1 << 30, colBottom = -(1 << 30);
    for (const TPictureOp* op : R.Of(TOpKind::Polygon))
        if (op->Brush.Color() != clWhite)
            for (const TPoint& p : op->Points) {
                colTop = std::min(colTop, p.Y);
                colBottom = std::max(colBottom, p.Y);
            }
    EXPECT_GE(top, colTop);
    EXPECT_LE(bottom, colBottom);
}

TEST_F(ColumnDrawing, EveryShapeDraws)
{
    struct Case {
        std::uint8_t Shape;
        size_t Polygons; // with the force arrow
        int WideLines;   // fastener lines, pen U(2)
    };
    for (const Case cs : {Case{0, 1, 0}, Case{1, 4, 0}, Case{2, 7, 0}, Case{3, 4 + 3 * 4 + 3, 0},
                          Case{4, 7, 1}, Case{5, 10, 2}, Case{6, 16, 4}, Case{7, 3, 0},
                          Case{8, 0, 0}, Case{9, 32, 0}, Case{10, 32, 0}, Case{11, 1, 0}}) {
        Recorder R;
        TCol k;
        k.Shape = cs.Shape;
        k.a = 4;
        k.h1 = 6;
        k.b1 = 24;
        k.h3 = 6;
        k.b3 = 20;
        k.c = 3;
        k.e_c = 0.01;
        Draw(R, k);
        if (cs.Polygons)
            EXPECT_EQ(R.Of(TOpKind::Polygon).size(), cs.Polygons) << int(cs.Shape);
        else
            EXPECT_GT(R.Of(TOpKind::Polygon).size(), 3u) << int(cs.Shape);
        int wide = 0;
        for (const TPictureOp* op : R.Of(TOpKind::Line)) wide += op->Pen.Width == 2;
        EXPECT_EQ(wide, cs.WideLines) << int(cs.Shape);
        EXPECT_TRUE(HasText(R, "300")) << int(cs.Shape);
        ExpectAllFinite(R);
    }
}

TEST_F(ColumnDrawing, ChamferedOutlines)
{
    for (const std::uint8_t shape : {std::uint8_t(9), std::uint8_t(10)})
        for (const double c : {0.0, 4.0}) {
            Recorder R;
            TCol k;
            k.Shape = shape;
            k.c = c;
            k.N = 0;
            Draw(R, k);
            const auto polys = R.Of(TOpKind::Polygon);
            ASSERT_EQ(polys.size(), 31u);
            EXPECT_EQ(polys.front()->Points.size(), 30u); // the foot
            EXPECT_EQ(polys.back()->Points.size(), 30u);  // the top face
            // Silhouette edges and, for shape 10 with a chamfer, the three edges of the front flat.
            int solid = 0;
            for (const TPictureOp* op : R.Of(TOpKind::Line))
                solid += op->Pen.Style == TPenStyle::psSolid && op->Pen.Color == clBlack &&
                         op->Points[0].X == op->Points[1].X;
            const int expected = 2 + (shape == 10 && c > 0 ? 2 : 0);
            EXPECT_GE(solid, expected) << int(shape) << " " << c;
        }
}

TEST_F(ColumnDrawing, DegenerateInputsDrawNothingOrStayFinite)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const std::uint8_t shape : {1, 3, 5, 6, 7, 8, 9, 10}) {
        for (const auto& [h, b] : {std::pair{0.0, 10.0}, std::pair{20.0, 0.0},
                                   std::pair{-1.0, 10.0}, std::pair{nan, 10.0}}) {
            Recorder R;
            TCol k;
            k.Shape = shape;
            k.h = h;
            k.b = b;
            Draw(R, k);
            EXPECT_TRUE(R.Ops().empty()) << int(shape) << " " << h << " " << b;
        }
    }
    // A NaN force, a zero length, a huge length, a tiny box: no hang and finite coordinates.
    for (const double L : {0.0, 1e-9, 1e12}) {
        Recorder R;
        TCol k;
        k.Shape = 3;
        k.a = 2;
        k.L = L;
        k.l1 = 10;
        Draw(R, k);
        ExpectAllFinite(R);
    }
    {
        Recorder R;
        TCol k;
        k.N = nan;
        Draw(R, k);
        EXPECT_TRUE(R.Ops().empty());
    }
    {
        Recorder R;
        Draw(R, {}, {10, 10});
        ExpectAllFinite(R);
    }
}

TEST_F(ColumnDrawing, WholeDrawingPutsTheViewInTheRightTwoThirds)
{
    Recorder R;
    TParametryObliczen p{};
    p.SectionShape = 1;
    p.Width = 10;
    p.Height = 20;
    p.Span = 3;
    p.Nc = 100;
    TWynikiObliczen res;
    PaintSlup(R.C, {900, 600}, p, res, true, true, DefaultDrawColors());
    // The view in the right two thirds (x from 900 div 3 = 300), the section in the box
    // 300 x 300 at the top left with its dimensions.
    ASSERT_FALSE(R.Of(TOpKind::Polygon).empty());
    int right = 0;
    for (const TPictureOp* op : R.Of(TOpKind::Polygon))
        for (const TPoint& pt : op->Points) {
            right += pt.X >= 300;
            if (pt.X < 300) {
                EXPECT_LT(pt.Y, 300);
            }
        }
    EXPECT_GT(right, 0);
    EXPECT_TRUE(HasText(R, "300"));
    EXPECT_TRUE(HasText(R, "20"));
    EXPECT_TRUE(HasText(R, "10"));
    ExpectAllFinite(R);
    // Without a size nothing at all.
    Recorder empty;
    p.Width = 0;
    PaintSlup(empty.C, {900, 600}, p, res, true, true, DefaultDrawColors());
    EXPECT_TRUE(empty.Ops().empty());
}

} // namespace

#include "render/drawing/kinds/ElementDrawings.h"
#include "render/drawing/kinds/FastenerJointDrawing.h"

namespace {

// Both kinds through the element drawings table: the screen routine and the metafile form
// at ten times the clipboard size, the joint's breaks wiped in the pane's colour on screen
// and in white in the metafile.
TEST(ColumnAndJointTable, ScreenAndMetafileForms)
{
    auto el = std::make_unique<TElementRec>();
    el->Params.Kind = 9;
    el->Params.SectionShape = 1;
    el->Params.Width = 10;
    el->Params.Height = 20;
    el->Params.Span = 3;
    auto env = std::make_unique<TEnvelope>();
    TWynikiObliczen res;
    TDrawingOptions opt;
    Picture clip = ElementClipboardPicture(*el, res, *env, opt);
    EXPECT_EQ(clip.MMWidth(), 100000);
    EXPECT_EQ(clip.MMHeight(), 60000);
    EXPECT_FALSE(clip.Empty());

    el->Params.Kind = 8;
    el->Connection.JointType = 0;
    el->Connection.FastenerKind = 1;
    el->Connection.Diameter = 16;
    el->Connection.Thickness1 = 10;
    el->Connection.Thickness2 = 10;
    clip = ElementClipboardPicture(*el, res, *env, opt);
    EXPECT_EQ(clip.MMWidth(), 80000);
    EXPECT_EQ(clip.MMHeight(), 60000);
    int white = 0;
    for (const TPictureOp& op : clip.Ops())
        white += op.Kind == TOpKind::Line && op.Pen.Color == clWhite;
    EXPECT_EQ(white, 2);
    Recorder R;
    PaintElement(R.C, {800, 500}, *el, res, *env, opt);
    int face = 0;
    for (const TPictureOp* op : R.Of(TOpKind::Line)) face += op->Pen.Color == clBtnFace;
    EXPECT_EQ(face, 2);
}

} // namespace
