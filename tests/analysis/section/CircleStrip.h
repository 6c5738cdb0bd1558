#pragma once
// Reference values of the part of a circle between two horizontal lines, by numerical
// integration (Simpson's rule over the angle, y = R sin(phi), so the integrand is smooth).
// Independent of the closed forms the code uses.

#include <cmath>

struct CircleStrip {
    double A = 0;  // area
    double yc = 0; // centroid, measured from the circle's centre (upwards)
    double Iy = 0; // about the horizontal axis through the centroid
    double Iz = 0; // about the vertical axis of symmetry
    double Sy = 0; // first moment about that axis of the part above it
    double by = 0; // width at the centroid
    double Sz = 0; // first moment about z of the half on one side of z
    double U = 0;  // perimeter: the two arcs and the flats
};

// y_lo and y_hi measured from the centre, -R <= y_lo < y_hi <= R.
inline CircleStrip IntegrateCircleStrip(double R, double y_lo, double y_hi)
{
    auto integrate = [&](double lo, double hi, auto f) {
        const double p0 = std::asin(lo / R), p1 = std::asin(hi / R);
        const int n = 20000;
        const double dp = (p1 - p0) / n;
        double s = 0;
        for (int i = 0; i <= n; ++i) {
            const double p = p0 + i * dp;
            const double y = R * std::sin(p), w = 2 * R * std::cos(p);
            const double v = f(y, w) * R * std::cos(p);
            s += v * ((i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2));
        }
        return s * dp / 3;
    };
    CircleStrip c;
    c.A = integrate(y_lo, y_hi, [](double, double w) { return w; });
    c.yc = integrate(y_lo, y_hi, [](double y, double w) { return y * w; }) / c.A;
    const double J = integrate(y_lo, y_hi, [](double y, double w) { return y * y * w; });
    c.Iy = J - c.A * c.yc * c.yc;
    c.Iz = integrate(y_lo, y_hi, [](double, double w) { return w * w * w / 12; });
    const double yc = c.yc;
    c.Sy = integrate(yc, y_hi, [yc](double y, double w) { return (y - yc) * w; });
    c.by = 2 * std::sqrt(R * R - yc * yc);
    c.Sz = integrate(y_lo, y_hi, [](double, double w) { return w * w / 8; });
    const double p0 = std::asin(y_lo / R), p1 = std::asin(y_hi / R);
    c.U = 2 * R * (p1 - p0) + 2 * R * std::cos(p0) + 2 * R * std::cos(p1);
    return c;
}
