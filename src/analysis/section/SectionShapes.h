#pragma once
// Section values of the ten section shapes of the section design and the column, with
// the effective second moments of members joined by mechanical fasteners (gamma method)
// and the torsion constants. Pure: dimensions in m, moduli in Pa, slip modulus in N/m.

#include <string>

// Section shapes, as the element stores them.
enum TSectionShape : int {
    kShapeRect = 1,      // one rectangle b x h
    kShapeDouble = 2,    // two rectangles side by side, not joined
    kShapeSpaced = 3,    // two rectangles at a gap a, joined by packings
    kShapeTee = 4,       // web b x h with an upper member b1 x h1
    kShapeI1 = 5,        // upper b1 x h1, web b x h, lower b3 x h3
    kShapeI2 = 6,        // web with side pieces flush with its top and bottom
    kShapeRound = 7,     // round, diameter D = h
    kShapeHalfRound = 8, // round with a flat at D/2
    kShapeOneFlat = 9,   // round with one flat of height c
    kShapeTwoFlats = 10, // round with two flats of height c
};

struct TSectionGeometry {
    int Shape = kShapeRect;
    double b = 0, h = 0;   // single or middle member; h is the diameter of round shapes
    double b1 = 0, h1 = 0; // upper member (4, 5) or each upper side piece (6)
    double b3 = 0, h3 = 0; // lower member (5) or each lower side piece (6)
    double a = 0;          // clear gap of shape 3 (packing thickness)
    double l1 = 0;         // packing spacing of shape 3
    double c = 0;          // flat height of shapes 9 and 10
    double s = 0;          // fastener spacing of shapes 4 to 6
    double l = 0;          // span used by the gamma method
};

// Parts 1..3 (index 0..2) of a member joined by fasteners, about one axis.
struct TGammaParts {
    double A[3] = {0, 0, 0};
    double I[3] = {0, 0, 0};
    double gamma[3] = {0, 1, 0};
    double a[3] = {0, 0, 0}; // distance of the part's centroid from the neutral axis
    double d[3] = {0, 0, 0}; // depth of the part in the bending direction
};

struct TSectionProps {
    double A = 0, Iy = 0, Iz = 0, Wy = 0, Wz = 0;
    bool HasWy = false, HasWz = false; // false: the shape leaves the modulus unset
    double Depth = 0;
    bool BuiltUp = false;       // shapes 3 to 6
    TGammaParts PartsY, PartsZ; // shapes 4 to 6 about y; shapes 3 and 6 about z
    double Iyef = 0, Izef = 0;
    double a2 = 0; // offset of the web from the neutral axis (4 to 6)
    double Jtor = 0, Wtor = 0;
    double Eta = 0; // 1/(3*alpha) of the rectangle b x h (shapes 1, 2)
};

// Fills the section values of g. E005 and K (slip modulus of one fastener, N/m) serve the
// gamma method of shapes 3 to 6. Returns false with the reason (a trace line) when the
// dimensions make the shape impossible.
bool ComputeSectionProps(const TSectionGeometry& g, double E005, double K, TSectionProps& p,
                         std::string& reason);

// Effective gamma factor of a part of area A joined at spacing s (m) by fasteners of slip
// modulus K (N/m) over the span l (m).
double GammaFactor(double E005, double A, double s, double l, double K);
