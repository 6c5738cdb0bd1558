#include "materials/loaddefs/ObcDefFields.h"

#include <charconv>

void SplitDefField(const std::string& S, std::string& Head, std::string& Tail) {
    const std::size_t at = S.find('@');
    if (at != std::string::npos && at + 1 < S.size() && S[at + 1] == '@') {
        Head = S.substr(0, at);
        Tail = S.substr(at + 2);
    } else {
        Head = S;
        Tail.clear();
    }
}

void SplitDefChar(const std::string& S, char C, std::string& Head, std::string& Tail) {
    const std::size_t at = S.find(C);
    if (at != std::string::npos) {
        Head = S.substr(0, at);
        Tail = S.substr(at + 1);
    } else {
        Head = S;
        Tail.clear();
    }
}

bool ParseWholeNumber(const std::string& S, std::int64_t& Value) {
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
