#include "project/ElementNames.h"

#include <unordered_map>
#include <unordered_set>

#include "model/record/Cp1250.h"

namespace {

char32_t SmallLetter(char32_t C)
{
    if (C >= 'A' && C <= 'Z') return C + 32;
    if (C >= 0xC0 && C <= 0xDE && C != 0xD7) return C + 32;
    // Latin Extended-A: pairs of capital and small, the capital even in the first and
    // third run, odd in the second and last.
    if ((C >= 0x100 && C <= 0x137) || (C >= 0x14A && C <= 0x177)) return C | 1;
    if ((C >= 0x139 && C <= 0x148) || (C >= 0x179 && C <= 0x17E)) return C % 2 ? C + 1 : C;
    if (C == 0x178) return 0xFF;
    return C;
}

// Name cut to at most Chars characters, never inside a UTF-8 sequence.
std::string CutChars(const std::string& Name, std::size_t Chars)
{
    std::size_t pos = 0, count = 0;
    char32_t cp = 0;
    while (count < Chars && NextUtf8(Name, pos, cp)) ++count;
    return Name.substr(0, pos);
}

} // namespace

std::string FoldNameCase(const std::string& Name)
{
    std::string out;
    out.reserve(Name.size());
    std::size_t pos = 0;
    char32_t cp = 0;
    while (NextUtf8(Name, pos, cp)) AppendUtf8(out, SmallLetter(cp));
    return out;
}

std::vector<std::string> NumberAddedNames(const std::vector<std::string>& Taken,
                                          const std::vector<std::string>& Added,
                                          std::size_t MaxChars)
{
    std::unordered_set<std::string> taken;
    taken.reserve(Taken.size() + Added.size());
    for (const std::string& n : Taken) taken.insert(FoldNameCase(n));
    // The next number to try for a name: every smaller one is taken already, as names are
    // only ever added, so equal names do not try " (2)", " (3)", ... again each time.
    std::unordered_map<std::string, unsigned long long> next;
    std::vector<std::string> names;
    names.reserve(Added.size());
    for (const std::string& name : Added) {
        const std::string folded = FoldNameCase(name);
        if (!name.empty() && taken.insert(folded).second) {
            names.push_back(name);
            continue;
        }
        unsigned long long& k = next.try_emplace(folded, 2).first->second;
        std::string candidate;
        for (;; ++k) {
            const std::string number = " (" + std::to_string(k) + ")";
            const std::size_t room = MaxChars > number.size() ? MaxChars - number.size() : 0;
            candidate = CutChars(name, room) + number;
            if (taken.insert(FoldNameCase(candidate)).second) break;
        }
        ++k;
        names.push_back(std::move(candidate));
    }
    return names;
}
