/*
 * Turns drawing calls into TPictureOp values and hands them to the target through Emit. A
 * primitive takes the current pen and brush from NewOp, adds its points and goes through Submit,
 * which drops it when a point is not valid. Text also carries a LOGFONT; for the canvas font,
 * drawing and measuring use the same conversion, so their sizes agree. Pictures are mapped
 * operation by operation along the same route unless a target overrides EmitPicture.
 */
#include "render/drawing/Canvas.h"

#include <algorithm>

#include "render/drawing/Picture.h"
#include "render/drawing/TextMetrics.h"

Canvas::Canvas(int PixelsPerInch) : dpi_(PixelsPerInch > 0 ? PixelsPerInch : 96)
{
    // Must come before SetSize, which converts points with it: 8 points give a height of -11 at 96
    // dpi and -67 at 600.
    font_.PixelsPerInch = dpi_;
    font_.SetSize(8);
}

// Copies the pen and brush, so later changes to the canvas do not alter an operation already made.
TPictureOp Canvas::NewOp(TOpKind Kind) const
{
    TPictureOp op;
    op.Kind = Kind;
    op.Pen = pen_;
    op.Brush = brush_;
    return op;
}

void Canvas::Submit(TPictureOp&& Op)
{
    for (const TPoint& p : Op.Points)
        if (!ValidCoord(p.X) || !ValidCoord(p.Y)) return;
    Emit(Op);
}

void Canvas::MoveTo(int X, int Y) { penPos_ = {X, Y}; }

void Canvas::LineTo(int X, int Y)
{
    TPictureOp op = NewOp(TOpKind::Line);
    op.Points = {penPos_, {X, Y}};
    Submit(std::move(op));
    // The pen moves even when Submit dropped the line. After an invalid end point the next LineTo
    // is dropped too, until a valid position is set.
    penPos_ = {X, Y};
}

void Canvas::Polyline(const std::vector<TPoint>& Points)
{
    if (Points.size() < 2) return;
    TPictureOp op = NewOp(TOpKind::Polyline);
    op.Points = Points;
    Submit(std::move(op));
}

void Canvas::Polygon(const std::vector<TPoint>& Points)
{
    if (Points.size() < 2) return;
    TPictureOp op = NewOp(TOpKind::Polygon);
    op.Points = Points;
    Submit(std::move(op));
}

void Canvas::Rectangle(int Left, int Top, int Right, int Bottom)
{
    TPictureOp op = NewOp(TOpKind::Rectangle);
    op.Points = {{Left, Top}, {Right, Bottom}};
    Submit(std::move(op));
}

void Canvas::FillRect(const TRect& R)
{
    TPictureOp op = NewOp(TOpKind::FillRect);
    op.Points = {{R.Left, R.Top}, {R.Right, R.Bottom}};
    Submit(std::move(op));
}

void Canvas::Ellipse(int Left, int Top, int Right, int Bottom)
{
    TPictureOp op = NewOp(TOpKind::Ellipse);
    op.Points = {{Left, Top}, {Right, Bottom}};
    Submit(std::move(op));
}

void Canvas::Arc(int Left, int Top, int Right, int Bottom, int X3, int Y3, int X4, int Y4)
{
    TPictureOp op = NewOp(TOpKind::Arc);
    op.Points = {{Left, Top}, {Right, Bottom}, {X3, Y3}, {X4, Y4}};
    Submit(std::move(op));
}

void Canvas::Pie(int Left, int Top, int Right, int Bottom, int X3, int Y3, int X4, int Y4)
{
    TPictureOp op = NewOp(TOpKind::Pie);
    op.Points = {{Left, Top}, {Right, Bottom}, {X3, Y3}, {X4, Y4}};
    Submit(std::move(op));
}

void Canvas::SetPixel(int X, int Y, TColor Color)
{
    TPictureOp op = NewOp(TOpKind::Pixel);
    op.Points = {{X, Y}};
    op.Color = Color;
    Submit(std::move(op));
}

TLogFont Canvas::CurrentLogFont() const
{
    TLogFont lf;
    lf.lfHeight = font_.Height;
    lf.lfWeight = font_.Has(fsBold) ? 700 : 400;
    lf.lfItalic = font_.Has(fsItalic) ? 1 : 0;
    lf.lfUnderline = font_.Has(fsUnderline) ? 1 : 0;
    lf.lfStrikeOut = font_.Has(fsStrikeOut) ? 1 : 0;
    lf.lfCharSet = font_.Charset;
    lf.lfQuality = 0;
    // The LOGFONT pitch codes: 2 is variable, 1 fixed and 0 leaves the choice to the font mapper.
    lf.lfPitchAndFamily = font_.Pitch == TFontPitch::fpVariable ? 2
                          : font_.Pitch == TFontPitch::fpFixed  ? 1
                                                                : 0;
    lf.lfFaceName = font_.Name;
    return lf;
}

void Canvas::TextOut(int X, int Y, const std::string& Text)
{
    const TLogFont lf = CurrentLogFont();
    TextOutFont(X, Y, Text, lf);
    // Measured with the font just drawn with, so a following TextOut at PenPos continues the line.
    penPos_ = {X + MeasureText(lf, Text).Extent.Cx, Y};
}

void Canvas::TextOutFont(int X, int Y, const std::string& Text, const TLogFont& Font)
{
    if (Text.empty()) return;
    TPictureOp op = NewOp(TOpKind::Text);
    op.Points = {{X, Y}};
    op.Font = Font;
    // A LOGFONT has no colour, so it is taken from the canvas font even when Font is another one.
    op.TextColor = font_.Color;
    op.Text = Text;
    Submit(std::move(op));
}

TSize Canvas::TextExtent(const std::string& Text) const
{
    return MeasureText(CurrentLogFont(), Text).Extent;
}

int Canvas::TextHeight(const std::string&) const { return TextCellHeight(CurrentLogFont()); }

TSize Canvas::TextExtentFont(const std::string& Text, const TLogFont& Font) const
{
    return MeasureText(Font, Text).Extent;
}

void Canvas::StretchDraw(const TRect& Dest, const QImage& Image)
{
    if (Image.isNull()) return;
    TPictureOp op = NewOp(TOpKind::Image);
    op.Points = {{Dest.Left, Dest.Top}, {Dest.Right, Dest.Bottom}};
    op.Image = Image;
    Submit(std::move(op));
}

void Canvas::Draw(int X, int Y, const QImage& Image)
{
    StretchDraw({X, Y, X + Image.width(), Y + Image.height()}, Image);
}

void Canvas::DrawPicture(const TRect& Dest, const Picture& Pic)
{
    // Dest is checked here because a target's own EmitPicture need not pass through Submit.
    if (!ValidCoord(Dest.Left) || !ValidCoord(Dest.Top) || !ValidCoord(Dest.Right) ||
        !ValidCoord(Dest.Bottom))
        return;
    if (Pic.Width() <= 0 || Pic.Height() <= 0 || Dest.Width() == 0 || Dest.Height() == 0) return;
    EmitPicture(Dest, Pic);
}

void Canvas::EmitPicture(const TRect& Dest, const Picture& Pic)
{
    const TPictureMapping map = TPictureMapping::Into(Pic, Dest);
    for (const TPictureOp& op : Pic.Ops()) {
        TPictureOp mapped = map.Apply(op);
        // Submit checks the coordinates again after mapping; the operation keeps its recorded pen
        // and brush, not the canvas's current ones.
        Submit(std::move(mapped));
    }
}
