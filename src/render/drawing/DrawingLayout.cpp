/*
 * Fits a model into its drawing box, paints the symbols that several drawings share, and finds out
 * what a drawing would cover before or after it is drawn. The two public fit functions hand their
 * left margin to Fit, and the scale and origin it returns are what TDrawingFit::P needs to turn
 * model points into canvas points. The painters take canvas positions and size themselves with U,
 * so they follow the canvas resolution. MeasureDrawn and RecordDrawn run a drawing callback on a
 * scratch picture and read back the recorded operations, one as a single box, the other as
 * separate shapes. Those shapes come back in through Avoid, where PaintReakcjaUkosna asks Meet for
 * a free place for its values.
 */
#include "render/drawing/DrawingLayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "model/text/NumberFormat.h"
#include "model/text/Split.h"

#include "report/SectionCharLines.h"

#include "render/drawing/ColourGuard.h"
#include "render/drawing/DrawPrimitives.h"
#include "render/drawing/FormattedText.h"
#include "render/drawing/Picture.h"

namespace {

void Line(Canvas& C, int X1, int Y1, int X2, int Y2)
{
    C.MoveTo(X1, Y1);
    C.LineTo(X2, Y2);
}

// A shaft length from a length factor: bounded, so that nothing past the 16-bit range adds up.
int ShaftLength(const Canvas& C, int Base, double S)
{
    // U(4) is added after the clamp, so a factor of 0 still leaves a short shaft.
    return ClampToSmallInt(U(C, Base) * S) + U(C, 4);
}

void Fit(const Canvas& C, TSize Size, double ObjW, double ObjH, const TFitRows& Rows, int ML,
         double& Scale, int& X0, int& Y0)
{
    // Only the number of flags set counts, not which: RightRow3 alone reserves 35 units, just as
    // RightRow1 alone does.
    const int MR = 20 + 15 * (int(Rows.RightRow1) + int(Rows.RightRow2) + int(Rows.RightRow3));
    const int MB = 20 + 15 * (int(Rows.BelowRow1) + int(Rows.BelowRow2) + int(Rows.BelowRow3));
    const int MT = Rows.Title ? 45 : 15;
    // Both can come out negative when the margins are larger than Size; the scale is then negative
    // too and is caught below.
    const int w = Size.Cx - U(C, MR + ML);
    const int h = Size.Cy - U(C, MB + MT);
    // The smaller ratio wins so that both sides fit. A model with one side of 0 gives infinity for
    // that side and is scaled by the other; with both sides 0 the result is not finite and is
    // rejected.
    Scale = std::min(w / ObjW, h / ObjH);
    if (!std::isfinite(Scale) || Scale <= 0) {
        // A scale of 0 is what TDrawingFit::Valid turns down. The origin is still set, to the top
        // left corner inside the margins, so the caller never reads stale values.
        Scale = 0;
        X0 = U(C, ML);
        Y0 = U(C, MT);
        return;
    }
    // Centres the scaled model in the space left. With w = 400, h = 300 and a model of 100 x 50
    // the scale is min(4, 6) = 4: the width is filled and X0 is the left margin, while the height
    // takes 200 and Y0 is the top margin plus 50.
    X0 = Div(w - RoundI(Scale * ObjW), 2) + U(C, ML);
    Y0 = Div(h - RoundI(Scale * ObjH), 2) + U(C, MT);
}

} // namespace

// Also false for a fit that was never computed, as Scale starts at 0.
bool TDrawingFit::Valid() const { return std::isfinite(Scale) && Scale > 0; }

// The arguments come vertical first, but the returned point is horizontal first. With Scale 4, X0
// 10 and Y0 60, P(5, 20) is (90, 80).
TPoint TDrawingFit::P(double V, double H) const
{
    return {DeviceCoord(Scale * H) + X0, DeviceCoord(Scale * V) + Y0};
}

void FitDrawing(const Canvas& C, TSize Size, double ObjW, double ObjH, const TFitRows& Rows,
                double& Scale, int& X0, int& Y0)
{
    Fit(C, Size, ObjW, ObjH, Rows, 15, Scale, X0, Y0);
}

void FitDrawing2(const Canvas& C, TSize Size, double ObjW, double ObjH, const TFitRows& Rows,
                 bool WideLeft, double& Scale, int& X0, int& Y0)
{
    Fit(C, Size, ObjW, ObjH, Rows, WideLeft ? 30 : 15, Scale, X0, Y0);
}

std::string FormatWymiar(double Value)
{
    // The test is made on the rounded text, not on the value, so 12.04 becomes "12.0" and is then
    // printed without decimals as well.
    const std::string s = FormatFloat("0.0", Value);
    if (!s.empty() && s.back() == '0') return FormatFloat("0", Value);
    return s;
}

namespace {

// The hollow reaction arrow with its tip at Tip and a shaft of L: drawn upright or turned
// by 90 degrees to lie down, its body lying from the tip downwards or to the right (Dir 1)
// or upwards or to the left (Dir -1).
void PaintArrowBody(Canvas& C, TPoint Tip, int L, int Dir, bool Upright)
{
    // The outline is described once as distances along and across the shaft; Upright picks which
    // of them becomes Y, and Dir flips only the one along it. The last point repeats the tip
    // because a polyline does not close itself. The whole arrow is U(12) + L long.
    const int u2 = U(C, 2), u6 = U(C, 6), u12 = U(C, 12);
    // Along the shaft from the tip, and across it.
    const std::pair<int, int> body[] = {{0, 0},       {u12, -u6},    {u12, -u2}, {u12 + L, -u2},
                                        {u12 + L, u2}, {u12, u2}, {u12, u6},  {0, 0}};
    std::vector<TPoint> pts;
    pts.reserve(std::size(body));
    for (const auto& [along, across] : body)
        pts.push_back(Upright ? TPoint{Tip.X + across, Tip.Y + Dir * along}
                              : TPoint{Tip.X + Dir * along, Tip.Y + across});
    C.Polyline(pts);
}

// The shaft of an upright or lying reaction arrow, scaled by the larger of V1 and |V2|
// against RefMax; none when a value is not finite or both are zero.
std::optional<int> ReactionShaft(const Canvas& C, double V1, double V2, double RefMax)
{
    if (!std::isfinite(V1) || !std::isfinite(V2) || !std::isfinite(RefMax)) return std::nullopt;
    if (V1 == 0 && V2 == 0) return std::nullopt;
    // V1 = 30 and V2 = -50 against RefMax = 100 give max(30, 50) / 100 = 0.5, half the full shaft.
    // A RefMax of 0 takes the full length instead of dividing by zero.
    return ShaftLength(C, 40, RefMax == 0 ? 1.0 : std::max(V1, std::abs(V2)) / RefMax);
}

} // namespace

void PaintReakcja(Canvas& C, int X, int Y, double V1, double V2, double RefMax,
                  unsigned char Decimals, TColor Color)
{
    const std::optional<int> shaft = ReactionShaft(C, V1, V2, RefMax);
    if (!shaft) return;
    const int L = *shaft;
    // Has to be created before the colours are changed, since it puts back those it finds. The pen
    // width is outside its care.
    const ColourGuard guard(C);
    C.Pen().Color = Color;
    C.Font().Color = Color;
    C.Pen().Width = U(C, 1);
    const int u2 = U(C, 2), u3 = U(C, 3), u12 = U(C, 12);
    TRect r;
    if (V1 >= 0) {
        const std::string t1 = FloatToStrDec(Decimals, V1), t2 = FloatToStrDec(Decimals, V2);
        PaintArrowBody(C, {X, Y}, L, 1, true);
        // Turned text runs upwards from its start, so it starts low enough for the widest label to
        // end below the arrowhead. With L = 40, U(3) = 3 and a label 50 wide, p is 53 and the text
        // ends 3 below the head.
        const int p = std::max({L, u3 + C.TextWidth(t1), u3 + C.TextWidth(t2)});
        DrawFormattedTextRotated(C, X - u2 - C.TextHeight(t1), Y + u12 + p, t1, r);
        // The texts are compared, not the values, so two values that round to the same digits give
        // one label. A negative t2 starts lower by the width of its minus, which keeps its digits
        // level with those of t1.
        if (t2 != t1)
            DrawFormattedTextRotated(C, X + u2, Y + u12 + p + (V2 < 0 ? C.TextWidth("-") : 0), t2,
                                     r);
    } else {
        // Both signs are turned round because the direction of the arrow already tells the sign of
        // V1; a minus on t2 then means that V2 acts the opposite way.
        const std::string t1 = FloatToStrDec(Decimals, -V1), t2 = FloatToStrDec(Decimals, -V2);
        const int w1 = C.TextWidth(t1);
        // In this branch Y is the upper end of the symbol and the tip T lies below it. A label
        // wider than the shaft pushes the tip down by the excess: with L = 30, w1 = 50 and U(12) =
        // 12, p is 20, T is Y + 62, and the label runs from Y + 50 up to Y.
        const int p = w1 < L ? 0 : w1 - L;
        const int T = Y + u12 + L + p;
        PaintArrowBody(C, {X, T}, L, -1, true);
        const int m = std::max(w1, C.TextWidth(t2));
        // With a shaft longer than the labels, they move up towards its tail: L = 60 and m = 40
        // give q = 18, so the wider label ends 2 below Y.
        const int q = L < m ? 0 : L - m - 2;
        DrawFormattedTextRotated(C, X - u2 - C.TextHeight(t1), T - u12 - q, t1, r);
        if (t2 != t1) DrawFormattedTextRotated(C, X + u2, T - u12 - q, t2, r);
    }
}

void PaintReakcjaPozioma(Canvas& C, int X, int Y, double V1, double V2, double RefMax,
                         unsigned char Decimals, TColor Color)
{
    const std::optional<int> shaft = ReactionShaft(C, V1, V2, RefMax);
    if (!shaft) return;
    const int L = *shaft;
    const ColourGuard guard(C);
    C.Pen().Color = Color;
    C.Font().Color = Color;
    C.Pen().Width = U(C, 1);
    const int u2 = U(C, 2), u3 = U(C, 3), u12 = U(C, 12);
    TRect r;
    // Zero goes to the other branch here, unlike in PaintReakcja, so V1 = 0 with a nonzero V2
    // draws an arrow pointing right.
    if (V1 > 0) {
        const std::string t1 = FloatToStrDec(Decimals, V1), t2 = FloatToStrDec(Decimals, V2);
        PaintArrowBody(C, {X, Y}, L, 1, false);
        // t1 moves right by the width of a minus when t2 has one, so that the digits of both start
        // in line.
        DrawFormattedText(C, X + u12 + u3 + (V2 < 0 ? C.TextWidth("-") : 0),
                          Y - u2 - C.TextHeight(t1), t1, r);
        if (t2 != t1) DrawFormattedText(C, X + u12 + u3, Y + u2, t2, r);
    } else {
        const std::string t1 = FloatToStrDec(Decimals, -V1), t2 = FloatToStrDec(Decimals, -V2);
        const int w1 = C.TextWidth(t1);
        const int p = w1 < L ? 0 : w1 - L;
        // X is the left end of the symbol here, and the tip moves right by whatever t1 is wider
        // than the shaft, as in the downward arrow of PaintReakcja.
        const int T = X + u12 + L + p;
        PaintArrowBody(C, {T, Y}, L, -1, false);
        // t1 ends U(2) before the arrowhead; t2 shares its start, not its end.
        const int x = T - u12 - w1 - u2;
        DrawFormattedText(C, x, Y - u2 - C.TextHeight(t1), t1, r);
        if (t2 != t1) DrawFormattedText(C, x, Y + u2, t2, r);
    }
}

void PaintReakcjaUkosna(Canvas& C, int X, int Y, double V1, double V2,
                        const TSlantedReaction& Arrow)
{
    // No ColourGuard here: the caller's pen and font keep this colour, even when a value is not
    // finite and nothing is drawn.
    C.Pen().Color = Arrow.Color;
    C.Font().Color = Arrow.Color;
    C.Pen().Width = U(C, 1);
    if (!std::isfinite(V1) || !std::isfinite(V2) || !std::isfinite(Arrow.Factor)) return;
    const int L = ShaftLength(C, 30, Arrow.Factor);
    const int u2 = U(C, 2), u6 = U(C, 6), u12 = U(C, 12);
    const int sgn = V1 >= 0 ? 1 : -1; // the body below the tip, or its mirror above
    // The arrow is laid out upright first and each corner is then moved by map. Corner 3, the left
    // one at the shaft's end, is used again below to place the values, so the order of the points
    // matters.
    const TPoint outline[] = {{X, Y},
                              {X - u6, Y + sgn * u12},
                              {X - u2, Y + sgn * u12},
                              {X - u2, Y + sgn * (u12 + L)},
                              {X + u2, Y + sgn * (u12 + L)},
                              {X + u2, Y + sgn * u12},
                              {X + u6, Y + sgn * u12},
                              {X, Y}};
    const double k = std::cos(std::numbers::pi / 4);
    // About the tip: a point at distance d goes d·cos 45° across and d·sin 45° down (or,
    // above the tip, the other way).
    auto map = [&](TPoint P) {
        // The corner keeps its sideways offset from the axis while its distance is leaned over.
        // With the tip at (0, 0), the corner (-2, 100) has d·k of about 70.7 and lands on (-73,
        // 71), and (2, 100) on (-69, 71), so the shaft's end stays level. The tip has distance 0
        // and does not move.
        const double d = std::hypot(double(P.X) - X, double(P.Y) - Y);
        const int sigma = P.Y < Y ? -1 : 1;
        return TPoint{P.X - sigma * RoundI(d * k), Y + sigma * RoundI(d * k)};
    };
    // The 8 is the number of points in outline and has to change with it.
    for (int i = 0; i + 1 < 8; ++i) {
        const TPoint a = map(outline[i]), b = map(outline[i + 1]);
        Line(C, a.X, a.Y, b.X, b.Y);
    }
    const std::string t1 = FloatToStrDec(Arrow.Decimals, std::abs(V1));
    // V2 is shown relative to the direction of V1: V1 = -5 and V2 = 3 are written as 5 and -3.
    const std::string t2 = FloatToStrDec(Arrow.Decimals, V1 < 0 ? -V2 : V2);
    const TPoint E = map(outline[3]);
    const int h1 = C.TextHeight(t1), h2 = C.TextHeight(t2);
    int dy = 0;
    if (Arrow.Avoid) {
        // Text less than 4 high would give a step of 0, by which the loop bound below divides.
        const int w = std::max(C.TextWidth(t1), C.TextWidth(t2)), step = std::max(1, h1 / 4);
        // One box for both labels, as wide as the wider one: t1 stands above the line E.Y + D and
        // t2 below it.
        auto clear = [&](int D) {
            return !Arrow.Avoid->Meet(TRect{E.X - w, E.Y + D - h1, E.X, E.Y + D + h2});
        };
        // Tries the original place first, then up and down in turn with growing distance, so the
        // nearest free place wins and up is preferred on a tie. With both heights 16 the step is 4
        // and the search ends 128 away; if nothing is clear, dy stays 0. This k counts steps and
        // hides the cosine above.
        for (int k = 0; k <= 4 * (h1 + h2) / step; ++k) {
            if (clear(-k * step)) {
                dy = -k * step;
                break;
            }
            if (clear(k * step)) {
                dy = k * step;
                break;
            }
        }
    }
    TRect r;
    DrawFormattedText(C, E.X - C.TextWidth(t1), E.Y + dy - h1, t1, r);
    DrawFormattedText(C, E.X - C.TextWidth(t2), E.Y + dy, t2, r);
}

void PaintLegenda(Canvas& C, int X, int Y, const TDiagramFlags& Show, const TCommonColors& Colors)
{
    const TColor pen0 = C.Pen().Color, font0 = C.Font().Color;
    std::string caption;
    TColor color = clBlack;
    // The tests are not exclusive: each later one overwrites the caption and colour, so their
    // order is the priority. With Mo and V both set the row reads "V [kN]".
    if (Show.Mo) {
        caption = "M [kNm]";
        color = Colors[csWykresMomentow];
    }
    if (Show.Mk) {
        // %D lowers what follows and %N returns to the baseline, which makes the k a subscript.
        caption = "M%Dk%N [kNm]";
        color = Colors[csWykresMomentow];
    }
    if (Show.Mkd) {
        caption = "M%Dkd%N [kNm]";
        color = Colors[csWykresMomentow];
    }
    if (Show.V) {
        caption = "V [kN]";
        color = Colors[csWykresSilTnacych];
    }
    if (Show.U) {
        caption = "u%Dfin%N [mm]";
        color = Colors[csWykresUgiec];
    }
    const int th = C.TextHeight("Ź");
    const int w = C.TextWidth("AAAAAA");
    TRect r;
    auto row = [&](int y, TColor c, const std::string& text) {
        C.Pen().Color = c;
        C.Font().Color = c;
        Line(C, X, y + Div(th, 2), X + w, y + Div(th, 2));
        DrawFormattedText(C, X + w + U(C, 3), y, text, r);
    };
    // This row is drawn whatever the flags say; with none of the five set it is a black line
    // without a caption, and the reactions still take the second row.
    row(Y, color, caption);
    if (Show.R) row(Y + th, Colors[csReakcje], "R [kN]");
    C.Pen().Color = pen0;
    C.Font().Color = font0;
    C.Pen().Style = TPenStyle::psSolid;
}

void PaintCharPrzekroju(Canvas& C, const std::vector<TReportLine>& Lines, int& Width)
{
    C.Font().Color = clBtnText;
    int widest = 0;
    // Starts at 1 because the heading does not count towards Width.
    for (std::size_t i = 1; i < Lines.size(); ++i) {
        std::string head, tail;
        SplitAtDoubleAt(Lines[i].Text, head, tail);
        widest = std::max({widest, FormattedTextWidth(C, head), FormattedTextWidth(C, tail)});
    }
    const int x = U(C, 3);
    int y = U(C, 3);
    TRect r;
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        const TReportLine& line = Lines[i];
        // The step is applied after the line is drawn, so a spacing kind sets the gap below its
        // own line. An unlisted kind leaves 0, and the next line is drawn at the same height.
        int step = 0;
        switch (line.Spacing) {
        case 0:
            step = U(C, 16);
            break;
        case 1:
            step = U(C, 18);
            break;
        case 2:
            step = U(C, 4);
            break;
        default:
            break;
        }
        C.Font().Color = line.Color;
        std::string head, tail;
        SplitAtDoubleAt(line.Text, head, tail);
        DrawFormattedText(C, x, y, i == 0 ? head : "  " + head, r);
        if (!tail.empty()) {
            // A line with a second part takes its step twice: kind 0 uses 32 units in all.
            y += step;
            DrawFormattedText(C, x, y, "  " + tail, r);
        }
        y += step;
    }
    Width = widest + U(C, 3);
}

void PaintCharPrzekroju(Canvas& C, const TReportBlock& Block, int& Width)
{
    // The count is limited before it is used as an iterator offset, so a negative or too large
    // CharCount cannot reach outside the block's lines.
    const int n = std::clamp<int>(Block.CharCount, 0, kReportBlockLines);
    const std::vector<TReportLine> lines(Block.Lines.begin(), Block.Lines.begin() + n);
    PaintCharPrzekroju(C, lines, Width);
}

void PaintCharPrzekroju(Canvas& C, const TParametryObliczen& ElementParams,
                        const TWynikiObliczen& Results, int& Width)
{
    // The block is cleared first and then filled by the report's builder; the overload for blocks
    // cuts it to CharCount before the lines are painted.
    TReportBlock block;
    ClearReportBlock(0, 0, 0, block);
    BuildSectionCharLines(Results, ElementParams.SectionShape, block);
    PaintCharPrzekroju(C, block, Width);
}

void PaintOsie(Canvas& C, TSize, const std::string& CaptionH, const std::string& CaptionV)
{
    // The size of the drawing plays no part: the glyph has fixed font units. half is smaller than
    // o, which keeps the arrowhead strokes at o - half within the top and left edges.
    const int o = U(C, 4), len = U(C, 30), head = U(C, 10), half = U(C, 3);
    Line(C, o, o, o + len, o);
    Line(C, o + len, o, o + len - head, o + half);
    Line(C, o + len, o, o + len - head, o - half);
    C.TextOut(o + len - head, o, CaptionH);
    Line(C, o, o, o, o + len);
    Line(C, o, o + len, o - half, o + len - head);
    Line(C, o, o + len, o + half, o + len - head);
    C.TextOut(o + half, o + len - U(C, 7), CaptionV);
}

namespace {

std::string AngleText(double Angle) { return FormatFloat("0.0", Angle) + "°"; }

} // namespace

void PaintKatNachylenia(Canvas& C, TPoint Point, const std::string& Caption, double Angle)
{
    const std::string T = AngleText(Angle);
    const int w = FormattedTextWidth(C, T), h = C.TextHeight(T);
    // The angle is centred on Point.X, and the leader runs past it on both sides. With w = 40,
    // Point.X = 100 and one pixel per unit, the text starts at 80, the arrow tip is at 70 and the
    // line ends at 123.
    const int X = Point.X - Div(w, 2), Y = Point.Y;
    const int u10 = U(C, 10);
    Line(C, X, Y, X + w + U(C, 3), Y);
    Line(C, X, Y, X - u10, Y);
    Line(C, X - u10, Y, X + U(C, 8) - u10, Y + U(C, 4));
    Line(C, X - u10, Y, X + U(C, 8) - u10, Y - U(C, 4));
    TRect r;
    DrawFormattedText(C, X, Y - h, T, r);
    DrawFormattedText(C, X, Y - 2 * h, Caption, r);
}

void PaintKatNachyleniaDol(Canvas& C, TPoint Point, const std::string& Caption, double Angle)
{
    const std::string T = AngleText(Angle);
    const int w = FormattedTextWidth(C, T), h = C.TextHeight(T);
    // The turned text reads upwards, so its start lies half its width below the point. With w =
    // 40, Point.Y = 100 and one pixel per unit, the text starts at 120, the tip is at 130 and the
    // line reaches up to 77.
    const int X = Point.X, Y = Point.Y + Div(w, 2);
    const int u10 = U(C, 10);
    Line(C, X, Y, X, Y - w - U(C, 3));
    Line(C, X, Y, X, Y + u10);
    Line(C, X, Y + u10, X + U(C, 4), Y + u10 - U(C, 8));
    Line(C, X, Y + u10, X - U(C, 4), Y + u10 - U(C, 8));
    TRect r;
    DrawFormattedTextRotated(C, X - h, Y, T, r);
    DrawFormattedTextRotated(C, X - 2 * h, Y, Caption, r);
}

void PaintKatNachyleniaGora(Canvas& C, TPoint Point, const std::string& Caption, double Angle)
{
    const std::string T = AngleText(Angle);
    const int w = FormattedTextWidth(C, T), h = C.TextHeight(T);
    // Y is the upper end of the text here, since the arrow leaves upwards; the text still reads
    // upwards and therefore starts at Y + w.
    const int X = Point.X, Y = Point.Y - Div(w, 2);
    const int u10 = U(C, 10);
    Line(C, X, Y, X, Y + U(C, 3) + w);
    Line(C, X, Y, X, Y - u10);
    Line(C, X, Y - u10, X + U(C, 4), Y - u10 + U(C, 8));
    Line(C, X, Y - u10, X - U(C, 4), Y - u10 + U(C, 8));
    TRect r;
    DrawFormattedTextRotated(C, X - h, Y + w, T, r);
    DrawFormattedTextRotated(C, X - 2 * h, Y + w, Caption, r);
}

bool MeasureDrawn(const Canvas& Like, const std::function<void(Canvas&)>& Draw, TRect& Box)
{
    Picture scratch;
    // The scratch picture takes the resolution of Like, and the font, pen and brush are copied
    // before Draw runs, so that lengths and texts come out as they would on the real canvas.
    scratch.SetSize(2540, 2540, Like.PixelsPerInch());
    PictureCanvas c(scratch);
    c.Font() = Like.Font();
    c.Pen() = Like.Pen();
    c.Brush() = Like.Brush();
    Draw(c);
    bool any = false;
    auto add = [&](TPoint P) {
        // The first point replaces whatever the caller had in Box; extending it instead would mix
        // in the old contents. When nothing is drawn, Box is left as it was.
        if (!any) Box = {P.X, P.Y, P.X, P.Y};
        any = true;
        ExtendRect(Box, P);
    };
    for (const TPictureOp& op : scratch.Ops()) {
        if (op.Kind != TOpKind::Text) {
            for (const TPoint& p : op.Points) add(p);
            continue;
        }
        // Measured with the font recorded for this text, as Draw may have changed the canvas font
        // since.
        const TSize e = c.TextExtentFont(op.Text, op.Font);
        // lfEscapement counts tenths of a degree, anticlockwise, while Y grows downwards. For 900
        // the cosine is 0 and the sine 1, so the corner (Cx, 0) goes to Cx above the start and (0,
        // Cy) to Cy right of it.
        const double a = op.Font.lfEscapement / 10.0 * std::numbers::pi / 180;
        const double cs = std::cos(a), sn = std::sin(a);
        const TPoint o = op.Points[0];
        for (const auto& [x, y] : {std::pair{0, 0}, {e.Cx, 0}, {0, e.Cy}, {e.Cx, e.Cy}})
            add({o.X + RoundI(x * cs + y * sn), o.Y + RoundI(-x * sn + y * cs)});
    }
    return any;
}

bool BoxesOverlap(const TRect& A, const TRect& B)
{
    return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom;
}

namespace {

// Separating axes of two convex point sets (a segment is one of two points); sets that
// only touch are apart, unless both are segments.
bool Apart(const TPoint* A, int NA, const TPoint* B, int NB)
{
    // Each edge of either set offers its normal as an axis; if the projections of the two sets
    // part on one of them, the sets are apart. Differences and products are taken in double, so
    // large coordinates do not overflow.
    const bool lines = NA == 2 && NB == 2;
    auto separated = [lines](const TPoint* P, int NP, const TPoint* Q, int NQ) {
        for (int i = 0; i < NP; ++i) {
            const TPoint a = P[i], b = P[(i + 1) % NP];
            // A segment's own direction is an axis too: collinear segments part along it.
            const bool along = NP == 2 && i == 1;
            const double nx = along ? double(b.X) - a.X : double(b.Y) - a.Y;
            const double ny = along ? double(b.Y) - a.Y : double(a.X) - b.X;
            // An edge of no length gives no axis. Without this, all projections would be 0 and a
            // set with a repeated corner would pass as merely touching, hence apart.
            if (nx == 0 && ny == 0) continue;
            double pmin = 1e300, pmax = -1e300, qmin = 1e300, qmax = -1e300;
            for (int k = 0; k < NP; ++k) {
                const double d = P[k].X * nx + P[k].Y * ny;
                pmin = std::min(pmin, d);
                pmax = std::max(pmax, d);
            }
            for (int k = 0; k < NQ; ++k) {
                const double d = Q[k].X * nx + Q[k].Y * ny;
                qmin = std::min(qmin, d);
                qmax = std::max(qmax, d);
            }
            // Two overlapping collinear segments project to the same single value on their normal,
            // so for them equality must not count as a gap. With a box involved it does: a segment
            // at X = 10 along a box from 0 to 10 is apart.
            if (lines ? pmax < qmin || qmax < pmin : pmax <= qmin || qmax <= pmin) return true;
        }
        return false;
    };
    return separated(A, NA, B, NB) || separated(B, NB, A, NA);
}

// The box round a point set, edges included.
template <typename Points>
TRect BoxOf(const Points& P)
{
    // Needs at least one point.
    int l = P[0].X, r = P[0].X, t = P[0].Y, b = P[0].Y;
    for (const TPoint& p : P) l = std::min(l, p.X), r = std::max(r, p.X), t = std::min(t, p.Y), b = std::max(b, p.Y);
    return {l, t, r, b};
}

template <typename Shapes>
void BoxesUpTo(const Shapes& S, std::vector<TRect>& Boxes)
{
    // Box i belongs to shape i, and only the missing ones are made: 10 shapes with 7 boxes add the
    // last 3. A shape changed in place, or replaced without the count falling below the number of
    // boxes, would keep its old box.
    if (Boxes.size() > S.size()) Boxes.clear();
    for (std::size_t i = Boxes.size(); i < S.size(); ++i) Boxes.push_back(BoxOf(S[i]));
}

// Whether two boxes share more than an edge, edges included: the quick test first.
bool BoxesMeet(const TRect& A, const TRect& B)
{
    // Equality has to pass: a level segment has a box of no height, and two collinear ones would
    // otherwise be dropped before Apart sees them.
    return A.Left <= B.Right && B.Left <= A.Right && A.Top <= B.Bottom && B.Top <= A.Bottom;
}

template <std::size_t N>
bool MeetAny(const TPoint (&A)[N], const TDrawnShapes& S)
{
    // Brings the boxes up to date before the loops index them. Meet is const but writes here, so
    // one object must not be asked from two threads at once.
    BoxesUpTo(S.Texts, S.TextBoxes);
    BoxesUpTo(S.Lines, S.LineBoxes);
    const TRect box = BoxOf(A);
    for (std::size_t i = 0; i < S.Texts.size(); ++i)
        if (BoxesMeet(box, S.TextBoxes[i]) && !Apart(A, int(N), S.Texts[i].data(), 4))
            return true;
    for (std::size_t i = 0; i < S.Lines.size(); ++i)
        if (BoxesMeet(box, S.LineBoxes[i]) && !Apart(A, int(N), S.Lines[i].data(), 2))
            return true;
    return false;
}

std::array<TPoint, 4> Corners(const TRect& R)
{
    // The corners go round the rectangle, because Apart takes neighbouring points as edges.
    return {TPoint{R.Left, R.Top}, TPoint{R.Right, R.Top}, TPoint{R.Right, R.Bottom},
            TPoint{R.Left, R.Bottom}};
}

} // namespace

// Other must be a different object, as a vector cannot insert its own range. Boxes are not copied;
// the next Meet makes them.
void TDrawnShapes::Add(const TDrawnShapes& Other)
{
    Texts.insert(Texts.end(), Other.Texts.begin(), Other.Texts.end());
    Lines.insert(Lines.end(), Other.Lines.begin(), Other.Lines.end());
}

// Stored among the texts so that it counts as a filled area, not just as an outline.
void TDrawnShapes::AddRect(const TRect& R) { Texts.push_back(Corners(R)); }

bool TDrawnShapes::Meet(const TRect& R) const
{
    const TPoint c[4] = {{R.Left, R.Top}, {R.Right, R.Top}, {R.Right, R.Bottom}, {R.Left, R.Bottom}};
    return MeetAny(c, *this);
}

// Against recorded lines a mere touch counts as meeting; against text boxes it does not.
bool TDrawnShapes::Meet(TPoint A, TPoint B) const
{
    const TPoint s[2] = {A, B};
    return MeetAny(s, *this);
}

TDrawnShapes RecordDrawn(const Canvas& Like, const std::function<void(Canvas&)>& Draw)
{
    Picture scratch;
    scratch.SetSize(2540, 2540, Like.PixelsPerInch());
    PictureCanvas c(scratch);
    c.Font() = Like.Font();
    c.Pen() = Like.Pen();
    c.Brush() = Like.Brush();
    Draw(c);
    TDrawnShapes out;
    for (const TPictureOp& op : scratch.Ops()) {
        const auto& p = op.Points;
        if (op.Kind == TOpKind::Text) {
            if (op.Text.empty() || p.empty()) continue;
            const TSize e = c.TextExtentFont(op.Text, op.Font);
            const double a = op.Font.lfEscapement / 10.0 * std::numbers::pi / 180;
            const double cs = std::cos(a), sn = std::sin(a);
            std::array<TPoint, 4> box;
            int k = 0;
            // Turned as in MeasureDrawn, but the corners are taken round the box, the order Apart
            // needs.
            for (const auto& [x, y] : {std::pair{0, 0}, {e.Cx, 0}, {e.Cx, e.Cy}, {0, e.Cy}})
                box[std::size_t(k++)] = {p[0].X + RoundI(x * cs + y * sn),
                                         p[0].Y + RoundI(-x * sn + y * cs)};
            out.Texts.push_back(box);
        } else if (op.Kind == TOpKind::Line || op.Kind == TOpKind::Polyline ||
                   op.Kind == TOpKind::Polygon) {
            // A clear pen leaves no visible outline to avoid.
            if (op.Pen.Style == TPenStyle::psClear) continue;
            for (std::size_t k = 1; k < p.size(); ++k) out.Lines.push_back({p[k - 1], p[k]});
            // Closes the outline; with only two points this would repeat the one segment.
            if (op.Kind == TOpKind::Polygon && p.size() > 2) out.Lines.push_back({p.back(), p[0]});
        } else if (!p.empty()) {
            // Anything else by the box of its points.
            TRect r{p[0].X, p[0].Y, p[0].X, p[0].Y};
            for (const TPoint& q : p) ExtendRect(r, q);
            out.AddRect(r);
        }
    }
    return out;
}
