#pragma once
// The JSON text of lumora-calc: string escapes, numbers that read back to the same
// double, and the result record by its field names.

#include <string>
#include <string_view>

#include "analysis/common/WynikiObliczen.h"

// A JSON string literal of UTF-8 text; bytes that are no valid UTF-8 become U+FFFD.
std::string JsonString(std::string_view Text);

// The shortest text that reads back to X; "null" for NaN and infinity, which JSON cannot
// hold.
std::string JsonNumber(double X);

// The record as a JSON object of every field by name, nested records as objects,
// arrays as arrays. Indent: the blanks before the object's own closing brace.
std::string ResultJson(const TWynikiObliczen& R, int Indent);
