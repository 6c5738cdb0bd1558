#pragma once
// Loads drawn on a member given by two canvas points: a point force as a filled arrow with
// its %-markup label, and a distributed load as a trapezoid band with arrow heads and its
// two end values (beyond the band, or at its base line in the second form).
//
// Positions are fractions along the member from A towards B: Position/Length and those of
// the load band; its full ordinate is U(15) high. Angles in degrees, counterclockwise on the
// screen; a band follows the member's slope when FollowMember is set. The routines put back
// the pen, brush and font colours they change.

#include <string>

#include "render/drawing/Canvas.h"
#include "render/drawing/LoadBand.h"

void RysujSileSkupiona(Canvas& C, TPoint A, TPoint B, double Length, double Position,
                       const std::string& Label, double Angle, TColor Color);
void RysujObcTrapez(Canvas& C, TPoint A, TPoint B, int Offset, const TLoadBand& Band,
                    unsigned char Decimals, double Angle, bool FollowMember, TColor Color);
void RysujObcTrapez2(Canvas& C, TPoint A, TPoint B, int Offset, const TLoadBand& Band,
                     unsigned char Decimals, double Angle, bool FollowMember, TColor Color);
