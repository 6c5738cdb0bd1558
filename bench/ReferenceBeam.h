#pragma once
// An independent solver of the continuous beam the statics engine calculates: N equal
// spans L on simple supports, a uniform permanent load on the whole beam and a uniform
// variable load placed span by span. Written from the mechanics, not from the engine, as
// a plain superposition solver:
// - one three-moment solve per unit load (every span loaded, and each span alone):
//   M[j-1] + 4 M[j] + M[j+1] = -(w[j] + w[j+1]) L^2 / 4;
// - each span's closed-form functions (a simply supported span under its load and its two
//   end moments) evaluated once per grid point, every unit load's values taken from them;
// - every scheme's series and support values built from its unit result times its load,
//   and the envelope from the permanent schemes plus the positive (negative) parts of the
//   variable ones.
// It produces what the engine produces: per scheme the series, the extremes per span and
// over the beam, the values at the supports and the reactions; the envelope's series, its
// support values, reactions and extremes. Used to measure the engine's speed and to check
// its results.
//
// Signs as the engine's: sagging moment positive, shear the sum of the forces left of the
// section (upward positive), reactions upward; the scheme deflection U upward positive in
// mm and the final deflection downward positive (loads kN/m, L m, EJ GPa·cm^4; EJ = 0 gives
// deflections per unit stiffness). Moments and shear on the grid are those just left of
// each position.

#include <algorithm>
#include <array>

namespace reference {

inline constexpr int kGrid = 501;
inline constexpr int kMaxSpans = 8;
using Series = std::array<double, kGrid>;

// An extreme: Value at position X; (0, 0) when nothing exceeds 0.
struct Extreme {
    double X = 0;
    double Value = 0;
};

struct Range {
    Extreme Max, Min;
};

// Values just left and just right of a support.
struct Side {
    double Left = 0, Right = 0;
};

struct SupportValues {
    Side Md, Mk, V;
};

struct Scheme {
    Series Md{}, Mk{}, V{}, U{}, UFin{};
    std::array<Range, kMaxSpans + 1> SpanMd, SpanMk, SpanV, SpanU, SpanUFin; // spans 1..N
    Range BeamMd, BeamMk, BeamU, BeamUFin;                                   // the whole beam
    double VMax = 0, VMin = 0;
    std::array<SupportValues, kMaxSpans + 1> At; // supports 0..N
    std::array<double, kMaxSpans + 1> Reaction{};
};

struct Envelope {
    Series MdMax{}, MdMin{}, MkMax{}, MkMin{}, VMax{}, VMin{}, UFinMax{}, UFinMin{};
    std::array<SupportValues, kMaxSpans + 1> AtMax, AtMin;
    std::array<double, kMaxSpans + 1> ReactionMax{}, ReactionMin{};
    std::array<Range, kMaxSpans + 1> SpanMd, SpanMk, SpanV, SpanUFin;
    Range Md, Mk, V, UFin;
};

namespace detail {

// First positions of the largest and of the smallest value of S[G0..G1).
struct ArgRange {
    int Max = 0, Min = 0;
};

inline ArgRange Args(const double* S, int G0, int G1)
{
    ArgRange a{G0, G0};
    for (int g = G0 + 1; g < G1; ++g) {
        if (S[g] > S[a.Max]) a.Max = g;
        if (S[g] < S[a.Min]) a.Min = g;
    }
    return a;
}

// One unit load (1 kN/m) on every span (k = 0) or on span k alone: support moments,
// shear at the supports, grid values, and per span where its grid values are largest and
// smallest.
struct Unit {
    std::array<double, kMaxSpans + 1> M{};
    std::array<double, kMaxSpans + 1> VLeft{}, VRight{};
    Series GM{}, GV{}, GW{}; // moment, shear, downward deflection times EI
    std::array<ArgRange, kMaxSpans + 1> AM, AV, AW;
};

inline void Track(Range& R, double X, double V)
{
    if (V > R.Max.Value) R.Max = Extreme{X, V};
    if (V < R.Min.Value) R.Min = Extreme{X, V};
}

inline void Widen(Range& Into, const Range& R)
{
    if (R.Max.Value > Into.Max.Value) Into.Max = R.Max;
    if (R.Min.Value < Into.Min.Value) Into.Min = R.Min;
}

} // namespace detail

// Schemes[1] the permanent load times GammaG, [2..N+1] the variable load on span 1..N,
// [N+2] the permanent load times 0.9 (the engine's numbering).
struct Result {
    int N = 0;
    std::array<Scheme, kMaxSpans + 3> Schemes;
    Envelope Env;
    std::array<detail::Unit, kMaxSpans + 1> Units; // scratch: the unit loads
};

// The whole calculation for N spans (1..8) of length L: G, Q characteristic loads, GammaG
// (with 0.9 as the other factor of the permanent load) and GammaQ the partial factors,
// KdefG, KdefQ the creep factors.
inline void Calculate(int N, double L, double G, double GammaG, double Q, double GammaQ, double EJ,
                      double KdefG, double KdefQ, Result& R)
{
    using namespace detail;
    R.N = N;
    const double total = N * L;
    const double ei = (EJ > 0 ? EJ : 1.0) * 1e-5; // kN·m² with deflections in mm
    constexpr int last = kGrid - 1;

    // Span s holds the grid positions g0[s] .. g0[s + 1] - 1; a position on a support
    // (500·j/N whole) belongs to the span left of it, position 0 to span 1.
    std::array<int, kMaxSpans + 2> g0{};
    for (int s = 1; s <= N; ++s) g0[s] = s == 1 ? 0 : (s - 1) * last / N + 1;
    g0[N + 1] = kGrid;
    auto xAt = [&](int g) { return g * total / last; };

    // The unit loads: 0 every span, k span k alone.
    for (int k = 0; k <= N; ++k) {
        Unit& u = R.Units[k];
        auto loaded = [&](int Span) { return k == 0 || Span == k ? 1.0 : 0.0; };
        // Interior supports 1..N-1: tridiagonal 1, 4, 1 (Thomas algorithm).
        std::array<double, kMaxSpans + 1> c{}, d{};
        u.M.fill(0);
        for (int j = 1; j <= N - 1; ++j) {
            const double rhs = -(loaded(j) + loaded(j + 1)) * L * L / 4.0;
            const double denom = 4.0 - (j > 1 ? c[j - 1] : 0.0);
            c[j] = 1.0 / denom;
            d[j] = (rhs - (j > 1 ? d[j - 1] : 0.0)) / denom;
        }
        for (int j = N - 1; j >= 1; --j) u.M[j] = d[j] - (j < N - 1 ? c[j] * u.M[j + 1] : 0.0);
        for (int j = 0; j <= N; ++j) {
            u.VRight[j] = j < N ? (u.M[j + 1] - u.M[j]) / L + loaded(j + 1) * L / 2 : 0.0;
            u.VLeft[j] = j > 0 ? (u.M[j] - u.M[j - 1]) / L - loaded(j) * L / 2 : 0.0;
        }
        u.GM[0] = u.GV[0] = u.GW[0] = 0; // nothing left of the first support
    }
    // The span functions once per grid position, every unit load's values from them.
    const double l2 = L * L, l3 = l2 * L;
    for (int s = 1; s <= N; ++s)
        for (int g = std::max(g0[s], 1); g < g0[s + 1]; ++g) {
            const double t = g == (s * last) / N && (s * last) % N == 0 ? L : xAt(g) - (s - 1) * L;
            const double xi = t / L;
            const double a = 1 - xi, b = xi, p = t * (L - t) / 2;
            const double sp = L / 2 - t;
            const double wa = l2 / 6 * (2 * xi - 3 * xi * xi + xi * xi * xi);
            const double wb = l2 / 6 * (xi - xi * xi * xi);
            const double wp = t * (l3 - 2 * L * t * t + t * t * t) / 24;
            for (int k = 0; k <= N; ++k) {
                Unit& u = R.Units[k];
                const double w = k == 0 || k == s ? 1.0 : 0.0;
                const double ma = u.M[s - 1], mb = u.M[s];
                u.GM[g] = ma * a + mb * b + w * p;
                u.GV[g] = (mb - ma) / L + w * sp;
                u.GW[g] = ma * wa + mb * wb + w * wp;
            }
        }
    for (int k = 0; k <= N; ++k) {
        Unit& u = R.Units[k];
        for (int s = 1; s <= N; ++s) {
            u.AM[s] = Args(u.GM.data(), g0[s], g0[s + 1]);
            u.AV[s] = Args(u.GV.data(), g0[s], g0[s + 1]);
            u.AW[s] = Args(u.GW.data(), g0[s], g0[s + 1]);
        }
    }

    // A scheme: unit load u times the design load Pd and the characteristic load P. Its
    // series are the unit's times a factor, and so are its extremes on the grid (the
    // largest and smallest trade places under a negative factor).
    auto scheme = [&](Scheme& S, const Unit& u, double Pd, double P, double Kdef) {
        const double toU = -P / ei, toFin = (1 + Kdef) * P / ei;
        for (int g = 0; g < kGrid; ++g) {
            S.Md[g] = Pd * u.GM[g];
            S.Mk[g] = P * u.GM[g];
            S.V[g] = Pd * u.GV[g];
            S.U[g] = toU * u.GW[g];
            S.UFin[g] = toFin * u.GW[g];
        }
        for (int j = 0; j <= N; ++j) {
            SupportValues& a = S.At[j];
            a.Md = Side{Pd * u.M[j], Pd * u.M[j]};
            a.Mk = Side{P * u.M[j], P * u.M[j]};
            a.V = Side{Pd * u.VLeft[j], Pd * u.VRight[j]};
            S.Reaction[j] = Pd * (u.VRight[j] - u.VLeft[j]);
        }
        auto grid = [&](Range& r, const Series& Sr, const ArgRange& A, double F) {
            const int hi = F >= 0 ? A.Max : A.Min, lo = F >= 0 ? A.Min : A.Max;
            Track(r, xAt(hi), Sr[hi]);
            Track(r, xAt(lo), Sr[lo]);
        };
        S.BeamMd = S.BeamMk = S.BeamU = S.BeamUFin = Range{};
        S.VMax = S.VMin = 0;
        for (int s = 1; s <= N; ++s) {
            const double x0 = (s - 1) * L, x1 = s * L;
            Range md, mk, v, w, fin;
            Track(md, x0, S.At[s - 1].Md.Right);
            Track(md, x1, S.At[s].Md.Left);
            Track(mk, x0, S.At[s - 1].Mk.Right);
            Track(mk, x1, S.At[s].Mk.Left);
            Track(v, x0, S.At[s - 1].V.Right);
            Track(v, x1, S.At[s].V.Left);
            grid(md, S.Md, u.AM[s], Pd);
            grid(mk, S.Mk, u.AM[s], P);
            grid(v, S.V, u.AV[s], Pd);
            grid(w, S.U, u.AW[s], toU);
            grid(fin, S.UFin, u.AW[s], toFin);
            S.SpanMd[s] = md, S.SpanMk[s] = mk, S.SpanV[s] = v, S.SpanU[s] = w;
            S.SpanUFin[s] = fin;
            Widen(S.BeamMd, md);
            Widen(S.BeamMk, mk);
            Widen(S.BeamU, w);
            Widen(S.BeamUFin, fin);
            S.VMax = std::max(S.VMax, v.Max.Value);
            S.VMin = std::min(S.VMin, v.Min.Value);
        }
    };
    scheme(R.Schemes[1], R.Units[0], GammaG * G, G, KdefG);
    for (int k = 1; k <= N; ++k) scheme(R.Schemes[k + 1], R.Units[k], GammaQ * Q, Q, KdefQ);
    scheme(R.Schemes[N + 2], R.Units[0], 0.9 * G, G, KdefG);

    // The envelope: the worse permanent scheme plus every variable one where it adds.
    Envelope& E = R.Env;
    const Scheme& pa = R.Schemes[1];
    const Scheme& pb = R.Schemes[N + 2];
    for (int g = 0; g < kGrid; ++g) {
        E.MdMax[g] = std::max(pa.Md[g], pb.Md[g]);
        E.MdMin[g] = std::min(pa.Md[g], pb.Md[g]);
        E.VMax[g] = std::max(pa.V[g], pb.V[g]);
        E.VMin[g] = std::min(pa.V[g], pb.V[g]);
        E.MkMax[g] = E.MkMin[g] = pa.Mk[g];
        E.UFinMax[g] = E.UFinMin[g] = pa.UFin[g];
    }
    auto add = [](const Series& V, Series& Hi, Series& Lo) {
        for (int g = 0; g < kGrid; ++g) {
            Hi[g] += std::max(V[g], 0.0);
            Lo[g] += std::min(V[g], 0.0);
        }
    };
    for (int k = 2; k <= N + 1; ++k) {
        const Scheme& v = R.Schemes[k];
        add(v.Md, E.MdMax, E.MdMin);
        add(v.V, E.VMax, E.VMin);
        add(v.Mk, E.MkMax, E.MkMin);
        add(v.UFin, E.UFinMax, E.UFinMin);
    }
    auto combine = [&](double A, double B, auto Value, double& Hi, double& Lo) {
        Hi = std::max(A, B);
        Lo = std::min(A, B);
        for (int k = 2; k <= N + 1; ++k) {
            const double v = Value(R.Schemes[k]);
            Hi += std::max(v, 0.0);
            Lo += std::min(v, 0.0);
        }
    };
    for (int j = 0; j <= N; ++j) {
        SupportValues &hi = E.AtMax[j], &lo = E.AtMin[j];
        auto side = [&](Side SupportValues::*Q, double Side::*F) {
            combine((pa.At[j].*Q).*F, (pb.At[j].*Q).*F,
                    [&](const Scheme& s) { return (s.At[j].*Q).*F; }, (hi.*Q).*F, (lo.*Q).*F);
        };
        for (Side SupportValues::*q : {&SupportValues::Md, &SupportValues::Mk, &SupportValues::V})
            for (double Side::*f : {&Side::Left, &Side::Right}) side(q, f);
        combine(
            pa.Reaction[j], pb.Reaction[j], [&](const Scheme& s) { return s.Reaction[j]; },
            E.ReactionMax[j], E.ReactionMin[j]);
    }
    E.Md = E.Mk = E.V = E.UFin = Range{};
    for (int s = 1; s <= N; ++s) {
        const double x0 = (s - 1) * L, x1 = s * L;
        // Supports first (right value at the first, left at the last), then the grid.
        auto span = [&](const Series& Hi, const Series& Lo, Side SupportValues::*Q) {
            Range r;
            if (Q) {
                Track(r, x0, (E.AtMax[s - 1].*Q).Right);
                Track(r, x1, (E.AtMax[s].*Q).Left);
                Range m;
                Track(m, x0, (E.AtMin[s - 1].*Q).Right);
                Track(m, x1, (E.AtMin[s].*Q).Left);
                r.Min = m.Min;
            }
            const ArgRange h = Args(Hi.data(), g0[s], g0[s + 1]);
            const ArgRange l = Args(Lo.data(), g0[s], g0[s + 1]);
            Range gh, gl;
            gh = r;
            Track(gh, xAt(h.Max), Hi[h.Max]);
            Track(gl, xAt(l.Min), Lo[l.Min]);
            r.Max = gh.Max;
            if (gl.Min.Value < r.Min.Value) r.Min = gl.Min;
            return r;
        };
        E.SpanMd[s] = span(E.MdMax, E.MdMin, &SupportValues::Md);
        E.SpanMk[s] = span(E.MkMax, E.MkMin, &SupportValues::Mk);
        E.SpanV[s] = span(E.VMax, E.VMin, &SupportValues::V);
        E.SpanUFin[s] = span(E.UFinMax, E.UFinMin, nullptr);
        Widen(E.Md, E.SpanMd[s]);
        Widen(E.Mk, E.SpanMk[s]);
        Widen(E.V, E.SpanV[s]);
        Widen(E.UFin, E.SpanUFin[s]);
    }
}

} // namespace reference
