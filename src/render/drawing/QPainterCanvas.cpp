/*
 * Carries out canvas operations on a QPainter. Each operation brings its own pen, brush and font,
 * so Emit sets what the operation needs just before drawing and does not rely on what an earlier
 * one left. A whole picture is replayed through the same Emit under a painter transform that fits
 * its frame into the target. PictureToImage builds an image, a painter and a canvas around it and
 * plays the picture over the full area.
 */
#include "render/drawing/QPainterCanvas.h"

#include <cmath>
#include <numbers>

#include <QPaintDevice>
#include <QPainterPath>

#include "render/drawing/Picture.h"
#include "render/drawing/TextMetrics.h"

namespace {

int DpiOf(QPainter& P, int Given)
{
    if (Given > 0) return Given;
    return P.device() ? P.device()->logicalDpiY() : 96;
}

// Width 0 counts as a one-pixel pen too. Such a pen ignores the painter's transform, so thin lines
// stay one pixel wide when EmitPicture scales a picture.
bool Cosmetic(const TPen& Pen) { return Pen.Width <= 1; }

// Dash styles apply to one-pixel pens only; a wider pen is drawn solid, and its width follows the
// painter's scale.
QPen ToQPen(const TPen& Pen)
{
    if (Pen.Style == TPenStyle::psClear) return QPen(Qt::NoPen);
    QPen pen(ToQColor(Pen.Color));
    if (Cosmetic(Pen)) {
        pen.setWidth(1);
        pen.setCosmetic(true);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        // The dash patterns of a one-pixel pen, in pixels.
        switch (Pen.Style) {
        // Qt counts dash lengths in pen widths, so the width of 1 set above makes them pixels. The
        // entries alternate dash and gap.
        case TPenStyle::psDash:
            pen.setDashPattern({18, 6});
            break;
        case TPenStyle::psDot:
            pen.setDashPattern({3, 3});
            break;
        case TPenStyle::psDashDot:
            pen.setDashPattern({9, 6, 3, 6});
            break;
        case TPenStyle::psDashDotDot:
            pen.setDashPattern({9, 3, 3, 3, 3, 3});
            break;
        default:
            break;
        }
    } else {
        pen.setWidthF(Pen.Width);
        pen.setCosmetic(false);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    return pen;
}

QBrush ToQBrush(const TBrush& Brush)
{
    const QColor c = ToQColor(Brush.Color());
    switch (Brush.Style()) {
    case TBrushStyle::bsSolid:
        return QBrush(c);
    case TBrushStyle::bsClear:
        return QBrush(Qt::NoBrush);
    case TBrushStyle::bsHorizontal:
        return QBrush(c, Qt::HorPattern);
    case TBrushStyle::bsVertical:
        return QBrush(c, Qt::VerPattern);
    case TBrushStyle::bsFDiagonal:
        return QBrush(c, Qt::FDiagPattern);
    case TBrushStyle::bsBDiagonal:
        return QBrush(c, Qt::BDiagPattern);
    case TBrushStyle::bsCross:
        return QBrush(c, Qt::CrossPattern);
    case TBrushStyle::bsDiagCross:
        return QBrush(c, Qt::DiagCrossPattern);
    }
    // Reached only by a style value outside the cases above, which is then painted solid.
    return QBrush(c);
}

QPoint Q(const TPoint& P) { return QPoint(P.X, P.Y); }

// A box of the box primitives: the outline of a one-pixel pen runs on the last pixel
// inside the right and bottom edge.
QRectF Box(const TPictureOp& Op)
{
    const TPoint a = Op.Points[0];
    const TPoint b = Op.Points[1];
    // Taking the minimum and the absolute difference lets the two corners come in any order.
    double l = std::min(a.X, b.X), t = std::min(a.Y, b.Y);
    double w = std::abs(b.X - a.X), h = std::abs(b.Y - a.Y);
    // A box from 0 to 10 gets width 9, so its outline runs on pixels 0 and 9. Without an outline
    // the full width is kept for the fill, and the limit at 0 covers an empty box.
    if (Cosmetic(Op.Pen) && Op.Pen.Style != TPenStyle::psClear) {
        w = std::max(0.0, w - 1);
        h = std::max(0.0, h - 1);
    }
    return QRectF(l, t, w, h);
}

// The parametric angle (degrees, counterclockwise on the screen) at which the ray from the
// box's centre towards P meets the ellipse.
double RayAngle(const QRectF& R, const TPoint& P)
{
    // Dividing by the half axes turns the ellipse into a circle, which is how Qt counts arc
    // angles. In a 200 x 100 box at the origin, P = (200, 0) gives dx = 100, dyUp = 50 and
    // atan2(1, 1) = 45 degrees, not the 26.6 of the plain ray.
    const double a = R.width() / 2, b = R.height() / 2;
    const double dx = P.X - R.center().x(), dyUp = R.center().y() - P.Y;
    if (a <= 0 || b <= 0 || (dx == 0 && dyUp == 0)) return 0;
    return std::atan2(dyUp / b, dx / a) * 180.0 / std::numbers::pi;
}

QPainterPath ArcPath(const TPictureOp& Op, bool Pie)
{
    const QRectF r = Box(Op);
    const double start = RayAngle(r, Op.Points[2]);
    // The arc runs counterclockwise from Points[2] to Points[3]. A start of 90 and an end of 0
    // give -90, raised to 270; equal angles give the full ellipse.
    double span = RayAngle(r, Op.Points[3]) - start;
    while (span <= 0) span += 360;
    QPainterPath path;
    if (Pie) {
        path.moveTo(r.center());
        path.arcTo(r, start, span);
        path.closeSubpath();
    } else {
        // Moves to the arc's start first, as arcTo would otherwise join it to the path's origin by
        // a line.
        path.arcMoveTo(r, start);
        path.arcTo(r, start, span);
    }
    return path;
}

void DrawText(QPainter& P, const TPictureOp& Op)
{
    const TextMetrics m = MeasureText(Op.Font, Op.Text);
    P.save();
    // Moving before rotating makes the text turn about its own anchor. lfEscapement is in tenths
    // of a degree counterclockwise while QPainter turns clockwise, so 900 becomes -90.
    P.translate(Op.Points[0].X, Op.Points[0].Y);
    if (Op.Font.lfEscapement != 0) P.rotate(-double(Op.Font.lfEscapement % 3600) / 10.0);
    // Filled after the rotation, so the background turns with the text, and before the glyphs,
    // which it would otherwise cover.
    if (Op.Opaque()) P.fillRect(QRectF(0, 0, m.Extent.Cx, m.Extent.Cy), ToQColor(Op.Brush.Color()));
    P.setFont(MakeQFont(Op.Font));
    P.setPen(ToQColor(Op.TextColor));
    // The anchor is the top left of the text, but Qt places text by its baseline, hence the shift
    // by the ascent.
    P.drawText(QPointF(0, m.Ascent), DisplayText(Op.Font, Op.Text));
    P.restore();
}

} // namespace

QPainterCanvas::QPainterCanvas(QPainter& Painter, int PixelsPerInch)
    : Canvas(DpiOf(Painter, PixelsPerInch)), painter_(Painter)
{
}

// Points are read by index without a count check: lines and boxes need two, arcs and pies four,
// pixels and texts one.
void QPainterCanvas::Emit(const TPictureOp& Op)
{
    QPainter& p = painter_;
    switch (Op.Kind) {
    case TOpKind::Line:
        p.setPen(ToQPen(Op.Pen));
        p.drawLine(Q(Op.Points[0]), Q(Op.Points[1]));
        break;
    case TOpKind::Polyline: {
        p.setPen(ToQPen(Op.Pen));
        QPolygon poly;
        for (const TPoint& pt : Op.Points) poly << Q(pt);
        p.drawPolyline(poly);
        break;
    }
    case TOpKind::Polygon: {
        p.setPen(ToQPen(Op.Pen));
        p.setBrush(ToQBrush(Op.Brush));
        QPolygon poly;
        for (const TPoint& pt : Op.Points) poly << Q(pt);
        p.drawPolygon(poly, Qt::OddEvenFill);
        break;
    }
    case TOpKind::Rectangle:
        p.setPen(ToQPen(Op.Pen));
        p.setBrush(ToQBrush(Op.Brush));
        p.drawRect(Box(Op));
        break;
    case TOpKind::FillRect: {
        const TPoint a = Op.Points[0], b = Op.Points[1];
        // A QRect made from two corners includes both, so 1 is taken off to leave the right and
        // bottom edges out.
        p.fillRect(QRect(QPoint(a.X, a.Y), QPoint(b.X - 1, b.Y - 1)), ToQBrush(Op.Brush));
        break;
    }
    case TOpKind::Ellipse:
        p.setPen(ToQPen(Op.Pen));
        p.setBrush(ToQBrush(Op.Brush));
        p.drawEllipse(Box(Op));
        break;
    case TOpKind::Arc:
        p.setPen(ToQPen(Op.Pen));
        // drawPath also fills, so a brush left by an earlier operation would paint the inside of
        // the arc.
        p.setBrush(Qt::NoBrush);
        p.drawPath(ArcPath(Op, false));
        break;
    case TOpKind::Pie:
        p.setPen(ToQPen(Op.Pen));
        p.setBrush(ToQBrush(Op.Brush));
        p.drawPath(ArcPath(Op, true));
        break;
    case TOpKind::Pixel:
        p.fillRect(QRect(Op.Points[0].X, Op.Points[0].Y, 1, 1), ToQColor(Op.Color));
        break;
    case TOpKind::Text:
        DrawText(p, Op);
        break;
    case TOpKind::Image: {
        const TPoint a = Op.Points[0], b = Op.Points[1];
        p.drawImage(QRectF(a.X, a.Y, b.X - a.X, b.Y - a.Y), Op.Image);
        break;
    }
    }
}

// Needs a frame with non-zero width and height, as both are divisors here. The move comes before
// the scaling so that Dest stays in the caller's units.
void QPainterCanvas::EmitPicture(const TRect& Dest, const Picture& Pic)
{
    painter_.save();
    painter_.translate(Dest.Left, Dest.Top);
    painter_.scale(double(Dest.Width()) / Pic.Width(), double(Dest.Height()) / Pic.Height());
    for (const TPictureOp& op : Pic.Ops()) Emit(op);
    painter_.restore();
}

QImage PictureToImage(const Picture& Pic, int Width, int Height, TColor Background,
                      bool Antialiased)
{
    // At least one pixel each way, because an image of zero size cannot be painted on.
    QImage image(std::max(1, Width), std::max(1, Height), QImage::Format_RGB32);
    image.fill(ToQColor(Background));
    QPainter painter(&image);
    if (Antialiased) painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QPainterCanvas canvas(painter);
    Pic.PlayOnto(canvas, {0, 0, image.width(), image.height()});
    // Ends painting before the image is handed to the caller.
    painter.end();
    return image;
}
