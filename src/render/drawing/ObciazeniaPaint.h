#pragma once
// Loads drawn on a member given by two canvas points: a point force as a filled arrow with
// its %-markup label, and a distributed load as a trapezoid band with arrow heads and its
// two end values (beyond the band, or at its base line in the second form).
//
// Positions are fractions along the member from A towards B: Position/Length, From/Length,
// To/Length. q1 is the load at From, q2 at To, qMax the load drawn at the full ordinate
// height U(15) (qMax = 0: both ordinates full). Angles in degrees, counterclockwise on the
// screen; a band follows the member's slope when FollowMember is set. The routines put back
// the pen, brush and font colours they change.

#include <string>

#include "render/drawing/Canvas.h"

void RysujSileSkupiona(Canvas& C, TPoint A, TPoint B, double Length, double Position,
                       const std::string& Label, double Angle, TColor Color);
void RysujObcTrapez(Canvas& C, TPoint A, TPoint B, int Offset, double Length, double From,
                    double To, double q1, double q2, double qMax, unsigned char Decimals,
                    double Angle, bool FollowMember, TColor Color);
void RysujObcTrapez2(Canvas& C, TPoint A, TPoint B, int Offset, double Length, double From,
                     double To, double q1, double q2, double qMax, unsigned char Decimals,
                     double Angle, bool FollowMember, TColor Color);
