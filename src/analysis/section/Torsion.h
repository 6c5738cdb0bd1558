#pragma once
// Torsion constants of timber sections (rectangles, up to five rectangles, round
// sections flattened on one or both sides) and the area of a round section cut by a
// straight line. Pure functions; any consistent length unit.
//
// Degenerate input (a zero or negative side, a flat that removes the whole section)
// gives 0, never a non-finite number; the callers refuse such sections beforehand.

// Straight line through (x0, y0) and (x1, y1) evaluated at x; (y0 + y1)/2 when x1 == x0.
double InterpolujLiniowo(double x0, double y0, double x1, double y1, double x);

// Linear interpolation in a table of n + 1 points: the first interval i (0 .. n-1)
// with X[i] <= x <= X[i+1]. Returns false (and leaves y untouched) when no interval
// holds x.
bool InterpolujTablice(const double* X, int n, const double* Y, double x, double& y);

// Coefficients of W_t = alpha*h*b^2 and I_t = beta*h*b^3 of a rectangle, by the ratio
// of its longer to its shorter side. 0 for a rectangle with a side <= 0.
double TorsionAlfa(double s1, double s2);
double TorsionBeta(double s1, double s2);

// I_t of one rectangle.
double TorsionConstRect(double s1, double s2);

// I_t and W_t of a section of up to five rectangles; rectangle 1 always counts, the
// others only when the product of their sides is positive (pass 0, 0 when unused).
double TorsionConstRects(double b1, double h1, double b2, double h2, double b3, double h3,
                         double b4, double h4, double b5, double h5);
double TorsionModulusRects(double b1, double h1, double b2, double h2, double b3, double h3,
                           double b4, double h4, double b5, double h5);

// W_t and I_t of a circle of diameter D flattened by the depth a on one side
// (TwoSided false) or on two opposite sides (TwoSided true).
double TorsionModulusRound(bool TwoSided, double D, double a);
double TorsionConstRound(bool TwoSided, double D, double a);

// Area of the part of a circle of diameter D lying within the height h from one edge.
double PolePrzekrojuOkraglego(double D, double h);
