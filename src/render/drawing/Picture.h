#pragma once
// Picture: our metafile. The recorded canvas operations, a frame in drawing units (the
// pixels of the reference device the picture was recorded for) and a physical size in
// 0.01 mm. It plays back onto any canvas, scaled from its frame into a rectangle; it is a
// value (copyable, comparable), so tests assert on its operations.
//
//   Picture pic;
//   pic.SetSize(80000, 50000);            // 80 x 50 cm for the screen at 96 dpi: frame 3024 x 1890
//   {
//       PictureCanvas canvas(pic);
//       SetMetafileFormState(canvas);     // Arial at the metafile size, yellow brush, black pen
//       SomeDrawing(canvas, {pic.Width(), pic.Height()}, ...);
//   }
//   pic.PlayOnto(painterCanvas, {0, 0, 300, 188});

#include <vector>

#include "render/drawing/Canvas.h"

class Picture {
public:
    Picture() = default;
    // A picture of MMWidth x MMHeight hundredths of a millimetre whose drawing units are the
    // pixels of a device of PixelsPerInch: frame = Round(size · PixelsPerInch / 2540). The
    // operations are kept.
    void SetSize(int MMWidth, int MMHeight, int PixelsPerInch = 96);
    // Only the physical size changes; the frame and the drawing stay.
    void SetMMSize(int MMWidth, int MMHeight);

    int MMWidth() const { return mmWidth_; }
    int MMHeight() const { return mmHeight_; }
    // The frame in drawing units.
    int Width() const { return width_; }
    int Height() const { return height_; }
    int PixelsPerInch() const { return dpi_; }

    const std::vector<TPictureOp>& Ops() const { return ops_; }
    bool Empty() const { return ops_.empty(); }
    void Append(TPictureOp Op) { ops_.push_back(std::move(Op)); }
    void Clear() { ops_.clear(); }

    // Plays the operations onto Canvas, the frame scaled into Dest. A picture without a
    // frame, or an empty Dest, draws nothing.
    void PlayOnto(Canvas& Target, const TRect& Dest) const { Target.DrawPicture(Dest, *this); }

    bool operator==(const Picture&) const = default;

private:
    int mmWidth_ = 0;
    int mmHeight_ = 0;
    int width_ = 0;
    int height_ = 0;
    int dpi_ = 96;
    std::vector<TPictureOp> ops_;
};

// A canvas that records into a picture, at the picture's resolution. It starts with the
// state of a new canvas (black pen of width 1, white solid brush, "MS Sans Serif" 8 pt).
class PictureCanvas : public Canvas {
public:
    explicit PictureCanvas(Picture& Target) : Canvas(Target.PixelsPerInch()), pic_(Target) {}

protected:
    void Emit(const TPictureOp& Op) override { pic_.Append(Op); }

private:
    Picture& pic_;
};

// The state a metafile form starts its drawing with: font "Arial" of PlatformTextFactor
// points (65), brush clYellow (BrushColor), pen clBlack.
void SetMetafileFormState(Canvas& Target, TColor BrushColor = clYellow);

// A picture for a metafile form of W x H cm: ten times larger, MMWidth = Round(W · 10000),
// MMHeight = Round(H · 10000), at 96 dpi. A size that is not finite and positive gives an
// empty frame (nothing will draw).
Picture MakeMetafileFormPicture(double WCm, double HCm);

// Picture frame -> rectangle: x' = Dest.Left + Round(x · Sx), y' likewise; font heights and
// wide pens scale with Sy and Sx.
struct TPictureMapping {
    double Sx = 1;
    double Sy = 1;
    int Dx = 0;
    int Dy = 0;

    static TPictureMapping Into(const Picture& Pic, const TRect& Dest);
    TPoint Map(TPoint P) const;
    TPictureOp Apply(const TPictureOp& Op) const;
};
