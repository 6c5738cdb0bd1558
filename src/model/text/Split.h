#pragma once
// Splitting texts at the separators the program uses: "@@" between a label and its value,
// CR LF between lines, TAB between columns. In every function the separator belongs to
// neither part, and without a separator Head is S and Tail is empty. S is taken by value,
// so Head or Tail may be the very string passed as S.

#include <string>

// Only the first "@" decides: it splits when the character after it is also "@".
// "Długość@@l = 3.00 m" -> "Długość", "l = 3.00 m"; "a@b@@c" is not split.
void SplitAtDoubleAt(std::string S, std::string& Head, std::string& Tail);
// The copy kept with the report-line types; behaves exactly as SplitAtDoubleAt.
void SplitAtDoubleAt2(std::string S, std::string& Head, std::string& Tail);

void SplitAtCRLF(std::string S, std::string& Head, std::string& Tail); // first CR LF pair
void SplitAtTab(std::string S, std::string& Head, std::string& Tail);  // first TAB
void SplitAtChar(std::string S, char C, std::string& Head, std::string& Tail);
void SplitAtAt(std::string S, std::string& Head, std::string& Tail); // first "@"
// First occurrence of Sep; an empty Sep splits nothing.
void SplitAtStr(std::string S, const std::string& Sep, std::string& Head, std::string& Tail);
