/*
 * Checks the two ways the record stores text, a short string with a one-byte length and a
 * TDllString with a 32-bit length and 512 characters. Both take UTF-8, keep one Windows-1250 byte
 * per character, put a question mark for what the code page lacks and cut what does not fit. They
 * differ after the text: the short string leaves old bytes as they were, while the TDllString is
 * filled up with spaces. When reading, a stored length outside the capacity is brought back into
 * range, so damaged data cannot lead past the buffer.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "model/record/ElementRec.h"

namespace {

TEST(ShortString, StoresWindows1250AndReadsUtf8)
{
    ShortString<255> s{};
    s.Set("Płatew Ł1");
    EXPECT_EQ(s.Len, 9);
    // The literal is split because a hex escape runs on through every hex digit: the a of "atew"
    // and the final 1 would otherwise become part of the escapes.
    EXPECT_EQ(s.Raw(), "P\xB3"
                       "atew \xA3"
                       "1");
    EXPECT_EQ(s.Get(), "Płatew Ł1");
    s.Set("żółw α"); // α is not in the code page
    EXPECT_EQ(s.Get(), "żółw ?");
}

TEST(ShortString, LongTextIsCutAtCapacityWithoutTouchingTheNextField)
{
    TCeownikRec c{};
    c.H = 80.0;
    std::string text;
    for (int i = 0; i < 70; ++i) text += "ą"; // 70 characters, 140 UTF-8 bytes
    c.Name.Set(text);
    EXPECT_EQ(c.Name.Len, 64);
    // The cut counts characters: 64 of them at two UTF-8 bytes each make 128 bytes.
    EXPECT_EQ(c.Name.Get(), text.substr(0, 128));
    // H begins right after the 65 bytes of the name, so a single character too many would change
    // it.
    EXPECT_EQ(c.H, 80.0);

    TElementRec r{};
    r.Description.Set(std::string(300, 'x'));
    EXPECT_EQ(r.Description.Len, 255);
    EXPECT_EQ(r.Params.Kind, 0); // the next field
    EXPECT_EQ(r.Description.Get(), std::string(255, 'x'));
}

TEST(ShortString, LengthByteAboveCapacityReadsAsCapacity)
{
    // A damaged channel record: the name's length byte claims 200 of its 64 characters.
    TCeownikRec c{};
    std::memset(c.Name.Chars, 'C', sizeof c.Name.Chars);
    c.Name.Len = 200;
    c.H = 80.0;
    EXPECT_EQ(c.Name.Length(), 64u);
    EXPECT_EQ(c.Name.Get(), std::string(64, 'C'));
    EXPECT_EQ(c.Name.Len, 200); // the stored byte itself is kept as read
}

TEST(ShortString, BytesPastTheLengthAreKept)
{
    // Every byte is given a known, varying value first, so any change past the new text shows in
    // the comparison.
    ShortString<255> s;
    for (std::size_t i = 0; i < sizeof s.Chars; ++i) s.Chars[i] = char(i);
    s.Len = 255;
    unsigned char before[sizeof s];
    std::memcpy(before, &s, sizeof s);

    s.Set("ab");
    EXPECT_EQ(s.Get(), "ab");
    unsigned char after[sizeof s];
    std::memcpy(after, &s, sizeof s);
    EXPECT_EQ(after[0], 2);
    // The length byte and two characters take three bytes; the other 253 must be as before.
    EXPECT_EQ(std::memcmp(before + 3, after + 3, sizeof s - 3), 0);

    // Emptiness depends on the length alone: the characters "ab" are still in the buffer.
    s.Len = 0;
    EXPECT_TRUE(s.Empty());
    EXPECT_EQ(s.Get(), "");
}

// TDllString: built from text, and read back from stored bytes.
TEST(DllString, BuiltFromText)
{
    struct Case {
        std::string text;
        std::int32_t length;
        std::string expectedBack;
    };
    const std::string c600(600, 'c');
    const Case cases[] = {
        {"", 0, ""},
        {"stale", 5, "stale"},
        {"Śnieg@@H@@300", 13, "Śnieg@@H@@300"}, // length in characters, not UTF-8 bytes
        {"ciężar α", 8, "ciężar ?"},
        {std::string(512, 'b'), 512, std::string(512, 'b')},
        {c600, 512, c600.substr(0, 512)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        const TDllString d = StrToDllStr(c.text);
        EXPECT_EQ(d.Length, c.length);
        // The rest must be spaces, not zeros. The text itself can hold spaces too, so only Length
        // tells where it ends.
        for (std::size_t i = std::size_t(c.length); i < 512; ++i)
            ASSERT_EQ(d.Text[i], ' ') << "padding at " << i;
        EXPECT_EQ(DllStrToStr(d), c.expectedBack);
    }
    const TDllString w = StrToDllStr("Śnieg");
    // Five raw bytes are taken by count, as no terminating zero follows them; 8C is Ś.
    EXPECT_EQ(std::string(w.Text, 5), "\x8Cnieg");
}

TEST(DllString, ReadBackFromStoredLength)
{
    TDllString d;
    std::memset(d.Text, 'z', sizeof d.Text);
    d.Text[0] = '\xB3'; // ł
    // Negative lengths read as empty and those above 512 as 512. The smallest value is written as
    // a subtraction because 2147483648 does not fit a 32-bit int before the minus is applied.
    const struct {
        std::int32_t stored;
        std::size_t chars;
    } cases[] = {{0, 0},     {-1, 0},    {-2147483647 - 1, 0}, {1, 1},           {3, 3},
                 {512, 512}, {513, 512}, {700, 512},           {2147483647, 512}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        d.Length = c.stored;
        const std::string back = DllStrToStr(d);
        // The first stored character is ł, so a text of n characters is ł and n - 1 letters z.
        const std::string expected = c.chars == 0 ? "" : "ł" + std::string(c.chars - 1, 'z');
        EXPECT_EQ(back, expected);
    }
}

} // namespace
