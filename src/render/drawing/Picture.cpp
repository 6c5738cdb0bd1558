/*
 * Sizes a picture and scales its recorded operations into a rectangle. SetSize derives the frame
 * from the physical size, and TPictureMapping::Into turns that frame into the factors and offsets
 * that Map and Apply use.
 */
#include "render/drawing/Picture.h"

#include <cmath>
#include <cstdlib>

#include "model/text/Platform.h"

void Picture::SetSize(int MMWidth, int MMHeight, int PixelsPerInch)
{
    dpi_ = PixelsPerInch > 0 ? PixelsPerInch : 96;
    mmWidth_ = std::max(0, MMWidth);
    mmHeight_ = std::max(0, MMHeight);
    width_ = MulDiv(mmWidth_, dpi_, 2540);
    height_ = MulDiv(mmHeight_, dpi_, 2540);
}

void Picture::SetMMSize(int MMWidth, int MMHeight)
{
    mmWidth_ = std::max(0, MMWidth);
    mmHeight_ = std::max(0, MMHeight);
}

void SetMetafileFormState(Canvas& Target, TColor BrushColor)
{
    Target.Font().Name = "Arial";
    Target.Font().SetSize(PlatformTextFactor());
    Target.Brush().SetColor(BrushColor);
    Target.Brush().SetStyle(TBrushStyle::bsSolid);
    Target.Pen().Color = clBlack;
}

Picture MakeMetafileFormPicture(double WCm, double HCm)
{
    Picture pic;
    // The limit of 1000 cm keeps the hundredths of a millimetre below 10 million, well inside an
    // int.
    const bool ok =
        std::isfinite(WCm) && std::isfinite(HCm) && WCm > 0 && HCm > 0 && WCm < 1000 && HCm < 1000;
    if (ok) pic.SetSize(RoundI(WCm * 10000), RoundI(HCm * 10000));
    return pic;
}

TPictureMapping TPictureMapping::Into(const Picture& Pic, const TRect& Dest)
{
    TPictureMapping m;
    // Without a frame the factors stay 1, which avoids dividing by zero.
    if (Pic.Width() > 0 && Pic.Height() > 0) {
        m.Sx = double(Dest.Width()) / Pic.Width();
        m.Sy = double(Dest.Height()) / Pic.Height();
    }
    m.Dx = Dest.Left;
    m.Dy = Dest.Top;
    return m;
}

TPoint TPictureMapping::Map(TPoint P) const
{
    // One invalid coordinate makes the whole point invalid, so the marker is never scaled into an
    // ordinary position.
    if (!ValidCoord(P.X) || !ValidCoord(P.Y)) return {kNoCoord, kNoCoord};
    return {Dx + DeviceCoord(P.X * Sx), Dy + DeviceCoord(P.Y * Sy)};
}

TPictureOp TPictureMapping::Apply(const TPictureOp& Op) const
{
    TPictureOp out = Op;
    for (TPoint& p : out.Points) p = Map(p);
    if (out.Pen.Width > 1) out.Pen.Width = std::max(1, RoundI(out.Pen.Width * std::abs(Sx)));
    if (out.Kind == TOpKind::Text && out.Font.lfHeight != 0) {
        // Only the magnitude is scaled, since the sign of lfHeight selects character or cell
        // height. The minimum of 1 matters because 0 means a default size.
        const int h = RoundI(std::abs(out.Font.lfHeight * Sy));
        out.Font.lfHeight = (out.Font.lfHeight < 0 ? -1 : 1) * std::max(1, h);
    }
    return out;
}
