/*
 * Solves a beam given as an ordered point list by the displacement method and reads moment, shear
 * and deflection at single positions or along ascending position arrays. The constructor checks
 * the points, cuts the beam into segments at supports, hinges and ends, and numbers the unknown
 * displacements. Solve turns loads into fixed-end forces, finds the displacements and stores the
 * state right of each point; Attach fills the same states from an existing solution. One of them
 * has to run after construction or Reload before values are read. Reload changes loads only, so
 * everything derived from the geometry is kept.
 */
#include "analysis/statics/PreparedBeam.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif
#include <stdexcept>

#include "analysis/statics/BeamModel.h"
#include "analysis/statics/GaussSolve.h"
#include "analysis/statics/GridMath.h"

namespace statics_detail {

namespace {

// Used in refusal texts only; snprintf cuts a huge value to fit buf instead of writing past it.
std::string Pos(double x)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", x);
    return buf;
}

// Faults found while reading the points or numbering the unknowns leave through here, so they
// share one prefix and one exception type.
[[noreturn]] void Refuse(const std::string& why)
{
    throw TStaticsError("Niepoprawny model belki: " + why);
}

bool Finite(const TSegState& s)
{
    return std::isfinite(s.M) && std::isfinite(s.V) && std::isfinite(s.W) && std::isfinite(s.S);
}

// The state at distance c right of a point whose right state is r, the load starting at
// qa there and changing by dq up to the next point, invLen = 1 / (distance to it). The
// ordinate is held at its end value past the next point (a position may be "at" that
// point while lying a little beyond it).
inline TSegState Advance(const TSegState& r, double c, double qa, double dq, double invLen)
{
    // t is the covered fraction of the stretch and scales dq: with qa = 10, dq = 4 and half the
    // length walked, qx is 12. An invLen of 0, stored for a stretch without length, gives t = 0
    // and a constant load.
    double t = c * invLen;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    const double dqx = dq * t; // ordinate at c less qa
    const double qx = qa + dqx;
    const double c2 = c * c;
    const double c3 = c2 * c;
    constexpr double k3 = 1.0 / 3, k6 = 1.0 / 6, k24 = 1.0 / 24, k120 = 1.0 / 120;
    TSegState s;
    // Closed integrals of a linear load under V' = -q, M' = V, S' = M and W' = S. qa/3 + qx/6
    // equals qa/2 + dqx/6. From a zero state, a constant load of 12 over c = 2 gives M = -24, V =
    // -24, S = -16 and W = -8.
    s.M = r.M + r.V * c - c2 * (qa * k3 + qx * k6);
    s.V = r.V - c * (qa + qx) * 0.5;
    s.W = r.W + r.S * c + r.M * c2 * 0.5 + r.V * c3 * k6 - c3 * c * (qa * k24 + dqx * k120);
    s.S = r.S + r.M * c + r.V * c2 * 0.5 - c3 * (qa * k6 + dqx * k24);
    return s;
}

// Anything but a free point ends a segment, since it needs unknowns or a reaction of its own.
// Loads at a free interior point are carried inside the segment.
bool IsCutKind(std::uint8_t k) { return k != kPointFree; }

} // namespace

std::array<std::array<double, 4>, 4> SegmentStiffness(double L)
{
    const double a = 12 / (L * L * L);
    const double b = 6 / (L * L);
    const double c = 4 / L;
    const double d = 2 / L;
    return {{{a, b, -a, b}, {b, c, -b, d}, {-a, -b, a, -b}, {b, d, -b, c}}};
}

// The steps build on each other: the points are read and checked, then cut into segments, then
// SetLoads and NumberDofs run, both of which walk the segments. Nothing is solved here.
TPreparedBeam::TPreparedBeam(const TBeamPointList& List)
{
    if (List.Count < 2 || List.Count > kMaxBeamPoints)
        Refuse("liczba punktów " + std::to_string(List.Count) + " (dopuszczalna 2 - " +
               std::to_string(kMaxBeamPoints) + ").");
    count_ = List.Count;
    for (int i = 0; i < count_; ++i) {
        const TBeamPoint& p = List.Points.Items[i];
        // Checked before the key is taken: a NaN or an infinity has no usable integer key and
        // would defeat the order test below.
        if (!std::isfinite(p.X) || !std::isfinite(p.QLeft) || !std::isfinite(p.QRight) ||
            !std::isfinite(p.Force) || !std::isfinite(p.Moment))
            Refuse("punkt nr " + std::to_string(i + 1) + " ma wartość nieokreśloną.");
        kind_[i] = p.Kind;
        x_[i] = p.X;
        key_[i] = PositionKey5(p.X);
        qLeft_[i] = p.QLeft;
        qRight_[i] = p.QRight;
        force_[i] = p.Force;
        moment_[i] = p.Moment;
        // Order is judged on keys, so several points may share one position; their point loads
        // then add up when the segment is walked.
        if (i > 0 && key_[i] < key_[i - 1])
            Refuse("punkty nie są uporządkowane (punkt nr " + std::to_string(i + 1) + ").");
        // Clamps are accepted only at their own end of the beam, and a free end only as first or
        // last point. NumberDofs relies on this: it has no branch for such a point inside the
        // beam.
        const std::uint8_t k = p.Kind;
        bool ok;
        if (i == 0)
            ok = k == kPointFree || k == kPointSupport || k == kPointFreeEnd ||
                 k == kPointClampStart || k == kPointHinge || k == kPointSupportHinge;
        else if (i == count_ - 1)
            ok = k == kPointFree || k == kPointSupport || k == kPointFreeEnd ||
                 k == kPointClampEnd || k == kPointHinge || k == kPointSupportHinge;
        else
            ok = k == kPointFree || k == kPointSupport || k == kPointHinge ||
                 k == kPointSupportHinge;
        if (!ok)
            Refuse("punkt nr " + std::to_string(i + 1) + " ma niedopuszczalny rodzaj " +
                   std::to_string(k) + ".");
    }

    // Neighbouring segments share their cut point. The last point closes a segment whatever its
    // kind, so the kinds start clamp, free, support, free end give the segments 0-2 and 2-3.
    int first = 0;
    for (int i = 1; i < count_; ++i) {
        if (i < count_ - 1 && !IsCutKind(kind_[i])) continue;
        if (segCount_ == kMaxSegments)
            Refuse("więcej niż " + std::to_string(kMaxSegments) + " odcinków.");
        // SegmentStiffness divides by the length, so a segment must have one. Points may coincide
        // within a segment, but not its two ends.
        if (key_[i] <= key_[first])
            Refuse("odcinek o zerowej długości przy x = " + Pos(x_[i]) + ".");
        TSegment& s = seg_[segCount_++];
        s = TSegment{};
        s.First = first;
        s.Last = i;
        s.Length = x_[i] - x_[first];
        first = i;
    }
    for (int i = 0; i < count_; ++i) {
        dofW_[i] = dofTL_[i] = dofTR_[i] = 0;
        // The last point starts no stretch and points at the same x enclose none: both get invLen
        // 0, which Advance and WalkSolved take as no change of load.
        const double len = i + 1 < count_ ? x_[i + 1] - x_[i] : 0.0;
        invLen_[i] = len > 0 ? 1 / len : 0.0;
    }
    SetLoads();
    NumberDofs();
}

// Positions are compared bit for bit, not by key, because lengths, stiffness factors and
// thresholds come from the exact values; even 0.0 and -0.0 count as different. Loads play no part.
bool TPreparedBeam::SameGeometry(const TBeamPointList& List) const
{
    if (List.Count != count_) return false;
    for (int i = 0; i < count_; ++i) {
        const TBeamPoint& p = List.Points.Items[i];
        if (p.Kind != kind_[i] || std::memcmp(&p.X, &x_[i], sizeof p.X) != 0) return false;
    }
    return true;
}

// Takes new loads for the same points and drops the solved state, while segments, unknown numbers,
// stiffness factors, thresholds and position runs stay valid. Solve or Attach has to follow before
// values are read. Other points are a caller's programming error, hence logic_error instead of a
// model refusal.
void TPreparedBeam::Reload(const TBeamPointList& List)
{
    if (!SameGeometry(List)) throw std::logic_error("statics: reload with other points");
    for (int i = 0; i < count_; ++i) {
        const TBeamPoint& p = List.Points.Items[i];
        if (!std::isfinite(p.QLeft) || !std::isfinite(p.QRight) || !std::isfinite(p.Force) ||
            !std::isfinite(p.Moment))
            Refuse("punkt nr " + std::to_string(i + 1) + " ma wartość nieokreśloną.");
        qLeft_[i] = p.QLeft;
        qRight_[i] = p.QRight;
        force_[i] = p.Force;
        moment_[i] = p.Moment;
    }
    for (int k = 0; k < segCount_; ++k) {
        TSegment& s = seg_[k];
        s.Fixed = s.Displacements = s.EndForces = {};
    }
    SetLoads();
}

// The loads' working form, from the loads just read.
void TPreparedBeam::SetLoads()
{
    for (int i = 0; i < count_; ++i) {
        right_[i] = TSegState{}; // until solved
        fIn_[i] = force_[i];
        mIn_[i] = moment_[i];
        // The load changes from this point's right ordinate to the next point's left one: qRight =
        // 5 followed by qLeft = 8 gives 3.
        dq_[i] = i + 1 < count_ ? qLeft_[i + 1] - qRight_[i] : 0.0;
    }
    for (int k = 0; k < segCount_; ++k) {
        // Point loads at a segment's ends act on the joint: SolveDisplacements and
        // SupportReactions take them from force_ and moment_. Left here, they would be counted
        // again as jumps when Evaluate starts at the segment's first point.
        fIn_[seg_[k].First] = mIn_[seg_[k].First] = 0;
        fIn_[seg_[k].Last] = mIn_[seg_[k].Last] = 0;
    }
}

void TPreparedBeam::FixedEndForces()
{
    for (int k = 0; k < segCount_; ++k) {
        TSegment& s = seg_[k];
        // A segment of one stretch has its fixed-end forces from its length and the
        // stretch's load alone: those found for the same load before serve again (the
        // geometry stays over reloads).
        if (s.Last != s.First + 1) {
            ComputeFixedEndForces(s);
            continue;
        }
        // Two remembered loads per segment, compared by their bits, so a hit returns exactly what
        // a new computation would.
        TFixedMemo& memo = fixedMemo_[k];
        const double qa = qRight_[s.First], dq = dq_[s.First];
        bool found = false;
        for (int e = 0; e < memo.Count && !found; ++e)
            if (std::memcmp(&memo.Qa[e], &qa, sizeof qa) == 0 &&
                std::memcmp(&memo.Dq[e], &dq, sizeof dq) == 0) {
                s.Fixed = memo.Fixed[e];
                found = true;
            }
        if (found) continue;
        ComputeFixedEndForces(s);
        // The first two loads fill the memo, after that the two slots are overwritten in turn.
        // ComputeFixedEndForces throws on a result that is not finite, so only finite forces get
        // stored.
        const int e = memo.Count < 2 ? memo.Count++ : (memo.Next++ & 1);
        memo.Qa[e] = qa;
        memo.Dq[e] = dq;
        memo.Fixed[e] = s.Fixed;
    }
}

// Numbers start at 1; 0 means held, which assembly skips and SegmentEndForces reads as zero
// displacement. Start clamp, support and free end give rotation 1 at the support, then deflection
// 2 and rotation 3 at the end.
void TPreparedBeam::NumberDofs()
{
    int n = 0;
    auto next = [&n] { return ++n; };
    for (int i = 0; i < count_; ++i) {
        const std::uint8_t k = kind_[i];
        const bool end = i == 0 || i == count_ - 1;
        if (!end && !IsCutKind(k)) continue;
        if (end) {
            if (k == kPointFree || k == kPointFreeEnd || k == kPointHinge) {
                dofW_[i] = next();
                dofTL_[i] = dofTR_[i] = next();
            } else if (k == kPointSupport || k == kPointSupportHinge) {
                dofTL_[i] = dofTR_[i] = next();
            }
        } else if (k == kPointSupport) {
            // The beam runs over a plain support unbroken, so both sides share one rotation. At a
            // hinge each side gets its own, which lets the slopes differ there.
            dofTL_[i] = dofTR_[i] = next();
        } else if (k == kPointHinge) {
            dofW_[i] = next();
            dofTL_[i] = next();
            dofTR_[i] = next();
        } else if (k == kPointSupportHinge) {
            dofTL_[i] = next();
            dofTR_[i] = next();
        }
    }
    // The system is assembled in arrays of fixed size, so too many unknowns are refused before any
    // solve.
    if (n > kMaxUnknowns)
        Refuse(std::to_string(n) + " niewiadomych (najwyżej " + std::to_string(kMaxUnknowns) +
               ").");
    dofCount_ = n;
    for (int k = 0; k < segCount_; ++k) {
        TSegment& s = seg_[k];
        // The start takes the rotation right of its point and the end the one left of its point;
        // this is what separates two segments at a hinge.
        s.Dofs = {dofW_[s.First], dofTR_[s.First], dofW_[s.Last], dofTL_[s.Last]};
    }
}

void TPreparedBeam::ComputeFixedEndForces(TSegment& s) const
{
    // Loads alone on a segment held at its start; the end forces then follow from
    // holding its end as well (deflection and slope zero at both ends).
    TSegState st{};
    // A point's loads enter before the stretch to its right is walked. Between points with equal
    // keys nothing is walked, so their loads simply add.
    for (int i = s.First; i < s.Last; ++i) {
        if (i > s.First) {
            st.M += mIn_[i];
            st.V -= fIn_[i];
        }
        if (key_[i + 1] > key_[i])
            st = Advance(st, x_[i + 1] - x_[i], qRight_[i], dq_[i], invLen_[i]);
    }
    const double L = s.Length;
    const double D = -st.W;     // EI times the downward deflection at the end
    const double Dp = -st.S;    // and its slope
    const double load = -st.V;  // resultant of the loads
    const double moEnd = -st.M; // their moment about the end
    // RA and MA bring deflection and slope at the end back to zero: RA·L^3/6 + MA·L^2/2 = D and
    // RA·L^2/2 + MA·L = Dp. A constant load of 12 over L = 2 has D = 8 and Dp = 16, so RA = 12 and
    // MA = -4; equilibrium then gives RB = 12 and MB = 4, stored as {12, 4, 12, -4}.
    const double RA = (6 * Dp * L - 12 * D) / (L * L * L);
    const double MA = (Dp - RA * L * L / 2) / L;
    const double RB = load - RA;
    const double MB = moEnd - RA * L - MA;
    s.Fixed = {RA, -MA, RB, -MB};
    for (double f : s.Fixed)
        if (!std::isfinite(f))
            throw TStaticsError("Wyniki obliczeń statycznych wykraczają poza zakres liczb.");
}

// Displacements count downward and the start moment has the sign of an end force, while the state
// counts W and S upward and M as bending moment; hence three of the four change sign.
TSegState TPreparedBeam::StartState(const TSegment& s) const
{
    TSegState st;
    st.M = -s.EndForces[1];
    st.V = s.EndForces[0];
    st.W = -s.Displacements[0];
    st.S = -s.Displacements[1];
    return st;
}

// Stores the state just right of each point, jumps included, going from the start forces. The
// segment's last point is not written here: the next segment sets it as its own first point, and
// the beam's last point has no right state.
void TPreparedBeam::WalkSolved(TSegment& s)
{
    right_[s.First] = StartState(s);
    for (int i = s.First + 1; i < s.Last; ++i) {
        TSegState st = right_[i - 1];
        if (key_[i] > key_[i - 1])
            st = Advance(st, x_[i] - x_[i - 1], qRight_[i - 1], dq_[i - 1], invLen_[i - 1]);
        st.M += mIn_[i];
        st.V -= fIn_[i];
        right_[i] = st;
    }
    for (int i = s.First; i < s.Last; ++i) {
        const double qa = qRight_[i];
        const double slope = dq_[i] * invLen_[i];
        // The load's share of the polynomials in c: c^2 and c^3 of M, c^4 and c^5 of W; the lower
        // powers come from right_. Unlike Advance, these do not hold the load past the next point,
        // so they serve only up to it.
        poly_[i] = {-qa / 2, -slope / 6, -qa / 24, -slope / 120};
    }
}

// The stiffness system of the free degrees of freedom, solved into U (U[d - 1] for
// degree d); throws for a mechanism.
void TPreparedBeam::SolveDisplacements(double* U) const
{
    const int n = dofCount_;
    // The matrix is the beam's and stays over reloads: with kept factors it is assembled
    // and eliminated once, later solves take only the right-hand side through the same
    // operations.
    const bool matrix = !factors_ || !factored_;
    std::array<double, kGaussSize*(kGaussSize + 1)> a;
    std::array<double, kGaussSize> rhs;
    const int w = n + 1;
    // The matrix is stored as n rows of n + 1 entries, the last column being for the right-hand
    // side. Only the part in use is cleared, since the arrays are sized for the largest system.
    if (matrix) std::fill(a.begin(), a.begin() + n * w, 0.0);
    std::fill(rhs.begin(), rhs.begin() + n, 0.0);
    auto K = [&a, w](int i, int j) -> double& { return a[(i - 1) * w + (j - 1)]; };
    auto F = [&rhs](int i) -> double& { return rhs[i - 1]; };

    for (int i = 0; i < count_; ++i) {
        if (dofW_[i]) F(dofW_[i]) += force_[i];
        // A clamp has no rotation number, so its point moment is left to SupportReactions. At an
        // interior hinge with two rotations the moment acts on the right one.
        const int r = dofTR_[i] ? dofTR_[i] : dofTL_[i];
        if (r) F(r) += moment_[i];
    }
    for (int k = 0; k < segCount_; ++k) {
        const TSegment& s = seg_[k];
        const auto ke = SegmentStiffness(s.Length);
        for (int p = 0; p < 4; ++p) {
            if (!s.Dofs[p]) continue;
            // The fixed-end forces have the sign of loads on the joint, so they are added. Held
            // directions are skipped throughout: their displacement is zero and contributes to no
            // equation.
            F(s.Dofs[p]) += s.Fixed[p];
            if (matrix)
                for (int q = 0; q < 4; ++q)
                    if (s.Dofs[q]) K(s.Dofs[p], s.Dofs[q]) += ke[p][q];
        }
    }
    bool solved = true;
    // Without unknowns, as with a single segment between two clamps, nothing is solved and the
    // fixed-end forces already are the end forces.
    if (n > 0 && !factors_) {
        for (int i = 0; i < n; ++i) a[i * w + n] = rhs[i];
        solved = GaussEliminate(a.data(), n, U);
    } else if (n > 0) {
        if (!factored_) {
            factors_->Factor(a.data(), n);
            factored_ = true;
        }
        // Factor's outcome is not looked at; a mechanism is recognised by Solve returning false,
        // on this call and on later ones with the kept factors.
        solved = factors_->Solve(rhs.data(), U);
    }
    if (!solved)
        throw TStaticsError("Belka jest układem geometrycznie zmiennym (za mało podpór lub "
                            "za dużo przegubów).");
}

// Each segment's end displacements and end forces from U, and its state walked through.
void TPreparedBeam::SegmentEndForces(const double* U)
{
    for (int k = 0; k < segCount_; ++k) {
        TSegment& s = seg_[k];
        for (int p = 0; p < 4; ++p) s.Displacements[p] = s.Dofs[p] ? U[s.Dofs[p] - 1] : 0.0;
        // End force is fixed-end force less stiffness times displacement. A load of 12 over L = 2
        // on two plain supports has fixed forces 12, 4, 12, -4 and rotations 4 and -4, which leave
        // 12, 0, 12, 0: no moment at the supports.
        const auto ke = SegmentStiffness(s.Length);
        for (int p = 0; p < 4; ++p) {
            double f = s.Fixed[p];
            for (int q = 0; q < 4; ++q) f -= ke[p][q] * s.Displacements[q];
            s.EndForces[p] = f;
        }
        WalkSolved(s);
    }
}

// The support reactions in point order: force and, at a clamp, moment; the count of them.
int TPreparedBeam::SupportReactions(TBeamSolution& Solution) const
{
    int r = 0;
    auto add = [&](double f, double m) {
        Solution.Reactions.Items[r].Force = f;
        Solution.Reactions.Items[r].Moment = m;
        ++r;
    };
    // Each cut point but the last is the first point of exactly one segment, so going through the
    // segments meets the supports in point order; the beam's last point follows after the loop.
    for (int k = 0; k < segCount_; ++k) {
        const TSegment& s = seg_[k];
        const int i = s.First;
        if (kind_[i] == kPointSupport || kind_[i] == kPointSupportHinge)
            add(s.EndForces[0] + force_[i] + (k > 0 ? seg_[k - 1].EndForces[2] : 0.0), 0.0);
        else if (kind_[i] == kPointClampStart)
            // Clockwise, as the clamp holds the beam: it balances the point's own
            // moment as well as the segment's.
            add(s.EndForces[0] + force_[i], -moment_[i] - s.EndForces[1]);
    }
    const TSegment& last = seg_[segCount_ - 1];
    const int e = count_ - 1;
    if (kind_[e] == kPointSupport || kind_[e] == kPointSupportHinge)
        add(last.EndForces[2] + force_[e], 0.0);
    else if (kind_[e] == kPointClampEnd)
        add(last.EndForces[2] + force_[e], -moment_[e] - last.EndForces[3]);
    Solution.SupportCount = r;
    return r;
}

// Throws when an end force, a displacement or a stretch's state is not finite.
void TPreparedBeam::CheckSolvedFinite() const
{
    for (int k = 0; k < segCount_; ++k)
        for (int p = 0; p < 4; ++p)
            if (!std::isfinite(seg_[k].EndForces[p]) || !std::isfinite(seg_[k].Displacements[p]))
                throw TStaticsError("Wyniki obliczeń statycznych wykraczają poza zakres liczb.");
    // The last point has no state to its right: only the points that start a stretch.
    for (int i = 0; i + 1 < count_; ++i)
        if (!Finite(right_[i]))
            throw TStaticsError("Wyniki obliczeń statycznych wykraczają poza zakres liczb.");
}

// The order is fixed: fixed-end forces feed the right-hand side, displacements give the end
// forces, and these the states and reactions. The check for finite values comes last, so Solution
// has already been overwritten when it throws.
void TPreparedBeam::Solve(TBeamSolution& Solution, bool Tidy)
{
    FixedEndForces();
    std::array<double, kGaussSize> u{};
    SolveDisplacements(u.data());
    SegmentEndForces(u.data());

    // The old counts are read before they are replaced and clamped because they bound array loops.
    // A tidy solution is zero past its counts, so only the entries between new and old count need
    // clearing: going from 5 segments to 3 clears the entries 3 and 4.
    const int oldSegments = Tidy ? std::clamp(Solution.SegmentCount, 0, kMaxSegments) : 0;
    const int oldSupports = Tidy ? std::clamp(Solution.SupportCount, 0, kMaxSupports) : 0;
    if (!Tidy) Solution = TBeamSolution{};
    Solution.SegmentCount = segCount_;
    for (int k = 0; k < segCount_; ++k) {
        Solution.Displacements.Items[k] = seg_[k].Displacements;
        Solution.EndForces.Items[k] = seg_[k].EndForces;
    }
    for (int k = segCount_; k < oldSegments; ++k)
        Solution.Displacements.Items[k] = Solution.EndForces.Items[k] = {};
    for (int i = SupportReactions(Solution); i < oldSupports; ++i)
        Solution.Reactions.Items[i] = TReaction{};
    CheckSolvedFinite();
}

// Takes over displacements and end forces instead of solving, then walks the segments with the
// loads held here, so the beam must carry the loads the solution belongs to. Only the segment
// count and finite values are checked.
void TPreparedBeam::Attach(const TBeamSolution& Solution)
{
    if (Solution.SegmentCount != segCount_)
        throw TStaticsError("Rozwiązanie nie odpowiada liście punktów belki (" +
                            std::to_string(Solution.SegmentCount) + " zamiast " +
                            std::to_string(segCount_) + " odcinków).");
    for (int k = 0; k < segCount_; ++k) {
        TSegment& s = seg_[k];
        s.Displacements = Solution.Displacements.Items[k];
        s.EndForces = Solution.EndForces.Items[k];
        for (int p = 0; p < 4; ++p)
            if (!std::isfinite(s.Displacements[p]) || !std::isfinite(s.EndForces[p]))
                throw TStaticsError("Rozwiązanie belki zawiera wartość nieokreśloną.");
        WalkSolved(s);
    }
}

// A position at a cut point belongs to the segment on its left, and one beyond the beam to the
// last. With segments ending at the keys 200000 and 500000, key 200000 gives 0 and 200001 gives 1.
int TPreparedBeam::SegmentAt(std::int64_t KeyX) const
{
    int k = 0;
    while (k < segCount_ - 1 && key_[seg_[k].Last] < KeyX) ++k;
    return k;
}

TSegState TPreparedBeam::PieceAt(int a, double c) const
{
    return Advance(right_[a], c, qRight_[a], dq_[a], invLen_[a]);
}

// Gives the state just left of X within segment k and, apart from it, the sum of the point loads
// standing at X, so callers can form the value on either side.
TPreparedBeam::TLocal TPreparedBeam::Evaluate(int k, double X, std::int64_t KeyX) const
{
    const TSegment& s = seg_[k];
    int a = -1;
    // Ends at the last point strictly left of X. The stretch from it therefore has a length, even
    // where several points coincide.
    for (int i = s.First; i < s.Last && key_[i] < KeyX; ++i) a = i;
    TLocal r;
    if (a < 0) {
        r.AtStart = true;
        r.Left = StartState(s);
        // Nothing lies to the left within this segment, so the shear there is zero; AtStart tells
        // the caller to add the start force for the value on the right.
        r.Left.V = 0;
    } else {
        r.Left = PieceAt(a, X - x_[a]);
    }
    // Several interior points with the key of X add up to one jump. The segment's last point is
    // excluded, its loads belonging to the joint.
    for (int i = (a < 0 ? s.First : a + 1); i < s.Last && key_[i] == KeyX; ++i) {
        r.MJump += mIn_[i];
        r.FJump += fIn_[i];
    }
    r.AtEnd = KeyX >= key_[s.Last];
    return r;
}

// std::clamp hands a NaN back unchanged, so it is turned into the beam's start first.
double TPreparedBeam::Clamp(double X) const
{
    if (std::isnan(X)) return Start();
    return std::clamp(X, Start(), End());
}

TXValue TPreparedBeam::MomentAt(double X) const
{
    X = Clamp(X);
    const std::int64_t kx = PositionKey5(X);
    const int k = SegmentAt(kx);
    const TLocal loc = Evaluate(k, X, kx);
    const double left = loc.Left.M;
    double right = left + loc.MJump;
    // SegmentAt picks the left segment at a cut point, so the value on the right has to come from
    // the start of the next one. The two differ where a moment acts on the joint.
    if (loc.AtEnd && k < segCount_ - 1) {
        const TLocal next = Evaluate(k + 1, X, kx);
        right = next.Left.M + next.MJump;
    }
    TXValue v{right, left};
    // Outside an unclamped end there is no moment, so the outer side is set to zero even when a
    // point moment acts right at the end. At a clamp the outer side keeps the clamp's moment.
    if (kx <= key_[0] && kind_[0] != kPointClampStart) v.Value = 0;
    if (kx >= key_[count_ - 1] && kind_[count_ - 1] != kPointClampEnd) v.X = 0;
    return v;
}

TXValue TPreparedBeam::ShearAt(double X) const
{
    X = Clamp(X);
    const std::int64_t kx = PositionKey5(X);
    const int k = SegmentAt(kx);
    const TLocal loc = Evaluate(k, X, kx);
    const double left = loc.Left.V;
    // A downward point load lowers the shear to its right. At the beam's start the left shear is 0
    // and the start force of the segment makes the value on the right.
    double right = left - loc.FJump + (loc.AtStart ? seg_[k].EndForces[0] : 0.0);
    if (loc.AtEnd) {
        // Right of the beam's end the shear is zero. At an inner cut point it starts anew from the
        // next segment's start force, less loads of points that coincide with the cut.
        right = 0;
        if (k < segCount_ - 1) {
            const TLocal next = Evaluate(k + 1, X, kx);
            right = -next.FJump + seg_[k + 1].EndForces[0];
        }
    }
    return TXValue{right, left};
}

double TPreparedBeam::DeflectionAt(double X) const
{
    X = Clamp(X);
    const std::int64_t kx = PositionKey5(X);
    return Evaluate(SegmentAt(kx), X, kx).Left.W;
}

void TPreparedBeam::ValuesAt(double X, TXValue& Moment, TXValue& Shear, double& Deflection) const
{
    X = Clamp(X);
    ValuesAtKey(X, PositionKey5(X), Moment, Shear, Deflection);
}

void TPreparedBeam::ValuesAtPoint(int P, double X, TXValue& Moment, TXValue& Shear,
                                  double& Deflection) const
{
    // A point lies within the beam (Clamp keeps it) and its key is known.
    if (P >= 0 && P < count_ && std::memcmp(&X, &x_[P], sizeof X) == 0) {
        // The segment of each point depends on the geometry alone, so it is searched once, on
        // first use, and stays valid over reloads.
        if (!pointSegmentReady_) {
            for (int i = 0; i < count_; ++i) pointSegment_[i] = SegmentAt(key_[i]);
            pointSegmentReady_ = true;
        }
        ValuesAtKey(X, key_[P], Moment, Shear, Deflection, pointSegment_[P]);
    } else
        ValuesAt(X, Moment, Shear, Deflection);
}

void TPreparedBeam::ValuesAtKey(double X, std::int64_t kx, TXValue& Moment, TXValue& Shear,
                                double& Deflection, int K) const
{
    // K is the segment where the caller knows it, negative for a search. One Evaluate, two at an
    // inner cut point, serves all three values; the rules here must stay equal to MomentAt and
    // ShearAt, or the same position gives different answers.
    const int k = K >= 0 ? K : SegmentAt(kx);
    const TLocal loc = Evaluate(k, X, kx);
    const bool next = loc.AtEnd && k < segCount_ - 1;
    TLocal nx;
    if (next) nx = Evaluate(k + 1, X, kx);
    // As MomentAt.
    double right = loc.Left.M + loc.MJump;
    if (next) right = nx.Left.M + nx.MJump;
    Moment = TXValue{right, loc.Left.M};
    if (kx <= key_[0] && kind_[0] != kPointClampStart) Moment.Value = 0;
    if (kx >= key_[count_ - 1] && kind_[count_ - 1] != kPointClampEnd) Moment.X = 0;
    // As ShearAt.
    right = loc.Left.V - loc.FJump + (loc.AtStart ? seg_[k].EndForces[0] : 0.0);
    if (loc.AtEnd) right = next ? -nx.FJump + seg_[k + 1].EndForces[0] : 0.0;
    Shear = TXValue{right, loc.Left.V};
    Deflection = loc.Left.W;
}

namespace {

#if defined(__GNUC__) && defined(__x86_64__)
// Four positions at a time from From, each with the operations of PolynomialRun; returns
// where it stopped.
template <bool DoM, bool DoV, bool DoW>
__attribute__((target("avx"))) int
PolynomialRunAvx(const double* __restrict xs, int From, int To, double xa,
                 const std::array<double, 6>& MV, const std::array<double, 6>& Wc,
                 double* __restrict mo, double* __restrict vo, double* __restrict wo, double WScale)
{
    // Runs only where HasAvx() holds, since just this function is compiled for AVX. Products and
    // sums stay separate instructions, as a fused one would round differently from the scalar
    // loop.
    const __m256d a = _mm256_set1_pd(xa);
    const __m256d M0 = _mm256_set1_pd(MV[0]), M1 = _mm256_set1_pd(MV[1]),
                  M2 = _mm256_set1_pd(MV[2]), M3 = _mm256_set1_pd(MV[3]),
                  V1 = _mm256_set1_pd(MV[4]), V2 = _mm256_set1_pd(MV[5]);
    const __m256d W0 = _mm256_set1_pd(Wc[0]), W1 = _mm256_set1_pd(Wc[1]),
                  W2 = _mm256_set1_pd(Wc[2]), W3 = _mm256_set1_pd(Wc[3]),
                  W4 = _mm256_set1_pd(Wc[4]), W5 = _mm256_set1_pd(Wc[5]),
                  WS = _mm256_set1_pd(WScale);
    int i = From;
    // Takes whole groups of four and leaves the rest to the caller: From = 0 and To = 11 handles 0
    // to 7 and returns 8, after which the pair loop takes 8 and 9 and the scalar loop 10.
    for (; i + 3 < To; i += 4) {
        const __m256d c = _mm256_sub_pd(_mm256_loadu_pd(xs + i), a);
        if (DoM) {
            __m256d m = _mm256_add_pd(M2, _mm256_mul_pd(c, M3));
            m = _mm256_add_pd(M1, _mm256_mul_pd(c, m));
            _mm256_storeu_pd(mo + i, _mm256_add_pd(M0, _mm256_mul_pd(c, m)));
        }
        if (DoV)
            _mm256_storeu_pd(
                vo + i,
                _mm256_add_pd(M1, _mm256_mul_pd(c, _mm256_add_pd(V1, _mm256_mul_pd(c, V2)))));
        if (DoW) {
            __m256d w = _mm256_add_pd(W4, _mm256_mul_pd(c, W5));
            w = _mm256_add_pd(W3, _mm256_mul_pd(c, w));
            w = _mm256_add_pd(W2, _mm256_mul_pd(c, w));
            w = _mm256_add_pd(W1, _mm256_mul_pd(c, w));
            w = _mm256_add_pd(W0, _mm256_mul_pd(c, w));
            _mm256_storeu_pd(wo + i, _mm256_mul_pd(w, WS));
        }
    }
    return i;
}
#endif

// Moment, shear force and deflection (times WScale) at Xs[From..To) of a stretch starting at
// xa, by Horner's rule on its coefficients: M m0..m3 (V from m1, v1 = 2 m2, v2 = 3 m3),
// W w0..w5.
template <bool DoM, bool DoV, bool DoW>
void PolynomialRun(const double* __restrict xs, int From, int To, double xa,
                   const std::array<double, 6> MV, const std::array<double, 6> Wc,
                   double* __restrict mo, double* __restrict vo, double* __restrict wo,
                   double WScale)
{
    // The coefficients are copied to locals because the output arrays are doubles as well. An
    // output switched off by its template flag is never touched, so its pointer may be null.
    const double m0 = MV[0], m1 = MV[1], m2 = MV[2], m3 = MV[3], v1 = MV[4], v2 = MV[5];
    const double w0 = Wc[0], w1 = Wc[1], w2 = Wc[2], w3 = Wc[3], w4 = Wc[4], w5 = Wc[5];
    int i = From;
#if defined(__GNUC__) && defined(__x86_64__)
    if (HasAvx()) i = PolynomialRunAvx<DoM, DoV, DoW>(xs, From, To, xa, MV, Wc, mo, vo, wo, WScale);
#endif
#if defined(__SSE2__) || defined(_M_X64)
    // Two positions at a time, each with the operations of the loop below.
    {
        const __m128d a = _mm_set1_pd(xa);
        const __m128d M0 = _mm_set1_pd(m0), M1 = _mm_set1_pd(m1), M2 = _mm_set1_pd(m2),
                      M3 = _mm_set1_pd(m3), V1 = _mm_set1_pd(v1), V2 = _mm_set1_pd(v2);
        const __m128d W0 = _mm_set1_pd(w0), W1 = _mm_set1_pd(w1), W2 = _mm_set1_pd(w2),
                      W3 = _mm_set1_pd(w3), W4 = _mm_set1_pd(w4), W5 = _mm_set1_pd(w5),
                      WS = _mm_set1_pd(WScale);
        for (; i + 1 < To; i += 2) {
            const __m128d c = _mm_sub_pd(_mm_loadu_pd(xs + i), a);
            if (DoM)
                _mm_storeu_pd(
                    mo + i,
                    _mm_add_pd(
                        M0,
                        _mm_mul_pd(
                            c, _mm_add_pd(M1, _mm_mul_pd(c, _mm_add_pd(M2, _mm_mul_pd(c, M3)))))));
            if (DoV)
                _mm_storeu_pd(vo + i,
                              _mm_add_pd(M1, _mm_mul_pd(c, _mm_add_pd(V1, _mm_mul_pd(c, V2)))));
            if (DoW) {
                __m128d w = _mm_add_pd(W4, _mm_mul_pd(c, W5));
                w = _mm_add_pd(W3, _mm_mul_pd(c, w));
                w = _mm_add_pd(W2, _mm_mul_pd(c, w));
                w = _mm_add_pd(W1, _mm_mul_pd(c, w));
                w = _mm_add_pd(W0, _mm_mul_pd(c, w));
                _mm_storeu_pd(wo + i, _mm_mul_pd(w, WS));
            }
        }
    }
#endif
    for (; i < To; ++i) {
        const double c = xs[i] - xa;
        if (DoM) mo[i] = m0 + c * (m1 + c * (m2 + c * m3));
        if (DoV) vo[i] = m1 + c * (v1 + c * v2);
        if (DoW) wo[i] = (w0 + c * (w1 + c * (w2 + c * (w3 + c * (w4 + c * w5))))) * WScale;
    }
}

} // namespace

// Thr[p]: the smallest position lying strictly right of point p (a greater key).
void TPreparedBeam::Thresholds(double* Thr) const
{
    for (int p = 0; p < count_; ++p) {
        const std::int64_t k = key_[p];
        // A key changes half a step of 1e-5 beyond its point, for key 123456 near 1.234565. The
        // product is rounded, so the two loops move t by single doubles, first down, then up,
        // until it is exactly the first value PositionKey5 puts above k.
        double t = (static_cast<double>(k) + 0.5) * 1e-5;
        if (!std::isfinite(t) || std::fabs(t) > 1e10) {
            // With doubles this coarse against the key step, stepping is pointless: a far positive
            // point has no position to its right, a far negative one has all of them there.
            Thr[p] = x_[p] > 0 ? HUGE_VAL : -HUGE_VAL;
            continue;
        }
        while (PositionKey5(t) > k) t = std::nextafter(t, -HUGE_VAL);
        while (PositionKey5(t) <= k) t = std::nextafter(t, HUGE_VAL);
        Thr[p] = t;
    }
}

// Computed on first use and valid for the beam's life, as they depend on the points only. Const
// calls write this and other kept data, so one beam must not be used by two threads at once.
const double* TPreparedBeam::KeptThresholds() const
{
    if (!thrReady_) {
        Thresholds(thr_.data());
        thrReady_ = true;
    }
    return thr_.data();
}

void TPreparedBeam::Runs(const double* Xs, int G0, int G1, int& Start, const int*& RunEnd,
                         const int*& RunPoly) const
{
    RunEnd = runEnd_.data();
    RunPoly = runPoly_.data();
    // The kept runs are recognised by the array's address and the range, not by its contents:
    // while positions are kept, the array must not change.
    if (keepPositions_ && runsFor_ == Xs && runsG0_ == G0 && runsG1_ == G1) {
        Start = runsStart_;
        return;
    }
    // The positions are ascending, so each stretch takes the run of positions from the
    // threshold of its start point to that of its end point.
    const double* thr = KeptThresholds();
    int g = G0;
    // The first position strictly right of the first point. For 501 positions over L = 10 and
    // points at 0, 3 and 10, Start is 1 and the stretches end at 151 and 501, so position 150 at x
    // = 3 belongs to the left stretch.
    Start = g = static_cast<int>(std::lower_bound(Xs + g, Xs + G1 + 1, thr[0]) - Xs);
    for (int k = 0; k < segCount_ && g <= G1; ++k) {
        const TSegment& s = seg_[k];
        for (int a = s.First; a < s.Last && g <= G1; ++a) {
            if (key_[a + 1] == key_[a]) continue; // no length: no position lies on it
            const int end =
                static_cast<int>(std::lower_bound(Xs + g, Xs + G1 + 1, thr[a + 1]) - Xs);
            // Positions up to the end point take the polynomial. Those from here to end share the
            // point's key but lie slightly beyond it, where the load has to be held as Advance
            // does.
            runPoly_[a] = static_cast<int>(std::upper_bound(Xs + g, Xs + end, x_[a + 1]) - Xs);
            runEnd_[a] = g = end;
        }
    }
    runsStart_ = Start;
    // Without kept positions the address is cleared, so runs found now are not mistaken for
    // current ones if keeping is switched on later.
    runsFor_ = keepPositions_ ? Xs : nullptr;
    runsG0_ = G0;
    runsG1_ = G1;
}

template <bool DoM, bool DoV, bool DoW>
void TPreparedBeam::Sweep(const double* Xs, int G0, int G1, double* M, double* V, double* W,
                          double WScale) const
{
    // The runs of positions of each stretch (Runs).
    int start;
    // Entries exist only for stretches that Runs reached. The loops below have to skip and stop by
    // the same conditions, or they would read stale runs.
    const int *runEnd, *runPoly;
    Runs(Xs, G0, G1, start, runEnd, runPoly);
    auto put = [&](int g, double m, double v, double w) {
        if (DoM) M[g] = m;
        if (DoV) V[g] = v;
        if (DoW) W[g] = w * WScale;
    };

    int g = G0;
    // At or before the first point: the values just left of the beam's start.
    {
        const TSegment& s = seg_[0];
        // Left of the start only a clamp has a moment; shear is zero and the deflection is that of
        // the start point.
        const double m = kind_[0] != kPointClampStart ? 0.0 : -s.EndForces[1];
        for (; g < start; ++g) put(g, m, 0.0, -s.Displacements[0]);
    }
    int lastPiece = -1;
    for (int k = 0; k < segCount_ && g <= G1; ++k) {
        const TSegment& s = seg_[k];
        for (int a = s.First; a < s.Last && g <= G1; ++a) {
            if (key_[a + 1] == key_[a]) continue; // no length: no position lies on it
            lastPiece = a;
            const int end = runEnd[a];
            const int poly = runPoly[a];
            // Locals: the stores below must not be taken to change the coefficients.
            const TSegState r = right_[a];
            const double xa = x_[a];
            const double m0 = r.M, m1 = r.V, m2 = poly_[a][0], m3 = poly_[a][1];
            // V is the derivative of M, so its coefficients follow from those of M: m1, 2·m2 and
            // 3·m3.
            const double v1 = 2 * m2, v2 = 3 * m3;
            const double w0 = r.W, w1 = r.S, w2 = r.M * 0.5, w3 = r.V * (1.0 / 6);
            const double w4 = poly_[a][2], w5 = poly_[a][3];
            PolynomialRun<DoM, DoV, DoW>(Xs, g, poly, xa, {m0, m1, m2, m3, v1, v2},
                                         {w0, w1, w2, w3, w4, w5}, M, V, W, WScale);
            // A position "at" the end point but a little beyond it.
            for (int i = poly; i < end; ++i) {
                const TSegState st = Advance(r, Xs[i] - xa, qRight_[a], dq_[a], invLen_[a]);
                put(i, st.M, st.V, st.W);
            }
            g = end;
        }
    }
    // Beyond the last point: its values there.
    for (; g <= G1 && lastPiece >= 0; ++g) {
        // The last stretch with a length is evaluated at the beam's end, so all positions beyond
        // repeat the value just left of the last point.
        const int a = lastPiece;
        const TSegState st = Advance(right_[a], End() - x_[a], qRight_[a], dq_[a], invLen_[a]);
        put(g, st.M, st.V, st.W);
    }
}

namespace {

using TSweepAll = TPreparedBeam::TSweepAll;

#if defined(__GNUC__) && defined(__x86_64__)
// PolynomialRunAll four positions at a time from From; returns where it stopped.
__attribute__((target("avx"))) int PolynomialRunAllAvx(const double* __restrict xs, int From,
                                                       int To, double xa,
                                                       const std::array<double, 6>& MV,
                                                       const std::array<double, 6>& Wc,
                                                       const TSweepAll& o, double* Ext)
{
    const __m256d a = _mm256_set1_pd(xa);
    const __m256d M0 = _mm256_set1_pd(MV[0]), M1 = _mm256_set1_pd(MV[1]),
                  M2 = _mm256_set1_pd(MV[2]), M3 = _mm256_set1_pd(MV[3]),
                  V1 = _mm256_set1_pd(MV[4]), V2 = _mm256_set1_pd(MV[5]);
    const __m256d W0 = _mm256_set1_pd(Wc[0]), W1 = _mm256_set1_pd(Wc[1]),
                  W2 = _mm256_set1_pd(Wc[2]), W3 = _mm256_set1_pd(Wc[3]),
                  W4 = _mm256_set1_pd(Wc[4]), W5 = _mm256_set1_pd(Wc[5]),
                  WS = _mm256_set1_pd(o.WScale), F = _mm256_set1_pd(o.F), FW = _mm256_set1_pd(o.FW);
    double *const mo = o.M, *const m2o = o.M2, *const vo = o.V, *const wo = o.W, *const w2o = o.W2,
                  *const mfo = o.MF, *const vfo = o.VF, *const wfo = o.WF;
    // The extremes start at the opposite infinities, so the first group replaces them.
    const __m256d up = _mm256_set1_pd(HUGE_VAL), down = _mm256_set1_pd(-HUGE_VAL);
    __m256d mHi = down, mLo = up, vHi = down, vLo = up, wHi = down, wLo = up;
    int i = From;
    for (; i + 3 < To; i += 4) {
        const __m256d c = _mm256_sub_pd(_mm256_loadu_pd(xs + i), a);
        __m256d m = _mm256_add_pd(M2, _mm256_mul_pd(c, M3));
        m = _mm256_add_pd(M1, _mm256_mul_pd(c, m));
        m = _mm256_add_pd(M0, _mm256_mul_pd(c, m));
        const __m256d v =
            _mm256_add_pd(M1, _mm256_mul_pd(c, _mm256_add_pd(V1, _mm256_mul_pd(c, V2))));
        __m256d w = _mm256_add_pd(W4, _mm256_mul_pd(c, W5));
        w = _mm256_add_pd(W3, _mm256_mul_pd(c, w));
        w = _mm256_add_pd(W2, _mm256_mul_pd(c, w));
        w = _mm256_add_pd(W1, _mm256_mul_pd(c, w));
        w = _mm256_mul_pd(_mm256_add_pd(W0, _mm256_mul_pd(c, w)), WS);
        _mm256_storeu_pd(mo + i, m);
        _mm256_storeu_pd(m2o + i, m);
        _mm256_storeu_pd(mfo + i, _mm256_mul_pd(F, m));
        // Only V and WF may be null; the other outputs are written unconditionally.
        if (vo) _mm256_storeu_pd(vo + i, v);
        const __m256d vf = _mm256_mul_pd(F, v);
        _mm256_storeu_pd(vfo + i, vf);
        mHi = _mm256_max_pd(mHi, m);
        mLo = _mm256_min_pd(mLo, m);
        vHi = _mm256_max_pd(vHi, vf);
        vLo = _mm256_min_pd(vLo, vf);
        wHi = _mm256_max_pd(wHi, w);
        wLo = _mm256_min_pd(wLo, w);
        _mm256_storeu_pd(wo + i, w);
        _mm256_storeu_pd(w2o + i, w);
        // Adding zero turns a product of -0.0 into +0.0, so the final series holds no negative
        // zero.
        if (wfo)
            _mm256_storeu_pd(wfo + i, _mm256_add_pd(_mm256_mul_pd(FW, w), _mm256_setzero_pd()));
        // For From = 0 and To = 10 the groups are 0-3, 4-7 and 6-9. Positions 6 and 7 are written
        // twice with equal values, and the extremes are not affected by repetition. The scalar
        // loop is thus left only with runs shorter than four.
        if (i + 4 < To && i + 8 > To) i = To - 8; // the last four once more with the rest
    }
    if (Ext && i > From) {
        alignas(32) double t[6][4];
        _mm256_store_pd(t[0], mHi);
        _mm256_store_pd(t[1], mLo);
        _mm256_store_pd(t[2], vHi);
        _mm256_store_pd(t[3], vLo);
        _mm256_store_pd(t[4], wHi);
        _mm256_store_pd(t[5], wLo);
        // The four lanes are folded into the six extremes: even entries are the largest, odd ones
        // the smallest.
        for (int k = 0; k < 6; k += 2) {
            Ext[k] =
                std::max(Ext[k], std::max(std::max(t[k][0], t[k][1]), std::max(t[k][2], t[k][3])));
            Ext[k + 1] = std::min(Ext[k + 1], std::min(std::min(t[k + 1][0], t[k + 1][1]),
                                                       std::min(t[k + 1][2], t[k + 1][3])));
        }
    }
    return i;
}
#endif

// PolynomialRun of all three, with the copies and products of TSweepAll.
// The largest and smallest of the values a sweep writes (TSweepAll::Ext).
void Extend(double* Ext, double M, double VF, double W)
{
    // The shear enters multiplied by F, the moment without a factor and the deflection after
    // WScale; callers must read the six entries accordingly.
    Ext[0] = std::max(Ext[0], M);
    Ext[1] = std::min(Ext[1], M);
    Ext[2] = std::max(Ext[2], VF);
    Ext[3] = std::min(Ext[3], VF);
    Ext[4] = std::max(Ext[4], W);
    Ext[5] = std::min(Ext[5], W);
}

// Ext: where not null, widened by the values written.
void PolynomialRunAll(const double* __restrict xs, int From, int To, double xa,
                      const std::array<double, 6> MV, const std::array<double, 6> Wc,
                      const TSweepAll& o, double* Ext)
{
    const double m0 = MV[0], m1 = MV[1], m2 = MV[2], m3 = MV[3], v1 = MV[4], v2 = MV[5];
    const double w0 = Wc[0], w1 = Wc[1], w2 = Wc[2], w3 = Wc[3], w4 = Wc[4], w5 = Wc[5];
    int i = From;
#if defined(__GNUC__) && defined(__x86_64__)
    if (HasAvx()) i = PolynomialRunAllAvx(xs, From, To, xa, MV, Wc, o, Ext);
#endif
    // Has to match the AVX path operation for operation, since the length of a run decides which
    // of the two computes a position.
    for (; i < To; ++i) {
        const double c = xs[i] - xa;
        const double m = m0 + c * (m1 + c * (m2 + c * m3));
        const double v = m1 + c * (v1 + c * v2);
        const double w = (w0 + c * (w1 + c * (w2 + c * (w3 + c * (w4 + c * w5))))) * o.WScale;
        o.M[i] = o.M2[i] = m;
        o.MF[i] = o.F * m;
        if (o.V) o.V[i] = v;
        o.VF[i] = o.F * v;
        o.W[i] = o.W2[i] = w;
        if (o.WF) o.WF[i] = o.FW * w + 0.0;
        if (Ext) Extend(Ext, m, o.F * v, w);
    }
}

} // namespace

void TPreparedBeam::SweepLeftAll(const double* Xs, int G0, int G1, const TSweepAll& o) const
{
    // Returns before anything is written, so Ext keeps its old contents for an empty range.
    if (G0 > G1) return;
    // As Sweep.
    int start;
    const int *runEnd, *runPoly;
    Runs(Xs, G0, G1, start, runEnd, runPoly);
    // The span of each position, the positions coming in increasing order.
    int cs = 0;
    // SpanLast is the last position of a span, included. cs only moves forward, so it must be
    // asked in ascending order; positions past the last span's end count to the last span.
    auto spanOf = [&](int g) {
        while (cs + 1 < o.SpanCount && o.SpanLast[cs] < g) ++cs;
        return cs;
    };
    if (o.Ext)
        for (int j = 0; j < o.SpanCount; ++j)
            o.Ext[j] = {-HUGE_VAL, HUGE_VAL, -HUGE_VAL, HUGE_VAL, -HUGE_VAL, HUGE_VAL};
    // For positions outside the polynomial runs: before the start, just past a point and beyond
    // the end. It writes the same products as PolynomialRunAll.
    auto put = [&](int g, double m, double v, double w) {
        o.M[g] = o.M2[g] = m;
        o.MF[g] = o.F * m;
        if (o.V) o.V[g] = v;
        o.VF[g] = o.F * v;
        const double ws = w * o.WScale;
        o.W[g] = o.W2[g] = ws;
        if (o.WF) o.WF[g] = o.FW * ws + 0.0;
        if (o.Ext) Extend(o.Ext[spanOf(g)].data(), m, o.F * v, ws);
    };
    int g = G0;
    {
        const TSegment& s = seg_[0];
        const double m = kind_[0] != kPointClampStart ? 0.0 : -s.EndForces[1];
        for (; g < start; ++g) put(g, m, 0.0, -s.Displacements[0]);
    }
    int lastPiece = -1;
    for (int k = 0; k < segCount_ && g <= G1; ++k) {
        const TSegment& s = seg_[k];
        for (int a = s.First; a < s.Last && g <= G1; ++a) {
            if (key_[a + 1] == key_[a]) continue;
            lastPiece = a;
            const int end = runEnd[a];
            const int poly = runPoly[a];
            const TSegState r = right_[a];
            const double xa = x_[a];
            const double m0 = r.M, m1 = r.V, m2 = poly_[a][0], m3 = poly_[a][1];
            const double v1 = 2 * m2, v2 = 3 * m3;
            const double w0 = r.W, w1 = r.S, w2 = r.M * 0.5, w3 = r.V * (1.0 / 6);
            const double w4 = poly_[a][2], w5 = poly_[a][3];
            // Cut at the ends of the spans when their extremes are followed.
            for (int from = g; from < poly;) {
                int to = poly;
                double* ext = nullptr;
                if (o.Ext) {
                    const int j = spanOf(from);
                    // A run 140 to 159 with a span ending at 150 is done as 140-150 and 151-159,
                    // each widening its own span's extremes. The last span has to reach G1,
                    // otherwise from would stop advancing.
                    to = std::min(poly, o.SpanLast[j] + 1);
                    ext = o.Ext[j].data();
                }
                PolynomialRunAll(Xs, from, to, xa, {m0, m1, m2, m3, v1, v2},
                                 {w0, w1, w2, w3, w4, w5}, o, ext);
                from = to;
            }
            for (int i = poly; i < end; ++i) {
                const TSegState st = Advance(r, Xs[i] - xa, qRight_[a], dq_[a], invLen_[a]);
                put(i, st.M, st.V, st.W);
            }
            g = end;
        }
    }
    // Beyond the beam the end values repeat, as in Sweep, and they count towards the last span's
    // extremes as well.
    for (; g <= G1 && lastPiece >= 0; ++g) {
        const int a = lastPiece;
        const TSegState st = Advance(right_[a], End() - x_[a], qRight_[a], dq_[a], invLen_[a]);
        put(g, st.M, st.V, st.W);
    }
}

void TPreparedBeam::SweepLeft(const double* Xs, int G0, int G1, double* M, double* V, double* W,
                              double WScale) const
{
    if (G0 > G1) return;
    // A null pointer means the series is not wanted. The mask picks the instance of Sweep that
    // computes just the wanted ones: M and W give 1 + 4 = 5, and no pointer at all does nothing.
    const int mask = (M ? 1 : 0) | (V ? 2 : 0) | (W ? 4 : 0);
    switch (mask) {
    case 1:
        Sweep<true, false, false>(Xs, G0, G1, M, V, W, WScale);
        break;
    case 2:
        Sweep<false, true, false>(Xs, G0, G1, M, V, W, WScale);
        break;
    case 3:
        Sweep<true, true, false>(Xs, G0, G1, M, V, W, WScale);
        break;
    case 4:
        Sweep<false, false, true>(Xs, G0, G1, M, V, W, WScale);
        break;
    case 5:
        Sweep<true, false, true>(Xs, G0, G1, M, V, W, WScale);
        break;
    case 6:
        Sweep<false, true, true>(Xs, G0, G1, M, V, W, WScale);
        break;
    case 7:
        Sweep<true, true, true>(Xs, G0, G1, M, V, W, WScale);
        break;
    default:
        break;
    }
}

} // namespace statics_detail
