#pragma once
// An independent solver of the continuous beam the statics engine calculates: N equal
// spans L on simple supports, a uniform permanent load on the whole beam and a uniform
// variable load placed span by span. Written from the mechanics, not from the engine, as
// a plain superposition solver:
// - one three-moment solve per unit load (1 kN/m on every span, and on each span alone):
//   M[j-1] + 4 M[j] + M[j+1] = -(w[j] + w[j+1]) L^2 / 4;
// - at every grid position the closed-form functions of its span (a simply supported span
//   under its load and its two end moments) evaluated once, every unit load's moment,
//   shear and deflection superposed from them;
// - every scheme's values its unit load's times its load, and the envelope the permanent
//   schemes plus the positive (negative) parts of the variable ones.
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

// First grid positions of the largest and of the smallest value.
struct ArgRange {
    int Max = 0, Min = 0;
};

// One unit load: its support moments and shears, and per span where its moment, shear and
// deflection are largest and smallest on the grid.
struct Unit {
    std::array<double, kMaxSpans + 1> M{};
    std::array<double, kMaxSpans + 1> VLeft{}, VRight{};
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

// Follows the first positions of the largest and of the smallest value along a span.
struct Follow {
    ArgRange Arg;
    double Hi = -1e300, Lo = 1e300;
    void Take(int G, double V) { Take(G, V, V); }
    // The largest of the values Hi and the smallest of the values Lo.
    void Take(int G, double VHi, double VLo)
    {
        Arg.Max = VHi > Hi ? G : Arg.Max;
        Hi = VHi > Hi ? VHi : Hi;
        Arg.Min = VLo < Lo ? G : Arg.Min;
        Lo = VLo < Lo ? VLo : Lo;
    }
};

} // namespace detail

// Schemes[1] the permanent load times GammaG, [2..N+1] the variable load on span 1..N,
// [N+2] the permanent load times 0.9 (the engine's numbering).
struct Result {
    int N = 0;
    std::array<Scheme, kMaxSpans + 3> Schemes;
    Envelope Env;
    std::array<detail::Unit, kMaxSpans + 1> Units; // scratch: the unit loads
    // scratch: per span where the envelope's Md, Mk, V and UFin are largest (of the
    // maxima) and smallest (of the minima)
    std::array<std::array<detail::ArgRange, 4>, kMaxSpans + 1> EnvArg;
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

    // The unit loads: 0 every span, k span k alone; three-moment equations for the
    // interior supports 1..N-1 (tridiagonal 1, 4, 1, Thomas algorithm).
    for (int k = 0; k <= N; ++k) {
        Unit& u = R.Units[k];
        auto loaded = [&](int Span) { return k == 0 || Span == k ? 1.0 : 0.0; };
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
    }

    // The loads of every scheme: its unit load, design and characteristic load and the
    // factors of its deflections.
    struct Load {
        int Unit;
        double Pd, P, ToU, ToFin;
    };
    std::array<Load, kMaxSpans + 3> load{};
    auto setLoad = [&](int S, int U, double Pd, double P, double Kdef) {
        load[S] = Load{U, Pd, P, -P / ei, (1 + Kdef) * P / ei};
    };
    setLoad(1, 0, GammaG * G, G, KdefG);
    for (int k = 1; k <= N; ++k) setLoad(k + 1, k, GammaQ * Q, Q, KdefQ);
    setLoad(N + 2, 0, 0.9 * G, G, KdefG);

    // Grid position 0 (span 1): nothing left of the first support.
    for (int sc = 1; sc <= N + 2; ++sc) {
        Scheme& S = R.Schemes[sc];
        S.Md[0] = S.Mk[0] = S.V[0] = S.U[0] = S.UFin[0] = 0;
    }
    Envelope& E = R.Env;
    E.MdMax[0] = E.MdMin[0] = E.MkMax[0] = E.MkMin[0] = 0;
    E.VMax[0] = E.VMin[0] = E.UFinMax[0] = E.UFinMin[0] = 0;

    // Every grid position (t from the span's left support; one on a support belongs to the
    // span left of it): the span's functions once, each unit load's moment, shear and
    // downward deflection (times EI) from them, each scheme from its unit load and the
    // envelope from the schemes. The extremes of each unit load and of the envelope per
    // span are followed on the way.
    const double l2 = L * L, l3 = l2 * L;
    for (int s = 1; s <= N; ++s) {
        const int from = g0[s], to = g0[s + 1];
        std::array<double, kMaxSpans + 1> ma{}, mb{}, dv{};
        std::array<Follow, kMaxSpans + 1> fm, fw;
        // Each unit load's first scheme (the permanent one with GammaG for unit 0) and its
        // series.
        struct Out {
            double Pd, P, ToU, ToFin;
            double *Md, *Mk, *V, *U, *UFin;
        };
        std::array<Out, kMaxSpans + 3> out{};
        for (int sc = 1; sc <= N + 2; ++sc) {
            const Load& c = load[sc];
            Scheme& S = R.Schemes[sc];
            out[sc] = Out{c.Pd,        c.P,        c.ToU,      c.ToFin,      S.Md.data(),
                          S.Mk.data(), S.V.data(), S.U.data(), S.UFin.data()};
        }
        for (int k = 0; k <= N; ++k) {
            ma[k] = R.Units[k].M[s - 1];
            mb[k] = R.Units[k].M[s];
            dv[k] = (mb[k] - ma[k]) / L;
        }
        auto put = [](const Out& o, int g, double m, double v, double w) {
            o.Md[g] = o.Pd * m;
            o.Mk[g] = o.P * m;
            o.V[g] = o.Pd * v;
            o.U[g] = o.ToU * w;
            o.UFin[g] = o.ToFin * w;
        };
        Follow eMd, eMk, eV, eF; // the envelope: largest of its maxima, smallest of its minima
        for (int g = from; g < to; ++g) {
            double pm = 0, pv = 0, pw = 0, am = 0, bm = 0, aw = 0, bw = 0;
            if (g > 0) {
                const double t =
                    g == (s * last) / N && (s * last) % N == 0 ? L : xAt(g) - (s - 1) * L;
                const double xi = t / L;
                am = 1 - xi;
                bm = xi;
                pm = t * (L - t) / 2;
                pv = L / 2 - t;
                aw = l2 / 6 * (2 * xi - 3 * xi * xi + xi * xi * xi);
                bw = l2 / 6 * (xi - xi * xi * xi);
                pw = t * (l3 - 2 * L * t * t + t * t * t) / 24;
            }
            // The unit load on every span: the two permanent schemes.
            double m = ma[0] * am + mb[0] * bm + pm, v = dv[0] + pv;
            double w = ma[0] * aw + mb[0] * bw + pw;
            if (g == 0) m = v = w = 0;
            fm[0].Take(g, m);
            fw[0].Take(g, w);
            put(out[1], g, m, v, w);
            put(out[N + 2], g, m, v, w);
            const double *pa = out[1].Md, *pb = out[N + 2].Md;
            double mdHi = std::max(pa[g], pb[g]), mdLo = std::min(pa[g], pb[g]);
            pa = out[1].V, pb = out[N + 2].V;
            double vHi = std::max(pa[g], pb[g]), vLo = std::min(pa[g], pb[g]);
            double mkHi = out[1].Mk[g], mkLo = mkHi, fHi = out[1].UFin[g], fLo = fHi;
            // Each span's unit load: a variable scheme.
            for (int k = 1; k <= N; ++k) {
                m = ma[k] * am + mb[k] * bm, v = dv[k], w = ma[k] * aw + mb[k] * bw;
                if (k == s) m += pm, v += pv, w += pw;
                if (g == 0) m = v = w = 0;
                fm[k].Take(g, m);
                fw[k].Take(g, w);
                const Out& o = out[k + 1];
                put(o, g, m, v, w);
                mdHi += std::max(o.Md[g], 0.0), mdLo += std::min(o.Md[g], 0.0);
                vHi += std::max(o.V[g], 0.0), vLo += std::min(o.V[g], 0.0);
                mkHi += std::max(o.Mk[g], 0.0), mkLo += std::min(o.Mk[g], 0.0);
                fHi += std::max(o.UFin[g], 0.0), fLo += std::min(o.UFin[g], 0.0);
            }
            E.MdMax[g] = mdHi, E.MdMin[g] = mdLo, E.VMax[g] = vHi, E.VMin[g] = vLo;
            E.MkMax[g] = mkHi, E.MkMin[g] = mkLo, E.UFinMax[g] = fHi, E.UFinMin[g] = fLo;
            eMd.Take(g, mdHi, mdLo);
            eMk.Take(g, mkHi, mkLo);
            eV.Take(g, vHi, vLo);
            eF.Take(g, fHi, fLo);
        }
        // The shear is linear along a span: largest at its first grid position, smallest
        // at its last (the first of them where it is constant).
        for (int k = 0; k <= N; ++k) {
            const bool loaded = k == 0 || k == s;
            R.Units[k].AM[s] = fm[k].Arg;
            R.Units[k].AV[s] = ArgRange{from, loaded ? to - 1 : from};
            R.Units[k].AW[s] = fw[k].Arg;
        }
        R.EnvArg[s] = {eMd.Arg, eMk.Arg, eV.Arg, eF.Arg};
    }

    // Each scheme's support values, reactions and extremes. On the grid they are the
    // unit load's extremes times the load (the largest and smallest trade places under a
    // negative factor).
    for (int sc = 1; sc <= N + 2; ++sc) {
        Scheme& S = R.Schemes[sc];
        const Load& c = load[sc];
        const Unit& u = R.Units[c.Unit];
        for (int j = 0; j <= N; ++j) {
            SupportValues& a = S.At[j];
            a.Md = Side{c.Pd * u.M[j], c.Pd * u.M[j]};
            a.Mk = Side{c.P * u.M[j], c.P * u.M[j]};
            a.V = Side{c.Pd * u.VLeft[j], c.Pd * u.VRight[j]};
            S.Reaction[j] = c.Pd * (u.VRight[j] - u.VLeft[j]);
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
            grid(md, S.Md, u.AM[s], c.Pd);
            grid(mk, S.Mk, u.AM[s], c.P);
            grid(v, S.V, u.AV[s], c.Pd);
            grid(w, S.U, u.AW[s], c.ToU);
            grid(fin, S.UFin, u.AW[s], c.ToFin);
            S.SpanMd[s] = md, S.SpanMk[s] = mk, S.SpanV[s] = v, S.SpanU[s] = w;
            S.SpanUFin[s] = fin;
            Widen(S.BeamMd, md);
            Widen(S.BeamMk, mk);
            Widen(S.BeamU, w);
            Widen(S.BeamUFin, fin);
            S.VMax = std::max(S.VMax, v.Max.Value);
            S.VMin = std::min(S.VMin, v.Min.Value);
        }
    }

    // The envelope's support values and reactions: the worse permanent scheme plus every
    // variable one where it adds.
    const Scheme& pa = R.Schemes[1];
    const Scheme& pb = R.Schemes[N + 2];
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
        auto span = [&](const Series& Hi, const Series& Lo, Side SupportValues::*Q, ArgRange At) {
            Range r;
            if (Q) {
                Track(r, x0, (E.AtMax[s - 1].*Q).Right);
                Track(r, x1, (E.AtMax[s].*Q).Left);
                Range m;
                Track(m, x0, (E.AtMin[s - 1].*Q).Right);
                Track(m, x1, (E.AtMin[s].*Q).Left);
                r.Min = m.Min;
            }
            const ArgRange h = At, l = At;
            Range gh, gl;
            gh = r;
            Track(gh, xAt(h.Max), Hi[h.Max]);
            Track(gl, xAt(l.Min), Lo[l.Min]);
            r.Max = gh.Max;
            if (gl.Min.Value < r.Min.Value) r.Min = gl.Min;
            return r;
        };
        const std::array<ArgRange, 4>& at = R.EnvArg[s];
        E.SpanMd[s] = span(E.MdMax, E.MdMin, &SupportValues::Md, at[0]);
        E.SpanMk[s] = span(E.MkMax, E.MkMin, &SupportValues::Mk, at[1]);
        E.SpanV[s] = span(E.VMax, E.VMin, &SupportValues::V, at[2]);
        E.SpanUFin[s] = span(E.UFinMax, E.UFinMin, nullptr, at[3]);
        Widen(E.Md, E.SpanMd[s]);
        Widen(E.Mk, E.SpanMk[s]);
        Widen(E.V, E.SpanV[s]);
        Widen(E.UFin, E.SpanUFin[s]);
    }
}

} // namespace reference
