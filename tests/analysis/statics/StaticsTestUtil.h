#pragma once
// Helpers of the statics tests: point lists written as tables, and an independent
// reference for continuous beams of equal spans (the equation of three moments).

#include <cmath>
#include <initializer_list>
#include <vector>

#include "analysis/statics/BeamModel.h"
#include "analysis/statics/StaticsTypes.h"

struct PointSpec {
    int Kind;
    double X;
    double QLeft = 0;
    double QRight = 0;
    double Force = 0;
    double Moment = 0;
};

inline TBeamPointList MakeList(std::initializer_list<PointSpec> Points)
{
    TBeamPointList l;
    int i = 0;
    for (const PointSpec& p : Points)
        MakeBeamPoint(static_cast<std::uint8_t>(p.Kind), l.Points[++i], p.X, p.QLeft, p.QRight,
                      p.Force, p.Moment);
    l.Count = i;
    return l;
}

// Continuous beam of n equal spans l on simple supports, uniform load W[i] on span i
// (0-based), EI = 1. Support moments from the equation of three moments
// M(i-1) + 4 M(i) + M(i+1) = -(w(i) + w(i+1)) l^2 / 4, then each span as a simply
// supported span under its load and its end moments.
class ThreeMomentBeam {
public:
    ThreeMomentBeam(double l, std::vector<double> W) : l_(l), w_(std::move(W)), m_(w_.size() + 1)
    {
        const int n = static_cast<int>(w_.size());
        // Thomas algorithm on the interior supports 1..n-1.
        std::vector<double> c(n + 1), d(n + 1);
        for (int i = 1; i < n; ++i) {
            const double rhs = -(w_[i - 1] + w_[i]) * l * l / 4;
            const double b = 4 - (i > 1 ? c[i - 1] : 0);
            c[i] = 1 / b;
            d[i] = (rhs - (i > 1 ? d[i - 1] : 0)) / b;
        }
        for (int i = n - 1; i >= 1; --i) m_[i] = d[i] - c[i] * (i < n - 1 ? m_[i + 1] : 0);
    }

    int Spans() const { return static_cast<int>(w_.size()); }
    double SupportMoment(int i) const { return m_[i]; }

    // In span s (1-based) at local t.
    double Moment(int s, double t) const
    {
        return m_[s - 1] * (1 - t / l_) + m_[s] * t / l_ + w_[s - 1] * t * (l_ - t) / 2;
    }
    double Shear(int s, double t) const
    {
        return (m_[s] - m_[s - 1]) / l_ + w_[s - 1] * (l_ / 2 - t);
    }
    // Downward deflection times EI.
    double Deflection(int s, double t) const
    {
        const double l = l_;
        return w_[s - 1] * t * (l * l * l - 2 * l * t * t + t * t * t) / 24 +
               m_[s - 1] * t * (l - t) * (2 * l - t) / (6 * l) +
               m_[s] * t * (l * l - t * t) / (6 * l);
    }
    // Reaction of support i (0..n), upward.
    double Reaction(int i) const
    {
        const int n = Spans();
        double r = 0;
        if (i < n) r += Shear(i + 1, 0);
        if (i > 0) r -= Shear(i, l_);
        return r;
    }

private:
    double l_;
    std::vector<double> w_;
    std::vector<double> m_;
};
