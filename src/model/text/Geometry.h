#pragma once
// A little plane geometry for the drawings and their hit tests.

struct TPointD {
    double X = 0.0;
    double Y = 0.0;
};

// Integer (pixel) point.
struct TPoint {
    int X = 0;
    int Y = 0;
};

void SetPointD(TPointD& P, double X, double Y);

// P turned about Centre by Angle (radians); with y pointing down the turn is
// anticlockwise on the screen. Q may be P itself.
void RotatePointD(const TPointD& Centre, const TPointD& P, TPointD& Q, double Angle);

// Whether P lies within Tol pixels of the segment from A to B and within its x range (its
// y range when the segment is vertical); the bounds count as inside.
bool PointNearLine(TPoint P, TPoint B, TPoint A, int Tol);
