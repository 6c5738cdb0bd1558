// Support template, envelope clearing and the values of the envelope at a position.

#include <algorithm>
#include <cmath>

#include "analysis/statics/BeamModel.h"
#include "analysis/statics/ContinuousBeam.h"

// Places N + 1 supports at 0, L, 2L and so on, stored from index 1: N = 2 with L = 4 gives points
// 1 to 3 at 0, 4 and 8. N = 0 is accepted and gives one support at 0.
void UstawPrzesla(int N, TBeamPointList& List, double L)
{
    if (N < 0 || N + 1 > kMaxBeamPoints)
        throw TStaticsError("Liczba przęseł " + std::to_string(N) + " spoza zakresu 0 - " +
                            std::to_string(kMaxBeamPoints - 1) + ".");
    TBeamPointList list;
    for (int i = 0; i <= N; ++i)
        MakeBeamPoint(kPointSupport, list.Points[i + 1], i * L, 0, 0, 0, 0);
    list.Count = N + 1;
    List = list;
}

void ClearEnvelope(TEnvelope& E)
{
    for (TSpanExtremes* s :
         {&E.SpanUFinMax, &E.SpanUFinMin, &E.SpanVMax, &E.SpanVMin, &E.SpanMdMax, &E.SpanMdMin,
          &E.SpanMkMax, &E.SpanMkMin, &E.SpanMkdMax, &E.SpanMkdMin})
        *s = TSpanExtremes{};
    for (TGridSeries* s :
         {&E.MdMaxSeries, &E.MdMinSeries, &E.MkMaxSeries, &E.MkMinSeries, &E.MkdMaxSeries,
          &E.MkdMinSeries, &E.VMaxSeries, &E.VMinSeries, &E.UFinMaxSeries, &E.UFinMinSeries})
        s->fill(0);
    // A cleared list still counts one point, at position 0, so SeriesAt finds no positive length
    // and returns a default value instead of interpolating.
    for (TCharPointList* l : {&E.MaxPoints, &E.MinPoints}) {
        *l = TCharPointList{};
        l->Count = 1;
    }
    // Only the reactions are reset; the other fields of these two solutions keep what they held.
    for (TBeamSolution* r : {&E.MaxReactions, &E.MinReactions})
        r->Reactions = TOneBased<TReaction, kMaxSupports>{};
}

namespace {

using TField = double TCharPoint::*;

// The value of a grid series at X; with characteristic points, a point within the grid
// interval around X bounds the interpolation, and at the point itself its own right and
// left values are returned.
TXValue SeriesAt(const TGridSeries& Series, const TCharPointList& Points, TField Right, TField Left,
                 double X)
{
    if (Points.Count < 1 || Points.Count > kMaxCharPoints) return TXValue{};
    const double L = Points.Points[Points.Count].X;
    if (!(L > 0) || !std::isfinite(L)) return TXValue{};
    // NaN is caught before the clamp, which would pass it on to the integer cast below.
    X = std::isnan(X) ? 0.0 : std::clamp(X, 0.0, L);
    // With L = 10 and X = 3.333 the quotient 166.65 gives i = 166 and j = 167, at 3.32 and 3.34.
    // At X = L both are the last index and the interval has no width.
    const int i = std::clamp(static_cast<int>(500.0 * X / L), 0, kGridLast);
    const int j = std::min(i + 1, kGridLast);
    double xLo = i * L / kGridLast;
    double xHi = j * L / kGridLast;
    double vLo = Series[i];
    double vHi = Series[j];
    if (Right) {
        const std::int64_t kx = PositionKey5(X);
        const std::int64_t kLo = PositionKey5(xLo);
        const std::int64_t kHi = PositionKey5(xHi);
        for (int p = 1; p <= Points.Count; ++p) {
            const TCharPoint& c = Points.Points[p];
            const std::int64_t kp = PositionKey5(c.X);
            if (kp < kLo || kp > kHi) continue;
            if (kx == kp) return TXValue{c.*Right, c.*Left};
            // A point left of X replaces the lower end with its right value, a point right of X
            // the upper end with its left value, so a jump there is not smeared over the interval.
            // With a point at 3.33 and X = 3.335, the line runs from 3.33 to 3.34.
            if (kx > kp) {
                xLo = c.X;
                vLo = c.*Right;
            } else {
                xHi = c.X;
                vHi = c.*Left;
            }
            break;
        }
    }
    const double d = xHi - xLo;
    const double v = d > 0 ? vLo + (vHi - vLo) * (X - xLo) / d : vLo;
    return TXValue{v, v};
}

} // namespace

void GetMmax(const TEnvelope& E, TXValue& Pair, double X)
{
    // Pair.X carries the value just right of the position and Pair.Value the one just left;
    // between characteristic points both are the same interpolated number.
    Pair = SeriesAt(E.MdMaxSeries, E.MaxPoints, &TCharPoint::MRight, &TCharPoint::MLeft, X);
}

void GetMmin(const TEnvelope& E, TXValue& Pair, double X)
{
    Pair = SeriesAt(E.MdMinSeries, E.MinPoints, &TCharPoint::MRight, &TCharPoint::MLeft, X);
}

void GetMkmax(const TEnvelope& E, TXValue& Pair, double X)
{
    Pair = SeriesAt(E.MkMaxSeries, E.MaxPoints, &TCharPoint::MkRight, &TCharPoint::MkLeft, X);
}

void GetMkmin(const TEnvelope& E, TXValue& Pair, double X)
{
    Pair = SeriesAt(E.MkMinSeries, E.MinPoints, &TCharPoint::MkRight, &TCharPoint::MkLeft, X);
}

void GetMkdmax(const TEnvelope& E, TXValue& Pair, double X)
{
    Pair = SeriesAt(E.MkdMaxSeries, E.MaxPoints, &TCharPoint::MkdRight, &TCharPoint::MkdLeft, X);
}

void GetMkdmin(const TEnvelope& E, TXValue& Pair, double X)
{
    Pair = SeriesAt(E.MkdMinSeries, E.MinPoints, &TCharPoint::MkdRight, &TCharPoint::MkdLeft, X);
}

void GetVmax(const TEnvelope& E, TXValue& Pair, double X)
{
    Pair = SeriesAt(E.VMaxSeries, E.MaxPoints, &TCharPoint::VRight, &TCharPoint::VLeft, X);
}

void GetVmin(const TEnvelope& E, TXValue& Pair, double X)
{
    Pair = SeriesAt(E.VMinSeries, E.MinPoints, &TCharPoint::VRight, &TCharPoint::VLeft, X);
}

double Getfmax(const TEnvelope& E, double X)
{
    // Null fields make SeriesAt skip the point search; MaxPoints then only supplies the length.
    return SeriesAt(E.UFinMaxSeries, E.MaxPoints, nullptr, nullptr, X).Value;
}

double Getfmin(const TEnvelope& E, double X)
{
    return SeriesAt(E.UFinMinSeries, E.MinPoints, nullptr, nullptr, X).Value;
}

double GetfSchemat(const TSchemeResult& Scheme, double X)
{
    const double v =
        SeriesAt(Scheme.UFinSeries, Scheme.CharPoints, &TCharPoint::U, &TCharPoint::U, X).Value;
    // The sign is turned, and adding 0.0 makes a negative zero positive: v = 0 gives -0.0, then
    // 0.0.
    return -v + 0.0;
}
