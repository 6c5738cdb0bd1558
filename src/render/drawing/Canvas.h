#pragma once
// Canvas: what every drawing is written against. It holds a current pen, brush and font
// that code reads back and changes, a pen position, and draws the canvas primitives onto
// one target:
//   QPainterCanvas  a QPainter (widget, QImage, printer, PDF, SVG)        QPainterCanvas.h
//   PictureCanvas   a Picture: the operations are recorded               Picture.h
//   MetricsCanvas   nothing; only the text metrics and the state work    (below)
// Coordinates are integer device pixels, x to the right and y down. A primitive with a
// coordinate that is not valid (a non-finite number turned into kNoCoord, DrawMath.h) is
// skipped whole. Text metrics come from the real font at the canvas's pixel size, never
// from the target, so a picture recorded for a printer lays out as it will print.
//
// Drawing a widget:
//   void Pane::paintEvent(QPaintEvent*) {
//       QPainter painter(this);
//       QPainterCanvas canvas(painter);
//       canvas.Brush().SetColor(clBtnFace);
//       canvas.FillRect({0, 0, width(), height()});
//       SomeDrawing(canvas, ...);                  // or: picture.PlayOnto(canvas, rect)
//   }

#include <string>
#include <vector>

#include "render/drawing/CanvasTypes.h"

class Picture;

class Canvas {
public:
    explicit Canvas(int PixelsPerInch);
    virtual ~Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    TPen& Pen() { return pen_; }
    const TPen& Pen() const { return pen_; }
    TBrush& Brush() { return brush_; }
    const TBrush& Brush() const { return brush_; }
    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    // The resolution the canvas's font sizes in points refer to.
    int PixelsPerInch() const { return dpi_; }

    TPoint PenPos() const { return penPos_; }
    void MoveTo(int X, int Y);
    // A line from the pen position to (X, Y) (that pixel not drawn); the pen moves there.
    void LineTo(int X, int Y);
    void Polyline(const std::vector<TPoint>& Points);
    void Polygon(const std::vector<TPoint>& Points);
    // Box primitives take the right and bottom edge as exclusive.
    void Rectangle(int Left, int Top, int Right, int Bottom);
    void Rectangle(const TRect& R) { Rectangle(R.Left, R.Top, R.Right, R.Bottom); }
    void FillRect(const TRect& R);
    void Ellipse(int Left, int Top, int Right, int Bottom);
    // The part of the ellipse in the box from the ray towards (X3, Y3) counterclockwise to
    // the ray towards (X4, Y4); the same two points give the whole ellipse.
    void Arc(int Left, int Top, int Right, int Bottom, int X3, int Y3, int X4, int Y4);
    void Pie(int Left, int Top, int Right, int Bottom, int X3, int Y3, int X4, int Y4);
    void SetPixel(int X, int Y, TColor Color);

    // Text in the canvas font, top left at (X, Y); the pen moves to (X + width, Y).
    void TextOut(int X, int Y, const std::string& Text);
    // Text in a font of its own (turned by its escapement), top left before turning at
    // (X, Y), in the canvas font's colour; the canvas font stays as it is.
    void TextOutFont(int X, int Y, const std::string& Text, const TLogFont& Font);
    TSize TextExtent(const std::string& Text) const;
    int TextWidth(const std::string& Text) const { return TextExtent(Text).Cx; }
    // The same for every text: the font's ascent and descent.
    int TextHeight(const std::string& Text) const;
    // The extent along the text and across it, unturned.
    TSize TextExtentFont(const std::string& Text, const TLogFont& Font) const;
    // The canvas font as a LOGFONT without turning (bold as weight 700).
    TLogFont CurrentLogFont() const;

    void StretchDraw(const TRect& Dest, const QImage& Image);
    void Draw(int X, int Y, const QImage& Image);
    // The picture played back scaled from its frame into Dest (Picture::PlayOnto).
    void DrawPicture(const TRect& Dest, const Picture& Pic);

protected:
    // The target's part: draw one operation (its coordinates are valid).
    virtual void Emit(const TPictureOp& Op) = 0;
    // Play a picture scaled into Dest; the default maps every operation and emits it.
    virtual void EmitPicture(const TRect& Dest, const Picture& Pic);

private:
    TPictureOp NewOp(TOpKind Kind) const;
    void Submit(TPictureOp&& Op);

    TPen pen_;
    TBrush brush_;
    TFont font_;
    TPoint penPos_;
    int dpi_;
};

// A canvas that draws nothing: for measuring texts and for layouts computed ahead.
class MetricsCanvas : public Canvas {
public:
    explicit MetricsCanvas(int PixelsPerInch = 96) : Canvas(PixelsPerInch) {}

protected:
    void Emit(const TPictureOp&) override {}
    void EmitPicture(const TRect&, const Picture&) override {}
};
