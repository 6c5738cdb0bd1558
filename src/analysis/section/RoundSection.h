#pragma once
// Section values of round timber: a whole circle, a circle with one straight flat and a
// circle with two parallel flats, and the largest shear stresses of such a section.
// Axes: the flats are horizontal; y is the horizontal centroidal axis (parallel to the
// flats), z the vertical axis of symmetry. A flat height is the depth of the cut-off cap
// measured from the circle's outline. Pure functions; any consistent units.

// Circular segment of height a cut from a circle of diameter D. a <= 0 gives zeros,
// a >= D the whole circle.
struct TCircularSegment {
    double Theta = 0; // central angle
    double A = 0;     // area
    double e = 0;     // distance of the centroid from the chord
    double c = 0;     // chord
    double I = 0;     // about its own centroidal axis parallel to the chord
    double Iz = 0;    // about its axis of symmetry
};
TCircularSegment CircularSegmentProps(double D, double a);

// Circle flattened by a on one side (TwoSided false) or on both sides (true).
// e: one side, the distance of the centroid from the round edge opposite the flat;
// two sides, the half height.
struct TRoundFlat {
    double Iy = 0, Iz = 0, Wy = 0, Wz = 0, A = 0, e = 0;
};
// False (outputs zero) when the flats leave no section or D <= 0.
bool RoundFlatSectionProps(bool TwoSided, double D, double a, TRoundFlat& out);

struct TRoundSection {
    double A = 0;  // area
    double U = 0;  // perimeter (arcs plus flats)
    double Sy = 0; // first moment about y of the part beyond y
    double Sz = 0; // first moment about z of the half beyond z
    double Iy = 0, Iz = 0, Wy = 0, Wz = 0;
    double by = 0;   // width of the section at y
    double hz = 0;   // height of the section along z
    double tau1 = 0; // largest shear stress of V1 acting along z: V1*Sy/(by*Iy)
    double tau2 = 0; // largest shear stress of V2 acting along y: V2*Sz/(hz*Iz)
};

// Round section of diameter D with the top flat a1 and the bottom flat a2 (negative
// heights count as 0) under the shear forces V1 and V2. Returns false, with zeroed
// outputs, when the flats leave no section (a flat >= D, a1 + a2 >= D) or D <= 0.
bool RoundSectionProps(double D, double a1, double a2, double V1, double V2, TRoundSection& out);
// The whole circle, one flat and two flats by their own names; each passes arguments of
// another case on as RoundSectionProps does, so any of the four may be called.
bool RoundSectionWhole(double D, double a1, double a2, double V1, double V2, TRoundSection& out);
bool RoundSectionOneFlat(double D, double a1, double a2, double V1, double V2, TRoundSection& out);
bool RoundSectionTwoFlats(double D, double a1, double a2, double V1, double V2,
                          TRoundSection& out);
