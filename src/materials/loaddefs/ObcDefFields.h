#pragma once
// Field access shared by the definition readers and builders (not part of the API).

#include <cstdint>
#include <string>

// One "@@" split (the first "@" must be doubled, else the whole text is the head).
void SplitDefField(const std::string& S, std::string& Head, std::string& Tail);
// Cut at the first C.
void SplitDefChar(const std::string& S, char C, std::string& Head, std::string& Tail);
// A whole decimal number: optional sign and digits only.
bool ParseWholeNumber(const std::string& S, std::int64_t& Value);
