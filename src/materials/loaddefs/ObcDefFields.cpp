#include "materials/loaddefs/ObcDefFields.h"

#include <charconv>

#include "model/text/Split.h"

void SplitDefField(const std::string& S, std::string& Head, std::string& Tail)
{
    SplitAtDoubleAt(S, Head, Tail);
}

void SplitDefChar(const std::string& S, char C, std::string& Head, std::string& Tail)
{
    SplitAtChar(S, C, Head, Tail);
}

bool ParseWholeNumber(const std::string& S, std::int64_t& Value)
{
    const char* first = S.data();
    const char* last = S.data() + S.size();
    if (first != last && *first == '+') ++first;
    if (first == last) return false;
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || end != last) return false;
    Value = v;
    return true;
}
