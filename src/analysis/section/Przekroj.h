#pragma once
// Section design (element kind 0) and the column (element kind 9): section values,
// design strengths, stresses, stability factors and utilisation ratios of one timber
// cross-section, written into the result and, step by step, into the trace. Whether a
// check holds is left to the report, which compares the stored values.
//
// Status returned: 0 done; 1 a built-up section (shapes 4 to 6) checked for shear at a
// notched support; 3 input that makes the calculation impossible (unknown timber class,
// impossible section, ...), with the reason as a trace line. With a status other than 0
// the result keeps what it held except, for status 1, the class record and the section
// values. The element's blocks are only read.

#include <cstdint>

#include "model/record/CalcTrace.h"
#include "model/record/ElementRec.h"

#include "materials/timber/Timber03150.h"

#include "analysis/common/WynikiObliczen.h"

// Lines may be null: then no line is written and everything else is computed alike.
// Timber is the timber classes service the class and its design values come from.
std::uint8_t ObliczPrzekroj(CalcTrace* Lines, const TParametryObliczen& Par,
                            const TDaneDodatkowe& Extra, TWynikiObliczen& Result,
                            const Timber03150Service& Timber);

// The column: the check is compression, or compression with bending when a moment is
// given; the buckling lengths are the coefficients MuY, MuZ times the column's height
// (Par.Span).
std::uint8_t ObliczSlup(CalcTrace* Lines, const TParametryObliczen& Par,
                        const TDaneWyboczenia& Buckling, const TDaneDodatkowe& Extra,
                        TWynikiObliczen& Result, const Timber03150Service& Timber);

// The entry points as every other kind has them: the trace by reference.
inline std::uint8_t ObliczPrzekroj(CalcTrace& Lines, const TParametryObliczen& Par,
                                   const TDaneDodatkowe& Extra, TWynikiObliczen& Result,
                                   const Timber03150Service& Timber)
{
    return ObliczPrzekroj(&Lines, Par, Extra, Result, Timber);
}
inline std::uint8_t ObliczSlup(CalcTrace& Lines, const TParametryObliczen& Par,
                               const TDaneWyboczenia& Buckling, const TDaneDodatkowe& Extra,
                               TWynikiObliczen& Result, const Timber03150Service& Timber)
{
    return ObliczSlup(&Lines, Par, Buckling, Extra, Result, Timber);
}
