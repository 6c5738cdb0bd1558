#include "analysis/statics/ContinuousBeam.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>

#include "model/text/NumberFormat.h"

#include "analysis/statics/BeamModel.h"
#include "analysis/statics/GridMath.h"
#include "analysis/statics/PreparedBeam.h"

struct StaticsEngine::TSlots {
    std::array<TSchemeResult, kSlotCount> S;
    // The entry slot 1 shows: scheme N + 2's after a calculation (the same scheme), the
    // first entry before any and after a failure.
    int One = 0;
    // Scratch of one calculation: the grid positions of the beam and what scheme 1 leaves
    // for the permanent scheme with the other factor. Its pointers are set at the start of
    // every calculation and mean nothing between calculations (nor in a copy).
    statics_detail::TGridPositions Xs;
    statics_detail::TSchemeReuse Reuse;
    // The lists of the scheme being evaluated; zeros past their counts, so only the used
    // points are written.
    TBeamPointList Design, Char;
    // Every scheme's lists have the supports' points: the beams their loads are reloaded
    // into, the eliminations of their stiffness (the same for every scheme) and their span
    // list, made once per calculation.
    std::optional<statics_detail::TPreparedBeam> CharBeam, DesignBeam;
    // Whether the supports make a beam: their positions in increasing order, none the same.
    bool PlainSupports = false;
    statics_detail::GaussFactors CharFactors, DesignFactors;
    TSpanList Spans;
};

namespace {

std::string F2(double v) { return FormatFloat("0.00", v); }

std::string Num(int n) { return std::to_string(n); }

using TField = double TCharPoint::*;

// Dst = Src for lists that hold zeros past their counts: only the points either uses.
void CopyUsed(TBeamPointList& Dst, const TBeamPointList& Src)
{
    const int old = std::clamp(Dst.Count, 0, kMaxBeamPoints);
    const int n = std::clamp(Src.Count, 0, kMaxBeamPoints);
    for (int i = 0; i < n; ++i) Dst.Points.Items[i] = Src.Points.Items[i];
    for (int i = n; i < old; ++i) Dst.Points.Items[i] = TBeamPoint{};
    Dst.Count = Src.Count;
}

// Whether two lists have the same points (kinds and positions): the same spans.
bool SamePoints(const TBeamPointList& A, const TBeamPointList& B)
{
    if (A.Count != B.Count || A.Count < 0 || A.Count > kMaxBeamPoints) return false;
    for (int i = 0; i < A.Count; ++i) {
        const TBeamPoint& a = A.Points.Items[i];
        const TBeamPoint& b = B.Points.Items[i];
        if (a.Kind != b.Kind || std::memcmp(&a.X, &b.X, sizeof a.X) != 0) return false;
    }
    return true;
}

// The envelope: per quantity and place, the permanent scheme in full with the worse of
// its two factors (rounds 1 and 2), plus every variable scheme where it makes the
// maximum larger or the minimum smaller. Each round's envelope of base b (scheme b in
// full, the others only where unfavourable) never exceeds that of base 1, so the merge of
// all bases of both rounds is this one combination; max(a + s, b + s) = max(a, b) + s
// holds in floating point too (rounding is monotone).
// Returns whether every series value is finite.
bool FormEnvelope(const TSchemeResult& PermA, const TSchemeResult& PermB,
                  const TSchemeResult* const* Var, int NVar, TEnvelope& E)
{
    // Every series value is written below; the rest is cleared.
    for (TSpanExtremes* x :
         {&E.SpanUFinMax, &E.SpanUFinMin, &E.SpanVMax, &E.SpanVMin, &E.SpanMdMax, &E.SpanMdMin,
          &E.SpanMkMax, &E.SpanMkMin, &E.SpanMkdMax, &E.SpanMkdMin})
        *x = TSpanExtremes{};
    E.MaxPoints = TCharPointList{};
    E.MinPoints = TCharPointList{};
    E.MaxReactions = TBeamSolution{};
    E.MinReactions = TBeamSolution{};
    bool finite = true;
    auto series = [&](TGridSeries TSchemeResult::*Src, TGridSeries& MaxS, TGridSeries& MinS) {
        std::array<const TGridSeries*, StaticsEngine::kSlotCount> v{};
        for (int j = 0; j < NVar; ++j) v[j] = &((*Var[j]).*Src);
        finite =
            statics_detail::CombineSeries(PermA.*Src, PermB.*Src, v.data(), NVar, MaxS, MinS) &&
            finite;
    };
    series(&TSchemeResult::MdSeries, E.MdMaxSeries, E.MdMinSeries);
    series(&TSchemeResult::MkSeries, E.MkMaxSeries, E.MkMinSeries);
    // The engine's third list is its characteristic list (RozwiazSchemat), so the
    // third-list moments of every scheme are its characteristic moments.
    E.MkdMaxSeries = E.MkMaxSeries;
    E.MkdMinSeries = E.MkMinSeries;
    series(&TSchemeResult::VSeries, E.VMaxSeries, E.VMinSeries);
    series(&TSchemeResult::UFinSeries, E.UFinMaxSeries, E.UFinMinSeries);

    // Per point (and per support) every field at once, each field's terms in the order
    // above: the larger (smaller) permanent value, then the variable schemes one by one.
    constexpr int kFields = 6;
    auto fields = [](const TSchemeResult& r, int i, double* v) {
        const TCharPoint& d = r.DesignPoints.Points.Items[i];
        const TCharPoint& c = r.CharPoints.Points.Items[i];
        v[0] = d.VLeft, v[1] = d.VRight, v[2] = d.MLeft, v[3] = d.MRight;
        v[4] = c.MLeft, v[5] = c.MRight;
    };
    auto combine = [&](const double* a, const double* b, int Count, auto value, double* Hi,
                       double* Lo) {
        for (int f = 0; f < Count; ++f) {
            Hi[f] = std::max(a[f], b[f]);
            Lo[f] = std::min(a[f], b[f]);
        }
        double v[kFields];
        for (int j = 0; j < NVar; ++j) {
            value(*Var[j], v);
            for (int f = 0; f < Count; ++f) {
                Hi[f] += v[f] > 0 ? v[f] : 0.0;
                Lo[f] += v[f] < 0 ? v[f] : 0.0;
            }
        }
    };
    const int n = PermA.DesignPoints.Count;
    E.MaxPoints.Count = E.MinPoints.Count = n;
    for (int i = 1; i <= n; ++i) {
        TCharPoint& hiP = E.MaxPoints.Points[i];
        TCharPoint& loP = E.MinPoints.Points[i];
        hiP.X = loP.X = PermA.DesignPoints.Points[i].X;
        double a[kFields], b[kFields], hi[kFields], lo[kFields];
        fields(PermA, i - 1, a);
        fields(PermB, i - 1, b);
        combine(
            a, b, kFields, [&](const TSchemeResult& r, double* v) { fields(r, i - 1, v); }, hi, lo);
        hiP.VLeft = hi[0], hiP.VRight = hi[1], hiP.MLeft = hi[2], hiP.MRight = hi[3];
        hiP.MkLeft = hi[4], hiP.MkRight = hi[5];
        loP.VLeft = lo[0], loP.VRight = lo[1], loP.MLeft = lo[2], loP.MRight = lo[3];
        loP.MkLeft = lo[4], loP.MkRight = lo[5];
        // The third-list points are the characteristic points too.
        hiP.MkdLeft = hiP.MkLeft;
        hiP.MkdRight = hiP.MkRight;
        loP.MkdLeft = loP.MkLeft;
        loP.MkdRight = loP.MkRight;
    }

    const int r = PermA.DesignSolution.SupportCount;
    E.MaxReactions.SupportCount = E.MinReactions.SupportCount = r;
    for (int i = 1; i <= r; ++i) {
        auto reaction = [i](const TSchemeResult& s, double* v) {
            const TReaction& x = s.DesignSolution.Reactions[i];
            v[0] = x.Force, v[1] = x.Moment;
        };
        double a[2], b[2], hi[2], lo[2];
        reaction(PermA, a);
        reaction(PermB, b);
        combine(a, b, 2, reaction, hi, lo);
        E.MaxReactions.Reactions[i] = TReaction{hi[0], hi[1]};
        E.MinReactions.Reactions[i] = TReaction{lo[0], lo[1]};
    }
    return finite;
}

void Above(TXValue& Max, double X, double V)
{
    if (V > Max.Value) Max = TXValue{X, V};
}

void Below(TXValue& Min, double X, double V)
{
    if (V < Min.Value) Min = TXValue{X, V};
}

// Extremes per span and over the whole beam, from the grid and then the supports.
// Xs: the grid positions of the template's length; Scheme: an evaluated scheme, whose spans
// are the template's when its design list has the template's points.
void WyznaczEkstrema(TEnvelope& E, const TBeamPointList& Template,
                     const statics_detail::TGridPositions& Xs, const TSchemeResult& Scheme)
{
    std::unique_ptr<TSpanList> own;
    const TSpanList* sp = &Scheme.Spans;
    if (!SamePoints(Template, Scheme.DesignLoads)) {
        own = std::make_unique<TSpanList>();
        BuildSpanList(Template, *own);
        sp = own.get();
    }
    const TSpanList& spans = *sp;
    const statics_detail::TGridPositions& xs = Xs;
    for (int s = 1; s <= spans.SpanCount; ++s) {
        TXValue mdMax, mdMin, mkMax, mkMin, vMax, vMin, uMax, uMin;
        const int g0 = spans.GridStart[s], g1 = spans.GridEnd[s];
        auto high = [&](const TGridSeries& S, TXValue& Max) {
            statics_detail::SeriesExtremes(S, xs, g0, g1, &Max, nullptr);
        };
        auto low = [&](const TGridSeries& S, TXValue& Min) {
            statics_detail::SeriesExtremes(S, xs, g0, g1, nullptr, &Min);
        };
        high(E.MdMaxSeries, mdMax);
        low(E.MdMinSeries, mdMin);
        high(E.MkMaxSeries, mkMax);
        low(E.MkMinSeries, mkMin);
        high(E.VMaxSeries, vMax);
        low(E.VMinSeries, vMin);
        high(E.UFinMaxSeries, uMax);
        low(E.UFinMinSeries, uMin);
        const int first = spans.FirstPoint[s];
        const int last = spans.LastPoint[s];
        for (int j = first; j <= last; ++j) {
            const TCharPoint& hi = E.MaxPoints.Points[j];
            const TCharPoint& lo = E.MinPoints.Points[j];
            if (j != last) {
                Above(mdMax, hi.X, hi.MRight);
                Above(mkMax, hi.X, hi.MkRight);
                Above(vMax, hi.X, hi.VRight);
                Below(mdMin, lo.X, lo.MRight);
                Below(mkMin, lo.X, lo.MkRight);
                Below(vMin, lo.X, lo.VRight);
            }
            if (j != first) {
                Above(mdMax, hi.X, hi.MLeft);
                Above(mkMax, hi.X, hi.MkLeft);
                Above(vMax, hi.X, hi.VLeft);
                Below(mdMin, lo.X, lo.MLeft);
                Below(mkMin, lo.X, lo.MkLeft);
                Below(vMin, lo.X, lo.VLeft);
            }
        }
        E.SpanMdMax[s] = mdMax;
        E.SpanMdMin[s] = mdMin;
        E.SpanMkMax[s] = mkMax;
        E.SpanMkMin[s] = mkMin;
        // The third-list series and points are the characteristic ones (FormEnvelope).
        E.SpanMkdMax[s] = mkMax;
        E.SpanMkdMin[s] = mkMin;
        E.SpanVMax[s] = vMax;
        E.SpanVMin[s] = vMin;
        E.SpanUFinMax[s] = uMax;
        E.SpanUFinMin[s] = uMin;
    }
    E.MdMax = E.MdMin = E.MkMax = E.MkMin = E.MkdMax = E.MkdMin = TXValue{};
    E.UFinMax = E.UFinMin = E.VMax = E.VMin = TXValue{};
    for (int s = 1; s <= spans.SpanCount; ++s) {
        auto take = [](TXValue& Max, TXValue& Min, const TXValue& SMax, const TXValue& SMin) {
            if (SMax.Value > Max.Value) Max = SMax;
            if (SMin.Value < Min.Value) Min = SMin;
        };
        take(E.MdMax, E.MdMin, E.SpanMdMax[s], E.SpanMdMin[s]);
        take(E.MkMax, E.MkMin, E.SpanMkMax[s], E.SpanMkMin[s]);
        take(E.MkdMax, E.MkdMin, E.SpanMkdMax[s], E.SpanMkdMin[s]);
        take(E.UFinMax, E.UFinMin, E.SpanUFinMax[s], E.SpanUFinMin[s]);
        take(E.VMax, E.VMin, E.SpanVMax[s], E.SpanVMin[s]);
    }
}

bool Finite(double v) { return std::isfinite(v); }

// AddTrapezoidLoad(List, X1, X2, Q, Q) with X1, X2 the positions of points First and Last
// (1-based) of a list of supports alone, each at its own place: the same loads, without
// looking the points up.
void LoadBetweenSupports(TBeamPointList& List, int First, int Last, double Q)
{
    const double x1 = List.Points[First].X;
    const double len = List.Points[Last].X - x1;
    List.Points[First].QRight += Q;
    for (int i = First + 1; i < Last; ++i) {
        TBeamPoint& p = List.Points[i];
        const double q = Q - (Q - Q) * (p.X - x1) / len;
        p.QLeft += q;
        p.QRight += q;
    }
    List.Points[Last].QLeft += Q;
}

constexpr const char* kOutOfRange = "Wyniki obliczeń statycznych wykraczają poza zakres liczb.";

// The creep factor multiplies the deflections and the envelope adds the schemes up, so
// finite schemes can still overflow there. The series are checked as they are combined;
// here the points and reactions (the slots past the counts are cleared).
bool EnvelopePointsFinite(const TEnvelope& E)
{
    for (const TCharPointList* l : {&E.MaxPoints, &E.MinPoints})
        for (int i = 1; i <= l->Count; ++i) {
            const TCharPoint& p = l->Points[i];
            for (double v :
                 {p.VLeft, p.VRight, p.MLeft, p.MRight, p.MkLeft, p.MkRight, p.MkdLeft, p.MkdRight})
                if (!std::isfinite(v)) return false;
        }
    for (const TBeamSolution* r : {&E.MaxReactions, &E.MinReactions})
        for (int i = 1; i <= r->SupportCount; ++i)
            if (!std::isfinite(r->Reactions[i].Force) || !std::isfinite(r->Reactions[i].Moment))
                return false;
    return true;
}

} // namespace

StaticsEngine::StaticsEngine() : slots_(std::make_unique<TSlots>()) {}

StaticsEngine::StaticsEngine(const StaticsEngine& Other)
    : slots_(std::make_unique<TSlots>(*Other.slots_)), pending_(Other.pending_),
      texts_(Other.texts_), lines_(Other.lines_), linesReady_(Other.linesReady_),
      failure_(Other.failure_)
{
}

StaticsEngine& StaticsEngine::operator=(const StaticsEngine& Other)
{
    if (this != &Other) {
        if (!slots_) slots_ = std::make_unique<TSlots>();
        *slots_ = *Other.slots_;
        pending_ = Other.pending_;
        texts_ = Other.texts_;
        lines_ = Other.lines_;
        linesReady_ = Other.linesReady_;
        failure_ = Other.failure_;
    }
    return *this;
}

StaticsEngine::~StaticsEngine() = default;

// The lines are made with every field given: no clearing of a line first.
void StaticsEngine::Add(const char* Lead, int Int, const char* Tail)
{
    pending_.push_back(TLine{Lead, Int, Tail, 0, {}, {}, -1});
    linesReady_ = false;
}

void StaticsEngine::AddText(std::string Text)
{
    texts_.push_back(std::move(Text));
    pending_.push_back(TLine{"", -1, "", 0, {}, {}, static_cast<int>(texts_.size()) - 1});
    linesReady_ = false;
}

void StaticsEngine::AddNums(const char* Lead, int Count, std::array<double, 3> Value,
                             std::array<const char*, 3> After)
{
    pending_.push_back(TLine{Lead, -1, "", Count, Value, After, -1});
    linesReady_ = false;
}

// The lines of a solved scheme: its extremes and its moments at its design points.
template <class Put>
void SchemeLines(const TSchemeResult& r, Put put)
{
    put("Moment Max na belce = ", 1, std::array<double, 3>{r.MdMax.Value},
        std::array<const char*, 3>{""});
    put("Moment Mim na belce = ", 1, std::array<double, 3>{r.MdMin.Value},
        std::array<const char*, 3>{""});
    for (int i = 1; i <= r.DesignPoints.Count; ++i)
        put("x = ", 2,
            std::array<double, 3>{r.DesignPoints.Points[i].X, r.DesignPoints.Points[i].MLeft},
            std::array<const char*, 3>{";  M = ", ""});
}

void StaticsEngine::AddScheme(int Index)
{
    pending_.push_back(TLine{"", Index, "", -1, {}, {}, -1});
    linesReady_ = false;
}

void StaticsEngine::ExpandSchemes()
{
    std::vector<TLine> all;
    for (const TLine& l : pending_) {
        if (l.Count >= 0) {
            all.push_back(l);
            continue;
        }
        SchemeLines(slots_->S[l.Int], [&](const char* Lead, int Count, std::array<double, 3> Value,
                                          std::array<const char*, 3> After) {
            all.push_back(TLine{Lead, -1, "", Count, Value, After, -1});
        });
    }
    pending_ = std::move(all);
}

const CalcTrace& StaticsEngine::Lines() const
{
    if (!linesReady_) {
        lines_.Clear();
        auto nums = [this](const char* Lead, int Count, const std::array<double, 3>& Value,
                           const std::array<const char*, 3>& After) {
            std::string text = Lead;
            for (int i = 0; i < Count; ++i) text += F2(Value[i]) + After[i];
            lines_.Add(std::move(text));
        };
        for (const TLine& l : pending_) {
            if (l.Count < 0) {
                SchemeLines(slots_->S[l.Int], nums);
                continue;
            }
            std::string text = l.Lead;
            if (l.Int >= 0) text += Num(l.Int) + l.Tail;
            for (int i = 0; i < l.Count; ++i) text += F2(l.Value[i]) + l.After[i];
            if (l.Text >= 0) text += texts_[l.Text];
            lines_.Add(std::move(text));
        }
        linesReady_ = true;
    }
    return lines_;
}

const TSchemeResult& StaticsEngine::Slot(int S) const
{
    if (S < 1 || S > kSlotCount)
        throw std::out_of_range("statics: scheme slot " + std::to_string(S) + " outside 1.." +
                                std::to_string(kSlotCount));
    return slots_->S[S == 1 ? slots_->One : S - 1];
}

bool StaticsEngine::Fail(int N, TSchemeResult& FirstScheme, TEnvelope& Envelope,
                          const std::string& Why)
{
    failure_ = Why;
    // The schemes' lines read the slots, cleared below.
    ExpandSchemes();
    Add(kCalculationErrorText);
    AddText(Why);
    const int used = std::clamp(N + 2, 0, kSlotCount);
    for (int s = 0; s < used; ++s) slots_->S[s] = TSchemeResult{};
    slots_->One = 0;
    FirstScheme = TSchemeResult{};
    Envelope = TEnvelope{};
    return false;
}

bool StaticsEngine::RozwiazSchemat(TSchemeResult& r, const TBeamPointList& Supports, int N,
                                    double L, double P, double Gamma, int Span, double Kdef,
                                    double EJ, const TSchemeResult* Twin, TSchemeFailure& Failure)
{
    TBeamPointList& design = slots_->Design;
    TBeamPointList& chr = slots_->Char;
    CopyUsed(design, Supports);
    CopyUsed(chr, Supports);
    if (Span <= 20 && slots_->PlainSupports && Finite(P * Gamma) && Finite(P)) {
        const int first = Span == 0 ? 1 : Span, last = Span == 0 ? N + 1 : Span + 1;
        LoadBetweenSupports(design, first, last, P * Gamma);
        LoadBetweenSupports(chr, first, last, P);
    } else if (Span <= 20) {
        const double x1 = Span == 0 ? 0.0 : (Span - 1) * L;
        const double x2 = Span == 0 ? N * L : Span * L;
        AddTrapezoidLoad(design, x1, x2, P * Gamma, P * Gamma);
        AddTrapezoidLoad(chr, x1, x2, P, P);
    }
    statics_detail::TSchemeReuse& reuse = slots_->Reuse;
    reuse.Twin = Twin;
    // Final deflection, downward positive, with creep: written with the deflections where
    // the evaluation can.
    const double f = -(1 + Kdef);
    reuse.FinFactor = f;
    bool ok = false;
    statics_detail::ObliczSchemat(design, chr, chr, EJ, 1, Supports, r, ok, &Failure, reuse);
    reuse.FinFactor = 0;
    if (!ok) return false;
    // The twin (same creep factor) has left its final deflection, which is this one's.
    if (reuse.UsedTwin) return true;
    if (!reuse.FinDone) statics_detail::ScaleSeriesPlusZero(r.USeries, f, r.UFinSeries);
    for (int s = 1; s <= r.Spans.SpanCount; ++s) {
        r.Spans.UFinMax[s] = TXValue{r.Spans.UMin[s].X, f * r.Spans.UMin[s].Value + 0.0};
        r.Spans.UFinMin[s] = TXValue{r.Spans.UMax[s].X, f * r.Spans.UMax[s].Value + 0.0};
    }
    r.UFinMax = TXValue{r.UMin.X, f * r.UMin.Value + 0.0};
    r.UFinMin = TXValue{r.UMax.X, f * r.UMax.Value + 0.0};
    // Every grid deflection lies between the whole-beam extremes (they start at 0 and take
    // in the whole grid), and rounding is monotone: the series is finite when they are.
    bool finite = Finite(r.UFinMax.Value) && Finite(r.UFinMin.Value);
    for (int s = 1; s <= r.Spans.SpanCount; ++s)
        finite = finite && Finite(r.Spans.UFinMax[s].Value) && Finite(r.Spans.UFinMin[s].Value);
    if (!finite) {
        Failure = TSchemeFailure{kStageInternalForces, kOutOfRange};
        return false;
    }
    return true;
}

// Why the engine cannot calculate the beam, or "".
std::string StaticsEngine::InputProblem(int N, double L, double G, double GammaG, double Q,
                                         double GammaQ, double EJ, double KdefG, double KdefQ)
{
    if (N < 1 || N > kMaxEngineSpans)
        return "Liczba przęseł " + Num(N) + " spoza zakresu 1 - " + Num(kMaxEngineSpans) + ".";
    if (!Finite(L) || PositionKey5(L) <= 0) return "Długość przęsła musi być dodatnia.";
    if (!Finite(G) || !Finite(GammaG) || !Finite(Q) || !Finite(GammaQ) || !Finite(KdefG) ||
        !Finite(KdefQ))
        return "Niepoprawne obciążenie belki.";
    if (!Finite(EJ) || EJ < 0) return "Niepoprawna sztywność belki.";
    return std::string();
}

// Schemes 1 .. N + 2 solved one by one, each traced; "" or the failed scheme and why.
std::string StaticsEngine::SolveSchemes(int N, TSchemeResult& FirstScheme,
                                         const TBeamPointList& Supports, double L, double G,
                                         double GammaG, double Q, double GammaQ, double EJ,
                                         double KdefG, double KdefQ)
{
    // The grid positions of the beam, for every scheme and the envelope.
    const double length = Supports.Points[Supports.Count].X;
    for (int g = 0; g <= kGridLast; ++g) slots_->Xs[g] = g * length / kGridLast;
    statics_detail::TSchemeReuse& reuse = slots_->Reuse;
    reuse.Xs = &slots_->Xs;
    reuse.XsLength = length;
    reuse.KeptFor = nullptr;
    reuse.Geometry = nullptr;
    reuse.CharBeam = reuse.DesignBeam = nullptr;
    reuse.Spans = nullptr;
    slots_->PlainSupports = false;
    try {
        slots_->CharBeam.emplace(Supports);
        slots_->DesignBeam.emplace(Supports);
        // Every point cuts the beam and no segment may lack length: increasing keys.
        slots_->PlainSupports = true;
        slots_->CharBeam->KeepFactors(&slots_->CharFactors);
        slots_->DesignBeam->KeepFactors(&slots_->DesignFactors);
        // The grid positions stay until the next calculation, which makes the beams anew.
        slots_->CharBeam->KeepPositions();
        slots_->DesignBeam->KeepPositions();
        statics_detail::PrepareGeometry(reuse, Supports, *slots_->CharBeam, *slots_->DesignBeam,
                                        slots_->Spans);
    } catch (const TStaticsError&) {
        // Not a beam: every scheme finds out and says why.
    }

    // Scheme 1 is evaluated straight into FirstScheme: slot 1 shows scheme N + 2 in the
    // end anyway.
    auto target = [&](int s) -> TSchemeResult& { return s == 1 ? FirstScheme : slots_->S[s - 1]; };
    for (int s = 1; s <= N + 2; ++s) {
        Add("Rozwiązywanie schematu nr ", s, " .......");
        TSchemeFailure failure;
        bool ok;
        try {
            // Scheme 1 keeps its characteristic part for scheme N + 2, the same list with
            // the same creep factor.
            reuse.Keep = s == 1;
            // The slots are the engine's own, tidy; FirstScheme is the caller's.
            reuse.Tidy = s != 1;
            if (s == 1)
                ok = RozwiazSchemat(target(s), Supports, N, L, G, GammaG, 0, KdefG, EJ, nullptr,
                                    failure);
            else if (s <= N + 1)
                ok = RozwiazSchemat(target(s), Supports, N, L, Q, GammaQ, s - 1, KdefQ, EJ, nullptr,
                                    failure);
            else
                ok = RozwiazSchemat(target(s), Supports, N, L, G, 0.9, 0, KdefG, EJ, &FirstScheme,
                                    failure);
        } catch (const std::exception& e) {
            failure = TSchemeFailure{kStageReactions, e.what()};
            ok = false;
        }
        if (!ok) return "Schemat nr " + Num(s) + ": " + failure.Stage + " " + failure.Reason;
        // The engine's own slots stay as they are until the next calculation: their lines
        // are made from them when the trace is read.
        if (s == 1)
            SchemeLines(target(s), [this](const char* Lead, int Count, std::array<double, 3> Value,
                                          std::array<const char*, 3> After) {
                AddNums(Lead, Count, Value, After);
            });
        else
            AddScheme(s - 1);
    }

    return std::string();
}

// The envelope of the schemes and its local and global extremes; "" or why it failed.
std::string StaticsEngine::EnvelopeOfSchemes(int N, TSchemeResult& FirstScheme,
                                              const TBeamPointList& Supports, TEnvelope& Envelope)
{
    const int m = N + 1; // the permanent scheme and one variable scheme per span
    std::array<const TSchemeResult*, kSlotCount> var{};
    for (int j = 0; j < N; ++j) var[j] = &slots_->S[j + 1];
    // Round 1 with the permanent load times GammaG, round 2 with it times 0.9.
    for (int round = 1; round <= 2; ++round)
        for (int b = 1; b <= m; ++b) {
            if (round == 1 || b > 1) Add("Zerowanie obwiedni .......");
            Add("Przeliczanie ze względu na schemat nr ", b, " .....");
        }
    try {
        const bool finite = FormEnvelope(FirstScheme, slots_->S[N + 1], var.data(), N, Envelope);
        slots_->One = N + 1;
        Add("Wyznaczenie ekstremów lokalnych i globalnych .......");
        if (!finite || !EnvelopePointsFinite(Envelope)) throw TStaticsError(kOutOfRange);
        WyznaczEkstrema(Envelope, Supports, slots_->Xs, FirstScheme);
    } catch (const std::exception& e) {
        return std::string(kStageInternalForces) + " " + e.what();
    }
    return std::string();
}

bool StaticsEngine::ObliczStatyke(int N, TSchemeResult& FirstScheme, double L, double G,
                                   double GammaG, double Q, double GammaQ, double EJ, double KdefG,
                                   double KdefQ, TEnvelope& Envelope)
{
    pending_.clear();
    texts_.clear();
    linesReady_ = false;
    failure_.clear();
    if (const std::string Why = InputProblem(N, L, G, GammaG, Q, GammaQ, EJ, KdefG, KdefQ);
        !Why.empty())
        return Fail(std::clamp(N, 0, kMaxEngineSpans), FirstScheme, Envelope, Why);

    Add("Ilość schematów obciążenia - ", N + 2);
    TBeamPointList supports;
    UstawPrzesla(N, supports, L);
    Add("Lista punktów charakterystycznych z ", N + 1, " schematów:");
    for (int i = 1; i <= supports.Count; ++i) AddNums("x = ", 1, {supports.Points[i].X}, {""});

    if (const std::string Why =
            SolveSchemes(N, FirstScheme, supports, L, G, GammaG, Q, GammaQ, EJ, KdefG, KdefQ);
        !Why.empty())
        return Fail(N, FirstScheme, Envelope, Why);
    if (const std::string Why = EnvelopeOfSchemes(N, FirstScheme, supports, Envelope); !Why.empty())
        return Fail(N, FirstScheme, Envelope, Why);

    AddNums("Globalny Moment Mmax = ", 1, {Envelope.MdMax.Value}, {""});
    AddNums("Globalny Moment Mmin = ", 1, {Envelope.MdMin.Value}, {""});
    for (int i = 1; i <= supports.Count; ++i)
        AddNums("x = ", 3,
                {supports.Points[i].X, Envelope.MinPoints.Points[i].MLeft,
                 Envelope.MaxPoints.Points[i].MLeft},
                {";  Mmin = ", ";  Mmax = ", ""});
    return true;
}
