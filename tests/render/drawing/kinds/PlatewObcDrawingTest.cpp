// The purlin load-collection schemes, recorded into a picture: the texts they write, the
// key coordinates (purlin block, force arrow, bands), degenerate input, and the gallery.
#include "render/drawing/kinds/PlatewObcDrawing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "render/drawing/ObciazeniaDrawing.h"
#include "render/drawing/QPainterCanvas.h"
#include "render/drawing/Recorder.h"

namespace {

constexpr TSize kBox{332, 346};

std::vector<std::string> TextsOf(const Recorder& R)
{
    std::vector<std::string> out;
    for (const auto& t : R.Texts()) out.push_back(t.S);
    return out;
}

int Count(const std::vector<std::string>& V, const std::string& S)
{
    return int(std::count(V.begin(), V.end(), S));
}

bool AllFinite(const Recorder& R)
{
    for (const TPictureOp& op : R.Ops())
        for (const TPoint& p : op.Points)
            if (!ValidCoord(p.X) || !ValidCoord(p.Y)) return false;
    return true;
}

// The polygons filled in a colour.
std::vector<std::vector<TPoint>> Polygons(const Recorder& R, TColor Fill)
{
    std::vector<std::vector<TPoint>> out;
    for (const TPictureOp* op : R.Of(TOpKind::Polygon))
        if (op->Brush.Color() == Fill && op->Opaque()) out.push_back(op->Points);
    return out;
}

TPurlinSchemeInput Input(int Position, int Page)
{
    TPurlinSchemeInput in;
    in.Position = Position;
    in.Page = Page;
    in.Alpha = 30;
    in.l1 = 2;
    in.l2 = 2;
    in.DeadLoad = 0.95;
    in.Insulation = 0.3;
    in.InsulationRange = 2;
    in.Snow = 0.72;
    in.SnowLeft = 0.5;
    in.SnowRight = 0.3;
    in.Pressure = 0.25;
    in.Suction = -0.4;
    in.Windward1 = 0.25;
    in.Windward2 = -0.1;
    in.Leeward = -0.4;
    return in;
}

} // namespace

// Position 1, l1 = l2 = 2 m, α = 30°, in the 332 × 346 box (U(x) = x):
//   Lh = 400 cm, H' = 326, D = tan30·400 + 18/cos30 = 251.725,
//   s = min(282/400, (326 − 35 − 50)/251.725) = 0.705 px/cm,
//   YT = 50 + (276 − Round(0.705·251.725 = 177.47)) div 2 = 99, XR = 332 − (332 − 282) div 2 = 307.
//   Purlin block at x = 200 ± 9 cm: right x = 307 − Round(0.705·191) = 172, left 307 − 147 = 160,
//   top 99 + Round(0.705·(tan30·209 + 20.785 − 3·cos30 = 138.853)) = 99 + 98 = 197.
TEST(PurlinScheme, InnerPurlinBlockArrowTextsAndDimensions)
{
    Recorder r;
    const TCommonColors colors = DefaultDrawColors();
    PaintPurlinScheme(r.C, kBox, Input(1, 0), colors);
    ASSERT_TRUE(AllFinite(r));
    const auto purlins = Polygons(r, colors[csDWypelnienie]);
    ASSERT_EQ(purlins.size(), 1u);
    EXPECT_EQ(purlins[0][0].X, 172);
    EXPECT_EQ(purlins[0][1].X, 160);
    EXPECT_EQ(purlins[0][0].Y, 197);
    EXPECT_EQ(purlins[0][3].Y, 99 + 115); // Round(0.705 · 162.853 = 114.81)
    // The force arrow's tip in the middle of the block's top edge.
    const auto arrows = Polygons(r, colors[csSila]);
    ASSERT_EQ(arrows.size(), 1u); // page 0 has no W_k,y
    EXPECT_EQ(arrows[0][0].X, 166);
    EXPECT_EQ(arrows[0][0].Y, 197);
    // Rafter, both support blocks (ExtendLower and ExtendUpper) in olive.
    EXPECT_EQ(Polygons(r, clOlive).size(), 3u);

    const auto texts = TextsOf(r);
    EXPECT_EQ(Count(texts, "0,950"), 2); // covering band, both ends
    EXPECT_EQ(Count(texts, "0,300"), 2); // insulation under the whole rafter
    EXPECT_EQ(Count(texts, "2,00"), 2);  // l1 and l2
    EXPECT_EQ(Count(texts, "30,0°"), 1);
    EXPECT_EQ(Count(texts, "y"), 1);
    EXPECT_EQ(Count(texts, "z"), 1);
    EXPECT_EQ(Count(texts, "G"), 1); // "G%Dk,z%N": the letter and its subscript
    EXPECT_EQ(Count(texts, "k,z"), 1);
}

TEST(PurlinScheme, EveryPositionAndPageDrawsItsLabelsAndForces)
{
    const TCommonColors colors = DefaultDrawColors();
    for (int pos = 0; pos <= 5; ++pos)
        for (int page = 0; page <= 2; ++page) {
            Recorder r;
            PaintPurlinScheme(r.C, kBox, Input(pos, page), colors);
            SCOPED_TRACE("position " + std::to_string(pos) + " page " + std::to_string(page));
            ASSERT_TRUE(AllFinite(r));
            const auto texts = TextsOf(r);
            EXPECT_EQ(Count(texts, page == 0 ? "G" : page == 1 ? "S" : "W"), page == 2 ? 2 : 1);
            EXPECT_EQ(Polygons(r, colors[csSila]).size(), page == 2 ? 2u : 1u);
            EXPECT_EQ(Polygons(r, colors[csDWypelnienie]).size(), 1u);
            EXPECT_EQ(Count(texts, "30,0°"), 1);
            // Dimensions: l1 and l2, the edge purlin only l2.
            EXPECT_EQ(Count(texts, "2,00"), pos == 5 ? 1 : 2);
        }
}

TEST(PurlinScheme, DegenerateInputDrawsNothingOrWithoutAngle)
{
    const TCommonColors colors = DefaultDrawColors();
    for (double l : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        for (int pos : {1, 4, 5}) {
            Recorder r;
            auto in = Input(pos, 0);
            in.l1 = l;
            in.l2 = l;
            PaintPurlinScheme(r.C, kBox, in, colors);
            EXPECT_TRUE(r.Ops().empty()) << pos << " " << l;
        }
    }
    // l1 = 0: no l1 dimension; α = 0: a level rafter without the angle label.
    Recorder r;
    auto in = Input(0, 0);
    in.l1 = 0;
    in.Alpha = 0;
    PaintPurlinScheme(r.C, kBox, in, colors);
    const auto texts = TextsOf(r);
    EXPECT_EQ(Count(texts, "2,00"), 1);
    for (const auto& t : texts) EXPECT_EQ(t.find("°"), std::string::npos) << t;
    // A huge length still draws finite coordinates.
    Recorder big;
    in.l2 = 1e12;
    PaintPurlinScheme(big.C, kBox, in, colors);
    EXPECT_TRUE(AllFinite(big));
}

TEST(PurlinScheme, WindBands)
{
    const TCommonColors colors = DefaultDrawColors();
    // Both values 0: one band reading 0,000 at both ends.
    Recorder zero;
    auto in = Input(1, 2);
    in.Pressure = 0;
    in.Suction = 0;
    PaintPurlinScheme(zero.C, kBox, in, colors);
    EXPECT_EQ(Count(TextsOf(zero), "0,000"), 2);
    // A pressure of 0 and a suction: only the band under the bottom edge.
    Recorder suction;
    in.Suction = -0.4;
    PaintPurlinScheme(suction.C, kBox, in, colors);
    const auto texts = TextsOf(suction);
    EXPECT_EQ(Count(texts, "0,400"), 2);
    EXPECT_EQ(Count(texts, "0,000"), 0);
    EXPECT_EQ(Count(texts, "0,250"), 0);
}

TEST(PurlinScheme, RidgeGivesTheLargerValueToTheLongerSlopeAndSkipsLowerInsulation)
{
    const TCommonColors colors = DefaultDrawColors();
    Recorder r;
    auto in = Input(4, 1);
    in.l1 = 2;
    in.l2 = 3;
    in.SnowLeft = 0.5;
    in.SnowRight = 0.3;
    PaintPurlinScheme(r.C, kBox, in, colors);
    const auto purlin = Polygons(r, colors[csDWypelnienie]);
    ASSERT_EQ(purlin.size(), 1u);
    const int xc = (purlin[0][0].X + purlin[0][1].X) / 2;
    // Each band's far label stands out on its own slope; the ridge labels stand at the ridge.
    int left = 0, right = 0, n3 = 0, n5 = 0;
    for (const auto& t : r.Texts()) {
        if (t.S == "0,300") ++n3, left += t.P.X < xc - 50;
        if (t.S == "0,500") ++n5, right += t.P.X > xc + 50;
    }
    EXPECT_EQ(n3, 2);
    EXPECT_EQ(n5, 2);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);

    Recorder lower;
    in = Input(4, 0);
    in.InsulationRange = 0;
    PaintPurlinScheme(lower.C, kBox, in, colors);
    EXPECT_EQ(Count(TextsOf(lower), "0,300"), 0);
    in.InsulationRange = 1;
    Recorder upper;
    PaintPurlinScheme(upper.C, kBox, in, colors);
    EXPECT_EQ(Count(TextsOf(upper), "0,300"), 4); // under both slopes
}

TEST(PurlinScheme, EdgePurlinInsulationCoversTheWholeRafterUnlessNone)
{
    const TCommonColors colors = DefaultDrawColors();
    for (int range : {0, 1, 2, 3}) {
        Recorder r;
        auto in = Input(5, 0);
        in.InsulationRange = range;
        PaintPurlinScheme(r.C, kBox, in, colors);
        std::vector<int> xs;
        for (const auto& t : r.Texts())
            if (t.S == "0,300") xs.push_back(t.P.X);
        if (range == 3) {
            EXPECT_TRUE(xs.empty());
        } else {
            ASSERT_EQ(xs.size(), 2u) << range;
            EXPECT_GT(std::abs(xs[0] - xs[1]), 100) << range; // the whole 2 m, not a point
        }
    }
}

TEST(LoadSymbols, ForceArrowAndBandBasics)
{
    // Length 2, Position 1: the tip halfway; Angle 45 writes no label.
    Recorder r;
    RysujSileSkupiona(r.C, {100, 50}, {200, 150}, 2, 1, "F", 45, clRed);
    ASSERT_EQ(r.Of(TOpKind::Polygon).size(), 1u);
    EXPECT_EQ(r.Of(TOpKind::Polygon)[0]->Points[0], (TPoint{150, 100}));
    EXPECT_TRUE(r.Texts().empty());
    // qMax = 0 draws both ordinates U(15) high; opposite signs stand on opposite sides.
    Recorder band;
    RysujObcTrapez(band.C, {0, 100}, {200, 100}, 0, {1, 0, 1, 1.5, -1.5, 0}, 2, 0, false, clBlue);
    const auto texts = band.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].S, "1,50");
    EXPECT_EQ(texts[1].S, "1,50");
    EXPECT_LT(texts[0].P.Y, 100);
    EXPECT_GT(texts[1].P.Y, 100);
    // Start ordinate top at 100 − (8 + 15), end ordinate bottom at 100 + 23.
    bool up = false, down = false;
    for (const auto& l : band.Lines()) {
        up |= l[0].Y == 77 || l[1].Y == 77;
        down |= l[0].Y == 123 || l[1].Y == 123;
    }
    EXPECT_TRUE(up && down);
}

TEST(PurlinScheme, ListPicturesShowThePurlinInItsFillAndTheInsulationBand)
{
    const TColor fill = clYellow;
    for (int pos = 0; pos <= 5; ++pos) {
        Recorder r;
        PaintPurlinPositionPicture(r.C, {64, 44}, pos, fill);
        ASSERT_TRUE(AllFinite(r));
        EXPECT_EQ(Polygons(r, fill).size(), 1u) << pos;
        for (const TPictureOp& op : r.Ops())
            for (const TPoint& p : op.Points) {
                EXPECT_GE(p.X, 0) << pos;
                EXPECT_LE(p.X, 64) << pos;
                EXPECT_GE(p.Y, 0) << pos;
                EXPECT_LE(p.Y, 44) << pos;
            }
    }
    for (int range = 0; range <= 3; ++range) {
        Recorder r;
        PaintInsulationRangePicture(r.C, {64, 44}, range, false, fill);
        EXPECT_EQ(Polygons(r, fill).size(), range == 3 ? 0u : 1u) << range;
    }
    Recorder none;
    PaintPurlinPositionPicture(none.C, {64, 44}, 6, fill);
    EXPECT_TRUE(none.Ops().empty());
}

TEST(PurlinScheme, Gallery)
{
    const QString dir = QStringLiteral(LUMORA_GALLERY_DIR) + "/loads";
    QDir().mkpath(dir);
    const TCommonColors colors = DefaultDrawColors();
    static const char* const kPages[3] = {"dead", "snow", "wind"};
    for (int pos = 0; pos <= 5; ++pos)
        for (int page = 0; page <= 2; ++page) {
            QImage img(kBox.Cx, kBox.Cy, QImage::Format_RGB32);
            img.fill(ToQColor(clBtnFace));
            {
                QPainter p(&img);
                QPainterCanvas c(p);
                PaintPurlinScheme(c, kBox, Input(pos, page), colors);
            }
            const QString name = QString("scheme_position%1_%2.png").arg(pos).arg(kPages[page]);
            EXPECT_TRUE(img.save(dir + '/' + name));
        }
    // The list pictures side by side: the six positions, then the ranges (inner, edge).
    QImage strip(10 * 68, 48, QImage::Format_RGB32);
    strip.fill(Qt::white);
    {
        QPainter p(&strip);
        for (int i = 0; i < 10; ++i) {
            p.save();
            p.translate(i * 68 + 2, 2);
            QPainterCanvas c(p);
            if (i < 6)
                PaintPurlinPositionPicture(c, {64, 44}, i, colors[csDWypelnienie]);
            else
                PaintInsulationRangePicture(c, {64, 44}, i - 6, false, colors[csDWypelnienie]);
            p.restore();
        }
    }
    EXPECT_TRUE(strip.save(dir + "/list_pictures.png"));
}
