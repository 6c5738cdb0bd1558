/*
 * Draws the plan of a roof corner with its hip or valley rafter and, in the full view, a section
 * along that rafter beside it. The entered lengths are first turned into plan lengths, then
 * HipPlanLengths spreads them over both roof sides as cumulative distances, and nearly everything
 * in the plan is placed from those distances. The same plan lengths give the rafter's own lengths,
 * which are handed to PaintKrokiew for the section. Painting runs from back to front on one canvas
 * whose pen and brush settings carry over between steps, so the order of the steps matters.
 */
#include "render/drawing/kinds/KrokiewKoszowaDrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "model/text/Colors.h"
#include "model/text/NumberFormat.h"

#include "analysis/hip/HipAngles.h"

#include "render/drawing/DrawPrimitives.h"
#include "render/drawing/DrawingLayout.h"
#include "render/drawing/FormattedText.h"
#include "render/drawing/kinds/KrokiewDrawing.h"

namespace {

constexpr double kRad = std::numbers::pi / 180.0;
constexpr double kBandHalf = 0.07; // half a support band's width, m

bool Finite(double V) { return std::isfinite(V); }

// The given segment lengths as plan lengths, and whether they are side B's.
struct TGiven {
    // In metres and not below 0. A negative or NaN entry becomes 0, because std::max(0.0, NaN)
    // yields its first argument; an infinite one gets through and is stopped by the checks in
    // HipPlanLengths.
    double w = 0, d = 0, g = 0;
    bool SideB = false;
    double aA = 0, aB = 0; // slopes, radians
};

// Lengths entered along the slope are multiplied by the cosine of the slope they were measured on,
// which is side B's only when the slopes differ and B is the chosen side. With a 60 degree slope,
// 4 m along it becomes 2 m in plan.
TGiven Given(const TParametryObliczen& P, const TDaneDodatkowe2& B)
{
    TGiven g;
    const bool different = P.DifferentSlopes != 0;
    g.aA = double(P.RoofSlope) * kRad;
    g.aB = (different ? double(B.SlopeB) : double(P.RoofSlope)) * kRad;
    g.SideB = different && B.DimensionsSide == 1;
    const double k = P.DimensionsInPlan == 0 ? std::cos(g.SideB ? g.aB : g.aA) : 1.0;
    g.w = std::max(0.0, double(P.CantileverLength)) * k;
    g.d = std::max(0.0, double(P.MiddleLength)) * k;
    g.g = std::max(0.0, double(P.UpperLength)) * k;
    return g;
}

// Points on the rafter are equally high on both sides, so a·tan(aA) = b·tan(aB) and the ratio a/b
// is tan(aB)/tan(aA). For slopes of 45 degrees on A and 30 on B that gives 30 degrees. Equal
// slopes are answered directly with 45 degrees, without dividing the tangents.
double PlanBeta(const TParametryObliczen& P, const TGiven& G)
{
    if (P.DifferentSlopes == 0) return std::numbers::pi / 4;
    return std::atan(std::tan(G.aB) / std::tan(G.aA));
}

// Absent supports: bit n (value 1 << (n-1)) of the option set; side A lines
// 1-3, B 4-6.
bool Present(unsigned char Option, bool SideB, int Line)
{
    return (Option & (1u << ((SideB ? 3 : 0) + Line - 1))) == 0;
}

// Maps plan metres to canvas units. All plan shapes go through P, so shapes that share a model
// point also share the rounded canvas point.
struct TPlanView {
    double Scale = 0;
    int OX = 0, Y0 = 0;
    TPoint P(double X, double Y) const
    {
        return {OX + DeviceCoord(Scale * X), Y0 + DeviceCoord(Scale * Y)};
    }
};

// Draws an axis-parallel strip around a support line. Equal Y values select a horizontal strip;
// otherwise it is vertical at X1 and X2 is not used, so a slanting line cannot be drawn with it.
void Band(Canvas& C, const TPlanView& V, double X1, double Y1, double X2, double Y2)
{
    if (Y1 == Y2)
        C.Polygon({V.P(X1, Y1 - kBandHalf), V.P(X2, Y1 - kBandHalf), V.P(X2, Y1 + kBandHalf),
                   V.P(X1, Y1 + kBandHalf)});
    else
        C.Polygon({V.P(X1 - kBandHalf, Y1), V.P(X1 - kBandHalf, Y2), V.P(X1 + kBandHalf, Y2),
                   V.P(X1 + kBandHalf, Y1)});
}

void Area(Canvas& C, const TPlanView& V, std::initializer_list<std::pair<double, double>> Pts)
{
    std::vector<TPoint> out;
    for (const auto& [x, y] : Pts) out.push_back(V.P(x, y));
    C.Polygon(out);
}

std::string Metres(double M) { return FormatFloat("0.00", M); }

} // namespace

// The side the lengths were entered for is taken as it is, and the other follows from the plan
// angle. With t = tan(Beta) = 0.5 and side A's fields 0.5, 3 and 2 m, side B gets 1, 6 and 4 m.
THipPlan HipPlanLengths(const TParametryObliczen& P, const TDaneDodatkowe2& B)
{
    THipPlan h;
    const TGiven g = Given(P, B);
    h.Beta = PlanBeta(P, g);
    const double t = std::tan(h.Beta);
    // The early return leaves every length at 0 and Valid false, so callers that read the lengths
    // without testing Valid get zeros.
    if (!Finite(g.w) || !Finite(g.d) || !Finite(g.g) || !Finite(t) || t <= 0) return h;
    if (g.SideB) {
        h.wB = g.w, h.dB = g.d, h.gB = g.g;
        h.wA = h.wB * t, h.dA = h.dB * t, h.gA = h.gB * t;
    } else {
        h.wA = g.w, h.dA = g.d, h.gA = g.g;
        h.wB = h.wA / t, h.dB = h.dA / t, h.gB = h.gA / t;
    }
    h.A[1] = h.wA, h.A[2] = h.wA + h.dA, h.A[3] = h.A[2] + h.gA;
    h.B[1] = h.wB, h.B[2] = h.wB + h.dB, h.B[3] = h.B[2] + h.gB;
    // The plan reaches half a metre past the top line on side A; dividing by t keeps the far
    // corner of the extent on the rafter's line.
    h.SA = h.A[3] + 0.5;
    h.SB = h.SA / t;
    h.Valid = Finite(h.SA) && Finite(h.SB) && Finite(h.B[3]) && h.SB > 0;
    return h;
}

// A field's plan length is the diagonal of its two side lengths, and dividing by the cosine of the
// rafter's own slope gives its true length. Fields of 3 and 4 m on a rafter at 60 degrees give 5 /
// 0.5 = 10 m. Results that are not finite come back as 0.
void DlugosciKrokwiKoszowej(const TParametryObliczen& P, const TDaneDodatkowe2& B,
                            double& Cantilever, double& Middle, double& Upper)
{
    const THipPlan h = HipPlanLengths(P, B);
    const double phi = P.DifferentSlopes != 0
                           ? KatNachyleniaNaroza2(double(P.RoofSlope), double(B.SlopeB))
                           : KatNachyleniaNaroza(double(P.RoofSlope));
    const double c = std::cos(phi * kRad);
    auto along = [&](double a, double b) {
        const double v = std::hypot(a, b) / c;
        return Finite(v) ? v : 0.0;
    };
    Cantilever = along(h.wA, h.wB);
    Middle = along(h.dA, h.dB);
    Upper = along(h.gA, h.gB);
}

// The stroke lies 5 units beside Point, and its longer arm of 10 units points against Angle for
// the first mark and along Angle for the second, so the two marks mirror each other. Pen width and
// brush style are put back at the end, because the caller goes on drawing with them.
void PaintZnakPrzekroju(Canvas& C, TPoint Point, bool First, double Angle, TRect& R)
{
    const int w0 = C.Pen().Width;
    TPoint s, a, b;
    PolarPoint(Point, U(C, 5), s, Angle - 90);
    PolarPoint(s, First ? U(C, 5) : U(C, 10), a, Angle);
    PolarPoint(s, First ? U(C, 10) : U(C, 5), b, Angle + 180);
    C.Pen().Width = U(C, 2);
    C.MoveTo(a.X, a.Y);
    C.LineTo(b.X, b.Y);
    C.Pen().Width = U(C, 1);
    TPoint l0, l1, h1, h2;
    PolarPoint(s, U(C, 1), l0, Angle);
    PolarPoint(l0, U(C, 15), l1, Angle - 90);
    C.MoveTo(l0.X, l0.Y);
    C.LineTo(l1.X, l1.Y);
    // The arrowhead has its tip on the stroke: two 7-unit lines start at l0, each 15 degrees off
    // the leader's direction.
    PolarPoint(l0, U(C, 7), h1, Angle - 75);
    PolarPoint(l0, U(C, 7), h2, Angle - 105);
    C.MoveTo(l0.X, l0.Y);
    C.LineTo(h1.X, h1.Y);
    C.MoveTo(l0.X, l0.Y);
    C.LineTo(h2.X, h2.Y);
    const TBrushStyle bs = C.Brush().Style();
    C.Brush().SetStyle(TBrushStyle::bsClear);
    DrawRotatedText(C, s, First ? "A " : " A", Angle, First ? 'R' : 'L', R);
    C.Brush().SetStyle(bs);
    C.Pen().Width = w0;
}

// The second polyline is the first one mirrored in the horizontal through P, which makes a crossed
// figure.
void PaintZnakPodporyB(Canvas& C, TPoint P)
{
    const int x = P.X, y = P.Y, u5 = U(C, 5), u10 = U(C, 10);
    C.Polyline({{x + u5, y + u5},
                {x - u10, y - u10},
                {x + u5 - u10, y - u10 - u5},
                {x, y - u10},
                {x - u5, y - u5}});
    C.Polyline({{x + u5, y - u5},
                {x - u10, y + u10},
                {x + u5 - u10, y + u10 + u5},
                {x, y + u10},
                {x - u5, y + u5}});
}

// The same figure as PaintZnakPodporyB with the x and y offsets exchanged, because side A's
// support lines run vertically in the plan and side B's horizontally. A change to one needs the
// matching change in the other.
void PaintZnakPodporyA(Canvas& C, TPoint P)
{
    const int x = P.X, y = P.Y, u5 = U(C, 5), u10 = U(C, 10);
    C.Polyline({{x + u5, y + u5},
                {x - u10, y - u10},
                {x - u10 - u5, y + u5 - u10},
                {x - u10, y},
                {x - u5, y - u5}});
    C.Polyline({{x - u5, y + u5},
                {x + u10, y - u10},
                {x + u10 + u5, y + u5 - u10},
                {x + u10, y},
                {x + u5, y - u5}});
}

void PaintKrokiewKoszowa(Canvas& C, TSize Size, const TParametryObliczen& P,
                         const TDaneDodatkowe& X, const TDaneDodatkowe2& B, const THipView& View,
                         const TWynikiObliczen& R, const TCommonColors& Colors,
                         const THipPoints& Points)
{
    // A NaN middle length passes the first test, as NaN differs from 0, and is caught by the
    // second.
    if (!(double(P.MiddleLength) != 0) || !Finite(P.MiddleLength)) return;
    const THipPlan h = HipPlanLengths(P, B);
    if (!h.Valid) return;
    const bool different = P.DifferentSlopes != 0;
    const std::string TA_ = different ? "połać A" : "", TB_ = different ? "połać B" : "";
    const double alfaA = P.RoofSlope, alfaB = different ? double(B.SlopeB) : double(P.RoofSlope);
    const double *A = h.A, *Bc = h.B;
    const double TA = A[3], TB = Bc[3], SA = h.SA, SB = h.SB;
    const double gA = h.gA, dA = h.dA, wA = h.wA, wB = h.wB, dB = h.dB, gB = h.gB;
    const bool valley = P.ValleyRafter == 1;
    const unsigned char opt = P.HipRafterOption;
    const bool topFree = X.TopEndFree != 0 && P.FoldedRafter != 1;
    const double w = std::isfinite(double(P.Width)) ? std::max(0.0, double(P.Width)) : 0.0;

    // Fit.
    const int M = View.Full ? RoundI(7.0 * Size.Cx / 12) : 0;
    TPlanView v;
    int X0 = 0;
    // With the titles the fit keeps their row at the top, so they are not cut off
    // above a plan that fills the box's height.
    FitDrawing(C, {Size.Cx - M, Size.Cy}, SA, SB,
               {.BelowRow1 = View.Full,
                .Title = View.Full,
                .RightRow1 = View.Full,
                .RightRow2 = different},
               v.Scale, X0, v.Y0);
    if (!std::isfinite(v.Scale) || v.Scale <= 0) return;
    // M is 7/12 of the width in the full view, 700 of 1200 units for example, and 0 otherwise, so
    // that the plan alone gets the whole box.
    v.OX = M + 2 * X0;

    C.Pen().Width = U(C, 1);
    C.Brush().SetColor(Colors[csDWypelnienie]);

    // Point k of the rafter's line in plan, from 0 at the eaves corner to 3 at the top. A hip runs
    // down to the right from (0, 0); a valley is flipped in y and runs up from (0, TB) to (TA, 0).
    auto Q = [&](int k) -> std::pair<double, double> {
        return valley ? std::pair{A[k], TB - Bc[k]} : std::pair{A[k], Bc[k]};
    };
    Points.Plate = v.P(Q(1).first, Q(1).second);
    Points.Purlin = v.P(Q(2).first, Q(2).second);
    Points.Ridge = v.P(Q(3).first, Q(3).second);
    const TPoint q0 = v.P(Q(0).first, Q(0).second), q3 = Points.Ridge;
    // The width is in cm, so w / 200 is half of it in metres, and the root of 2 splits that into
    // equal x and y offsets across a 45 degree line. A width of 20 cm gives 0.1 / 1.414 = 0.071 m.
    const double d = w / (200 * std::sqrt(2.0));
    const int fields = gA > 0 ? 3 : 2;

    if (valley) {
        DrawDashedLine(C, q0, v.P(0, SB));
        DrawDashedLine(C, q0, v.P(-0.5, TB));
        for (int k = 1; k <= fields; ++k) {
            const double yk = TB - Bc[k];
            if (Present(opt, true, k))
                Band(C, v, -0.5, yk, k == 3 && topFree ? A[3] - w / 100 : A[k], yk);
            if (Present(opt, false, k))
                Band(C, v, A[k], k == 3 && topFree ? w / 100 : yk, A[k], SB);
            const TPoint qk = v.P(A[k], yk);
            DrawDashedLine(C, qk, v.P(A[k], SB));
            DrawDashedLine(C, qk, v.P(-0.5, yk));
        }
        if (!Present(opt, true, 2) && gA <= 0) PaintZnakPodporyB(C, v.P(-0.25, gB));
        if (!Present(opt, false, 2) && gA <= 0) PaintZnakPodporyA(C, v.P(A[3], SB - 0.25));
        if (!Present(opt, true, 3) && gA > 0) PaintZnakPodporyB(C, v.P(-0.25, 0));
        if (!Present(opt, false, 3) && gA > 0) PaintZnakPodporyA(C, v.P(A[3], SB - 0.25));
        // The rafter is painted after the bands, so its fill covers their ends.
        Area(C, v, {{-d, TB - d}, {d, TB + d}, {TA + d, d}, {TA - d, -d}});
    } else {
        DrawDashedLine(C, q0, v.P(0, SB));
        DrawDashedLine(C, q0, v.P(SA, 0));
        Band(C, v, A[1], Bc[1], A[1], SB);
        Band(C, v, A[1], Bc[1], SA, Bc[1]);
        if (Present(opt, true, 2) || gA == 0) Band(C, v, A[2], Bc[2], SA, Bc[2]);
        if (Present(opt, false, 2) || gA == 0) Band(C, v, A[2], Bc[2], A[2], SB);
        if (!topFree && gA > 0) {
            Band(C, v, A[3], Bc[3], A[3], SB);
            Band(C, v, A[3], Bc[3], SA, Bc[3]);
        }
        for (int k = 1; k <= fields; ++k) {
            const TPoint qk = v.P(A[k], Bc[k]);
            DrawDashedLine(C, qk, v.P(A[k], SB));
            DrawDashedLine(C, qk, v.P(SA, Bc[k]));
        }
        Area(C, v, {{d, -d}, {-d, d}, {TA - d, TB + d}, {TA + d, TB - d}});
    }

    // KatOdcinka's result is divided by kRad because the section marks take degrees.
    const double angle = KatOdcinka(q0, q3) / kRad;
    TRect r;
    if (View.Full) {
        PaintZnakPrzekroju(C, q0, true, angle, r);
        PaintZnakPrzekroju(C, q3, false, angle, r);
    }
    C.Pen().Width = U(C, 2);
    C.MoveTo(q0.X, q0.Y);
    C.LineTo(q3.X, q3.Y);
    C.Pen().Width = U(C, 1);

    // The roof areas whose load the rafter carries.
    auto areas = [&](bool SideB) {
        C.Brush().SetColor(Colors[csObciazenieCiagle]);
        C.Brush().SetStyle(SideB ? TBrushStyle::bsVertical : TBrushStyle::bsHorizontal);
        for (int k = 1; k <= fields; ++k) {
            const auto [x0, y0] = Q(k - 1);
            const auto [x1, y1] = Q(k);
            if (valley) {
                int j = 0;
                for (int s = k; s <= 3 && j == 0; ++s)
                    if (Present(opt, SideB, s) && (s < 3 || gA > 0)) j = s;
                if (SideB) {
                    if (j == k)
                        Area(C, v, {{x0, y0}, {x1, y1}, {A[k - 1], TB - (Bc[k - 1] + Bc[k]) / 2}});
                    else if (j > k)
                        Area(C, v,
                             {{x0, y0},
                              {x1, y1},
                              {A[k], TB - (Bc[k] + Bc[j]) / 2},
                              {A[k - 1], TB - (Bc[k - 1] + Bc[j]) / 2}});
                    else
                        Area(C, v, {{x0, y0}, {x1, y1}, {A[k], 0}, {A[k - 1], 0}});
                } else {
                    // The same three cases as for side B, with the midpoints taken in x instead of
                    // y.
                    if (j == k)
                        Area(C, v, {{x0, y0}, {x1, y1}, {(A[k - 1] + A[k]) / 2, TB - Bc[k - 1]}});
                    else if (j > k)
                        Area(C, v,
                             {{x0, y0},
                              {x1, y1},
                              {(A[k] + A[j]) / 2, TB - Bc[k]},
                              {(A[k - 1] + A[j]) / 2, TB - Bc[k - 1]}});
                    else
                        Area(C, v,
                             {{x0, y0}, {x1, y1}, {A[3], TB - Bc[k]}, {A[3], TB - Bc[k - 1]}});
                }
            } else if (!SideB) {
                if (k < 3 || Present(opt, false, 2))
                    Area(C, v, {{x0, y0}, {x1, y1}, {(A[k - 1] + A[k]) / 2, Bc[k]}});
                else
                    Area(C, v,
                         {{x0, y0},
                          {x1, y1},
                          {(A[1] + A[3]) / 2, Bc[3]},
                          {(A[1] + A[2]) / 2, Bc[2]}});
            } else {
                if (k < 3 || Present(opt, true, 2))
                    Area(C, v, {{x0, y0}, {x1, y1}, {A[k], (Bc[k - 1] + Bc[k]) / 2}});
                else
                    Area(C, v,
                         {{x0, y0},
                          {x1, y1},
                          {A[3], (Bc[1] + Bc[3]) / 2},
                          {A[2], (Bc[1] + Bc[2]) / 2}});
            }
        }
    };
    areas(valley);
    areas(!valley);

    // Slope labels.
    C.Brush().SetStyle(TBrushStyle::bsClear);
    // The labels stand at the middle of the longer of the upper and middle fields. One test serves
    // both sides, as their fields are in the same proportion.
    const bool upper = gA > dA;
    PaintKatNachylenia(C, v.P(upper ? TA - gA / 2 : TA - gA - dA / 2, SB - 0.25), TA_, alfaA);
    if (valley)
        PaintKatNachyleniaDol(C, v.P(-0.25, upper ? gB / 2 : gB + dB / 2), TB_, alfaB);
    else
        PaintKatNachyleniaGora(C, v.P(TA + 0.25, upper ? Bc[2] + gB / 2 : wB + dB / 2), TB_, alfaB);
    // Set before the return below, so that the plan-only view does not leave the canvas with a
    // clear brush.
    C.Brush().SetStyle(TBrushStyle::bsSolid);

    if (!View.Full) return;

    // Dimensions.
    C.Brush().SetStyle(TBrushStyle::bsClear);
    const int dimY = v.P(0, SB).Y + U(C, 30);
    if (wA > 0)
        RysujWymiarPoziomy(C, {v.P(0, 0).X, dimY}, {v.P(A[1], 0).X, dimY}, Metres(wA), 'L', r);
    RysujWymiarPoziomy(C, {v.P(A[1], 0).X, dimY}, {v.P(A[2], 0).X, dimY}, Metres(dA), 'A', r);
    if (gA > 0)
        RysujWymiarPoziomy(C, {v.P(A[2], 0).X, dimY}, {v.P(A[3], 0).X, dimY}, Metres(gA), 'R', r);
    // With equal slopes both sides have the same plan lengths, and the horizontal row is enough.
    if (different) {
        const int dimX = v.P(SA, 0).X + U(C, 30);
        auto vert = [&](double y1, double y2, double len, char code) {
            RysujWymiarPionowy(C, {dimX, v.P(0, y1).Y}, {dimX, v.P(0, y2).Y}, Metres(len), code, r);
        };
        // The valley's plan is flipped in y, so its upper field comes first from the top; on a hip
        // the cantilever does.
        if (valley) {
            if (gB > 0) vert(0, gB, gB, 'U');
            vert(gB, gB + dB, dB, 'C');
            if (wB > 0) vert(gB + dB, TB, wB, 'D');
        } else {
            if (wB > 0) vert(0, Bc[1], wB, 'U');
            vert(Bc[1], Bc[2], dB, 'C');
            if (gB > 0) vert(Bc[2], Bc[3], gB, 'D');
        }
    }

    // The section A-A along the rafter.
    int top = v.P(0, 0).Y;
    {
        // The section is an ordinary rafter drawing made from a changed copy: the slope is the
        // hip's or valley's own, and the lengths are measured along the rafter. DimensionsInPlan
        // has to be 0 with them, or they would be read as plan lengths.
        TParametryObliczen s = P;
        double lw = 0, ld = 0, lg = 0;
        DlugosciKrokwiKoszowej(P, B, lw, ld, lg);
        s.RoofSlope = different ? KatNachyleniaNaroza2(double(P.RoofSlope), double(B.SlopeB))
                                : KatNachyleniaNaroza(double(P.RoofSlope));
        s.DimensionsInPlan = 0;
        s.CantileverLength = lw;
        s.MiddleLength = ld;
        s.UpperLength = lg;
        // Starts at the plan's top, so if PaintKrokiew draws nothing the minimum below leaves top
        // unchanged. Passing dimY puts the section's dimensions in one row with the plan's.
        TRafterExtent drawn{{0, top, 0, top}, top};
        // The section's box ends short of the plan, so its values keep off the plan's bands.
        const int width = std::min(M + U(C, 30), v.P(valley ? -0.5 : 0, 0).X - U(C, 10));
        PaintKrokiew(C, {width, Size.Cy}, s, X, R, Colors,
                     {P.FoldedRafter, View.ShowReactions, dimY}, drawn);
        top = std::min({top, drawn.Bounds.Top, drawn.DimensionsTop + U(C, 5)});
    }

    // Titles, below the legend's two rows at least.
    C.Brush().SetStyle(TBrushStyle::bsClear);
    const int ty = std::max(top - U(C, 20), 1 + 2 * C.TextHeight("M") + U(C, 2));
    DrawFormattedTextCentered(C, Div(M + U(C, 30), 2), ty, "%B%UA-A%N", r);
    DrawFormattedTextCentered(C, v.P(TA / 2, 0).X, ty, "%B%Urzut%N", r);
}

void PaintKrokiewKoszowaWMF(Picture& Meta, const TParametryObliczen& P, const TDaneDodatkowe& X,
                            double W, double H, const TDaneDodatkowe2& B, const TWynikiObliczen& R,
                            const TCommonColors& Colors, bool ShowReactions)
{
    const TParametryObliczen p = P;
    const TDaneDodatkowe x = X;
    const TDaneDodatkowe2 b = B;
    // The picture has to exist before the canvas that draws into it, and the canvas state is set
    // before painting starts.
    Meta = MakeMetafileFormPicture(W, H);
    PictureCanvas canvas(Meta);
    SetMetafileFormState(canvas);
    // Places for the support points that the painter writes; they are not used here.
    TPoint k, pp, m;
    PaintKrokiewKoszowa(canvas, {Meta.Width(), Meta.Height()}, p, x, b, {true, ShowReactions}, R,
                        Colors, {k, pp, m});
}
