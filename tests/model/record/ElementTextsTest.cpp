// Texts of the calculation note, checked against the quoted Polish texts.

#include "model/record/ElementTexts.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace {

// Put into the text before a call. If it is still there afterwards, the function did not write,
// which an empty string could not show as clearly.
const char* const kUnchanged = "<poprzedni>";

// The leading blank is part of the name, and looking up a kind by its text depends on it. Numbers
// outside 0 to 9 give an empty name.
TEST(ElementKinds, NamesBeginWithABlank)
{
    const char* const expected[] = {" Wymiarowanie przekroju",
                                    " Łata",
                                    " Krokiew",
                                    " Krokiew narożna/koszowa",
                                    " Płatew",
                                    " Belka",
                                    " Dźwigar klejony",
                                    " Belka - wzmocnienie",
                                    " Nośność łączników trzpieniowych",
                                    " Słup"};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(KindName(k), expected[k]) << k;
    EXPECT_EQ(KindName(-1), "");
    EXPECT_EQ(KindName(10), "");
}

// The list leaves out kinds 6 and 7 and puts 9 before 8, so a position in the list is not the
// kind's number: entry 6 is kind 9 and entry 7 is kind 8. Both directions have to go through
// kKindListOrder's order.
TEST(ElementKinds, ListOfKinds)
{
    EXPECT_EQ(kKindListOrder, (std::array<int, 8>{0, 1, 2, 3, 4, 5, 9, 8}));
    // Text of a list entry -> kind: exact text only, else kind 0.
    EXPECT_EQ(KindOfListText(" Słup"), 9);
    EXPECT_EQ(KindOfListText(" Nośność łączników trzpieniowych"), 8);
    // Kind 0 is also the answer for unknown text, so a result of 0 does not prove that the text
    // was found.
    EXPECT_EQ(KindOfListText(" Wymiarowanie przekroju"), 0);
    EXPECT_EQ(KindOfListText("Słup"), 0); // without the blank
    EXPECT_EQ(KindOfListText(""), 0);
    // Kind -> list entry; kinds that the list does not offer select the first entry.
    EXPECT_EQ(ListEntryOfKind(9), 6);
    EXPECT_EQ(ListEntryOfKind(8), 7);
    EXPECT_EQ(ListEntryOfKind(4), 4);
    // Kinds 6 and 7 exist but are not offered, and 42 does not exist; all three fall back to entry
    // 0. Turning that entry back into a kind would give 0, so the way through the list loses kinds
    // 6 and 7.
    EXPECT_EQ(ListEntryOfKind(6), 0);
    EXPECT_EQ(ListEntryOfKind(7), 0);
    EXPECT_EQ(ListEntryOfKind(42), 0);
}

// The four functions share one signature, so a pointer to the function lets a single test body
// serve them all; fnName is there for the failure messages.
struct TextCase {
    void (*fn)(int, std::string&);
    const char* fnName;
    int value;
    const char* text; // kUnchanged when the text must stay as it was
};

// Named rather than dumped byte by byte: the case record has padding.
void PrintTo(const TextCase& C, std::ostream* Os) { *Os << C.fnName << "(" << C.value << ")"; }

class CodeTexts : public testing::TestWithParam<TextCase> {};

// The text starts as the marker, so the same comparison covers both outcomes: a known code must
// replace it, an unknown one must leave it alone.
TEST_P(CodeTexts, GiveTheQuotedTextOrLeaveTheOld)
{
    const auto& c = GetParam();
    std::string text = kUnchanged;
    c.fn(c.value, text);
    EXPECT_EQ(text, c.text) << c.fnName << "(" << c.value << ")";
}

// These macros fill in the function and its name, so that a row below states just the code and the
// expected text. They are undefined right after the table to keep such short names from reaching
// later code.
#define S(v, t)                                                                                    \
    TextCase { SectionKindText, "SectionKindText", v, t }
#define F(v, t)                                                                                    \
    TextCase { FastenerKindText, "FastenerKindText", v, t }
#define P(v, t)                                                                                    \
    TextCase { PurlinSupportText, "PurlinSupportText", v, t }
#define N(v, t)                                                                                    \
    TextCase { SpanCountText, "SpanCountText", v, t }

// Section codes begin at 1, the other three sets at 0, and each set is tried just outside both
// ends. Purlin codes 0 and 1 share one text on purpose of the table, so the text cannot be turned
// back into a code.
INSTANTIATE_TEST_SUITE_P(
    ElementTexts, CodeTexts,
    testing::Values(S(0, kUnchanged), S(1, "przekrój prostokątny"),
                    S(2, "przekrój podwójny prostokątny"),
                    S(3, "przekrój podwójny prostokątny z przewiązkami"), S(4, "przekrój teowy"),
                    S(5, "przekrój dwuteowy"), S(6, "przekrój dwuteowy z nakładkami bocznymi"),
                    S(7, "przekrój okrągły"), S(8, "przekrój półokrągły"),
                    S(9, "przekrój sfazowany jednostronnie"),
                    S(10, "przekrój sfazowany dwustronnie"), S(11, kUnchanged), S(-1, kUnchanged),
                    S(255, kUnchanged), F(-1, kUnchanged), F(0, "sworznie"), F(1, "śruby"),
                    F(2, "wkręty"), F(3, "gwoździe gładkie (z nawierconymi otworami)"),
                    F(4, "gwoździe gładkie (bez nawiercania otworów)"),
                    F(5, "gwoździe pierścieniowe lub śrubowe (z nawierconymi otworami)"),
                    F(6, "gwoździe pierścieniowe lub śrubowe (bez nawiercania otworów)"),
                    F(7, kUnchanged), P(-1, kUnchanged), P(0, "podparta obustronnie mieczami"),
                    P(1, "podparta obustronnie mieczami"), P(2, "podparta jednostronnie mieczem"),
                    P(3, "podparta obustronnie siodełkami"),
                    P(4, "podparta jednostronnie siodełkiem"), P(5, "podparta tylko słupami"),
                    P(6, "wysunięta wspornikowo"), P(7, kUnchanged), N(-1, kUnchanged),
                    N(0, "jednoprzęsłowa"), N(1, "dwuprzęsłowa"), N(2, "trójprzęsłowa"),
                    N(3, "czteroprzęsłowa"), N(4, "pięcioprzęsłowa"), N(5, kUnchanged)));

#undef S
#undef F
#undef P
#undef N

// The text depends on narrow bands, with gaps in between that leave the old text. The axis band
// holds 0.0005 but not 0.001. The two surfaces are not symmetrical: -0.4999995 already counts as
// the bottom, while 0.4999995 does not yet count as the top.
TEST(ElementTexts, LoadPositionThresholds)
{
    const char* const top = "na górnej (ściskanej) powierzchni";
    const char* const bottom = "na dolnej (rozciąganej) powierzchni";
    const char* const axis = "w osi środkowej";
    const struct {
        double x;
        const char* text;
    } cases[] = {
        {0.5, top},
        {1.0, top},
        {0.4999995, kUnchanged},
        {0.4999999, kUnchanged},
        {0.3, kUnchanged},
        {0.001, kUnchanged},
        {0.0005, axis},
        {0.0, axis},
        {-0.0005, axis},
        {-0.001, kUnchanged},
        {-0.3, kUnchanged},
        {-0.499999, kUnchanged},
        {-0.4999995, bottom},
        {-0.5, bottom},
        {std::numeric_limits<double>::quiet_NaN(), kUnchanged},
        {std::numeric_limits<double>::infinity(), top},
    };
    for (const auto& c : cases) {
        std::string text = kUnchanged;
        LoadPositionText(c.x, text);
        EXPECT_EQ(text, c.text) << c.x;
    }
}

// Names and stored values are separate arrays joined by their index alone, so reordering one
// without the other would store the wrong value.
TEST(ElementTexts, InputListsMapToStoredValues)
{
    EXPECT_EQ(kSectionShapeListNames[0], "prostokątny");
    EXPECT_EQ(kSectionShapeListNames[5], "złożony dwuteowy - typ 2");
    EXPECT_EQ(kSectionShapeListNames[9], "sfazowany dwustronnie");
    EXPECT_EQ(kBuiltUpFastenerListNames[3], "gwoździe (bez nawiercania otworów)");
    // The stored load levels give back the note's texts of the same level.
    const char* const noteTexts[] = {"na górnej (ściskanej) powierzchni", "w osi środkowej",
                                     "na dolnej (rozciąganej) powierzchni"};
    // Each stored level is sent through LoadPositionText, so a value that fell into one of the
    // gaps between the bands would leave the text empty and fail here.
    for (std::size_t i = 0; i < kLoadLevelListValues.size(); ++i) {
        std::string text;
        LoadPositionText(kLoadLevelListValues[i], text);
        EXPECT_EQ(text, noteTexts[i]) << kLoadLevelListNames[i];
    }
}

// TableText writes and returns true for an index inside the table; for 12, one past the last check
// kind, and for -1 it returns false and does not write.
TEST(ElementTexts, TableTextLeavesTheTextOutsideTheTable)
{
    std::string text = kUnchanged;
    EXPECT_TRUE(TableText(kCheckKindNames, 11, text));
    EXPECT_EQ(text, "Ugięcie");
    text = kUnchanged;
    EXPECT_FALSE(TableText(kCheckKindNames, 12, text));
    EXPECT_FALSE(TableText(kLoadDurationNames, -1, text));
    // One check covers both failed calls, since either of them would have overwritten the marker.
    EXPECT_EQ(text, kUnchanged);
    EXPECT_TRUE(TableText(kInsulationRangeNames, 4, text));
    EXPECT_EQ(text, "zdefiniowany przez użytkownika");
}

} // namespace
