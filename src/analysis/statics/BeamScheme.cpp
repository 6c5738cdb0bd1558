/*
 * Solves a beam given as a point list and evaluates the solved beam, mostly by handing the work to
 * a TPreparedBeam. Each function that needs one builds it from the list for that call alone, so no
 * state survives here between calls. SolveBeamScheme fills a solution first; the evaluating
 * functions then attach that solution to a freshly prepared beam before asking for values. The
 * list must therefore be the one the solution was made from. The remaining functions expose single
 * steps of the solver.
 */
#include "analysis/statics/BeamScheme.h"

#include <algorithm>
#include <cmath>

#include "analysis/statics/BeamModel.h"
#include "analysis/statics/PreparedBeam.h"

using statics_detail::TPreparedBeam;

void SolveBeamScheme(const TBeamPointList& List, TBeamSolution& Solution)
{
    TPreparedBeam beam(List);
    beam.Solve(Solution);
}

void SchemeMomentAt(const TBeamPointList& List, const TBeamSolution& Solution, TXValue& Pair,
                    double X)
{
    TPreparedBeam beam(List);
    beam.Attach(Solution);
    Pair = beam.MomentAt(X);
}

void SchemeShearAt(const TBeamPointList& List, const TBeamSolution& Solution, TXValue& Pair,
                   double X)
{
    TPreparedBeam beam(List);
    beam.Attach(Solution);
    Pair = beam.ShearAt(X);
}

double SchemeDeflectionAt(const TBeamPointList& List, const TBeamSolution& Solution, double X,
                          double EJ)
{
    // Tested before the list is prepared, so a zero or non-finite EJ gives 0 even for a list that
    // would throw. The beam is solved for EI = 1, hence the division at the end.
    if (EJ == 0 || !std::isfinite(EJ)) return 0;
    TPreparedBeam beam(List);
    beam.Attach(Solution);
    return beam.DeflectionAt(X) / EJ;
}

// Prepares the beam once for all positions, where repeated SchemeMomentAt calls would prepare it
// each time. Pairs needs room for Count entries.
void SchemeMomentsAt(const TBeamPointList& List, const TBeamSolution& Solution, const double* X,
                     int Count, TXValue* Pairs)
{
    TPreparedBeam beam(List);
    beam.Attach(Solution);
    for (int i = 0; i < Count; ++i) Pairs[i] = beam.MomentAt(X[i]);
}

void SchemeDeflectionsAt(const TBeamPointList& List, const TBeamSolution& Solution, const double* X,
                         int Count, double EJ, double* Deflections)
{
    if (EJ == 0 || !std::isfinite(EJ)) {
        std::fill_n(Deflections, std::max(Count, 0), 0.0);
        return;
    }
    TPreparedBeam beam(List);
    beam.Attach(Solution);
    for (int i = 0; i < Count; ++i) Deflections[i] = beam.DeflectionAt(X[i]) / EJ;
}

int CountSegments(const TBeamPointList& List) { return TPreparedBeam(List).SegmentCount(); }

void SegmentNodeRange(const TBeamPointList& List, int K, int& First, int& Last)
{
    TPreparedBeam beam(List);
    // K is checked before it is used as an index; callers count segments and points from 1,
    // TPreparedBeam from 0.
    if (K < 1 || K > beam.SegmentCount())
        throw std::out_of_range("statics: segment " + std::to_string(K) + " outside 1.." +
                                std::to_string(beam.SegmentCount()));
    First = beam.Segment(K - 1).First + 1;
    Last = beam.Segment(K - 1).Last + 1;
}

void ExtractSegment(const TBeamPointList& List, int K, TBeamPointList& Segment)
{
    int first = 0;
    int last = 0;
    SegmentNodeRange(List, K, first, last);
    // Built in a local list and assigned last, so Segment may be the same object as List and stays
    // untouched if K is refused. Points 3 to 5 at X = 4, 6, 7 become points 1 to 3 at 0, 2, 3.
    TBeamPointList s;
    const double x0 = List.Points[first].X;
    for (int i = first; i <= last; ++i) {
        TBeamPoint p = List.Points[i];
        p.X -= x0;
        s.Points[i - first + 1] = p;
    }
    s.Count = last - first + 1;
    TBeamPoint& a = s.Points[1];
    TBeamPoint& b = s.Points[s.Count];
    a.Kind = kPointClampStart;
    b.Kind = kPointClampEnd;
    a.Force = a.Moment = b.Force = b.Moment = 0;
    Segment = s;
}

int FindSegmentAt(const TBeamPointList& List, double X)
{
    return TPreparedBeam(List).SegmentAt(PositionKey5(X)) + 1;
}

int CountDofs(const TBeamPointList& List) { return TPreparedBeam(List).DofCount(); }

int CountSupports(const TBeamPointList& List)
{
    int n = 0;
    // The list is read directly, without a TPreparedBeam to check it, so the count is confined to
    // the array here.
    const int count = std::clamp<int>(List.Count, 0, kMaxBeamPoints);
    for (int i = 1; i <= count; ++i) {
        const auto k = List.Points[i].Kind;
        if (k == kPointSupport || k == kPointClampStart || k == kPointClampEnd ||
            k == kPointSupportHinge)
            ++n;
    }
    return n;
}

std::array<std::array<double, 4>, 4> BeamElementStiffness(double L)
{
    if (!(L > 0) || !std::isfinite(L))
        throw TStaticsError("Niepoprawny model belki: długość odcinka musi być dodatnia.");
    return statics_detail::SegmentStiffness(L);
}

void SolveSegment(const TBeamPointList& Segment, const std::array<double, 4>& Displacements,
                  std::array<double, 4>& EndForces)
{
    TPreparedBeam beam(Segment);
    if (beam.SegmentCount() != 1)
        throw TStaticsError("Niepoprawny model belki: lista nie jest jednym odcinkiem.");
    // Fills s.Fixed, which the loop below starts from, so it has to come first. The stiffness is
    // for EI = 1, so the displacements must carry the factor EI. EndForces must not share storage
    // with Displacements, since later rows still read them.
    beam.FixedEndForces();
    const auto& s = beam.Segment(0);
    const auto k = statics_detail::SegmentStiffness(s.Length);
    for (int p = 0; p < 4; ++p) {
        double f = s.Fixed[p];
        for (int q = 0; q < 4; ++q) f -= k[p][q] * Displacements[q];
        EndForces[p] = f;
    }
}

double LoadIntensityAt(const TBeamPointList& List, double X)
{
    const int count = std::clamp<int>(List.Count, 0, kMaxBeamPoints);
    if (count == 0) return 0;
    const std::int64_t kx = PositionKey5(X);
    if (kx <= PositionKey5(List.Points[1].X)) return List.Points[1].QRight;
    for (int i = 2; i <= count; ++i) {
        const TBeamPoint& a = List.Points[i - 1];
        const TBeamPoint& b = List.Points[i];
        // At a load step the stretch ending there is met first, so its left value is returned.
        // Between points, QRight = 1 at 2 and QLeft = 3 at 6 give 3 - 2 · 1 / 4 = 2.5 at X = 5.
        if (kx <= PositionKey5(b.X)) {
            const double len = b.X - a.X;
            if (!(len > 0)) return b.QLeft;
            return b.QLeft + (a.QRight - b.QLeft) * (b.X - X) / len;
        }
    }
    return List.Points[count].QLeft;
}
