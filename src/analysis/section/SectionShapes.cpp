/*
 * Turns a section's dimensions into its area, second moments, section moduli, depth and torsion
 * values. ComputeSectionProps is the entry: it clears the result, has CheckDimensions reject
 * impossible input, then sends round shapes down their own branch. For joined members the gamma
 * functions run first and leave Iyef or Izef in the shared TSectionProps, because Rectangles
 * copies these into Iy and Iz and derives a modulus from them. RectangleTorsion works from the
 * dimensions alone. When false is returned, the result may be empty or partly filled and must not
 * be used.
 */
#include "analysis/section/SectionShapes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "analysis/common/RectSection.h"
#include "analysis/section/RoundSection.h"
#include "analysis/section/Torsion.h"

namespace {

constexpr double kPi = std::numbers::pi;

// The test is written as !(v > 0) so that NaN fails too; v <= 0 would let it through. Infinity
// passes.
bool Positive(std::initializer_list<double> values)
{
    for (double v : values)
        if (!(v > 0)) return false;
    return true;
}

// Gamma method about y of the members of shapes 4 to 6 (parts: 1 upper, 2 web, 3 lower).
void GammaAboutY(const TSectionGeometry& g, double E005, double K, TSectionProps& p)
{
    TGammaParts& q = p.PartsY;
    // Shape 6 has a piece on each side of the web, so its two upper pieces count as one part, and
    // so do the two lower ones. Their gamma about y therefore comes from the area of the pair.
    const double pairs = g.Shape == kShapeI2 ? 2 : 1;
    q.A[0] = pairs * g.b1 * g.h1;
    q.I[0] = pairs * g.b1 * g.h1 * g.h1 * g.h1 / 12;
    q.A[1] = g.b * g.h;
    q.I[1] = g.b * g.h * g.h * g.h / 12;
    // A tee keeps zero area and inertia for part 3, so that part drops out of every sum below,
    // although its gamma works out as 1 and its a[2] is still filled in.
    if (g.Shape != kShapeTee) {
        q.A[2] = pairs * g.b3 * g.h3;
        q.I[2] = pairs * g.b3 * g.h3 * g.h3 * g.h3 / 12;
    }
    q.d[0] = g.h1;
    q.d[1] = g.h;
    q.d[2] = g.h3;
    for (int i = 0; i < 3; ++i) q.gamma[i] = GammaFactor(E005, q.A[i], g.s, g.l, K);
    // The web is the part the others are fastened to, so it counts in full; this overwrites the
    // factor the loop has just given it.
    q.gamma[1] = 1;
    const double sum = q.gamma[0] * q.A[0] + q.gamma[1] * q.A[1] + q.gamma[2] * q.A[2];
    if (g.Shape == kShapeI2) {
        // Side pieces flush with the web's top and bottom: their centroids lie
        // (h - h1)/2 above and (h - h3)/2 below the web's centroid.
        p.a2 =
            (q.gamma[0] * q.A[0] * (g.h - g.h1) - q.gamma[2] * q.A[2] * (g.h - g.h3)) / (2 * sum);
        q.a[0] = g.h / 2 - g.h1 / 2 - p.a2;
        q.a[2] = p.a2 + g.h / 2 - g.h3 / 2;
    } else {
        // Offset of the neutral axis from the web's centroid, positive towards the upper member,
        // found by balancing the gamma-weighted areas. For a tee with web 0.1 x 0.2, upper member
        // 0.2 x 0.05 and gamma1 = 0.5: 0.005 * 0.25 / (2 * 0.025) = 0.025 m. Then a[0] = 0.1 m,
        // and both sides balance: 0.005 * 0.1 = 0.02 * 0.025.
        p.a2 =
            (q.gamma[0] * q.A[0] * (g.h1 + g.h) - q.gamma[2] * q.A[2] * (g.h + g.h3)) / (2 * sum);
        q.a[0] = g.h1 / 2 + g.h / 2 - p.a2;
        q.a[2] = p.a2 + g.h3 / 2 + g.h / 2;
    }
    // Negative when the lower member outweighs the upper one; squaring makes the sign irrelevant
    // to Iyef.
    q.a[1] = p.a2;
    p.Iyef = 0;
    for (int i = 0; i < 3; ++i) p.Iyef += q.gamma[i] * q.A[i] * q.a[i] * q.a[i] + q.I[i];
}

// Spaced member about z (shape 3): parts 1 and 3 are the two members, part 2 the gap.
void GammaSpaced(const TSectionGeometry& g, double E005, double K, TSectionProps& p)
{
    TGammaParts& q = p.PartsZ;
    const double A = g.b * g.h;
    const double I = g.h * g.b * g.b * g.b / 12;
    // The packing spacing l1 takes the place of the fastener spacing, and A is the area of one
    // member, not of both.
    const double gamma = GammaFactor(E005, A, g.l1, g.l, K);
    q.A[0] = q.A[2] = A;
    q.I[0] = q.I[2] = I;
    q.gamma[0] = q.gamma[2] = gamma;
    q.gamma[1] = 1;
    q.a[0] = q.a[2] = g.b / 2 + g.a / 2;
    q.d[0] = q.d[2] = g.b;
    // The gap has a depth but no area or inertia, so part 2 adds nothing to Izef.
    q.d[1] = g.a;
    p.Izef = 0;
    for (int i = 0; i < 3; ++i) p.Izef += q.gamma[i] * q.A[i] * q.a[i] * q.a[i] + q.I[i];
}

// Shape 6 about z: parts 1 and 3 are one side piece each, part 2 the web.
void GammaSidePiecesZ(const TSectionGeometry& g, double E005, double K, TSectionProps& p)
{
    TGammaParts& q = p.PartsZ;
    // One piece here, unlike the pair used about y, so a piece's gamma about z differs from the
    // one about y. The factors of 2 in Izef bring in the opposite side.
    q.A[0] = g.b1 * g.h1;
    q.I[0] = g.h1 * g.b1 * g.b1 * g.b1 / 12;
    q.A[1] = g.b * g.h;
    q.I[1] = g.h * g.b * g.b * g.b / 12;
    q.A[2] = g.b3 * g.h3;
    q.I[2] = g.h3 * g.b3 * g.b3 * g.b3 / 12;
    q.gamma[0] = GammaFactor(E005, q.A[0], g.s, g.l, K);
    q.gamma[1] = 1;
    q.gamma[2] = GammaFactor(E005, q.A[2], g.s, g.l, K);
    q.a[0] = g.b1 / 2 + g.b / 2;
    q.a[1] = 0;
    q.a[2] = g.b3 / 2 + g.b / 2;
    q.d[0] = g.b1;
    q.d[1] = g.b;
    q.d[2] = g.b3;
    p.Izef = 2 * (q.gamma[0] * q.A[0] * q.a[0] * q.a[0] + q.I[0]) + q.I[1] +
             2 * (q.gamma[2] * q.A[2] * q.a[2] * q.a[2] + q.I[2]);
}

// Tests run from general to specific and the first failure sets the reason. The spacings are first
// tested with >= 0, so that a zero gets its own message further down instead of the general one
// about dimensions.
bool CheckDimensions(const TSectionGeometry& g, double K, std::string& reason)
{
    bool ok = true;
    switch (g.Shape) {
    case kShapeRect:
    case kShapeDouble:
        ok = Positive({g.b, g.h});
        break;
    case kShapeSpaced:
        ok = Positive({g.b, g.h}) && g.a >= 0 && g.l1 >= 0;
        break;
    case kShapeTee:
        ok = Positive({g.b, g.h, g.b1, g.h1}) && g.s >= 0;
        break;
    case kShapeI1:
    case kShapeI2:
        ok = Positive({g.b, g.h, g.b1, g.h1, g.b3, g.h3}) && g.s >= 0;
        break;
    case kShapeRound:
    case kShapeHalfRound:
    case kShapeOneFlat:
    case kShapeTwoFlats:
        ok = Positive({g.h});
        break;
    default:
        reason = "Nieznany kształt przekroju.";
        return false;
    }
    if (!ok) {
        reason = "Wymiary przekroju muszą być dodatnie.";
        return false;
    }
    // Both side pieces lie within the web's height, so h1 + h3 = h is still allowed: they then
    // just touch.
    if (g.Shape == kShapeI2 && g.h1 + g.h3 > g.h) {
        reason = "Nakładki boczne zachodzą na siebie (h1 + h3 > h).";
        return false;
    }
    if ((g.Shape == kShapeOneFlat || g.Shape == kShapeTwoFlats) && !std::isfinite(g.c)) {
        reason = "Wysokość ścięcia nie jest liczbą skończoną.";
        return false;
    }
    // A negative flat passes here and is later taken as 0.
    if (g.Shape == kShapeOneFlat && !(g.c < g.h)) {
        reason = "Wysokość ścięcia nie mniejsza od średnicy przekroju.";
        return false;
    }
    // With D = 0.2 the flat must stay below 0.1, or the two cuts would meet.
    if (g.Shape == kShapeTwoFlats && !(2 * g.c < g.h)) {
        reason = "Suma wysokości ścięć nie mniejsza od średnicy przekroju.";
        return false;
    }
    if (g.Shape >= kShapeTee && g.Shape <= kShapeI2 && !std::isfinite(g.s)) {
        reason = "Rozstaw łączników nie jest liczbą skończoną.";
        return false;
    }
    if (g.Shape >= kShapeTee && g.Shape <= kShapeI2 && !(g.s > 0)) {
        reason = "Rozstaw łączników s musi być większy od zera.";
        return false;
    }
    if (g.Shape == kShapeSpaced && !(g.l1 > 0)) {
        reason = "Rozstaw przekładek l1 musi być większy od zera.";
        return false;
    }
    // GammaFactor divides by l * l * K, so span and slip modulus must be above zero before any
    // gamma is worked out. Other shapes skip this, and their K and l have no effect.
    if (g.Shape >= kShapeSpaced && g.Shape <= kShapeI2) {
        if (!std::isfinite(g.l)) {
            reason = "Rozpiętość przęsła l nie jest liczbą skończoną.";
            return false;
        }
        if (!(g.l > 0)) {
            reason = "Rozpiętość przęsła l musi być dodatnia.";
            return false;
        }
        if (!(K > 0)) {
            reason = "Moduł podatności łączników Ku musi być dodatni.";
            return false;
        }
    }
    return true;
}

// Needs Iyef and Izef already filled for shapes 3 to 6. A shape that leaves HasWy or HasWz false
// has no single modulus about that axis, and SectionStage then does not copy one.
void Rectangles(const TSectionGeometry& g, TSectionProps& p)
{
    const double b = g.b, h = g.h;
    switch (g.Shape) {
    case kShapeRect: {
        const TRectSection s = RectSection(b, h);
        p.A = s.A;
        p.Iy = s.Iy;
        p.Iz = s.Iz;
        p.Wy = s.Wy;
        p.Wz = s.Wz;
        p.HasWy = p.HasWz = true;
        break;
    }
    // The rectangles are not joined, so each bends about its own axis: the values are twice those
    // of one, with no term for their distance apart.
    case kShapeDouble:
        p.A = 2 * b * h;
        p.Iy = 2 * b * h * h * h / 12;
        p.Iz = 2 * h * b * b * b / 12;
        p.Wy = 2 * b * h * h / 6;
        p.Wz = 2 * h * b * b / 6;
        p.HasWy = p.HasWz = true;
        break;
    case kShapeSpaced:
        p.A = 2 * b * h;
        p.Iy = 2 * b * h * h * h / 12;
        p.Iz = p.Izef;
        p.Wy = 2 * b * h * h / 6;
        // The outermost fibre lies half the gap plus one full member width from the axis.
        p.Wz = p.Izef / (g.a / 2 + b);
        p.HasWy = p.HasWz = true;
        break;
    case kShapeTee:
        p.A = b * h + g.b1 * g.h1;
        p.Iy = p.Iyef;
        // Web and upper member are both centred on the z axis, so their inertias add without
        // offset or gamma. The wider of the two sets the extreme fibre for Wz.
        p.Iz = h * b * b * b / 12 + g.h1 * g.b1 * g.b1 * g.b1 / 12;
        p.Wz = p.Iz / std::max(g.b1 / 2, b / 2);
        p.HasWz = true;
        break;
    case kShapeI1:
        p.A = b * h + g.b1 * g.h1 + g.b3 * g.h3;
        p.Iy = p.Iyef;
        p.Iz = h * b * b * b / 12 + g.h1 * g.b1 * g.b1 * g.b1 / 12 + g.h3 * g.b3 * g.b3 * g.b3 / 12;
        p.Wz = p.Iz / std::max({g.b3 / 2, g.b1 / 2, b / 2});
        p.HasWz = true;
        break;
    case kShapeI2:
        p.A = b * h + 2 * g.b1 * g.h1 + 2 * g.b3 * g.h3;
        p.Iy = p.Iyef;
        p.Iz = p.Izef;
        break;
    default:
        break;
    }
    switch (g.Shape) {
    case kShapeTee:
        p.Depth = h + g.h1;
        break;
    case kShapeI1:
        p.Depth = h + g.h1 + g.h3;
        break;
    // Shape 6 belongs here as well, since its side pieces do not reach beyond the web.
    default:
        p.Depth = h;
        break;
    }
}

// Rectangles a shape does not have are passed as zeros. Shape 6 lists each side piece separately,
// upper pair first, making five with the web.
void RectangleTorsion(const TSectionGeometry& g, TSectionProps& p)
{
    const double b = g.b, h = g.h;
    switch (g.Shape) {
    case kShapeRect:
        p.Jtor = TorsionConstRects(b, h, 0, 0, 0, 0, 0, 0, 0, 0);
        p.Wtor = TorsionModulusRects(b, h, 0, 0, 0, 0, 0, 0, 0, 0);
        break;
    case kShapeDouble:
        p.Jtor = 2 * TorsionConstRects(b, h, 0, 0, 0, 0, 0, 0, 0, 0);
        p.Wtor = 2 * TorsionModulusRects(b, h, 0, 0, 0, 0, 0, 0, 0, 0);
        break;
    case kShapeSpaced:
        p.Jtor = TorsionConstRects(b, h, b, h, 0, 0, 0, 0, 0, 0);
        p.Wtor = 2 * TorsionModulusRects(b, h, 0, 0, 0, 0, 0, 0, 0, 0);
        break;
    case kShapeTee:
        p.Jtor = TorsionConstRects(b, h, g.b1, g.h1, 0, 0, 0, 0, 0, 0);
        p.Wtor = TorsionModulusRects(b, h, g.b1, g.h1, 0, 0, 0, 0, 0, 0);
        break;
    case kShapeI1:
        p.Jtor = TorsionConstRects(b, h, g.b1, g.h1, g.b3, g.h3, 0, 0, 0, 0);
        p.Wtor = TorsionModulusRects(b, h, g.b1, g.h1, g.b3, g.h3, 0, 0, 0, 0);
        break;
    case kShapeI2:
        p.Jtor = TorsionConstRects(b, h, g.b1, g.h1, g.b1, g.h1, g.b3, g.h3, g.b3, g.h3);
        p.Wtor = TorsionModulusRects(b, h, g.b1, g.h1, g.b1, g.h1, g.b3, g.h3, g.b3, g.h3);
        break;
    default:
        break;
    }
    // Eta stays 0 for all other shapes.
    if (g.Shape == kShapeRect || g.Shape == kShapeDouble) p.Eta = 1 / (3 * TorsionAlfa(b, h));
}

bool RoundShapes(const TSectionGeometry& g, TSectionProps& p, std::string& reason)
{
    const double D = g.h;
    // A negative flat height counts as no cut.
    const double c = std::max(g.c, 0.0);
    p.HasWy = p.HasWz = true;
    if (g.Shape == kShapeRound) {
        p.A = kPi * D * D / 4;
        p.Iy = p.Iz = kPi * D * D * D * D / 64;
        p.Wy = p.Wz = kPi * D * D * D / 32;
        p.Depth = D;
        p.Jtor = kPi * D * D * D * D / 32;
        p.Wtor = kPi * D * D * D / 16;
        return true;
    }
    const bool two = g.Shape == kShapeTwoFlats;
    // Half round is handled as one flat cut at half the diameter, whatever c holds.
    const double flat = g.Shape == kShapeHalfRound ? D / 2 : c;
    TRoundFlat r;
    if (!RoundFlatSectionProps(two, D, flat, r)) {
        reason = "Ścięcia nie pozostawiają przekroju.";
        return false;
    }
    p.A = r.A;
    p.Iy = r.Iy;
    p.Iz = r.Iz;
    p.Wy = r.Wy;
    p.Wz = r.Wz;
    // The two-flat section is D - 2c deep.
    p.Depth = g.Shape == kShapeHalfRound ? D / 2 : (two ? D - 2 * c : D - c);
    p.Jtor = TorsionConstRound(two, D, flat);
    p.Wtor = TorsionModulusRound(two, D, flat);
    return true;
}

} // namespace

double GammaFactor(double E005, double A, double s, double l, double K)
{
    // Lies between 0 (parts slip freely) and 1 (rigid joint), rising with a stiffer fastener,
    // closer spacing or longer span. With E005 = 8e9, A = 0.01, s = 0.1, l = 4 and K = 2e6 the
    // quotient is about 2.47 and gamma about 0.29.
    return 1 / (1 + kPi * kPi * E005 * A * s / (l * l * K));
}

bool ComputeSectionProps(const TSectionGeometry& g, double E005, double K, TSectionProps& p,
                         std::string& reason)
{
    // Clears what an earlier call left, so the HasWy and HasWz flags and unused parts start from
    // their defaults.
    p = TSectionProps{};
    if (!CheckDimensions(g, K, reason)) return false;
    p.BuiltUp = g.Shape >= kShapeSpaced && g.Shape <= kShapeI2;
    // These comparisons rely on the numeric order of TSectionShape; once round shapes have
    // returned, kShapeTee and above means shapes 4 to 6.
    if (g.Shape >= kShapeRound) return RoundShapes(g, p, reason);
    if (g.Shape >= kShapeTee) GammaAboutY(g, E005, K, p);
    if (g.Shape == kShapeSpaced) GammaSpaced(g, E005, K, p);
    if (g.Shape == kShapeI2) GammaSidePiecesZ(g, E005, K, p);
    Rectangles(g, p);
    RectangleTorsion(g, p);
    return true;
}
