#pragma once
// The drawings whose values and labels crowd most easily (the rafter, the hip rafter, the
// purlin and a wide T-section), each calculated by the engine, and the geometry that tells
// whether two things drawn in a recorded picture overlap: a text's turned box against a
// line segment or another text's box.

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "materials/steel/Steel03200.h"
#include "materials/timber/Timber03150.h"

#include "project/CalcElement.h"

#include "render/drawing/Picture.h"
#include "render/drawing/kinds/ElementDrawings.h"

#include "engine/FixtureElements.h"

namespace layout {

struct Case {
    std::string Name;
    TElementRec Element;
    std::shared_ptr<TWynikiObliczen> Result = std::make_shared<TWynikiObliczen>();
    std::shared_ptr<TEnvelope> Envelope = std::make_shared<TEnvelope>();
};

inline Case Calculated(const std::string& Name, const TElementRec& E)
{
    static Timber03150Service timber;
    static Steel03200Service steel = [] {
        Steel03200Service s;
        s.Initialize();
        return s;
    }();
    Case c{Name, E};
    auto statics = std::make_unique<StaticsEngine>();
    CalcTrace trace;
    CalcElement(trace, E, *c.Result, *c.Envelope, TCalcServices{*statics, timber, steel});
    return c;
}

// The fixture's rafters, hip rafters and purlins, and a T-section whose upper member is
// four times its web's width.
inline std::vector<Case> Cases()
{
    std::vector<Case> out;
    for (const TElementRec& e : fixture::Elements()) {
        const int kind = int(e.Params.Kind);
        if (kind == 2 || kind == 3 || kind == 4) out.push_back(Calculated(e.Name.Get(), e));
    }
    TElementRec tee{};
    tee.Params = BaseParams(10, 20, 4);
    tee.Params.Kind = 0;
    tee.Params.SectionShape = 4;
    tee.Params.UpperWidth = 40;
    tee.Params.UpperHeight = 6;
    tee.Params.My = 5;
    tee.Params.Nc = 20;
    tee.Extra = BaseExtra();
    out.push_back(Calculated("Przekrój teowy szeroki", tee));
    return out;
}

// The options a new main window draws with, reactions added.
inline TDrawingOptions WindowOptions()
{
    TDrawingOptions o;
    o.ShowProps = true;
    o.SBMo = true;
    o.ShowReactions = true;
    return o;
}

struct Vec {
    double X, Y;
};

// A text's box, turned about its origin by its escapement (counterclockwise on screen).
struct Box {
    Vec P[4];
};

inline Box TextBox(const TPictureOp& Op, int Dpi)
{
    MetricsCanvas m(Dpi);
    const TSize e = m.TextExtentFont(Op.Text, Op.Font);
    const double a = Op.Font.lfEscapement / 10.0 * std::numbers::pi / 180;
    const double c = std::cos(a), s = std::sin(a);
    const Vec o{double(Op.Points[0].X), double(Op.Points[0].Y)};
    auto at = [&](double x, double y) { return Vec{o.X + x * c + y * s, o.Y - x * s + y * c}; };
    // One pixel in from every side: boxes that only touch do not overlap.
    const double w = e.Cx - 1.0, h = e.Cy - 1.0;
    return {{at(1, 1), at(w, 1), at(w, h), at(1, h)}};
}

// Separating axes of two convex polygons.
inline bool Apart(const Vec* A, int NA, const Vec* B, int NB)
{
    auto separated = [](const Vec* P, int NP, const Vec* Q, int NQ) {
        for (int i = 0; i < NP; ++i) {
            const Vec a = P[i], b = P[(i + 1) % NP];
            // A segment's own direction is an axis too: collinear segments part along it.
            const Vec n = NP == 2 && i == 1 ? Vec{b.X - a.X, b.Y - a.Y} : Vec{b.Y - a.Y, a.X - b.X};
            if (n.X == 0 && n.Y == 0) continue;
            double pmin = 1e300, pmax = -1e300, qmin = 1e300, qmax = -1e300;
            for (int k = 0; k < NP; ++k) {
                const double d = P[k].X * n.X + P[k].Y * n.Y;
                pmin = std::min(pmin, d);
                pmax = std::max(pmax, d);
            }
            for (int k = 0; k < NQ; ++k) {
                const double d = Q[k].X * n.X + Q[k].Y * n.Y;
                qmin = std::min(qmin, d);
                qmax = std::max(qmax, d);
            }
            if (pmax < qmin || qmax < pmin) return true;
        }
        return false;
    };
    return separated(A, NA, B, NB) || separated(B, NB, A, NA);
}

inline bool Overlap(const Box& A, const Box& B) { return !Apart(A.P, 4, B.P, 4); }
inline bool Crosses(const Box& A, TPoint P1, TPoint P2)
{
    const Vec s[2] = {{double(P1.X), double(P1.Y)}, {double(P2.X), double(P2.Y)}};
    return !Apart(A.P, 4, s, 2);
}

struct Text {
    std::string S;
    Box B;
    TColor Color;
    int Escapement;
};
struct Segment {
    TPoint A, B;
    TColor Color;
    bool Outline = false; // an edge of a filled shape
};

inline bool Intersect(const Segment& A, const Segment& B)
{
    const Vec a[2] = {{double(A.A.X), double(A.A.Y)}, {double(A.B.X), double(A.B.Y)}};
    const Vec b[2] = {{double(B.A.X), double(B.A.Y)}, {double(B.B.X), double(B.B.Y)}};
    return !Apart(a, 2, b, 2);
}

// The texts of a picture and its line segments (lines, polylines and polygon edges).
struct Drawn {
    std::vector<Text> Texts;
    std::vector<Segment> Segments;
    // The black lines: dimension lines, their ticks and leaders.
    std::vector<Segment> Dimensions;
};

inline Drawn Read(const Picture& Pic)
{
    Drawn d;
    for (const TPictureOp& op : Pic.Ops()) {
        if (op.Kind == TOpKind::Text && !op.Text.empty()) {
            d.Texts.push_back(
                {op.Text, TextBox(op, Pic.PixelsPerInch()), op.TextColor, op.Font.lfEscapement});
        } else if (op.Kind == TOpKind::Line || op.Kind == TOpKind::Polyline ||
                   op.Kind == TOpKind::Polygon) {
            const auto& p = op.Points;
            const bool outline = op.Kind == TOpKind::Polygon;
            for (std::size_t k = 1; k < p.size(); ++k)
                d.Segments.push_back({p[k - 1], p[k], op.Pen.Color, outline});
            if (outline && p.size() > 2)
                d.Segments.push_back({p.back(), p.front(), op.Pen.Color, outline});
            if (op.Kind == TOpKind::Line && op.Pen.Style != TPenStyle::psClear &&
                ColorToRGB(op.Pen.Color) == ColorToRGB(clBlack))
                d.Dimensions.push_back({p[0], p[1], op.Pen.Color});
        }
    }
    return d;
}

} // namespace layout
