/*
 * Turns the codes stored in an element record into Polish UTF-8 phrases, and maps element kinds to
 * and from the entries of a kind list. The phrase functions pass through TableText to
 * AssignTableText, which checks the index and leaves the caller's string alone on a miss. The kind
 * lookups compare whole names from kKindNames, so they rely on those names staying distinct.
 */
#include "model/record/ElementTexts.h"

namespace {

constexpr std::array<std::string_view, 10> kSectionKindTexts = {
    "przekrój prostokątny",
    "przekrój podwójny prostokątny",
    "przekrój podwójny prostokątny z przewiązkami",
    "przekrój teowy",
    "przekrój dwuteowy",
    "przekrój dwuteowy z nakładkami bocznymi",
    "przekrój okrągły",
    "przekrój półokrągły",
    "przekrój sfazowany jednostronnie",
    "przekrój sfazowany dwustronnie",
};

constexpr std::array<std::string_view, 7> kFastenerKindTexts = {
    "sworznie",
    "śruby",
    "wkręty",
    "gwoździe gładkie (z nawierconymi otworami)",
    "gwoździe gładkie (bez nawiercania otworów)",
    "gwoździe pierścieniowe lub śrubowe (z nawierconymi otworami)",
    "gwoździe pierścieniowe lub śrubowe (bez nawiercania otworów)",
};

// Value 0 is never stored by the program and reads as value 1.
constexpr std::array<std::string_view, 7> kPurlinSupportTexts = {
    "podparta obustronnie mieczami",
    "podparta obustronnie mieczami",
    "podparta jednostronnie mieczem",
    "podparta obustronnie siodełkami",
    "podparta jednostronnie siodełkiem",
    "podparta tylko słupami",
    "wysunięta wspornikowo",
};

constexpr std::array<std::string_view, 5> kSpanCountTexts = {
    "jednoprzęsłowa", "dwuprzęsłowa", "trójprzęsłowa", "czteroprzęsłowa", "pięcioprzęsłowa",
};

} // namespace

bool AssignTableText(const std::string_view* table, std::size_t size, int index, std::string& text)
{
    if (index < 0 || static_cast<std::size_t>(index) >= size) return false;
    text.assign(table[index]);
    return true;
}

std::string_view KindName(int kind)
{
    if (kind < 0 || kind >= kKindCount) return {};
    return kKindNames[static_cast<std::size_t>(kind)];
}

int KindOfListText(std::string_view text)
{
    // Kind 0 is left out because 0 is also the answer for an unknown text, so a caller cannot tell
    // the two apart. The leading blank counts: "Belka" without it gives 0, " Belka" gives 5.
    for (int kind = 1; kind < kKindCount; ++kind)
        if (kKindNames[static_cast<std::size_t>(kind)] == text) return kind;
    return 0;
}

int ListEntryOfKind(int kind)
{
    const std::string_view name = KindName(kind);
    // Kind 9 is found at position 6 and kind 8 at position 7. Kinds 6 and 7 have names but no
    // entry, so they end at 0 like an invalid kind.
    for (std::size_t i = 0; i < kKindListOrder.size(); ++i)
        if (!name.empty() && KindName(kKindListOrder[i]) == name) return int(i);
    return 0;
}

// Shapes count from 1: shape 4 reads entry 3, "przekrój teowy", and shape 0 becomes index -1,
// which is refused.
void SectionKindText(int kind, std::string& text) { TableText(kSectionKindTexts, kind - 1, text); }

void FastenerKindText(int kind, std::string& text) { TableText(kFastenerKindTexts, kind, text); }

void PurlinSupportText(int kind, std::string& text) { TableText(kPurlinSupportTexts, kind, text); }

void SpanCountText(int index, std::string& text) { TableText(kSpanCountTexts, index, text); }

// Levels between the bands, such as 0.25, and NaN match no branch and leave text as it was.
void LoadPositionText(double x, std::string& text)
{
    // The two outer thresholds differ on purpose: -0.4999995 is the bottom surface,
    // 0.4999995 is no level at all.
    if (x > 0.4999999)
        text = "na górnej (ściskanej) powierzchni";
    else if (x < -0.499999)
        text = "na dolnej (rozciąganej) powierzchni";
    else if (x > -0.001 && x < 0.001)
        text = "w osi środkowej";
}
