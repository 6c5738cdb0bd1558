/*
 * Turns the sampled moment envelope into a closed outline with labelled extremes and finds a scale
 * at which it fits. RysujWykresKrokwi is the outer call; it runs RysujWykresMomentow only for a
 * positive scale and status 0, then works out the height. The diagram's scale starts from
 * SkalaWykresu, which looks at the box alone; given a room, DiagramScaleInRoom lowers it until
 * LayOut accepts both outline and values. TDiagram supplies the points for whatever scale is
 * asked, so trying a scale and drawing it use the same geometry.
 */
#include "render/drawing/kinds/KrokiewDiagrams.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "model/text/NumberFormat.h"

#include "render/drawing/DrawPrimitives.h"
#include "render/drawing/DrawingLayout.h"

namespace {

constexpr double kRad = std::numbers::pi / 180.0;

// A value that is not finite counts as zero, so such a sample falls on the centre line instead of
// spoiling the scale.
double Finite(double V) { return std::isfinite(V) ? V : 0.0; }

// Distance of sample k (0..90) from the ridge end, cm along the slope.
double DistanceFromRidge(const TRafterLengths& L, int k)
{
    // k starts at the eaves, so the distance falls as k grows. With Lw 60, Ld 400 and Lg 200,
    // samples 15, 45 and 75 lie at 630, 400 and 100 cm. The formulas agree at 30 and 60, and a
    // segment of zero length puts its samples on one point.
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
// Turns round where SampleOf does: j = 90 is already the minimum of sample 90, j = 100 that of
// sample 80, and j = 180 is back at sample 0.
double ValueOf(const TWynikiObliczen& R, int j)
{
    return j <= 89 ? MaxAt(R, j) : MinAt(R, 180 - j);
}

} // namespace

TRafterLengths RafterLengthsAlongSlope(const TParametryObliczen& P)
{
    // Plan lengths become lengths along the slope, so the samples stand over the supports.
    const double c = std::cos(double(P.RoofSlope) * kRad);
    // Also turns metres into centimetres: at 60 degrees the cosine is 0.5, so 3 m in plan become
    // 600 cm, while 3 m given along the slope become 300.
    const double f = P.DimensionsInPlan == 1 ? 100.0 / c : 100.0;
    return {Finite(double(P.CantileverLength) * f), Finite(double(P.MiddleLength) * f),
            Finite(double(P.UpperLength) * f)};
}

std::string FmtMoment(double X)
{
    // Compared as text, so rounding decides: 0.00004 gives an empty string, 0.003 still gives
    // "0.00", which Labels then drops.
    if (FormatFloat("0.0000", X) == FormatFloat("0.0000", 0)) return {};
    return FormatFloat("0.00", X);
}

// Starts from a huge scale and walks every second outline point. A point's offset from the centre
// line is proportional to Sd, so multiplying by the part of the offset that fits brings it back to
// the edge: with H = 300, a level rafter at y 100 and a moment of 2000, the factor (300 - 100) /
// 2e10 lowers Sd from 1e10 to 100. If the moments are all zero Sd stays at 1e10, which then only
// multiplies zeros.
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
        const double qx = XR + dx * ca + dy * sa, qy = YT - dx * sa + dy * ca;
        const double bx = XR + dx * ca, by = YT - dx * sa;
        double left = 1, right = 1, top = 1, bottom = 1;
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
    return 0.7 * Sd;
}

namespace {

struct TLabel {
    TPoint At;
    std::string S;
};

// The outline and its values at a diagram scale Sd.
class TDiagram {
public:
    // Finds the labelled samples once; the scale is passed to the later calls, so one object
    // serves a whole search. It keeps references to the canvas and the results, which must outlive
    // it.
    TDiagram(const Canvas& C, int XR, int YT, double S, const TParametryObliczen& P,
             const TWynikiObliczen& R)
        : c_(C), xr_(XR), yt_(YT), s_(S), r_(R), l_(RafterLengthsAlongSlope(P)),
          a_(Finite(double(P.RoofSlope)) * kRad)
    {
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
        // The ranges share sample 60 and include the supports, so one sample can be found twice;
        // the sets keep it once and it gets one label.
        maxima_ = {dMax};
        if (double(P.UpperLength) > 0) maxima_.insert(gMax);
        minima_ = {60, 30, gMin, dMin};
    }

    TPoint Turned(int K, double V, double Sd) const
    {
        // Set out as if the rafter were level, positive moments downwards, then turned about the
        // ridge end.
        const TPoint p{DeviceCoord(xr_ - s_ * DistanceFromRidge(l_, K)),
                       DeviceCoord(Sd * V / 1000.0 + yt_)};
        TPoint out;
        RotatePoint({xr_, yt_}, p, out, a_);
        return out;
    }
    TPoint Outline(int J, double Sd) const { return Turned(SampleOf(J), ValueOf(r_, J), Sd); }

    // The values at their usual places: a maximum right of its point, a minimum ending left
    // of it with its bottom there. Anchor is the point itself.
    std::vector<std::pair<TLabel, TPoint>> Labels(double Sd) const
    {
        const std::string zero = FormatFloat("0.00", 0);
        std::vector<std::pair<TLabel, TPoint>> out;
        for (const int k : maxima_) {
            const std::string t = FmtMoment(MaxAt(r_, k) / 1000.0);
            const TPoint p = Turned(k, MaxAt(r_, k), Sd);
            if (!t.empty() && t != zero) out.push_back({{{p.X + 2, p.Y}, t}, p});
        }
        for (const int k : minima_) {
            const std::string t = FmtMoment(MinAt(r_, k) / 1000.0);
            const TPoint p = Turned(k, MinAt(r_, k), Sd);
            if (!t.empty() && t != zero)
                out.push_back({{{p.X - c_.TextWidth(t) - 2, p.Y - c_.TextHeight(t)}, t}, p});
        }
        return out;
    }

    double Slope() const { return a_; }

private:
    const Canvas& c_;
    int xr_, yt_;
    double s_;
    const TWynikiObliczen& r_;
    TRafterLengths l_;
    double a_;
    std::set<int> maxima_, minima_;
};

// The diagram at scale Sd laid out in Room: false when its outline meets what it keeps
// clear of or a value finds no clear place; Labels are the values where they go.
bool LayOut(const Canvas& C, TSize Size, const TDiagram& D, double Sd, const TDiagramRoom& Room,
            std::vector<TLabel>& Labels)
{
    // Unit normal pointing up from the top edge, so the sum in beyond is a distance square to the
    // slope: at 30 degrees a point 40 pixels straight above the edge counts as 34.6.
    const double nx = -std::sin(D.Slope()), ny = -std::cos(D.Slope());
    auto beyond = [&](TPoint Q) {
        return (Q.X - Room.EdgeAt.X) * nx + (Q.Y - Room.EdgeAt.Y) * ny > Room.AboveLimit ||
               Q.Y > Room.BottomY;
    };
    TDrawnShapes outline;
    TPoint prev{};
    for (int j = 0; j <= 180; ++j) {
        const TPoint q = D.Outline(j, Sd);
        if (!ValidCoord(q.X) || !ValidCoord(q.Y)) return false;
        if (beyond(q)) return false;
        if (j > 0) {
            // Member is not tested here: the outline is built on the rafter's centre line and so
            // overlaps it.
            if (Room.Drawn.Meet(prev, q)) return false;
            outline.Lines.push_back({prev, q});
        }
        prev = q;
    }
    // The outline closes at the eaves end.
    const TPoint first = D.Outline(0, Sd);
    if (Room.Drawn.Meet(prev, first)) return false;
    outline.Lines.push_back({prev, first});
    Labels.clear();
    TDrawnShapes placed;
    for (const auto& [usual, p] : D.Labels(Sd)) {
        const int w = C.TextWidth(usual.S), h = C.TextHeight(usual.S);
        std::vector<TPoint> spots{usual.At};
        // With a text height of 12 the gaps are 2, 8, 14, 26 and 38 pixels, each tried at eight
        // positions, so nearer places win over farther ones.
        for (const int g : {2, 2 + h / 2, 2 + h, 2 + 2 * h, 2 + 3 * h}) {
            for (const TPoint q :
                 {TPoint{p.X + g, p.Y}, TPoint{p.X - w - g, p.Y - h}, TPoint{p.X - w - g, p.Y},
                  TPoint{p.X + g, p.Y - h}, TPoint{p.X - w / 2, p.Y + g},
                  TPoint{p.X - w / 2, p.Y - h - g}, TPoint{p.X + g, p.Y - h / 2},
                  TPoint{p.X - w - g, p.Y - h / 2}})
                spots.push_back(q);
        }
        auto clear = [&](TPoint At, bool OffOutline) {
            const TRect b{At.X, At.Y, At.X + w, At.Y + h};
            if (b.Left < 0 || b.Top < 0 || b.Right > Size.Cx || b.Bottom > Size.Cy) return false;
            for (const TPoint q : {TPoint{b.Left, b.Top}, TPoint{b.Right, b.Top},
                                   TPoint{b.Left, b.Bottom}, TPoint{b.Right, b.Bottom}})
                if (beyond(q)) return false;
            return !Room.Drawn.Meet(b) && !Room.Member.Meet(b) && !placed.Meet(b) &&
                   (!OffOutline || !outline.Meet(b));
        };
        bool found = false;
        // The first pass also keeps off the outline; only when no spot passes may a value lie
        // across it.
        for (const bool offOutline : {true, false}) {
            for (const TPoint q : spots)
                if (clear(q, offOutline)) {
                    Labels.push_back({q, usual.S});
                    placed.AddRect({q.X, q.Y, q.X + w, q.Y + h});
                    found = true;
                    break;
                }
            if (found) break;
        }
        // One value without a place rejects the whole scale. Labels may then be partly filled, so
        // use them only after true.
        if (!found) return false;
    }
    return true;
}

} // namespace

double DiagramScaleInRoom(const Canvas& C, TSize Size, int XR, int YT, double S,
                          const TParametryObliczen& P, const TWynikiObliczen& R,
                          const TDiagramRoom& Room, double Above)
{
    const TDiagram d(C, XR, YT, S, P, R);
    double Sd = SkalaWykresu(C, XR, YT, S, P, R, Size);
    std::vector<TLabel> labels;
    // Lowered step by step to a hundredth at most.
    for (int k = 0; k < 34 && Sd > Above; ++k, Sd *= 0.87)
        if (LayOut(C, Size, d, Sd, Room, labels)) return Sd;
    return 0;
}

void RysujWykresMomentow(Canvas& C, TSize Size, const TRafterDiagramAt& At, double S,
                         const TParametryObliczen& P, const TWynikiObliczen& R,
                         const TCommonColors& Colors, TPoint& Extent)
{
    const int XR = At.XR, YT = At.YT;
    const TDiagramRoom* Room = At.Room;
    C.Pen().Width = U(C, 1);
    C.Pen().Color = Colors[csWykresMomentow];
    C.Brush().SetStyle(TBrushStyle::bsClear);
    C.Font().Color = Colors[csWykresMomentow];
    Extent.Y = 0;

    const TDiagram d(C, XR, YT, S, P, R);
    double Sd = SkalaWykresu(C, XR, YT, S, P, R, Size);
    const int th = C.TextHeight("Ź");
    std::vector<TLabel> labels;
    // A diagram that keeps its room at no scale keeps its own, with its values where they
    // usually stand.
    if (Room) {
        const double fitted = DiagramScaleInRoom(C, Size, XR, YT, S, P, R, *Room);
        if (fitted > 0) {
            Sd = fitted;
            // The search discards its labels, so the layout is repeated at the scale it found.
            LayOut(C, Size, d, Sd, *Room, labels);
        } else {
            Room = nullptr;
        }
    }
    if (!Room)
        for (const auto& l : d.Labels(Sd)) labels.push_back(l.first);

    std::vector<TPoint> outline;
    outline.reserve(181);
    for (int j = 0; j <= 180; ++j) {
        const TPoint p = d.Outline(j, Sd);
        // Extent holds a top and a bottom y here, not yet a height; the top leaves one text height
        // above the outline.
        if (ValidCoord(p.Y)) {
            Extent.X = std::min(Extent.X, p.Y - th);
            Extent.Y = std::max(Extent.Y, p.Y);
        }
        outline.push_back(p);
    }
    C.Polygon(outline);

    for (const TLabel& l : labels) C.TextOut(l.At.X, l.At.Y, l.S);
}

void RysujWykresKrokwi(Canvas& C, TSize Size, const TParametryObliczen& P, const TWynikiObliczen& R,
                       const TRafterDiagramAt& At, double& S, const TCommonColors& Colors,
                       TPoint& Extent)
{
    const int YT = At.YT;
    Extent = {YT, Size.Cy - YT};
    if (S > 0 && std::isfinite(S) && R.Status == 0)
        RysujWykresMomentow(C, Size, At, S, P, R, Colors, Extent);
    C.Pen().Color = clBlack;
    C.Pen().Width = U(C, 2);
    C.Brush().SetColor(clWhite);
    C.Pen().Width = U(C, 1);
    C.Font().Color = clBlack;
    C.Brush().SetStyle(TBrushStyle::bsClear);

    const TRafterLengths L = RafterLengthsAlongSlope(P);
    const double a = Finite(double(P.RoofSlope)) * kRad;
    double y = YT + S * std::sin(a) * (L.Ld + L.Lg);
    if (double(P.CantileverLength) > 0) y += RoundI((U(C, 4) + 1) / std::cos(a));
    // Kept within the device range, so the sums below stay in int.
    const int yA =
        std::isfinite(y) ? RoundI(std::clamp(y, -double(kCoordLimit), double(kCoordLimit))) : YT;
    // After a drawn diagram Extent.Y is a bottom y; taking off the top, Extent.X, makes it a
    // height. The lower of support and diagram decides.
    if (yA + U(C, 15) > Extent.Y)
        Extent.Y = yA + U(C, 15) - Extent.X;
    else
        Extent.Y = Extent.Y + U(C, 5) - Extent.X;
}
