#include <array>
#include <string_view>

#include "materials/loaddefs/ObcDef.h"

namespace {

struct CoveringPos {
    std::string_view Name;
    int Position;
};

// In position order; where two names share a position the first one is the name of
// that position.
constexpr std::array<CoveringPos, 28> kCoverings{{
    {"Blacha fałdowa stalowa T-40 gr. 0.88 mm", 2},
    {"Blacha fałdowa stalowa T-40 gr. 1.00 mm", 3},
    {"Blacha fałdowa stalowa T-55 gr. 0.75 mm", 4},
    {"Blacha fałdowa stalowa T-55 gr. 0.88 mm", 5},
    {"Blacha fałdowa stalowa T-55 gr. 1.00 mm", 6},
    {"Blacha fałdowa stalowa T-55 gr. 1.25 mm", 7},
    {"Blacha fałdowa stalowa T-80 gr. 0.75 mm", 8},
    {"Blacha fałdowa stalowa T-80 gr. 0.88 mm", 9},
    {"Blacha fałdowa stalowa T-80 gr. 1.00 mm", 10},
    {"Blacha fałdowa stalowa T-80 gr. 1.25 mm", 11},
    {"Blacha fałdowa stalowa T-100 gr. 0.75 mm", 12},
    {"Blacha fałdowa stalowa T-100 gr. 0.88 mm", 13},
    {"Blacha fałdowa stalowa T-100 gr. 1.00 mm", 14},
    {"Blacha fałdowa stalowa T-100 gr. 1.25 mm", 15},
    {"Dachówka cementowa karpiówka (podwójnie) i marsylska", 16},
    {"Dachówka cementowa żłobkowana", 17},
    {"Dachówka ceramiczna holenderska i klasztorna", 18},
    {"Dachówka ceramiczna karpiówka (podwójnie)", 18},
    {"Dachówka ceramiczna karpiówka (pojedyncza)", 19},
    {"Dachówka ceramiczna zakładkowa ciągniona", 20},
    {"Gonty (podwójnie)", 21},
    {"Łupek z podkładem z papy na deskowaniu pełnym", 22},
    {"Łupek z podkładem z papy na łatach", 23},
    {"Papa pojedynczo na deskowaniu, bez posypywania żwirkiem", 24},
    {"Papa podwójnie na deskowaniu, bez posypywania żwirkiem", 25},
    {"Papa pojedyncza na deskowaniu, posypywana żwirkiem", 26},
    {"Papa pojedynczo na deskowaniu, posypywana żwirkiem", 26},
    {"Papa podwójnie na deskowaniu, posypywana żwirkiem", 27},
}};

} // namespace

int PokrycieToPoz(const std::string& Name)
{
    for (const CoveringPos& c : kCoverings)
        if (c.Name == Name) return c.Position;
    return 0;
}

std::string PozToPokrycie(int Position)
{
    for (const CoveringPos& c : kCoverings)
        if (c.Position == Position) return std::string(c.Name);
    return {};
}
