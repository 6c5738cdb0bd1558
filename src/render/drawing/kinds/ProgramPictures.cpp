/*
 * Draws the program's small pictures by name from fixed pixel coordinates, without scaling.
 * ProgramPicture looks up the size, fills an image and has DrawProgramPicture paint on it; that
 * routine sorts the name into tool icon, girder type, purlin type or load scheme and passes other
 * names on to the explanatory pictures. A TInk carries the colours down, so greyed and coloured
 * pictures run through the same shape code. The shape helpers leave their pen and brush colours on
 * the canvas, and some later strokes in a picture rely on that.
 */
#include "render/drawing/kinds/ProgramPictures.h"

#include <algorithm>

#include <QPainter>

#include "render/drawing/QPainterCanvas.h"
#include "render/drawing/kinds/ExplanatoryPictures.h"

namespace {

constexpr int kIcon = 24;
constexpr TColor kPaper = 0xFFFFFF;
constexpr TColor kBlue = 0xA05A1E; // RGB 30, 90, 160
constexpr TColor kGreen = 0x30A030;
// The high byte is blue and the low byte red, so 0x2020C8 is RGB 200, 32, 32.
constexpr TColor kRed = 0x2020C8;

// Colours by role: Line for outlines, Fill for timber, Paper for blank sheets, Accent for the part
// that carries the meaning, such as the plus sign or the load arrows.
struct TInk {
    TColor Line, Fill, Paper, Accent;
};

// Greying replaces all four roles, so Fill and Accent have no effect when Grayed is true.
TInk InkOf(TColor Fill, bool Grayed, TColor Accent)
{
    if (Grayed) return {clGrayText, clBtnFace, clBtnFace, clGrayText};
    return {clBlack, Fill, kPaper, Accent};
}

// Uses the pen as it stands: the caller sets the colour first or inherits it from the last Box or
// Poly.
void Line(Canvas& C, int X1, int Y1, int X2, int Y2)
{
    C.MoveTo(X1, Y1);
    C.LineTo(X2, Y2);
}

// The pen and brush colours stay set afterwards; pen width and style are taken as they are.
void Box(Canvas& C, int L, int T, int R, int B, TColor Fill, TColor Pen)
{
    C.Pen().Color = Pen;
    C.Brush().SetColor(Fill);
    C.Rectangle(L, T, R, B);
}

void Poly(Canvas& C, const std::vector<TPoint>& P, TColor Fill, TColor Pen)
{
    C.Pen().Color = Pen;
    C.Brush().SetColor(Fill);
    C.Polygon(P);
}

// A short timber beam across the icon at Y.
void Beam(Canvas& C, int L, int Y, int R, const TInk& Ink)
{
    Box(C, L, Y, R, Y + 6, Ink.Fill, Ink.Line);
}

// A sheet of paper with a folded corner.
void Sheet(Canvas& C, int L, int T, int R, int B, const TInk& Ink)
{
    // The outline cuts the top right corner by 5 pixels; the small triangle drawn next is the
    // fold.
    Poly(C, {{L, T}, {R - 5, T}, {R, T + 5}, {R, B}, {L, B}}, Ink.Paper, Ink.Line);
    Poly(C, {{R - 5, T}, {R - 5, T + 5}, {R, T + 5}}, Ink.Paper, Ink.Line);
}

void Plus(Canvas& C, int X, int Y, const TInk& Ink)
{
    Box(C, X - 5, Y - 1, X + 6, Y + 2, Ink.Accent, Ink.Accent);
    Box(C, X - 1, Y - 5, X + 2, Y + 6, Ink.Accent, Ink.Accent);
}

void Cross(Canvas& C, int X, int Y, const TInk& Ink)
{
    C.Pen().Color = Ink.Accent;
    C.Pen().Width = 3;
    Line(C, X - 4, Y - 4, X + 4, Y + 4);
    Line(C, X + 4, Y - 4, X - 4, Y + 4);
    // The helpers do not set a width themselves, so without this reset later outlines in the
    // picture would be 3 wide.
    C.Pen().Width = 1;
}

void QuestionMark(Canvas& C, int L, int T, int Size, const TInk& Ink)
{
    C.Pen().Color = Ink.Accent;
    C.Brush().SetColor(Ink.Accent);
    C.Ellipse(L, T, L + Size, T + Size);
    // The font is put back at the end because DrawProgramPicture restores only the pen.
    const TFont font0 = C.Font();
    C.Font().Name = "Arial";
    // A negative height asks for the character height without internal leading: 15 pixels for a
    // disc of 20, 9 for a disc of 12.
    C.Font().Height = -(Size * 3 / 4);
    C.Font().Style = fsBold;
    C.Font().Color = Ink.Paper;
    // With a clear brush the text does not paint a background rectangle over the disc.
    C.Brush().SetStyle(TBrushStyle::bsClear);
    const TSize t = C.TextExtent("?");
    C.TextOut(L + (Size - t.Cx) / 2, T + (Size - t.Cy) / 2, "?");
    C.Font() = font0;
}

// Paints each icon back to front, so a later shape covers an earlier one. A name without a branch
// draws nothing. A new icon needs an entry in ToolBarIconNames too, since DrawProgramPicture comes
// here only for listed names.
void ToolIcon(Canvas& C, const std::string& N, const TInk& I)
{
    if (N == "ToolButton4") { // new project
        Sheet(C, 5, 2, 19, 22, I);
        Beam(C, 7, 14, 17, I);
    } else if (N == "ToolButton5") { // open
        Poly(C, {{2, 6}, {9, 6}, {11, 8}, {20, 8}, {20, 20}, {2, 20}}, I.Fill, I.Line);
        Poly(C, {{2, 20}, {6, 11}, {23, 11}, {20, 20}}, I.Fill, I.Line);
    } else if (N == "ToolButton6") { // save
        Box(C, 3, 3, 21, 21, I.Accent, I.Line);
        Box(C, 7, 3, 17, 10, I.Paper, I.Line);
        Box(C, 6, 13, 18, 21, I.Fill, I.Line);
    } else if (N == "Druk") { // print
        Sheet(C, 7, 2, 17, 10, I);
        Box(C, 2, 9, 22, 18, clBtnFace, I.Line);
        Box(C, 6, 15, 18, 22, I.Paper, I.Line);
        Line(C, 8, 18, 16, 18);
    } else if (N == "Word1") { // into the text editor
        Sheet(C, 3, 2, 17, 22, I);
        // These text lines take the outline colour that Sheet has just left in the pen.
        for (int y = 7; y <= 13; y += 3) Line(C, 6, y, 14, y);
        Beam(C, 6, 16, 14, I);
        Poly(C, {{16, 10}, {22, 15}, {16, 20}}, I.Accent, I.Accent);
    } else if (N == "ToolButton7") { // add an element
        Beam(C, 2, 14, 16, I);
        Plus(C, 17, 7, I);
    } else if (N == "ToolButton8") { // delete the active element
        Beam(C, 2, 14, 16, I);
        Cross(C, 17, 7, I);
    } else if (N == "ToolButton11") { // copy the element as new
        Beam(C, 2, 7, 16, I);
        Beam(C, 7, 14, 21, I);
    } else if (N == "ToolButton12" || N == "ToolButton13") { // previous, next
        const bool next = N == "ToolButton13";
        // One triangle serves both directions: the tip is at x 20 and the back at 8 for next, 4
        // and 16 for previous.
        const int tip = next ? 20 : 4, back = next ? 8 : 16;
        Poly(C, {{back, 4}, {tip, 12}, {back, 20}}, I.Accent, I.Line);
    } else if (N == "ToolButton14") { // elements manager
        // Three rows at y 3, 10 and 17; the last beam, 6 deep, ends at 23 and still fits the
        // 24-pixel icon.
        for (int y = 3; y <= 17; y += 7) {
            Beam(C, 8, y, 22, I);
            Box(C, 2, y, 6, y + 5, I.Accent, I.Line);
        }
    } else if (N == "ToolButtonHelp") {
        QuestionMark(C, 2, 2, 20, I);
    } else if (N == "btn_whatsthis") {
        Poly(C, {{2, 2}, {2, 16}, {6, 12}, {9, 18}, {11, 17}, {8, 11}, {13, 11}}, I.Paper, I.Line);
        QuestionMark(C, 12, 10, 12, I);
    } else if (N == "Calculate1") { // continuous recalculation: the beam and its moments
        Beam(C, 2, 4, 22, I);
        Poly(C, {{4, 11}, {20, 11}, {12, 20}}, I.Accent, I.Accent);
        Poly(C, {{3, 20}, {5, 10}, {7, 20}}, clBtnFace, I.Line);
        Poly(C, {{17, 20}, {19, 10}, {21, 20}}, clBtnFace, I.Line);
    } else if (N == "ToolButtonQuit") {
        Box(C, 3, 2, 14, 22, I.Fill, I.Line);
        Box(C, 10, 11, 12, 13, I.Line, I.Line);
        Poly(C, {{15, 8}, {22, 12}, {15, 16}}, I.Accent, I.Accent);
    }
}

// Girder types: a glued-laminated girder on its two supports, 60 x 30.
void GirderType(Canvas& C, int Type, const TInk& I)
{
    std::vector<TPoint> p;
    switch (Type) {
    case 0:
        p = {{4, 18}, {56, 8}, {56, 24}, {4, 24}};
        break; // mono-pitched
    case 1:
        p = {{4, 18}, {30, 6}, {56, 18}, {56, 24}, {4, 24}};
        break; // double-pitched
    case 2:
        p = {{4, 16},  {17, 10}, {30, 8},  {43, 10}, {56, 16},
             {56, 22}, {43, 16}, {30, 14}, {17, 16}, {4, 22}};
        break; // curved, constant depth
    // Same underside as type 2, but the top runs straight to a peak, so the depth grows from 6 at
    // the ends to 10 in the middle.
    default:
        p = {{4, 16}, {30, 4}, {56, 16}, {56, 22}, {43, 16}, {30, 14}, {17, 16}, {4, 22}};
    }
    Poly(C, p, I.Fill, I.Line);
    // The supports must touch the underside at the ends, which lies at 22 for types 2 and 3 and at
    // 24 for types 0 and 1.
    const int yb = Type >= 2 ? 22 : 24;
    Poly(C, {{6, yb}, {3, yb + 5}, {9, yb + 5}}, clBtnFace, I.Line);
    Poly(C, {{54, yb}, {51, yb + 5}, {57, yb + 5}}, clBtnFace, I.Line);
}

// Purlin types 1..6: the purlin on its posts with braces, saddles or as a cantilever, 60 x 30.
void PurlinType(Canvas& C, int Type, const TInk& I)
{
    const bool cantilever = Type == 6;
    Beam(C, 2, 4, 58, I);
    // For the cantilever both posts move left, so the beam runs on 24 pixels past the axis of the
    // second one.
    const int posts[2] = {cantilever ? 10 : 16, cantilever ? 34 : 44};
    for (int x : posts) Box(C, x - 2, 10, x + 2, 28, I.Fill, I.Line);
    // X is the face of the post and Dir the side: -1 leans the brace left, 1 right. It rises from
    // y 20 to the beam's underside at y 10.
    auto brace = [&](int X, int Dir) {
        Poly(C, {{X, 20}, {X + Dir * 9, 10}, {X + Dir * 12, 10}, {X, 23}}, I.Fill, I.Line);
    };
    auto saddle = [&](int X) { Box(C, X - 9, 10, X + 9, 13, I.Fill, I.Line); };
    switch (Type) {
    case 1:
        for (int x : posts) {
            brace(x - 2, -1);
            brace(x + 2, 1);
        }
        break;
    case 2:
        for (int x : posts) brace(x + 2, 1);
        break;
    case 3:
        for (int x : posts) saddle(x);
        break;
    case 4:
        // A one-sided saddle: it starts at the post's left face and reaches out to the right only.
        for (int x : posts) Box(C, x - 2, 10, x + 9, 13, I.Fill, I.Line);
        break;
    // Types 5 and 6 have bare posts; type 6 gets its mark below.
    default:
        break;
    }
    if (cantilever) {
        C.Pen().Color = I.Accent;
        Line(C, 38, 1, 58, 1);
    }
}

// The purlin's load scheme: the roof section at the slope, the purlin under the rafters
// and the band of roof it carries, 200 x 120.
void PurlinScheme(Canvas& C, const TInk& I)
{
    Poly(C, {{10, 100}, {100, 20}, {190, 100}, {182, 106}, {100, 33}, {18, 106}}, I.Fill, I.Line);
    // Drawn after the roof because it overlaps the rafter. Its centre, x 56, is also the middle of
    // the band from 34 to 78 marked below.
    Box(C, 48, 66, 64, 82, I.Fill, I.Line);  // the purlin
    Box(C, 53, 82, 59, 116, I.Fill, I.Line); // its post
    C.Pen().Color = I.Accent;
    C.Pen().Style = TPenStyle::psDash;
    Line(C, 34, 56, 34, 20);
    Line(C, 78, 38, 78, 10);
    // The style must go back to solid here, since Poly sets only colours and the arrowheads would
    // otherwise be dashed.
    C.Pen().Style = TPenStyle::psSolid;
    Line(C, 34, 16, 78, 16);
    // Five arrows at x 38, 47, 56, 65 and 74, evenly placed about the purlin's centre.
    for (int x = 38; x <= 74; x += 9) {
        Line(C, x, 22, x, 34);
        Poly(C, {{x, 36}, {x - 3, 30}, {x + 3, 30}}, I.Accent, I.Accent);
    }
}

// Reads the single digit after Prefix, or gives -1 when the name has another length, another
// prefix, or a last character outside Lo to Hi. Callers must test for >= 0, as 0 is a valid type:
// "DZW_TYP0" gives 0, while "PL_TYP7" with the range 1 to 6 gives -1.
int NumberAfter(const std::string& Name, const std::string& Prefix, int Lo, int Hi)
{
    if (Name.size() != Prefix.size() + 1 || Name.compare(0, Prefix.size(), Prefix) != 0) return -1;
    const int n = Name.back() - '0';
    return n >= Lo && n <= Hi ? n : -1;
}

bool IsToolIcon(const std::string& Name)
{
    const auto& n = ToolBarIconNames();
    return std::find(n.begin(), n.end(), Name) != n.end();
}

} // namespace

const std::vector<std::string>& ToolBarIconNames()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::string> names{
        "ToolButton4",  "ToolButton5",    "ToolButton6",   "Druk",         "Word1",
        "ToolButton7",  "ToolButton8",    "ToolButton11",  "ToolButton12", "ToolButton13",
        "ToolButton14", "ToolButtonHelp", "btn_whatsthis", "Calculate1",   "ToolButtonQuit"};
    return names;
}

const std::vector<std::string>& ListPictureNames()
{
    static const std::vector<std::string> names{"DZW_TYP0", "DZW_TYP1", "DZW_TYP2",    "DZW_TYP3",
                                                "PL_TYP1",  "PL_TYP2",  "PL_TYP3",     "PL_TYP4",
                                                "PL_TYP5",  "PL_TYP6",  "OBC_PL_SCHEM"};
    return names;
}

// Must accept the same names as DrawProgramPicture, because ProgramPicture makes its image from
// this size and then ignores whether anything was drawn.
TSize ProgramPictureSize(const std::string& Name)
{
    if (IsToolIcon(Name)) return {kIcon, kIcon};
    if (NumberAfter(Name, "DZW_TYP", 0, 3) >= 0 || NumberAfter(Name, "PL_TYP", 1, 6) >= 0)
        return {60, 30};
    if (Name == "OBC_PL_SCHEM") return {200, 120};
    return ExplanatoryPictureSize(Name);
}

// The caller's pen is restored, but the brush is left clear whatever it was before.
bool DrawProgramPicture(Canvas& C, const std::string& Name, TColor Fill, bool Grayed)
{
    const TPen pen0 = C.Pen();
    const TInk ink = InkOf(Fill, Grayed, IsToolIcon(Name) ? kBlue : clMaroon);
    bool drawn = true;
    if (IsToolIcon(Name)) {
        TInk tool = ink;
        // Only a coloured icon gets its own accent; a greyed one must keep the grey from InkOf.
        if (!Grayed && (Name == "ToolButton7")) tool.Accent = kGreen;
        if (!Grayed && (Name == "ToolButton8" || Name == "ToolButtonQuit")) tool.Accent = kRed;
        ToolIcon(C, Name, tool);
    } else if (const int g = NumberAfter(Name, "DZW_TYP", 0, 3); g >= 0) {
        GirderType(C, g, ink);
    } else if (const int p = NumberAfter(Name, "PL_TYP", 1, 6); p >= 0) {
        PurlinType(C, p, ink);
    } else if (Name == "OBC_PL_SCHEM") {
        PurlinScheme(C, ink);
    } else {
        drawn = DrawExplanatoryPicture(C, Name, Fill, Grayed);
    }
    C.Brush().SetStyle(TBrushStyle::bsClear);
    C.Pen() = pen0;
    return drawn;
}

QImage ProgramPicture(const std::string& Name, TColor Fill, bool Grayed, TColor Background)
{
    const TSize size = ProgramPictureSize(Name);
    // A zero width marks an unknown name, and the result is then a null image.
    if (size.Cx == 0) return {};
    QImage img(size.Cx, size.Cy, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so both branches must fill it before painting.
    if (IsToolIcon(Name))
        img.fill(Qt::transparent);
    else
        img.fill(ToQColor(Background));
    QPainter painter(&img);
    // Only the icons are smoothed; the other pictures keep hard pixel edges.
    painter.setRenderHint(QPainter::Antialiasing, IsToolIcon(Name));
    QPainterCanvas c(painter);
    c.Font().Color = clBlack;
    DrawProgramPicture(c, Name, Fill, Grayed);
    // Painting has to end before the image is handed out, as the painter still refers to it.
    painter.end();
    return img;
}
