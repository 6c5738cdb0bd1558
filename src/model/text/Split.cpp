/*
 * Cuts a text in two at the first separator. The public functions differ only in how they find the
 * position; SplitAt does the cutting for them all, with npos meaning that nothing was found.
 */
#include "model/text/Split.h"

#include <utility>

namespace {

void SplitAt(const std::string& S, std::string::size_type At, std::string::size_type SepLen,
             std::string& Head, std::string& Tail)
{
    // Both parts are built before either is assigned, so Head or Tail may be S itself.
    std::string head = At == std::string::npos ? S : S.substr(0, At);
    std::string tail = At == std::string::npos ? std::string() : S.substr(At + SepLen);
    Head = std::move(head);
    Tail = std::move(tail);
}

} // namespace

void SplitAtDoubleAt(std::string S, std::string& Head, std::string& Tail)
{
    auto at = S.find('@');
    // A lone "@", also one at the very end, counts as no separator.
    if (at != std::string::npos && (at + 1 >= S.size() || S[at + 1] != '@')) at = std::string::npos;
    SplitAt(S, at, 2, Head, Tail);
}

void SplitAtDoubleAt2(std::string S, std::string& Head, std::string& Tail)
{
    SplitAtDoubleAt(S, Head, Tail);
}

void SplitAtCRLF(std::string S, std::string& Head, std::string& Tail)
{
    const auto at = S.find("\r\n");
    SplitAt(S, at, 2, Head, Tail);
}

void SplitAtTab(std::string S, std::string& Head, std::string& Tail)
{
    SplitAtChar(S, '\t', Head, Tail);
}

void SplitAtChar(std::string S, char C, std::string& Head, std::string& Tail)
{
    const auto at = S.find(C);
    SplitAt(S, at, 1, Head, Tail);
}

void SplitAtAt(std::string S, std::string& Head, std::string& Tail)
{
    SplitAtChar(S, '@', Head, Tail);
}

void SplitAtStr(std::string S, const std::string& Sep, std::string& Head, std::string& Tail)
{
    // find would report an empty Sep at position 0 and leave Head empty.
    const auto at = Sep.empty() ? std::string::npos : S.find(Sep);
    SplitAt(S, at, Sep.size(), Head, Tail);
}
