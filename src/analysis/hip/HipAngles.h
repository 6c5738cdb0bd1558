#pragma once
// Angles of a hip or valley rafter over a right-angled corner of the building, from the
// slopes of the two roof planes. Angles in and out in degrees. The slopes are meant to
// lie strictly between 0 and 90 degrees; the rafter calculation refuses any other.

// Slope of the hip or valley line between two roof planes of the same slope (the line
// runs at 45° to the eaves in plan): atan(tan(Slope)/√2).
double KatNachyleniaNaroza(double Slope);

// Slope of the hip or valley line between roof planes of slopes SlopeA and SlopeB:
// atan(1/√(cot²A + cot²B)). Symmetric in its arguments; a flat side (slope 0) gives 0,
// the line then being the eaves of the other side.
double KatNachyleniaNaroza2(double SlopeB, double SlopeA);

// Bevel angle θ of the section: the angle to the horizontal at which a roof plane of
// slope Slope cuts the section plane perpendicular to a hip of equal slopes, i.e. the
// angle of the bevelled top faces of a hip rafter. Exactly 0 for Slope 0, otherwise
// 90° − atan(1/sin β) with β = atan(tan(Slope)/√2).
double KatPomocniczyNaroza(double Slope);
