#pragma once
// Number texts of the section design's trace lines: fixed patterns with the unit
// conversions the lines use (values in SI units in, the printed unit out).

#include <string>

#include "model/text/NumberFormat.h"

inline std::string F1(double v) { return FormatFloat("0.0", v); }
inline std::string F2(double v) { return FormatFloat("0.00", v); }
inline std::string F3(double v) { return FormatFloat("0.000", v); }
inline std::string MPa(double pa) { return F2(pa / 1e6); }
inline std::string KNm(double nm) { return F2(nm / 1000); }
inline std::string Mm(double m) { return F2(m * 1000); }
inline std::string Cm2(double m2) { return F2(m2 * 1e4); }
inline std::string Cm3(double m3) { return F2(m3 * 1e6); }
inline std::string Cm4(double m4) { return F2(m4 * 1e8); }
