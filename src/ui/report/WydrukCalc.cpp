/*
 * Carries a note to its three outputs: the printer or a PDF file, the preview, and the word
 * processor. For printing, PrintNote fills a TWydrukCalc and runs it modally; showing it starts a
 * timer, and the timer's handler composes the pages and sends them out. The metrics handed to the
 * composer come from the one shared printer, or from A4 at 600 dpi when none is installed.
 * Cancelling works through aborted_, which the handler checks before it starts and again while it
 * paints.
 */
#include "ui/report/WydrukCalc.h"

#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "model/text/MessageBox.h"

#include "render/pages/NoteOutput.h"
#include "ui/report/PreviewPrint.h"

#include "render/drawing/CommonColors.h"

// Asked anew on each call, so the answer can change while the program runs.
bool PrinterInstalled() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

QPrinter& CurrentPrinter()
{
    // Made on first use, which must come after the QApplication exists. It is a pointer that is
    // never deleted, so no destructor runs at exit after Qt has shut down.
    static QPrinter* printer = new QPrinter(QPrinter::HighResolution); // lives for the run
    return *printer;
}

TPrinterMetrics CurrentPrinterMetrics()
{
    // Tested first so that no QPrinter is created just to measure a sheet when no printer is
    // installed.
    if (!PrinterInstalled()) return A4Metrics(600);
    QPrinter& printer = CurrentPrinter();
    return PrinterMetricsFromLayout(printer.pageLayout(), printer.resolution());
}

TWydrukCalc::TWydrukCalc(SettingsStore& Store, QWidget* Parent) : QDialog(Parent), store_(Store)
{
    setObjectName(QStringLiteral("WydrukCalc"));
    setWindowTitle(QStringLiteral("Drukowanie ...."));
    setToolTip(QStringLiteral("Drukowanie ...."));
    label1_ = new QLabel(QStringLiteral("Wydruk projektu "), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setAlignment(Qt::AlignCenter);
    label1_->setWordWrap(true);
    info_ = new QLabel(this);
    info_->setObjectName(QStringLiteral("Info"));
    info_->setAlignment(Qt::AlignCenter);
    auto* cancel = new QPushButton(QStringLiteral("Przerwij"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    cancel->setToolTip(QStringLiteral("Przerwij wydruk"));
    auto* v = new QVBoxLayout(this);
    v->setSizeConstraint(QLayout::SetMinimumSize);
    v->addWidget(label1_);
    v->addWidget(info_);
    v->addWidget(cancel, 0, Qt::AlignCenter);
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    // One shot, so showing the dialog starts a single job.
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(cancel, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
}

TWydrukCalc::~TWydrukCalc() = default;

void TWydrukCalc::showEvent(QShowEvent* E)
{
    QDialog::showEvent(E);
    // Cleared here and not only in the constructor, so a dialog shown again starts with a fresh
    // result and page count.
    aborted_ = printed_ = false;
    sent_ = 0;
    const QString name =
        PrinterInstalled() ? CurrentPrinter().printerName() : QStringLiteral("PDF");
    info_->setText(QStringLiteral("na \"") + name + QStringLiteral("\""));
    label1_->setText(QStringLiteral("Wydruk projektu ") + FProjectName);
    // The texts came after the layout: the window grows to show them whole.
    setMinimumWidth(std::max(minimumWidth(), 360));
    layout()->activate();
    resize(size().expandedTo(sizeHint()));
    // The delay lets the window appear and gives the user 1.5 seconds to cancel before any page is
    // composed.
    timer_->start(1500);
}

// Can run before the timer fires or in the middle of painting, from the processEvents call in
// Timer1Timer. aborted_ is set before the dialog closes, so the painting loop sees it when control
// returns there. printer_ is still null if no print to a printer was begun.
void TWydrukCalc::CancelBtnClick()
{
    timer_->stop();
    aborted_ = true;
    if (printer_ && printer_->printerState() == QPrinter::Active) printer_->abort();
    reject();
}

void TWydrukCalc::Timer1Timer()
{
    timer_->stop();
    if (aborted_) return;
    const QString title = QApplication::applicationDisplayName().isEmpty()
                              ? QStringLiteral("Lumora")
                              : QApplication::applicationDisplayName();
    if (!PrinterInstalled()) {
        QString file = FPdfFile;
        if (file.isEmpty())
            file =
                QFileDialog::getSaveFileName(this, QStringLiteral("Zapisz wydruk jako PDF"),
                                             FProjectName + ".pdf", QStringLiteral("PDF (*.pdf)"));
        // The user closed the file dialog without a name: the job ends as cancelled, without a
        // message.
        if (file.isEmpty()) {
            reject();
            return;
        }
        // The same metrics that CurrentPrinterMetrics gives without a printer, so a preview made
        // from them and the PDF are composed for the same sheet.
        const TPrinterMetrics m = A4Metrics(600);
        const TPrintPages pages = WydrukWMF(FInput, m, store_);
        QString error;
        if (!WriteNotePdf(pages, m, file, title, error)) {
            TaskMessageDlg("Nie można zapisać wydruku!", (file + ": " + error).toStdString(),
                           mkError, mbOK);
            reject();
            return;
        }
        // Counted in one step once the file is written; a failed write leaves sent_ at 0 and
        // printed_ false.
        sent_ = static_cast<int>(pages.size());
        printed_ = true;
        accept();
        return;
    }
    // Kept in the member so that CancelBtnClick can abort the running job.
    printer_ = &CurrentPrinter();
    printer_->setDocName(title);
    // Measured just before composing, so the pages fit the layout and resolution the printer has
    // now.
    const TPrinterMetrics m =
        PrinterMetricsFromLayout(printer_->pageLayout(), printer_->resolution());
    const TPrintPages pages = WydrukWMF(FInput, m, store_);
    QPainter painter;
    if (!painter.begin(printer_)) {
        TaskMessageDlg("Nie można wydrukować!", "Drukarka nie przyjęła dokumentu.", mkError, mbOK);
        reject();
        return;
    }
    // Painting blocks this handler, so the callback lets Qt deliver events; without that a click
    // on "Przerwij" would wait until the end. The click is handled inside processEvents, which is
    // why aborted_ is read only afterwards.
    const bool ok = PaintNotePages(painter, *printer_, pages, [this] {
        QApplication::processEvents();
        if (!aborted_) ++sent_;
        return aborted_;
    });
    if (!aborted_) painter.end();
    printed_ = ok && !aborted_;
    // After a cancel the dialog has already been rejected, and accept would overwrite that result.
    if (!aborted_) accept();
}

bool PrintNote(QWidget* Owner, SettingsStore& Store, const TNoteInput& Input,
               const QString& ProjectName)
{
    TWydrukCalc job(Store, Owner);
    job.FProjectName = ProjectName;
    job.FInput = Input;
    job.exec();
    // The job's own flag is returned and not the result of exec, because the dialog is also
    // accepted when PaintNotePages returned false without a cancel.
    return job.Printed();
}

bool ShowNotePreview(ReroraLibrary& Lib, SettingsStore& Store, QWidget* Owner,
                     const TNoteInput& Input)
{
    TPreviewPrintDlg dlg(Lib, Store, CurrentPrinterMetrics(), Owner);
    FillPreviewForm(dlg, Input);
    dlg.exec();
    return dlg.FPrintRequested;
}

bool ExportNoteToEditor(ReroraLibrary& Lib, SettingsStore& Store, QWidget* Owner,
                        const TNoteInput& Input, const QString& TempDir)
{
    TCommonWordParams word;
    ReadCommonWordParams(Store, word);
    TCommonColors colors{};
    // Monochrome wins over colour: the stored colours are used only with ColorPrinting on and
    // MonochromePicture off, and the other three combinations give the monochrome set.
    if (word.ColorPrinting && !word.MonochromePicture)
        ReadDrawColors(Store, colors);
    else
        MonochromeDrawColors(colors);
    const std::string rtf = WriteNoteRtf(Input, word, colors);
    QString file, error;
    if (!WriteNoteRtfTempFile(rtf, TempDir, file, error)) {
        // The message shows the folder and a name pattern, as there may be no finished file to
        // name.
        TaskMessageDlg("Nie można zapisać pliku!",
                       (QDir(TempDir).filePath(QStringLiteral("lumora-note-*.rtf")) + ": " + error)
                           .toStdString(),
                       mkError, mbOK);
        return false;
    }
    // The file is not deleted after a successful hand-over either, since the editor may still be
    // opening it when this returns.
    if (ExportRtfToEditor(Lib, Owner, file.toStdString())) return true;
    // The note stays where it was written, so the user can open it by hand.
    TaskMessageDlg("Nie można przekazać notatki do edytora!",
                   "Notatkę zapisano w pliku:\r" + QDir::toNativeSeparators(file).toStdString() +
                       "\rMożna go otworzyć w edytorze tekstu.",
                   mkWarning, mbOK);
    return false;
}
