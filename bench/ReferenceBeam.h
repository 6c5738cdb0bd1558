#pragma once
// An independent solver of the continuous beam the statics engine calculates: N equal
// spans L on simple supports, a uniform permanent load on the whole beam and a uniform
// variable load placed span by span. Written from the mechanics, not from the engine:
// the three-moment equation gives the support moments of one unit load per span
// (M[j-1] + 4 M[j] + M[j+1] = -(w[j] + w[j+1]) L^2 / 4), each span is then a simply
// supported beam under its load and its two end moments, and every scheme is a sum of
// the unit solutions. Used to measure the engine's speed and to check its results.
//
// Signs as the engine's: sagging moment positive, shear the sum of the forces left of the
// section (upward positive), reactions upward, final deflection downward positive in mm
// (loads kN/m, L m, EJ GPa·cm^4; EJ = 0 gives deflections per unit stiffness).

#include <algorithm>
#include <array>
#include <vector>

namespace reference {

inline constexpr int kGrid = 501;
using Series = std::array<double, kGrid>;

struct Extreme {
    double Max = 0;
    double Min = 0;
};

struct Envelope {
    Series MdMax{}, MdMin{}, MkMax{}, MkMin{}, VMax{}, VMin{}, UFinMax{}, UFinMin{};
    std::vector<double> ReactionMax, ReactionMin; // supports 0..N
    Extreme Md, Mk, V, UFin;                      // over the whole beam
};

// The unit solutions: for each loaded span k (1..N; 0 = every span) the moment, shear
// and downward deflection per unit load (up to eight spans) at the grid, just left of each
// position, and the values just right and just left of every support.
class Solver {
public:
    Solver(int N, double L, double EJ) : n_(N), l_(L)
    {
        const double ei = (EJ > 0 ? EJ : 1.0) * 1e-5; // kN·m² with deflections in mm
        // Just left: a position at a support belongs to the span left of it.
        const double total = N * L;
        for (int g = 1; g < kGrid; ++g) {
            const double x = g * total / (kGrid - 1);
            const int i = std::clamp(static_cast<int>((x - 1e-12 * total) / L) + 1, 1, N);
            span_[g] = i;
            local_[g] = x - (i - 1) * L;
        }
        for (int k = 0; k <= N; ++k) Solve(k, ei, unit_[k]);
    }

    // G, Q characteristic loads, GammaG (with 0.9 as the other factor of the permanent
    // load) and GammaQ the partial factors, KdefG, KdefQ the creep factors.
    void Combine(double G, double GammaG, double Q, double GammaQ, double KdefG, double KdefQ,
                 Envelope& E) const
    {
        const Unit& all = unit_[0];
        const double gHi = std::max(GammaG, 0.9) * G, gLo = std::min(GammaG, 0.9) * G;
        const double ug = (1 + KdefG) * G, uq = (1 + KdefQ) * Q, qd = GammaQ * Q;
        for (int g = 0; g < kGrid; ++g) {
            double mdHi = std::max(gHi * all.M[g], gLo * all.M[g]);
            double mdLo = std::min(gHi * all.M[g], gLo * all.M[g]);
            double vHi = std::max(gHi * all.V[g], gLo * all.V[g]);
            double vLo = std::min(gHi * all.V[g], gLo * all.V[g]);
            double mkHi = G * all.M[g], mkLo = mkHi;
            double uHi = ug * all.U[g], uLo = uHi;
            for (int k = 1; k <= n_; ++k) {
                const Unit& u = unit_[k];
                Add(qd * u.M[g], mdHi, mdLo);
                Add(qd * u.V[g], vHi, vLo);
                Add(Q * u.M[g], mkHi, mkLo);
                Add(uq * u.U[g], uHi, uLo);
            }
            E.MdMax[g] = mdHi, E.MdMin[g] = mdLo, E.VMax[g] = vHi, E.VMin[g] = vLo;
            E.MkMax[g] = mkHi, E.MkMin[g] = mkLo, E.UFinMax[g] = uHi, E.UFinMin[g] = uLo;
        }
        E.Md = Over(E.MdMax, E.MdMin);
        E.Mk = Over(E.MkMax, E.MkMin);
        E.V = Over(E.VMax, E.VMin);
        E.UFin = Over(E.UFinMax, E.UFinMin);
        E.ReactionMax.assign(n_ + 1, 0);
        E.ReactionMin.assign(n_ + 1, 0);
        for (int j = 0; j <= n_; ++j) {
            // Values at the supports themselves, which the grid need not hit: the
            // permanent part between PermLo and PermHi times the unit value, plus every
            // variable span where it adds.
            auto at = [&](auto value, double PermHi, double PermLo, double Var) {
                const double a = PermHi * value(all), b = PermLo * value(all);
                Extreme e{std::max(a, b), std::min(a, b)};
                for (int k = 1; k <= n_; ++k) Add(Var * value(unit_[k]), e.Max, e.Min);
                return e;
            };
            auto widen = [](Extreme& Into, const Extreme& e) {
                Into.Max = std::max(Into.Max, e.Max);
                Into.Min = std::min(Into.Min, e.Min);
            };
            auto moment = [&](const Unit& u) { return u.MSupport[j]; };
            widen(E.Md, at(moment, gHi, gLo, qd));
            widen(E.Mk, at(moment, G, G, Q));
            if (j < n_) widen(E.V, at([&](const Unit& u) { return u.VRight[j]; }, gHi, gLo, qd));
            if (j > 0) widen(E.V, at([&](const Unit& u) { return u.VLeft[j]; }, gHi, gLo, qd));
            const Extreme r =
                at([&](const Unit& u) { return u.VRight[j] - u.VLeft[j]; }, gHi, gLo, qd);
            E.ReactionMax[j] = r.Max;
            E.ReactionMin[j] = r.Min;
        }
    }

private:
    struct Unit {
        Series M, V, U;                                      // written whole by Solve
        std::array<double, 9> MSupport{}, VRight{}, VLeft{}; // at supports 0..N (N <= 8)
    };

    static void Add(double v, double& Hi, double& Lo)
    {
        Hi += std::max(v, 0.0);
        Lo += std::min(v, 0.0);
    }

    static Extreme Over(const Series& Hi, const Series& Lo)
    {
        Extreme e;
        for (int g = 0; g < kGrid; ++g) {
            e.Max = std::max(e.Max, Hi[g]);
            e.Min = std::min(e.Min, Lo[g]);
        }
        return e;
    }

    // Unit load on span k (between supports k - 1 and k); k = 0 loads every span.
    void Solve(int k, double EI, Unit& u) const
    {
        const int n = n_;
        auto loaded = [&](int Span) { return k == 0 || Span == k ? 1.0 : 0.0; };
        // Interior supports 1..n-1: tridiagonal 1, 4, 1 (Thomas algorithm).
        std::array<double, kMaxSpans + 1> m{}, c{}, d{};
        for (int j = 1; j <= n - 1; ++j) {
            const double rhs = -(loaded(j) + loaded(j + 1)) * l_ * l_ / 4.0;
            const double denom = 4.0 - (j > 1 ? c[j - 1] : 0.0);
            c[j] = 1.0 / denom;
            d[j] = (rhs - (j > 1 ? d[j - 1] : 0.0)) / denom;
        }
        for (int j = n - 1; j >= 1; --j) m[j] = d[j] - (j < n - 1 ? c[j] * m[j + 1] : 0.0);
        for (int j = 0; j <= n; ++j) {
            u.MSupport[j] = m[j]; // every entry of u is written below
            // Shear just right of support j (start of span j + 1), just left (end of span j).
            u.VRight[j] = j < n ? (m[j + 1] - m[j]) / l_ + loaded(j + 1) * l_ / 2 : 0.0;
            u.VLeft[j] = j > 0 ? (m[j] - m[j - 1]) / l_ - loaded(j) * l_ / 2 : 0.0;
        }
        u.M[0] = u.V[0] = u.U[0] = 0; // nothing left of the first support
        const double l2 = l_ * l_, l3 = l2 * l_, inv = 1 / l_;
        const double cm = l2 / (6 * EI), cq = 1 / (24 * EI);
        for (int g = 1; g < kGrid; ++g) {
            const int i = span_[g];
            const double xl = local_[g];
            const double xi = xl * inv;
            const double w = loaded(i);
            const double ma = m[i - 1], mb = m[i];
            u.M[g] = ma * (1 - xi) + mb * xi + w * xl * (l_ - xl) / 2;
            u.V[g] = (mb - ma) * inv + w * (l_ / 2 - xl);
            // Downward deflection of a simply supported span under its end moments and load.
            u.U[g] = cm * (ma * (2 * xi - 3 * xi * xi + xi * xi * xi) + mb * (xi - xi * xi * xi)) +
                     w * xl * (l3 - 2 * l_ * xl * xl + xl * xl * xl) * cq;
        }
    }

    static constexpr int kMaxSpans = 8;
    std::array<int, kGrid> span_{};
    std::array<double, kGrid> local_{};
    int n_;
    double l_;
    std::array<Unit, kMaxSpans + 1> unit_;
};

} // namespace reference
