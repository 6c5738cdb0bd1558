#pragma once
// The margin editor "Ustaw marginesy strony": the four page margins in mm ("Left1",
// "Right1", "Top1", "Bottom1", each at least 5 mm and at least the printer's unprintable
// border on that side), the sheet with its margin frame ("PB1") and the printer's metrics
// on the page "Parametry". "Drukuj" prints a test page on the note's current printer (a
// PDF file when none is installed): the margin rectangle and a 100-pixel square at the
// printable origin. OK refuses margins that leave no room on the sheet. Return in an edit
// moves on to the next control.

#include <array>
#include <functional>

#include <QDialog>
#include <QSize>
#include <QString>

#include "render/pages/PageMargins.h"

class QDoubleSpinBox;
class QLabel;
class QPainter;
class QPrinter;
class QWidget;

class TMarginDlg final : public QDialog {
    Q_OBJECT
public:
    using MetricsSource = std::function<TPrinterMetrics()>;
    // Metrics: read on every show; the note's current printer (CurrentPrinterMetrics)
    // unless told.
    explicit TMarginDlg(QWidget* Parent = nullptr, MetricsSource Metrics = {});

    // Left, right, top, bottom in mm.
    using Margins = std::array<double, 4>;
    Margins FMargins{25, 10, 10, 25};

    // Where the test page goes when no printer is installed; empty: the user is asked.
    QString FPdfFile;

    const TPrinterMetrics& PrinterMetrics() const { return metrics_; }
    // The edits into FMargins, and the picture repainted.
    void EditsToMargins();
    // The "Drukuj" button: false when the page could not be printed or written (said in a
    // message) or the user gave no file.
    bool PrintTestPage();

    void accept() override;

protected:
    void showEvent(QShowEvent* E) override;
    void keyPressEvent(QKeyEvent* E) override;

private:
    void ReadMetrics();

    MetricsSource source_;
    TPrinterMetrics metrics_;
    std::array<QDoubleSpinBox*, 4> edits_{};
    std::array<QLabel*, 8> labels_{};
    QWidget* picture_ = nullptr;
};

// The test page onto a painter at the printable origin: the margin rectangle in a black
// solid pen and the square (0, 0)-(100, 100).
void PaintMarginTestPage(QPainter& Painter, const TRect& MarginRect);
// The test page as a one-page PDF of the metrics' sheet; a failed write keeps an older
// file. Error says why.
bool WriteMarginTestPdf(const TPrinterMetrics& Metrics, const TMarginDlg::Margins& Margins,
                        const QString& FileName, QString& Error);
// The test page on a printer, in the frame of its own page layout.
bool PrintMarginTestPage(QPrinter& Printer, const TMarginDlg::Margins& Margins);

// The sheet with its margins fitted into a box of Size (filled by the caller): a grey shadow,
// the white sheet with a black outline and the dotted margin frame. Nothing while the sheet
// has no size.
void PaintMarginPicture(QPainter& Painter, QSize Size, double SheetWidthMm, double SheetHeightMm,
                        const TMarginDlg::Margins& Margins);
