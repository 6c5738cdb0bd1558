// Degenerate input never hangs, crashes or puts a coordinate that is not finite into a
// picture: every routine with zero, negative, huge and non-finite sizes.
#include <cmath>
#include <limits>

#include <QBuffer>
#include <QSvgGenerator>

#include <gtest/gtest.h>

#include "render/drawing/DrawPrimitives.h"
#include "render/drawing/DrawingLayout.h"
#include "render/drawing/FormattedText.h"
#include "render/drawing/QPainterCanvas.h"

#include "Recorder.h"

namespace {

const double kNaN = std::nan("");
const double kInf = std::numeric_limits<double>::infinity();

TEST(Degenerate, EveryRoutineEndsAndRecordsOnlyValidCoordinates)
{
    // The marker for a coordinate that could not be computed, so the routines receive points
    // already spoilt by earlier arithmetic.
    const int bad = DeviceCoord(kNaN);
    // A plain point, one at both ends of the 16-bit range, and two with a single bad coordinate,
    // first in X and then in Y.
    const TPoint points[] = {{0, 0}, {bad, 5}, {32767, -32768}, {5, bad}};
    const double numbers[] = {0, -1, 1e300, -1e300, kNaN, kInf, -kInf};
    // The smallest int has no positive counterpart, so a routine that negates a radius without a
    // check would overflow.
    const int radii[] = {
        0, -5, 1, 100000, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    // One recorder collects everything drawn below, so the loop at the end can check all recorded
    // points at once.
    Recorder r;
    Canvas& C = r.C;
    TRect R;
    // Every ordered pair is tried, including a point with itself, which gives lines and dimensions
    // of zero length.
    for (const TPoint& a : points)
        for (const TPoint& b : points) {
            RysujWymiarPoziomy(C, a, b, "1", 'L', R);
            RysujWymiarPionowy(C, a, b, "1", 'D', R);
            RysujWymiarUkosny(C, a, b, 30, "1", 'R', R);
            RysujOsie(C, a, {a.X, a.Y, b.X, b.Y}, "y", "z", R);
            RysujOpisLinii(C, a, b, "x");
            DrawDashedLine(C, a, b);
            DrawDashDotLine(C, a, b);
            for (int rad : radii) {
                DrawArcRadius(C, a, b, rad);
                DrawDashedCircle(C, a, rad);
                RysujKolo(C, a, rad, R);
            }
            for (double v : numbers) {
                RysujOsieObrocone(C, a, {a.X, a.Y, b.X, b.Y}, v, "y", "z");
                RysujOpisKata(C, a, 10, v);
                DrawRotatedText(C, a, "t", v, 'O', R);
                PaintKatNachylenia(C, a, "k", v);
                PaintKatNachyleniaDol(C, a, "k", v);
                PaintKatNachyleniaGora(C, a, "k", v);
            }
        }
    for (double v1 : numbers)
        for (double v2 : numbers) {
            PaintReakcja(C, 10, 10, v1, v2, v2, 2, clBlue);
            PaintReakcjaPozioma(C, 10, 10, v1, v2, -v1, 2, clBlue);
            PaintReakcjaUkosna(C, 10, 10, v1, v2, {v1, 2, clBlue});
            double scale;
            int x0, y0;
            // With all the rows and the title requested, the margins take the most room from the
            // 300 x 200 area. The results come back through scale, x0 and y0.
            FitDrawing(C, {300, 200}, v1, v2,
                       {.BelowRow1 = true,
                        .BelowRow2 = true,
                        .BelowRow3 = true,
                        .Title = true,
                        .RightRow1 = true,
                        .RightRow2 = true,
                        .RightRow3 = true},
                       scale, x0, y0);
            const TDrawingFit fit{scale, x0, y0};
            if (fit.Valid())
                C.Rectangle(fit.P(0, 0).X, fit.P(0, 0).Y, fit.P(v2, v1).X, fit.P(v2, v1).Y);
            // P is called even when the fit is not valid, so it must cope with a useless scale;
            // LineTo then skips a point that carries the marker.
            const TPoint p = fit.P(v1, v2);
            C.MoveTo(0, 0);
            C.LineTo(p.X, p.Y);
        }
    // At these widths no word fits. The wrapping loop still has to move forward through the text,
    // or the test would never end.
    for (int w : {0, 1, -10})
        for (int size : {-1, 1, -30000}) {
            C.Font().Height = size;
            int y = 0;
            DrawFormattedTextWrapped(C, 0, w, y, "ab cd_ef %Bgh");
            WrappedTextHeight(C, 0, w, "ab cd");
            WrappedTextHeight2(C, 0, w, "ab cd");
            PaintLegenda(C, 0, 0, {true, true, true, true, true, true}, DefaultDrawColors());
            PaintOsie(C, {0, 0}, "x", "z");
        }
    for (const TPictureOp& op : r.Ops())
        for (const TPoint& p : op.Points) {
            // A coordinate made from a non-finite number (also halved, or offset) never
            // reaches the picture; the largest real ones are the 2^20 radius bound.
            ASSERT_TRUE(ValidCoord(p.X) && ValidCoord(p.Y));
            // The farthest centre, 32768, plus the largest radius, 1048576, bounds what a circle
            // or arc may reach.
            ASSERT_LE(std::abs(p.X), (1 << 20) + 32768);
            ASSERT_LE(std::abs(p.Y), (1 << 20) + 32768);
        }
    // And the whole lot plays onto an image.
    const QImage img = PictureToImage(r.Pic, 50, 50);
    EXPECT_FALSE(img.isNull());
}

TEST(PictureValue, CopiesCompareEqualUntilOneChanges)
{
    Recorder r;
    r.C.Ellipse(0, 0, 10, 10);
    r.C.TextOut(1, 2, "x");
    // The copy is independent of the original: drawing on through r.C changes r.Pic but not this
    // value.
    const Picture copy = r.Pic;
    EXPECT_EQ(copy, r.Pic);
    r.C.Pen().Color = clRed;
    r.C.Ellipse(0, 0, 10, 10);
    EXPECT_NE(copy, r.Pic);
    Picture resized = copy;
    // The recorded operations are the same here, so this shows that the size takes part in the
    // comparison as well.
    resized.SetMMSize(1, 1);
    EXPECT_NE(copy, resized);
}

TEST(Targets, SvgGeneratorTakesThePicture)
{
    // The clipboard's SVG form: the same picture played through QSvgGenerator.
    Recorder r;
    r.C.Font().Name = "Arial";
    r.C.TextOut(10, 10, "Płatew");
    r.C.Rectangle(10, 30, 60, 80);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(200, 200));
    {
        // The painter must be destroyed before the buffer is read, because QSvgGenerator completes
        // the document when painting ends. The canvas uses the painter, so it is declared after it
        // and goes first.
        QPainter p(&svg);
        QPainterCanvas c(p);
        r.Pic.PlayOnto(c, {0, 0, 200, 200});
    }
    const QString out = QString::fromUtf8(buffer.data());
    // The word must appear as readable text in the SVG, not only as glyph outlines.
    EXPECT_TRUE(out.contains(QString::fromUtf8("Płatew")));
    // Either element is accepted, since the shape of the rectangle's markup is up to the
    // generator.
    EXPECT_TRUE(out.contains(QStringLiteral("<rect")) || out.contains(QStringLiteral("<path")));
}

} // namespace
