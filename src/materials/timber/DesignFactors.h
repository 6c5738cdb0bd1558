#pragma once
// Factors of PN-B-03150 that the member checks need besides the strengths, and the
// names and descriptions of the load-duration and service classes.
//
// Codes: load duration 0 "stałe" .. 4 "chwilowe"; service classes 1, 2, 3 are 0, 1, 2.

#include <array>
#include <string>
#include <string_view>

// Partial factor of timber.
inline constexpr double GammaM = 1.3;

// Descriptions shown under the class choices ("\r" separates two lines).
extern const std::array<std::string_view, 3> OpisKlasyUzytkowania;
extern const std::array<std::string_view, 5> OpisKlasyObciazenia;

// k_mod and k_def by (load duration, service class); 0 for a code outside the tables.
double GetKmod(int Duration, int Service);
double GetKdef(int Duration, int Service);

// Name of a load-duration class; any other code leaves Text unchanged.
void KlasaObciazeniaName(int Duration, std::string& Text);

// Shear factor k_v of a beam notched at its support; lengths in m: h depth, h_ef depth
// left at the support, NotchRun horizontal length of the notch's slope, x distance from
// the reaction to the notch corner. h_ef >= h (no notch) gives 1. Input that makes the
// formula impossible (h <= 0, h_ef <= 0, NotchRun < 0, or a non-positive denominator)
// gives 0: the caller stops with status 3 for a k_v that is not > 0.
double GetKv(bool Solid, double h, double h_ef, double NotchRun, double x);

// k_c,90 for a load across the grain; lengths in mm: a distance of the loaded area from
// the member's end, l contact length, l1 clear distance to the next loaded area.
double GetKc90(double a, double l, double l1);

// η of built-up compression members; Flag: pieces joined by fasteners other than bolts.
// 0 for a duration code outside 0..4.
double GetEta(int Duration, bool Flag);

// Deflection limit in m. Value > 0: a limit in cm. Otherwise a code 0..-6 selecting
// span/150, /200, /250, /300, /350, /400, /500, times 1.5 when Renovated. A code below
// -6 is taken as -6, so the limit is never <= 0 for a positive span.
double GraniczneUgiecie(bool Renovated, double Value, double Span);

// Bending stress of a rectangle, 6·M/(b·h²), in the units given.
double SigmaZginania(double M, double b, double h);
