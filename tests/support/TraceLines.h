#pragma once
// Lines of a calculation's trace, looked for whole or by their start.

#include <algorithm>
#include <string>

#include "model/record/CalcTrace.h"

inline bool HasLine(const CalcTrace& T, const std::string& Line)
{
    return std::find(T.Lines().begin(), T.Lines().end(), Line) != T.Lines().end();
}

inline bool HasLineStarting(const CalcTrace& T, const std::string& Start)
{
    return std::any_of(T.Lines().begin(), T.Lines().end(),
                       [&](const std::string& L) { return L.starts_with(Start); });
}
