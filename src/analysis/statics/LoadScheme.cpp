#include "analysis/statics/LoadScheme.h"

#include "analysis/statics/BeamModel.h"
#include "analysis/statics/GridMath.h"
#include "analysis/statics/PreparedBeam.h"

#include <algorithm>
#include <cmath>
#include <memory>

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
    if (V > Max.Value)
        Max = TXValue{X, V};
    if (V < Min.Value)
        Min = TXValue{X, V};
}

bool SameLoads(const TBeamPointList& A, const TBeamPointList& B)
{
    if (A.Count != B.Count || A.Count < 1 || A.Count > kMaxBeamPoints)
        return false;
    for (int i = 0; i < A.Count; ++i)
        if (!(A.Points.Items[i] == B.Points.Items[i]))
            return false;
    return true;
}

// True when A is B with every load times one factor F (same points, same kinds): the
// solution and every internal force of A are then F times those of B.
bool Proportional(const TBeamPointList& A, const TBeamPointList& B, double& F)
{
    if (A.Count != B.Count || A.Count < 2 || A.Count > kMaxBeamPoints)
        return false;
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
    if (!std::isfinite(F))
        return false;
    for (int i = 0; i < A.Count; ++i) {
        const TBeamPoint& a = A.Points.Items[i];
        const TBeamPoint& b = B.Points.Items[i];
        if (!std::isfinite(a.X + a.QLeft + a.QRight + a.Force + a.Moment))
            return false;
        if (a.Kind != b.Kind || a.X != b.X || a.QLeft != F * b.QLeft ||
            a.QRight != F * b.QRight || a.Force != F * b.Force || a.Moment != F * b.Moment)
            return false;
    }
    return true;
}

void ScaleSolution(const TBeamSolution& S, double F, TBeamSolution& R)
{
    R = TBeamSolution{};
    R.SegmentCount = S.SegmentCount;
    R.SupportCount = S.SupportCount;
    for (int k = 0; k < S.SegmentCount; ++k)
        for (int p = 0; p < 4; ++p) {
            R.Displacements.Items[k][p] = F * S.Displacements.Items[k][p];
            R.EndForces.Items[k][p] = F * S.EndForces.Items[k][p];
        }
    for (int i = 0; i < S.SupportCount; ++i) {
        R.Reactions.Items[i].Force = F * S.Reactions.Items[i].Force;
        R.Reactions.Items[i].Moment = F * S.Reactions.Items[i].Moment;
    }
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
    if (!(EJ > 0) || !std::isfinite(EJ))
        throw TStaticsError("Niepoprawna sztywność belki.");
}

// Values of one list at one position (plain: scratch arrays of it are not cleared).
struct TAt {
    double MRight, MLeft, VRight, VLeft, U;
};
using TAtPoints = std::array<TAt, kMaxBeamPoints>;

TAt ValuesAt(const TPreparedBeam& Beam, double X, double ToUnit)
{
    const TXValue m = Beam.MomentAt(X);
    const TXValue v = Beam.ShearAt(X);
    return TAt{m.X, m.Value, v.X, v.Value, Beam.DeflectionAt(X) * ToUnit};
}

TAt Scaled(const TAt& A, double F)
{
    return TAt{F * A.MRight, F * A.MLeft, F * A.VRight, F * A.VLeft, F * A.U};
}

// Characteristic points of one list; At holds its values at the design list's points, and
// Beam (times Factor) gives them elsewhere.
void FillCharPoints(const TBeamPointList& Template, const TPreparedBeam& Beam, double Factor,
                    double ToUnit, const TBeamPointList& Design,
                    const TAtPoints& At, TCharPointList& Points)
{
    if (Template.Count < 1 || Template.Count > kMaxCharPoints)
        throw TStaticsError("Niepoprawna lista punktów charakterystycznych (" +
                            std::to_string(Template.Count) + ").");
    Points = TCharPointList{};
    Points.Count = Template.Count;
    for (int j = 1; j <= Template.Count; ++j) {
        const TBeamPoint& t = Template.Points[j];
        TCharPoint& p = Points.Points[j];
        p.Kind = t.Kind;
        p.X = t.X;
        // The engine's template is the design list's own points.
        const bool same = j <= Design.Count && Design.Points[j].X == t.X;
        const TAt v = same ? At[j - 1] : Scaled(ValuesAt(Beam, t.X, ToUnit), Factor);
        if (j < Template.Count) {
            p.VRight = v.VRight;
            p.MRight = v.MRight;
        }
        if (j > 1) {
            p.VLeft = v.VLeft;
            p.MLeft = v.MLeft;
        }
        p.U = v.U;
    }
}

// Every field cleared; the label strings keep their storage.
void ClearSpans(TSpanList& S)
{
    S.SpanCount = 0;
    S.LeftCantilever = S.RightCantilever = false;
    for (TSpanValues* v : {&S.XStart, &S.XEnd, &S.SpanLength, &S.DeflectionEJ, &S.MaxAbsM,
                           &S.MaxAbsV, &S.MaxAbsU})
        v->Items.fill(0);
    S.FirstPoint.Items.fill(0);
    S.LastPoint.Items.fill(0);
    S.GridStart.Items.fill(0);
    S.GridEnd.Items.fill(0);
    for (std::string& l : S.Label.Items)
        l.clear();
    for (TSpanExtremes* e : {&S.MdMax, &S.MdMin, &S.MkMax, &S.MkMin, &S.MkdMax, &S.MkdMin,
                             &S.VMax, &S.VMin, &S.UMax, &S.UMin, &S.U3Max, &S.U3Min,
                             &S.UFinMax, &S.UFinMin})
        e->Items.fill(TXValue{});
}

// Whether every series of the list stays far inside the double range: between two
// points the values are polynomials of degree 5 at most in the distance from the left
// point (never more than the list's length), with coefficients bounded by the loads and
// the solution, so a list whose bound is far below the range cannot produce an infinite
// or undefined value on the grid.
bool Bounded(const TBeamSolution& S, const TBeamPointList& List, double Scale)
{
    double c = 0;
    for (int k = 1; k <= S.SegmentCount; ++k)
        for (int p = 0; p < 4; ++p)
            c = std::max({c, std::fabs(S.EndForces[k][p]), std::fabs(S.Displacements[k][p])});
    for (int i = 1; i <= List.Count; ++i) {
        const TBeamPoint& p = List.Points[i];
        c = std::max({c, std::fabs(p.QLeft), std::fabs(p.QRight), std::fabs(p.Force),
                      std::fabs(p.Moment)});
    }
    const double r = std::max(1.0, List.Points[List.Count].X - List.Points[1].X);
    return c * r * r * r * r * r * 1e3 * std::max(1.0, Scale) < 1e290;
}

using TGridX = std::array<double, kGridSize>;

// The grid series of a scheme at the positions Xs: design moments and shear forces from
// Design (or from Char times Factor when Design is null), characteristic moments and
// deflections of both characteristic lists.
void GridSeries(const TPreparedBeam* Design, double Factor, const TPreparedBeam& Char,
                const TPreparedBeam& Char2, bool SameThird, double toUnit, const TGridX& xs,
                TSchemeResult& R)
{
    if (Design) {
        Design->SweepLeft(xs.data(), 0, kGridLast, R.MdSeries.data(), R.VSeries.data(),
                          nullptr);
        Char.SweepLeft(xs.data(), 0, kGridLast, R.MkSeries.data(), nullptr, R.USeries.data(),
                       toUnit);
    } else {
        Char.SweepLeft(xs.data(), 0, kGridLast, R.MkSeries.data(), R.VSeries.data(),
                       R.USeries.data(), toUnit);
        for (int g = 0; g <= kGridLast; ++g) {
            R.MdSeries[g] = Factor * R.MkSeries[g];
            R.VSeries[g] *= Factor;
        }
    }
    if (SameThird) {
        R.MkdSeries = R.MkSeries;
        R.U3Series = R.USeries;
    } else {
        Char2.SweepLeft(xs.data(), 0, kGridLast, R.MkdSeries.data(), nullptr,
                        R.U3Series.data(), toUnit);
    }
}

// The extremes of span s, from its points' values (atD, atK, atK2: design, characteristic,
// second characteristic list) and from its part of the grid series.
void SpanExtremes(int s, const TAtPoints& atD, const TAtPoints& atK, const TAtPoints& atK2,
                  const TGridX& xs, bool SameThird, TSchemeResult& R)
{
    TSpanList& sp = R.Spans;
    TXValue mdMax, mdMin, mkMax, mkMin, mkdMax, mkdMin, vMax, vMin, uMax, uMin, u3Max,
        u3Min;
    const int first = sp.FirstPoint[s];
    const int last = sp.LastPoint[s];
    for (int j = first; j <= last; ++j) {
        const double x = R.DesignLoads.Points[j].X;
        const TAt& d = atD[j - 1];
        const TAt& k = atK[j - 1];
        const TAt& k2 = atK2[j - 1];
        if (j != last) {
            Track(mdMax, mdMin, x, d.MRight);
            Track(mkMax, mkMin, x, k.MRight);
            Track(mkdMax, mkdMin, x, k2.MRight);
            Track(vMax, vMin, x, d.VRight);
        }
        if (j != first) {
            Track(mdMax, mdMin, x, d.MLeft);
            Track(mkMax, mkMin, x, k.MLeft);
            Track(mkdMax, mkdMin, x, k2.MLeft);
            Track(vMax, vMin, x, d.VLeft);
        }
        Track(uMax, uMin, x, k.U);
    }
    const int g0 = sp.GridStart[s], g1 = sp.GridEnd[s];
    SeriesExtremes(R.MdSeries, xs, g0, g1, &mdMax, &mdMin);
    SeriesExtremes(R.MkSeries, xs, g0, g1, &mkMax, &mkMin);
    SeriesExtremes(R.VSeries, xs, g0, g1, &vMax, &vMin);
    SeriesExtremes(R.U3Series, xs, g0, g1, &u3Max, &u3Min);
    if (SameThird) {
        // The same series: the grid part of U is U3's, after the points.
        mkdMax = mkMax;
        mkdMin = mkMin;
        if (u3Max.Value > uMax.Value)
            uMax = u3Max;
        if (u3Min.Value < uMin.Value)
            uMin = u3Min;
    } else {
        SeriesExtremes(R.USeries, xs, g0, g1, &uMax, &uMin);
        SeriesExtremes(R.MkdSeries, xs, g0, g1, &mkdMax, &mkdMin);
    }
    sp.MdMax[s] = mdMax;
    sp.MdMin[s] = mdMin;
    sp.MkMax[s] = mkMax;
    sp.MkMin[s] = mkMin;
    sp.MkdMax[s] = mkdMax;
    sp.MkdMin[s] = mkdMin;
    sp.VMax[s] = vMax;
    sp.VMin[s] = vMin;
    sp.UMax[s] = uMax;
    sp.UMin[s] = uMin;
    sp.U3Max[s] = u3Max;
    sp.U3Min[s] = u3Min;
    sp.MaxAbsM[s] = std::max(std::fabs(mdMin.Value), mdMax.Value);
    sp.MaxAbsV[s] = std::max(std::fabs(vMin.Value), vMax.Value);
    sp.MaxAbsU[s] = std::max(std::fabs(uMin.Value), uMax.Value);
}

// The whole beam's extremes from those of its spans.
void BeamExtremes(TSchemeResult& R)
{
    const TSpanList& sp = R.Spans;
    const auto beam = [](TXValue& Max, TXValue& Min, const TXValue& SMax, const TXValue& SMin) {
        if (SMax.Value > Max.Value)
            Max = SMax;
        if (SMin.Value < Min.Value)
            Min = SMin;
    };
    for (int s = 1; s <= sp.SpanCount; ++s) {
        beam(R.MdMax, R.MdMin, sp.MdMax[s], sp.MdMin[s]);
        beam(R.MkMax, R.MkMin, sp.MkMax[s], sp.MkMin[s]);
        beam(R.MkdMax, R.MkdMin, sp.MkdMax[s], sp.MkdMin[s]);
        beam(R.UMax, R.UMin, sp.UMax[s], sp.UMin[s]);
        R.VMaxValue = std::max(R.VMaxValue, sp.VMax[s].Value);
        R.VMinValue = std::min(R.VMinValue, sp.VMin[s].Value);
    }
}

// The grid evaluation and the extremes; throws on any failure.
// Design is null when the design list is the characteristic list times Factor.
void EvaluateScheme(const TPreparedBeam* Design, double Factor, const TPreparedBeam& Char,
                    const TPreparedBeam& Char2, bool SameThird, double E, double I,
                    const TBeamPointList& Template, TSchemeResult& R)
{
    TSpanList& sp = R.Spans;
    ClearSpans(sp);
    BuildSpanList(R.DesignLoads, sp);
    Stiffness(E, I, R.EJ, R.DeflectionUnit);
    const double EJ = R.EJ;
    const double toUnit = 1 / EJ;

    const double L = R.DesignLoads.Points[R.DesignLoads.Count].X;
    if (!Bounded(R.DesignSolution, R.DesignLoads, 1) ||
        !Bounded(R.CharSolution, R.CharLoads, toUnit) ||
        !Bounded(R.CharSolution2, R.CharLoads2, toUnit))
        throw TStaticsError("Wyniki obliczeń statycznych wykraczają poza zakres liczb.");

    TGridX xs;
    for (int g = 0; g <= kGridLast; ++g)
        xs[g] = g * L / kGridLast;
    GridSeries(Design, Factor, Char, Char2, SameThird, toUnit, xs, R);

    // Each list at each design point, once.
    const int n = R.DesignLoads.Count;
    TAtPoints atD, atK, atK2;   // filled for the n design points only
    for (int j = 0; j < n; ++j) {
        const double x = R.DesignLoads.Points.Items[j].X;
        atK[j] = ValuesAt(Char, x, toUnit);
        atD[j] = Design ? ValuesAt(*Design, x, toUnit) : Scaled(atK[j], Factor);
        atK2[j] = SameThird ? atK[j] : ValuesAt(Char2, x, toUnit);
    }

    R.MdMax = R.MdMin = R.MkMax = R.MkMin = R.MkdMax = R.MkdMin = TXValue{};
    R.UMax = R.UMin = R.UFinMax = R.UFinMin = TXValue{};
    R.VMaxValue = R.VMinValue = 0;

    for (int s = 1; s <= sp.SpanCount; ++s)
        SpanExtremes(s, atD, atK, atK2, xs, SameThird, R);

    FillCharPoints(Template, Design ? *Design : Char, Design ? 1.0 : Factor, toUnit,
                   R.DesignLoads, atD, R.DesignPoints);
    FillCharPoints(Template, Char, 1, toUnit, R.DesignLoads, atK, R.CharPoints);
    FillCharPoints(Template, Char2, 1, toUnit, R.DesignLoads, atK2, R.CharPoints2);

    BeamExtremes(R);
    for (int s = 1; s <= sp.SpanCount; ++s)
        sp.DeflectionEJ[s] = sp.MaxAbsU[s] * EJ;
}

} // namespace

void BuildSpanList(const TBeamPointList& List, TSpanList& Spans)
{
    if (List.Count < 2 || List.Count > kMaxBeamPoints)
        throw TStaticsError("Niepoprawna lista punktów belki (liczba punktów " +
                            std::to_string(List.Count) + ").");
    const int n = List.Count;
    const double L = List.Points[n].X;
    if (!(L > 0) || !std::isfinite(L))
        throw TStaticsError("Niepoprawna długość belki.");
    for (int i = 1; i < n; ++i)
        if (!std::isfinite(List.Points[i].X))   // it would become a grid position
            throw TStaticsError("Niepoprawna lista punktów belki (punkt nr " +
                                std::to_string(i) + ").");
    int count = 0;
    int first = 1;
    for (int i = 2; i <= n; ++i) {
        if (i < n && !EndsSpan(List.Points[i].Kind))
            continue;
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
    if (Spans.LeftCantilever)
        Spans.Label[1] = "Lewy wspornik";
    if (Spans.RightCantilever)
        Spans.Label[count] = "Prawy wspornik";
}

void ObliczSchemat(const TBeamPointList& DesignList, const TBeamPointList& CharList,
                   const TBeamPointList& CharList2, double E, double I,
                   const TBeamPointList& Template, TSchemeResult& Result, bool& Ok,
                   TSchemeFailure* Failure)
{
    Ok = false;
    Result.DesignLoads = DesignList;
    Result.CharLoads = CharList;
    Result.CharLoads2 = CharList2;

    auto fail = [&](const char* stage, const std::string& why) {
        TSchemeResult empty;
        empty.DesignLoads = DesignList;
        empty.CharLoads = CharList;
        empty.CharLoads2 = CharList2;
        Result = std::move(empty);
        if (Failure)
            *Failure = TSchemeFailure{stage, why};
    };

    // Stage 1 solves the lists (reactions), stage 2 evaluates them (internal forces).
    int stage = 1;
    try {
        const bool sameThird = SameLoads(CharList, CharList2);
        double factor = 1;
        const bool scaled = Proportional(DesignList, CharList, factor);
        std::unique_ptr<TPreparedBeam> design;
        if (!scaled) {
            design = std::make_unique<TPreparedBeam>(DesignList);
            design->Solve(Result.DesignSolution);
        }
        TPreparedBeam chr(CharList);
        chr.Solve(Result.CharSolution);
        if (scaled)
            ScaleSolution(Result.CharSolution, factor, Result.DesignSolution);
        TPreparedBeam chr2(sameThird ? CharList : CharList2);
        if (sameThird)
            Result.CharSolution2 = Result.CharSolution;
        else
            chr2.Solve(Result.CharSolution2);
        stage = 2;
        EvaluateScheme(design.get(), factor, chr, sameThird ? chr : chr2, sameThird, E, I,
                       Template, Result);
    } catch (const std::exception& e) {
        fail(stage == 1 ? kStageReactions : kStageInternalForces, e.what());
        return;
    }
    Ok = true;
}
