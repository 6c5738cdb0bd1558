/*
 * Turns a picture name into a fixed-size sketch made with canvas calls. ExplanatoryPictureSize is
 * the gate: a name it gives no size is refused by both drawing functions, so the name tests there
 * and in DrawExplanatoryPicture have to change together. The colours are picked once from the fill
 * and the greyed flag, and the helpers then work in pixels from the top left corner.
 * ExplanatoryPicture wraps the same drawing in an image. Pen and font colours are put back after
 * drawing, while the brush is left clear.
 */
#include "analysis/section/SectionShapes.h"

#include "render/drawing/kinds/ExplanatoryPictures.h"

#include <string_view>

#include "render/drawing/DrawPrimitives.h"
#include "render/drawing/FormattedText.h"
#include "render/drawing/Picture.h"
#include "render/drawing/QPainterCanvas.h"
#include "render/drawing/kinds/SectionDrawing.h"

namespace {

struct TInk {
    TColor Line;
    TColor Fill;
    TColor Accent; // forces and supports
};

TInk InkOf(TColor Fill, bool Grayed)
{
    return Grayed ? TInk{clGrayText, clBtnFace, clGrayText} : TInk{clBlack, Fill, clMaroon};
}

// The rest of the name must be exactly 1 to 10, else the result is 0, which callers take as no
// match: "D7" gives 7, while "D", "D07" and "D11" give 0. A name shorter than the prefix just
// fails the comparison, as substr stops at its end.
int ShapeOf(std::string_view Name, std::string_view Prefix)
{
    if (Name.substr(0, Prefix.size()) != Prefix) return 0;
    const std::string_view n = Name.substr(Prefix.size());
    if (n == "1") return 1;
    if (n == "2") return 2;
    if (n == "3") return 3;
    if (n == "4") return 4;
    if (n == "5") return 5;
    if (n == "6") return 6;
    if (n == "7") return 7;
    if (n == "8") return 8;
    if (n == "9") return 9;
    if (n == "10") return 10;
    return 0;
}

// Level 0 is valid, so no match is -1. Channel is written only once the prefix fits:
// "POLOZENIE_OBC_C2" sets it and returns 2, "POLOZENIE_OBC_2" clears it and returns 2.
int LoadLevelOf(std::string_view Name, bool& Channel)
{
    constexpr std::string_view p = "POLOZENIE_OBC_";
    if (Name.substr(0, p.size()) != p) return -1;
    std::string_view n = Name.substr(p.size());
    Channel = !n.empty() && n[0] == 'C';
    if (Channel) n.remove_prefix(1);
    if (n == "0") return 0;
    if (n == "1") return 1;
    if (n == "2") return 2;
    return -1;
}

void Line(Canvas& C, int X1, int Y1, int X2, int Y2)
{
    C.MoveTo(X1, Y1);
    C.LineTo(X2, Y2);
}

// A load arrow pointing down to (X, Y).
void ArrowDown(Canvas& C, int X, int Y, int Len)
{
    Line(C, X, Y - Len, X, Y);
    C.Polygon({{X, Y}, {X - 4, Y - 8}, {X + 4, Y - 8}});
}

void Label(Canvas& C, int X, int Y, const std::string& Markup)
{
    TRect r;
    DrawFormattedText(C, X, Y, Markup, r);
}

// The icon: the shape recorded large, played back small.
void ShapeIcon(Canvas& C, int Shape, const TInk& Ink, TSize Size)
{
    Picture pic;
    // 120 pixels at 96 per inch, in hundredths of a millimetre: 120 * 2540 / 96 = 3175, so the
    // picture's extent matches the 120 x 120 area drawn below.
    pic.SetSize(MulDiv(120, 2540, 96), MulDiv(120, 2540, 96));
    {
        // The inner block ends this canvas's life before the picture is played back.
        PictureCanvas c(pic);
        c.Pen().Color = Ink.Line;
        RysujPrzekroj(c, {120, 120}, Shape, 20,
                      Shape >= kShapeRound   ? 20
                      : Shape == kShapeRect ? 12
                                   : 8,
                      5, 5, 16, 5, 16, 0, Shape >= kShapeOneFlat ? 4 : 0, false, 0, " ", " ",
                      {Ink.Line, Ink.Fill});
    }
    pic.PlayOnto(C, {0, 0, Size.Cx, Size.Cy});
}

// Elevation of a beam end notched at the bottom (Tension) or at the top over its support.
void NotchPicture(Canvas& C, bool Tension, const TInk& Ink)
{
    C.Pen().Color = Ink.Line;
    C.Brush().SetColor(Ink.Fill);
    if (Tension)
        C.Polygon({{150, 20}, {30, 20}, {30, 60}, {70, 60}, {95, 80}, {150, 80}});
    else
        C.Polygon({{150, 20}, {95, 20}, {70, 40}, {30, 40}, {30, 80}, {150, 80}});
    C.Brush().SetColor(Ink.Accent);
    // The support touches the lowest edge at the beam's end: y 60 under a bottom notch, where 20
    // of the full depth of 60 are cut away, and y 80 under a top notch.
    const int top = Tension ? 60 : 80;
    C.Rectangle(34, top, 54, top + 14);
    C.Brush().SetStyle(TBrushStyle::bsClear);
    DrawDashDotLine(C, {44, 10}, {44, top + 20});
    TRect r;
    C.Pen().Color = Ink.Line;
    C.Font().Color = Ink.Line;
    if (Tension) {
        RysujWymiarPionowy(C, {18, 20}, {18, 60}, "", 'A', r);
        Label(C, 2, 30, "h%De%N");
        // x runs from the support's centre line at 44 to the notch corner at 70, and a along the
        // slope from 70 to 95. These numbers repeat the polygon's corners, so they have to be
        // moved with it.
        RysujWymiarPoziomy(C, {44, 100}, {70, 100}, "", 'A', r);
        Label(C, 52, 102, "x");
        RysujWymiarPoziomy(C, {70, 100}, {95, 100}, "", 'A', r);
        Label(C, 79, 102, "a");
        RysujWymiarPionowy(C, {162, 20}, {162, 80}, "", 'A', r);
        Label(C, 166, 42, "h");
    } else {
        RysujWymiarPionowy(C, {18, 40}, {18, 80}, "", 'A', r);
        Label(C, 2, 52, "h%De%N");
        RysujWymiarPionowy(C, {162, 20}, {162, 80}, "", 'A', r);
        Label(C, 166, 42, "h");
    }
}

// Compression across the grain: a member loaded over a length l at a from its end; oblique:
// a cut face at the angle α to the grain.
void BearingPicture(Canvas& C, bool Oblique, const TInk& Ink)
{
    C.Pen().Color = Ink.Line;
    C.Font().Color = Ink.Line;
    C.Brush().SetColor(Ink.Fill);
    TRect r;
    if (!Oblique) {
        C.Rectangle(10, 50, 170, 90);
        C.Brush().SetColor(Ink.Accent);
        C.Rectangle(40, 40, 80, 50);
        C.Rectangle(110, 40, 150, 50);
        C.Pen().Color = Ink.Accent;
        for (int x : {50, 60, 70, 120, 130, 140}) ArrowDown(C, x, 38, 18);
        C.Brush().SetStyle(TBrushStyle::bsClear);
        C.Pen().Color = Ink.Line;
        RysujWymiarPoziomy(C, {10, 105}, {40, 105}, "", 'A', r);
        Label(C, 21, 107, "a");
        RysujWymiarPoziomy(C, {40, 105}, {80, 105}, "", 'A', r);
        Label(C, 57, 107, "l");
        RysujWymiarPoziomy(C, {40, 122}, {110, 122}, "", 'A', r);
        Label(C, 69, 124, "l%D1%N");
        return;
    }
    // The cut face goes 40 across and 40 down, so it is drawn at 45 degrees; the force line falls
    // 30 while going 30 to the left and thus meets it at a right angle.
    C.Polygon({{10, 50}, {120, 50}, {160, 90}, {10, 90}});
    C.Brush().SetStyle(TBrushStyle::bsClear);
    DrawDashDotLine(C, {10, 70}, {175, 70});
    C.Pen().Color = Ink.Accent;
    Line(C, 175, 40, 145, 70);
    C.Polygon({{140, 75}, {142, 65}, {150, 72}});
    C.Pen().Color = Ink.Line;
    C.Arc(100, 50, 140, 90, 140, 70, 134, 58);
    Label(C, 122, 92, "%Sa%N");
}

// Level of the load on a section: on its top, on its axis, on its bottom.
void LoadLevelPicture(Canvas& C, int Level, bool Channel, const TInk& Ink)
{
    C.Pen().Color = Ink.Line;
    C.Brush().SetColor(Ink.Fill);
    C.Rectangle(8, 6, 22, 30);
    if (Channel) {
        C.Brush().SetColor(Ink.Line);
        C.Rectangle(22, 8, 24, 28);
    }
    C.Brush().SetStyle(TBrushStyle::bsClear);
    const int y = Level == 0 ? 6 : Level == 1 ? 18 : 30;
    C.Pen().Color = Ink.Accent;
    C.Brush().SetColor(Ink.Accent);
    // At level 0 the shaft would start at 6 - 10 = -4, outside the picture, so it is cut to start
    // at 0.
    Line(C, 15, y - 10 < 0 ? 0 : y - 10, 15, y);
    C.Polygon({{15, y}, {12, y - 4}, {18, y - 4}});
    C.Brush().SetStyle(TBrushStyle::bsClear);
    C.Pen().Color = Ink.Line;
}

} // namespace

TSize ExplanatoryPictureSize(const std::string& Name)
{
    if (ShapeOf(Name, "PRZEKROJ_TYPE")) return {200, 170};
    if (ShapeOf(Name, "D")) return {26, 26};
    if (Name == "BELKA_PODP1" || Name == "BELKA_PODP2") return {190, 120};
    if (Name == "SC_90" || Name == "SC_ALFA") return {180, 140};
    bool channel = false;
    if (LoadLevelOf(Name, channel) >= 0) return {30, 36};
    return {};
}

bool DrawExplanatoryPicture(Canvas& C, const std::string& Name, TColor Fill, bool Grayed)
{
    const TSize size = ExplanatoryPictureSize(Name);
    // Past this point the name is known, which lets the last branch below go without a test of its
    // own.
    if (size.Cx == 0) return false;
    const TInk ink = InkOf(Fill, Grayed);
    const TColor pen0 = C.Pen().Color, font0 = C.Font().Color;
    if (const int shape = ShapeOf(Name, "PRZEKROJ_TYPE")) {
        C.Pen().Color = ink.Line;
        C.Font().Color = ink.Line;
        RysujPrzekrojSymbole(C, size, shape, {ink.Line, ink.Fill});
    } else if (const int icon = ShapeOf(Name, "D")) {
        ShapeIcon(C, icon, ink, size);
    } else if (Name == "BELKA_PODP1" || Name == "BELKA_PODP2") {
        NotchPicture(C, Name == "BELKA_PODP1", ink);
    } else if (Name == "SC_90" || Name == "SC_ALFA") {
        BearingPicture(C, Name == "SC_ALFA", ink);
    } else {
        bool channel = false;
        LoadLevelPicture(C, LoadLevelOf(Name, channel), channel, ink);
    }
    C.Brush().SetStyle(TBrushStyle::bsClear);
    C.Pen().Color = pen0;
    C.Font().Color = font0;
    return true;
}

QImage ExplanatoryPicture(const std::string& Name, TColor Fill, bool Grayed, TColor Background)
{
    const TSize size = ExplanatoryPictureSize(Name);
    if (size.Cx == 0) return {};
    QImage img(size.Cx, size.Cy, QImage::Format_RGB32);
    // A new image has undefined pixels, so the background has to be laid before the drawing.
    img.fill(ToQColor(Background));
    QPainter painter(&img);
    QPainterCanvas c(painter);
    c.Font().Color = clBlack;
    DrawExplanatoryPicture(c, Name, Fill, Grayed);
    // Ends painting before the image is returned, since a painter must not stay active on an image
    // that is being handed over.
    painter.end();
    return img;
}
