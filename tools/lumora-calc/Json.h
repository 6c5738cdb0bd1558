#pragma once
// The JSON text of lumora-calc: string escapes, numbers that read back to the same
// double, and the result record by its field names.

#include <ostream>
#include <string>
#include <string_view>

#include "analysis/common/WynikiObliczen.h"

// A JSON string literal of UTF-8 text; bytes that are no valid UTF-8 become U+FFFD.
void WriteJsonString(std::ostream& Out, std::string_view Text);
std::string JsonString(std::string_view Text);

// The shortest text that reads back to X; "null" for NaN and infinity, which JSON cannot
// hold.
void WriteJsonNumber(std::ostream& Out, double X);

// The record as a JSON object of every field by name, nested records as objects,
// arrays as arrays. Indent: the blanks before the object's own closing brace.
void WriteResultJson(std::ostream& Out, const TWynikiObliczen& R, int Indent);
