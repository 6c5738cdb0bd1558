/*
 * Checks the helpers for file names, the temporary folder, the version text and the desktop
 * queries. Most of them are compared with fixed answers. The temporary folder test is the
 * exception: it changes TMPDIR for the whole process and creates real folders, so it has to put
 * both back at its end.
 */
#include "model/text/Platform.h"

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// The cut counts characters, not bytes: in "ab.ąęź" the last four characters take seven bytes, and
// removing four bytes would leave "ab.ą".
TEST(FileNameNoExt, DropsFolderAndFourCharacters)
{
    struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"/home/jan/belka.tmb", "belka"},
        {"belka.tmb", "belka"},
        {"/p/Przykład 1.txt", "Przykład 1"},
        {"/p/żółw.def", "żółw"}, // characters, not bytes
        {"x.tmbd", "x."},        // four characters whatever the extension
        {"abcd", ""},
        {"ab", ""},
        {"", ""},
        {"/dir/", ""},
        {"/p/ab.ąęź", "ab"}, // a UTF-8 extension counts by characters too
    };
    for (const auto& c : cases) EXPECT_EQ(FileNameNoExt(c.in), c.out) << c.in;
}

TEST(GetTempDir, LongFolderIsNeverShortened)
{
    namespace fs = std::filesystem;
    const char* old = std::getenv("TMPDIR");
    // Copied because setenv may invalidate the pointer from getenv; afterwards the pointer only
    // tells whether the variable was set.
    const std::string saved = old ? old : "";
    // Worked out before TMPDIR changes, as temp_directory_path reads it too. The process id keeps
    // parallel runs apart.
    fs::path base =
        fs::temp_directory_path() / ("lumora-tempdir-test-" + std::to_string(::getpid()));
    fs::path deep = base / std::string(120, 'a') / std::string(60, 'b');
    fs::create_directories(deep);
    ASSERT_GT(deep.string().size(), 143u);

    setenv("TMPDIR", deep.c_str(), 1);
    EXPECT_EQ(GetTempDir(), deep.string() + "/");
    setenv("TMPDIR", (deep.string() + "/").c_str(), 1);
    EXPECT_EQ(GetTempDir(), deep.string() + "/"); // one separator, not two

    if (old)
        setenv("TMPDIR", saved.c_str(), 1);
    else
        unsetenv("TMPDIR");
    fs::remove_all(base);
}

TEST(VersionText, ShortAndLong)
{
    EXPECT_EQ(FormatVersionText(2, 3, 0, 14, true), "2.3");
    EXPECT_EQ(FormatVersionText(2, 3, 0, 14, false), "2.3.0.14");
    EXPECT_EQ(FormatVersionText(65535, 0, 7, 0, false), "65535.0.7.0");

    const std::string full = GetVersionText(false);
    EXPECT_TRUE(std::regex_match(full, std::regex(R"(\d+\.\d+\.\d+\.\d+)"))) << full;
    EXPECT_EQ(full.rfind(GetVersionText(true) + ".", 0), 0u) << full;
}

TEST(PlatformQueries, AnsweredForThisDesktop)
{
    EXPECT_TRUE(IsWinXPOrLater());
    EXPECT_TRUE(IsXPThemeActive());
    EXPECT_EQ(PlatformTextFactor(), 65);
}

} // namespace
