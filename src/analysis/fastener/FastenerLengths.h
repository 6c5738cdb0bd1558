#pragma once
// Standard lengths of nails and wood screws for a diameter, for the length list of the
// fastener element.

#include <string>
#include <vector>

// Clears Strings and adds the nail lengths (whole mm, as texts) for the diameter d in mm,
// in table order. A diameter matches a row when 10·d and 10 times the row's diameter,
// each rounded to the nearest integer with halves to even, are equal (3.04 is row 3.0,
// 3.06 row 3.1). No matching row leaves Strings empty.
void DlugosciGwozdzi(std::vector<std::string>& Strings, double d);

// The same for wood screws.
void DlugosciWkretow(std::vector<std::string>& Strings, double d);
