#pragma once
// Capacity formulas of one dowel-type fastener (PN-B-03150): lateral capacities of
// timber-timber joints (7.3.1 a..k) and steel-timber joints (7.3.2 a..l), axial
// capacities of nails (7.4.3 a..c) and screws (7.8.3 a), and the tensile capacity of a
// bolt to PN-90/B-03200.
//
// Arguments in SI units: embedding and withdrawal strengths in Pa (f3,d in N/m),
// thicknesses, lengths and d in m, the yield moment M_y,d in N·m; results in N. Each
// function writes one trace line per mode, "Rd = <kN, 0.00> kN (wg 7.3.1.a)", in the
// order of the modes, and returns the smallest. The formulas expect the positive inputs
// that the fastener calculation has checked; they do not check them again. A mode whose
// value is not finite (inputs outside the formulas' range) is traced as such and makes
// the function return NaN, so the caller never takes the smallest of the others.

#include <string>

#include "model/record/CalcTrace.h"

// Smallest of four or six values.
double Min4(double A, double B, double C, double D);
double Min6(double A, double B, double C, double D, double E, double F);

// Single shear; member 1 on the head side (t1), member 2 (t2). Modes 7.3.1 a..f.
double NosnoscDrewnoDrewno1(CalcTrace& Trace, double fh1d, double t1, double fh2d, double t2,
                            double d, double Myd);
// Double shear; outer members t1, middle member t2. Modes 7.3.1 g, h, j, k.
double NosnoscDrewnoDrewno2(CalcTrace& Trace, double fh1d, double t1, double fh2d, double t2,
                            double d, double Myd);

// Steel-timber, one outer plate: thin plate (7.3.2 a, b) and thick plate (c, d).
double NosnoscStalDrewnoCienka(CalcTrace& Trace, double fhd, double t1, double d, double Myd);
double NosnoscStalDrewnoGruba(CalcTrace& Trace, double fhd, double t1, double d, double Myd);
// Steel-timber, an inner plate (7.3.2 e, f, g).
double NosnoscStalDrewnoWewn(CalcTrace& Trace, double fhd, double t1, double d, double Myd);
// Steel-timber, two outer plates: thin (7.3.2 h, j) and thick (k, l).
double NosnoscStalDrewnoDwieCienkie(CalcTrace& Trace, double fhd, double t, double d, double Myd);
double NosnoscStalDrewnoDwieGrube(CalcTrace& Trace, double fhd, double t, double d, double Myd);

// Withdrawal of nails: 7.4.3 a alone; a and b (t: thickness of the head-side member);
// a and c.
double NosnoscOsiowaA(CalcTrace& Trace, double f1d, double d, double lef);
double NosnoscOsiowaAB(CalcTrace& Trace, double f1d, double f2d, double d, double lef, double t);
double NosnoscOsiowaAC(CalcTrace& Trace, double f1d, double f2d, double d, double lef);
// Withdrawal of a screw, 7.8.3 a: f3,d (l_ef − d).
double NosnoscOsiowaWkretu(CalcTrace& Trace, double f3d, double lef, double d);

// Stress area A_s (m²) of a bolt of diameter d (m), by the diameter in whole mm: M10, M12,
// M16, M20, M24, M30. Any other diameter gives -1 (see BoltStressAreaKnown).
double PoleCzynneSruby(double d);
bool BoltStressAreaKnown(double d);

// Bolt property classes 0..6: "3.6", "4.6", "4.8", "5.6", "5.8", "6.6", "6.8". An index
// outside 1..6 takes class "3.6". R_e and R_m in Pa.
const char* BoltClassText(int ClassIndex);
double BoltRe(int ClassIndex);
double BoltRm(int ClassIndex);
// True for 0..6.
bool BoltClassValid(int ClassIndex);

// Tensile capacity S_Rt = min(0.65 R_m A_s, 0.85 R_e A_s) in N, with both trace lines.
double NosnoscSrubyNaRozciaganie(CalcTrace& Trace, int ClassIndex, double d);
