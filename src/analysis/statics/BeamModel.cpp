#include "analysis/statics/BeamModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

void MakeBeamPoint(std::uint8_t Kind, TBeamPoint& Point, double X, double QLeft, double QRight,
                   double Force, double Moment)
{
    Point.Kind = Kind;
    Point.X = X;
    Point.QLeft = QLeft;
    Point.QRight = QRight;
    Point.Force = Force;
    Point.Moment = Moment;
}

void MakeXValue(TXValue& V, double Value, double X)
{
    V.X = X;
    V.Value = Value;
}

std::int64_t PositionKey5(double X)
{
    if (std::isnan(X)) return std::numeric_limits<std::int64_t>::min();
    const double p = X * 1e5;
    if (std::fabs(p) >= 4.0e15)
        return p > 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min() + 1;
    const double a = std::fabs(p);
    double r = static_cast<double>(static_cast<std::int64_t>(a)); // floor, a >= 0
    const double frac = a - r;                                    // exact for a < 2^52
    if (std::fabs(frac - 0.5) > 1e-9 + a * 4.5e-16) {             // well clear of the half
        if (frac > 0.5) r += 1;
    } else {
        // Near a tie of the decimal text: p + e is exactly X·10^5 (10^5 is exact, fma
        // gives the rounding residual), so the tie is decided on the exact product.
        const double e = std::fma(X, 1e5, -p);
        const double ea = p < 0 ? -e : e;
        if (frac > 0.5 || (frac == 0.5 && ea >= 0)) r += 1;
    }
    const auto k = static_cast<std::int64_t>(r);
    return p < 0 ? -k : k;
}

bool SameValue5(double A, double B)
{
    if (std::isnan(A) || std::isnan(B)) return false;
    return PositionKey5(A) == PositionKey5(B);
}

namespace {

// The distributed load that acts at a position lying strictly between two points.
double LoadAtGap(const TBeamPointList& List, int Next, double X)
{
    const TBeamPoint& a = List.Points[Next - 1];
    const TBeamPoint& b = List.Points[Next];
    const double len = b.X - a.X;
    if (!(len > 0)) return a.QRight;
    return a.QRight + (b.QLeft - a.QRight) * (X - a.X) / len;
}

// Index where a point at X would be inserted: 1 + the number of points lying left of X.
int InsertIndex(const TBeamPointList& List, std::int64_t Key)
{
    int n = 0;
    for (int i = 1; i <= List.Count; ++i)
        if (PositionKey5(List.Points[i].X) < Key) ++n;
    return n + 1;
}

void InsertPoint(TBeamPointList& List, int At, const TBeamPoint& P)
{
    for (int i = List.Count; i >= At; --i) List.Points[i + 1] = List.Points[i];
    List.Points[At] = P;
    ++List.Count;
}

} // namespace

void AddTrapezoidLoad(TBeamPointList& List, double X1, double X2, double Q1, double Q2)
{
    if (List.Count < 1 || List.Count > kMaxBeamPoints)
        throw TStaticsError("Niepoprawna lista punktów belki (liczba punktów " +
                            std::to_string(List.Count) + ").");
    if (!std::isfinite(X1) || !std::isfinite(X2) || !std::isfinite(Q1) || !std::isfinite(Q2))
        throw TStaticsError(
            "Niepoprawne obciążenie belki (wartość nieskończona lub nieokreślona).");
    if (X1 > X2) return;
    // The load is confined to the beam: a stretch that ends before the first point or
    // starts after the last one would otherwise lengthen the beam.
    const double first = List.Points[1].X;
    const double last = List.Points[List.Count].X;
    X1 = std::max(X1, first);
    X2 = std::min(X2, last);
    const std::int64_t k1 = PositionKey5(X1);
    const std::int64_t k2 = PositionKey5(X2);
    if (k1 >= k2) return; // outside the beam, or no length: the load carries nothing

    // The points' keys, once (the list is unchanged until the loads are added).
    std::array<std::int64_t, kMaxBeamPoints> keys;
    bool has1 = false, has2 = false;
    int before1 = 0, before2 = 0;
    for (int i = 0; i < List.Count; ++i) {
        const std::int64_t k = keys[i] = PositionKey5(List.Points.Items[i].X);
        has1 = has1 || k == k1;
        has2 = has2 || k == k2;
        before1 += k < k1;
        before2 += k < k2;
    }
    const bool insertStart = !has1;
    const bool insertEnd = !has2;
    if (List.Count + int(insertStart) + int(insertEnd) > kMaxBeamPoints)
        throw TStaticsError("Przekroczona liczba punktów belki (najwyżej " +
                            std::to_string(kMaxBeamPoints) + ").");

    // The load existing at the ends, before this load is added.
    const int at1 = before1 + 1;
    const int at2 = before2 + 1;
    const double q1Old = insertStart ? LoadAtGap(List, at1, X1) : 0;
    const double q2Old = insertEnd ? LoadAtGap(List, at2, X2) : 0;

    const double len = X2 - X1;
    for (int i = 1; i <= List.Count; ++i) {
        TBeamPoint& p = List.Points[i];
        const std::int64_t k = keys[i - 1];
        if (k == k1) {
            p.QRight += Q1;
        } else if (k == k2) {
            p.QLeft += Q2;
        } else if (k > k1 && k < k2) {
            const double q = Q1 - (Q1 - Q2) * (p.X - X1) / len;
            p.QLeft += q;
            p.QRight += q;
        }
    }
    if (insertStart) {
        TBeamPoint p;
        MakeBeamPoint(kPointFree, p, X1, q1Old, q1Old + Q1, 0, 0);
        InsertPoint(List, at1, p);
    }
    if (insertEnd) {
        TBeamPoint p;
        MakeBeamPoint(kPointFree, p, X2, q2Old + Q2, q2Old, 0, 0);
        InsertPoint(List, InsertIndex(List, k2), p);
    }
}

double Min3(double A, double B, double C)
{
    const double m = A < B ? A : B;
    return m < C ? m : C;
}

double Max3b(double A, double B, double C)
{
    const double m = A > B ? A : B;
    return m > C ? m : C;
}

double Max3(double A, double B, double C)
{
    const double bc = B > C ? B : C;
    return A > bc ? A : bc;
}

double ArcSin(double X)
{
    if (std::isnan(X)) return 0;
    return std::asin(std::clamp(X, -1.0, 1.0));
}

std::int32_t IntPlusOne(double X)
{
    if (std::isnan(X)) return 1;
    const double t = std::trunc(X) + 1.0;
    if (t >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (t <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(t);
}
