/*
 * Draws the loads on a roof purlin in a section along the slope, and small pictures of the
 * purlin's position and of the insulation range. PaintPurlinScheme picks the load values and
 * labels for a page and hands them to one of three painters by the position. A painter first asks
 * MakeFrame for a scale and an origin, gives up if there is none, and then places the rafter
 * through that Frame. Painting order matters, since filled shapes cover what lies under them:
 * rafter first, then the load bands, then the purlin. The small pictures reuse Frame and its
 * blocks at a fixed slope, without load values.
 */
#include "render/drawing/kinds/PlatewObcDrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/text/NumberFormat.h"

#include "render/drawing/DrawPrimitives.h"
#include "render/drawing/DrawingLayout.h"
#include "render/drawing/ObciazeniaDrawing.h"

namespace {

constexpr double kRafterDepth = 18.0; // cm across the slope, whatever the real section

// The frame of a scheme: scale and placement of the rafter's upper end.
struct Frame {
    double s = 0, tn = 0, cs = 1, dB = 0; // px per cm, tan, cos, bottom edge depth (cm)
    int XR = 0, YT = 0, Hp = 0;
    // The default lets the rafter fall to the left. A copy with Sign = 1 is the opposite slope
    // with the same ridge, scale and depth.
    int Sign = -1; // screen x = XR + Sign · Round(s · x)

    int X(double x) const { return XR + Sign * DeviceCoord(s * x); }
    // x runs horizontally from the upper end and d straight down from the top edge, so d = 0 is
    // the top edge and d = dB the underside. At 30 degrees x = 100 lies 57.7 cm lower than x = 0.
    TPoint P(double x, double d) const { return {X(x), YT + DeviceCoord(s * (x * tn + d))}; }
    // Corners of a block w × h cm centred at x = c: reaches 3·cosθ into the rafter.
    std::vector<TPoint> Block(double c, double w, double h) const
    {
        // The block's top is level and set by its downhill corner. At 30 degrees a block 18 wide
        // at c = 100 has that corner at 109, where the underside is at 62.9 + 20.8 = 83.7; less 3
        // cos = 2.6 the top comes to 81.1.
        const double base = tn * (c + w / 2) + dB - 3 * cs;
        const int top = YT + DeviceCoord(s * base), bottom = YT + DeviceCoord(s * (base + h));
        const int x1 = X(c - w / 2), x2 = X(c + w / 2);
        // With Sign = -1 this order is right top, left top, left bottom, right bottom, and callers
        // index it so; with Sign = 1 left and right change places.
        return {{x1, top}, {x2, top}, {x2, bottom}, {x1, bottom}};
    }
};

bool MakeFrame(const Canvas& C, TSize Size, double Alpha, double Lh, double LDepth, int Ut,
               Frame& F)
{
    if (!(Lh > 0) || !std::isfinite(Lh) || !std::isfinite(LDepth) || !std::isfinite(Alpha))
        return false;
    const double th = Alpha * std::numbers::pi / 180.0;
    F.tn = std::tan(th);
    F.cs = std::cos(th);
    // Past 90 degrees the cosine is negative and would make the depth dB negative as well.
    if (!(F.cs > 0)) return false;
    F.dB = kRafterDepth / F.cs;
    F.Hp = Size.Cy - U(C, 20);
    const double D = F.tn * LDepth + F.dB;
    // The smaller of two scales: Lh into the width less 25 units a side, and the drop over LDepth
    // plus the rafter's depth into the height left below the strip Ut, which is kept for the
    // loads.
    F.s = std::min((Size.Cx - 2 * U(C, 25)) / Lh, (F.Hp - U(C, 35) - Ut) / D);
    if (!std::isfinite(F.s) || F.s <= 0) return false;
    F.YT = Ut + Div(F.Hp - Ut - DeviceCoord(F.s * (F.tn * Lh + F.dB)), 2);
    F.XR = Size.Cx - Div(Size.Cx - DeviceCoord(F.s * Lh), 2);
    return true;
}

void Start(Canvas& C)
{
    C.Brush().SetColor(clOlive);
    C.Pen().Color = clBtnText;
    C.Pen().Width = U(C, 1);
}

void Finish(Canvas& C, TSize Size, TPoint SlopeAt, double Alpha)
{
    if (Alpha > 0) RysujOpisKata(C, SlopeAt, U(C, 50), Alpha);
    PaintOsie(C, Size, "y", "z");
}

// q goes in twice, once for either end, so the load is uniform. The last value is the one to
// measure it against: q itself for a load shown on its own scale, or a maximum shared by several
// bands. AtBase is set for the insulation under the rafter.
void Band(Canvas& C, TPoint A, TPoint B, int Offset, double q, double qMax, bool Follow,
          const TCommonColors& Colors, bool AtBase = false)
{
    const TColor color = Colors[csObciazenieCiagle];
    if (AtBase)
        RysujObcTrapez2(C, A, B, Offset, {1, 0, 1, q, q, qMax}, 3, 0, Follow, color);
    else
        RysujObcTrapez(C, A, B, Offset, {1, 0, 1, q, q, qMax}, 3, 0, Follow, color);
}

// Loads of the routines with one slope (steps shared by the inner and the edge purlin).
void SlopeLoads(Canvas& C, const Frame& F, int Page, double Lh, double l2, double q1, double q2,
                int Range, const TCommonColors& Colors)
{
    // T points lie on the top edge and B points on the underside, 0 at the upper end and 1 at the
    // lower. E is the underside at the purlin, where ranges 0 and 1 split the rafter; range 3
    // draws no insulation.
    const TPoint T0 = F.P(0, 0), B0 = F.P(0, F.dB), T1 = F.P(Lh, 0), B1 = F.P(Lh, F.dB);
    const TPoint E = F.P(100 * l2, F.dB);
    if (Page == 0) {
        Band(C, T0, T1, 5, q1, q1, false, Colors);
        if (q2 > 0) {
            if (Range == 0)
                Band(C, E, B1, -30, q2, q2, false, Colors, true);
            else if (Range == 1)
                Band(C, B0, E, -30, q2, q2, false, Colors, true);
            else if (Range == 2)
                Band(C, B0, B1, -30, q2, q2, false, Colors, true);
        }
    } else if (Page == 1) {
        // The snow band lies level at the height of the upper end instead of following the rafter.
        Band(C, T0, {T1.X, T0.Y}, 5, q1, q1, false, Colors);
    } else if (Page == 2) {
        if (q1 == 0 && q2 == 0) {
            Band(C, T0, T1, 5, 0, 0, true, Colors);
        } else {
            // Pressure shows on the top edge if positive, suction on the underside if negative.
            // With 0.4 and -0.6 both bands are measured against 0.6, so their sizes can be
            // compared.
            const double qMax = std::max(std::fabs(q1), std::fabs(q2));
            if (q1 > 0) Band(C, T0, T1, 5, q1, qMax, true, Colors);
            if (q2 < 0) Band(C, B0, B1, -5, q2, qMax, true, Colors);
        }
    }
}

// Arrows of the force on a purlin block: Z down on the top edge from RightTop to LeftTop,
// Y on the side edge.
void Arrows(Canvas& C, TPoint ZFrom, TPoint ZTo, TPoint YFrom, TPoint YTo,
            const std::string& LabelZ, const std::string& LabelY, const TCommonColors& Colors)
{
    if (!LabelZ.empty()) RysujSileSkupiona(C, ZFrom, ZTo, 2, 1, LabelZ, 0, Colors[csSila]);
    if (!LabelY.empty()) RysujSileSkupiona(C, YFrom, YTo, 2, 1, LabelY, 90, Colors[csSila]);
}

std::string Metres(double L) { return FormatFloat("0.00", L); }

} // namespace

void PaintPlatewObc(Canvas& C, TSize Size, const TPurlinRoof& Roof, double q1, double q2,
                    bool ExtendLower, bool ExtendUpper, const TCommonColors& Colors)
{
    const double Lh = 100 * (Roof.l1 + Roof.l2);
    Frame F;
    if (!MakeFrame(C, Size, Roof.Alpha, Lh, Lh, U(C, 50), F)) return;
    Start(C);
    // The rafter runs past an upper support by a fifth of l2 but at least 50 cm: l2 = 2 gives 50,
    // l2 = 4 gives 80. The lower end runs on by a fifth of l1, without a minimum.
    const double M = std::max(20 * Roof.l2, 50.0);
    const double xU = ExtendUpper ? -M : 0;
    const double xL = ExtendLower ? 100 * (1.2 * Roof.l1 + Roof.l2) : Lh;
    C.Polygon({F.P(xU, 0), F.P(xU, F.dB), F.P(xL, F.dB), F.P(xL, 0)});

    SlopeLoads(C, F, Roof.Page, Lh, Roof.l2, q1, q2, Roof.InsulationRange, Colors);

    C.Brush().SetColor(clOlive);
    if (ExtendUpper) {
        C.Polygon(F.Block(0, 12, 14));
    } else {
        // The rafter of the other slope, mirrored about the ridge.
        const int xm = F.XR + DeviceCoord(F.s * M);
        C.Polygon({{F.XR, F.YT},
                   {F.XR, F.YT + DeviceCoord(F.s * F.dB)},
                   {xm, F.YT + DeviceCoord(F.s * (F.tn * M + F.dB))},
                   {xm, F.YT + DeviceCoord(F.s * F.tn * M)}});
    }
    if (ExtendLower) C.Polygon(F.Block(Lh, 12, 14));

    C.Brush().SetColor(Colors[csDWypelnienie]);
    const std::vector<TPoint> purlin = F.Block(100 * Roof.l2, 18, 24);
    C.Polygon(purlin);
    // Corners: [0] right top, [1] left top, [2] left bottom.
    Arrows(C, purlin[0], purlin[1], purlin[1], purlin[2], Roof.LabelZ, Roof.LabelY, Colors);

    C.Brush().SetStyle(TBrushStyle::bsClear);
    const int yd = F.Hp - U(C, 5);
    TRect r;
    if (Roof.l1 > 0)
        RysujWymiarPoziomy(C, {F.X(Lh), yd}, {F.X(100 * Roof.l2), yd}, Metres(Roof.l1), 'L', r);
    RysujWymiarPoziomy(C, {F.XR, yd}, {F.X(100 * Roof.l2), yd}, Metres(Roof.l2), 'L', r);
    Finish(C, Size, F.P(50 * (Roof.l1 + Roof.l2), F.dB), Roof.Alpha);
}

void PaintPlatewKalenicowaObc(Canvas& C, TSize Size, const TPurlinRoof& Roof, double qL, double qR,
                              double q3, const TCommonColors& Colors)
{
    const double Lh = 100 * (Roof.l1 + Roof.l2);
    Frame L;
    // Both slopes fall from one ridge, so the width needs the sum of the halves but the height
    // just the longer one.
    if (!MakeFrame(C, Size, Roof.Alpha, Lh, std::max(100 * Roof.l1, 100 * Roof.l2), U(C, 75), L))
        return;
    // Centres the two rafters, drawn 1.2 times their length. For l1 = 2 and l2 = 4 they reach 240
    // left and 480 right, so the ridge goes 120 cm left of the middle and both ends are 360 from
    // it.
    L.XR = Div(Size.Cx, 2) - Div(DeviceCoord(L.s * 120 * (Roof.l2 - Roof.l1)), 2);
    Frame R = L;
    R.Sign = 1;
    Start(C);
    C.Polygon({L.P(0, 0), L.P(0, L.dB), L.P(120 * Roof.l1, L.dB), L.P(120 * Roof.l1, 0)});
    C.Polygon({R.P(0, 0), R.P(0, R.dB), R.P(120 * Roof.l2, R.dB), R.P(120 * Roof.l2, 0)});

    const TPoint R0{L.XR, L.YT}, Rb{L.XR, L.YT + DeviceCoord(L.s * L.dB)};
    const TPoint TL = L.P(100 * Roof.l1, 0), BL = L.P(100 * Roof.l1, L.dB);
    const TPoint TR = R.P(100 * Roof.l2, 0), BR = R.P(100 * Roof.l2, R.dB);
    // The larger value goes to the longer slope.
    if (Roof.l1 < Roof.l2 && qL > qR) std::swap(qL, qR);
    const double qMax = std::max(std::fabs(qL), std::fabs(qR));
    if (Roof.Page == 0) {
        Band(C, R0, TL, 5, qL, qMax, false, Colors);
        Band(C, TR, R0, 5, qR, qMax, false, Colors);
        // Ranges 1 and 2 look the same here: the underside of both slopes from the ridge to the
        // outer supports.
        if (q3 > 0 && (Roof.InsulationRange == 1 || Roof.InsulationRange == 2)) {
            Band(C, Rb, BL, -30, q3, q3, false, Colors, true);
            Band(C, BR, Rb, -30, q3, q3, false, Colors, true);
        }
    } else if (Roof.Page == 1) {
        Band(C, R0, {TL.X, R0.Y}, 5, qL, qMax, false, Colors);
        Band(C, {TR.X, R0.Y}, R0, 5, qR, qMax, false, Colors);
    } else if (Roof.Page == 2) {
        // The left slope has two wind values, placed by their sign: 0.3 goes on the top edge, -0.5
        // on the underside, and 0 draws nothing.
        for (double q : {qL, q3}) {
            if (q > 0) Band(C, R0, TL, 5, q, qMax, true, Colors);
            if (q < 0) Band(C, Rb, BL, -5, q, qMax, true, Colors);
        }
        if (qR > 0) Band(C, R0, TR, 5, qR, qMax, true, Colors);
        if (qR < 0) Band(C, BR, Rb, -5, qR, qMax, true, Colors);
    }

    C.Brush().SetColor(Colors[csDWypelnienie]);
    // The formula of Block for c = 0 and a width of 18. At the ridge both upper corners are
    // downhill corners, one on either slope, so the purlin is built evenly about XR from a half
    // width rounded once.
    const double base = 9 * L.tn + L.dB - 3 * L.cs;
    const int top = L.YT + DeviceCoord(L.s * base), bottom = L.YT + DeviceCoord(L.s * (base + 24));
    const int half = DeviceCoord(L.s * 9);
    const TPoint lt{L.XR - half, top}, rt{L.XR + half, top}, rb{L.XR + half, bottom};
    C.Polygon({lt, rt, rb, {L.XR - half, bottom}});
    Arrows(C, lt, rt, rt, rb, Roof.LabelZ, Roof.LabelY, Colors);

    C.Brush().SetColor(clOlive);
    C.Polygon(R.Block(100 * Roof.l2, 12, 14));
    C.Polygon(L.Block(100 * Roof.l1, 12, 14));

    C.Brush().SetStyle(TBrushStyle::bsClear);
    const int yd = L.Hp - U(C, 5);
    TRect r;
    RysujWymiarPoziomy(C, {L.X(100 * Roof.l1), yd}, {L.XR, yd}, Metres(Roof.l1), 'L', r);
    RysujWymiarPoziomy(C, {L.XR, yd}, {R.X(100 * Roof.l2), yd}, Metres(Roof.l2), 'R', r);
    Finish(C, Size, L.P(50 * Roof.l1, L.dB), Roof.Alpha);
}

void PaintPlatewSkrajnaObc(Canvas& C, TSize Size, const TPurlinRoof& Roof, double q1, double q2,
                           const TCommonColors& Colors)
{
    // The edge purlin sits at the upper end and the other support at l2; l1 plays no part.
    const double Lh = 100 * Roof.l2;
    Frame F;
    if (!MakeFrame(C, Size, Roof.Alpha, Lh, Lh, U(C, 50), F)) return;
    Start(C);
    const double M = std::max(20 * Roof.l2, 50.0);
    C.Polygon({F.P(0, 0), F.P(0, F.dB), F.P(Lh + M, F.dB), F.P(Lh + M, 0)});

    // There is no segment above the purlin, so ranges other than 3 mean the whole rafter. Passing
    // 0 on would give a band of no length, because E falls on the lower end.
    SlopeLoads(C, F, Roof.Page, Lh, Roof.l2, q1, q2, Roof.InsulationRange == 3 ? 3 : 2, Colors);

    C.Brush().SetColor(clOlive);
    C.Polygon(F.Block(Lh, 12, 14));
    C.Brush().SetColor(Colors[csDWypelnienie]);
    const std::vector<TPoint> purlin = F.Block(0, 18, 24);
    C.Polygon(purlin);
    Arrows(C, purlin[0], purlin[1], purlin[1], purlin[2], Roof.LabelZ, Roof.LabelY, Colors);

    C.Brush().SetStyle(TBrushStyle::bsClear);
    const int yd = F.Hp - U(C, 5);
    TRect r;
    RysujWymiarPoziomy(C, {F.X(Lh), yd}, {F.XR, yd}, Metres(Roof.l2), 'L', r);
    Finish(C, Size, F.P(50 * Roof.l2, F.dB), Roof.Alpha);
}

void PaintPurlinScheme(Canvas& C, TSize Size, const TPurlinSchemeInput& In,
                       const TCommonColors& Colors)
{
    static const char* const kLabels[3] = {"G%Dk,z%N", "S%Dk,z%N", "W%Dk,z%N"};
    // Has to come before kLabels is indexed with the page.
    if (In.Page < 0 || In.Page > 2) return;
    const std::string z = kLabels[In.Page], y = In.Page == 2 ? "W%Dk,y%N" : "";
    double q1 = In.DeadLoad, q2 = In.Insulation;
    if (In.Page == 1) q1 = In.Snow;
    if (In.Page == 2) {
        q1 = In.Pressure;
        q2 = In.Suction;
    }
    const TPurlinRoof roof{In.Page, In.Alpha, In.l1, In.l2, In.InsulationRange, z, y};
    switch (In.Position) {
    case 0:
    case 1:
    case 2:
    case 3:
        // The two flags turn the position into rafter ends: 0 runs on at the lower end, 1 at both,
        // 2 at the upper, 3 at neither.
        PaintPlatewObc(C, Size, roof, q1, q2, In.Position < 2, In.Position == 1 || In.Position == 2,
                       Colors);
        break;
    case 4: {
        double qL = In.DeadLoad, qR = In.DeadLoad, q3 = In.Insulation;
        if (In.Page == 1) {
            qL = In.SnowLeft;
            qR = In.SnowRight;
        } else if (In.Page == 2) {
            qL = In.Windward1;
            qR = In.Leeward;
            q3 = In.Windward2;
        }
        PaintPlatewKalenicowaObc(C, Size, roof, qL, qR, q3, Colors);
        break;
    }
    case 5:
        PaintPlatewSkrajnaObc(C, Size, roof, q1, q2, Colors);
        break;
    default:
        break;
    }
}

namespace {

// A picture's frame: the rafter of Lh cm at 30 degrees filling Size with a margin of 2 px.
Frame PictureFrame(TSize Size, double Lh, double Beyond)
{
    Frame F;
    const double th = 30 * std::numbers::pi / 180.0;
    F.tn = std::tan(th);
    F.cs = std::cos(th);
    F.dB = kRafterDepth / F.cs;
    const double w = Lh + 2 * Beyond, d = F.tn * w + F.dB + 34;
    F.s = std::min((Size.Cx - 4) / w, (Size.Cy - 4) / d);
    // Catches NaN too; with a scale of 0 the shapes shrink to a point instead of turning over.
    if (!(F.s > 0)) F.s = 0;
    // Moves the upper end in by Beyond and down by the drop over that length, so a rafter drawn
    // from x = -Beyond starts 2 px from the right and the top.
    F.XR = Size.Cx - 2 - DeviceCoord(F.s * Beyond);
    F.YT = 2 + DeviceCoord(F.s * F.tn * Beyond);
    return F;
}

} // namespace

void PaintPurlinPositionPicture(Canvas& C, TSize Size, int Position, TColor Fill)
{
    if (Position < 0 || Position > 5 || Size.Cx <= 4 || Size.Cy <= 4) return;
    C.Pen().Color = clBtnText;
    C.Pen().Width = 1;
    const double l = 100, M = 30; // segments of 1 m, ends beyond the supports 0,3 m
    if (Position == 4) {
        // Fitted to half the width, this frame supplies the scale and the slope; its origin is
        // replaced, as the ridge belongs in the middle at the top.
        Frame L = PictureFrame({Size.Cx / 2 + 2, Size.Cy}, l, M);
        L.XR = Size.Cx / 2;
        L.YT = 2;
        Frame R = L;
        R.Sign = 1;
        C.Brush().SetColor(clOlive);
        C.Polygon({L.P(0, 0), L.P(0, L.dB), L.P(l + M, L.dB), L.P(l + M, 0)});
        C.Polygon({R.P(0, 0), R.P(0, R.dB), R.P(l + M, R.dB), R.P(l + M, 0)});
        C.Polygon(L.Block(l, 12, 14));
        C.Polygon(R.Block(l, 12, 14));
        C.Brush().SetColor(Fill);
        const double base = 9 * L.tn + L.dB - 3 * L.cs;
        const int half = DeviceCoord(L.s * 9), top = L.YT + DeviceCoord(L.s * base);
        C.Polygon({{L.XR - half, top},
                   {L.XR + half, top},
                   {L.XR + half, top + DeviceCoord(L.s * 24)},
                   {L.XR - half, top + DeviceCoord(L.s * 24)}});
        return;
    }
    const bool edge = Position == 5;
    const double Lh = edge ? l : 2 * l;
    // These conditions match the flags that PaintPurlinScheme passes for the same positions, and
    // the two places have to change together.
    const bool lower = Position < 2 || edge, upper = Position == 1 || Position == 2;
    Frame F = PictureFrame(Size, Lh, M);
    C.Brush().SetColor(clOlive);
    const double xU = upper ? -M : 0, xL = lower ? Lh + M : Lh;
    C.Polygon({F.P(xU, 0), F.P(xU, F.dB), F.P(xL, F.dB), F.P(xL, 0)});
    if (!upper && !edge) {
        // The ridge: the other slope's rafter.
        const int xm = F.XR + DeviceCoord(F.s * M);
        C.Polygon({{F.XR, F.YT},
                   {F.XR, F.YT + DeviceCoord(F.s * F.dB)},
                   {xm, F.YT + DeviceCoord(F.s * (F.tn * M + F.dB))},
                   {xm, F.YT + DeviceCoord(F.s * F.tn * M)}});
    }
    if (upper) C.Polygon(F.Block(0, 12, 14));
    if (lower) C.Polygon(F.Block(Lh, 12, 14));
    C.Brush().SetColor(Fill);
    C.Polygon(F.Block(edge ? 0 : l, 18, 24));
}

void PaintInsulationRangePicture(Canvas& C, TSize Size, int Range, bool EdgePurlin, TColor Fill)
{
    if (Range < 0 || Range > 3 || Size.Cx <= 4 || Size.Cy <= 4) return;
    C.Pen().Color = clBtnText;
    C.Pen().Width = 1;
    const double l = 100, Lh = EdgePurlin ? l : 2 * l;
    Frame F = PictureFrame(Size, Lh, 10);
    C.Brush().SetColor(clOlive);
    C.Polygon({F.P(0, 0), F.P(0, F.dB), F.P(Lh, F.dB), F.P(Lh, 0)});
    C.Brush().SetColor(Fill);
    const double purlin = EdgePurlin ? 0 : l;
    // The band under the loaded part of the rafter: lower segment, upper segment, all.
    double from = 0, to = 0;
    if (EdgePurlin) {
        // Follows the rule of PaintPlatewSkrajnaObc: with an edge purlin the ranges other than 3
        // cover the whole rafter.
        if (Range != 3) to = Lh;
    } else if (Range == 0) {
        from = purlin;
        to = Lh;
    } else if (Range == 1) {
        to = purlin;
    } else if (Range == 2) {
        to = Lh;
    }
    // Range 3 leaves both ends at 0, so no band is drawn.
    if (to > from)
        C.Polygon({F.P(from, F.dB), F.P(to, F.dB), F.P(to, F.dB + 30), F.P(from, F.dB + 30)});
    C.Brush().SetColor(clBtnText);
    C.Polygon(F.Block(purlin, 6, 8));
}
