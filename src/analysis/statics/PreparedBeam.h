#pragma once
// The working form of a point list inside the statics: the list checked once, cut into
// segments, with the loads of each segment's end points moved onto the joints and, once
// solved, the state just right of every point. Evaluations then cost a few
// multiplications per position. Internal to the statics.
//
// State along a segment (EI = 1): M bending moment (sagging positive), V shear force (sum
// of the forces left of the section, upward positive), W upward deflection, S its slope.
// Between two points M is a cubic in the distance c from the left point, V a quadratic,
// W a quintic.

#include <array>
#include <cstdint>

#include "analysis/statics/GaussSolve.h"
#include "analysis/statics/StaticsTypes.h"

namespace statics_detail {

// Plain (value-initialise with {} for zeros), so the beam's arrays are not cleared
// needlessly.
struct TSegState {
    double M;
    double V;
    double W;
    double S;
};

// Plain (uninitialised by default, value-initialise with {}).
struct TSegment {
    int First; // 0-based point indexes of its end points
    int Last;
    double Length;
    std::array<int, 4> Dofs;             // unknown numbers 1..n of (w1, t1, w2, t2), 0 held
    std::array<double, 4> Fixed;         // fixed-end forces (V1, M1, V2, M2)
    std::array<double, 4> Displacements; // solved (w1, t1, w2, t2)
    std::array<double, 4> EndForces;     // solved (V1, M1, V2, M2)
};

// The stiffness of a segment of length L for (w1, t1, w2, t2), EI = 1.
std::array<std::array<double, 4>, 4> SegmentStiffness(double L);

class TPreparedBeam {
public:
    // Checks the list and cuts it into segments; throws TStaticsError when the list
    // cannot be a beam (counts, kinds, positions, non-finite numbers, capacities).
    explicit TPreparedBeam(const TBeamPointList& List);

    // The same beam under the loads of List, whose points have this beam's kinds and
    // positions (SameGeometry): everything as the constructor would leave it for List.
    // Throws TStaticsError as the constructor does for a load that is not finite.
    void Reload(const TBeamPointList& List);
    // Whether List has this beam's points: count, kinds and positions bit for bit.
    bool SameGeometry(const TBeamPointList& List) const;

    // Keeps the elimination of the stiffness matrix in Factors (owned by the caller, who
    // keeps it alive while this beam is solved) for every later solve of this beam and of
    // its reloads: the matrix is the same, only the loads change.
    void KeepFactors(GaussFactors* Factors)
    {
        factors_ = Factors;
        factored_ = false;
    }

    // Fixed-end forces of every segment (Segment(k).Fixed); Solve computes them itself.
    void FixedEndForces();

    // Solves the beam into Solution (fully rewritten). Throws TStaticsError for a
    // mechanism. Tidy: Solution holds zeros past its counts, and only the entries either
    // content uses are written.
    void Solve(TBeamSolution& Solution, bool Tidy = false);

    // Takes a solution made for this list (throws TStaticsError when it does not fit).
    void Attach(const TBeamSolution& Solution);

    int SegmentCount() const { return segCount_; }
    int DofCount() const { return dofCount_; }
    const TSegment& Segment(int k) const { return seg_[k]; } // 0-based
    double Start() const { return x_[0]; }
    double End() const { return x_[count_ - 1]; }
    std::int64_t EndKey() const { return key_[count_ - 1]; }

    // 0-based segment containing X: the number of interior cuts strictly left of X.
    int SegmentAt(std::int64_t KeyX) const;

    // Value pairs as the scheme evaluation defines them: X = value just right, Value =
    // value just left. Positions are clamped into the beam.
    TXValue MomentAt(double X) const;
    TXValue ShearAt(double X) const;
    double DeflectionAt(double X) const; // upward, times EI
    // The three at once, each as its own function gives it.
    void ValuesAt(double X, TXValue& Moment, TXValue& Shear, double& Deflection) const;
    // The same at point P (0-based) when X is its position bit for bit, else at X.
    void ValuesAtPoint(int P, double X, TXValue& Moment, TXValue& Shear, double& Deflection) const;

    // Moment and shear just left of, and deflection (times WScale) at, ascending
    // positions Xs[G0..G1]; any output may be null.
    void SweepLeft(const double* Xs, int G0, int G1, double* M, double* V, double* W,
                   double WScale = 1) const;

    // The outputs of SweepLeftAll, each at Xs[G0..G1]: the moment M and its copy M2, the
    // deflection W (times WScale) and its copy W2, F times the moment (MF) and times the
    // shear (VF), and the shear V where it is not null.
    struct TSweepAll {
        double *M, *M2, *V, *W, *W2, *MF, *VF;
        double WScale, F;
        double* WF = nullptr; // where not null: FW·W + 0 (no negative zero)
        double FW = 0;
        // Where Ext is not null: spans 0..SpanCount-1 whose grid positions SpanFirst[j] ..
        // SpanLast[j] follow each other and cover G0..G1 receive the largest and smallest
        // M, VF and W on them, Ext[j] = {M max, M min, VF max, VF min, W max, W min}.
        int SpanCount = 0;
        const std::int32_t* SpanFirst = nullptr;
        const std::int32_t* SpanLast = nullptr;
        std::array<double, 6>* Ext = nullptr;
    };
    // SweepLeft of all three with those series written in the same pass: each value as
    // SweepLeft gives it, the products as F·value.
    void SweepLeftAll(const double* Xs, int G0, int G1, const TSweepAll& Out) const;

    // Promises that the positions given to the sweeps at one address stay as they are for
    // this beam's life (reloads included): where each stretch's positions begin and end is
    // then found once.
    void KeepPositions() { keepPositions_ = true; }

private:
    struct TLocal {
        TSegState Left{}; // just left of the position
        double MJump = 0; // point moments at the position (interior points)
        double FJump = 0; // point forces at the position
        bool AtStart = false;
        bool AtEnd = false;
    };

    template <bool DoM, bool DoV, bool DoW>
    void Sweep(const double* Xs, int G0, int G1, double* M, double* V, double* W,
               double WScale) const;
    void Thresholds(double* Thr) const;
    const double* KeptThresholds() const;
    // Per point a with a stretch to its right: its positions run to RunPoly[a] on the
    // stretch and to RunEnd[a] just beyond it; Start: where those at the first point end.
    void Runs(const double* Xs, int G0, int G1, int& Start, const int*& RunEnd,
              const int*& RunPoly) const;
    void SetLoads();
    void NumberDofs();
    // The steps of Solve.
    void SolveDisplacements(double* U) const;
    void SegmentEndForces(const double* U);
    int SupportReactions(TBeamSolution& Solution) const;
    void CheckSolvedFinite() const;
    void ComputeFixedEndForces(TSegment& s) const;
    void WalkSolved(TSegment& s);
    TLocal Evaluate(int k, double X, std::int64_t KeyX) const;
    // K: SegmentAt(KeyX) when known (>= 0).
    void ValuesAtKey(double X, std::int64_t KeyX, TXValue& Moment, TXValue& Shear,
                     double& Deflection, int K = -1) const;
    TSegState PieceAt(int a, double c) const;
    TSegState StartState(const TSegment& s) const;
    double Clamp(double X) const;

    int count_ = 0;
    int segCount_ = 0;
    int dofCount_ = 0;
    // Filled for points 0..count_-1 and segments 0..segCount_-1 only.
    std::array<std::uint8_t, kMaxBeamPoints> kind_;
    std::array<double, kMaxBeamPoints> x_;
    std::array<std::int64_t, kMaxBeamPoints> key_;
    std::array<double, kMaxBeamPoints> qLeft_;
    std::array<double, kMaxBeamPoints> qRight_;
    std::array<double, kMaxBeamPoints> dq_;     // load change to the next point
    std::array<double, kMaxBeamPoints> invLen_; // 1 / distance to it (0 for none)
    std::array<double, kMaxBeamPoints> force_;  // as given
    std::array<double, kMaxBeamPoints> moment_;
    std::array<double, kMaxBeamPoints> fIn_; // inside a segment only (0 at its ends)
    std::array<double, kMaxBeamPoints> mIn_;
    std::array<int, kMaxBeamPoints> dofW_, dofTL_, dofTR_;
    std::array<TSegState, kMaxBeamPoints> right_; // just right of each point, solved
    // Per stretch from a point, solved: M(c) = A + c(B + c(m2 + c·m3)),
    // W(c) = W + c(S + c(A/2 + c(B/6 + c(w4 + c·w5)))), V(c) = B + c(2·m2 + c·3·m3).
    std::array<std::array<double, 4>, kMaxBeamPoints> poly_; // m2, m3, w4, w5
    std::array<TSegment, kMaxSegments> seg_;
    // Depend on the points only, so they stay over a reload.
    mutable std::array<double, kMaxBeamPoints> thr_;
    mutable bool thrReady_ = false;
    mutable std::array<int, kMaxBeamPoints> pointSegment_; // SegmentAt of each point's key
    mutable bool pointSegmentReady_ = false;
    GaussFactors* factors_ = nullptr;
    // Per segment the fixed-end forces of its last loads (FixedEndForces).
    struct TFixedMemo {
        int Count = 0, Next = 0;
        std::array<double, 2> Qa, Dq;
        std::array<std::array<double, 4>, 2> Fixed;
    };
    std::array<TFixedMemo, kMaxSegments> fixedMemo_;
    // The runs of positions of each point's stretch, for one set of positions (Sweep).
    bool keepPositions_ = false;
    mutable const double* runsFor_ = nullptr;
    mutable int runsG0_ = 0, runsG1_ = 0;
    mutable int runsStart_ = 0; // positions at or before the first point end here
    mutable std::array<int, kMaxBeamPoints> runEnd_, runPoly_;
    mutable bool factored_ = false;
};

} // namespace statics_detail
