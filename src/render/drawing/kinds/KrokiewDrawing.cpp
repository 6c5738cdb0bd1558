/*
 * Draws the rafter with its supports, dimensions, reactions and moment diagram. MakeLayout comes
 * first: it fixes the scale and origin that the painting helpers read from TLayout. PaintKrokiew
 * shrinks the layout until the reactions fit, records what will be drawn as obstacles, tries
 * places for the slope's label against the diagram's scale, and then paints. PaintMember also
 * fills the blocks that place the reactions, so it must run before them. PaintKrokiewSchemat
 * paints the same body without results, and PaintKrokiewWMF runs PaintKrokiew on a metafile
 * canvas.
 */
#include "render/drawing/kinds/KrokiewDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "model/text/NumberFormat.h"

#include "render/drawing/DrawPrimitives.h"
#include "render/drawing/DrawingLayout.h"
#include "render/drawing/kinds/KrokiewDiagrams.h"

namespace {

constexpr double kRad = std::numbers::pi / 180.0;
constexpr double kBandDepth = 18;   // cm, square to the slope
constexpr double kBlockHalf = 6;    // cm, half the width of a support block
constexpr double kBlockHeight = 14; // cm

struct TLayout {
    double alpha = 0; // degrees
    double c = 1, s = 0, t = 0;
    double lw = 0, ld = 0, lg = 0; // m along the slope
    double Lw = 0, Ld = 0, Lg = 0; // m in plan
    double L = 0;                  // cm in plan, the band's length
    double Depth = kBandDepth;     // cm, the band's vertical depth
    double Scale = 0;
    // The ridge end of the band's top edge in pixels; M counts H to the left and V down from it.
    // With XR 400, YT 50 and Scale 0.5, M(200, 100) is (300, 100).
    int XR = 0, YT = 0;
    TSize Box; // the box left after the room for reactions

    TPoint M(double H, double V) const
    {
        return {DeviceCoord(XR - Scale * H), DeviceCoord(YT + Scale * V)};
    }
    // The point S cm along the top edge from the ridge end.
    TPoint OnTop(double S) const
    {
        return {DeviceCoord(XR - Scale * S * c), DeviceCoord(YT + Scale * S * s)};
    }
};

// The lengths, the scale and the origin; false when nothing can be drawn.
bool MakeLayout(const Canvas& C, TSize Size, const TParametryObliczen& P, bool Schemat,
                bool ShowReactions, TLayout& Lay, double Shrink = 1)
{
    Lay.alpha = double(P.RoofSlope);
    if (!std::isfinite(Lay.alpha)) return false;
    Lay.c = std::cos(Lay.alpha * kRad);
    Lay.s = std::sin(Lay.alpha * kRad);
    Lay.t = std::tan(Lay.alpha * kRad);
    // Written as a negation so that NaN fails too; a slope of 90 degrees stops here, before the
    // divisions by the cosine.
    if (!(Lay.c > 1e-6)) return false;
    // Both forms are filled whichever was entered: at 60 degrees an upper length of 3 gives lg = 6
    // and Lg = 3 when in plan, lg = 3 and Lg = 1.5 when along the slope.
    const double f = P.DimensionsInPlan == 1 ? 1.0 / Lay.c : 1.0;
    Lay.lw = double(P.CantileverLength) * f;
    Lay.ld = double(P.MiddleLength) * f;
    Lay.lg = double(P.UpperLength) * f;
    Lay.Lw = Lay.c * Lay.lw;
    Lay.Ld = Lay.c * Lay.ld;
    Lay.Lg = Lay.c * Lay.lg;
    Lay.L = 100 * (Lay.Lw + Lay.Ld + Lay.Lg);
    Lay.Depth = kBandDepth / Lay.c;
    // A cantilever under 8 cm is counted as 8, more than the 6 cm by which the lower support's
    // block reaches past its axis. One of 3 cm gives extra 5 and e 11.
    const double extra = 100 * Lay.Lw < 8 ? 8 - 100 * Lay.Lw : 0;
    const double e = 6 + extra;

    int W = Size.Cx, H = Size.Cy - U(C, 12);
    if (ShowReactions && !Schemat) {
        H -= U(C, 12);
        W -= U(C, 10);
    }
    Lay.Box = {W, H};
    const int m = U(C, 35);
    // The tighter direction decides: a level band of 600 cm without cantilever, in W 600 and H 300
    // with m 35, gets min(230 / 18, 530 / 614) = 0.86.
    Lay.Scale = Shrink *
                std::min((H - 2.0 * m) / (Lay.Depth + Lay.t * Lay.L), (W - 2.0 * m) / (Lay.L + e));
    if (!std::isfinite(Lay.Scale) || Lay.Scale <= 0 || !std::isfinite(Lay.L)) return false;
    Lay.XR = W - Div(W - RoundI(Lay.Scale * Lay.L), 2);
    Lay.YT = Div(H - RoundI(Lay.Scale * (Lay.Depth + Lay.t * Lay.L)), 2);
    // Added after scale and origin are set, so the scheme's band grows towards the eaves and its
    // ridge end stays put.
    if (Schemat) Lay.L += extra;
    return true;
}

struct TBlock {
    TPoint Bottom, Side; // the middle of the bottom edge and of the ridge-side edge
    bool Drawn = false;
};

void Quad(Canvas& C, TPoint A, TPoint B, TPoint D, TPoint E) { C.Polygon({A, B, D, E}); }

// The slope's label on the band's bottom edge, H cm in plan from the ridge end.
void PaintAngle(Canvas& C, const TLayout& Lay, double H)
{
    RysujOpisKata(C, Lay.M(H, Lay.Depth + Lay.t * H), U(C, 100), Lay.alpha);
}

// Where the slope's label usually stands: under the middle of the middle segment.
double UsualAngleAt(const TLayout& Lay) { return 100 * Lay.c * (Lay.ld / 2 + Lay.lg); }

// The rows of dimensions in plan (at DimY, -1 for the box's foot) and along the slope.
void PaintDimensions(Canvas& C, const TLayout& Lay, int DimY, bool PlanDims, bool SlopeDims)
{
    TRect r;
    if (PlanDims) {
        const int y = DimY == -1 ? Lay.Box.Cy - U(C, 5) : DimY;
        auto at = [&](double H) { return TPoint{DeviceCoord(Lay.XR - Lay.Scale * H), y}; };
        // Without a cantilever or an upper segment that part of the row is left out; the middle
        // one is drawn even at zero length.
        if (Lay.Lw > 0)
            RysujWymiarPoziomy(C, at(100 * (Lay.Lg + Lay.Ld + Lay.Lw)), at(100 * (Lay.Lg + Lay.Ld)),
                               FormatFloat("0.00", Lay.Lw), 'L', r);
        RysujWymiarPoziomy(C, at(100 * Lay.Lg), at(100 * (Lay.Lg + Lay.Ld)),
                           FormatFloat("0.00", Lay.Ld), 'L', r);
        if (Lay.Lg > 0)
            RysujWymiarPoziomy(C, at(100 * Lay.Lg), {Lay.XR, y}, FormatFloat("0.00", Lay.Lg), 'R',
                               r);
    }
    if (SlopeDims) {
        const double lg = 100 * Lay.lg, ld = 100 * Lay.ld, lw = 100 * Lay.lw;
        if (Lay.lg > 0)
            RysujWymiarUkosny(C, Lay.OnTop(lg), Lay.OnTop(0), 35, FormatFloat("0.00", Lay.lg), 'C',
                              r);
        if (Lay.ld > 0)
            RysujWymiarUkosny(C, Lay.OnTop(lg + ld), Lay.OnTop(lg), 35, FormatFloat("0.00", Lay.ld),
                              'C', r);
        if (Lay.lw > 0)
            RysujWymiarUkosny(C, Lay.OnTop(lg + ld + lw), Lay.OnTop(lg + ld), 35,
                              FormatFloat("0.00", Lay.lw), 'C', r);
    }
}

// The band, the supports and the splice.
void PaintMember(Canvas& C, const TLayout& Lay, const TDaneDodatkowe& X, unsigned char Splice,
                 const TCommonColors& Colors, std::array<TBlock, 3>& Blocks, TRect& Bounds)
{
    C.Brush().SetColor(Colors[csDWypelnienie]);
    C.Pen().Color = clBtnText;
    C.Pen().Width = U(C, 1);
    const double L = Lay.L, D = Lay.Depth, t = Lay.t;
    const TPoint band[] = {Lay.M(0, 0), Lay.M(0, D), Lay.M(L, t * L + D), Lay.M(L, t * L)};
    Quad(C, band[0], band[1], band[2], band[3]);
    Bounds = {band[0].X, band[0].Y, band[0].X, band[0].Y};
    for (const TPoint& p : band) ExtendRect(Bounds, p);

    auto block = [&](int Index, double x) {
        // The block's level top sits 3 cos α cm above the band's underside at the eaves-side edge,
        // so the block, painted after the band, overlaps it there: by 2.6 cm at 30 degrees.
        const double G = D + t * (x + kBlockHalf) - 3 * Lay.c;
        Quad(C, Lay.M(x - kBlockHalf, G), Lay.M(x - kBlockHalf, G + kBlockHeight),
             Lay.M(x + kBlockHalf, G + kBlockHeight), Lay.M(x + kBlockHalf, G));
        Blocks[std::size_t(Index)] = {Lay.M(x, G + kBlockHeight),
                                      Lay.M(x - kBlockHalf, G + kBlockHeight / 2), true};
    };
    // Index 0 is the lower support, 1 the one between middle and upper segment, 2 the ridge end;
    // the reaction arrays are read with the same indices. With a free top end entry 2 is not
    // written.
    if (X.TopEndFree == 0) block(2, 0);
    block(1, 100 * Lay.Lg);
    if (Splice == 1) {
        const double x = 100 * Lay.Lg;
        const TPoint a = Lay.M(x, t * x), b = Lay.M(x, t * x + D);
        C.MoveTo(a.X, a.Y);
        C.LineTo(b.X, b.Y);
    }
    block(0, 100 * (Lay.Lg + Lay.Ld));
    C.Brush().SetStyle(TBrushStyle::bsClear);
}

// The member, the dimension lines and the slope label AngleAt cm in plan from the ridge
// (none when negative).
void PaintBody(Canvas& C, const TLayout& Lay, const TDaneDodatkowe& X, const TRafterView& View,
               const TCommonColors& Colors, bool PlanDims, bool SlopeDims, double AngleAt,
               std::array<TBlock, 3>& Blocks, TRect& Bounds)
{
    PaintMember(C, Lay, X, View.Splice, Colors, Blocks, Bounds);
    PaintDimensions(C, Lay, View.DimY, PlanDims, false);
    if (Lay.alpha > 0 && AngleAt >= 0) PaintAngle(C, Lay, AngleAt);
    PaintDimensions(C, Lay, View.DimY, false, SlopeDims);
}

double Finite(double V) { return std::isfinite(V) ? V : 0.0; }

} // namespace

void PaintKrokiew(Canvas& C, TSize Size, const TParametryObliczen& P, const TDaneDodatkowe& X,
                  const TWynikiObliczen& R, const TCommonColors& Colors, const TRafterView& View,
                  TRafterExtent& Extent)
{
    const bool reactions = View.ShowReactions && R.Status == 0;
    // One reference for vertical and horizontal values at all supports, so the arrows are drawn
    // against the same maximum.
    double refMax = 0;
    for (const auto* a : {&R.ReactionVMax, &R.ReactionVMin, &R.ReactionHMax, &R.ReactionHMin})
        for (const double v : *a) refMax = std::max(refMax, std::abs(Finite(v)));
    auto paintReaction = [&](Canvas& On, const TBlock& B, std::size_t I) {
        PaintReakcja(On, B.Bottom.X, B.Bottom.Y + U(On, 2), R.ReactionVMax[I], R.ReactionVMin[I],
                     refMax, 2, Colors[csReakcje]);
        PaintReakcjaPozioma(On, B.Side.X + U(On, 2), B.Side.Y, R.ReactionHMax[I],
                            R.ReactionHMin[I], refMax, 2, Colors[csReakcjeH]);
    };
    TLayout lay;
    std::array<TBlock, 3> blocks;
    const int th = C.TextHeight("0");
    auto dimRowTop = [&](const TLayout& L) {
        // Top of the dimension row with its text: y 300, a text height of 14, U(5) = 5 and U(2) =
        // 2 give 284.
        return (View.DimY == -1 ? L.Box.Cy - U(C, 5) : View.DimY) - std::max(th, U(C, 5)) - U(C, 2);
    };
    // The reactions' arrows and values stand inside the box and above the row of
    // dimensions: the rafter is drawn smaller until they do.
    for (double shrink = 1;; shrink *= 0.92) {
        if (!MakeLayout(C, Size, P, false, View.ShowReactions, lay, shrink)) return;
        if (!reactions) break;
        TRect body;
        MeasureDrawn(
            C, [&](Canvas& M) { PaintMember(M, lay, X, View.Splice, Colors, blocks, body); }, body);
        bool fits = true;
        for (std::size_t i = 0; i < 3; ++i) {
            // With no upper segment supports 1 and 2 stand on the same place, so only the reaction
            // of support 1 is shown.
            if (!blocks[i].Drawn || (i == 2 && lay.lg <= 0)) continue;
            TRect r;
            if (!MeasureDrawn(C, [&](Canvas& M) { paintReaction(M, blocks[i], i); }, r)) continue;
            fits = fits && r.Left >= 0 && r.Top >= 0 && r.Right <= Size.Cx &&
                   r.Bottom <= dimRowTop(lay);
        }
        if (fits || shrink < 0.3) break;
    }
    // What the diagram keeps clear of.
    const int yt = lay.YT + RoundI(lay.Scale * 9 / lay.c);
    TDiagramRoom room;
    room.EdgeAt = lay.M(0, 0);
    room.AboveLimit = U(C, 35) - U(C, 5) - U(C, 2);
    room.BottomY = dimRowTop(lay);
    // Kept apart from Drawn because the diagram may cross the member while its values may not.
    room.Member = RecordDrawn(C, [&](Canvas& M) {
        TRect b;
        PaintMember(M, lay, X, View.Splice, Colors, blocks, b);
    });
    room.Drawn = RecordDrawn(C, [&](Canvas& M) {
        PaintDimensions(M, lay, View.DimY, true, true);
        PaintLegenda(M, 10, 1, {.Mo = true, .R = reactions}, Colors);
        if (reactions) {
            paintReaction(M, blocks[0], 0);
            paintReaction(M, blocks[1], 1);
            if (X.TopEndFree == 0 && lay.lg > 0) paintReaction(M, blocks[2], 2);
        }
    });
    // The slope's label goes where it leaves the diagram largest: under the middle
    // segment, or else under the cantilever or the upper segment.
    double angleAt = UsualAngleAt(lay);
    if (lay.alpha > 0 && R.Status == 0 && lay.Scale > 0) {
        std::vector<double> spots;
        // The usual place comes first. With ld 4 and lg 2 at zero slope the spots are 400, 320,
        // 480, 260 and 540 cm from the ridge end.
        for (const double f : {0.5, 0.3, 0.7, 0.15, 0.85}) spots.push_back(100 * lay.c * (lay.ld * f + lay.lg));
        for (const double f : {0.5, 0.25}) {
            if (lay.lw > 0) spots.push_back(100 * lay.c * (lay.lw * f + lay.ld + lay.lg));
            if (lay.lg > 0) spots.push_back(100 * lay.c * lay.lg * (1 - f));
        }
        // Below zero, so that the first clear spot is taken even when the diagram fits at no scale
        // there and the search returns 0. If no spot is clear, the usual place stays.
        double best = -1;
        for (const double h : spots) {
            const TDrawnShapes label = RecordDrawn(C, [&](Canvas& M) { PaintAngle(M, lay, h); });
            bool clear = true;
            for (const auto& t : label.Texts) {
                TRect b{t[0].X, t[0].Y, t[0].X, t[0].Y};
                for (const TPoint& q : t) ExtendRect(b, q);
                clear = clear && b.Left >= 0 && b.Top >= 0 && b.Right <= lay.Box.Cx &&
                        b.Bottom <= room.BottomY && !room.Drawn.Meet(b);
            }
            for (const auto& l : label.Lines) clear = clear && !room.Drawn.Meet(l[0], l[1]);
            if (!clear) continue;
            // A copy, so a label tried at one spot does not block the next.
            TDiagramRoom with = room;
            with.Drawn.Add(label);
            // Only a spot that leaves a larger scale counts: the search stops below it.
            const double above =
                best > 0 ? best * 1.0001 : -std::numeric_limits<double>::infinity();
            const double s =
                DiagramScaleInRoom(C, lay.Box, lay.XR, yt, lay.Scale, P, R, with, above);
            // The factor makes an equal scale lose, so the earlier spot stays.
            if (s > best * 1.0001) {
                best = s;
                angleAt = h;
            }
        }
    }
    blocks = {};
    PaintBody(C, lay, X, View, Colors, true, true, angleAt, blocks, Extent.Bounds);
    TRect slopeDims;
    if (MeasureDrawn(
            C, [&](Canvas& M) { PaintDimensions(M, lay, View.DimY, false, true); }, slopeDims))
        Extent.DimensionsTop = slopeDims.Top;
    // The room was recorded before the label's place was known, so the label is added now;
    // otherwise the diagram could run through it.
    if (lay.alpha > 0)
        room.Drawn.Add(RecordDrawn(C, [&](Canvas& M) { PaintAngle(M, lay, angleAt); }));
    double scale = lay.Scale;
    TPoint extent;
    RysujWykresKrokwi(C, lay.Box, P, R, {lay.XR, yt, &room}, scale, Colors, extent);

    if (reactions) {
        paintReaction(C, blocks[0], 0);
        paintReaction(C, blocks[1], 1);
        if (X.TopEndFree == 0 && lay.lg > 0) paintReaction(C, blocks[2], 2);
    }
    PaintLegenda(C, 10, 1, {.Mo = true, .R = reactions}, Colors);
}

void PaintKrokiewSchemat(Canvas& C, TSize Size, const TParametryObliczen& P,
                         const TDaneDodatkowe& X, unsigned char Splice, const TCommonColors& Colors,
                         TPoint& EavesTop, TPoint& RidgeTop, TPoint& /*Unused1*/,
                         TPoint& /*Unused2*/)
{
    TLayout lay;
    // When no layout can be made, EavesTop and RidgeTop keep the caller's values.
    if (!MakeLayout(C, Size, P, true, false, lay)) return;
    std::array<TBlock, 3> blocks;
    TRect bounds;
    // One set of dimensions only, the kind in which the lengths were given.
    const bool plan = P.DimensionsInPlan == 1;
    PaintBody(C, lay, X, {.Splice = Splice}, Colors, plan, !plan, UsualAngleAt(lay), blocks,
              bounds);
    RidgeTop = lay.M(0, 0);
    // L already includes the stretch added to a short cantilever, so this is the end as drawn.
    EavesTop = lay.M(lay.L, lay.t * lay.L);
}

void PaintKrokiewWMF(Picture& Meta, const TParametryObliczen& P, const TDaneDodatkowe& X, double W,
                     double H, const TWynikiObliczen& R, const TCommonColors& Colors,
                     bool ShowReactions)
{
    // The picture comes first: its pixel size is the box handed to PaintKrokiew. The extents are
    // not passed back to the caller.
    Meta = MakeMetafileFormPicture(W, H);
    PictureCanvas canvas(Meta);
    SetMetafileFormState(canvas);
    TRafterExtent drawn;
    PaintKrokiew(canvas, {Meta.Width(), Meta.Height()}, P, X, R, Colors,
                 {.ShowReactions = ShowReactions}, drawn);
}
