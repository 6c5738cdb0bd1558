// The canvas core: its state as drawing code reads it back, the recording of each
// primitive into a picture, playback, and the conversions every drawing goes through.
#include "render/drawing/Canvas.h"

#include <cmath>
#include <limits>

#include <QFontInfo>

#include <gtest/gtest.h>

#include "render/drawing/Picture.h"
#include "render/drawing/QPainterCanvas.h"
#include "render/drawing/TextMetrics.h"

namespace {

struct RoundCase {
    double X;
    int Expected;
};

TEST(DrawMath, RoundsHalvesToEven)
{
    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2 and 132.5 gives 132. Other values
    // go to the nearest integer: -2.6 gives -3.
    const RoundCase cases[] = {{0.5, 0}, {1.5, 2},     {2.5, 2},    {-0.5, 0}, {-1.5, -2},
                               {3.5, 4}, {132.5, 132}, {2.4999, 2}, {-2.6, -3}};
    for (const RoundCase& c : cases) EXPECT_EQ(RoundI(c.X), c.Expected) << c.X;
}

TEST(DrawMath, DivisionTruncatesAndSurvivesZero)
{
    EXPECT_EQ(Div(7, 2), 3);
    EXPECT_EQ(Div(-7, 2), -3);
    EXPECT_EQ(Div(7, -2), -3);
    // Division by zero and the smallest int divided by -1 are undefined in plain C++. Div gives 0
    // for the first and the largest int for the second, whose true quotient 2^31 does not fit.
    EXPECT_EQ(Div(7, 0), 0);
    EXPECT_EQ(Div(std::numeric_limits<int>::min(), -1), std::numeric_limits<int>::max());
}

TEST(DrawMath, DeviceCoordSkipsNonFiniteAndClampsHuge)
{
    // A number that is not finite becomes the marker kNoCoord, while a finite one is clamped to
    // the 16-bit range, so 1e300 still gives a drawable 32767. Halves go to even here too: 10.5
    // gives 10.
    EXPECT_EQ(DeviceCoord(std::nan("")), kNoCoord);
    EXPECT_EQ(DeviceCoord(INFINITY), kNoCoord);
    EXPECT_EQ(DeviceCoord(1e300), 32767);
    EXPECT_EQ(DeviceCoord(-1e300), -32768);
    EXPECT_EQ(DeviceCoord(10.5), 10);
    // The marker has to stay recognisable after drawing code adds an offset to it, so ValidCoord
    // also refuses values near it.
    EXPECT_FALSE(ValidCoord(kNoCoord + 500));
    // The upper limit here is 32766, one below that of DeviceCoord; the lower limit is the same.
    EXPECT_EQ(ClampToSmallInt(40000), 32766);
    EXPECT_EQ(ClampToSmallInt(-40000), -32768);
    EXPECT_EQ(ClampToSmallInt(-32767), -32767);
    EXPECT_EQ(ClampToSmallInt(12.5), 12);
}

TEST(CanvasFonts, ProgramFacesResolveToLiberation)
{
    // QFontInfo reports the face actually chosen, not the one asked for, so this fails where the
    // Liberation fonts cannot be found. The pixel heights expected further down rest on this
    // choice.
    EXPECT_EQ(QFontInfo(MakeQFont(TLogFont{})).family(), QStringLiteral("Liberation Sans"));
    TLogFont arial;
    arial.lfFaceName = "Arial";
    EXPECT_EQ(QFontInfo(MakeQFont(arial)).family(), QStringLiteral("Liberation Sans"));
    TLogFont times;
    times.lfFaceName = "Times New Roman";
    EXPECT_EQ(QFontInfo(MakeQFont(times)).family(), QStringLiteral("Liberation Serif"));
}

TEST(CanvasFonts, SymbolFaceShowsGreekLetters)
{
    TLogFont sym;
    sym.lfFaceName = "Symbol";
    // Only the Symbol face maps Latin letters to Greek, so "r" becomes rho here and stays "r" in
    // the plain font.
    EXPECT_EQ(DisplayText(sym, "abgr"), QString::fromUtf8("αβγρ"));
    TLogFont plain;
    EXPECT_EQ(DisplayText(plain, "ąr"), QString::fromUtf8("ąr"));
}

TEST(CanvasState, SizeInPointsFollowsTheResolution)
{
    // Height is minus the em in pixels, points times dpi over 72, rounded: 8 · 96 / 72 = 10.67
    // gives -11 and 65 · 96 / 72 = 86.67 gives -87. At 600 dpi 10 points give 83.33, so -83, and
    // Size() rounds 9.96 back to 10.
    MetricsCanvas screen(96);
    EXPECT_EQ(screen.Font().Size(), 8);
    EXPECT_EQ(screen.Font().Height, -11);
    screen.Font().SetSize(65);
    EXPECT_EQ(screen.Font().Height, -87);
    MetricsCanvas printer(600);
    printer.Font().SetSize(10);
    EXPECT_EQ(printer.Font().Height, -83);
    EXPECT_EQ(printer.Font().Size(), 10);
}

TEST(CanvasState, ColourOnAClearBrushMakesItSolid)
{
    MetricsCanvas c;
    // Setting a colour ends the clear style, so code that wants no fill must set bsClear after the
    // colour. A hatched brush keeps its pattern.
    c.Brush().SetStyle(TBrushStyle::bsClear);
    c.Brush().SetColor(clRed);
    EXPECT_EQ(c.Brush().Style(), TBrushStyle::bsSolid);
    c.Brush().SetStyle(TBrushStyle::bsCross);
    c.Brush().SetColor(clBlue);
    EXPECT_EQ(c.Brush().Style(), TBrushStyle::bsCross);
}

TEST(CanvasText, DefaultScreenFontIsThirteenPixelsHigh)
{
    // MS Sans Serif 8 pt at 96 dpi is 11 pixels of em; Liberation Sans has ascent 0.905 and
    // descent 0.212 em: ceil(9.96) + ceil(2.33) = 13, the height the font unit is built on.
    MetricsCanvas c;
    EXPECT_EQ(c.TextHeight("A"), 13);
    // An empty text keeps the full line height though its width is 0, so a blank line still takes
    // up its space.
    EXPECT_EQ(c.TextHeight(""), 13);
    EXPECT_EQ(c.TextWidth(""), 0);
    // Widths add up: "AA" is twice "A" give or take the rounding of each.
    EXPECT_NEAR(c.TextWidth("AAAA"), 4 * c.TextWidth("A"), 2);
}

TEST(CanvasRecording, PrimitivesRecordTheirPointsAndState)
{
    Picture pic;
    pic.SetSize(2540, 2540);
    PictureCanvas c(pic);
    c.Pen().Color = clRed;
    c.Pen().Width = 3;
    c.MoveTo(1, 2);
    c.LineTo(10, 20);
    EXPECT_EQ(c.PenPos(), (TPoint{10, 20}));
    c.Brush().SetStyle(TBrushStyle::bsClear);
    c.Rectangle(0, 0, 5, 6);
    c.Arc(0, 0, 10, 10, 10, 5, 0, 5);
    c.Font().Color = clNavy;
    c.TextOut(7, 8, "Ab");
    // MoveTo only moves the pen and records nothing, which leaves the line, the rectangle, the arc
    // and the text.
    ASSERT_EQ(pic.Ops().size(), 4u);
    const TPictureOp& line = pic.Ops()[0];
    EXPECT_EQ(line.Kind, TOpKind::Line);
    EXPECT_EQ(line.Points, (std::vector<TPoint>{{1, 2}, {10, 20}}));
    EXPECT_EQ(line.Pen, (TPen{clRed, 3, TPenStyle::psSolid}));
    EXPECT_EQ(pic.Ops()[1].Brush.Style(), TBrushStyle::bsClear);
    // Two corners of the bounding box and the two points that fix the start and end of the arc.
    EXPECT_EQ(pic.Ops()[2].Points.size(), 4u);
    const TPictureOp& text = pic.Ops()[3];
    EXPECT_EQ(text.Text, "Ab");
    EXPECT_EQ(text.Points[0], (TPoint{7, 8}));
    EXPECT_EQ(text.TextColor, clNavy);
    // The brush was still clear when the text was recorded, so no background is painted behind it.
    EXPECT_FALSE(text.Opaque());
    // TextOut leaves the pen at the right end of the text, on the same y.
    EXPECT_EQ(c.PenPos(), (TPoint{7 + c.TextWidth("Ab"), 8}));
}

TEST(CanvasRecording, InvalidCoordinateSkipsOnlyThatPrimitive)
{
    Picture pic;
    pic.SetSize(1000, 1000);
    PictureCanvas c(pic);
    c.MoveTo(0, 0);
    c.LineTo(DeviceCoord(std::nan("")), 5);
    // One bad vertex drops the whole polygon, even with 3 added to the marker. The ellipse after
    // it is still recorded, so bad input does not stop the drawing.
    c.Polygon({{0, 0}, {DeviceCoord(INFINITY) + 3, 1}, {2, 2}});
    c.Ellipse(0, 0, 4, 4);
    ASSERT_EQ(pic.Ops().size(), 1u);
    EXPECT_EQ(pic.Ops()[0].Kind, TOpKind::Ellipse);
}

TEST(PictureSize, FrameFollowsTheReferenceDevice)
{
    Picture pic;
    pic.SetSize(80000, 50000);
    EXPECT_EQ(pic.Width(), 3024); // 800 mm at 96 dpi: 80000 · 96 / 2540 = 3023.6
    EXPECT_EQ(pic.Height(), 1890);
    // The third argument is the resolution: 2540 hundredths of a millimetre are one inch, so 600
    // pixels at 600 dpi.
    pic.SetSize(2540, 5080, 600);
    EXPECT_EQ(pic.Width(), 600);
    EXPECT_EQ(pic.Height(), 1200);
    const Picture form = MakeMetafileFormPicture(8, 5);
    EXPECT_EQ(form.MMWidth(), 80000);
    EXPECT_EQ(form.MMHeight(), 50000);
    // A size that is NaN or negative gives an empty frame, and playing a picture without a frame
    // draws nothing.
    EXPECT_EQ(MakeMetafileFormPicture(std::nan(""), 5).Width(), 0);
    EXPECT_EQ(MakeMetafileFormPicture(-1, 5).Width(), 0);
}

TEST(PicturePlayback, ScalesIntoTheRectangleOfAnotherPicture)
{
    Picture small;
    small.SetSize(2540, 2540); // frame 96 x 96
    {
        PictureCanvas c(small);
        c.Pen().Width = 4;
        c.Font().Height = -20;
        c.MoveTo(0, 0);
        c.LineTo(96, 48);
        c.TextOut(48, 24, "x");
    }
    Picture page;
    page.SetSize(25400, 25400);
    PictureCanvas pc(page);
    // The 96 x 96 frame goes into 48 x 48 at (100, 200), so (96, 48) lands at (100 + 48, 200 +
    // 24). Pen width and font height are halved as well; otherwise lines and text would be too
    // heavy for the reduced drawing.
    small.PlayOnto(pc, {100, 200, 148, 248}); // half size
    ASSERT_EQ(page.Ops().size(), 2u);
    EXPECT_EQ(page.Ops()[0].Points, (std::vector<TPoint>{{100, 200}, {148, 224}}));
    EXPECT_EQ(page.Ops()[0].Pen.Width, 2);
    EXPECT_EQ(page.Ops()[1].Points[0], (TPoint{124, 212}));
    EXPECT_EQ(page.Ops()[1].Font.lfHeight, -10);
    // Nothing for an empty destination or a picture without a frame.
    small.PlayOnto(pc, {0, 0, 0, 10});
    Picture none;
    none.PlayOnto(pc, {0, 0, 10, 10});
    EXPECT_EQ(page.Ops().size(), 2u);
}

TEST(PicturePlayback, SamePixelsTwice)
{
    Picture pic;
    pic.SetSize(5000, 3000);
    {
        PictureCanvas c(pic);
        c.Brush().SetColor(clYellow);
        c.Ellipse(10, 10, 100, 80);
        c.Pen().Style = TPenStyle::psDashDot;
        c.MoveTo(0, 0);
        c.LineTo(180, 110);
        c.Font().Name = "Arial";
        c.TextOut(20, 90, "Łódź ąę");
        c.Pie(100, 10, 160, 70, 160, 40, 130, 10);
    }
    const QImage a = PictureToImage(pic, 400, 240);
    const QImage b = PictureToImage(pic, 400, 240);
    // Compares pixels, so playback must neither alter the picture nor depend on an earlier run.
    EXPECT_EQ(a, b);
    // Something was drawn: not every pixel is white.
    int dark = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) dark += qGray(a.pixel(x, y)) < 128;
    // Two blank images would be equal too, so the comparison above means something only together
    // with this count.
    EXPECT_GT(dark, 100);
}

} // namespace
