#include "ui/platform/QtSettingsStore.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include "project/Settings.h"

#include "ui/platform/QtFormPlacement.h"

TEST(QtSettingsStore, KeysBecomeIniFilesAndValuesReadBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QtSettingsStore store(dir.path());
    EXPECT_EQ(store.FileOfKey(kBrenlowKey), dir.filePath("Brenlow.ini"));
    EXPECT_EQ(store.FileOfKey(kProductKey), dir.filePath("Brenlow/Tarnik.ini"));

    ASSERT_TRUE(store.Write(kBrenlowKey, kParamsSection, "DefaultName", "inż. Żaneta Łęcka"));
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
    EXPECT_EQ(again.Read(kBrenlowKey, kParamsSection, "Rys3 X", v), SettingsRead::Missing);
    EXPECT_EQ(again.Read(kProductKey, kParamsSection, "DefaultName", v), SettingsRead::Missing);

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
    ASSERT_TRUE(QDir(dir.path()).mkpath("Brenlow"));
    QFile f(dir.filePath("Brenlow/Tarnik.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Zaawansowane]\nRys3 X=12,5\nRys4 Y=abc\nRys5 X=7.5\n");
    f.close();
    TDrawingLayout l;
    ReadDrawingLayout(QtSettingsStore(dir.path()), std::string(kProductKey), l);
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
    EXPECT_NE(store.Read(kBrenlowKey, kParamsSection, "OpenDirTyp", v), SettingsRead::Found);
}

TEST(QtFormPlacement, SizeIsKeptWithinTheScreen)
{
    QWidget w;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ApplyFormPlacement(w, TFormPlacement{10, 20, 300, 200});
    EXPECT_EQ(w.pos(), QPoint(10, 20));
    EXPECT_EQ(w.size(), QSize(300, 200));

    ApplyFormPlacement(w, TFormPlacement{5, 5, area.width() * 3, area.height() * 3});
    EXPECT_LE(w.width(), area.width());
    EXPECT_LE(w.height(), area.height());

    const QSize before = w.size();
    ApplyFormPlacement(w, TFormPlacement{}); // nothing stored
    EXPECT_EQ(w.size(), before);

    const TFormPlacement now = CurrentFormPlacement(w);
    EXPECT_EQ(now.Left, 5);
    EXPECT_EQ(now.Width, w.width());
}
