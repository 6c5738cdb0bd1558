/*
 * Turns computed doubles into ints that stay in range, halves going to even in RoundI and away
 * from zero in MulDiv, and grows rectangles point by point.
 */
#include "render/drawing/DrawMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/text/NumberFormat.h"

int RoundI(double X)
{
    const std::int64_t r = Round(X);
    constexpr std::int64_t lo = std::numeric_limits<int>::min();
    constexpr std::int64_t hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(r, lo, hi));
}

int DeviceCoord(double X)
{
    // Tested before the clamp, which would turn an infinity into a drawable edge coordinate.
    if (!std::isfinite(X)) return kNoCoord;
    return RoundI(std::clamp(X, -32768.0, 32767.0));
}

int Div(int A, int B)
{
    if (B == 0) return 0;
    // INT_MIN / -1 overflows, so it gives INT_MAX instead.
    if (B == -1) return A == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -A;
    return A / B;
}

int MulDiv(int A, int B, int C)
{
    if (C == 0) return 0;
    const double v = static_cast<double>(A) * B / C;
    const double r = v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5);
    return static_cast<int>(std::clamp(r, -2147483648.0, 2147483647.0));
}

int ClampToSmallInt(double X)
{
    if (std::isnan(X)) return 0;
    if (X > 32766) return 32766;
    if (X < -32767) return -32768;
    return RoundI(X);
}

void ExtendRect(TRect& R, TPoint P)
{
    // R must already hold a point; a zeroed R would take in the origin.
    R.Left = std::min(R.Left, P.X);
    R.Top = std::min(R.Top, P.Y);
    R.Right = std::max(R.Right, P.X);
    R.Bottom = std::max(R.Bottom, P.Y);
}

void UnionRectInto(TRect& R, const TRect& R2)
{
    ExtendRect(R, {R2.Left, R2.Top});
    ExtendRect(R, {R2.Right, R2.Bottom});
}
