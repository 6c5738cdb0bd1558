// The drawing colours from the settings, their defaults and the black-and-white set.
#include "render/drawing/CommonColors.h"

#include <gtest/gtest.h>

#include "project/MemorySettingsStore.h"

namespace {

TEST(DrawColors, EmptySectionGivesTheDefaults)
{
    MemorySettingsStore store;
    TCommonColors c;
    ReadDrawColors(store, c);
    EXPECT_EQ(c, DefaultDrawColors());
    // Red sits in the low byte and blue in the high one, the reverse of the usual RRGGBB notation.
    EXPECT_EQ(c[csDWypelnienie], 0x4EAFDE); // red 222, green 175, blue 78
    EXPECT_EQ(c[csDKontur], clMaroon);
    EXPECT_EQ(c[csSila], 0xA00000);
    EXPECT_EQ(c[csBackground], clBtnFace);
    EXPECT_EQ(ColorToRGB(c[csDWypelnienie]), 0x4EAFDE);
    EXPECT_EQ(ToQColor(c[csDWypelnienie]), QColor(222, 175, 78));
}

TEST(DrawColors, ValuesReadByNameWymiaryTwice)
{
    MemorySettingsStore store;
    // Colours are stored as decimal text: 255 is pure red and 16711680, which is 0xFF0000, pure
    // blue. The single name "Wymiary" fills two slots.
    store.Write(kBrenlowKey, kColorsSection, "Wymiary", "255");
    store.Write(kBrenlowKey, kColorsSection, "Obciążenie ciągłe", "16711680");
    store.Write(kBrenlowKey, kColorsSection, "D_Wypelnienie", "nie liczba");
    TCommonColors c;
    ReadDrawColors(store, c);
    EXPECT_EQ(c[csWymiary], 255);
    EXPECT_EQ(c[csWymiary2], 255);
    EXPECT_EQ(c[csObciazenieCiagle], 0xFF0000);
    EXPECT_EQ(c[csDWypelnienie], 0x4EAFDE); // unreadable: the default
    // A failing store leaves every slot at its default.
    MemorySettingsStore failing;
    failing.FailAllReads = true;
    failing.Write(kBrenlowKey, kColorsSection, "Wymiary", "255");
    // c still holds the 255 read above, so after failed reads the defaults have to be put back,
    // not just left alone.
    ReadDrawColors(failing, c);
    EXPECT_EQ(c, DefaultDrawColors());
}

TEST(DrawColors, BlackAndWhiteSet)
{
    TCommonColors c = DefaultDrawColors();
    MonochromeDrawColors(c);
    EXPECT_EQ(c[csDWypelnienie], clWhite);
    EXPECT_EQ(c[csDKontur], clBlack);
    EXPECT_EQ(c[csBackground], clBlack);
    for (int s :
         {csSchematWypelnienie, csPrzekroj, csWidok, csWypelnienie, csDWypelnienie, csMWypelnienie})
        EXPECT_EQ(c[s], clWhite) << s;
    int white = 0;
    // Slots count from 1 to kCommonColorCount inclusive. The total of 6 shows that no slot outside
    // the list above turned white.
    for (int s = 1; s <= kCommonColorCount; ++s) white += c[s] == clWhite;
    EXPECT_EQ(white, 6);
}

TEST(SystemColors, TableAndPlainValues)
{
    EXPECT_EQ(ColorToRGB(clBtnFace), 0xF0F0F0);
    EXPECT_EQ(ColorToRGB(clBtnText), 0x000000);
    EXPECT_EQ(ColorToRGB(clWindow), 0xFFFFFF);
    // An index outside the system table gives black.
    EXPECT_EQ(ColorToRGB(SystemColor(200)), 0x000000);
    // For a plain value the top byte is dropped.
    EXPECT_EQ(ColorToRGB(0x12345678), 0x345678);
    EXPECT_EQ(ToQColor(clRed), QColor(255, 0, 0));
    // Red 1 goes to the low byte and blue 3 to the high one.
    EXPECT_EQ(FromQColor(QColor(1, 2, 3)), 0x030201);
    TCommonColors c;
    EXPECT_EQ(&c[0], &c[1]); // out of range reads slot 1, never past the record
}

} // namespace
