/*
 * Runs the settings readers and writers against an in-memory store and checks both the typed
 * values and the raw texts kept under each key, section and name. A test plants texts through the
 * two helpers or the writers, calls the function under test and compares; a missing text has to
 * come out as a default, not as an error. Stores are local to a test, so the only shared state is
 * the process-wide decimal separator, which the drawing layout tests change under a guard. Failure
 * paths are reached by setting the store's failure switches before the call.
 */
#include "project/Settings.h"

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "model/text/NumberFormat.h"

#include "project/MemorySettingsStore.h"

namespace {

// Plants a raw text among the common parameters without going through the typed writers, so a test
// can store something that is no number, such as "1x".
void SetParam(MemorySettingsStore& s, const std::string& name, const std::string& value)
{
    s.Write(kBrenlowKey, kParamsSection, name, value);
}

// Drawing sizes live under another key and section than the common parameters. ReadDrawingLayout
// takes the key as an argument, so the key used here has to match the one the tests pass to it.
void SetRys(MemorySettingsStore& s, const std::string& name, const std::string& value)
{
    s.Write(kProductKey, kAdvancedSection, name, value);
}

// Restores the process-wide decimal separator.
struct SeparatorGuard {
    // Taken when the guard is constructed, so the guard must be declared before the first
    // SetDecimalSeparator of a test. The destructor restores it even when an ASSERT leaves the
    // test early.
    char saved = GetDecimalSeparator();
    ~SeparatorGuard() { SetDecimalSeparator(saved); }
};

} // namespace

TEST(Settings, EmptyStoreGivesEveryDefault)
{
    MemorySettingsStore s;
    TCommonParams p;
    // These two fields start away from their defaults to show that the read overwrites the
    // caller's values even when nothing is stored.
    p.FontName = "x";
    p.OpenDirTyp = 2;
    ReadCommonParams(s, "/opt/lumora/", p);
    EXPECT_EQ(p.DefaultName, "");
    EXPECT_EQ(p.Directory, "/opt/lumora/");
    EXPECT_EQ(p.OpenDirTyp, 0);
    EXPECT_EQ(p.FontName, "Arial");
    EXPECT_EQ(p.FontSize, 20);
    EXPECT_EQ(p.FontNamePW, "MS Sans Serif");
    EXPECT_EQ(p.FontSizePW, 16);
    EXPECT_TRUE(p.UserBackgroundCellColor);
    EXPECT_EQ(p.BackgroundCellColor, 0xA8EEECu);
    EXPECT_EQ(ReadDefaultName(s), "");
    EXPECT_EQ(ReadLastDirectory(s, "/opt/lumora/"), "/opt/lumora/");
    // The file dialogs start in the last used folder, by default the program's folder.
    std::string dialog = "/x/";
    SetDialogDirectory(s, "/opt/lumora/", dialog);
    EXPECT_EQ(dialog, "/opt/lumora/");
    // The fallback 0xFFFFFF is not used: with nothing stored the user colour counts as switched
    // on, so the default cell colour comes back.
    EXPECT_EQ(GetCellBackgroundColor(s, 0xFFFFFF), 0xA8EEECu);
    EXPECT_EQ(s.Size(), 0u); // reading writes nothing
}

TEST(Settings, StoredValuesOutsideTheirRangeReadAsDefaults)
{
    // Each row plants one text and lists all three numeric results, so it also shows that a bad
    // value in one field leaves the other two at their defaults.
    struct Case {
        const char* name;
        const char* text;
        int openDir, fontSize;
        std::uint32_t colour;
    };
    // A text is taken whole or not at all: "1x" does not read as 1. OpenDirTyp accepts 2 but not 3
    // or -1. The colour 16777216 is 2^24, one more than the largest three-byte colour 0xFFFFFF.
    const std::vector<Case> cases = {
        {"OpenDirTyp", "2", 2, 20, 0xA8EEEC},
        {"OpenDirTyp", "3", 0, 20, 0xA8EEEC},
        {"OpenDirTyp", "-1", 0, 20, 0xA8EEEC},
        {"OpenDirTyp", "1x", 0, 20, 0xA8EEEC},
        {"FontSize", "24", 0, 24, 0xA8EEEC},
        {"FontSize", "0", 0, 20, 0xA8EEEC},
        {"FontSize", "100000", 0, 20, 0xA8EEEC},
        {"BackgroundCellColor", "255", 0, 20, 255},
        {"BackgroundCellColor", "16777216", 0, 20, 0xA8EEEC},
        {"BackgroundCellColor", "-5", 0, 20, 0xA8EEEC},
    };
    for (const Case& c : cases) {
        // A new store for each row keeps the text of the previous row from affecting this one.
        MemorySettingsStore s;
        SetParam(s, c.name, c.text);
        TCommonParams p;
        ReadCommonParams(s, "/p/", p);
        EXPECT_EQ(p.OpenDirTyp, c.openDir) << c.name << "=" << c.text;
        EXPECT_EQ(p.FontSize, c.fontSize) << c.name << "=" << c.text;
        EXPECT_EQ(p.BackgroundCellColor, c.colour) << c.name << "=" << c.text;
    }

    MemorySettingsStore s;
    // An empty font name counts as missing, so the default trace font is returned instead of a
    // nameless font.
    SetParam(s, "FontName PW", "");
    // With the user colour switched off, GetCellBackgroundColor returns the caller's fallback,
    // here 0x123456, and not the stored or default colour.
    SetParam(s, "UserBackgroundCellColor", "0");
    std::string font;
    int size = 0;
    ReadTraceFont(s, font, size);
    EXPECT_EQ(font, "MS Sans Serif");
    EXPECT_EQ(GetCellBackgroundColor(s, 0x123456), 0x123456u);
}

TEST(Settings, FontChoiceIsReadBack)
{
    MemorySettingsStore s;
    ASSERT_TRUE(WriteReportFont(s, "Liberation Serif", 24));
    ASSERT_TRUE(WriteTraceFont(s, "DejaVu Sans Mono", 18));
    std::string font;
    int size = 0;
    ReadReportFont(s, font, size);
    EXPECT_EQ(font, "Liberation Serif");
    EXPECT_EQ(size, 24);
    // Reads into the variables the report font has just filled, so the checks pass only if the two
    // fonts are kept under separate names and both outputs are overwritten.
    ReadTraceFont(s, font, size);
    EXPECT_EQ(font, "DejaVu Sans Mono");
    EXPECT_EQ(size, 18);
}

TEST(Settings, LastDirectoryFollowsOpenDirTyp)
{
    MemorySettingsStore s;
    // SetDialogDirectory changes its argument in place. Taking Dialog by value lets each call
    // start from a known folder and return what became of it; the store is captured by reference,
    // so later writes are seen.
    const auto dialogFolder = [&s](std::string Dialog) {
        SetDialogDirectory(s, "/opt/lumora/", Dialog);
        return Dialog;
    };
    // Nothing is stored under OpenDirTyp yet, so it reads as 0, the mode in which the last project
    // is remembered and sets the dialog's folder.
    StoreLastDirectory(s, "/home/ana/projekty/dach.tmbd");
    EXPECT_EQ(s.Get(kBrenlowKey, kParamsSection, "LastUsedDirectory"),
              "/home/ana/projekty/dach.tmbd");
    EXPECT_EQ(ReadLastDirectory(s, "/opt/lumora/"), "/home/ana/projekty/dach.tmbd");
    EXPECT_EQ(dialogFolder("/x/"), "/home/ana/projekty/"); // the folder, not the file

    StoreLastDirectory(s, ""); // an empty name is not stored
    // An empty name is reported as success although nothing is written; false is kept for a store
    // that fails.
    EXPECT_TRUE(WriteLastDirectory(s, ""));
    // The default passed is empty, so a lost value would show up as an empty text.
    EXPECT_EQ(ReadLastDirectory(s, ""), "/home/ana/projekty/dach.tmbd");

    // A stored value without a folder gives the default folder.
    ASSERT_TRUE(WriteLastDirectory(s, "dach.tmbd"));
    EXPECT_EQ(dialogFolder("/x/"), "/opt/lumora/");

    // Another OpenDirTyp neither stores the project nor touches the dialog's folder;
    // writing the value directly still stores it.
    for (const char* typ : {"1", "2"}) {
        SetParam(s, "OpenDirTyp", typ);
        StoreLastDirectory(s, "/tmp/inny.tmbd");
        EXPECT_EQ(ReadLastDirectory(s, ""), "dach.tmbd") << typ;
        EXPECT_EQ(dialogFolder("/x/"), "/x/") << typ;
    }
    ASSERT_TRUE(WriteLastDirectory(s, "/tmp/inny.tmbd"));
    EXPECT_EQ(ReadLastDirectory(s, ""), "/tmp/inny.tmbd");

    // From here the store refuses writes. The writer has to pass the failure on, and the earlier
    // path must still be readable.
    s.FailWrites = true;
    EXPECT_FALSE(WriteLastDirectory(s, "/tmp/trzeci.tmbd"));
    EXPECT_EQ(ReadLastDirectory(s, ""), "/tmp/inny.tmbd");
}

TEST(Settings, PlacementStoresHeightUnderWidthAndReadsBack)
{
    MemorySettingsStore s;
    TFormPlacement p{10, 20, 300, 400};
    ASSERT_TRUE(WriteFormPlacement(s, "Timber03150", p));
    // The two sizes are stored crosswise: the width 300 goes under "Height" and the height 400
    // under "Width". The reader swaps them back, so changing only one side would turn every stored
    // form on its side.
    EXPECT_EQ(s.Get(kBrenlowKey, kParamsSection, "Timber03150 Width"), "400");
    EXPECT_EQ(s.Get(kBrenlowKey, kParamsSection, "Timber03150 Height"), "300");
    TFormPlacement r;
    ReadFormPlacement(s, "Timber03150", r);
    EXPECT_EQ(r.Left, 10);
    EXPECT_EQ(r.Top, 20);
    EXPECT_EQ(r.Width, 300);
    EXPECT_EQ(r.Height, 400);

    // r still holds the first form's numbers. A form with nothing stored must set all four fields
    // to -1, which ResolveFormPlacement treats as nothing to apply.
    ReadFormPlacement(s, "Steel03200", r);
    EXPECT_EQ(r.Left, -1);
    EXPECT_EQ(r.Top, -1);
    EXPECT_EQ(r.Width, -1);
    EXPECT_EQ(r.Height, -1);

    s.FailWrites = true;
    EXPECT_FALSE(WriteFormPlacement(s, "Steel03200", p));
}

TEST(Settings, PlacementOnAScreen)
{
    // w and h are compared only when resize is true, and the position only when move is true, so
    // the zeros in the other rows are not expected results.
    struct Case {
        const char* what;
        TFormPlacement p;
        bool move;
        bool resize;
        int w, h;
    };
    // Screen 1920 x 1080.
    const std::vector<Case> cases = {
        {"on the screen", {10, 20, 300, 400}, true, true, 300, 400},
        {"left beyond the screen: size only", {2500, 20, 300, 400}, false, true, 300, 400},
        {"nothing stored", {-1, -1, -1, -1}, false, false, 0, 0},
        {"size larger than the screen is clamped", {0, 0, 5000, 3000}, true, true, 1920, 1080},
        {"zero size is not applied", {5, 5, 0, 400}, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        // Position and size are judged separately. Left 2500 lies beyond 1920, so the move is
        // dropped while 300 x 400 still applies; a width of 0 drops the resize while the move to
        // 5, 5 stays.
        const TPlacementAction a = ResolveFormPlacement(c.p, 1920, 1080);
        EXPECT_EQ(a.Move, c.move) << c.what;
        EXPECT_EQ(a.Resize, c.resize) << c.what;
        if (c.move) {
            EXPECT_EQ(a.Left, c.p.Left) << c.what;
            EXPECT_EQ(a.Top, c.p.Top) << c.what;
        }
        if (c.resize) {
            EXPECT_EQ(a.Width, c.w) << c.what;
            EXPECT_EQ(a.Height, c.h) << c.what;
        }
    }
}

TEST(Settings, DrawingLayoutDefaultsAndStoredTexts)
{
    // Pairs[i] is stored as "Rys<i+1> X" for the width and "Rys<i+1> Y" for the height, so "Rys3
    // X" lands in Pairs[2].Width.
    const double w[9] = {6, 8, 10, 14, 10, 10, 6, 10, 6};
    const double h[9] = {5, 5, 7, 7, 6, 4, 5, 6, 6};
    MemorySettingsStore s;
    TDrawingLayout l;
    ReadDrawingLayout(s, std::string(kProductKey), l);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(l.Pairs[i].Width, w[i]) << i;
        EXPECT_EQ(l.Pairs[i].Height, h[i]) << i;
    }

    SeparatorGuard guard;
    // Stored texts may use either separator whatever the current one is, so "12,5" and "7.25" must
    // both parse in both rounds.
    for (char sep : {',', '.'}) {
        SetDecimalSeparator(sep);
        MemorySettingsStore t;
        SetRys(t, "Rys3 X", "12,5");
        SetRys(t, "Rys4 Y", "7.25");
        SetRys(t, "Rys5 X", "abc");
        SetRys(t, "Rys9 X", "11");
        ReadDrawingLayout(t, std::string(kProductKey), l);
        EXPECT_EQ(l.Pairs[2].Width, 12.5) << sep;
        EXPECT_EQ(l.Pairs[3].Height, 7.25) << sep;
        // A text that is present but not a number gives 0, not the default 10. Only a missing
        // value falls back to the default, unlike in the common parameters.
        EXPECT_EQ(l.Pairs[4].Width, 0) << sep;
        EXPECT_EQ(l.Pairs[8].Width, 11) << sep;
        EXPECT_EQ(l.Pairs[8].Height, 6) << sep; // Y missing: the default
    }
}

TEST(Settings, DrawingLayoutReadErrorKeepsWhatWasRead)
{
    MemorySettingsStore s;
    SetRys(s, "Rys1 X", "9");
    SetRys(s, "Rys2 X", "9");
    SetRys(s, "Rys3 X", "9");
    // Values are read pair by pair, X before Y, until the first failure. Rys2 X is already 9 when
    // Rys2 Y fails; Rys2 Y keeps its default 5 and Rys3 X its default 10, although 9 is stored for
    // it.
    s.FailReadOf = "Rys2 Y";
    TDrawingLayout l;
    ReadDrawingLayout(s, std::string(kProductKey), l);
    EXPECT_EQ(l.Pairs[0].Width, 9);
    EXPECT_EQ(l.Pairs[1].Width, 9);
    EXPECT_EQ(l.Pairs[1].Height, 5);
    EXPECT_EQ(l.Pairs[2].Width, 10); // not read any more
}

TEST(Settings, DrawingLayoutWrittenWithOneDecimal)
{
    SeparatorGuard guard;
    SetDecimalSeparator(',');
    MemorySettingsStore s;
    TDrawingLayout l;
    DefaultDrawingLayout(l);
    l.Pairs[0].Width = 12.25; // exact in binary; halves go away from zero
    // Rounding to one decimal carries into the whole part here: 19.96 becomes "20,0".
    l.Pairs[8].Height = 19.96;
    ASSERT_TRUE(WriteDrawingLayout(s, std::string(kProductKey), l));
    EXPECT_EQ(s.Get(kProductKey, kAdvancedSection, "Rys1 X"), "12,3");
    EXPECT_EQ(s.Get(kProductKey, kAdvancedSection, "Rys1 Y"), "5,0");
    EXPECT_EQ(s.Get(kProductKey, kAdvancedSection, "Rys9 Y"), "20,0");
    // Nine pairs of two values: the whole layout is written, including sizes equal to their
    // defaults.
    EXPECT_EQ(s.Size(), 18u);
    TDrawingLayout r;
    ReadDrawingLayout(s, std::string(kProductKey), r);
    // Storing loses precision, so 12.25 comes back as 12.3.
    EXPECT_EQ(r.Pairs[0].Width, 12.3);
    EXPECT_EQ(r.Pairs[8].Height, 20.0);
}

TEST(Settings, DrawingSizesClampToThePrintRange)
{
    // The range is 3 to 20 with both ends allowed. NaN compares false with either limit, so a
    // clamp of plain comparisons could let it through; it has to end at 3, like anything too
    // small.
    const std::vector<std::pair<double, double>> cases = {
        {0, 3},     {-4, 3},      {2.9, 3},
        {3, 3},     {12.5, 12.5}, {20, 20},
        {20.1, 20}, {1e300, 20},  {std::numeric_limits<double>::quiet_NaN(), 3}};
    for (auto [in, out] : cases) EXPECT_EQ(ClampDrawingSize(in), out) << in;
}

// The names, sections and stored forms files already written hold: each value read from
// its literal name, and written back in the same form.
TEST(Settings, EveryValueUnderItsStoredNameAndForm)
{
    MemorySettingsStore s;
    // The table serves both halves: planted raw for the readers, then compared with what the
    // writers produce. The values differ from the defaults, so a name the reader does not
    // recognise would show as a default.
    const std::vector<std::pair<const char*, const char*>> stored = {
        {"DefaultName", "inż. Jan Kowalski"},
        {"Directory", "/dane/"},
        {"OpenDirTyp", "2"},
        {"LastUsedDirectory", "/dane/dach.tmbd"},
        {"FontName", "Times"},
        {"FontSize", "22"},
        {"FontName PW", "Courier"},
        {"FontSize PW", "18"},
        {"UserBackgroundCellColor", "0"},
        {"BackgroundCellColor", "65280"},
    };
    for (const auto& [name, value] : stored) SetParam(s, name, value);
    SetRys(s, "Rys7 Y", "8,5");
    TCommonParams p;
    ReadCommonParams(s, "/p/", p);
    EXPECT_EQ(p.DefaultName, "inż. Jan Kowalski");
    EXPECT_EQ(p.Directory, "/dane/");
    EXPECT_EQ(p.OpenDirTyp, 2);
    EXPECT_EQ(p.FontName, "Times");
    EXPECT_EQ(p.FontSize, 22);
    EXPECT_EQ(p.FontNamePW, "Courier");
    EXPECT_EQ(p.FontSizePW, 18);
    EXPECT_FALSE(p.UserBackgroundCellColor);
    EXPECT_EQ(p.BackgroundCellColor, 0x00FF00u);
    TDrawingLayout l;
    ReadDrawingLayout(s, std::string(kProductKey), l);
    EXPECT_EQ(l.Pairs[6].Height, 8.5);

    // A separate store, so texts planted for the reading half cannot satisfy the checks on the
    // writers.
    MemorySettingsStore w;
    ASSERT_TRUE(WriteSetting(w, kSettingDefaultName, "inż. Jan Kowalski"));
    ASSERT_TRUE(WriteSetting(w, kSettingDirectory, "/dane/"));
    ASSERT_TRUE(WriteSetting(w, kSettingOpenDirTyp, 2));
    ASSERT_TRUE(WriteSetting(w, kSettingLastUsedDirectory, "/dane/dach.tmbd"));
    ASSERT_TRUE(WriteReportFont(w, "Times", 22));
    ASSERT_TRUE(WriteTraceFont(w, "Courier", 18));
    ASSERT_TRUE(WriteSetting(w, kSettingUserBackgroundCellColor, false));
    ASSERT_TRUE(WriteSetting(w, kSettingBackgroundCellColor, 65280));
    for (const auto& [name, value] : stored)
        EXPECT_EQ(w.Get(kBrenlowKey, kParamsSection, name), value) << name;
    // Equal counts show that the writers created no name outside the table.
    EXPECT_EQ(w.Size(), stored.size());
    ASSERT_TRUE(WriteSetting(w, kSettingUserBackgroundCellColor, true));
    EXPECT_EQ(w.Get(kBrenlowKey, kParamsSection, "UserBackgroundCellColor"), "1");
}
