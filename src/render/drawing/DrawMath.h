#pragma once
// Integer arithmetic of the drawings: one rounding, one division, one way from a computed
// number to a device coordinate. Every drawing uses these and nothing else.

#include <cstdint>

#include "model/text/Geometry.h"

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TRect&) const = default;
};

struct TSize {
    int Cx = 0;
    int Cy = 0;
    bool operator==(const TSize&) const = default;
};

inline bool operator==(const TPoint& A, const TPoint& B) { return A.X == B.X && A.Y == B.Y; }

// The coordinate a non-finite number becomes. It lies far outside every device, and a
// canvas skips any primitive that has a coordinate beyond kCoordLimit, so a NaN in a
// drawing loses that one primitive and nothing else (also after offsets are added, or a
// few such values are summed).
constexpr int kNoCoord = -(1 << 29);
constexpr int kCoordLimit = 1 << 24;
inline bool ValidCoord(int V) { return V > -kCoordLimit && V < kCoordLimit; }

// Nearest integer, halves to the even neighbour: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0,
// -1.5 -> -2. Clamped to the int range; NaN gives 0. For sizes and counts, never for a
// coordinate that may be non-finite (DeviceCoord).
int RoundI(double X);

// A computed coordinate on the device: non-finite -> kNoCoord (the primitive is skipped),
// beyond the 16-bit range of a metafile -> clamped to -32768 .. 32767, else RoundI.
int DeviceCoord(double X);

// Integer division truncating towards zero; a zero divisor gives 0 instead of a crash.
int Div(int A, int B);

// A·B/C rounded, halves away from zero (the Windows MulDiv); 0 when C is 0.
int MulDiv(int A, int B, int C);

// 32766 when X > 32766, -32768 when X < -32767, else Round(X); NaN gives 0.
int ClampToSmallInt(double X);

// R grown to include P, or the two corners of R2.
void ExtendRect(TRect& R, TPoint P);
void UnionRectInto(TRect& R, const TRect& R2);
