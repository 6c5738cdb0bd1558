#pragma once
// Dense linear equations with partial pivoting, for the statics' small systems.

#include <array>

#include "analysis/statics/StaticsTypes.h"

inline constexpr int kGaussSize = 60;
using TGaussVector = TOneBased<double, kGaussSize>;
using TGaussMatrix = TOneBased<TGaussVector, kGaussSize>; // A[row][column], 1-based

// Solves the N x N system A·X = B (N at most 59). X is cleared first, so X(i) = 0 for
// i > N. Throws TStaticsError when N is out of range or the system is singular: a pivot
// that is negligible against the size of its own equation (relative tolerance) counts as
// zero, so a mechanism is found whether its pivot comes out exactly 0 or as rounding
// noise.
void GaussSolve(const TGaussMatrix& A, const TGaussVector& B, int N, TGaussVector& X);

namespace statics_detail {

inline constexpr double kPivotTolerance = 1e-10;

// The elimination itself on an augmented row-major matrix of n rows and n + 1 columns
// (the last column holds the right-hand side); a is left as it is. Returns false when the
// system is singular or a result is not finite.
bool GaussEliminate(double* a, int n, double* x);

// The elimination of one matrix kept for many right-hand sides: a solve gives what
// GaussEliminate gives for that right-hand side, bit for bit.
class GaussFactors {
public:
    // a: the augmented matrix as GaussEliminate takes it (its last column is ignored).
    // Returns false when the matrix is singular (as GaussEliminate would find it).
    bool Factor(const double* a, int n);
    // Solves for the right-hand side B (n values, overwritten) into X; false when the
    // matrix is singular or a result is not finite.
    bool Solve(double* B, double* X) const;

private:
    int n_ = 0;
    bool ok_ = false;
    std::array<double, kGaussSize * kGaussSize> u_; // the eliminated matrix, n x n by rows
    std::array<double, kGaussSize * kGaussSize> f_; // f_[k * n + i]: row i's factor at step k
    std::array<int, kGaussSize> swap_;              // the row exchanged with row k at step k
};

} // namespace statics_detail
