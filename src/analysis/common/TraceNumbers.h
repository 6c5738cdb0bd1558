#pragma once
// The number formats the calculations write their traces in, and the name of a load
// duration class there.

#include <string>

#include "model/text/NumberFormat.h"

#include "materials/timber/DesignFactors.h"

namespace tracefmt {

inline std::string F0(double X) { return FormatFloat("0.0", X); }
inline std::string F00(double X) { return FormatFloat("0.00", X); }
inline std::string F000(double X) { return FormatFloat("0.000", X); }

inline std::string DurationName(int Duration)
{
    std::string name;
    KlasaObciazeniaName(Duration, name);
    return name;
}

} // namespace tracefmt
