#pragma once
// Element kinds and the texts of the record's enumerations, as the calculation note
// and the input lists show them. The texts are UTF-8.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The element kind, held in TParametryObliczen::Kind.
enum TTrybObliczen : std::int32_t {
    KindSection = 0, // cross-section design
    KindBattens = 1, // roof battens
    KindRafter = 2,
    KindHipRafter = 3, // hip or valley rafter
    KindPurlin = 4,
    KindBeam = 5,
    KindGirder = 6,         // glued laminated girder; no calculation
    KindReinforcedBeam = 7, // beam reinforced with steel channels
    KindFastener = 8,       // dowel-type fastener capacity
    KindColumn = 9,
};

inline constexpr int kKindCount = 10;

// Kind names, indexed by the kind; each begins with a blank.
inline constexpr std::array<std::string_view, kKindCount> kKindNames = {
    " Wymiarowanie przekroju",
    " Łata",
    " Krokiew",
    " Krokiew narożna/koszowa",
    " Płatew",
    " Belka",
    " Dźwigar klejony",
    " Belka - wzmocnienie",
    " Nośność łączników trzpieniowych",
    " Słup",
};

// The kinds offered by the main window's kind list, in list order (6 and 7 are not
// offered; an element of those kinds read from a file keeps its kind).
inline constexpr std::array<int, 8> kKindListOrder = {0, 1, 2, 3, 4, 5, 9, 8};

// The kind's name, or the empty text for a value outside 0 to 9.
std::string_view KindName(int kind);

// The kind of a list entry text: the first of kinds 1 to 9 whose name equals it, else 0.
int KindOfListText(std::string_view text);

// The entry of kKindListOrder whose text is the kind's name; the first entry when none.
int ListEntryOfKind(int kind);

// Each text operation assigns the text of the value to Text and leaves Text as it was
// for a value outside its table.
void SectionKindText(int kind, std::string& text);   // SectionShape, 1 to 10
void FastenerKindText(int kind, std::string& text);  // FastenerKind, 0 to 6
void PurlinSupportText(int kind, std::string& text); // PurlinType, 0 to 6
void SpanCountText(int index, std::string& text);    // 0 for one span, to 4
void LoadPositionText(double x, std::string& text);  // LoadLevel

// Input lists.
// Section shapes; the shape is the list index plus one.
inline constexpr std::array<std::string_view, 10> kSectionShapeListNames = {
    "prostokątny",
    "prostokątny podwójny",
    "prostokątny podwójny z przewiązkami",
    "złożony teowy",
    "złożony dwuteowy - typ 1",
    "złożony dwuteowy - typ 2",
    "okrągły",
    "półokrągły",
    "sfazowany jednostronnie",
    "sfazowany dwustronnie",
};

// Fasteners of a built-up section; they store FastenerKind 1 to 4.
inline constexpr std::array<std::string_view, 4> kBuiltUpFastenerListNames = {
    "śruby",
    "wkręty",
    "gwoździe (z nawierconymi otworami)",
    "gwoździe (bez nawiercania otworów)",
};

// Load levels and the LoadLevel each stores.
inline constexpr std::array<std::string_view, 3> kLoadLevelListNames = {
    "na górnej powierzchni",
    "w osi środkowej",
    "na dolnej powierzchni",
};
inline constexpr std::array<double, 3> kLoadLevelListValues = {0.5, 0.0, -0.5};

// Texts of further codes of the record, indexed by the stored value.
inline constexpr std::array<std::string_view, 12> kCheckKindNames = {
    "Rozciąganie równoległe do włókien",
    "Rozciąganie prostopadłe do włókien",
    "Ściskanie równoległe do włókien",
    "Ściskanie prostopadłe i skośne do włókien",
    "Zginanie",
    "Zginanie z osiową siłą rozciągającą",
    "Zginanie z osiową siłą ściskającą",
    "Ścinanie",
    "Skręcanie",
    "Skręcanie ze ścinaniem",
    "Ścinanie z rozciąganiem prostopadłym do włókien",
    "Ugięcie",
};

inline constexpr std::array<std::string_view, 5> kInsulationRangeNames = {
    "na całej krokwi bez wspornika",  "na środkowym odcinku krokwi",
    "na górnym odcinku krokwi",       "na całej krokwi",
    "zdefiniowany przez użytkownika",
};

inline constexpr std::array<std::string_view, 3> kServiceClassNames = {"klasa 1", "klasa 2",
                                                                       "klasa 3"};

inline constexpr std::array<std::string_view, 5> kLoadDurationNames = {
    "stałe", "długotrwałe", "średniotrwałe", "krótkotrwałe", "chwilowe"};

inline constexpr std::array<std::string_view, 4> kGirderTypeNames = {
    "jednotrapezowy",
    "dwutrapezowy",
    "o zakrzywionej osi i stałej wysokości",
    "o zakrzywionej osi i zmiennej wysokości",
};

inline constexpr std::array<std::string_view, 4> kChannelTypeNames = {
    "ceownik walcowany zwykły",
    "ceownik walcowany pocieniony",
    "ceownik walcowany ekonomiczny",
    "ceownik walcowany specjalny",
};

inline constexpr std::array<std::string_view, 4> kJointTypeNames = {
    "Łącznik obciążony poprzecznie w złączu drewno-drewno",
    "Łącznik obciążony poprzecznie w złączu stal-drewno",
    "Łącznik obciążony osiowo w złączu drewno-drewno",
    "Łącznik obciążony osiowo w złączu stal-drewno",
};

inline constexpr std::array<std::string_view, 7> kBoltClassNames = {"3.6", "4.6", "4.8", "5.6",
                                                                    "5.8", "6.6", "6.8"};

// Assigns table[index] to Text when index is inside the table; returns whether it did.
bool AssignTableText(const std::string_view* table, std::size_t size, int index, std::string& text);

template <std::size_t N>
bool TableText(const std::array<std::string_view, N>& table, int index, std::string& text)
{
    return AssignTableText(table.data(), N, index, text);
}
