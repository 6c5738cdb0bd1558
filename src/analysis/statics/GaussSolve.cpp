/*
 * Solves dense linear systems by elimination with row exchanges and back substitution. GaussSolve
 * packs the 1-based matrix and right-hand side into one augmented row-major array for
 * GaussEliminate, which runs a fresh GaussFactors through Factor and then Solve. Factor records
 * its row exchanges and multipliers, and Solve replays them on the right-hand side, so a
 * successful Factor has to come first.
 */
#include "analysis/statics/GaussSolve.h"

#include <array>
#include <cmath>
#include <utility>

namespace statics_detail {

bool GaussEliminate(double* a, int n, double* x)
{
    // One right-hand side: the same operations as a kept elimination used once.
    if (n == 0) return true;
    GaussFactors f;
    if (!f.Factor(a, n)) return false;
    std::array<double, kGaussSize> b;
    for (int i = 0; i < n; ++i) b[i] = a[i * (n + 1) + n];
    return f.Solve(b.data(), x);
}

bool GaussFactors::Factor(const double* a, int n)
{
    n_ = n;
    // Stays false until the last check has passed, so Solve refuses to run on a half-finished
    // elimination.
    ok_ = false;
    if (n < 1 || n > kMaxUnknowns) return false;
    const int w = n + 1;
    auto at = [this, n](int i, int j) -> double& { return u_[i * n + j]; };
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) at(i, j) = a[i * w + j];
    std::array<double, kGaussSize> scale{};
    for (int i = 0; i < n; ++i) {
        double s = 0;
        for (int j = 0; j < n; ++j) s = std::fmax(s, std::fabs(at(i, j)));
        if (!(s > 0) || !std::isfinite(s)) return false;
        scale[i] = s;
    }
    for (int k = 0; k < n - 1; ++k) {
        int p = k;
        double big = std::fabs(at(k, k));
        for (int i = k + 1; i < n; ++i) {
            const double v = std::fabs(at(i, k));
            if (v > big) {
                big = v;
                p = i;
            }
        }
        swap_[k] = p;
        if (p != k) {
            // Columns left of k are finished and not read again, so they stay behind. The
            // multipliers of earlier steps stay too, which is right because Solve makes each
            // exchange just before the subtractions of the same step.
            for (int j = k; j < n; ++j) std::swap(at(k, j), at(p, j));
            std::swap(scale[k], scale[p]);
        }
        const double piv = at(k, k);
        // The limit follows the row's largest original entry: for a scale of 1e6 a pivot up to
        // 1e-4 counts as zero. The negated comparison also refuses a NaN pivot.
        if (!(std::fabs(piv) > kPivotTolerance * scale[k])) return false;
        for (int i = k + 1; i < n; ++i) {
            const double f = at(i, k) / piv;
            // Stored before the zero test, since Solve reads this entry even when nothing was
            // subtracted.
            f_[k * n + i] = f;
            if (f == 0) continue;
            for (int j = k + 1; j < n; ++j) at(i, j) -= at(k, j) * f;
        }
    }
    // This pass also covers the last pivot, which the elimination loop does not reach; for n = 1
    // it is the only pivot test.
    for (int i = n - 1; i >= 0; --i)
        if (!(std::fabs(at(i, i)) > kPivotTolerance * scale[i])) return false;
    ok_ = true;
    return true;
}

bool GaussFactors::Solve(double* B, double* X) const
{
    if (!ok_) return false;
    const int n = n_;
    for (int k = 0; k < n - 1; ++k) {
        if (swap_[k] != k) std::swap(B[k], B[swap_[k]]);
        for (int i = k + 1; i < n; ++i) {
            const double f = f_[k * n + i];
            if (f == 0) continue;
            B[i] -= B[k] * f;
        }
    }
    for (int i = n - 1; i >= 0; --i) {
        double s = B[i];
        for (int j = i + 1; j < n; ++j) {
            // A zero entry takes ±0 from a nonzero s, which leaves it as it is (the X are
            // finite): only a zero s can change, in its sign.
            const double u = u_[i * n + j];
            if (u != 0 || s == 0) s -= u * X[j];
        }
        X[i] = s / u_[i * n + i];
        if (!std::isfinite(X[i])) return false;
    }
    return true;
}

} // namespace statics_detail

void GaussSolve(const TGaussMatrix& A, const TGaussVector& B, int N, TGaussVector& X)
{
    X = TGaussVector{};
    if (N < 0 || N > kMaxUnknowns)
        throw TStaticsError("Układ równań ma " + std::to_string(N) + " niewiadomych (najwyżej " +
                            std::to_string(kMaxUnknowns) + ").");
    if (N == 0) return;
    std::array<double, kGaussSize*(kGaussSize + 1)> a;
    const int w = N + 1;
    for (int i = 0; i < N; ++i) {
        for (int j = 0; j < N; ++j) a[i * w + j] = A.Items[i].Items[j];
        a[i * w + N] = B.Items[i];
    }
    std::array<double, kGaussSize> x{};
    if (!statics_detail::GaussEliminate(a.data(), N, x.data()))
        throw TStaticsError("Układ równań jest osobliwy (układ geometrycznie zmienny).");
    for (int i = 0; i < N; ++i) X.Items[i] = x[i];
}
