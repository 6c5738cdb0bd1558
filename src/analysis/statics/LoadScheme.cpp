#include "analysis/statics/LoadScheme.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "analysis/statics/BeamModel.h"
#include "analysis/statics/GridMath.h"
#include "analysis/statics/PreparedBeam.h"

using statics_detail::SeriesExtremes;
using statics_detail::TPreparedBeam;

std::string SchemeFailureMessage(const TSchemeFailure& Failure)
{
    return std::string(kCalculationErrorText) + "\n\r" + Failure.Stage;
}

namespace {

// Support letters A, B, C, ...; past Z two letters (AA, AB, ...).
std::string Letter(int n)
{
    std::string s;
    while (n > 0) {
        --n;
        s.insert(s.begin(), static_cast<char>('A' + n % 26));
        n /= 26;
    }
    return s;
}

// Integer part of 500·X/L; a value within rounding noise of an integer is that integer,
// so a support that stands on a grid position keeps it in the span that ends there.
int GridFloor(double X, double L)
{
    const double v = 500.0 * X / L;
    const double f = std::floor(v + 1e-7);
    return static_cast<int>(std::clamp(f, 0.0, 500.0));
}

bool IsFreeKind(std::uint8_t k)
{
    return k == kPointFree || k == kPointFreeEnd || k == kPointHinge;
}

bool EndsSpan(std::uint8_t k)
{
    return k == kPointSupport || k == kPointClampStart || k == kPointClampEnd ||
           k == kPointSupportHinge;
}

void Track(TXValue& Max, TXValue& Min, double X, double V)
{
    if (V > Max.Value) Max = TXValue{X, V};
    if (V < Min.Value) Min = TXValue{X, V};
}

bool SameLoads(const TBeamPointList& A, const TBeamPointList& B)
{
    if (A.Count != B.Count || A.Count < 1 || A.Count > kMaxBeamPoints) return false;
    for (int i = 0; i < A.Count; ++i)
        if (!(A.Points.Items[i] == B.Points.Items[i])) return false;
    return true;
}

// True when A is B with every load times one factor F (same points, same kinds): the
// solution and every internal force of A are then F times those of B.
bool Proportional(const TBeamPointList& A, const TBeamPointList& B, double& F)
{
    if (A.Count != B.Count || A.Count < 2 || A.Count > kMaxBeamPoints) return false;
    F = 1;
    bool found = false;
    for (int i = 0; i < A.Count && !found; ++i) {
        const TBeamPoint& a = A.Points.Items[i];
        const TBeamPoint& b = B.Points.Items[i];
        for (auto [x, y] : {std::pair{a.QLeft, b.QLeft}, std::pair{a.QRight, b.QRight},
                            std::pair{a.Force, b.Force}, std::pair{a.Moment, b.Moment}})
            if (y != 0 && std::isfinite(y) && std::isfinite(x)) {
                F = x / y;
                found = true;
                break;
            }
    }
    if (!std::isfinite(F)) return false;
    for (int i = 0; i < A.Count; ++i) {
        const TBeamPoint& a = A.Points.Items[i];
        const TBeamPoint& b = B.Points.Items[i];
        if (!std::isfinite(a.X + a.QLeft + a.QRight + a.Force + a.Moment)) return false;
        if (a.Kind != b.Kind || a.X != b.X || a.QLeft != F * b.QLeft || a.QRight != F * b.QRight ||
            a.Force != F * b.Force || a.Moment != F * b.Moment)
            return false;
    }
    return true;
}

// R = F times S; a tidy R (zeros past its counts) has only the used entries written.
void ScaleSolution(const TBeamSolution& S, double F, TBeamSolution& R, bool Tidy)
{
    const int oldSegments = Tidy ? std::clamp(R.SegmentCount, 0, kMaxSegments) : 0;
    const int oldSupports = Tidy ? std::clamp(R.SupportCount, 0, kMaxSupports) : 0;
    if (!Tidy) R = TBeamSolution{};
    R.SegmentCount = S.SegmentCount;
    R.SupportCount = S.SupportCount;
    for (int k = 0; k < S.SegmentCount; ++k)
        for (int p = 0; p < 4; ++p) {
            R.Displacements.Items[k][p] = F * S.Displacements.Items[k][p];
            R.EndForces.Items[k][p] = F * S.EndForces.Items[k][p];
        }
    for (int k = std::max(S.SegmentCount, 0); k < oldSegments; ++k)
        R.Displacements.Items[k] = R.EndForces.Items[k] = {};
    for (int i = 0; i < S.SupportCount; ++i) {
        R.Reactions.Items[i].Force = F * S.Reactions.Items[i].Force;
        R.Reactions.Items[i].Moment = F * S.Reactions.Items[i].Moment;
    }
    for (int i = std::max(S.SupportCount, 0); i < oldSupports; ++i)
        R.Reactions.Items[i] = TReaction{};
}

// A record is tidy when its entries past its counts are all zero, as every builder of the
// statics leaves them. Between tidy records only the used entries need writing: those of
// the target that the new content does not use are cleared, the rest are zero already.
// The engine's scheme slots are tidy; a caller's record is written in full.
int Used(int Count, int Max) { return std::clamp(Count, 0, Max); }

template <class T, int N>
void AssignUsed(TOneBased<T, N>& Dst, int DstUsed, const TOneBased<T, N>& Src, int SrcUsed)
{
    for (int i = 0; i < SrcUsed; ++i) Dst.Items[i] = Src.Items[i];
    for (int i = SrcUsed; i < DstUsed; ++i) Dst.Items[i] = T{};
}

void Assign(TBeamPointList& Dst, const TBeamPointList& Src, bool Tidy)
{
    if (!Tidy) {
        Dst = Src;
        return;
    }
    AssignUsed(Dst.Points, Used(Dst.Count, kMaxBeamPoints), Src.Points,
               Used(Src.Count, kMaxBeamPoints));
    Dst.Count = Src.Count;
}

void Assign(TBeamSolution& Dst, const TBeamSolution& Src, bool Tidy)
{
    if (!Tidy) {
        Dst = Src;
        return;
    }
    const int dk = Used(Dst.SegmentCount, kMaxSegments), sk = Used(Src.SegmentCount, kMaxSegments);
    AssignUsed(Dst.Displacements, dk, Src.Displacements, sk);
    AssignUsed(Dst.EndForces, dk, Src.EndForces, sk);
    AssignUsed(Dst.Reactions, Used(Dst.SupportCount, kMaxSupports), Src.Reactions,
               Used(Src.SupportCount, kMaxSupports));
    Dst.SegmentCount = Src.SegmentCount;
    Dst.SupportCount = Src.SupportCount;
}

void Assign(TCharPointList& Dst, const TCharPointList& Src, bool Tidy)
{
    if (!Tidy) {
        Dst = Src;
        return;
    }
    AssignUsed(Dst.Points, Used(Dst.Count, kMaxCharPoints), Src.Points,
               Used(Src.Count, kMaxCharPoints));
    Dst.Count = Src.Count;
}

// Positions, points, grid ranges and labels of spans 1..N of Src into a Dst that used D.
void AssignSpanGeometry(TSpanList& Dst, int D, const TSpanList& Src, int N)
{
    for (TSpanValues TSpanList::*v : {&TSpanList::XStart, &TSpanList::XEnd, &TSpanList::SpanLength})
        AssignUsed(Dst.*v, D, Src.*v, N);
    AssignUsed(Dst.FirstPoint, D, Src.FirstPoint, N);
    AssignUsed(Dst.LastPoint, D, Src.LastPoint, N);
    AssignUsed(Dst.GridStart, D, Src.GridStart, N);
    AssignUsed(Dst.GridEnd, D, Src.GridEnd, N);
    for (int i = 0; i < N; ++i) Dst.Label.Items[i] = Src.Label.Items[i];
    for (int i = N; i < D; ++i) Dst.Label.Items[i].clear();
}

void Assign(TSpanList& Dst, const TSpanList& Src, bool Tidy)
{
    if (!Tidy) {
        Dst = Src;
        return;
    }
    const int d = Used(Dst.SpanCount, kMaxSpans), n = Used(Src.SpanCount, kMaxSpans);
    AssignSpanGeometry(Dst, d, Src, n);
    for (TSpanValues TSpanList::*v :
         {&TSpanList::DeflectionEJ, &TSpanList::MaxAbsM, &TSpanList::MaxAbsV, &TSpanList::MaxAbsU})
        AssignUsed(Dst.*v, d, Src.*v, n);
    for (TSpanExtremes TSpanList::*e :
         {&TSpanList::MdMax, &TSpanList::MdMin, &TSpanList::MkMax, &TSpanList::MkMin,
          &TSpanList::MkdMax, &TSpanList::MkdMin, &TSpanList::VMax, &TSpanList::VMin,
          &TSpanList::UMax, &TSpanList::UMin, &TSpanList::U3Max, &TSpanList::U3Min,
          &TSpanList::UFinMax, &TSpanList::UFinMin})
        AssignUsed(Dst.*e, d, Src.*e, n);
    Dst.SpanCount = Src.SpanCount;
    Dst.LeftCantilever = Src.LeftCantilever;
    Dst.RightCantilever = Src.RightCantilever;
}

// Assign of a span list that has only its geometry (SpanCount, positions, points, grid
// ranges, labels) to a tidy Dst that the evaluation then fills: the extremes, MaxAbs* and
// DeflectionEJ of spans 1..SpanCount are left to it (EvaluateDesign, CharSpanExtremes),
// those past it are cleared.
void AssignGeometry(TSpanList& Dst, const TSpanList& Src)
{
    const int d = Used(Dst.SpanCount, kMaxSpans), n = Used(Src.SpanCount, kMaxSpans);
    AssignSpanGeometry(Dst, d, Src, n);
    // The final deflection is not the evaluation's: as the source has it.
    AssignUsed(Dst.UFinMax, d, Src.UFinMax, n);
    AssignUsed(Dst.UFinMin, d, Src.UFinMin, n);
    for (TSpanValues TSpanList::*v :
         {&TSpanList::DeflectionEJ, &TSpanList::MaxAbsM, &TSpanList::MaxAbsV, &TSpanList::MaxAbsU})
        for (int i = n; i < d; ++i) (Dst.*v).Items[i] = 0;
    for (TSpanExtremes TSpanList::*e :
         {&TSpanList::MdMax, &TSpanList::MdMin, &TSpanList::MkMax, &TSpanList::MkMin,
          &TSpanList::MkdMax, &TSpanList::MkdMin, &TSpanList::VMax, &TSpanList::VMin,
          &TSpanList::UMax, &TSpanList::UMin, &TSpanList::U3Max, &TSpanList::U3Min})
        for (int i = n; i < d; ++i) (Dst.*e).Items[i] = TXValue{};
    Dst.SpanCount = Src.SpanCount;
    Dst.LeftCantilever = Src.LeftCantilever;
    Dst.RightCantilever = Src.RightCantilever;
}

bool SameList(const TBeamPointList& A, const TBeamPointList& B, bool LoadsToo);

// The prepared beam for List: Kept reloaded when it has List's points, else Own made.
TPreparedBeam& BeamFor(const TBeamPointList& List, TPreparedBeam* Kept,
                       std::unique_ptr<TPreparedBeam>& Own)
{
    if (Kept && Kept->SameGeometry(List)) {
        Kept->Reload(List);
        return *Kept;
    }
    Own = std::make_unique<TPreparedBeam>(List);
    return *Own;
}

// Stiffness of the deflections and their unit.
void Stiffness(double E, double I, double& EJ, std::string& Unit)
{
    if (!std::isfinite(E) || !std::isfinite(I) || E < 0 || I < 0)
        throw TStaticsError("Niepoprawna sztywność belki.");
    if (E == 0 && I == 0) {
        EJ = 1e-5;
        Unit = "[mm/(cm4·GPa)]";
    } else if (I == 0) {
        EJ = E * 1e-5;
        Unit = "[mm/cm4]";
    } else if (E == 0) {
        EJ = I * 1e-5;
        Unit = "[mm/GPa]";
    } else {
        EJ = E * I * 1e-5;
        Unit = "[mm]";
    }
    if (!(EJ > 0) || !std::isfinite(EJ)) throw TStaticsError("Niepoprawna sztywność belki.");
}

using statics_detail::TAt;
using TAtPoints = std::array<TAt, kMaxBeamPoints>;

TAt ValuesAt(const TPreparedBeam& Beam, double X, double ToUnit)
{
    TXValue m, v;
    double w;
    Beam.ValuesAt(X, m, v, w);
    return TAt{m.X, m.Value, v.X, v.Value, w * ToUnit};
}

// ValuesAt when X may be the beam's point P.
TAt ValuesAtPoint(const TPreparedBeam& Beam, int P, double X, double ToUnit)
{
    TXValue m, v;
    double w;
    Beam.ValuesAtPoint(P, X, m, v, w);
    return TAt{m.X, m.Value, v.X, v.Value, w * ToUnit};
}

TAt Scaled(const TAt& A, double F)
{
    return TAt{F * A.MRight, F * A.MLeft, F * A.VRight, F * A.VLeft, F * A.U};
}

// Characteristic points of one list; At holds its values at the design list's points, and
// Beam (times Factor) gives them elsewhere (it may be null when every template point is
// a design point).
void FillCharPoints(const TBeamPointList& Template, const TPreparedBeam* Beam, double Factor,
                    double ToUnit, const TBeamPointList& Design, const TAtPoints& At,
                    TCharPointList& Points, bool Tidy)
{
    if (Template.Count < 1 || Template.Count > kMaxCharPoints)
        throw TStaticsError("Niepoprawna lista punktów charakterystycznych (" +
                            std::to_string(Template.Count) + ").");
    // A tidy list (zeros past its count) has only the points either content uses written.
    const int old = Tidy ? Used(Points.Count, kMaxCharPoints) : kMaxCharPoints;
    for (int j = Template.Count + 1; j <= old; ++j) Points.Points[j] = TCharPoint{};
    Points.Count = Template.Count;
    for (int j = 1; j <= Template.Count; ++j) {
        const TBeamPoint& t = Template.Points[j];
        TCharPoint p;
        p.Kind = t.Kind;
        p.X = t.X;
        // The engine's template is the design list's own points.
        const bool same = j <= Design.Count && Design.Points[j].X == t.X;
        if (!same && !Beam)
            throw std::logic_error("statics: characteristic point off the design points");
        const TAt v = same ? At[j - 1] : Scaled(ValuesAt(*Beam, t.X, ToUnit), Factor);
        if (j < Template.Count) {
            p.VRight = v.VRight;
            p.MRight = v.MRight;
        }
        if (j > 1) {
            p.VLeft = v.VLeft;
            p.MLeft = v.MLeft;
        }
        p.U = v.U;
        Points.Points[j] = p;
    }
}

// Every field cleared (of a tidy list only the used entries); the label strings keep
// their storage.
void ClearSpans(TSpanList& S, bool Tidy)
{
    const int n = Tidy ? Used(S.SpanCount, kMaxSpans) : kMaxSpans;
    S.SpanCount = 0;
    S.LeftCantilever = S.RightCantilever = false;
    for (TSpanValues* v :
         {&S.XStart, &S.XEnd, &S.SpanLength, &S.DeflectionEJ, &S.MaxAbsM, &S.MaxAbsV, &S.MaxAbsU})
        std::fill_n(v->Items.begin(), n, 0.0);
    std::fill_n(S.FirstPoint.Items.begin(), n, 0);
    std::fill_n(S.LastPoint.Items.begin(), n, 0);
    std::fill_n(S.GridStart.Items.begin(), n, 0);
    std::fill_n(S.GridEnd.Items.begin(), n, 0);
    for (int i = 0; i < n; ++i) S.Label.Items[i].clear();
    for (TSpanExtremes* e : {&S.MdMax, &S.MdMin, &S.MkMax, &S.MkMin, &S.MkdMax, &S.MkdMin, &S.VMax,
                             &S.VMin, &S.UMax, &S.UMin, &S.U3Max, &S.U3Min, &S.UFinMax, &S.UFinMin})
        std::fill_n(e->Items.begin(), n, TXValue{});
}

// Whether every series of the list stays far inside the double range: between two
// points the values are polynomials of degree 5 at most in the distance from the left
// point (never more than the list's length), with coefficients bounded by the loads and
// the solution, so a list whose bound is far below the range cannot produce an infinite
// or undefined value on the grid.
bool Bounded(const TBeamSolution& S, const TBeamPointList& List, double Scale)
{
    // The largest magnitude (the values are finite: the order they are taken in does not
    // matter).
    std::array<double, 4> c4{};
    auto take = [&c4](int p, double v) { c4[p] = std::max(c4[p], std::fabs(v)); };
    for (int k = 1; k <= S.SegmentCount; ++k) {
        const std::array<double, 4>& f = S.EndForces[k];
        const std::array<double, 4>& d = S.Displacements[k];
        for (int p = 0; p < 4; ++p) {
            take(p, f[p]);
            take(p, d[p]);
        }
    }
    for (int i = 1; i <= List.Count; ++i) {
        const TBeamPoint& p = List.Points[i];
        take(0, p.QLeft);
        take(1, p.QRight);
        take(2, p.Force);
        take(3, p.Moment);
    }
    const double c = std::max(std::max(c4[0], c4[1]), std::max(c4[2], c4[3]));
    const double r = std::max(1.0, List.Points[List.Count].X - List.Points[1].X);
    return c * r * r * r * r * r * 1e3 * std::max(1.0, Scale) < 1e290;
}

// Extremes of one quantity over span S: its values right and left of the span's points
// (At, fields Right and Left), then the grid series.
// HiLo: the largest and smallest of the series on the span's grid part when known.
void SpanExtremes(const TSpanList& Sp, int S, const TBeamPointList& Design, const TAtPoints& At,
                  double TAt::*Right, double TAt::*Left, const TGridSeries& Series,
                  const statics_detail::TGridPositions& Xs, TXValue& Max, TXValue& Min,
                  const std::array<double, 2>* HiLo = nullptr)
{
    const int first = Sp.FirstPoint[S];
    const int last = Sp.LastPoint[S];
    for (int j = first; j <= last; ++j) {
        const double x = Design.Points[j].X;
        const TAt& a = At[j - 1];
        if (j != last) Track(Max, Min, x, a.*Right);
        if (j != first) Track(Max, Min, x, a.*Left);
    }
    if (HiLo)
        statics_detail::SeriesExtremesOf(Series, Xs, Sp.GridStart[S], Sp.GridEnd[S], (*HiLo)[0],
                                         (*HiLo)[1], &Max, &Min);
    else
        SeriesExtremes(Series, Xs, Sp.GridStart[S], Sp.GridEnd[S], &Max, &Min);
}

// The largest and smallest of each span's grid part of S.
void SpanRanges(const TSpanList& Sp, const TGridSeries& S, statics_detail::TSpanRanges& R)
{
    for (int s = 1; s <= Sp.SpanCount; ++s) {
        const int g0 = Sp.GridStart[s], g1 = Sp.GridEnd[s];
        if (g0 <= g1)
            statics_detail::RangeExtremes(S.data(), g0, g1, R[s - 1][0], R[s - 1][1]);
        else
            R[s - 1] = {0.0, 0.0};
    }
}

// Whether the spans' grid parts follow each other without a gap over the whole grid.
bool GridCovered(const TSpanList& Sp)
{
    const int n = Sp.SpanCount;
    if (n < 1 || n > kMaxSpans || Sp.GridStart[1] != 0 || Sp.GridEnd[n] != kGridLast) return false;
    for (int s = 1; s <= n; ++s)
        if (Sp.GridStart[s] > Sp.GridEnd[s] || (s > 1 && Sp.GridStart[s] != Sp.GridEnd[s - 1] + 1))
            return false;
    return true;
}

void Widen(TXValue& Max, TXValue& Min, const TXValue& SMax, const TXValue& SMin)
{
    if (SMax.Value > Max.Value) Max = SMax;
    if (SMin.Value < Min.Value) Min = SMin;
}

// The grid positions of a list of length L: the engine's when it gave them for L.
const statics_detail::TGridPositions& GridPositions(const statics_detail::TSchemeReuse* Reuse,
                                                    double L, statics_detail::TGridPositions& Own)
{
    if (Reuse && Reuse->Xs && Reuse->XsLength == L) return *Reuse->Xs;
    for (int g = 0; g <= kGridLast; ++g) Own[g] = g * L / kGridLast;
    return Own;
}

// The design part of a scheme: its series, its values at the design points, their
// extremes per span and over the beam. Design is null when the design list is the
// characteristic list times Factor (CharShear and AtK hold that list's shear series and
// values at the design points); Beam gives the values (times Factor) at template points
// off the design points.
// MkRange: the spans' ranges of the characteristic moments.
void EvaluateDesign(const TPreparedBeam* Design, const TPreparedBeam* Beam, double Factor,
                    const TGridSeries& CharShear, const TAtPoints& AtK,
                    const statics_detail::TSpanRanges& MkRange,
                    const statics_detail::TSpanRanges* VRange,
                    const statics_detail::TGridPositions& Xs, const TBeamPointList& Template,
                    double ToUnit, bool Tidy, bool SeriesDone, TSchemeResult& R, TAtPoints& AtD)
{
    if (SeriesDone) {
        // Written with the characteristic series.
    } else if (Design) {
        Design->SweepLeft(Xs.data(), 0, kGridLast, R.MdSeries.data(), R.VSeries.data(), nullptr);
    } else {
        statics_detail::ScaleSeries(R.MkSeries, Factor, R.MdSeries);
        statics_detail::ScaleSeries(CharShear, Factor, R.VSeries);
    }
    const int n = R.DesignLoads.Count;
    for (int j = 0; j < n; ++j)
        AtD[j] = Design ? ValuesAtPoint(*Design, j, R.DesignLoads.Points.Items[j].X, ToUnit)
                        : Scaled(AtK[j], Factor);
    TSpanList& sp = R.Spans;
    R.MdMax = R.MdMin = TXValue{};
    R.VMaxValue = R.VMinValue = 0;
    for (int s = 1; s <= sp.SpanCount; ++s) {
        TXValue mdMax, mdMin, vMax, vMin;
        // A series times a factor has the factor times the extremes (rounding is monotone);
        // under a negative factor they trade places, under zero every value is a zero.
        std::array<double, 2> md;
        const std::array<double, 2>& mk = MkRange[s - 1];
        if (Factor < 0)
            md = {Factor * mk[1], Factor * mk[0]};
        else
            md = {Factor * mk[0], Factor * mk[1]};
        SpanExtremes(sp, s, R.DesignLoads, AtD, &TAt::MRight, &TAt::MLeft, R.MdSeries, Xs, mdMax,
                     mdMin, Design ? nullptr : &md);
        SpanExtremes(sp, s, R.DesignLoads, AtD, &TAt::VRight, &TAt::VLeft, R.VSeries, Xs, vMax,
                     vMin, VRange ? &(*VRange)[s - 1] : nullptr);
        sp.MdMax[s] = mdMax;
        sp.MdMin[s] = mdMin;
        sp.VMax[s] = vMax;
        sp.VMin[s] = vMin;
        sp.MaxAbsM[s] = std::max(std::fabs(mdMin.Value), mdMax.Value);
        sp.MaxAbsV[s] = std::max(std::fabs(vMin.Value), vMax.Value);
        Widen(R.MdMax, R.MdMin, mdMax, mdMin);
        R.VMaxValue = std::max(R.VMaxValue, vMax.Value);
        R.VMinValue = std::min(R.VMinValue, vMin.Value);
    }
    FillCharPoints(Template, Beam, Design ? 1.0 : Factor, ToUnit, R.DesignLoads, AtD,
                   R.DesignPoints, Tidy);
}

// The characteristic extremes of span S (moments of both characteristic lists,
// deflections), from its points' values (AtK, AtK2) and its part of the grid series, and
// the beam's widened by them.
void CharSpanExtremes(int S, const TAtPoints& AtK, const TAtPoints& AtK2,
                      const statics_detail::TSpanRanges& MkRange,
                      const statics_detail::TSpanRanges* URange,
                      const statics_detail::TGridPositions& Xs, bool SameThird, TSchemeResult& R)
{
    TSpanList& sp = R.Spans;
    TXValue mkMax, mkMin, mkdMax, mkdMin, uMax, uMin, u3Max, u3Min;
    SpanExtremes(sp, S, R.DesignLoads, AtK, &TAt::MRight, &TAt::MLeft, R.MkSeries, Xs, mkMax, mkMin,
                 &MkRange[S - 1]);
    for (int j = sp.FirstPoint[S]; j <= sp.LastPoint[S]; ++j)
        Track(uMax, uMin, R.DesignLoads.Points[j].X, AtK[j - 1].U);
    const int g0 = sp.GridStart[S], g1 = sp.GridEnd[S];
    if (URange)
        statics_detail::SeriesExtremesOf(R.U3Series, Xs, g0, g1, (*URange)[S - 1][0],
                                         (*URange)[S - 1][1], &u3Max, &u3Min);
    else
        SeriesExtremes(R.U3Series, Xs, g0, g1, &u3Max, &u3Min);
    if (SameThird) {
        // The same series: the grid part of U is U3's, after the points.
        mkdMax = mkMax;
        mkdMin = mkMin;
        if (u3Max.Value > uMax.Value) uMax = u3Max;
        if (u3Min.Value < uMin.Value) uMin = u3Min;
    } else {
        SeriesExtremes(R.USeries, Xs, g0, g1, &uMax, &uMin);
        SpanExtremes(sp, S, R.DesignLoads, AtK2, &TAt::MRight, &TAt::MLeft, R.MkdSeries, Xs, mkdMax,
                     mkdMin);
    }
    sp.MkMax[S] = mkMax;
    sp.MkMin[S] = mkMin;
    sp.MkdMax[S] = mkdMax;
    sp.MkdMin[S] = mkdMin;
    sp.UMax[S] = uMax;
    sp.UMin[S] = uMin;
    sp.U3Max[S] = u3Max;
    sp.U3Min[S] = u3Min;
    sp.MaxAbsU[S] = std::max(std::fabs(uMin.Value), uMax.Value);
    Widen(R.MkMax, R.MkMin, mkMax, mkMin);
    Widen(R.MkdMax, R.MkdMin, mkdMax, mkdMin);
    Widen(R.UMax, R.UMin, uMax, uMin);
}

// The characteristic grid series at Xs: moments, deflections and, where CharShear is given,
// shear forces of the characteristic list; the third list's moments and deflections
// (Char2 null: the characteristic list's).
// Scaled: the design list is the characteristic list times *Scaled; then, with the third
// list the characteristic one, the design moments and shear forces are written too.
// Returns whether they were.
// Ext: where not null, receives per span the extremes of the characteristic moment, the
// design shear and the deflection when the design series are written (TSweepAll::Ext).
bool CharSeries(const TPreparedBeam& Char, const TPreparedBeam* Char2,
                const statics_detail::TGridPositions& Xs, double ToUnit, double* CharShear,
                const double* Scaled, statics_detail::TSchemeReuse* Reuse,
                std::array<double, 6>* Ext, TSchemeResult& R)
{
    if (Scaled && !Char2) {
        // In one pass: the values as below, the design ones as ScaleSeries makes them, the
        // final deflection as ScaleSeriesPlusZero.
        TPreparedBeam::TSweepAll out{R.MkSeries.data(),
                                     R.MkdSeries.data(),
                                     CharShear == R.VSeries.data() ? nullptr : CharShear,
                                     R.USeries.data(),
                                     R.U3Series.data(),
                                     R.MdSeries.data(),
                                     R.VSeries.data(),
                                     ToUnit,
                                     *Scaled};
        if (Reuse && Reuse->FinFactor != 0) {
            out.WF = R.UFinSeries.data();
            out.FW = Reuse->FinFactor;
            Reuse->FinDone = true;
        }
        if (Ext) {
            out.SpanCount = R.Spans.SpanCount;
            out.SpanFirst = R.Spans.GridStart.Items.data();
            out.SpanLast = R.Spans.GridEnd.Items.data();
            out.Ext = Ext;
        }
        Char.SweepLeftAll(Xs.data(), 0, kGridLast, out);
        return true;
    }
    Char.SweepLeft(Xs.data(), 0, kGridLast, R.MkSeries.data(), CharShear, R.USeries.data(), ToUnit);
    if (!Char2) {
        R.MkdSeries = R.MkSeries;
        R.U3Series = R.USeries;
    } else {
        Char2->SweepLeft(Xs.data(), 0, kGridLast, R.MkdSeries.data(), nullptr, R.U3Series.data(),
                         ToUnit);
    }
    return false;
}

// The grid evaluation and the extremes; throws on any failure.
// Design is null when the design list is the characteristic list times Factor; Char2 is
// null when the third list is the characteristic list.
void EvaluateScheme(const TPreparedBeam* Design, double Factor, const TPreparedBeam& Char,
                    const TPreparedBeam* Char2, double E, double I, const TBeamPointList& Template,
                    TSchemeResult& R, statics_detail::TSchemeReuse* Reuse)
{
    const bool sameThird = !Char2;
    const bool tidy = Reuse && Reuse->Tidy;
    TSpanList& sp = R.Spans;
    if (Reuse && Reuse->Spans && SameList(R.DesignLoads, *Reuse->Geometry, false)) {
        // The prepared list has its geometry only (PrepareGeometry).
        if (tidy)
            AssignGeometry(sp, *Reuse->Spans);
        else
            Assign(sp, *Reuse->Spans, false);
    } else {
        ClearSpans(sp, tidy);
        BuildSpanList(R.DesignLoads, sp);
    }
    Stiffness(E, I, R.EJ, R.DeflectionUnit);
    const double EJ = R.EJ;
    const double toUnit = 1 / EJ;

    const double L = R.DesignLoads.Points[R.DesignLoads.Count].X;
    // The third list's bound is the characteristic list's when it is that list.
    if (!Bounded(R.DesignSolution, R.DesignLoads, 1) ||
        !Bounded(R.CharSolution, R.CharLoads, toUnit) ||
        (!sameThird && !Bounded(R.CharSolution2, R.CharLoads2, toUnit)))
        throw TStaticsError("Wyniki obliczeń statycznych wykraczają poza zakres liczb.");

    statics_detail::TGridPositions own;
    const statics_detail::TGridPositions& xs = GridPositions(Reuse, L, own);
    const bool keep = Reuse && Reuse->Keep;
    // The characteristic shear: kept, or swept where the scaled design shear goes.
    TGridSeries& charShear = keep ? Reuse->CharShear : R.VSeries;
    // The spans' extremes come with the sweep where the spans' grid parts follow each
    // other over the whole grid.
    std::array<std::array<double, 6>, kMaxSpans> ext;
    const bool follow = GridCovered(sp);
    const bool designDone =
        CharSeries(Char, Char2, xs, toUnit, Design && !keep ? nullptr : charShear.data(),
                   Design ? nullptr : &Factor, Reuse, follow ? ext.data() : nullptr, R);
    const bool extDone = designDone && follow;

    // Each list at each design point, once.
    const int n = R.DesignLoads.Count;
    TAtPoints ownAtK, atD, atK2; // filled for the n design points only
    TAtPoints& atK = keep ? Reuse->CharAt : ownAtK;
    for (int j = 0; j < n; ++j) {
        const double x = R.DesignLoads.Points.Items[j].X;
        atK[j] = ValuesAtPoint(Char, j, x, toUnit);
        if (!sameThird) atK2[j] = ValuesAt(*Char2, x, toUnit);
    }
    const TAtPoints& k2 = sameThird ? atK : atK2;

    statics_detail::TSpanRanges ownMk;
    statics_detail::TSpanRanges& mkRange = keep ? Reuse->CharMkRange : ownMk;
    statics_detail::TSpanRanges vRange, uRange;
    if (extDone) {
        for (int j = 0; j < sp.SpanCount; ++j) {
            mkRange[j] = {ext[j][0], ext[j][1]};
            vRange[j] = {ext[j][2], ext[j][3]};
            uRange[j] = {ext[j][4], ext[j][5]};
        }
    } else {
        SpanRanges(sp, R.MkSeries, mkRange);
    }
    EvaluateDesign(Design, Design ? Design : &Char, Factor, charShear, atK, mkRange,
                   extDone ? &vRange : nullptr, xs, Template, toUnit, tidy, designDone, R, atD);

    R.MkMax = R.MkMin = R.MkdMax = R.MkdMin = TXValue{};
    R.UMax = R.UMin = R.UFinMax = R.UFinMin = TXValue{};
    for (int s = 1; s <= sp.SpanCount; ++s)
        CharSpanExtremes(s, atK, k2, mkRange, extDone ? &uRange : nullptr, xs, sameThird, R);

    FillCharPoints(Template, &Char, 1, toUnit, R.DesignLoads, atK, R.CharPoints, tidy);
    if (sameThird)
        Assign(R.CharPoints2, R.CharPoints, tidy);
    else
        FillCharPoints(Template, Char2, 1, toUnit, R.DesignLoads, atK2, R.CharPoints2, tidy);

    for (int s = 1; s <= sp.SpanCount; ++s) sp.DeflectionEJ[s] = sp.MaxAbsU[s] * EJ;
    if (keep) {
        Reuse->KeptFor = &R;
        Reuse->KeptCount = n;
    }
}

// Bit for bit the same numbers (so -0 differs from 0).
bool SameBits(double A, double B) { return std::memcmp(&A, &B, sizeof A) == 0; }

bool SamePoint(const TBeamPoint& A, const TBeamPoint& B)
{
    return A.Kind == B.Kind && SameBits(A.X, B.X) && SameBits(A.QLeft, B.QLeft) &&
           SameBits(A.QRight, B.QRight) && SameBits(A.Force, B.Force) &&
           SameBits(A.Moment, B.Moment);
}

bool SameList(const TBeamPointList& A, const TBeamPointList& B, bool LoadsToo)
{
    if (A.Count != B.Count || A.Count < 1 || A.Count > kMaxBeamPoints) return false;
    for (int i = 0; i < A.Count; ++i) {
        const TBeamPoint& a = A.Points.Items[i];
        const TBeamPoint& b = B.Points.Items[i];
        if (LoadsToo ? !SamePoint(a, b) : (a.Kind != b.Kind || !SameBits(a.X, b.X))) return false;
    }
    return true;
}

// Whether the kept twin's characteristic part is this scheme's: the same characteristic
// and third lists (one list), design points, template on the design points, stiffness.
bool TwinFits(const statics_detail::TSchemeReuse& Reuse, const TBeamPointList& DesignList,
              const TBeamPointList& CharList, const TBeamPointList& CharList2, double E, double I,
              const TBeamPointList& Template, const TSchemeResult& Result)
{
    const TSchemeResult* t = Reuse.Twin;
    if (!t || t == &Result || Reuse.KeptFor != t || Reuse.KeptCount != DesignList.Count)
        return false;
    if (!SameList(CharList, CharList2, true) || !SameList(CharList, t->CharLoads, true) ||
        !SameList(CharList2, t->CharLoads2, true) || !SameList(DesignList, t->DesignLoads, false))
        return false;
    if (Template.Count < 1 || Template.Count > kMaxCharPoints ||
        Template.Count != t->CharPoints.Count)
        return false;
    for (int j = 1; j <= Template.Count; ++j) {
        const TBeamPoint& p = Template.Points[j];
        if (j > DesignList.Count || !(DesignList.Points[j].X == p.X) ||
            p.Kind != t->CharPoints.Points[j].Kind || !SameBits(p.X, t->CharPoints.Points[j].X))
            return false;
    }
    double ej = 0;
    std::string unit;
    try {
        Stiffness(E, I, ej, unit);
    } catch (const TStaticsError&) {
        return false;
    }
    return SameBits(ej, t->EJ) && unit == t->DeflectionUnit;
}

// Everything but the lists and the design part, which the evaluation writes in full.
void TakeCharPart(const TSchemeResult& T, TSchemeResult& R, bool Tidy)
{
    Assign(R.CharSolution, T.CharSolution, Tidy);
    Assign(R.CharSolution2, T.CharSolution2, Tidy);
    Assign(R.CharPoints, T.CharPoints, Tidy);
    Assign(R.CharPoints2, T.CharPoints2, Tidy);
    R.MkMax = T.MkMax;
    R.MkMin = T.MkMin;
    R.MkdMax = T.MkdMax;
    R.MkdMin = T.MkdMin;
    R.UMax = T.UMax;
    R.UMin = T.UMin;
    R.UFinMax = T.UFinMax;
    R.UFinMin = T.UFinMin;
    R.MkSeries = T.MkSeries;
    R.MkdSeries = T.MkdSeries;
    R.USeries = T.USeries;
    R.U3Series = T.U3Series;
    R.UFinSeries = T.UFinSeries;
    Assign(R.Spans, T.Spans, Tidy);
    R.EJ = T.EJ;
    R.DeflectionUnit = T.DeflectionUnit;
}

// The design part of a scheme whose characteristic part the twin gave: the design
// solution scaled (Design null) or solved already, then evaluated. Stage becomes 2 when
// the evaluation begins.
void EvaluateAfterTwin(const TPreparedBeam* Design, bool Scaled, double Factor,
                       const TBeamPointList& Template, statics_detail::TSchemeReuse& Reuse,
                       int& Stage, TSchemeResult& Result)
{
    const bool tidy = Reuse.Tidy;
    if (Scaled) ScaleSolution(Result.CharSolution, Factor, Result.DesignSolution, tidy);
    Stage = 2;
    const double toUnit = 1 / Result.EJ;
    if (!Bounded(Result.DesignSolution, Result.DesignLoads, 1))
        throw TStaticsError("Wyniki obliczeń statycznych wykraczają poza zakres liczb.");
    const double L = Result.DesignLoads.Points[Result.DesignLoads.Count].X;
    statics_detail::TGridPositions own;
    TAtPoints atD;
    // Every template point is a design point: no list is asked elsewhere.
    EvaluateDesign(Design, Design, Factor, Reuse.CharShear, Reuse.CharAt, Reuse.CharMkRange,
                   nullptr, GridPositions(&Reuse, L, own), Template, toUnit, tidy, false, Result,
                   atD);
}

// The characteristic lists solved (the design list solved already unless Scaled), then
// the whole scheme evaluated. Stage becomes 2 when the evaluation begins.
void SolveAndEvaluate(const TPreparedBeam* Design, bool Scaled, double Factor,
                      const TBeamPointList& CharList, const TBeamPointList& CharList2, double E,
                      double I, const TBeamPointList& Template, statics_detail::TSchemeReuse* Reuse,
                      int& Stage, TSchemeResult& Result)
{
    const bool tidy = Reuse && Reuse->Tidy;
    // One list given twice is the same list (a list SameLoads would refuse is refused when
    // it is prepared just below).
    const bool sameThird = &CharList == &CharList2 || SameLoads(CharList, CharList2);
    std::unique_ptr<TPreparedBeam> ownChr;
    TPreparedBeam& chr = BeamFor(CharList, Reuse ? Reuse->CharBeam : nullptr, ownChr);
    chr.Solve(Result.CharSolution, tidy);
    if (Scaled) ScaleSolution(Result.CharSolution, Factor, Result.DesignSolution, tidy);
    std::unique_ptr<TPreparedBeam> chr2;
    if (sameThird) {
        Assign(Result.CharSolution2, Result.CharSolution, tidy);
    } else {
        chr2 = std::make_unique<TPreparedBeam>(CharList2);
        chr2->Solve(Result.CharSolution2, tidy);
    }
    Stage = 2;
    EvaluateScheme(Design, Factor, chr, chr2.get(), E, I, Template, Result, Reuse);
}

void Evaluate(const TBeamPointList& DesignList, const TBeamPointList& CharList,
              const TBeamPointList& CharList2, double E, double I, const TBeamPointList& Template,
              TSchemeResult& Result, bool& Ok, TSchemeFailure* Failure,
              statics_detail::TSchemeReuse* Reuse)
{
    Ok = false;
    const bool twin =
        Reuse && TwinFits(*Reuse, DesignList, CharList, CharList2, E, I, Template, Result);
    if (Reuse) {
        Reuse->FinDone = false;
        Reuse->UsedTwin = twin;
        if (Reuse->Keep) Reuse->KeptFor = nullptr;
    }
    // A tidy result from tidy lists (the twin is one too: written from the same lists).
    const bool tidy = Reuse && Reuse->Tidy;
    if (twin) TakeCharPart(*Reuse->Twin, Result, tidy);
    Assign(Result.DesignLoads, DesignList, tidy);
    Assign(Result.CharLoads, CharList, tidy);
    Assign(Result.CharLoads2, CharList2, tidy);

    auto fail = [&](const char* stage, const std::string& why) {
        TSchemeResult empty;
        empty.DesignLoads = DesignList;
        empty.CharLoads = CharList;
        empty.CharLoads2 = CharList2;
        Result = std::move(empty);
        if (Failure) *Failure = TSchemeFailure{stage, why};
    };

    // Stage 1 solves the lists (reactions), stage 2 evaluates them (internal forces).
    int stage = 1;
    try {
        double factor = 1;
        const bool scaled = Proportional(DesignList, CharList, factor);
        std::unique_ptr<TPreparedBeam> ownDesign;
        TPreparedBeam* design = nullptr;
        if (!scaled) {
            design = &BeamFor(DesignList, Reuse ? Reuse->DesignBeam : nullptr, ownDesign);
            design->Solve(Result.DesignSolution, tidy);
        }
        if (twin)
            EvaluateAfterTwin(design, scaled, factor, Template, *Reuse, stage, Result);
        else
            SolveAndEvaluate(design, scaled, factor, CharList, CharList2, E, I, Template, Reuse,
                             stage, Result);
    } catch (const std::exception& e) {
        if (Reuse && Reuse->Keep) Reuse->KeptFor = nullptr;
        fail(stage == 1 ? kStageReactions : kStageInternalForces, e.what());
        return;
    }
    Ok = true;
}

} // namespace

void BuildSpanList(const TBeamPointList& List, TSpanList& Spans)
{
    if (List.Count < 2 || List.Count > kMaxBeamPoints)
        throw TStaticsError("Niepoprawna lista punktów belki (liczba punktów " +
                            std::to_string(List.Count) + ").");
    const int n = List.Count;
    const double L = List.Points[n].X;
    if (!(L > 0) || !std::isfinite(L)) throw TStaticsError("Niepoprawna długość belki.");
    for (int i = 1; i < n; ++i)
        if (!std::isfinite(List.Points[i].X)) // it would become a grid position
            throw TStaticsError("Niepoprawna lista punktów belki (punkt nr " + std::to_string(i) +
                                ").");
    int count = 0;
    int first = 1;
    for (int i = 2; i <= n; ++i) {
        if (i < n && !EndsSpan(List.Points[i].Kind)) continue;
        if (count == kMaxSpans)
            throw TStaticsError("Więcej niż " + std::to_string(kMaxSpans) + " przęseł.");
        ++count;
        Spans.FirstPoint[count] = static_cast<std::uint8_t>(first);
        Spans.LastPoint[count] = static_cast<std::uint8_t>(i);
        Spans.XStart[count] = count == 1 ? 0.0 : List.Points[first].X;
        Spans.XEnd[count] = List.Points[i].X;
        Spans.SpanLength[count] = Spans.XEnd[count] - Spans.XStart[count];
        first = i;
    }
    Spans.SpanCount = static_cast<std::uint8_t>(count);
    Spans.LeftCantilever = IsFreeKind(List.Points[1].Kind);
    Spans.RightCantilever = IsFreeKind(List.Points[n].Kind);
    const int k = Spans.LeftCantilever ? -1 : 0;
    for (int s = 1; s <= count; ++s) {
        Spans.GridStart[s] = s == 1 ? 0 : std::min(GridFloor(Spans.XStart[s], L) + 1, kGridLast);
        Spans.GridEnd[s] = s == count ? kGridLast : GridFloor(Spans.XEnd[s], L);
        std::string& label = Spans.Label[s];
        label.assign("Przęsło ");
        label.append(Letter(s + k)).append(" - ").append(Letter(s + k + 1));
    }
    if (Spans.LeftCantilever) Spans.Label[1] = "Lewy wspornik";
    if (Spans.RightCantilever) Spans.Label[count] = "Prawy wspornik";
}

void statics_detail::PrepareGeometry(TSchemeReuse& Reuse, const TBeamPointList& Geometry,
                                     TPreparedBeam& Char, TPreparedBeam& Design, TSpanList& Spans)
{
    Reuse.Geometry = &Geometry;
    Reuse.CharBeam = &Char;
    Reuse.DesignBeam = &Design;
    Reuse.Spans = nullptr;
    try {
        ClearSpans(Spans, true); // the caller's spans are tidy
        BuildSpanList(Geometry, Spans);
        Reuse.Spans = &Spans;
    } catch (const TStaticsError&) {
    }
}

void ObliczSchemat(const TBeamPointList& DesignList, const TBeamPointList& CharList,
                   const TBeamPointList& CharList2, double E, double I,
                   const TBeamPointList& Template, TSchemeResult& Result, bool& Ok,
                   TSchemeFailure* Failure)
{
    Evaluate(DesignList, CharList, CharList2, E, I, Template, Result, Ok, Failure, nullptr);
}

void statics_detail::ObliczSchemat(const TBeamPointList& DesignList, const TBeamPointList& CharList,
                                   const TBeamPointList& CharList2, double E, double I,
                                   const TBeamPointList& Template, TSchemeResult& Result, bool& Ok,
                                   TSchemeFailure* Failure, TSchemeReuse& Reuse)
{
    Evaluate(DesignList, CharList, CharList2, E, I, Template, Result, Ok, Failure, &Reuse);
}
