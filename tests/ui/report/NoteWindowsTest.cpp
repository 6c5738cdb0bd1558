// The preview's navigation, caption and zoom state, the print job's "Przerwij" and its PDF
// output without a printer, the hand-over of the RTF note, and the note's windows in the
// gallery.
#include <functional>

#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "model/text/FakeMessageBox.h"

#include "ui/report/BeginPrint.h"
#include "ui/report/PreviewPrint.h"
#include "ui/report/WydrukCalc.h"

#include "project/ElementDefaults.h"
#include "project/MemorySettingsStore.h"

namespace {

// A note of comment lines only: Lines lines, about 45 to a page at the default settings.
TNoteInput CommentNote(int Lines)
{
    // The store is fresh and empty, so the page counts below rest on the default settings and not
    // on what a test wrote to its own store.
    MemorySettingsStore store;
    TNoteInput in;
    DefaultPrintParams(store, in.PrintParams);
    in.PrintParams.CommentPlacement = 1;
    for (int i = 1; i <= Lines; ++i) in.Comment.push_back("Linia komentarza " + std::to_string(i));
    return in;
}

// Answers as an installed library. The font, colour and word dialogs act as cancelled; the print
// settings ask the function in printing, which a test replaces to play a confirmed dialog. An
// export always succeeds.
struct FakeRerora : ReroraLibrary {
    std::vector<std::string> exported;
    std::function<bool()> printing = [] { return false; };
    bool Available() const override { return true; }
    bool ShowFontKST(QWidget*, int&, int&, TKstFont) override { return false; }
    bool ShowColorKST(QWidget*, int, int&, int&) override { return false; }
    bool ShowPrintingKST(QWidget*, int&, int&) override { return printing(); }
    bool ShowWordInsertKST(QWidget*, int&, int&) override { return false; }
    bool Export2RTF(QWidget*, const std::string& F) override
    {
        // Only the path is kept and the file is not opened, so a test can look at it on disk after
        // the call.
        exported.push_back(F);
        return true;
    }
};

// Searches all descendants of W by object name. The check is an EXPECT because the ASSERT macros
// work only in functions that return void.
QToolButton* Tool(QWidget* W, const char* Name)
{
    auto* b = W->findChild<QToolButton*>(QLatin1String(Name));
    EXPECT_NE(b, nullptr) << Name;
    return b;
}

// Returns void so that the ASSERT macros can be used. A failed one leaves Save only; the calling
// test goes on with its next line.
void Save(QWidget& W, const char* Name)
{
    const QString dir = QStringLiteral(LUMORA_GALLERY_DIR "/note");
    ASSERT_TRUE(QDir().mkpath(dir));
    const QImage img = W.grab().toImage();
    ASSERT_FALSE(img.isNull());
    ASSERT_TRUE(img.save(dir + "/" + Name + ".png"));
}

} // namespace

TEST(NotePreview, OnePageDisablesTheNavigation)
{
    MemorySettingsStore store;
    MissingReroraLibrary lib;
    TPreviewPrintDlg dlg(lib, store, A4Metrics(300));
    // FInput is filled before show(); page count, caption and buttons are read after it.
    dlg.FInput = CommentNote(3);
    dlg.show();
    EXPECT_EQ(dlg.PageCount(), 1);
    EXPECT_EQ(dlg.windowTitle(), "Podgląd wydruku - strona 1 z 1");
    for (const char* b : {"FirstButton1", "PreviousButton1", "NextButton1", "LastButton1"})
        EXPECT_FALSE(Tool(&dlg, b)->isEnabled()) << b;
}

TEST(NotePreview, SeveralPagesNavigateAndZoom)
{
    MemorySettingsStore store;
    MissingReroraLibrary lib;
    TPreviewPrintDlg dlg(lib, store, A4Metrics(300));
    dlg.FInput = CommentNote(120);
    dlg.resize(600, 700);
    dlg.show();
    // About 45 lines go on a page, so 120 lines make 45 + 45 + 30, three pages. An ASSERT, because
    // the clicks below need a first, a middle and a last page.
    ASSERT_EQ(dlg.PageCount(), 3);
    EXPECT_EQ(dlg.windowTitle(), "Podgląd wydruku - strona 1 z 3");
    EXPECT_FALSE(Tool(&dlg, "FirstButton1")->isEnabled());
    EXPECT_TRUE(Tool(&dlg, "NextButton1")->isEnabled());
    QTest::mouseClick(Tool(&dlg, "NextButton1"), Qt::LeftButton);
    EXPECT_EQ(dlg.windowTitle(), "Podgląd wydruku - strona 2 z 3");
    // The middle page is the one place where it is possible to go both ways, so buttons of both
    // directions must be enabled.
    EXPECT_TRUE(Tool(&dlg, "PreviousButton1")->isEnabled() &&
                Tool(&dlg, "LastButton1")->isEnabled());
    QTest::mouseClick(Tool(&dlg, "LastButton1"), Qt::LeftButton);
    EXPECT_EQ(dlg.Page(), 3);
    EXPECT_FALSE(Tool(&dlg, "NextButton1")->isEnabled() || Tool(&dlg, "LastButton1")->isEnabled());
    QTest::mouseClick(Tool(&dlg, "FirstButton1"), Qt::LeftButton);
    EXPECT_EQ(dlg.windowTitle(), "Podgląd wydruku - strona 1 z 3");

    // "Powiększ" leaves the fitted view (0.9 · 1.5 > 1); "Pomniejsz" returns to it.
    ASSERT_GT(dlg.SheetRect().width(), 0);
    dlg.ZoomAt(dlg.SheetRect().bottomRight(), 1.5);
    EXPECT_FALSE(dlg.Fitted());
    // The painted area is now taller than the viewport, so the sheet can only be seen whole by
    // scrolling.
    EXPECT_GT(dlg.PaintBox()->height(), dlg.ScrollBox()->viewport()->height());
    // Going on with the numbers above, 0.9 · 1.5 = 1.35 and 1.35 · 0.66 = 0.891, which is below 1
    // again.
    dlg.ZoomAt(dlg.SheetRect().center(), 0.66);
    EXPECT_TRUE(dlg.Fitted());

    // This button closes the preview and leaves FPrintRequested set, so the request can still be
    // read once the window is hidden.
    QTest::mouseClick(Tool(&dlg, "ToolButton5"), Qt::LeftButton);
    EXPECT_TRUE(dlg.FPrintRequested);
    EXPECT_FALSE(dlg.isVisible());
}

TEST(NotePreview, ChangedSettingsRecomposeThePages)
{
    MemorySettingsStore store;
    FakeRerora lib;
    // Plays the user confirming the print settings: it changes the same store that the preview was
    // given, then answers true.
    lib.printing = [&] {
        // Margins of 100 mm at the top and bottom leave room for a third of the lines.
        store.Write(kBrenlowKey, "Printing", "MarginTop", "1000");
        // Margins are stored in tenths of a millimetre, so 1000 is 100 mm. Of the 297 mm height of
        // an A4 sheet, 97 mm remain.
        store.Write(kBrenlowKey, "Printing", "MarginBottom", "1000");
        return true;
    };
    TPreviewPrintDlg dlg(lib, store, A4Metrics(300));
    dlg.FInput = CommentNote(60);
    dlg.show();
    // The starting point, 45 + 15 lines on two pages. It is asserted so that the growth below can
    // only come from the new margins.
    ASSERT_EQ(dlg.PageCount(), 2);
    QTest::mouseClick(Tool(&dlg, "ToolButton6"), Qt::LeftButton);
    EXPECT_GT(dlg.PageCount(), 2);
    // The expected caption is built from the window's own count, so the test fixes no exact number
    // of pages for the wide margins. The first page is shown after the change.
    EXPECT_EQ(dlg.windowTitle(), QString("Podgląd wydruku - strona 1 z %1").arg(dlg.PageCount()));
}

TEST(NotePrintJob, CancelBeforeTheTimerPrintsNothing)
{
    MemorySettingsStore store;
    TWydrukCalc job(store);
    QTemporaryDir dir;
    job.FPdfFile = dir.filePath("note.pdf");
    job.FInput = CommentNote(3);
    job.FProjectName = "Projekt";
    job.show();
    EXPECT_EQ(job.windowTitle(), "Drukowanie ....");
    QTest::mouseClick(job.findChild<QPushButton*>("CancelBtn"), Qt::LeftButton);
    // qWait keeps the event loop running, which a plain sleep would not do. A timer left running
    // by the cancel thus gets time to fire, and its file would be found below.
    QTest::qWait(1700);
    EXPECT_FALSE(job.Printed());
    EXPECT_FALSE(QFileInfo::exists(job.FPdfFile));
}

TEST(NotePrintJob, WithoutAPrinterTheNoteBecomesAPdf)
{
    // The PDF file is the output for a machine with no printer, so the test has nothing to check
    // where one is installed.
    if (PrinterInstalled()) GTEST_SKIP() << "a printer is installed";
    MemorySettingsStore store;
    TWydrukCalc job(store);
    QTemporaryDir dir;
    job.FPdfFile = dir.filePath("note.pdf");
    job.FInput = CommentNote(120);
    job.show();
    // Calls the timer's handler directly instead of waiting for it, so the result can be read on
    // the next line.
    job.Timer1Timer();
    EXPECT_TRUE(job.Printed());
    EXPECT_EQ(job.PagesSent(), 3);
    // QFileInfo gives size 0 for a file that does not exist, so this checks both that the file is
    // there and that it has content.
    EXPECT_GT(QFileInfo(job.FPdfFile).size(), 1000);
}

TEST(NoteExport, HandsAPrivateFileToTheWordProcessor)
{
    MemorySettingsStore store;
    FakeRerora lib;
    FakeMessageBox box;
    QTemporaryDir dir;
    ASSERT_TRUE(ExportNoteToEditor(lib, store, nullptr, CommentNote(1), dir.path()));
    ASSERT_EQ(lib.exported.size(), 1u);
    const QFileInfo f(QString::fromStdString(lib.exported[0]));
    // The file lies directly in the folder that was passed, not in one below it.
    EXPECT_EQ(f.absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
    EXPECT_NE(f.fileName(), "qtx.rtf");
    // The mask leaves out the owner's bits; what must be empty is the read permission of the group
    // and of others.
    EXPECT_EQ(f.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions{});
    // A folder that cannot take the file: a message, nothing handed over.
    EXPECT_FALSE(ExportNoteToEditor(lib, store, nullptr, CommentNote(1), dir.filePath("missing")));
    EXPECT_EQ(lib.exported.size(), 1u);
    // The box has been there since before the first export, so one message in all also proves that
    // the successful export showed none.
    ASSERT_EQ(box.Count(), 1u);
    EXPECT_NE(box.Last().Content.find("missing"), std::string::npos);
}

// Every failed hand-over says where the note was written, and the file stays there: no
// application for RTF, a path longer than the hand-over takes, no library at all.
TEST(NoteExport, FailedHandOverNamesTheSavedFile)
{
    MemorySettingsStore store;
    QTemporaryDir dir;
    // Folders of 200 characters until the path is past 1,020 bytes.
    QString deep = dir.path();
    while (deep.toUtf8().size() <= 1100) deep += "/" + QString(200, QLatin1Char('d'));
    // Each folder adds 201 bytes with its slash: a start of 20 bytes ends at 20 + 6 · 201 = 1226.
    // The length is spread over nested folders because file systems commonly limit a single name
    // to 255 bytes.
    ASSERT_TRUE(QDir().mkpath(deep));
    int opened = 0;
    // The comma operator counts the call and then answers false, as if no application had taken
    // the file.
    QtReroraLibrary noApplication(store, [&](const QUrl&) { return ++opened, false; });
    QtReroraLibrary anyApplication(store, [&](const QUrl&) { return ++opened, true; });
    MissingReroraLibrary missing;
    struct {
        const char* what;
        ReroraLibrary& lib;
        QString folder;
        // The expected number of calls to the opener. It is 0 for the long path, which has to be
        // refused before the opener is asked, although that opener would answer true.
        int opened;
        // Without a library two messages come. The last one must name the file, and that is the
        // one the loop reads.
        std::size_t messages;
    } cases[] = {{"no application", noApplication, dir.path(), 1, 1},
                 {"long path", anyApplication, deep, 0, 1},
                 {"no library", missing, dir.path(), 0, 2}};
    for (auto& c : cases) {
        // All cases share this counter, so it starts again for each of them.
        opened = 0;
        FakeMessageBox box;
        EXPECT_FALSE(ExportNoteToEditor(c.lib, store, nullptr, CommentNote(1), c.folder)) << c.what;
        EXPECT_EQ(opened, c.opened) << c.what;
        ASSERT_EQ(box.Count(), c.messages) << c.what;
        const std::string content = box.Last().Content;
        const QStringList written = QDir(c.folder).entryList({"lumora-note-*.rtf"}, QDir::Files);
        ASSERT_EQ(written.size(), 1) << c.what;
        const QString file = QDir(c.folder).filePath(written[0]);
        EXPECT_NE(content.find(file.toStdString()), std::string::npos) << c.what << content;
        // The first and the third case write to the same folder. A file left behind by the first
        // would make the third find two.
        QFile::remove(file);
    }
}

TEST(NoteWindowsGallery, PreviewAndSetUp)
{
    MemorySettingsStore store;
    MissingReroraLibrary lib;
    TPreviewPrintDlg dlg(lib, store, A4Metrics(300));
    dlg.FInput = CommentNote(60);
    dlg.resize(700, 900);
    dlg.show();
    // Lets the pending show and paint events run before the picture is taken.
    QTest::qWait(20);
    Save(dlg, "preview");
    TBeginPrint2 setup(lib, store);
    DefaultPrintParams(store, setup.FPrintParams);
    setup.show();
    Save(setup, "setup");
    // The advanced window is shown directly here, so the test itself hands it the layout of the
    // set-up's parameters.
    setup.Advanced().FLayout = setup.FPrintParams.Layout;
    setup.Advanced().show();
    Save(setup.Advanced(), "setup-advanced");
}
