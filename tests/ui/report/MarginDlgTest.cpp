// The margin editor: limits from the printer's borders, its metrics read-out, the refusal
// of margins wider than the sheet, Return moving on, the print settings opening it, and
// the test page checked on the PDF it writes.
#include "ui/report/MarginDlg.h"

#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "model/text/FakeMessageBox.h"
#include "model/text/NumberFormat.h"

#include "ui/materials/WindowTestSupport.h"
#include "ui/report/ReroraDialogs.h"
#include "ui/report/WydrukCalc.h"

#include "project/MemorySettingsStore.h"

namespace {

// 600 dpi, A4 less 0.5 px, a border of 200 px (8.47 mm) on every side.
TPrinterMetrics BorderedPrinter()
{
    TPrinterMetrics m;
    m.DpiX = m.DpiY = 600;
    m.OffX = m.OffY = 200;
    m.PhysX = 4960, m.PhysY = 7016;
    m.PageW = 4560, m.PageH = 6616;
    return m;
}

// A6 at 600 dpi without borders: 2480 px = 104.99 mm across.
TPrinterMetrics A6Printer()
{
    TPrinterMetrics m;
    m.DpiX = m.DpiY = 600;
    m.PhysX = m.PageW = 2480;
    m.PhysY = m.PageH = 3496;
    return m;
}

QDoubleSpinBox* Edit(QWidget& D, const char* Name) { return Child<QDoubleSpinBox>(D, Name); }

struct DecimalComma {
    char saved = GetDecimalSeparator();
    DecimalComma() { SetDecimalSeparator(','); }
    ~DecimalComma() { SetDecimalSeparator(saved); }
};

} // namespace

TEST(MarginDlg, EditsStartAtTheMarginsNoLowerThanThePrintersBorderAndShowItsMetrics)
{
    DecimalComma comma;
    TMarginDlg dlg(nullptr, BorderedPrinter);
    EXPECT_EQ(dlg.windowTitle(), "Ustaw marginesy strony");
    dlg.FMargins = {6, 20, 10, 25};
    dlg.show();
    // 200 px at 600 dpi = 8.47 mm: the left edit cannot go below it (8.5 at its one
    // decimal); 5 mm is the floor.
    EXPECT_DOUBLE_EQ(Edit(dlg, "Left1")->minimum(), 8.5);
    EXPECT_NEAR(Edit(dlg, "Left1")->value(), 8.5, 1e-9); // one decimal
    EXPECT_DOUBLE_EQ(Edit(dlg, "Right1")->value(), 20);
    EXPECT_DOUBLE_EQ(Edit(dlg, "Bottom1")->value(), 25);
    EXPECT_DOUBLE_EQ(dlg.FMargins[0], 8.5);
    // 4960 px / 600 dpi * 25.4 = 209.97 mm; 7016 px = 297.01 mm.
    EXPECT_EQ(Child<QLabel>(dlg, "Label1")->text(), "PhysPage x = 4960  y =7016 pixels");
    EXPECT_EQ(Child<QLabel>(dlg, "Label2")->text(), "PhysPage x = 209,97  y =297,01 mm");
    EXPECT_EQ(Child<QLabel>(dlg, "Label3")->text(), "Printer.Page x = 4560  y =6616 pixels");
    EXPECT_EQ(Child<QLabel>(dlg, "Label5")->text(), "PrOrigin x = 200  y =200 pixels");
    EXPECT_EQ(Child<QLabel>(dlg, "Label6")->text(), "PrOrigin x = 8,47  y =8,47 mm");
    EXPECT_EQ(Child<QLabel>(dlg, "Label7")->text(), "PrEnd x = 200  y =200 pixels");

    // Stepping an edit moves the margin frame of the picture.
    auto* picture = Child<QWidget>(dlg, "PB1");
    const QImage before = picture->grab().toImage();
    Edit(dlg, "Top1")->stepBy(30);
    EXPECT_DOUBLE_EQ(dlg.FMargins[2], 40);
    EXPECT_NE(picture->grab().toImage(), before);
}

TEST(MarginDlg, OkRefusesMarginsThatLeaveNoRoomOnTheSheet)
{
    FakeMessageBox box;
    TMarginDlg dlg(nullptr, A6Printer);
    dlg.show();
    Edit(dlg, "Left1")->setValue(60);
    Edit(dlg, "Right1")->setValue(50); // 110 mm on a 104.99 mm sheet
    dlg.accept();
    ASSERT_EQ(box.Count(), 1u);
    EXPECT_EQ(box.Last().Instruction, "Popraw!");
    EXPECT_EQ(box.Last().Content, "Błąd w definicji marginesów.");
    EXPECT_EQ(box.Last().Kind, mkError);
    EXPECT_TRUE(dlg.isVisible());
    Edit(dlg, "Right1")->setValue(44.9); // 0.09 mm to spare
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(box.Count(), 1u);
}

TEST(MarginDlg, ReturnInAnEditMovesOnReturnOnOkCloses)
{
    TMarginDlg dlg(nullptr, A6Printer);
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    Edit(dlg, "Left1")->setFocus();
    Edit(dlg, "Left1")->selectAll();
    QTest::keyClicks(Edit(dlg, "Left1"), "30");
    QTest::keyClick(Edit(dlg, "Left1"), Qt::Key_Return);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_DOUBLE_EQ(dlg.FMargins[0], 30);
    EXPECT_TRUE(Edit(dlg, "Right1")->hasFocus());
    auto* ok = Child<QPushButton>(dlg, "OkButton");
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Return);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST(MarginDlg, PrintSettingsOpenTheEditorOnTheirMarginsAndTakeItsOk)
{
    MemorySettingsStore store;
    TKstPrintDlg print(store);
    print.show();
    auto open = [&](bool Confirm) {
        auto outcome = OnNextModal([Confirm](QDialog& d) {
            auto* m = qobject_cast<TMarginDlg*>(&d);
            ASSERT_NE(m, nullptr);
            EXPECT_DOUBLE_EQ(Edit(d, "Left1")->value(), 25); // the settings' defaults
            EXPECT_DOUBLE_EQ(Edit(d, "Right1")->value(), 20);
            Edit(d, "Left1")->setValue(31.5);
            QTest::mouseClick(Child<QPushButton>(d, Confirm ? "OkButton" : "CancelButton"),
                              Qt::LeftButton);
        });
        QTest::mouseClick(Child<QPushButton>(print, "MarginButton"), Qt::LeftButton);
        EXPECT_TRUE(outcome->Ran);
        EXPECT_FALSE(outcome->LeftOpen);
    };
    open(false);
    EXPECT_DOUBLE_EQ(Edit(print, "MarginLeft")->value(), 25);
    open(true);
    EXPECT_DOUBLE_EQ(Edit(print, "MarginLeft")->value(), 31.5);
    EXPECT_DOUBLE_EQ(Edit(print, "MarginRight")->value(), 20);
}

namespace {

// The PDF's first page as a grey image at Dpi, drawn without smoothing so that a hairline
// is one black pixel.
QImage Rasterize(const QString& Pdf, int Dpi, const QString& Dir)
{
    const QString tool = QStandardPaths::findExecutable("pdftoppm");
    if (tool.isEmpty()) return {};
    const QString out = Dir + "/page";
    QProcess p;
    p.start(tool, {"-r", QString::number(Dpi), "-gray", "-aa", "no", "-aaVector", "no",
                   "-singlefile", Pdf, out});
    p.waitForFinished(60000);
    return QImage(out + ".pgm");
}

bool Dark(const QImage& Img, int X, int Y, int Reach = 2)
{
    for (int y = Y - Reach; y <= Y + Reach; ++y)
        for (int x = X - Reach; x <= X + Reach; ++x)
            if (Img.valid(x, y) && qGray(Img.pixel(x, y)) < 128) return true;
    return false;
}

} // namespace

TEST(MarginDlg, TestPageDrawsTheMarginRectangleAndTheSquareOnAPdf)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("test.pdf");
    QString error;
    ASSERT_TRUE(WriteMarginTestPdf(A4Metrics(600), {25, 20, 10, 25}, pdf, error))
        << error.toStdString();
    const QImage page = Rasterize(pdf, 100, dir.path());
    if (page.isNull()) GTEST_SKIP() << "no pdftoppm";
    // A4 at 100 dpi: 827 x 1169 px. The frame at 25 mm = 98.4 px from the left, 190 mm =
    // 748.0 px, 10 mm = 39.4 px from the top, 272 mm = 1070.9 px; the square's 100 printer
    // pixels at 600 dpi are 16.7 px here.
    EXPECT_NEAR(page.width(), 827, 1);
    EXPECT_NEAR(page.height(), 1169, 1);
    const int midY = 555, midX = 400;
    EXPECT_TRUE(Dark(page, 98, midY));
    EXPECT_TRUE(Dark(page, 748, midY));
    EXPECT_TRUE(Dark(page, midX, 39));
    EXPECT_TRUE(Dark(page, midX, 1071));
    EXPECT_TRUE(Dark(page, 17, 8));
    EXPECT_TRUE(Dark(page, 8, 17));
    // Nothing inside the frame, beside it or inside the square.
    for (int x : {60, 120, 400, 700, 790}) EXPECT_FALSE(Dark(page, x, midY)) << x;
    EXPECT_FALSE(Dark(page, midX, 20));
    EXPECT_FALSE(Dark(page, midX, 1100));
    EXPECT_FALSE(Dark(page, 8, 8, 1));

    // A failed write keeps what was there.
    EXPECT_FALSE(WriteMarginTestPdf(A4Metrics(600), {25, 20, 10, 25},
                                    dir.filePath("no/such/dir/x.pdf"), error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(MarginDlg, PrintButtonWritesTheTestPageAsPdfWithoutAPrinter)
{
    if (PrinterInstalled()) GTEST_SKIP() << "a printer is installed";
    FakeMessageBox box;
    QTemporaryDir dir;
    TMarginDlg dlg;
    dlg.FPdfFile = dir.filePath("margins.pdf");
    dlg.show();
    QTest::mouseClick(Child<QPushButton>(dlg, "PrintButton"), Qt::LeftButton);
    EXPECT_TRUE(dlg.isVisible()); // printing a test page does not close the editor
    EXPECT_GT(QFileInfo(dlg.FPdfFile).size(), 0);
    EXPECT_EQ(box.Count(), 0u);
}

TEST(GalleryReport, MarginEditor)
{
    DecimalComma comma;
    TMarginDlg dlg(nullptr, BorderedPrinter);
    dlg.FMargins = {25, 20, 10, 25};
    dlg.show();
    SaveToGallery(dlg, "report", "margin-editor");
    Child<QTabWidget>(dlg, "Notebook")->setCurrentIndex(1);
    SaveToGallery(dlg, "report", "margin-editor-parameters");
}
