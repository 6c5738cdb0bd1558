#include "analysis/statics/ContinuousBeam.h"

#include "analysis/statics/BeamModel.h"
#include "model/text/NumberFormat.h"

#include <algorithm>
#include <array>
#include <cmath>

struct TStaticsEngine::TSlots {
    std::array<TSchemeResult, kSlotCount> S;
};

namespace {

std::string F2(double v)
{
    return FormatFloat("0.00", v);
}

std::string Num(int n)
{
    return std::to_string(n);
}

using TField = double TCharPoint::*;

// Envelope of one round: the permanent scheme in full, every variable scheme where it
// makes the maximum larger or the minimum smaller. Taking each variable scheme b in
// full as the base adds nothing to this (its value is at most its positive part), so
// the merge of all bases of a round is this one combination.
void CombineRound(const TSchemeResult& Perm, const TSchemeResult* const* Var, int NVar,
                  TEnvelope& E)
{
    ClearEnvelope(E);
    auto series = [&](TGridSeries TSchemeResult::*Src, TGridSeries& Max, TGridSeries& Min) {
        const TGridSeries& p = Perm.*Src;
        for (int g = 0; g <= kGridLast; ++g) {
            double hi = p[g];
            double lo = p[g];
            for (int j = 0; j < NVar; ++j) {
                const double v = ((*Var[j]).*Src)[g];
                if (v > 0)
                    hi += v;
                else
                    lo += v;
            }
            Max[g] = hi;
            Min[g] = lo;
        }
    };
    series(&TSchemeResult::MdSeries, E.MdMaxSeries, E.MdMinSeries);
    series(&TSchemeResult::MkSeries, E.MkMaxSeries, E.MkMinSeries);
    series(&TSchemeResult::MkdSeries, E.MkdMaxSeries, E.MkdMinSeries);
    series(&TSchemeResult::VSeries, E.VMaxSeries, E.VMinSeries);
    series(&TSchemeResult::UFinSeries, E.UFinMaxSeries, E.UFinMinSeries);

    const int n = Perm.DesignPoints.Count;
    E.MaxPoints.Count = E.MinPoints.Count = n;
    auto point = [&](TCharPointList TSchemeResult::*List, TField Src, TField Dst) {
        for (int i = 1; i <= n; ++i) {
            double hi = (Perm.*List).Points[i].*Src;
            double lo = hi;
            for (int j = 0; j < NVar; ++j) {
                const double v = ((*Var[j]).*List).Points[i].*Src;
                if (v > 0)
                    hi += v;
                else
                    lo += v;
            }
            E.MaxPoints.Points[i].*Dst = hi;
            E.MinPoints.Points[i].*Dst = lo;
        }
    };
    for (int i = 1; i <= n; ++i)
        E.MaxPoints.Points[i].X = E.MinPoints.Points[i].X = Perm.DesignPoints.Points[i].X;
    point(&TSchemeResult::DesignPoints, &TCharPoint::VLeft, &TCharPoint::VLeft);
    point(&TSchemeResult::DesignPoints, &TCharPoint::VRight, &TCharPoint::VRight);
    point(&TSchemeResult::DesignPoints, &TCharPoint::MLeft, &TCharPoint::MLeft);
    point(&TSchemeResult::DesignPoints, &TCharPoint::MRight, &TCharPoint::MRight);
    point(&TSchemeResult::CharPoints, &TCharPoint::MLeft, &TCharPoint::MkLeft);
    point(&TSchemeResult::CharPoints, &TCharPoint::MRight, &TCharPoint::MkRight);
    point(&TSchemeResult::CharPoints2, &TCharPoint::MLeft, &TCharPoint::MkdLeft);
    point(&TSchemeResult::CharPoints2, &TCharPoint::MRight, &TCharPoint::MkdRight);

    const int r = Perm.DesignSolution.SupportCount;
    E.MaxReactions.SupportCount = E.MinReactions.SupportCount = r;
    for (int i = 1; i <= r; ++i) {
        for (double TReaction::*f : {&TReaction::Force, &TReaction::Moment}) {
            double hi = Perm.DesignSolution.Reactions[i].*f;
            double lo = hi;
            for (int j = 0; j < NVar; ++j) {
                const double v = Var[j]->DesignSolution.Reactions[i].*f;
                if (v > 0)
                    hi += v;
                else
                    lo += v;
            }
            E.MaxReactions.Reactions[i].*f = hi;
            E.MinReactions.Reactions[i].*f = lo;
        }
    }
}

// Merges B into A: maxima the larger, minima the smaller; A's counts are kept.
void ScalObwiednie(TEnvelope& A, const TEnvelope& B)
{
    auto hi = [](TGridSeries& a, const TGridSeries& b) {
        for (int g = 0; g <= kGridLast; ++g)
            a[g] = std::max(a[g], b[g]);
    };
    auto lo = [](TGridSeries& a, const TGridSeries& b) {
        for (int g = 0; g <= kGridLast; ++g)
            a[g] = std::min(a[g], b[g]);
    };
    hi(A.MdMaxSeries, B.MdMaxSeries);
    lo(A.MdMinSeries, B.MdMinSeries);
    hi(A.MkMaxSeries, B.MkMaxSeries);
    lo(A.MkMinSeries, B.MkMinSeries);
    hi(A.MkdMaxSeries, B.MkdMaxSeries);
    lo(A.MkdMinSeries, B.MkdMinSeries);
    hi(A.VMaxSeries, B.VMaxSeries);
    lo(A.VMinSeries, B.VMinSeries);
    hi(A.UFinMaxSeries, B.UFinMaxSeries);
    lo(A.UFinMinSeries, B.UFinMinSeries);
    static constexpr std::array<TField, 9> kFields = {
        &TCharPoint::VLeft,   &TCharPoint::VRight,  &TCharPoint::MLeft,
        &TCharPoint::MRight,  &TCharPoint::MkLeft,  &TCharPoint::MkRight,
        &TCharPoint::MkdLeft, &TCharPoint::MkdRight, &TCharPoint::U};
    for (int i = 0; i < kMaxCharPoints; ++i)
        for (TField f : kFields) {
            A.MaxPoints.Points.Items[i].*f =
                std::max(A.MaxPoints.Points.Items[i].*f, B.MaxPoints.Points.Items[i].*f);
            A.MinPoints.Points.Items[i].*f =
                std::min(A.MinPoints.Points.Items[i].*f, B.MinPoints.Points.Items[i].*f);
        }
    for (int i = 0; i < kMaxSupports; ++i)
        for (double TReaction::*f : {&TReaction::Force, &TReaction::Moment}) {
            A.MaxReactions.Reactions.Items[i].*f =
                std::max(A.MaxReactions.Reactions.Items[i].*f, B.MaxReactions.Reactions.Items[i].*f);
            A.MinReactions.Reactions.Items[i].*f =
                std::min(A.MinReactions.Reactions.Items[i].*f, B.MinReactions.Reactions.Items[i].*f);
        }
}

void Above(TXValue& Max, double X, double V)
{
    if (V > Max.Value)
        Max = TXValue{X, V};
}

void Below(TXValue& Min, double X, double V)
{
    if (V < Min.Value)
        Min = TXValue{X, V};
}

// Extremes per span and over the whole beam, from the grid and then the supports.
void WyznaczEkstrema(TEnvelope& E, const TBeamPointList& Template)
{
    TSpanList spans;
    BuildSpanList(Template, spans);
    const double L = Template.Points[Template.Count].X;
    for (int s = 1; s <= spans.SpanCount; ++s) {
        TXValue mdMax, mdMin, mkMax, mkMin, mkdMax, mkdMin, vMax, vMin, uMax, uMin;
        for (int g = spans.GridStart[s]; g <= spans.GridEnd[s]; ++g) {
            const double x = g * L / kGridLast;
            Above(mdMax, x, E.MdMaxSeries[g]);
            Below(mdMin, x, E.MdMinSeries[g]);
            Above(mkMax, x, E.MkMaxSeries[g]);
            Below(mkMin, x, E.MkMinSeries[g]);
            Above(mkdMax, x, E.MkdMaxSeries[g]);
            Below(mkdMin, x, E.MkdMinSeries[g]);
            Above(vMax, x, E.VMaxSeries[g]);
            Below(vMin, x, E.VMinSeries[g]);
            Above(uMax, x, E.UFinMaxSeries[g]);
            Below(uMin, x, E.UFinMinSeries[g]);
        }
        const int first = spans.FirstPoint[s];
        const int last = spans.LastPoint[s];
        for (int j = first; j <= last; ++j) {
            const TCharPoint& hi = E.MaxPoints.Points[j];
            const TCharPoint& lo = E.MinPoints.Points[j];
            if (j != last) {
                Above(mdMax, hi.X, hi.MRight);
                Above(mkMax, hi.X, hi.MkRight);
                Above(mkdMax, hi.X, hi.MkdRight);
                Above(vMax, hi.X, hi.VRight);
                Below(mdMin, lo.X, lo.MRight);
                Below(mkMin, lo.X, lo.MkRight);
                Below(mkdMin, lo.X, lo.MkdRight);
                Below(vMin, lo.X, lo.VRight);
            }
            if (j != first) {
                Above(mdMax, hi.X, hi.MLeft);
                Above(mkMax, hi.X, hi.MkLeft);
                Above(mkdMax, hi.X, hi.MkdLeft);
                Above(vMax, hi.X, hi.VLeft);
                Below(mdMin, lo.X, lo.MLeft);
                Below(mkMin, lo.X, lo.MkLeft);
                Below(mkdMin, lo.X, lo.MkdLeft);
                Below(vMin, lo.X, lo.VLeft);
            }
        }
        E.SpanMdMax[s] = mdMax;
        E.SpanMdMin[s] = mdMin;
        E.SpanMkMax[s] = mkMax;
        E.SpanMkMin[s] = mkMin;
        E.SpanMkdMax[s] = mkdMax;
        E.SpanMkdMin[s] = mkdMin;
        E.SpanVMax[s] = vMax;
        E.SpanVMin[s] = vMin;
        E.SpanUFinMax[s] = uMax;
        E.SpanUFinMin[s] = uMin;
    }
    E.MdMax = E.MdMin = E.MkMax = E.MkMin = E.MkdMax = E.MkdMin = TXValue{};
    E.UFinMax = E.UFinMin = E.VMax = E.VMin = TXValue{};
    for (int s = 1; s <= spans.SpanCount; ++s) {
        auto take = [](TXValue& Max, TXValue& Min, const TXValue& SMax, const TXValue& SMin) {
            if (SMax.Value > Max.Value)
                Max = SMax;
            if (SMin.Value < Min.Value)
                Min = SMin;
        };
        take(E.MdMax, E.MdMin, E.SpanMdMax[s], E.SpanMdMin[s]);
        take(E.MkMax, E.MkMin, E.SpanMkMax[s], E.SpanMkMin[s]);
        take(E.MkdMax, E.MkdMin, E.SpanMkdMax[s], E.SpanMkdMin[s]);
        take(E.UFinMax, E.UFinMin, E.SpanUFinMax[s], E.SpanUFinMin[s]);
        take(E.VMax, E.VMin, E.SpanVMax[s], E.SpanVMin[s]);
    }
}

bool Finite(double v)
{
    return std::isfinite(v);
}

} // namespace

TStaticsEngine::TStaticsEngine() : slots_(std::make_unique<TSlots>()) {}

TStaticsEngine::TStaticsEngine(const TStaticsEngine& Other)
    : slots_(std::make_unique<TSlots>(*Other.slots_)), lines_(Other.lines_),
      failure_(Other.failure_)
{
}

TStaticsEngine& TStaticsEngine::operator=(const TStaticsEngine& Other)
{
    if (this != &Other) {
        if (!slots_)
            slots_ = std::make_unique<TSlots>();
        *slots_ = *Other.slots_;
        lines_ = Other.lines_;
        failure_ = Other.failure_;
    }
    return *this;
}

TStaticsEngine::~TStaticsEngine() = default;

const TSchemeResult& TStaticsEngine::Slot(int S) const
{
    if (S < 1 || S > kSlotCount)
        throw std::out_of_range("statics: scheme slot " + std::to_string(S) + " outside 1.." +
                                std::to_string(kSlotCount));
    return slots_->S[S - 1];
}

bool TStaticsEngine::Fail(int N, TSchemeResult& FirstScheme, TEnvelope& Envelope,
                          const std::string& Why)
{
    failure_ = Why;
    lines_.Add(kCalculationErrorText);
    lines_.Add(Why);
    const int used = std::clamp(N + 2, 0, kSlotCount);
    for (int s = 0; s < used; ++s)
        slots_->S[s] = TSchemeResult{};
    FirstScheme = TSchemeResult{};
    Envelope = TEnvelope{};
    return false;
}

bool TStaticsEngine::RozwiazSchemat(int S, int N, double L, double P, double Gamma, int Span,
                                    double Kdef, double EJ, TSchemeFailure& Failure)
{
    TBeamPointList supports;
    UstawPrzesla(N, supports, L);
    TBeamPointList design = supports;
    TBeamPointList chr = supports;
    if (Span <= 20) {
        const double x1 = Span == 0 ? 0.0 : (Span - 1) * L;
        const double x2 = Span == 0 ? N * L : Span * L;
        AddTrapezoidLoad(design, x1, x2, P * Gamma, P * Gamma);
        AddTrapezoidLoad(chr, x1, x2, P, P);
    }
    TSchemeResult& r = slots_->S[S - 1];
    bool ok = false;
    ObliczSchemat(design, chr, chr, EJ, 1, supports, r, ok, &Failure);
    if (!ok)
        return false;
    // Final deflection, downward positive, with creep.
    const double f = -(1 + Kdef);
    for (int g = 0; g <= kGridLast; ++g)
        r.UFinSeries[g] = f * r.USeries[g] + 0.0;
    for (int s = 1; s <= r.Spans.SpanCount; ++s) {
        r.Spans.UFinMax[s] = TXValue{r.Spans.UMin[s].X, f * r.Spans.UMin[s].Value + 0.0};
        r.Spans.UFinMin[s] = TXValue{r.Spans.UMax[s].X, f * r.Spans.UMax[s].Value + 0.0};
    }
    r.UFinMax = TXValue{r.UMin.X, f * r.UMin.Value + 0.0};
    r.UFinMin = TXValue{r.UMax.X, f * r.UMax.Value + 0.0};
    return true;
}

bool TStaticsEngine::ObliczStatyke(int N, TSchemeResult& FirstScheme, double L, double G,
                                   double GammaG, double Q, double GammaQ, double EJ,
                                   double KdefG, double KdefQ, TEnvelope& Envelope)
{
    lines_.Clear();
    failure_.clear();
    if (N < 1 || N > kMaxEngineSpans)
        return Fail(std::clamp(N, 0, kMaxEngineSpans), FirstScheme, Envelope,
                    "Liczba przęseł " + Num(N) + " spoza zakresu 1 - " + Num(kMaxEngineSpans) +
                        ".");
    if (!Finite(L) || PositionKey5(L) <= 0)
        return Fail(N, FirstScheme, Envelope, "Długość przęsła musi być dodatnia.");
    if (!Finite(G) || !Finite(GammaG) || !Finite(Q) || !Finite(GammaQ) || !Finite(KdefG) ||
        !Finite(KdefQ))
        return Fail(N, FirstScheme, Envelope, "Niepoprawne obciążenie belki.");
    if (!Finite(EJ) || EJ < 0)
        return Fail(N, FirstScheme, Envelope, "Niepoprawna sztywność belki.");

    const int m = N + 1;   // the permanent scheme and one variable scheme per span
    lines_.Add("Ilość schematów obciążenia - " + Num(N + 2));
    TBeamPointList supports;
    UstawPrzesla(N, supports, L);
    lines_.Add("Lista punktów charakterystycznych z " + Num(N + 1) + " schematów:");
    for (int i = 1; i <= supports.Count; ++i)
        lines_.Add("x = " + F2(supports.Points[i].X));

    for (int s = 1; s <= N + 2; ++s) {
        lines_.Add("Rozwiązywanie schematu nr " + Num(s) + " .......");
        TSchemeFailure failure;
        bool ok;
        try {
            if (s == 1)
                ok = RozwiazSchemat(s, N, L, G, GammaG, 0, KdefG, EJ, failure);
            else if (s <= N + 1)
                ok = RozwiazSchemat(s, N, L, Q, GammaQ, s - 1, KdefQ, EJ, failure);
            else
                ok = RozwiazSchemat(s, N, L, G, 0.9, 0, KdefG, EJ, failure);
        } catch (const std::exception& e) {
            failure = TSchemeFailure{kStageReactions, e.what()};
            ok = false;
        }
        if (!ok)
            return Fail(N, FirstScheme, Envelope,
                        "Schemat nr " + Num(s) + ": " + failure.Stage + " " + failure.Reason);
        const TSchemeResult& r = slots_->S[s - 1];
        lines_.Add("Moment Max na belce = " + F2(r.MdMax.Value));
        lines_.Add("Moment Mim na belce = " + F2(r.MdMin.Value));
        for (int i = 1; i <= r.DesignPoints.Count; ++i)
            lines_.Add("x = " + F2(r.DesignPoints.Points[i].X) + ";  M = " +
                       F2(r.DesignPoints.Points[i].MLeft));
    }

    FirstScheme = slots_->S[0];

    std::array<const TSchemeResult*, kSlotCount> var{};
    for (int j = 0; j < N; ++j)
        var[j] = &slots_->S[j + 1];
    auto bases = [&](bool firstRound) {
        for (int b = 1; b <= m; ++b) {
            if (firstRound || b > 1)
                lines_.Add("Zerowanie obwiedni .......");
            lines_.Add("Przeliczanie ze względu na schemat nr " + Num(b) + " .....");
        }
    };
    try {
        bases(true);
        CombineRound(slots_->S[0], var.data(), N, Envelope);
        slots_->S[0] = slots_->S[N + 1];
        bases(false);
        auto work = std::make_unique<TEnvelope>();
        CombineRound(slots_->S[0], var.data(), N, *work);
        ScalObwiednie(Envelope, *work);

        lines_.Add("Wyznaczenie ekstremów lokalnych i globalnych .......");
        WyznaczEkstrema(Envelope, supports);
    } catch (const std::exception& e) {
        return Fail(N, FirstScheme, Envelope,
                    std::string(kStageInternalForces) + " " + e.what());
    }

    lines_.Add("Globalny Moment Mmax = " + F2(Envelope.MdMax.Value));
    lines_.Add("Globalny Moment Mmin = " + F2(Envelope.MdMin.Value));
    for (int i = 1; i <= supports.Count; ++i)
        lines_.Add("x = " + F2(supports.Points[i].X) + ";  Mmin = " +
                   F2(Envelope.MinPoints.Points[i].MLeft) + ";  Mmax = " +
                   F2(Envelope.MaxPoints.Points[i].MLeft));
    return true;
}
