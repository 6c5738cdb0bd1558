#include "analysis/section/RoundSection.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
// Centroid of a quarter disc from its straight edge, in radii (4/(3*pi), as tabulated).
constexpr double kQuarterCentroid = 0.4244;
constexpr int kStrips = 50;

// Two flats count as equal when they agree to seven decimals.
bool SameFlat(double a1, double a2)
{
    char t1[64], t2[64];
    std::snprintf(t1, sizeof t1, "%.7f", a1);
    std::snprintf(t2, sizeof t2, "%.7f", a2);
    return std::strcmp(t1, t2) == 0;
}

struct StripSums {
    double m = 0; // first moment about z of the strips
    double a = 0; // area of the strips
};

// Strips of depth (height/50) starting at the distance v0 from the circle's outline;
// x = half width of the circle at the distance v; left-end rule.
StripSums Strips(double D, double v0, double height)
{
    StripSums s;
    const double dv = std::fabs(height) / kStrips;
    for (int k = 0; k < kStrips; ++k) {
        const double v = v0 + k * dv;
        const double x = std::sqrt(std::max(v * (D - v), 0.0));
        s.m += dv * x * x / 2;
        s.a += dv * x;
    }
    return s;
}

// First moment about the centroidal axis, and the chord there, of the part of the
// section between that axis and the round edge, when the centroid lies the distance
// `depth` from that edge and nothing is cut from that side.
void ShearAtAxis(double D, double depth, double& Sy, double& by)
{
    const TCircularSegment s = CircularSegmentProps(D, depth);
    Sy = s.A * s.e;
    by = s.c;
}

void Finish(double V1, double V2, TRoundSection& o)
{
    o.tau1 = (o.by > 0 && o.Iy > 0) ? V1 * o.Sy / (o.by * o.Iy) : 0;
    o.tau2 = (o.hz > 0 && o.Iz > 0) ? V2 * o.Sz / (o.hz * o.Iz) : 0;
}

void Whole(double D, double V1, double V2, TRoundSection& o)
{
    o.A = kPi * D * D / 4;
    o.U = kPi * D;
    o.Iy = o.Iz = kPi * D * D * D * D / 64;
    o.Wy = o.Wz = kPi * D * D * D / 32;
    o.Sy = o.Sz = D * D * D / 12;
    o.by = D;
    o.hz = D;
    o.tau1 = V1 * o.Sy / (o.Iy * D);
    o.tau2 = V2 * o.Sz / (o.Iz * D);
}

void OneFlat(double D, double a, double V1, double V2, TRoundSection& o)
{
    const double R = D / 2;
    const double A0 = kPi * D * D / 4;
    const double I0 = kPi * D * D * D * D / 64;
    const double hr = D - a;
    const double ratio = hr / D;
    if (ratio == 0.5) {
        const double yc = 2 * D / (3 * kPi); // centroid from the flat
        o.A = kPi * D * D / 8;
        o.U = D + kPi * R;
        o.Iy = 0.10975696064646578 * R * R * R * R;
        o.Iz = kPi * D * D * D * D / 128;
        o.Wy = o.Iy / std::max(R - yc, yc);
        o.Wz = o.Iz / R;
        o.Sz = (o.A / 2) * kQuarterCentroid * R;
        o.hz = R;
        ShearAtAxis(D, R - yc, o.Sy, o.by);
        Finish(V1, V2, o);
        return;
    }
    const StripSums st = Strips(D, std::min(a, hr), R - a);
    const double q = A0 / 4;
    if (ratio > 0.5) {
        const TCircularSegment s = CircularSegmentProps(D, a);
        const double ys = R - a + s.e;
        o.A = A0 - s.A;
        o.U = s.c + kPi * D - R * s.Theta;
        const double O = s.A * ys / o.A; // shift of the centroid away from the flat
        o.Iy = A0 * O * O + I0 - (s.A * (ys + O) * (ys + O) + s.I);
        o.Iz = I0 - s.Iz;
        o.Wy = o.Iy / std::max(R - O, R + O - a);
        o.Wz = o.Iz / R;
        o.hz = hr;
        const double xbar = (kQuarterCentroid * R * q + st.m) / (q + st.a);
        o.Sz = (o.A / 2) * xbar;
        ShearAtAxis(D, R - O, o.Sy, o.by);
    } else {
        // What is left is the circular segment of height hr.
        const TCircularSegment s = CircularSegmentProps(D, hr);
        o.A = s.A;
        o.Iy = s.I;
        o.Iz = s.Iz;
        o.U = s.c + R * s.Theta;
        o.Wy = o.Iy / std::max(s.e, hr - s.e);
        o.Wz = s.c > 0 ? o.Iz / (s.c / 2) : 0;
        o.hz = hr;
        const double xbar = (kQuarterCentroid * R * q - st.m) / (q - st.a);
        o.Sz = (o.A / 2) * xbar;
        ShearAtAxis(D, hr - s.e, o.Sy, o.by);
    }
    Finish(V1, V2, o);
}

void TwoEqualFlats(double D, double a, double V1, double V2, TRoundSection& o)
{
    const double R = D / 2;
    const double A0 = kPi * D * D / 4;
    const double I0 = kPi * D * D * D * D / 64;
    const TCircularSegment s = CircularSegmentProps(D, a);
    const double ys = R - a + s.e;
    o.A = A0 - 2 * s.A;
    o.U = 2 * kPi * R - D * s.Theta + 2 * s.c;
    o.Iy = I0 - 2 * (s.A * ys * ys + s.I);
    o.Iz = I0 - 2 * s.Iz;
    o.Wy = o.Iy / ((D - 2 * a) / 2);
    o.Wz = o.Iz / R;
    const double ybar = ((2 * D / (3 * kPi)) * A0 / 2 - s.A * ys) / (A0 / 2 - s.A);
    o.Sy = (o.A / 2) * ybar;
    o.by = D;
    o.hz = D - 2 * a;
    const StripSums st = Strips(D, a, R - a);
    o.Sz = (o.A / 2) * st.m / st.a;
    Finish(V1, V2, o);
}

void TwoFlats(double D, double a1, double a2, double V1, double V2, TRoundSection& o)
{
    const double R = D / 2;
    const double A0 = kPi * D * D / 4;
    const double I0 = kPi * D * D * D * D / 64;
    const TCircularSegment s1 = CircularSegmentProps(D, a1); // top
    const double y1 = R - a1 + s1.e;                         // above the centre
    const TCircularSegment s2 = CircularSegmentProps(D, a2); // bottom
    const double y2 = R - a2 + s2.e;                         // below the centre
    o.A = A0 - s1.A - s2.A;
    const double yc = (-s1.A * y1 + s2.A * y2) / o.A; // centroid above the centre
    o.U = kPi * D - R * s1.Theta - R * s2.Theta + s1.c + s2.c;
    o.Iy = I0 + A0 * yc * yc - (s1.I + s1.A * (y1 - yc) * (y1 - yc)) -
           (s2.I + s2.A * (y2 + yc) * (y2 + yc));
    o.Iz = I0 - s1.Iz - s2.Iz;
    o.Wy = o.Iy / std::max(R - a1 - yc, R - a2 + yc);
    if (a1 >= R)
        o.Wz = o.Iz / (s1.c / 2);
    else if (a2 >= R)
        o.Wz = o.Iz / (s2.c / 2);
    else
        o.Wz = o.Iz / R;
    o.hz = D - a1 - a2;
    // Part between the centroidal axis and the bottom flat: the circle's segment below
    // the axis less the bottom cap.
    const TCircularSegment below = CircularSegmentProps(D, R + yc);
    o.Sy = below.A * below.e - s2.A * (y2 + yc);
    o.by = below.c;
    double xbar;
    if ((a1 >= R) != (a2 >= R)) {
        const StripSums st = Strips(D, std::min(a1, a2), D - a1 - a2);
        xbar = st.m / st.a;
    } else {
        const StripSums t1 = Strips(D, a1, R - a1);
        const StripSums t2 = Strips(D, a2, R - a2);
        xbar = (t1.m + t2.m) / (t1.a + t2.a);
    }
    o.Sz = (o.A / 2) * xbar;
    Finish(V1, V2, o);
}

} // namespace

TCircularSegment CircularSegmentProps(double D, double a)
{
    TCircularSegment s;
    if (!(D > 0) || !(a > 0)) return s;
    const double R = D / 2;
    a = std::min(a, D);
    const double th = 2 * std::acos(std::clamp((R - a) / R, -1.0, 1.0));
    const double R4 = R * R * R * R;
    s.Theta = th;
    s.A = R * R * (th - std::sin(th)) / 2;
    s.c = 2 * R * std::sin(th / 2);
    s.e = s.c * s.c * s.c / (12 * s.A) - R * std::cos(th / 2);
    const double oneMinusCos = 1 - std::cos(th);
    s.I = R4 / 16 * (2 * th - std::sin(2 * th)) -
          R4 * oneMinusCos * oneMinusCos * oneMinusCos / (9 * (th - std::sin(th)));
    s.Iz = R4 / 48 * (6 * th - 8 * std::sin(th) + std::sin(2 * th));
    return s;
}

bool RoundFlatSectionProps(bool TwoSided, double D, double a, TRoundFlat& out)
{
    out = TRoundFlat{};
    a = std::max(a, 0.0);
    if (!(D > 0)) return false;
    if (TwoSided ? !(2 * a < D) : !(a < D)) return false;
    const double R = D / 2;
    const double A0 = kPi * D * D / 4;
    const double I0 = kPi * D * D * D * D / 64;
    const TCircularSegment s = CircularSegmentProps(D, a);
    if (TwoSided) {
        out.A = A0 - 2 * s.A;
        out.e = R - a;
        out.Iy = I0 - 2 * ((R - a + s.e) * (R - a + s.e) * s.A + s.I);
        out.Iz = I0 - 2 * s.Iz;
        out.Wy = out.Iy / (R - a);
        out.Wz = out.Iz / R;
        return true;
    }
    if (a > R) {
        // A flat past the centre leaves the circular segment of height D - a. Its own
        // values equal the circle less the cap, without subtracting nearly equal numbers
        // (a thin remainder would otherwise come out with a negative I_y).
        const TCircularSegment rest = CircularSegmentProps(D, D - a);
        out.A = rest.A;
        out.e = (D - a) - rest.e;
        out.Iy = rest.I;
        out.Iz = rest.Iz;
        out.Wy = out.Iy / std::max(out.e, rest.e);
        out.Wz = out.Iz / (s.c / 2);
        return true;
    }
    out.A = A0 - s.A;
    out.e = out.A > 0 ? (A0 * R - (D - a + s.e) * s.A) / out.A : 0;
    const double dc = out.e - R;
    const double ds = (R - a + s.e) - dc;
    out.Iy = dc * dc * A0 + I0 - s.I - ds * ds * s.A;
    out.Iz = I0 - s.Iz;
    out.Wy = out.Iy / std::max(out.e, D - a - out.e);
    out.Wz = a <= R ? out.Iz / R : out.Iz / (s.c / 2);
    return true;
}

bool RoundSectionProps(double D, double a1, double a2, double V1, double V2, TRoundSection& out)
{
    out = TRoundSection{};
    a1 = std::max(a1, 0.0);
    a2 = std::max(a2, 0.0);
    if (!(D > 0)) return false;
    if (a1 == 0 && a2 == 0) {
        Whole(D, V1, V2, out);
        return true;
    }
    if (a1 == 0 || a2 == 0) {
        const double a = std::max(a1, a2);
        if (!(a < D)) return false;
        OneFlat(D, a, V1, V2, out);
        return true;
    }
    if (SameFlat(a1, a2)) {
        if (!(a1 < D / 2)) return false;
        TwoEqualFlats(D, a1, V1, V2, out);
        return true;
    }
    if (!(a1 + a2 < D)) return false;
    TwoFlats(D, a1, a2, V1, V2, out);
    return true;
}

bool RoundSectionWhole(double D, double a1, double a2, double V1, double V2, TRoundSection& out)
{
    return RoundSectionProps(D, a1, a2, V1, V2, out);
}

bool RoundSectionOneFlat(double D, double a1, double a2, double V1, double V2, TRoundSection& out)
{
    return RoundSectionProps(D, a1, a2, V1, V2, out);
}

bool RoundSectionTwoFlats(double D, double a1, double a2, double V1, double V2,
                          TRoundSection& out)
{
    return RoundSectionProps(D, a1, a2, V1, V2, out);
}
