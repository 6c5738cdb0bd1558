#pragma once
// Material parameters of a dowel-type fastener in one timber member: k_90, the
// characteristic embedding strength and the yield moment, and the minimum anchorage.
//
// Fastener kinds (TDaneLacznika::FastenerKind): 1 bolt, 2 steel screw, 3 smooth nail in a
// pre-drilled hole, 4 smooth nail without pre-drilling, 5 ring or screw nail in a
// pre-drilled hole, 6 ring or screw nail without pre-drilling. d in mm throughout.

#include <cstdint>

inline constexpr int FastenerBolt = 1;
inline constexpr int FastenerScrew = 2;

bool IsSmoothNail(int Kind); // 3, 4
bool IsRingNail(int Kind);   // 5, 6
bool IsNail(int Kind);       // 3..6

// k_90 = 0.90 + 0.015 d in hardwood (class kind 1), else 1.35 + 0.015 d.
double FastenerK90(std::uint8_t ClassKind, double d);

// f_h,k in Pa for a member of density Rho (kg/m³). Bolts: 0.082 (1 − 0.01 d) ρ divided by
// k_90 sin²α + cos²α (α in degrees); screws and pre-drilled nails 0.082 (1 − 0.01 d) ρ;
// nails without pre-drilling 0.082 ρ d^−0.3. 0 for another kind.
double EmbeddingStrengthK(int Kind, double d, double Rho, double K90, double AlphaDeg);

// M_y,k in N·m. Bolts 0.8 f_u,k d³/6 with f_u,k = R_m of the bolt class; screws of 8 mm
// and more 0.8 · 300 MPa · d³/6, thinner screws 180 (0.9 d)^2.6 / 1000; nails
// 180 d^2.6 / 1000. 0 for another kind.
double YieldMomentK(int Kind, int BoltClass, double d);

// The minimum anchorage length in mm: lateral joints 4 d (screws), 8 d (smooth nails),
// 6 d (ring nails); axial joints 4 d, 12 d, 8 d. 0 for bolts and other kinds.
double MinAnchorage(int Kind, bool Axial, double d);
