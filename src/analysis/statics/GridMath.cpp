/*
 * Finds the extremes of stretches of a grid series, scales series and combines them into upper and
 * lower bounds. The loops come in plain, two-wide SSE2 and four-wide AVX forms: macros decide what
 * is compiled, and one shared flag, read through HasAvx, picks AVX at run time. SeriesExtremes
 * first gets the extreme values alone, then SeriesExtremesOf searches for the position of a value
 * that improves on the caller's. The forms have to agree in their numbers, so a change to the
 * arithmetic or its order in one belongs in the others too.
 */
#include "analysis/statics/GridMath.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define LUMORA_STATICS_SSE2 1
#endif
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
// The AVX functions carry their own target attribute, so they are compiled even when the rest of
// the build does not assume AVX. They may therefore run only after HasAvx has returned true.
#define LUMORA_STATICS_AVX 1
#endif

namespace statics_detail {

#ifdef LUMORA_STATICS_AVX
namespace {
// Returns a reference to the one flag, so UseAvx can overwrite what the processor query set on
// first use. It is a plain bool: switch it only while no other thread is in these loops.
bool& AvxOn()
{
    static bool avx = __builtin_cpu_supports("avx");
    return avx;
}
} // namespace

bool HasAvx() { return AvxOn(); }

// The processor is asked again here, so passing true cannot turn on instructions it lacks.
void UseAvx(bool On) { AvxOn() = On && __builtin_cpu_supports("avx"); }

namespace {

// The four-wide forms: mul, add, max, min and compare act on each value as their two-wide
// and one-wide forms do (max(a, b) is a > b ? a : b, min(a, b) is a < b ? a : b).
__attribute__((target("avx"))) void RangeExtremesAvx(const double* V, int G0, int G1, double& Hi,
                                                     double& Lo)
{
    // With fewer than four values the load of the last four would reach before G0, so short ranges
    // go one by one.
    if (G1 - G0 < 3) {
        Hi = Lo = V[G0];
        for (int g = G0; g <= G1; ++g) {
            Hi = V[g] > Hi ? V[g] : Hi;
            Lo = V[g] < Lo ? V[g] : Lo;
        }
        return;
    }
    // The largest and smallest of a set do not depend on the order they are met in, nor
    // on a value met twice: the last four values close the run.
    int g = G0;
    // Seeding with the last four values covers the tail in advance. For the range 0 to 9 the seed
    // holds 6 to 9 and the loop takes 0 to 7, so nothing is left over and the overlap does no
    // harm.
    __m256d h0 = _mm256_loadu_pd(V + G1 - 3), h1 = h0, l0 = h0, l1 = h0;
    // Two separate pairs of running extremes keep one step's two loads from waiting on each other;
    // they are merged after the loop.
    for (; g + 7 <= G1; g += 8) {
        const __m256d a = _mm256_loadu_pd(V + g);
        const __m256d b = _mm256_loadu_pd(V + g + 4);
        h0 = _mm256_max_pd(h0, a);
        h1 = _mm256_max_pd(h1, b);
        l0 = _mm256_min_pd(l0, a);
        l1 = _mm256_min_pd(l1, b);
    }
    // Up to seven values can remain. This block takes four of them if there are that many, and the
    // seed already holds the rest.
    if (g + 3 <= G1) {
        const __m256d a = _mm256_loadu_pd(V + g);
        h0 = _mm256_max_pd(h0, a);
        l0 = _mm256_min_pd(l0, a);
    }
    h0 = _mm256_max_pd(h0, h1);
    l0 = _mm256_min_pd(l0, l1);
    // Folds four lanes to two, then two to one.
    const __m128d h2 = _mm_max_pd(_mm256_castpd256_pd128(h0), _mm256_extractf128_pd(h0, 1));
    const __m128d l2 = _mm_min_pd(_mm256_castpd256_pd128(l0), _mm256_extractf128_pd(l0, 1));
    Hi = _mm_cvtsd_f64(_mm_max_sd(h2, _mm_unpackhi_pd(h2, h2)));
    Lo = _mm_cvtsd_f64(_mm_min_sd(l2, _mm_unpackhi_pd(l2, l2)));
}

// The largest (Hi) or smallest of V[G0..G1], as RangeExtremesAvx finds it.
template <bool Hi>
__attribute__((target("avx"))) double RangeMaxAvx(const double* V, int G0, int G1)
{
    auto pick = [](double a, double b) { return Hi ? (b > a ? b : a) : (b < a ? b : a); };
    if (G1 - G0 < 3) {
        double r = V[G0];
        for (int g = G0; g <= G1; ++g) r = pick(r, V[g]);
        return r;
    }
    int g = G0;
    // The same seed with the last four values as in RangeExtremesAvx, so this too needs a range of
    // at least four.
    __m256d r0 = _mm256_loadu_pd(V + G1 - 3), r1 = r0;
    for (; g + 7 <= G1; g += 8) {
        const __m256d a = _mm256_loadu_pd(V + g);
        const __m256d b = _mm256_loadu_pd(V + g + 4);
        r0 = Hi ? _mm256_max_pd(r0, a) : _mm256_min_pd(r0, a);
        r1 = Hi ? _mm256_max_pd(r1, b) : _mm256_min_pd(r1, b);
    }
    if (g + 3 <= G1) {
        const __m256d a = _mm256_loadu_pd(V + g);
        r0 = Hi ? _mm256_max_pd(r0, a) : _mm256_min_pd(r0, a);
    }
    r0 = Hi ? _mm256_max_pd(r0, r1) : _mm256_min_pd(r0, r1);
    alignas(32) double t[4];
    _mm256_store_pd(t, r0);
    return pick(pick(t[0], t[1]), pick(t[2], t[3]));
}

__attribute__((target("avx"))) int FirstEqualAvx(const double* V, int G0, int G1, double X)
{
    int i = G0;
    const __m256d x = _mm256_set1_pd(X);
    for (; i + 7 <= G1; i += 8) {
        // Bit k of the mask stands for V[i + k], the second load being shifted up by four. Matches
        // at i + 5 and i + 6 set bits 5 and 6, and counting trailing zeros gives 5, the first
        // match. The comparison treats -0.0 and 0.0 as equal and NaN as equal to nothing.
        const int mask =
            _mm256_movemask_pd(_mm256_cmp_pd(_mm256_loadu_pd(V + i), x, _CMP_EQ_OQ)) |
            (_mm256_movemask_pd(_mm256_cmp_pd(_mm256_loadu_pd(V + i + 4), x, _CMP_EQ_OQ)) << 4);
        if (mask) return i + __builtin_ctz(static_cast<unsigned>(mask));
    }
    for (; i + 3 <= G1; i += 4) {
        const int mask = _mm256_movemask_pd(_mm256_cmp_pd(_mm256_loadu_pd(V + i), x, _CMP_EQ_OQ));
        if (mask) return i + __builtin_ctz(static_cast<unsigned>(mask));
    }
    // The last four values; those of them before i hold no X.
    if (i <= G1 && G1 - G0 >= 3) {
        // Stepping back overlaps values already searched without a match, so the lowest set bit is
        // still the first match in the range.
        const int j = G1 - 3;
        const int mask = _mm256_movemask_pd(_mm256_cmp_pd(_mm256_loadu_pd(V + j), x, _CMP_EQ_OQ));
        if (mask) return j + __builtin_ctz(static_cast<unsigned>(mask));
        return G0;
    }
    for (; i <= G1; ++i)
        if (V[i] == X) return i;
    return G0;
}

template <bool PlusZero>
__attribute__((target("avx"))) void ScaleAvx(const TGridSeries& Src, double F, TGridSeries& Dst)
{
    int g = 0;
    const __m256d f = _mm256_set1_pd(F), zero = _mm256_setzero_pd();
    // Of the 501 values, 62 steps of eight cover indices 0 to 495; the last five are done singly
    // below with the same product.
    for (; g + 7 <= kGridLast; g += 8) {
        __m256d v0 = _mm256_mul_pd(f, _mm256_loadu_pd(Src.data() + g));
        __m256d v1 = _mm256_mul_pd(f, _mm256_loadu_pd(Src.data() + g + 4));
        // Adding 0.0 turns -0.0 into 0.0 and leaves other numbers alone: F = -2 times 0 gives
        // -0.0, then 0.0. Compiler options that let x + 0.0 be simplified to x would break this.
        if (PlusZero) {
            v0 = _mm256_add_pd(v0, zero);
            v1 = _mm256_add_pd(v1, zero);
        }
        _mm256_storeu_pd(Dst.data() + g, v0);
        _mm256_storeu_pd(Dst.data() + g + 4, v1);
    }
    for (; g <= kGridLast; ++g) Dst[g] = PlusZero ? F * Src[g] + 0.0 : F * Src[g];
}

__attribute__((target("avx"))) bool CombineSeriesAvx(const TGridSeries& A, const TGridSeries& B,
                                                     const TGridSeries* const* Var, int N,
                                                     TGridSeries& Hi, TGridSeries& Lo)
{
    int g = 0;
    const __m256d zero = _mm256_setzero_pd();
    __m256d nan = zero; // as in CombineSeries
    // The array holds 64 pointers, which is why CombineSeries sends a larger N to the other form.
    std::array<const double*, 64> var;
    for (int j = 0; j < N; ++j) var[j] = Var[j]->data();
    for (; g + 7 <= kGridLast; g += 8) {
        const __m256d a0 = _mm256_loadu_pd(A.data() + g);
        const __m256d b0 = _mm256_loadu_pd(B.data() + g);
        const __m256d a1 = _mm256_loadu_pd(A.data() + g + 4);
        const __m256d b1 = _mm256_loadu_pd(B.data() + g + 4);
        __m256d hi0 = _mm256_max_pd(a0, b0), hi1 = _mm256_max_pd(a1, b1);
        __m256d lo0 = _mm256_min_pd(a0, b0), lo1 = _mm256_min_pd(a1, b1);
        for (int j = 0; j < N; ++j) {
            const double* v = var[j] + g;
            const __m256d v0 = _mm256_loadu_pd(v);
            const __m256d v1 = _mm256_loadu_pd(v + 4);
            // Only the positive part of a variable series raises the upper bound and only the
            // negative part lowers the lower one. With A = 3, B = 5 and variable values 2 and -4,
            // the upper bound is 5 + 2 = 7 and the lower is 3 - 4 = -1.
            hi0 = _mm256_add_pd(hi0, _mm256_max_pd(v0, zero));
            hi1 = _mm256_add_pd(hi1, _mm256_max_pd(v1, zero));
            lo0 = _mm256_add_pd(lo0, _mm256_min_pd(v0, zero));
            lo1 = _mm256_add_pd(lo1, _mm256_min_pd(v1, zero));
        }
        _mm256_storeu_pd(Hi.data() + g, hi0);
        _mm256_storeu_pd(Hi.data() + g + 4, hi1);
        _mm256_storeu_pd(Lo.data() + g, lo0);
        _mm256_storeu_pd(Lo.data() + g + 4, lo1);
        // A NaN that enters this sum stays in it, so one test after the loop answers for all
        // blocks.
        nan = _mm256_add_pd(
            nan, _mm256_add_pd(_mm256_add_pd(_mm256_sub_pd(hi0, hi0), _mm256_sub_pd(hi1, hi1)),
                               _mm256_add_pd(_mm256_sub_pd(lo0, lo0), _mm256_sub_pd(lo1, lo1))));
    }
    // NaN is the only value unordered with itself, so a clear mask means that each lane stayed
    // finite.
    bool finite = _mm256_movemask_pd(_mm256_cmp_pd(nan, nan, _CMP_UNORD_Q)) == 0;
    for (; g <= kGridLast; ++g) {
        double hi = A[g] > B[g] ? A[g] : B[g];
        double lo = A[g] < B[g] ? A[g] : B[g];
        for (int j = 0; j < N; ++j) {
            const double v = (*Var[j])[g];
            hi += v > 0 ? v : 0.0;
            lo += v < 0 ? v : 0.0;
        }
        Hi[g] = hi;
        Lo[g] = lo;
        finite = finite && std::isfinite(hi) && std::isfinite(lo);
    }
    return finite;
}

} // namespace
#else
bool HasAvx() { return false; }
void UseAvx(bool) {}
#endif

void RangeExtremes(const double* V, int G0, int G1, double& Hi, double& Lo)
{
#ifdef LUMORA_STATICS_AVX
    if (HasAvx()) return RangeExtremesAvx(V, G0, G1, Hi, Lo);
#endif
    // The index carries over from the vector loops to the plain loop at the end, which takes what
    // is left, or the whole range where SSE2 is not compiled in.
    int g = G0;
#ifdef LUMORA_STATICS_SSE2
    // Two values per instruction, eight per step, two independent pairs of running
    // extremes.
    __m128d h0 = _mm_set1_pd(V[G0]), h1 = h0, l0 = h0, l1 = h0;
    for (; g + 7 <= G1; g += 8) {
        const __m128d a = _mm_loadu_pd(V + g);
        const __m128d b = _mm_loadu_pd(V + g + 2);
        const __m128d c = _mm_loadu_pd(V + g + 4);
        const __m128d d = _mm_loadu_pd(V + g + 6);
        h0 = _mm_max_pd(h0, _mm_max_pd(a, c));
        h1 = _mm_max_pd(h1, _mm_max_pd(b, d));
        l0 = _mm_min_pd(l0, _mm_min_pd(a, c));
        l1 = _mm_min_pd(l1, _mm_min_pd(b, d));
    }
    // Runs at most once, since fewer than eight values remain, and leaves three at most.
    for (; g + 3 <= G1; g += 4) {
        const __m128d a = _mm_loadu_pd(V + g);
        const __m128d b = _mm_loadu_pd(V + g + 2);
        h0 = _mm_max_pd(h0, a);
        h1 = _mm_max_pd(h1, b);
        l0 = _mm_min_pd(l0, a);
        l1 = _mm_min_pd(l1, b);
    }
    alignas(16) double h[2], l[2];
    _mm_store_pd(h, _mm_max_pd(h0, h1));
    _mm_store_pd(l, _mm_min_pd(l0, l1));
    Hi = std::max(h[0], h[1]);
    Lo = std::min(l[0], l[1]);
#else
    Hi = Lo = V[G0];
#endif
    for (; g <= G1; ++g) {
        Hi = V[g] > Hi ? V[g] : Hi;
        Lo = V[g] < Lo ? V[g] : Lo;
    }
}

namespace {

// First index in G0..G1 whose value is X (X is one of them).
int FirstEqual(const double* V, int G0, int G1, double X)
{
#ifdef LUMORA_STATICS_AVX
    if (HasAvx()) return FirstEqualAvx(V, G0, G1, X);
#endif
    int i = G0;
#ifdef LUMORA_STATICS_SSE2
    const __m128d x = _mm_set1_pd(X);
    // Eight at a time to find the step, then the pair.
    for (; i + 7 <= G1; i += 8) {
        const __m128d e = _mm_or_pd(_mm_or_pd(_mm_cmpeq_pd(_mm_loadu_pd(V + i), x),
                                              _mm_cmpeq_pd(_mm_loadu_pd(V + i + 2), x)),
                                    _mm_or_pd(_mm_cmpeq_pd(_mm_loadu_pd(V + i + 4), x),
                                              _mm_cmpeq_pd(_mm_loadu_pd(V + i + 6), x)));
        // Leaves i at the start of the matching eight, so the pair loop below searches them again
        // in order and finds the first.
        if (_mm_movemask_pd(e)) break;
    }
    for (; i + 1 <= G1; i += 2) {
        const int mask = _mm_movemask_pd(_mm_cmpeq_pd(_mm_loadu_pd(V + i), x));
        if (mask) return i + ((mask & 1) ? 0 : 1);
    }
#endif
    for (; i <= G1; ++i)
        if (V[i] == X) return i;
    // Reached only when nothing equals X, for example when X is NaN; the result is still a valid
    // index.
    return G0;
}

} // namespace

void SeriesExtremes(const TGridSeries& S, const TGridPositions& Xs, int G0, int G1, TXValue* Max,
                    TXValue* Min)
{
    // An empty stretch leaves the caller's running extremes as they are.
    if (G0 > G1) return;
    double h, l;
#ifdef LUMORA_STATICS_AVX
    // One side only where only one is asked for.
    if (HasAvx() && (!Max || !Min)) {
        if (Max) h = RangeMaxAvx<true>(S.data(), G0, G1);
        if (Min) l = RangeMaxAvx<false>(S.data(), G0, G1);
        // The side not asked for was never computed; its 0.0 is a filler that is ignored, because
        // the matching pointer is null.
        SeriesExtremesOf(S, Xs, G0, G1, Max ? h : 0.0, Min ? l : 0.0, Max, Min);
        return;
    }
#endif
    RangeExtremes(S.data(), G0, G1, h, l);
    SeriesExtremesOf(S, Xs, G0, G1, h, l, Max, Min);
}

void SeriesExtremesOf(const TGridSeries& S, const TGridPositions& Xs, int G0, int G1, double Hi,
                      double Lo, TXValue* Max, TXValue* Min)
{
    if (G0 > G1) return;
    const double* v = S.data();
    // The search runs only when the value improves on the running one: with 12 already held, a Hi
    // of 12 changes nothing and 12.5 is looked up. Hi has to equal a value of the stretch exactly,
    // since a merely close one would match nothing and get the position of G0.
    if (Max && Hi > Max->Value) *Max = TXValue{Xs[FirstEqual(v, G0, G1, Hi)], Hi};
    if (Min && Lo < Min->Value) *Min = TXValue{Xs[FirstEqual(v, G0, G1, Lo)], Lo};
}

namespace {

template <bool PlusZero>
void Scale(const TGridSeries& Src, double F, TGridSeries& Dst)
{
#ifdef LUMORA_STATICS_AVX
    if (HasAvx()) return ScaleAvx<PlusZero>(Src, F, Dst);
#endif
    int g = 0;
#ifdef LUMORA_STATICS_SSE2
    const __m128d f = _mm_set1_pd(F), zero = _mm_setzero_pd();
    // Steps of four cover indices 0 to 499, leaving only index 500 to the loop below.
    for (; g + 3 <= kGridLast; g += 4) {
        __m128d v0 = _mm_mul_pd(f, _mm_loadu_pd(Src.data() + g));
        __m128d v1 = _mm_mul_pd(f, _mm_loadu_pd(Src.data() + g + 2));
        if (PlusZero) {
            v0 = _mm_add_pd(v0, zero);
            v1 = _mm_add_pd(v1, zero);
        }
        _mm_storeu_pd(Dst.data() + g, v0);
        _mm_storeu_pd(Dst.data() + g + 2, v1);
    }
#endif
    for (; g <= kGridLast; ++g) Dst[g] = PlusZero ? F * Src[g] + 0.0 : F * Src[g];
}

} // namespace

void ScaleSeries(const TGridSeries& Src, double F, TGridSeries& Dst) { Scale<false>(Src, F, Dst); }

void ScaleSeriesPlusZero(const TGridSeries& Src, double F, TGridSeries& Dst)
{
    Scale<true>(Src, F, Dst);
}

bool CombineSeries(const TGridSeries& A, const TGridSeries& B, const TGridSeries* const* Var, int N,
                   TGridSeries& Hi, TGridSeries& Lo)
{
#ifdef LUMORA_STATICS_AVX
    // Var[0..N-1] are added in the given order in both forms, because rounding makes a
    // floating-point sum depend on its order.
    if (HasAvx() && N <= 64) return CombineSeriesAvx(A, B, Var, N, Hi, Lo);
#endif
    int g = 0;
    bool finite = true;
#ifdef LUMORA_STATICS_SSE2
    const __m128d zero = _mm_setzero_pd();
    // x - x is 0 for a finite x and NaN otherwise; the sum of them stays 0 while every
    // value written is finite.
    __m128d nan = zero;
    // Four values per step, so the loop over the schemes runs half as often.
    for (; g + 3 <= kGridLast; g += 4) {
        const __m128d a0 = _mm_loadu_pd(A.data() + g);
        const __m128d b0 = _mm_loadu_pd(B.data() + g);
        const __m128d a1 = _mm_loadu_pd(A.data() + g + 2);
        const __m128d b1 = _mm_loadu_pd(B.data() + g + 2);
        __m128d hi0 = _mm_max_pd(a0, b0), hi1 = _mm_max_pd(a1, b1);
        __m128d lo0 = _mm_min_pd(a0, b0), lo1 = _mm_min_pd(a1, b1);
        for (int j = 0; j < N; ++j) {
            const double* v = Var[j]->data() + g;
            const __m128d v0 = _mm_loadu_pd(v);
            const __m128d v1 = _mm_loadu_pd(v + 2);
            hi0 = _mm_add_pd(hi0, _mm_max_pd(v0, zero));
            hi1 = _mm_add_pd(hi1, _mm_max_pd(v1, zero));
            lo0 = _mm_add_pd(lo0, _mm_min_pd(v0, zero));
            lo1 = _mm_add_pd(lo1, _mm_min_pd(v1, zero));
        }
        _mm_storeu_pd(Hi.data() + g, hi0);
        _mm_storeu_pd(Hi.data() + g + 2, hi1);
        _mm_storeu_pd(Lo.data() + g, lo0);
        _mm_storeu_pd(Lo.data() + g + 2, lo1);
        nan = _mm_add_pd(nan, _mm_add_pd(_mm_add_pd(_mm_sub_pd(hi0, hi0), _mm_sub_pd(hi1, hi1)),
                                         _mm_add_pd(_mm_sub_pd(lo0, lo0), _mm_sub_pd(lo1, lo1))));
    }
    // The x - x test relies on strict floating-point rules; an option that folds it to 0 would
    // report infinite results as finite.
    finite = _mm_movemask_pd(_mm_cmpunord_pd(nan, nan)) == 0;
#endif
    // Handles the last grid value after the SSE2 loop, or the whole grid without it, and adds its
    // own finiteness checks to the result so far.
    for (; g <= kGridLast; ++g) {
        double hi = A[g] > B[g] ? A[g] : B[g];
        double lo = A[g] < B[g] ? A[g] : B[g];
        for (int j = 0; j < N; ++j) {
            const double v = (*Var[j])[g];
            hi += v > 0 ? v : 0.0;
            lo += v < 0 ? v : 0.0;
        }
        Hi[g] = hi;
        Lo[g] = lo;
        finite = finite && std::isfinite(hi) && std::isfinite(lo);
    }
    return finite;
}

} // namespace statics_detail
