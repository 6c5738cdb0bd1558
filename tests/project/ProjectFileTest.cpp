/*
 * Checks that a project survives saving and loading, and that a failed load leaves the caller's
 * data alone. A version 2.2 file is a run of 24,380-byte records followed by the description as
 * Windows-1250 text; its first twelve bytes hold the version tag, element count and active index.
 * Round trips go through the writer, while damaged files are put together byte by byte, because
 * the writer would correct or refuse such values. Messages are read from a FakeMessageBox, which
 * is created before the call it observes.
 */
#include "project/ProjectFile.h"

#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "model/text/FakeMessageBox.h"
#include "model/text/SpecialFiles.h"

#include "project/ElementDefaults.h"
#include "project/MemorySettingsStore.h"

#include "FileFixture.h"

namespace {

using Lines = std::vector<std::string>;

// Three elements that differ everywhere the writer leaves alone, reserved bytes and
// bytes past the ends of the strings included.
TTarnList ThreeElements()
{
    MemorySettingsStore s;
    TTarnList list(3);
    for (int k = 0; k < 3; ++k) {
        TElementRec& e = list[k];
        SetElementDefaults(s, e);
        auto* b = reinterpret_cast<std::uint8_t*>(&e);
        // The pattern goes in before the named fields are set, as it could otherwise damage them.
        // It starts past the 12 header bytes and varies with k: at this point byte 12 becomes 84,
        // 85 and 86 in the three records, byte 109 becomes 251, 252 and 253.
        for (std::size_t i = 12; i < sizeof e; i += 97) b[i] = static_cast<std::uint8_t>(i * 7 + k);
        e.Name.Set("Krokiew " + std::to_string(k + 1));
        e.Description.Set("Opis żółtej belki\r\nlinia druga");
        e.Params.Kind = k + 2;
        e.Params.Width = 6.5 + k;
        e.Extra.LoadTexts[5] = StrToDllStr("wiatr@@Z1-3@st1@tn2");
        // Deliberately odd header values: in the first record the writer must replace them from
        // its arguments, while the later records must keep them as they are.
        std::memcpy(e.VersionTag, "xxxx", 4);
        e.ElementCount = 99;
        e.ActiveIndex = 77;
    }
    return list;
}

// What the writer sets: the first record's tag, count and active index (12 bytes).
bool SameApartFromHeader(const TElementRec& a, const TElementRec& b, bool first)
{
    // Tag, count and index take 4 + 4 + 4 bytes, and only the first record's are rewritten.
    // Comparing raw memory instead of fields covers the unnamed bytes too.
    const std::size_t from = first ? 12 : 0;
    return std::memcmp(reinterpret_cast<const char*>(&a) + from,
                       reinterpret_cast<const char*>(&b) + from, sizeof a - from) == 0;
}

TTarnList PreviousProject()
{
    MemorySettingsStore s;
    TTarnList p(1);
    SetElementDefaults(s, p[0]);
    p[0].Name.Set("Stary projekt");
    return p;
}

} // namespace

TEST(ProjectFile, Version22RoundTripsByteForByte)
{
    ScratchDir dir;
    FakeMessageBox box;
    const TTarnList saved = ThreeElements();
    const Lines comments = {"Budynek mieszkalny", "", "Łódź, ul. Źródlana 5"};
    const std::string file = dir.File("dach.tmbd");
    ASSERT_TRUE(SaveProjectFile(comments, file, saved, 3, 2));
    EXPECT_EQ(box.Count(), 0u);

    const std::string bytes = dir.Read("dach.tmbd");
    // Lines are joined by CR LF with none after the last, so the empty middle line gives two pairs
    // in a row. The conversion matters for the size too: a letter such as ź takes two bytes in
    // UTF-8 but one in Windows-1250.
    const std::string text = Utf8ToCp1250("Budynek mieszkalny\r\n\r\nŁódź, ul. Źródlana 5");
    ASSERT_EQ(bytes.size(), 3 * 24380 + text.size());
    EXPECT_EQ(bytes.substr(0, 4), "02.2");
    EXPECT_EQ(ReadAs<std::int32_t>(bytes.data(), 4), 3);
    EXPECT_EQ(ReadAs<std::int32_t>(bytes.data(), 8), 2);
    EXPECT_EQ(bytes.substr(3 * 24380), text);
    // The tag's digits are read as a number without the dot: "02.2" gives 22.
    EXPECT_EQ(GetFileVersionTag(file), 22);

    TTarnList loaded;
    Lines read;
    ASSERT_TRUE(LoadProjectFile(read, file, loaded));
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(loaded[0].ElementCount, 3);
    EXPECT_EQ(loaded[0].ActiveIndex, 2);
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(SameApartFromHeader(saved[k], loaded[k], k == 0)) << k;
    EXPECT_EQ(read, comments);
    EXPECT_EQ(std::string(saved[1].VersionTag, 4), "xxxx"); // the caller's list is not changed
}

TEST(ProjectFile, EmptyDescriptionWritesNothingAndReadsAsOneEmptyLine)
{
    ScratchDir dir;
    FakeMessageBox box;
    TTarnList one = ThreeElements();
    const std::string file = dir.File("a.tmbd");
    // The list holds three elements but the count argument is 1, so one record is written: the
    // argument decides, not the list's size.
    ASSERT_TRUE(SaveProjectFile({}, file, one, 1, 0));
    EXPECT_EQ(dir.Read("a.tmbd").size(), 24380u);
    Lines read = {"stara", "treść"};
    TTarnList loaded;
    ASSERT_TRUE(LoadProjectFile(read, file, loaded));
    EXPECT_EQ(loaded.size(), 1u);
    EXPECT_EQ(read, Lines{""});
}

TEST(ProjectFile, DescriptionLinesEndAtCrLfOrALoneCr)
{
    struct Case {
        std::string bytes;
        Lines lines;
    };
    // Each line end starts another line, so n ends give n + 1 lines, and even no bytes give one.
    // In "\r\r\n" the first CR is followed by another CR and ends a line alone, the second pairs
    // with the LF: two ends, three empty lines.
    const std::vector<Case> cases = {
        {"", {""}},
        {"abc", {"abc"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\n", {"a", ""}},
        {"a\rb", {"a", "b"}}, // the byte after a lone CR is kept
        {"a\r", {"a", ""}},   // a final CR is accepted
        {"\r\r\n", {"", "", ""}},
        {"a\nb", {"a\nb"}},        // a lone LF belongs to the line
        {"\xB3\xF3\xBF", {"łóż"}}, // Windows-1250
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitTextLines(c.bytes.data(), c.bytes.size()), c.lines) << c.bytes;

    ScratchDir dir;
    const std::string f = dir.Write("t.txt", std::string("xyzA\r\nB"));
    Lines lines;
    // The third argument is a byte offset: 3 skips "xyz", 7 is the file's size and 1000 lies
    // beyond it. The last two still succeed with one empty line; the missing file is what fails.
    ASSERT_TRUE(LoadTextLines(lines, f, 3));
    EXPECT_EQ(lines, (Lines{"A", "B"}));
    ASSERT_TRUE(LoadTextLines(lines, f, 7)); // at the end
    EXPECT_EQ(lines, Lines{""});
    ASSERT_TRUE(LoadTextLines(lines, f, 1000));
    EXPECT_EQ(lines, Lines{""});
    EXPECT_FALSE(LoadTextLines(lines, dir.File("none.txt"), 0));
}

TEST(ProjectFile, ActiveIndexOutsideTheElementsReadsAsZero)
{
    ScratchDir dir;
    FakeMessageBox box;
    for (std::int32_t active : {3, -1, 1000000}) {
        TTarnList list = ThreeElements();
        // Built by hand, since the writer would turn the bad index into 0 itself. The records are
        // copied first because they carry their own header bytes, which the Raw and I32 calls then
        // overwrite.
        Bytes b(3 * 24380);
        std::memcpy(const_cast<std::uint8_t*>(b.Data()), list.data(), 3 * 24380);
        b.Raw(0, "02.2").I32(4, 3).I32(8, active);
        const std::string f = dir.Write("x.tmbd", b);
        TTarnList loaded;
        Lines read;
        ASSERT_TRUE(LoadProjectFile(read, f, loaded)) << active;
        EXPECT_EQ(loaded[0].ActiveIndex, 0) << active;
    }
    // The writer does the same with an index it is given.
    const std::string f = dir.File("y.tmbd");
    ASSERT_TRUE(SaveProjectFile({}, f, ThreeElements(), 3, 5));
    EXPECT_EQ(ReadAs<std::int32_t>(dir.Read("y.tmbd").data(), 8), 0);
}

// Every failure of reading: its message, and the caller's project kept as it was.
TEST(ProjectFile, ReadFailuresShowTheirMessageAndKeepTheProject)
{
    ScratchDir dir;
    const TTarnList good = ThreeElements();
    // Claimed count and stored records are separate arguments, so that they can disagree. The
    // index k % 3 reuses the good records: four records are 0, 1, 2, 0.
    auto v22 = [&](std::int32_t count, int records) {
        Bytes b(static_cast<std::size_t>(records) * 24380);
        for (int k = 0; k < records; ++k)
            std::memcpy(const_cast<std::uint8_t*>(b.Data()) + k * 24380, &good[k % 3], 24380);
        b.Raw(0, "02.2").I32(4, count).I32(8, 0);
        return b;
    };
    const std::string notOurs = "Nie mogę odczytać pliku!";
    struct Case {
        const char* what;
        std::string file; // "" = no such file
        std::string instruction;
        std::string content;
    };
    std::filesystem::create_directory(dir.File("folder.tmbd"));
    // Most files with a refused tag are padded with 30,000 bytes, more than one record, so that
    // their size is not the reason. 0x7FFFFFFF times 24,380 does not fit in 32 bits, so a size
    // check done in that width could wrap and pass.
    const std::vector<Case> cases = {
        {"missing file", "", "Brak pliku.", "brak.tmbd"},
        {"tag 2.20", dir.Write("a.tmbd", std::string("2.20") + std::string(30000, '\0')), notOurs,
         "Plik a.tmbd nie jest plikiem utworzonym przez ten program!"},
        {"tag ab.c", dir.Write("b.tmbd", std::string("ab.c") + std::string(30000, '\0')), notOurs,
         "Plik b.tmbd nie jest plikiem utworzonym przez ten program!"},
        {"three bytes", dir.Write("c.tmbd", std::string("02.")), notOurs,
         "Plik c.tmbd nie jest plikiem utworzonym przez ten program!"},
        {"version 12", dir.Write("d.tmbd", std::string("01.2") + std::string(30000, '\0')), notOurs,
         "Plik d.tmbd nie jest plikiem utworzonym przez ten program!"},
        {"5 elements, 4 records", dir.Write("e.tmbd", v22(5, 4)), "Błąd odczytu pliku.", "e.tmbd"},
        {"count 0", dir.Write("f.tmbd", v22(0, 2)), "Błąd odczytu pliku.", "f.tmbd"},
        {"count negative", dir.Write("g.tmbd", v22(-3, 2)), "Błąd odczytu pliku.", "g.tmbd"},
        {"count far beyond the file", dir.Write("h.tmbd", v22(0x7FFFFFFF, 1)),
         "Błąd odczytu pliku.", "h.tmbd"},
        {"shorter than one record",
         dir.Write("i.tmbd", std::string("02.2") + std::string(100, '\1')), "Błąd odczytu pliku.",
         "i.tmbd"},
        {"version 13 short", dir.Write("j.tmbd", std::string("01.3") + std::string(20000, '\0')),
         "Błąd odczytu pliku.", "j.tmbd"},
        {"version 10 short", dir.Write("k.tmbd", std::string("01.0") + std::string(2000, '\0')),
         "Błąd odczytu pliku.", "k.tmbd (v.1.0)"},
        {"version 21, count beyond the file",
         dir.Write("l.tmbd", Bytes(20572).Raw(0, "02.1").I32(4, 2)), "Błąd odczytu pliku.",
         "l.tmbd"},
        {"exists but cannot be read", dir.File("folder.tmbd"), "Błąd odczytu pliku.",
         "folder.tmbd"},
    };
    for (const Case& c : cases) {
        FakeMessageBox box;
        TTarnList project = PreviousProject();
        Lines comments = {"poprzedni opis"};
        const std::string file = c.file.empty() ? dir.File("brak.tmbd") : c.file;
        EXPECT_FALSE(LoadProjectFile(comments, file, project)) << c.what;
        ASSERT_EQ(box.Count(), 1u) << c.what;
        EXPECT_EQ(box.Last().Instruction, c.instruction) << c.what;
        EXPECT_EQ(box.Last().Content, c.content) << c.what;
        EXPECT_EQ(box.Last().Kind, mkError) << c.what;
        EXPECT_EQ(box.Last().Buttons, mbOK) << c.what;
        ASSERT_EQ(project.size(), 1u) << c.what;
        EXPECT_EQ(project[0].Name.Get(), "Stary projekt") << c.what;
        EXPECT_EQ(comments, Lines{"poprzedni opis"}) << c.what;
    }
    // -1 covers a folder, a missing file and one shorter than the four-byte tag. Version 12 is
    // still reported although loading refuses it, so a result other than -1 does not mean that the
    // file can be loaded.
    EXPECT_EQ(GetFileVersionTag(dir.File("folder.tmbd")), -1);
    EXPECT_EQ(GetFileVersionTag(dir.File("brak.tmbd")), -1);
    EXPECT_EQ(GetFileVersionTag(dir.File("c.tmbd")), -1);
    EXPECT_EQ(GetFileVersionTag(dir.File("d.tmbd")), 12);
}

TEST(ProjectFile, FifoDeviceOrHugeFileIsAReadError)
{
    ScratchDir dir;
    ASSERT_TRUE(MakeFifo(dir.File("fifo.tmbd")));
    // Reading this device never reaches an end, so a loader that reads until end of file would not
    // return.
    std::filesystem::create_symlink("/dev/zero", dir.File("zero.tmbd"));
    // A sparse terabyte behind a valid first record that claims every element it can hold.
    Bytes head(24380);
    head.Raw(0, "02.2").I32(4, 0x7FFFFFFF).I32(8, 0);
    // truncate extends the file to 2^40 bytes and keeps the first record; the added part reads as
    // zeros.
    ASSERT_EQ(::truncate(dir.Write("huge.tmbd", head).c_str(), 1ll << 40), 0);
    for (const char* name : {"fifo.tmbd", "zero.tmbd", "huge.tmbd"}) {
        SCOPED_TRACE(name);
        FakeMessageBox box;
        TTarnList project = PreviousProject();
        Lines comments = {"poprzedni opis"};
        // Preset to a value other than the expected one, so the check fails if the call never ran;
        // tag and read below are handled alike.
        bool loaded = true;
        // Opening a FIFO for reading normally blocks until a writer appears, so the calls run
        // under a helper that tells whether they came back.
        EXPECT_TRUE(ReturnsWithoutWaiting(
            [&] { loaded = LoadProjectFile(comments, dir.File(name), project); },
            dir.File("fifo.tmbd")));
        EXPECT_FALSE(loaded);
        ASSERT_EQ(box.Count(), 1u);
        EXPECT_EQ(box.Last().Instruction, "Błąd odczytu pliku.");
        EXPECT_EQ(box.Last().Content, name);
        ASSERT_EQ(project.size(), 1u);
        EXPECT_EQ(project[0].Name.Get(), "Stary projekt");
        EXPECT_EQ(comments, Lines{"poprzedni opis"});

        int tag = 0;
        EXPECT_TRUE(ReturnsWithoutWaiting([&] { tag = GetFileVersionTag(dir.File(name)); },
                                          dir.File("fifo.tmbd")));
        EXPECT_EQ(tag, -1);
        bool read = true;
        EXPECT_TRUE(ReturnsWithoutWaiting(
            [&] { read = LoadTextLines(comments, dir.File(name), 0); }, dir.File("fifo.tmbd")));
        EXPECT_FALSE(read);
    }
}

TEST(ProjectFile, ProjectTooLargeToReadIsNotWritten)
{
    ScratchDir dir;
    const std::string file = dir.Write("dach.tmbd", std::string("STARY PLIK"));
    FakeMessageBox box;
    // One element more than the cap holds (11,011 elements of 24,380 bytes is 268.4 MB).
    const int count = static_cast<int>(kProjectFileMaxBytes / sizeof(TElementRec)) + 1;
    const TTarnList project(static_cast<std::size_t>(count), PreviousProject()[0]);
    EXPECT_FALSE(SaveProjectFile({}, file, project, count, 0));
    ASSERT_EQ(box.Count(), 1u);
    EXPECT_EQ(box.Last().Instruction, "Błąd zapisu pliku.");
    EXPECT_NE(box.Last().Content.find("za duży"), std::string::npos) << box.Last().Content;
    EXPECT_EQ(dir.Read("dach.tmbd"), "STARY PLIK");
}
