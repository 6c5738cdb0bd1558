#pragma once
// The print job "Drukowanie ....": shortly after it is shown it composes the note into
// pages and sends every page to the current printer, or, when no printer is installed,
// writes them as a PDF file; then it closes. "Przerwij" stops it.
//
// The output commands use the free functions at the end:
//   TNoteInput in = ...;                  // print parameters, elements, comment, flags
//   PrintNote(owner, store, in, "Projekt.tmbd");
//   if (ShowNotePreview(lib, store, owner, in)) PrintNote(...);
//   ExportNoteToEditor(lib, store, owner, in, tempDir);

#include <memory>

#include <QDialog>
#include <QString>

#include "render/pages/PageComposer.h"
#include "ui/report/ReroraLibrary.h"

class QLabel;
class QPrinter;
class QTimer;
class SettingsStore;

// The metrics of the current printer, or of a borderless A4 sheet at 600 dpi when none
// is installed (PDF output).
TPrinterMetrics CurrentPrinterMetrics();
bool PrinterInstalled();
// The current printer of the run: the note's windows choose it and set its page, the
// print job prints on it.
QPrinter& CurrentPrinter();

class TWydrukCalc : public QDialog {
    Q_OBJECT
public:
    TWydrukCalc(SettingsStore& Store, QWidget* Parent = nullptr);
    ~TWydrukCalc() override;

    QString FProjectName;
    TNoteInput FInput;
    // Where the note goes when no printer is installed; empty: the user is asked.
    QString FPdfFile;
    // Set when the pages went out.
    bool Printed() const { return printed_; }
    int PagesSent() const { return sent_; }

    void Timer1Timer();
    void CancelBtnClick();

protected:
    void showEvent(QShowEvent* E) override;

private:
    SettingsStore& store_;
    QPrinter* printer_ = nullptr;
    QLabel *label1_ = nullptr, *info_ = nullptr;
    QTimer* timer_ = nullptr;
    bool aborted_ = false;
    bool printed_ = false;
    int sent_ = 0;
};

// The print job, modal. True when the note was printed or written.
bool PrintNote(QWidget* Owner, SettingsStore& Store, const TNoteInput& Input,
               const QString& ProjectName);
// The preview, modal; true when it asked to print.
bool ShowNotePreview(ReroraLibrary& Lib, SettingsStore& Store, QWidget* Owner,
                     const TNoteInput& Input);
// The note as RTF in a new private file of TempDir, handed to the word processor. A file
// that cannot be written shows a message naming it and is not handed over; a hand-over
// that fails shows a message naming the file, which is kept.
bool ExportNoteToEditor(ReroraLibrary& Lib, SettingsStore& Store, QWidget* Owner,
                        const TNoteInput& Input, const QString& TempDir);
