#pragma once
// The drawing colours: 37 slots read from the settings key "Software\Brenlow", section
// "Colors", each under its value name, with defaults; and the black-and-white set of the
// printout and the export. Slot numbers are 1-based as the drawings name them.

#include <array>
#include <string_view>

#include "render/drawing/SystemColors.h"

class SettingsStore;

inline constexpr std::string_view kColorsSection = "Colors";
constexpr int kCommonColorCount = 37;

// Slot numbers by their value names.
enum TColorSlot : int {
    csElement = 1,
    csZaznaczonyElement = 2,
    csSchematWypelnienie = 3,
    csWymiary = 4,
    csMoment = 5,
    csObciazenieCiagle = 6,
    csSila = 7,
    csTemperatura = 8,
    csObciazeniaKinematyczne = 9,
    csReakcje = 10,
    csWykresMomentow = 11,
    csWykresSilTnacych = 12,
    csWykresUgiec = 13,
    csWykresSilOsiowych = 14,
    csNosnoscZginanie = 15,
    csNosnoscScinanie = 16,
    csNaprezeniaMaksymalne = 17,
    csNaprezeniaMinimalne = 18,
    csReakcjeH = 19,
    csWykresMomentowH = 20,
    csWykresSilTnacychH = 21,
    csWykresUgiecH = 22,
    csKonturZelbet = 23,
    csPrzekroj = 24,
    csWidok = 25,
    csPretG = 26,
    csPretK = 27,
    csStrzemie = 28,
    csKontur = 29,
    csWypelnienie = 30,
    csOsie = 31,
    csWymiary2 = 32,
    csBackground = 33,
    csDKontur = 34,
    csDWypelnienie = 35,
    csMKontur = 36,
    csMWypelnienie = 37,
};

struct TCommonColors {
    std::array<TColor, kCommonColorCount> Slots{};

    // Slot 1..37; outside that range slot 1 (no drawing indexes past the record).
    TColor& operator[](int Slot) { return Slots[Index(Slot)]; }
    TColor operator[](int Slot) const { return Slots[Index(Slot)]; }
    bool operator==(const TCommonColors&) const = default;

private:
    static std::size_t Index(int Slot)
    {
        return Slot >= 1 && Slot <= kCommonColorCount ? std::size_t(Slot - 1) : 0;
    }
};

// The registry value name of a slot ("" for the background slot 33, which is not read).
std::string_view ColorSlotName(int Slot);
// The default of a slot.
TColor DefaultDrawColor(int Slot);

// Every slot from the settings, a missing or unreadable value giving the slot's default;
// "Wymiary" fills slots 4 and 32; the background slot is clBtnFace.
void ReadDrawColors(const SettingsStore& Store, TCommonColors& Colors);
// The black-and-white set: lines and the background black, the fills white.
void MonochromeDrawColors(TCommonColors& Colors);
// The defaults of every slot (what an empty settings section gives).
TCommonColors DefaultDrawColors();
