#include "analysis/statics/LoadScheme.h"

#include "analysis/statics/BeamModel.h"
#include "analysis/statics/PreparedBeam.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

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

void CheckFinite(const TGridSeries& s)
{
    for (double v : s)
        if (!std::isfinite(v))
            throw TStaticsError("Wyniki obliczeń statycznych wykraczają poza zakres liczb.");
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

void FillCharPoints(const TBeamPointList& Template, const TPreparedBeam& Beam, double EJ,
                    TCharPointList& Points)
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
        const TXValue m = Beam.MomentAt(t.X);
        const TXValue v = Beam.ShearAt(t.X);
        if (j < Template.Count) {
            p.VRight = v.X;
            p.MRight = m.X;
        }
        if (j > 1) {
            p.VLeft = v.Value;
            p.MLeft = m.Value;
        }
        p.U = Beam.DeflectionAt(t.X) / EJ;
    }
}

// The grid evaluation and the extremes; throws on any failure.
void EvaluateScheme(const TPreparedBeam& Design, const TPreparedBeam& Char,
                    const TPreparedBeam& Char2, double E, double I,
                    const TBeamPointList& Template, TSchemeResult& R)
{
    TSpanList& sp = R.Spans;
    sp = TSpanList{};
    BuildSpanList(R.DesignLoads, sp);
    Stiffness(E, I, R.EJ, R.DeflectionUnit);
    const double EJ = R.EJ;

    const double L = R.DesignLoads.Points[R.DesignLoads.Count].X;
    std::array<double, kGridSize> xs;
    std::array<std::int64_t, kGridSize> keys;
    for (int g = 0; g <= kGridLast; ++g) {
        xs[g] = g * L / kGridLast;
        keys[g] = PositionKey5(xs[g]);
    }
    Design.SweepLeft(xs.data(), keys.data(), 0, kGridLast, R.MdSeries.data(), R.VSeries.data(),
                     nullptr);
    Char.SweepLeft(xs.data(), keys.data(), 0, kGridLast, R.MkSeries.data(), nullptr,
                   R.USeries.data());
    if (&Char2 == &Char) {
        R.MkdSeries = R.MkSeries;
        R.U3Series = R.USeries;
    } else {
        Char2.SweepLeft(xs.data(), keys.data(), 0, kGridLast, R.MkdSeries.data(), nullptr,
                        R.U3Series.data());
    }
    for (int g = 0; g <= kGridLast; ++g) {
        R.USeries[g] /= EJ;
        R.U3Series[g] /= EJ;
    }
    for (const TGridSeries* s : {&R.MdSeries, &R.MkSeries, &R.MkdSeries, &R.VSeries,
                                 &R.USeries, &R.U3Series})
        CheckFinite(*s);

    R.MdMax = R.MdMin = R.MkMax = R.MkMin = R.MkdMax = R.MkdMin = TXValue{};
    R.UMax = R.UMin = R.UFinMax = R.UFinMin = TXValue{};
    R.VMaxValue = R.VMinValue = 0;

    for (int s = 1; s <= sp.SpanCount; ++s) {
        TXValue mdMax, mdMin, mkMax, mkMin, mkdMax, mkdMin, vMax, vMin, uMax, uMin, u3Max,
            u3Min;
        const int first = sp.FirstPoint[s];
        const int last = sp.LastPoint[s];
        for (int j = first; j <= last; ++j) {
            const double x = R.DesignLoads.Points[j].X;
            const TXValue md = Design.MomentAt(x);
            const TXValue mk = Char.MomentAt(x);
            const TXValue mkd = Char2.MomentAt(x);
            const TXValue v = Design.ShearAt(x);
            if (j != last) {
                Track(mdMax, mdMin, x, md.X);
                Track(mkMax, mkMin, x, mk.X);
                Track(mkdMax, mkdMin, x, mkd.X);
                Track(vMax, vMin, x, v.X);
            }
            if (j != first) {
                Track(mdMax, mdMin, x, md.Value);
                Track(mkMax, mkMin, x, mk.Value);
                Track(mkdMax, mkdMin, x, mkd.Value);
                Track(vMax, vMin, x, v.Value);
            }
            Track(uMax, uMin, x, Char.DeflectionAt(x) / EJ);
        }
        for (int g = sp.GridStart[s]; g <= sp.GridEnd[s]; ++g) {
            const double x = xs[g];
            Track(mdMax, mdMin, x, R.MdSeries[g]);
            Track(mkMax, mkMin, x, R.MkSeries[g]);
            Track(mkdMax, mkdMin, x, R.MkdSeries[g]);
            Track(vMax, vMin, x, R.VSeries[g]);
            Track(uMax, uMin, x, R.USeries[g]);
            Track(u3Max, u3Min, x, R.U3Series[g]);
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

    FillCharPoints(Template, Design, EJ, R.DesignPoints);
    FillCharPoints(Template, Char, EJ, R.CharPoints);
    FillCharPoints(Template, Char2, EJ, R.CharPoints2);

    for (int s = 1; s <= sp.SpanCount; ++s) {
        auto beam = [](TXValue& Max, TXValue& Min, const TXValue& SMax, const TXValue& SMin) {
            if (SMax.Value > Max.Value)
                Max = SMax;
            if (SMin.Value < Min.Value)
                Min = SMin;
        };
        beam(R.MdMax, R.MdMin, sp.MdMax[s], sp.MdMin[s]);
        beam(R.MkMax, R.MkMin, sp.MkMax[s], sp.MkMin[s]);
        beam(R.MkdMax, R.MkdMin, sp.MkdMax[s], sp.MkdMin[s]);
        beam(R.UMax, R.UMin, sp.UMax[s], sp.UMin[s]);
        R.VMaxValue = std::max(R.VMaxValue, sp.VMax[s].Value);
        R.VMinValue = std::min(R.VMinValue, sp.VMin[s].Value);
    }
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
        Spans.Label[s] = "Przęsło " + Letter(s + k) + " - " + Letter(s + k + 1);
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

    std::optional<TPreparedBeam> design, chr, chr2;
    const bool sameThird = SameLoads(CharList, CharList2);
    try {
        design.emplace(DesignList);
        design->Solve(Result.DesignSolution);
        chr.emplace(CharList);
        chr->Solve(Result.CharSolution);
        if (sameThird) {
            Result.CharSolution2 = Result.CharSolution;
        } else {
            chr2.emplace(CharList2);
            chr2->Solve(Result.CharSolution2);
        }
    } catch (const std::exception& e) {
        fail(kStageReactions, e.what());
        return;
    }
    try {
        EvaluateScheme(*design, *chr, sameThird ? *chr : *chr2, E, I, Template, Result);
    } catch (const std::exception& e) {
        fail(kStageInternalForces, e.what());
        return;
    }
    Ok = true;
}
