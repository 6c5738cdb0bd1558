#pragma once
// The print preview "Podgląd wydruku": the note composed into pages exactly as printed,
// one page at a time on a picture of the sheet, with page navigation, zoom (to a point,
// to an area, fit to the window), the print settings and "Drukuj", which asks the caller
// to print.

#include <QDialog>
#include <QPoint>
#include <QRect>

#include "render/pages/PageComposer.h"
#include "render/pages/PrintSettings.h"
#include "ui/report/ReroraLibrary.h"

class QAction;
class QMenu;
class QScrollArea;
class QToolButton;
class SettingsStore;

class TPreviewPrintDlg : public QDialog {
    Q_OBJECT
public:
    // Metrics: the printer's, or a borderless A4 sheet when no printer is installed.
    TPreviewPrintDlg(ReroraLibrary& Lib, SettingsStore& Store, const TPrinterMetrics& Metrics,
                     QWidget* Parent = nullptr);

    TNoteInput FInput; // the copies the caller gives (FillPreviewForm)
    bool FPrintRequested = false;

    void FormShow();
    void Button1Click(); // compose
    void GoTo(int Page); // navigation: 1 .. page count
    void ZoomAt(QPoint P, double F);
    void FitToWindow();
    void ToolButton5Click(); // "Drukuj"
    void ToolButton6Click(); // "Ustawienia"

    int PageCount() const { return static_cast<int>(pages_.size()); }
    int Page() const { return page_; }
    bool Fitted() const { return fit_; }
    QRect SheetRect() const { return sheetRect_; }
    QWidget* PaintBox() const { return box_; }
    QScrollArea* ScrollBox() const { return scroll_; }

protected:
    void showEvent(QShowEvent* E) override;
    void resizeEvent(QResizeEvent* E) override;
    void done(int R) override;
    bool eventFilter(QObject* O, QEvent* E) override;

private:
    friend class PreviewPaintBox;
    void UpdateButtons();
    void Paint(QPainter& P);
    int U(int X) const;
    // The sheet's rectangle on the paint box, shadow included, at the box's size.
    QRect SheetGeometry() const;

    ReroraLibrary& lib_;
    SettingsStore& store_;
    TPrinterMetrics metrics_;
    TCommonHeaderParams header_;
    TRect margins_;
    TPrintPages pages_;
    int page_ = 1;
    bool fit_ = true;
    QRect sheetRect_;
    TDialogPos settingsPos_;
    QWidget* box_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QToolButton *first_ = nullptr, *prev_ = nullptr, *next_ = nullptr, *last_ = nullptr;
    QAction *zoomOut_ = nullptr, *fitAction_ = nullptr;
    enum class TZoomMode { None, In, Out, Area } mode_ = TZoomMode::None;
    bool banding_ = false;
    QPoint bandStart_, bandEnd_;
};

// The caller's data copied into the preview before it is shown.
void FillPreviewForm(TPreviewPrintDlg& Form, const TNoteInput& Input);
