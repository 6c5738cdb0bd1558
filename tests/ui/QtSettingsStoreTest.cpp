/*
 * Runs the settings store against real files in temporary folders and then applies window
 * placements to a live widget. The store tests put a file, a folder or a special node where the
 * store expects its INI file and check both the answer and what is left on disk. Stores built on
 * the same folder share nothing but those files, so a second store shows what was really written.
 * One store keeps what it has read, so the order of reading, swapping the file and reading again
 * matters.
 */
#include "ui/platform/QtSettingsStore.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include "model/text/SpecialFiles.h"

#include "project/Settings.h"

#include "ui/platform/QtFormPlacement.h"

#include "support/FileBytes.h"

TEST(QtSettingsStore, KeysBecomeIniFilesAndValuesReadBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QtSettingsStore store(dir.path());
    EXPECT_EQ(store.FileOfKey(kBrenlowKey), dir.filePath("Brenlow.ini"));
    EXPECT_EQ(store.FileOfKey(kProductKey), dir.filePath("Brenlow/Tarnik.ini"));

    // The values carry Polish letters and a comma, and the second name contains a space, so the
    // round trip covers characters that an INI format could escape or split.
    ASSERT_TRUE(store.Write(kBrenlowKey, kParamsSection, "DefaultName", "inż. Żaneta Łęcka"));
    // The temporary folder starts empty, so this write succeeds only if the subfolder for the file
    // gets created too.
    ASSERT_TRUE(store.Write(kProductKey, kAdvancedSection, "Rys3 X", "12,5"));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("Brenlow.ini")));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("Brenlow/Tarnik.ini")));

    // A new store reads what is on the disk.
    QtSettingsStore again(dir.path());
    std::string v;
    ASSERT_EQ(again.Read(kBrenlowKey, kParamsSection, "DefaultName", v), SettingsRead::Found);
    EXPECT_EQ(v, "inż. Żaneta Łęcka");
    ASSERT_EQ(again.Read(kProductKey, kAdvancedSection, "Rys3 X", v), SettingsRead::Found);
    EXPECT_EQ(v, "12,5");
    // Each name exists only under the other key. Missing, not Failed, is the answer when the file
    // can be read but lacks the value.
    EXPECT_EQ(again.Read(kBrenlowKey, kParamsSection, "Rys3 X", v), SettingsRead::Missing);
    EXPECT_EQ(again.Read(kProductKey, kParamsSection, "DefaultName", v), SettingsRead::Missing);

    // Four different numbers, so that two swapped fields would show.
    TFormPlacement p{10, 20, 300, 400}, r;
    ASSERT_TRUE(WriteFormPlacement(again, "Steel03200", p));
    ReadFormPlacement(QtSettingsStore(dir.path()), "Steel03200", r);
    EXPECT_EQ(r.Left, 10);
    EXPECT_EQ(r.Top, 20);
    EXPECT_EQ(r.Width, 300);
    EXPECT_EQ(r.Height, 400);
}

TEST(QtSettingsStore, HandEditedFileIsRead)
{
    QTemporaryDir dir;
    // QFile does not create missing folders, so the subfolder has to exist before the open.
    ASSERT_TRUE(QDir(dir.path()).mkpath("Brenlow"));
    QFile f(dir.filePath("Brenlow/Tarnik.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Zaawansowane]\nRys3 X=12,5\nRys4 Y=abc\nRys5 X=7.5\n");
    // Closing flushes the buffered text; the stores below read the file from disk.
    f.close();
    TDrawingLayout l;
    ReadDrawingLayout(QtSettingsStore(dir.path()), std::string(kProductKey), l);
    // RysN lands in Pairs[N - 1]: "Rys3 X=12,5" gives Pairs[2].Width = 12.5. Both comma and point
    // are accepted, text that is no number reads as 0, and Pairs[0], which has no line, keeps its
    // default of 6.
    EXPECT_EQ(l.Pairs[2].Width, 12.5);
    EXPECT_EQ(l.Pairs[3].Height, 0.0);
    EXPECT_EQ(l.Pairs[4].Width, 7.5);
    EXPECT_EQ(l.Pairs[0].Width, 6.0);

    TCommonParams c;
    ReadCommonParams(QtSettingsStore(dir.path()), "/opt/lumora/", c);
    EXPECT_EQ(c.FontName, "Arial");
    EXPECT_EQ(c.Directory, "/opt/lumora/");
}

TEST(QtSettingsStore, WriteThatCannotBeStoredFails)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath("plik"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QtSettingsStore store(dir.filePath("plik")); // the folder is a file
    EXPECT_FALSE(store.Write(kBrenlowKey, kParamsSection, "OpenDirTyp", "1"));
    std::string v;
    // Either Missing or Failed will do here; only a found value would be wrong.
    EXPECT_NE(store.Read(kBrenlowKey, kParamsSection, "OpenDirTyp", v), SettingsRead::Found);
}

TEST(QtSettingsStore, FileThatIsNoRegularFileOrTooLargeIsNeverOpenedNorReplaced)
{
    namespace fs = std::filesystem;
    QTemporaryDir dir;
    const fs::path ini = fs::path(dir.filePath("Brenlow.ini").toStdString());
    const fs::path fifo = fs::path(dir.filePath("potok").toStdString());
    // The link's target has a path of its own, so clearing the INI path between cases removes the
    // link and leaves the FIFO.
    ASSERT_TRUE(MakeFifo(fifo.string()));
    const std::string valid = "[Parametrs]\nDefaultName=Jan\n";
    const struct {
        const char* what;
        std::function<bool()> make; // false: the case cannot be made here
        fs::file_type type;
        bool write; // a write is tried too (never through to a system device)
    } cases[] = {
        {"FIFO", [&] { return ::mkfifo(ini.c_str(), 0600) == 0; }, fs::file_type::fifo, true},
        {"link to a FIFO",
         [&] {
             fs::create_symlink(fifo, ini);
             return true;
         },
         fs::file_type::fifo, true},
        // A device node of the test's own folder (mknod needs root).
        {"device",
         [&] { return ::mknod(ini.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
         fs::file_type::character, true},
        {"link to /dev/null",
         [&] {
             fs::create_symlink("/dev/null", ini);
             return true;
         },
         fs::file_type::character, false},
        {"folder",
         [&] {
             fs::create_directory(ini);
             return true;
         },
         fs::file_type::directory, true},
        {"too large",
         [&] {
             WriteBytes(ini, valid);
             // Growing the file pads it with zero bytes to one byte past the limit. Its start
             // still holds a valid DefaultName, so only the size can make the read fail.
             fs::resize_file(ini, kSettingsFileMaxBytes + 1);
             return true;
         },
         fs::file_type::regular, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes what the previous case left. A link is removed itself, not followed, so
        // /dev/null is not touched.
        fs::remove_all(ini);
        if (!c.make()) continue;
        QtSettingsStore store(dir.path());
        // Starts as the opposite of the expected result, so a read that never ran cannot pass.
        SettingsRead r = SettingsRead::Found;
        TCommonParams p;
        bool written = false;
        // On a thread of its own, so that a store waiting on the FIFO fails the test.
        EXPECT_TRUE(ReturnsWithoutWaiting(
            [&] {
                std::string v;
                r = store.Read(kBrenlowKey, kParamsSection, "DefaultName", v);
                ReadCommonParams(store, "/opt/lumora/", p);
                if (c.write) written = store.Write(kBrenlowKey, kParamsSection, "DefaultName", "Ewa");
            },
            ini.string()));
        EXPECT_EQ(r, SettingsRead::Failed);
        EXPECT_EQ(p.FontName, "Arial"); // the defaults
        EXPECT_FALSE(written);
        // status follows links, so a link replaced by a regular file would show up as the wrong
        // type.
        EXPECT_EQ(fs::status(ini).type(), c.type);
    }
    // Relies on the too-large case being last in the table: its file is still in place, and the
    // unchanged size shows that the refused write did not touch it.
    EXPECT_EQ(fs::file_size(ini), kSettingsFileMaxBytes + 1);
    EXPECT_EQ(fs::symlink_status("/dev/null").type(), fs::file_type::character);
}

TEST(QtSettingsStore, FileIsReadOnceAndOverlongTextsReadAsMissing)
{
    QTemporaryDir dir;
    const std::string ini = dir.filePath("Brenlow.ini").toStdString();
    // OpenDir is one character over the limit and FontName exactly at it, which pins the boundary
    // from both sides.
    WriteBytes(ini, std::string("[Parametrs]\nDefaultName=Jan\nOpenDir=")
                        .append(kMaxSettingText + 1, 'd')
                        .append("\n[Word]\nFontName=")
                        .append(kMaxSettingText, 'f')
                        .append("\n"));
    QtSettingsStore store(dir.path());
    std::string v;
    EXPECT_EQ(store.Read(kBrenlowKey, kParamsSection, "OpenDir", v), SettingsRead::Missing);
    ASSERT_EQ(store.Read(kBrenlowKey, "Word", "FontName", v), SettingsRead::Found);
    EXPECT_EQ(v.size(), kMaxSettingText);
    // The file is not read again for the next values: a FIFO put in its place is never
    // opened, and the values read at the start stay.
    std::filesystem::remove(ini);
    ASSERT_TRUE(MakeFifo(ini));
    SettingsRead r = SettingsRead::Failed;
    EXPECT_TRUE(ReturnsWithoutWaiting(
        [&] { r = store.Read(kBrenlowKey, kParamsSection, "DefaultName", v); }, ini));
    // DefaultName was not asked for before the swap, so the earlier reads must have loaded the
    // whole file and not just the values requested.
    EXPECT_EQ(r, SettingsRead::Found);
    EXPECT_EQ(v, "Jan");
    // A write then refuses the FIFO and leaves it.
    EXPECT_FALSE(store.Write(kBrenlowKey, kParamsSection, "DefaultName", "Ewa"));
    EXPECT_EQ(std::filesystem::status(ini).type(), std::filesystem::file_type::fifo);
}

TEST(QtFormPlacement, SizeIsKeptWithinTheScreen)
{
    QWidget w;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ApplyFormPlacement(w, TFormPlacement{10, 20, 300, 200});
    EXPECT_EQ(w.pos(), QPoint(10, 20));
    EXPECT_EQ(w.size(), QSize(300, 200));

    // Three times the available area in both directions, so width and height must each be cut
    // down.
    ApplyFormPlacement(w, TFormPlacement{5, 5, area.width() * 3, area.height() * 3});
    EXPECT_LE(w.width(), area.width());
    EXPECT_LE(w.height(), area.height());

    const QSize before = w.size();
    ApplyFormPlacement(w, TFormPlacement{}); // nothing stored
    EXPECT_EQ(w.size(), before);

    const TFormPlacement now = CurrentFormPlacement(w);
    // Left is still 5 from the oversized placement: cutting the size kept the position, and the
    // empty placement did not move the window to 0.
    EXPECT_EQ(now.Left, 5);
    EXPECT_EQ(now.Width, w.width());
}
