/*
 * Draws the bending moment envelope of a rafter along its sloping top edge and reports the
 * vertical room taken. RysujWykresKrokwi is the entry: it has RysujWykresMomentow draw the diagram
 * when the result allows, resets the canvas colours and turns Extent into a top and a height. The
 * envelope's 91 samples are laid out on a horizontal line ending at the ridge point and then
 * turned by the roof slope about that point. SkalaWykresu finds a moment scale that fits the box,
 * which is lowered further if labels, outline and occupied rectangles collide.
 */
#include "render/drawing/kinds/KrokiewWykres.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "model/text/NumberFormat.h"

#include "render/drawing/DrawPrimitives.h"
#include "render/drawing/DrawingLayout.h"

namespace {

constexpr double kRad = std::numbers::pi / 180.0;

// Replaces NaN and infinity by 0, so one bad value neither spoils the comparisons nor the scale.
double Finite(double V) { return std::isfinite(V) ? V : 0.0; }

// Distance of sample k (0..90) from the ridge end, cm along the slope.
double DistanceFromRidge(const TRafterLengths& L, int k)
{
    // Thirty steps to each field: sample 0 is the eaves end, 30 and 60 are the two lower supports
    // and 90 is the ridge end. With fields of 50, 300 and 200 cm, sample 15 lies at 550 - 25 = 525
    // and sample 45 at 500 - 150 = 350.
    if (k < 30) return L.Lg + L.Ld + L.Lw - L.Lw * k / 30.0;
    if (k < 60) return L.Lg + L.Ld - L.Ld * (k - 30) / 30.0;
    return L.Lg - L.Lg * (k - 60) / 30.0;
}

double MaxAt(const TWynikiObliczen& R, int k)
{
    return Finite(R.RafterEnvelopeMax[std::size_t(k)].M);
}
double MinAt(const TWynikiObliczen& R, int k)
{
    return Finite(R.RafterEnvelopeMin[std::size_t(k)].M);
}

// Outline point j (0..180): the maxima out from the eaves end, the minima back from the ridge.
int SampleOf(int j) { return j <= 89 ? j : 180 - j; }
// Has to switch at the same j as SampleOf, or values would be drawn over the wrong samples. Point
// 89 is the maximum of sample 89 and point 90 the minimum of sample 90.
double ValueOf(const TWynikiObliczen& R, int j)
{
    return j <= 89 ? MaxAt(R, j) : MinAt(R, 180 - j);
}

} // namespace

TRafterLengths RafterLengthsAlongSlope(const TParametryObliczen& P)
{
    // Plan lengths become lengths along the slope, so the samples stand over the supports.
    const double c = std::cos(double(P.RoofSlope) * kRad);
    // Also turns metres into centimetres: 3 m in plan at 60 degrees becomes 3 · 100 / 0.5 = 600
    // cm.
    const double f = P.DimensionsInPlan == 1 ? 100.0 / c : 100.0;
    return {Finite(double(P.CantileverLength) * f), Finite(double(P.MiddleLength) * f),
            Finite(double(P.UpperLength) * f)};
}

std::string FmtMoment(double X)
{
    if (FormatFloat("0.0000", X) == FormatFloat("0.0000", 0)) return {};
    return FormatFloat("0.00", X);
}

// Starts from a huge scale and lets every second outline point pull it down until that point stays
// in the box. The factors are at most 1, so a later point cannot undo what an earlier one
// required.
double SkalaWykresu(const Canvas& C, int XR, int YT, double S, const TParametryObliczen& P,
                    const TWynikiObliczen& R, TSize Size)
{
    const TRafterLengths L = RafterLengthsAlongSlope(P);
    const double a = Finite(double(P.RoofSlope)) * kRad;
    const double ca = std::cos(a), sa = std::sin(a);
    const double m = U(C, 5), W = Size.Cx, H = Size.Cy;
    double Sd = 1e10;
    for (int f = 0; f <= 180; f += 2) {
        const double v = ValueOf(R, f);
        const double dx = -S * DistanceFromRidge(L, SampleOf(f));
        const double dy = Sd * v / 1000.0;
        // The turned point q and its foot b on the rafter line. Positive moments go below the line
        // and negative ones above it; the turn has to agree with the one in RysujWykresMomentow.
        const double qx = XR + dx * ca + dy * sa, qy = YT - dx * sa + dy * ca;
        const double bx = XR + dx * ca, by = YT - dx * sa;
        double left = 1, right = 1, top = 1, bottom = 1;
        // The share of the way from foot to point that is still inside the margin. With the foot
        // at x = 50, the point at -40 and a margin of 5, it is 45 / 90 = 0.5.
        if (qx < m && qx != bx) left = (bx - m) / (bx - qx);
        if (qx != bx && qx > W - m) right = (W - m - bx) / (qx - bx);
        if (qy < 0) top = by / (by - qy);
        if (qy > H && qy != by) bottom = (H - by) / (qy - by);
        // A base point already outside the box gives a negative factor: the diagram then
        // shrinks to its base line instead of turning over.
        const double k = std::max(0.0, std::min({top, left, 1.0})) *
                         std::max(0.0, std::min({bottom, right, 1.0}));
        if (std::isfinite(k)) Sd *= k;
    }
    // Leaves about a third of the room free around the outline, which the value labels can use.
    return 0.7 * Sd;
}

void RysujWykresMomentow(Canvas& C, TSize Size, int XR, int YT, double S,
                         const TParametryObliczen& P, const TWynikiObliczen& R,
                         const TCommonColors& Colors, TPoint& Extent, const TDiagramRoom* Room)
{
    C.Pen().Width = U(C, 1);
    C.Pen().Color = Colors[csWykresMomentow];
    C.Brush().SetStyle(TBrushStyle::bsClear);
    C.Font().Color = Colors[csWykresMomentow];
    Extent.Y = 0;

    // The strict comparison keeps the first of equal values, the one nearest the eaves.
    auto firstBest = [&](int From, int To, bool Largest) {
        int best = From;
        for (int k = From; k <= To; ++k) {
            const double v = Largest ? MaxAt(R, k) : MinAt(R, k);
            const double b = Largest ? MaxAt(R, best) : MinAt(R, best);
            if (Largest ? v > b : v < b) best = k;
        }
        return best;
    };
    const int gMax = firstBest(60, 90, true), dMax = firstBest(30, 60, true);
    const int gMin = firstBest(60, 90, false), dMin = firstBest(30, 60, false);

    double Sd = SkalaWykresu(C, XR, YT, S, P, R, Size);
    const TRafterLengths L = RafterLengthsAlongSlope(P);
    const double a = Finite(double(P.RoofSlope)) * kRad;
    const TPoint centre{XR, YT};
    const int th = C.TextHeight("Ź");
    // Captures Sd by reference, so each call uses the present scale; the outline and labels follow
    // when the scale is lowered.
    auto turned = [&](int k, double v) {
        const TPoint p{DeviceCoord(XR - S * DistanceFromRidge(L, k)),
                       DeviceCoord(Sd * v / 1000.0 + YT)};
        TPoint out;
        RotatePoint(centre, p, out, a);
        return out;
    };
    const std::string zero = FormatFloat("0.00", 0);
    // Sets, because neighbouring ranges share sample 60 and an extreme may fall on a support; a
    // value would otherwise be written twice. Without an upper field samples 60 to 90 all stand at
    // one point, so its maximum is left out.
    std::set<int> maxima{dMax};
    if (double(P.UpperLength) > 0) maxima.insert(gMax);
    const std::set<int> minima{60, 30, gMin, dMin};
    struct TLabel {
        TPoint At;
        std::string S;
    };
    // The values and where they stand at the present scale.
    auto labels = [&] {
        std::vector<TLabel> out;
        for (const int k : maxima) {
            const std::string t = FmtMoment(MaxAt(R, k) / 1000.0);
            const TPoint p = turned(k, MaxAt(R, k));
            if (!t.empty() && t != zero) out.push_back({{p.X + 2, p.Y}, t});
        }
        for (const int k : minima) {
            const std::string t = FmtMoment(MinAt(R, k) / 1000.0);
            const TPoint p = turned(k, MinAt(R, k));
            // The text's lower right corner meets the point, as minima usually lie above the
            // rafter line; maxima have their text to the lower right.
            if (!t.empty() && t != zero)
                out.push_back({{p.X - C.TextWidth(t) - 2, p.Y - C.TextHeight(t)}, t});
        }
        return out;
    };
    if (Room) {
        // The up-normal of the top edge: along it a point's height above the edge.
        const double nx = -std::sin(a), ny = -std::cos(a);
        // Points outside the valid coordinate range are not judged. Inside is set for label
        // corners, which must also stay in the box; touching the edge of an occupied rectangle is
        // allowed.
        auto clear = [&](TPoint Q, bool Inside) {
            if (!ValidCoord(Q.X) || !ValidCoord(Q.Y)) return true;
            if ((Q.X - Room->EdgeAt.X) * nx + (Q.Y - Room->EdgeAt.Y) * ny > Room->AboveLimit)
                return false;
            if (Q.Y > Room->BottomY) return false;
            if (Inside && (Q.X < 0 || Q.Y < 0 || Q.X > Size.Cx || Q.Y > Size.Cy)) return false;
            for (const TRect& t : Room->Taken)
                if (Q.X > t.Left && Q.X < t.Right && Q.Y > t.Top && Q.Y < t.Bottom) return false;
            return true;
        };
        auto fits = [&] {
            for (int j = 0; j <= 180; ++j)
                if (!clear(turned(SampleOf(j), ValueOf(R, j)), false)) return false;
            for (const TLabel& l : labels()) {
                const TRect b{l.At.X, l.At.Y, l.At.X + C.TextWidth(l.S),
                              l.At.Y + C.TextHeight(l.S)};
                for (const TPoint q : {TPoint{b.Left, b.Top}, TPoint{b.Right, b.Top},
                                       TPoint{b.Left, b.Bottom}, TPoint{b.Right, b.Bottom}})
                    if (!clear(q, true)) return false;
                // The corner tests miss a small rectangle lying wholly within a label, so the
                // boxes are compared as well.
                for (const TRect& t : Room->Taken)
                    if (BoxesOverlap(b, t)) return false;
            }
            return true;
        };
        // Lowered step by step to a twentieth at most; a diagram that fits at no such scale
        // keeps its own.
        const double own = Sd;
        bool fit = fits();
        // 21 steps of 0.87 bring the scale down to about 0.054 of its start.
        for (int k = 0; k < 21 && !fit; ++k) {
            Sd *= 0.87;
            fit = fits();
        }
        if (!fit) Sd = own;
    }

    std::vector<TPoint> outline;
    outline.reserve(181);
    for (int j = 0; j <= 180; ++j) {
        const TPoint p = turned(SampleOf(j), ValueOf(R, j));
        // Points out of range stay in the polygon but do not count towards the extent. X collects
        // the smallest y less a text height, and Y the largest y.
        if (ValidCoord(p.Y)) {
            Extent.X = std::min(Extent.X, p.Y - th);
            Extent.Y = std::max(Extent.Y, p.Y);
        }
        outline.push_back(p);
    }
    C.Polygon(outline);

    for (const TLabel& l : labels()) C.TextOut(l.At.X, l.At.Y, l.S);
}

void RysujWykresKrokwi(Canvas& C, TSize Size, const TParametryObliczen& P, const TWynikiObliczen& R,
                       int XR, int YT, double& S, const TCommonColors& Colors, TPoint& Extent,
                       const TDiagramRoom* Room)
{
    // X must hold a starting y before the diagram is drawn, since RysujWykresMomentow only lowers
    // it.
    Extent = {YT, Size.Cy - YT};
    if (S > 0 && std::isfinite(S) && R.Status == 0)
        RysujWykresMomentow(C, Size, XR, YT, S, P, R, Colors, Extent, Room);
    C.Pen().Color = clBlack;
    C.Pen().Width = U(C, 2);
    C.Brush().SetColor(clWhite);
    C.Pen().Width = U(C, 1);
    C.Font().Color = clBlack;
    C.Brush().SetStyle(TBrushStyle::bsClear);

    const TRafterLengths L = RafterLengthsAlongSlope(P);
    const double a = Finite(double(P.RoofSlope)) * kRad;
    // The canvas y of the rafter line at the lowest support, the middle and upper fields below the
    // ridge point. With a cantilever a thickness across the slope is added, divided by the cosine
    // to measure it vertically.
    double y = YT + S * std::sin(a) * (L.Ld + L.Lg);
    if (double(P.CantileverLength) > 0) y += RoundI((U(C, 4) + 1) / std::cos(a));
    // Kept within the device range, so the sums below stay in int.
    const int yA =
        std::isfinite(y) ? RoundI(std::clamp(y, -double(kCoordLimit), double(kCoordLimit))) : YT;
    // Y changes here from a lowest y into a height below X. With yA + U(C, 15) = 315, a diagram
    // ending at 280 and X = 40, the height is 275.
    if (yA + U(C, 15) > Extent.Y)
        Extent.Y = yA + U(C, 15) - Extent.X;
    else
        Extent.Y = Extent.Y + U(C, 5) - Extent.X;
}
