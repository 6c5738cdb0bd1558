/*
 * Builds the drawing colour sets from one table that holds a value name, a default and a fill flag
 * per slot. Row s - 1 belongs to slot s, so the row order must match the numbers of TColorSlot.
 * Reading the settings uses the names and defaults, the black-and-white set the flag alone. No
 * state is kept between calls.
 */
#include "render/drawing/CommonColors.h"

#include "project/SettingsStore.h"

namespace {

struct SlotDef {
    std::string_view Name;
    TColor Default;
    bool White; // a fill: white in the black-and-white set
};

constexpr SlotDef kSlots[kCommonColorCount] = {
    {"Element", 0x000000, false},
    {"Zaznaczony Element", 0x0000FF, false},
    {"Schemat Wypelnienie", 0xDFDFDF, true},
    {"Wymiary", 0x000000, false},
    {"Moment", 0x000080, false},
    {"Obciążenie ciągłe", 0x008000, false},
    {"Siła", 0xA00000, false},
    {"Temperatura", 0xFF0000, false},
    {"Obciążenia kinematyczne", 0x00FF00, false},
    {"Reakcje", 0xFF0000, false},
    {"Wykres mometów", 0xFF0000, false},
    {"Wykres sił tnących", 0xFF0000, false},
    {"Wykres ugięć", 0xFF0000, false},
    {"Wykres sił osiowych", 0xFF0000, false},
    {"Nośność - zginanie", 0x0000FF, false},
    {"Nośność - ścinanie", 0x800000, false},
    {"Naprężenia - maksymalne", 0x008000, false},
    {"Naprężenia - minimalne", 0x008000, false},
    {"Reakcje H", 0x000080, false},
    {"Wykres momentów H", 0x000080, false},
    {"Wykres sił tnących H", 0x000080, false},
    {"Wykres ugięć H", 0x000080, false},
    {"Kontur zelbet", 0x000000, false},
    {"Przekroj", 0x808080, true},
    {"Widok", 0xFFFFFF, true},
    {"PretG", 0x000000, false},
    {"PretK", 0xFF0000, false},
    {"Strzemie", 0x000080, false},
    {"Kontur", 0x000000, false},
    {"Wypelnienie", 0x808080, true},
    {"Osie", 0x800000, false},
    {"Wymiary", 0x000000, false},
    {"", clBtnFace, false},
    {"D_Kontur", 0x000080, false},
    {"D_Wypelnienie", 0x4EAFDE, true},
    {"M_Kontur", 0x808080, false},
    {"M_Wypelnienie", 0x000080, true},
};

} // namespace

std::string_view ColorSlotName(int Slot)
{
    // Slots 0 and 38 would reach outside the table, so they give an empty view.
    return Slot >= 1 && Slot <= kCommonColorCount ? kSlots[Slot - 1].Name : std::string_view{};
}

TColor DefaultDrawColor(int Slot)
{
    // Out of range gives black, while indexing TCommonColors out of range gives slot 1.
    return Slot >= 1 && Slot <= kCommonColorCount ? kSlots[Slot - 1].Default : clBlack;
}

TCommonColors DefaultDrawColors()
{
    TCommonColors c;
    for (int s = 1; s <= kCommonColorCount; ++s) c[s] = DefaultDrawColor(s);
    return c;
}

void ReadDrawColors(const SettingsStore& Store, TCommonColors& Colors)
{
    for (int s = 1; s <= kCommonColorCount; ++s) {
        // The background is no user setting: it is passed over here and fixed after the loop.
        if (s == csBackground) continue;
        Colors[s] = ReadSettingInteger(Store, kBrenlowKey, kColorsSection, kSlots[s - 1].Name,
                                       kSlots[s - 1].Default);
    }
    Colors[csBackground] = clBtnFace;
}

void MonochromeDrawColors(TCommonColors& Colors)
{
    // Overwrites whatever was read before, so it has to come after ReadDrawColors. Slot 25 turns
    // white and slot 26 black; the background loses clBtnFace.
    for (int s = 1; s <= kCommonColorCount; ++s)
        Colors[s] = kSlots[s - 1].White ? clWhite : clBlack;
}
