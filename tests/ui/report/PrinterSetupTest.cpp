// The printer set-up on the note's one printer, and a note sent through the system's
// print service to its PDF queue (run by tests/print/print-service.sh, which starts the
// service and names the queue; skipped without it).
#include "ui/report/PrinterSetupDlg.h"

#include <memory>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRadioButton>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include "materials/steel/Steel03200.h"
#include "materials/timber/Timber03150.h"

#include "ui/report/WydrukCalc.h"

#include "project/ElementDefaults.h"
#include "project/MemorySettingsStore.h"

#include "engine/FixtureElements.h"

TEST(PrinterSetup, ListsTheQueuesAndSetsUpTheGivenPrinterWithoutPrinting)
{
    QPrinter printer(QPrinter::HighResolution);
    TPrinterSetupDlg dlg(printer);
    EXPECT_EQ(dlg.windowTitle(), "Ustawiania drukarki");
    const QStringList queues = QPrinterInfo::availablePrinterNames();
    QStringList listed;
    for (int i = 0; i < dlg.Printers()->count(); ++i) listed << dlg.Printers()->itemText(i);
    if (queues.isEmpty()) {
        EXPECT_EQ(listed.size(), 1);
        EXPECT_FALSE(dlg.Printers()->isEnabled());
    } else {
        EXPECT_EQ(listed, queues);
    }
    // A set-up, not a print dialog.
    for (QAbstractButton* b : dlg.findChildren<QAbstractButton*>())
        EXPECT_TRUE(b->text() != "Drukuj" && b->text() != "Print" && b->text() != "&Print")
            << b->text().toStdString();

    const int a5 = dlg.Papers()->findText(QPageSize(QPageSize::A5).name());
    ASSERT_GE(a5, 0);
    dlg.Papers()->setCurrentIndex(a5);
    dlg.findChild<QRadioButton*>(QStringLiteral("Landscape"))->setChecked(true);
    dlg.accept();
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A5);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
}

namespace {

// The print service's conversions keep the ASCII letters of a text but not always the
// Polish ones: both sides are compared without what is not ASCII.
std::string Ascii(const std::string& S)
{
    std::string a;
    for (char c : S)
        if (static_cast<unsigned char>(c) < 0x80) a += c;
    return a;
}

std::string PdfText(const QString& File)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable("pdftotext"), {File, "-"});
    p.waitForFinished(60000);
    return Ascii(p.readAllStandardOutput().toStdString());
}

} // namespace

TEST(PrintService, NoteOfSeveralElementsReachesThePdfQueue)
{
    const QString queue = qEnvironmentVariable("LUMORA_PRINT_QUEUE");
    const QString out = qEnvironmentVariable("LUMORA_PRINT_OUT");
    if (queue.isEmpty() || out.isEmpty()) GTEST_SKIP() << "no print service set up";
    ASSERT_TRUE(QPrinterInfo::availablePrinterNames().contains(queue));

    // The set-up lists the queue and makes it the note's printer.
    TPrinterSetupDlg setup(CurrentPrinter());
    const int at = setup.Printers()->findText(queue);
    ASSERT_GE(at, 0);
    setup.Printers()->setCurrentIndex(at);
    const int a4 = setup.Papers()->findText(QPageSize(QPageSize::A4).name());
    if (a4 >= 0) setup.Papers()->setCurrentIndex(a4);
    setup.accept();
    ASSERT_EQ(CurrentPrinter().printerName(), queue);

    Timber03150Service timber;
    Steel03200Service steel;
    steel.Initialize();
    auto statics = std::make_unique<StaticsEngine>();
    const TTarnList list = fixture::Elements();
    // A section, a rafter, a purlin and a beam.
    std::vector<TElementRec> elements;
    for (int kind : {0, 2, 4, 5})
        for (const TElementRec& e : list)
            if (e.Params.Kind == kind) {
                elements.push_back(e);
                break;
            }
    ASSERT_EQ(elements.size(), 4u);

    MemorySettingsStore store;
    TNoteInput in;
    DefaultPrintParams(store, in.PrintParams);
    std::fill(std::begin(in.PrintParams.Flags), std::end(in.PrintParams.Flags), 0);
    for (int f : {1, 2, 3, 4, 6}) in.PrintParams.Flags[f - 1] = 1;
    in.ElementCount = static_cast<int>(elements.size());
    in.CalcElementCopy = [&](int I, TNoteElementOutput& Out) {
        ComputeNoteElement(elements[static_cast<std::size_t>(I)], {*statics, timber, steel}, Out);
    };

    const QDir outDir(out);
    QSet<QString> before;
    for (const QString& f : outDir.entryList({"*.pdf"}, QDir::Files)) before.insert(f);
    TWydrukCalc job(store);
    job.FProjectName = "Projekt";
    job.FInput = in;
    job.show();
    job.Timer1Timer();
    ASSERT_TRUE(job.Printed());
    EXPECT_GE(job.PagesSent(), 2);

    // The queue writes the job as a PDF of its own: the new file that ends the note.
    std::string text;
    QString written;
    QElapsedTimer clock;
    clock.start();
    while (written.isEmpty() && clock.elapsed() < 90000) {
        QTest::qWait(500);
        for (const QString& f : outDir.entryList({"*.pdf"}, QDir::Files)) {
            if (before.contains(f) || QFileInfo(outDir.filePath(f)).size() == 0) continue;
            text = PdfText(outDir.filePath(f));
            if (text.find("koniec wydruku") != std::string::npos) written = f;
        }
    }
    ASSERT_FALSE(written.isEmpty()) << "no note from the queue in " << out.toStdString() << text;
    // Words of the header, the headings and each element's name in its ASCII words.
    for (const char* w : {"OBLICZENIA", "DREWNO", "DANE:", "WYNIKI:"})
        EXPECT_NE(text.find(w), std::string::npos) << w << "\n" << text;
    for (const TElementRec& e : elements) {
        const QStringList words = QString::fromStdString(e.Name.Get()).split(' ');
        int found = 0, ascii = 0;
        for (const QString& w : words) {
            if (w.size() < 3 || Ascii(w.toStdString()).size() != static_cast<std::size_t>(w.toUtf8().size())) continue;
            ++ascii;
            found += text.find(w.toStdString()) != std::string::npos;
        }
        EXPECT_EQ(found, ascii) << e.Name.Get();
    }
    QFile::remove(outDir.filePath(written));
}
