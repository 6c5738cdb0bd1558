#pragma once
// The printer set-up "Ustawiania drukarki": the printer (every queue of the system's print
// service), the paper and its orientation, applied to the note's current printer
// (CurrentPrinter), so set-up, preview and print use one printer. It sets up, it does not
// print. Without any printer the list says so and the note is written as a PDF.

#include <QDialog>

class QComboBox;
class QPrinter;
class QRadioButton;

class TPrinterSetupDlg final : public QDialog {
    Q_OBJECT
public:
    explicit TPrinterSetupDlg(QPrinter& Printer, QWidget* Parent = nullptr);

    // The choice into the printer (what OK does).
    void Apply();
    void accept() override;

    QComboBox* Printers() const { return printers_; }
    QComboBox* Papers() const { return papers_; }

private:
    void FillPapers();

    QPrinter& printer_;
    QComboBox* printers_;
    QComboBox* papers_;
    QRadioButton *portrait_, *landscape_;
};
