/*
 * Computes torsion constants and moduli of rectangles, groups of rectangles and flattened circles,
 * plus the area of a circle segment. Rectangles rest on two coefficient tables, read by linear
 * interpolation at the ratio of the longer to the shorter side. Groups sum the constants of their
 * rectangles and take the modulus from the one that is stressed most. Flattened circles use closed
 * formulas, except that a narrow piece between two flats is handed back to the rectangle
 * functions. Nothing is kept between calls.
 */
#include "analysis/section/Torsion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Counts intervals, not points: the tables hold one entry more, and InterpolujTablice reads X[i +
// 1] up to index n.
constexpr int kIntervals = 11;
// Side ratio h/b of a rectangle; the last row stands for an infinitely long strip.
constexpr double kRatio[kIntervals + 1] = {1, 1.5, 1.75, 2, 2.5, 3, 4, 5, 6, 8, 10, 1e38};
// The last interval runs to 1e38, so linear interpolation hardly moves there: a ratio of 20 still
// gives 0.313, not a value near 0.333.
constexpr double kAlfa[kIntervals + 1] = {0.208, 0.231, 0.239, 0.246, 0.258, 0.267,
                                          0.282, 0.291, 0.299, 0.307, 0.313, 0.333};
constexpr double kBeta[kIntervals + 1] = {0.141, 0.196, 0.214, 0.229, 0.249, 0.263,
                                          0.281, 0.291, 0.299, 0.307, 0.313, 0.333};

// Sorting the sides makes their order irrelevant and keeps the ratio at 1 or more, where the table
// starts. For 0.24 by 0.10 the ratio is 2.4 and alfa = 0.246 + 0.012 · 0.4 / 0.5 = 0.2556.
double TableValue(const double* Y, double s1, double s2)
{
    const double lo = std::min(s1, s2);
    const double hi = std::max(s1, s2);
    if (!(lo > 0)) return 0;
    double y = 0;
    if (!InterpolujTablice(kRatio, kIntervals, Y, hi / lo, y)) return 0;
    return y;
}

bool Counted(double s1, double s2) { return s1 * s2 > 0; }

} // namespace

double InterpolujLiniowo(double x0, double y0, double x1, double y1, double x)
{
    if (x1 == x0) return (y0 + y1) / 2;
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

bool InterpolujTablice(const double* X, int n, const double* Y, double x, double& y)
{
    for (int i = 0; i < n; ++i) {
        if (X[i] <= x && x <= X[i + 1]) {
            y = InterpolujLiniowo(X[i], Y[i], X[i + 1], Y[i + 1], x);
            return true;
        }
    }
    return false;
}

double TorsionAlfa(double s1, double s2) { return TableValue(kAlfa, s1, s2); }
double TorsionBeta(double s1, double s2) { return TableValue(kBeta, s1, s2); }

double TorsionConstRect(double s1, double s2)
{
    const double lo = std::min(s1, s2);
    const double hi = std::max(s1, s2);
    if (!(lo > 0)) return 0;
    return TorsionBeta(s1, s2) * hi * lo * lo * lo;
}

double TorsionConstRects(double b1, double h1, double b2, double h2, double b3, double h3,
                         double b4, double h4, double b5, double h5)
{
    const double sides[5][2] = {{b1, h1}, {b2, h2}, {b3, h3}, {b4, h4}, {b5, h5}};
    double it = 0;
    for (int i = 0; i < 5; ++i)
        if (i == 0 || Counted(sides[i][0], sides[i][1]))
            it += TorsionConstRect(sides[i][0], sides[i][1]);
    return it;
}

double TorsionModulusRects(double b1, double h1, double b2, double h2, double b3, double h3,
                           double b4, double h4, double b5, double h5)
{
    const double it = TorsionConstRects(b1, h1, b2, h2, b3, h3, b4, h4, b5, h5);
    const double sides[5][2] = {{b1, h1}, {b2, h2}, {b3, h3}, {b4, h4}, {b5, h5}};
    double wt = 0;
    bool first = true;
    for (int i = 0; i < 5; ++i) {
        if (i != 0 && !Counted(sides[i][0], sides[i][1])) continue;
        const double t = std::min(sides[i][0], sides[i][1]);
        const double beta = TorsionBeta(sides[i][0], sides[i][1]);
        // A rectangle with a zero side makes the whole section degenerate.
        if (!(t > 0) || !(beta > 0)) return 0;
        // All rectangles twist by the same angle, so each one's peak stress is T · beta · t / (it
        // · alfa) and the smallest w governs. For 0.1 x 0.2 with 0.05 x 0.2, it = 5.28e-5; the
        // values are 5.67e-4 and 1.06e-3, so the thicker one decides.
        const double w = it * TorsionAlfa(sides[i][0], sides[i][1]) / (beta * t);
        if (first || w < wt) wt = w;
        first = false;
    }
    return wt;
}

namespace {

// Round section flattened on one side: d is the remaining depth.
double OneFlat(bool modulus, double D, double a)
{
    const double d = D - a;
    if (!(D > 0) || !(d > 0)) return 0;
    const double r = d / D;
    if (r > 0.5) {
        if (modulus) return D * D * D * (2.6 * d - D) / (8 * (0.3 * d + 0.7 * D));
        return D * D * D * (2.6 * d - D) / 16;
    }
    // A flat of exactly D / 2 gives r == 0.5 without rounding error, so a half circle does reach
    // this line.
    if (r == 0.5) return modulus ? D * D * D / 22.8 : D * D * D * D / 53.7;
    if (modulus) return D * D * D * std::pow(2 * r, 2.82) / 22.9;
    return 0.0185 * D * D * D * D * std::pow(2 * r, 3.35);
}

// Round section flattened on two opposite sides: e is the distance between the flats.
double TwoFlats(bool modulus, double D, double a)
{
    const double e = D - 2 * a;
    if (!(D > 0) || !(e > 0)) return 0;
    // Ellipse formulas with half axes D / 2 and e / 2; without flats they give the full circle.
    // Narrower pieces count as a rectangle of e by the chord c.
    if (e / D > 0.52) {
        const double p = D / 2, q = e / 2;
        if (modulus) return std::numbers::pi * p * q * q / 2;
        return std::numbers::pi * p * p * p * q * q * q / (p * p + q * q);
    }
    const double R = D / 2;
    const double c = D * std::sin(std::acos(std::clamp((R - a) / R, -1.0, 1.0)));
    if (modulus) return TorsionModulusRects(e, c, 0, 0, 0, 0, 0, 0, 0, 0);
    return TorsionConstRects(e, c, 0, 0, 0, 0, 0, 0, 0, 0);
}

} // namespace

double TorsionModulusRound(bool TwoSided, double D, double a)
{
    a = std::max(a, 0.0);
    return TwoSided ? TwoFlats(true, D, a) : OneFlat(true, D, a);
}

double TorsionConstRound(bool TwoSided, double D, double a)
{
    a = std::max(a, 0.0);
    return TwoSided ? TwoFlats(false, D, a) : OneFlat(false, D, a);
}

double PolePrzekrojuOkraglego(double D, double h)
{
    if (!(D > 0)) return 0;
    h = std::clamp(h, 0.0, D);
    const double r = D / 2;
    // The second term is negative below mid-height and positive above it. At h = r it vanishes and
    // leaves half the circle; at h = D the arc cosine is pi and gives the whole.
    return r * r * std::acos(std::clamp((r - h) / r, -1.0, 1.0)) +
           (h - r) * std::sqrt(std::max(h * (D - h), 0.0));
}
