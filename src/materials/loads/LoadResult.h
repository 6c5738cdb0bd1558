#pragma once
// The answer of a snow or wind load function: a finite load, or the reason why the inputs
// give none. Callers show Error (a Polish sentence) in their message box or write it as a
// trace line; they never use Value when Error is set.

#include <string>

struct TLoadResult {
    double Value = 0.0; // kN/m²; 0 when Error is set
    std::string Error;  // empty for a valid load

    bool Ok() const { return Error.empty(); }
};
