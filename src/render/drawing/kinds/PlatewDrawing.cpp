/*
 * Draws the elevation through a single TModel, which holds the scale and the origin that turn cm
 * into device points. PaintPlatew first brings the lengths to cm, then settles the scale and the
 * origin, and after that paints the member, the dimension lines, the reactions and the axes. The
 * member is painted by a lambda because it can run twice: once on the canvas and once recorded, so
 * that the reaction values can keep clear of it.
 */
#include "render/drawing/kinds/PlatewDrawing.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "model/text/Colors.h"
#include "model/text/NumberFormat.h"

#include "analysis/common/CalcStatus.h"

#include "render/drawing/DrawPrimitives.h"
#include "render/drawing/DrawingLayout.h"

namespace {

constexpr double kDepth = 20;       // purlin depth, cm
constexpr double kPostBottom = 250; // posts reach down to this y, cm
constexpr double kPostHalf = 6;     // half a post's width, cm
constexpr double kWallHalf = 12.5;  // half the wall's width (type 6), cm
constexpr double kPlateOut = 12.3;  // side plates 6.3 wide outside the post faces, cm
constexpr double kPlateHigh = 17.5;

// A finite, non-negative length in cm; anything else is 0.
double Cm(double M) { return std::isfinite(M) && M > 0 ? 100 * M : 0; }

// Offsets are scaled and rounded before the integer origin is added, so a later change of YT moves
// the drawing without altering a shape.
struct TModel {
    double Scale = 0;
    int XC = 0, YT = 0;
    TPoint P(double X, double Y) const
    {
        return {XC + DeviceCoord(Scale * X), YT + DeviceCoord(Scale * Y)};
    }
    std::vector<TPoint> Poly(std::initializer_list<std::pair<double, double>> Pts) const
    {
        std::vector<TPoint> out;
        for (const auto& [x, y] : Pts) out.push_back(P(x, y));
        return out;
    }
};

// Works on rounded device points, so the axis must be a pixel column such as m.XC, and a shape and
// its image match to the pixel.
std::vector<TPoint> MirrorAbout(int AxisX, const std::vector<TPoint>& Pts)
{
    std::vector<TPoint> out(Pts.size());
    for (std::size_t i = 0; i < Pts.size(); ++i) MirrorPointX(AxisX, Pts[i], out[i]);
    return out;
}

std::string Metres(double Cm) { return FormatFloat("0.00", Cm / 100); }

} // namespace

void PaintPlatew(Canvas& C, TSize Size, const TPurlinGeometry& Purlin, const TCommonColors& Colors,
                 const TWynikiObliczen& R, bool ShowReactions)
{
    if (Purlin.Type < 1 || Purlin.Type > 6) return;
    // For type 6 l_w is the span itself; for types 2, 4 and 5 the same field is the cantilever's
    // length.
    const double D = Purlin.Type == 6 ? Cm(Purlin.l_w) : Cm(Purlin.l);
    if (D <= 0) return;
    const double N = D / 2;
    // The brace distance is held to a third of the span: l = 3 m with a_m = 1.5 m gives F = 100,
    // not 150.
    const double F = std::min(Cm(Purlin.a_m), D / 3);
    const double Cc = Cm(Purlin.l_w);
    const bool cantilevered =
        (Purlin.Type == 2 || Purlin.Type == 4 || Purlin.Type == 5) && Purlin.Cantilever != 0;

    // Fit.
    int H1 = Size.Cy - U(C, 12);
    if (ShowReactions) H1 -= U(C, 80);
    const int TH = C.TextHeight("A");
    // The width to fit, centred on the span. With D = 400 and F = 100 the tips of the break lines
    // lie 350 from the middle, and E = 720 leaves 10 to spare on both sides. A cantilever of 200
    // makes E = 800, so its end at 200 + 200 just fits.
    const double E = cantilevered ? D + std::max(2 * Cc, 2 * F + 0.3 * D) : 1.3 * D + 2 * F;
    TModel m;
    m.Scale = std::min((H1 - 10.0 - 2.0 * TH) / kPostBottom, (Size.Cx - 10.0) / E);
    if (!std::isfinite(m.Scale) || m.Scale <= 0) return;
    // The scale was chosen with 80 units set aside for the reactions. Giving 55 back now affects
    // the centring alone: the drawing moves down by half of that and keeps its size.
    if (ShowReactions) H1 += U(C, 55);
    m.YT = Div(H1 - 2 * TH - RoundI(m.Scale * kPostBottom), 2);
    m.XC = Div(Size.Cx, 2);
    // The beam's broken-off end keeps below the axes glyph in the corner.
    TRect glyph;
    // The tip of the break line, 10 cm beyond the beam's end, is compared with the glyph's right
    // edge; on overlap YT grows and the scale stays.
    if (MeasureDrawn(C, [&](Canvas& G) { PaintOsie(G, Size, "x", "z"); }, glyph) &&
        m.P(-(0.6 * D + F) - 10, 0).X < glyph.Right)
        m.YT = std::max(m.YT, glyph.Bottom + U(C, 2));

    C.Brush().SetColor(Colors[csDWypelnienie]);
    C.Pen().Color = clBtnText;
    C.Pen().Width = U(C, 1);

    // The member: beam, braces, saddles and supports.
    auto paintBody = [&](Canvas& B) {
        // Beam; its continuation ends at xb with a break line.
        const double xb = 0.6 * D + F;
        if (Purlin.Type <= 5) {
            const double xr = cantilevered ? N + Cc : N;
            B.Polygon(m.Poly({{xr, 0}, {xr, kDepth}, {-N, kDepth}, {-N, 0}}));
            const auto cont =
                m.Poly({{-N, 0}, {-N, kDepth}, {-xb, kDepth}, {-xb + 10, 15}, {-xb - 10, 5}, {-xb, 0}});
            B.Polygon(cont);
            // With a cantilever the beam's free end takes the place of this tail.
            if (!cantilevered) B.Polygon(MirrorAbout(m.XC, cont));
        } else {
            B.Polygon(
                m.Poly({{N, 0}, {N, kDepth}, {-xb, kDepth}, {-xb + 10, 15}, {-xb - 10, 5}, {-xb, 0}}));
        }

        // Knee braces at 45 degrees, their cuts 12/sqrt(2) long.
        if (F > 10 && (Purlin.Type == 1 || Purlin.Type == 2)) {
            // k is half a cut: a cut of 2k = 17 cm at 45 degrees makes a brace 12 cm thick. For F
            // = 100 the middle of the brace runs 100 - 6 = 94 across and from 20 to 114, also 94,
            // down. The 14 is kDepth - kPostHalf and has to follow them.
            const double k = 12 / std::sqrt(2.0);
            const auto inner = m.Poly({{-(N - F) - k, kDepth},
                                       {-(N - F) + k, kDepth},
                                       {-(N - kPostHalf), F + 14 + k},
                                       {-(N - kPostHalf), F + 14 - k}});
            B.Polygon(inner);
            // One brace gives the others: mirrored about post A's axis it is the outer brace,
            // about the middle the outer brace of post B, and about that post's axis B's inner
            // one.
            const auto outerA = MirrorAbout(m.P(-N, 0).X, inner);
            B.Polygon(outerA);
            if (Purlin.Type == 1) {
                const auto outerB = MirrorAbout(m.XC, outerA);
                B.Polygon(outerB);
                B.Polygon(MirrorAbout(m.P(N, 0).X, outerB));
            }
        }

        // Saddles.
        if (Purlin.Type == 3 || Purlin.Type == 4) {
            const auto saddle =
                m.Poly({{-(N - F), kDepth}, {-(N + F), kDepth}, {-(N + F), 40}, {-(N - F), 40}});
            B.Polygon(saddle);
            if (Purlin.Type == 3) B.Polygon(MirrorAbout(m.XC, saddle));
        }

        // Supports.
        if (Purlin.Type == 6) {
            const TBrush brush = B.Brush();
            B.Brush().SetColor(clBtnText);
            B.Brush().SetStyle(TBrushStyle::bsBDiagonal);
            B.Polygon(m.Poly({{-(N - kWallHalf), kPostBottom},
                              {-(N - kWallHalf), kDepth},
                              {-(N + kWallHalf), kDepth},
                              {-(N + kWallHalf), kPostBottom}}));
            B.Brush() = brush;
            const TPoint right = m.P(-(N - kWallHalf), kDepth), left = m.P(-(N + kWallHalf), kDepth);
            B.MoveTo(right.X - U(B, 4), right.Y);
            B.LineTo(left.X + U(B, 4), left.Y);
        } else {
            // Posts and plates start below the saddle where there is one: type 3 gives 40 at both
            // posts, type 4 gives 40 at A and 20 at B, types 1, 2 and 5 give 20 at both.
            const double yA = kDepth * (Purlin.Type == 3 || Purlin.Type == 4 ? 2 : 1);
            const double yB = kDepth * (Purlin.Type == 3 ? 2 : 1);
            auto plates = [&](double y) {
                return std::vector<std::vector<TPoint>>{m.Poly({{-(N + kPostHalf), y},
                                                                {-(N + kPostHalf), y + kPlateHigh},
                                                                {-(N + kPlateOut), y + kPlateHigh},
                                                                {-(N + kPlateOut), y}}),
                                                        m.Poly({{-(N - kPostHalf), y},
                                                                {-(N - kPostHalf), y + kPlateHigh},
                                                                {-(N - kPlateOut), y + kPlateHigh},
                                                                {-(N - kPlateOut), y}})};
            };
            for (const auto& p : plates(yA)) B.Polygon(p);
            for (const auto& p : plates(yB)) B.Polygon(MirrorAbout(m.XC, p));
            auto post = [&](double y) {
                return m.Poly({{-(N - kPostHalf), kPostBottom},
                               {-(N - kPostHalf), y},
                               {-(N + kPostHalf), y},
                               {-(N + kPostHalf), kPostBottom}});
            };
            B.Polygon(post(yA));
            B.Polygon(MirrorAbout(m.XC, post(yB)));
        }
    };
    paintBody(C);
    C.Brush().SetStyle(TBrushStyle::bsClear);

    // Dimension lines.
    int yd = m.YT + RoundI(m.Scale * kPostBottom) + U(C, 30);
    if (ShowReactions) yd += U(C, 55);
    TRect r;
    RysujWymiarPoziomy(C, {m.P(-N, 0).X, yd}, {m.P(N, 0).X, yd}, Metres(D), 'C', r);
    if (cantilevered)
        RysujWymiarPoziomy(C, {m.P(N, 0).X, yd}, {m.P(N + Cc, 0).X, yd}, Metres(Cc), 'L', r);
    if (F > 0 && Purlin.Type <= 4) {
        const int y2 = yd - TH - 3;
        RysujWymiarPoziomy(C, {m.P(-(N - F), 0).X, y2}, {m.P(-N, 0).X, y2}, Metres(F), 'L', r);
        if (Purlin.Type == 1 || Purlin.Type == 3)
            RysujWymiarPoziomy(C, {m.P(N - F, 0).X, y2}, {m.P(N, 0).X, y2}, Metres(F), 'L', r);
    }

    // Post reactions, vouched for only by a calculation that succeeded.
    if (ShowReactions && R.Status == StatusOk) {
        const double refMax = std::max({R.ReactionVMax[0], R.ReactionVMax[1],
                                        std::abs(R.ReactionVMin[0]), std::abs(R.ReactionVMin[1])});
        const double hMax = std::max(std::abs(R.ReactionHMax[0]), std::abs(R.ReactionHMax[1]));
        // The largest horizontal reaction relative to the vertical one, held to 0..1: 5 against 20
        // gives 0.25, 30 against 20 gives 1. Without a vertical reaction a horizontal one gives 1,
        // and a result that is not finite becomes 0.
        double f = refMax > 0 ? hMax / refMax : (hMax != 0 ? 1 : 0);
        if (!std::isfinite(f) || f > 1) f = std::isfinite(f) ? 1 : 0;
        const int posts = Purlin.Type == 6 ? 1 : 2;
        // The slanted arrows' values keep off the member's outlines.
        const TDrawnShapes member = RecordDrawn(C, paintBody);
        for (int k = 0; k < posts; ++k) {
            const TPoint foot = m.P(k == 0 ? -N : N, kPostBottom);
            PaintReakcja(C, foot.X, foot.Y + U(C, 2), R.ReactionVMax[k], R.ReactionVMin[k], refMax,
                         2, Colors[csReakcje]);
            const TPoint top = m.P(k == 0 ? -N : N, 10);
            PaintReakcjaUkosna(C, top.X - U(C, 5), top.Y + U(C, 5), R.ReactionHMax[k],
                               R.ReactionHMin[k], {f, 2, Colors[csReakcjeH], &member});
        }
    }

    C.Pen().Color = clBtnText;
    C.Font().Color = clBtnText;
    PaintOsie(C, Size, "x", "z");
}

void PaintPlatewWMF(Picture& Meta, const TParametryObliczen& P, const TDaneWyboczenia& O, double W,
                    double H, const TCommonColors& Colors, const TWynikiObliczen& R,
                    bool ShowReactions)
{
    const TParametryObliczen p = P;
    const TDaneWyboczenia o = O;
    Meta = MakeMetafileFormPicture(W, H);
    PictureCanvas canvas(Meta);
    SetMetafileFormState(canvas);
    // The inner braces fill TPurlinGeometry by position: Type, l, a_m, Cantilever, l_w. Reordering
    // the fields of that struct would mix up the lengths here without an error.
    PaintPlatew(
        canvas, {Meta.Width(), Meta.Height()},
        {p.PurlinType, p.PurlinSpan, p.StrutDistance, o.PurlinCantilever, o.PurlinCantileverLength},
        Colors, R, ShowReactions);
}
