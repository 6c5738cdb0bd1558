/*
 * Shows the composed note page by page on a drawn sheet inside a scroll area. FormShow reads the
 * settings and Button1Click composes the pages; Paint then plays the current one onto the sheet.
 * Zooming changes the size of the paint box, and the sheet's scale follows from that size alone.
 * The menu only sets mode_, and the next left press on the paint box acts on it through ZoomAt.
 * sheetRect_ ties the two sides together: it has to describe the sheet at the box's present size
 * before a point can be zoomed to.
 */
#include "ui/report/PreviewPrint.h"

#include <algorithm>

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRubberBand>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "render/drawing/QPainterCanvas.h"

#include "ui/report/PreviewCursors.h"

// The paint box: draws the sheet and takes the zoom clicks.
class PreviewPaintBox : public QWidget {
public:
    // Works directly on the dialog's private zoom state as its friend, so the dialog has to
    // outlive it; being a child of the scroll area, it does.
    explicit PreviewPaintBox(TPreviewPrintDlg& Dlg, QWidget* Parent) : QWidget(Parent), dlg_(Dlg)
    {
        setObjectName(QStringLiteral("Printer1"));
        setContextMenuPolicy(Qt::CustomContextMenu);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        dlg_.Paint(p);
    }
    void mousePressEvent(QMouseEvent* E) override
    {
        if (E->button() != Qt::LeftButton) return;
        const QPoint at = E->position().toPoint();
        switch (dlg_.mode_) {
        case TPreviewPrintDlg::TZoomMode::In:
        case TPreviewPrintDlg::TZoomMode::Out: {
            const double f = dlg_.mode_ == TPreviewPrintDlg::TZoomMode::In ? 1.5 : 0.66;
            // One click uses the mode up: the state and the cursor are reset before the zoom, and
            // the next zoom needs the menu again.
            dlg_.mode_ = TPreviewPrintDlg::TZoomMode::None;
            unsetCursor();
            dlg_.ZoomAt(at, f);
            break;
        }
        case TPreviewPrintDlg::TZoomMode::Area:
            dlg_.banding_ = true;
            dlg_.bandStart_ = dlg_.bandEnd_ = at;
            // The band is created at the first area zoom, belongs to the paint box and is reused
            // afterwards.
            if (!band_) band_ = new QRubberBand(QRubberBand::Rectangle, this);
            band_->setGeometry(QRect(at, at));
            band_->show();
            setCursor(PreviewCursor(QStringLiteral("CURSOR_PREVIEW_ZOOM_WINDOW2")));
            break;
        default:
            break;
        }
    }
    void mouseMoveEvent(QMouseEvent* E) override
    {
        // banding_ becomes true only in the press handler, which also creates band_, so the
        // pointer is set whenever this test is passed.
        if (!dlg_.banding_) return;
        dlg_.bandEnd_ = E->position().toPoint();
        band_->setGeometry(QRect(dlg_.bandStart_, dlg_.bandEnd_).normalized());
    }
    void mouseReleaseEvent(QMouseEvent* E) override
    {
        if (!dlg_.banding_ || E->button() != Qt::LeftButton) return;
        dlg_.banding_ = false;
        dlg_.mode_ = TPreviewPrintDlg::TZoomMode::None;
        band_->hide();
        unsetCursor();
        const QRect r = QRect(dlg_.bandStart_, dlg_.bandEnd_).normalized();
        // The smaller ratio is passed on, that of the side which runs out of room first: in a box
        // of 800 by 600 a band of 200 by 100 gives min(600 / 100, 800 / 200) = 4.
        if (r.width() > 0 && r.height() > 0)
            dlg_.ZoomAt(r.center(),
                        std::min(double(height()) / r.height(), double(width()) / r.width()));
    }

private:
    TPreviewPrintDlg& dlg_;
    QRubberBand* band_ = nullptr;
};

namespace {
QToolButton* Tool(QToolBar* Bar, const char* Name, const QString& Caption)
{
    auto* b = new QToolButton(Bar);
    b->setObjectName(QString::fromLatin1(Name));
    b->setText(Caption);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Bar->addWidget(b);
    return b;
}
} // namespace

// Builds and connects the window but composes nothing; that happens on showing. The library and
// the store are kept as references and must outlive the dialog, while the metrics are copied.
TPreviewPrintDlg::TPreviewPrintDlg(ReroraLibrary& Lib, SettingsStore& Store,
                                   const TPrinterMetrics& Metrics, QWidget* Parent)
    : QDialog(Parent), lib_(Lib), store_(Store), metrics_(Metrics)
{
    setObjectName(QStringLiteral("PreviewPrintDlg"));
    setWindowTitle(QStringLiteral("Podgląd wydruku"));
    auto* bar = new QToolBar(this);
    auto* print = Tool(bar, "ToolButton5", QStringLiteral("Drukuj"));
    auto* settings = Tool(bar, "ToolButton6", QStringLiteral("Ustawienia"));
    bar->addSeparator();
    first_ = Tool(bar, "FirstButton1", QStringLiteral("Pierwsza strona"));
    prev_ = Tool(bar, "PreviousButton1", QStringLiteral("Poprzednia strona"));
    next_ = Tool(bar, "NextButton1", QStringLiteral("Następna strona"));
    last_ = Tool(bar, "LastButton1", QStringLiteral("Ostatnia strona"));
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("ScrollBox1"));
    box_ = new PreviewPaintBox(*this, scroll_);
    scroll_->setWidget(box_);
    // FitToWindow and ZoomAt set the box's size themselves; a resizable widget would be stretched
    // by the scroll area and lose its zoom.
    scroll_->setWidgetResizable(false);
    auto* close = new QPushButton(QStringLiteral("Zamknij"), this);
    close->setObjectName(QStringLiteral("CancelBtn"));
    close->setToolTip(QStringLiteral("Zamknij okno"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(bar);
    v->addWidget(scroll_, 1);
    v->addWidget(close, 0, Qt::AlignRight);

    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* area = menu->addAction(QStringLiteral("Powiększ wybrany obszar"));
    QAction* in = menu->addAction(QStringLiteral("Powiększ"));
    zoomOut_ = menu->addAction(QStringLiteral("Pomniejsz"));
    fitAction_ = menu->addAction(QStringLiteral("Dopasuj do okna"));
    // The two entries are brought up to date just before the menu opens: a fitted sheet can be
    // neither reduced nor fitted again.
    connect(box_, &QWidget::customContextMenuRequested, this, [this, menu](const QPoint& P) {
        zoomOut_->setEnabled(!fit_);
        fitAction_->setEnabled(!fit_);
        menu->popup(box_->mapToGlobal(P));
    });
    connect(area, &QAction::triggered, this, [this] {
        mode_ = TZoomMode::Area;
        box_->setCursor(PreviewCursor(QStringLiteral("CURSOR_PREVIEW_ZOOM_WINDOW1")));
    });
    connect(in, &QAction::triggered, this, [this] {
        mode_ = TZoomMode::In;
        box_->setCursor(PreviewCursor(QStringLiteral("CURSOR_PREVIEW_ZOOM1")));
    });
    connect(zoomOut_, &QAction::triggered, this, [this] {
        mode_ = TZoomMode::Out;
        box_->setCursor(PreviewCursor(QStringLiteral("CURSOR_PREVIEW_ZOOM2")));
    });
    connect(fitAction_, &QAction::triggered, this, [this] { FitToWindow(); });

    connect(print, &QToolButton::clicked, this, [this] { ToolButton5Click(); });
    connect(settings, &QToolButton::clicked, this, [this] { ToolButton6Click(); });
    connect(first_, &QToolButton::clicked, this, [this] { GoTo(1); });
    connect(prev_, &QToolButton::clicked, this, [this] { GoTo(std::max(1, page_ - 1)); });
    // With no pages this asks for page 0, which GoTo raises to 1.
    connect(next_, &QToolButton::clicked, this, [this] { GoTo(std::min(PageCount(), page_ + 1)); });
    connect(last_, &QToolButton::clicked, this, [this] { GoTo(PageCount()); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // The screen less 40 pixels, 20 from its corner.
    if (const QScreen* sc = screen()) {
        const QRect g = sc->availableGeometry();
        // A free area of 1920 by 1040 gives a window of 1880 by 1000; a small screen still gets at
        // least 400 by 300.
        setGeometry(g.left() + 20, g.top() + 20, std::max(400, g.width() - 40),
                    std::max(300, g.height() - 40));
    }
    // The paint box does not handle the wheel, so its wheel events travel up to the viewport,
    // where this filter takes them before the scroll area does.
    scroll_->viewport()->installEventFilter(this);
}

bool TPreviewPrintDlg::eventFilter(QObject* O, QEvent* E)
{
    if (O != scroll_->viewport() || E->type() != QEvent::Wheel) return QDialog::eventFilter(O, E);
    // Each notch scrolls by the system's wheel lines, across with Shift.
    const auto* w = static_cast<QWheelEvent*>(E);
    // A sideways wheel turn reports its movement in x only.
    const int delta = w->angleDelta().y() != 0 ? w->angleDelta().y() : w->angleDelta().x();
    // A wheel notch is 120 units. Finer movements count as a whole notch: 60 gives max(1, 0) = 1,
    // and 240 gives 2.
    const int notches = std::max(1, std::abs(delta) / 120);
    QScrollBar* bar = (w->modifiers() & Qt::ShiftModifier) ? scroll_->horizontalScrollBar()
                                                           : scroll_->verticalScrollBar();
    const int step = QApplication::wheelScrollLines() * bar->singleStep() * notches;
    // A negative delta moves towards the end of the sheet. The bar itself keeps the value within
    // its range.
    bar->setValue(bar->value() + (delta < 0 ? step : -step));
    return true;
}

// Turns a length in 13ths of the font height into pixels, so the frame grows with the font: at a
// font height of 26 pixels U(5) is 10.
int TPreviewPrintDlg::U(int X) const { return RoundI(box_->fontMetrics().height() * X / 13.0); }

void TPreviewPrintDlg::showEvent(QShowEvent* E)
{
    QDialog::showEvent(E);
    FormShow();
}

// Starts afresh on every show, because done() has dropped the pages: the print request is cleared,
// the settings are read again and page 1 is shown fitted. The header settings must be read before
// the first Paint, which draws their margins.
void TPreviewPrintDlg::FormShow()
{
    FPrintRequested = false;
    ReadPrintSettings(store_, header_);
    margins_ = SetMargin(metrics_, header_.MarginLeft, header_.MarginRight, header_.MarginTop,
                         header_.MarginBottom);
    page_ = 1;
    fit_ = true;
    mode_ = TZoomMode::None;
    banding_ = false;
    box_->resize(scroll_->viewport()->size());
    Button1Click();
}

// Composes FInput with the settings now in the store and keeps the current page if it still
// exists: on page 5 a result of 3 pages leads to page 3. An empty result sets page_ to 0, and
// Paint then stops after the bare sheet.
void TPreviewPrintDlg::Button1Click()
{
    pages_ = WydrukWMF(FInput, metrics_, store_);
    if (PageCount() < page_) page_ = PageCount();
    UpdateButtons();
    box_->update();
}

// On page 1 of 3 only the two forward buttons are enabled; with a single page all four are off.
void TPreviewPrintDlg::UpdateButtons()
{
    const bool many = PageCount() > 1;
    first_->setEnabled(many && page_ > 1);
    prev_->setEnabled(many && page_ > 1);
    next_->setEnabled(many && page_ < PageCount());
    last_->setEnabled(many && page_ < PageCount());
    setWindowTitle(QStringLiteral("Podgląd wydruku - strona %1 z %2").arg(page_).arg(PageCount()));
}

void TPreviewPrintDlg::GoTo(int Page)
{
    // The inner max keeps the upper bound from falling below 1 when there are no pages, since
    // std::clamp is undefined for reversed bounds. Changing the page also gives up any zoom.
    page_ = std::clamp(Page, 1, std::max(1, PageCount()));
    FitToWindow();
    UpdateButtons();
}

void TPreviewPrintDlg::FitToWindow()
{
    fit_ = true;
    // The box gets its new size first, because SheetGeometry works from it.
    box_->resize(scroll_->viewport()->size());
    sheetRect_ = SheetGeometry();
    box_->update();
}

void TPreviewPrintDlg::resizeEvent(QResizeEvent* E)
{
    QDialog::resizeEvent(E);
    // A fitted sheet follows the window; a zoomed one keeps its size.
    if (fit_) FitToWindow();
}

// Repeats the arithmetic of Paint so that ZoomAt knows the new rectangle before anything is
// repainted; the two must be changed together. Of the 35 units held back, 15 lie before the sheet,
// 5 are its shadow and 15 follow. With a font height of 13, an A4 sheet in a box of 800 by 600
// gets the scale min(565 / 297, 765 / 210), about 1.90, and starts at x = (765 - 399) / 2 + 15 =
// 198, y = 15.
QRect TPreviewPrintDlg::SheetGeometry() const
{
    const double sw = metrics_.PhysWidthMm(), sh = metrics_.PhysHeightMm();
    if (sw <= 0 || sh <= 0) return {};
    const int w = box_->width(), h = box_->height();
    const double s = std::min((h - U(35)) / sh, (w - U(35)) / sw);
    const int x0 = (w - U(35) - RoundI(sw * s)) / 2 + U(15);
    const int y0 = (h - U(35) - RoundI(sh * s)) / 2 + U(15);
    return QRect(QPoint(x0, y0), QPoint(RoundI(s * sw) + x0 + U(5), RoundI(s * sh) + y0 + U(5)));
}

void TPreviewPrintDlg::Paint(QPainter& P)
{
    const QColor shadow = palette().color(QPalette::Dark);
    P.fillRect(box_->rect(), shadow);
    const double sw = metrics_.PhysWidthMm(), sh = metrics_.PhysHeightMm();
    if (sw <= 0 || sh <= 0) return;
    const int w = box_->width(), h = box_->height();
    const double s = std::min((h - U(35)) / sh, (w - U(35)) / sw);
    const int x0 = (w - U(35) - RoundI(sw * s)) / 2 + U(15);
    const int y0 = (h - U(35) - RoundI(sh * s)) / 2 + U(15);
    // Takes millimetres from the sheet's top left corner, the vertical distance first and the
    // horizontal one second.
    const auto at = [&](double V, double H) {
        return QPoint(RoundI(s * H) + x0, RoundI(s * V) + y0);
    };
    const QPoint tl = at(0, 0), br = at(sh, sw);
    // The shadow, then the sheet.
    P.setPen(Qt::NoPen);
    P.setBrush(Qt::black);
    P.drawRect(QRect(QPoint(br.x(), tl.y() + U(5)), QPoint(br.x() + U(5), br.y() + U(5))));
    P.drawRect(QRect(QPoint(tl.x() + U(5), br.y()), QPoint(br.x() + U(5), br.y() + U(5))));
    // Stored here as well, because FormShow resizes the box without working the rectangle out, and
    // ZoomAt relies on it.
    sheetRect_ = QRect(tl, QPoint(br.x() + U(5), br.y() + U(5)));
    P.setPen(QPen(Qt::black, 1));
    P.setBrush(Qt::white);
    P.drawPolygon(QPolygon({tl, at(0, sw), br, at(sh, 0)}));
    // The margins of the settings, dotted.
    P.setBrush(Qt::NoBrush);
    P.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    P.drawPolygon(QPolygon({at(header_.MarginTop, header_.MarginLeft),
                            at(header_.MarginTop, sw - header_.MarginRight),
                            at(sh - header_.MarginBottom, sw - header_.MarginRight),
                            at(sh - header_.MarginBottom, header_.MarginLeft)}));
    // Guards the index below: page_ counts from 1 and is 0 after an empty composition.
    if (pages_.empty() || page_ < 1) return;
    // The page fills the printable area, with the left and top offsets taken off the right and
    // bottom as well: 5 mm on a sheet 210 mm wide gives 5 to 205.
    const QPoint a = at(metrics_.OffYMm(), metrics_.OffXMm());
    const QPoint b = at(sh - metrics_.OffYMm(), sw - metrics_.OffXMm());
    P.setRenderHint(QPainter::Antialiasing);
    P.setRenderHint(QPainter::TextAntialiasing);
    QPainterCanvas canvas(P, 96);
    pages_[static_cast<std::size_t>(page_ - 1)].PlayOnto(canvas, {a.x(), a.y(), b.x(), b.y()});
}

// Zooms by F around a point of the paint box: the point is remembered as a fraction of the old
// sheet, the box is resized, and the same fraction of the new sheet is scrolled to the middle of
// the window. A point beside the sheet is moved to its nearest edge, and an empty sheet counts as
// fraction 0.
void TPreviewPrintDlg::ZoomAt(QPoint Pt, double F)
{
    const QRect r = sheetRect_;
    const double fx =
        r.width() <= 0 ? 0 : std::clamp(double(Pt.x() - r.left()) / r.width(), 0.0, 1.0);
    const double fy =
        r.height() <= 0 ? 0 : std::clamp(double(Pt.y() - r.top()) / r.height(), 0.0, 1.0);
    const double d = 0.9 * F;
    fit_ = d <= 1;
    const QSize client = scroll_->viewport()->size();
    // The new box is measured from the old sheet: 600 pixels wide and F = 1.5 give 1.35 * 600 =
    // 810. It is capped at 20000 pixels a side but never becomes smaller than the viewport.
    box_->resize(std::max(client.width(), std::min(20000, RoundI(d * r.width()))),
                 std::max(client.height(), std::min(20000, RoundI(d * r.height()))));
    sheetRect_ = SheetGeometry();
    box_->update();
    const QRect n = sheetRect_;
    // The scroll bars take their range from the resized box, so this comes last. A sheet from 20,
    // 1600 wide, with the fraction 0.25 in an 800-pixel window scrolls to 20 + 400 - 400 = 20.
    scroll_->horizontalScrollBar()->setValue(n.left() + RoundI(fx * n.width()) -
                                             client.width() / 2);
    scroll_->verticalScrollBar()->setValue(n.top() + RoundI(fy * n.height()) - client.height() / 2);
}

// Prints nothing itself. "Zamknij" closes with Accepted too, so the flag, not the dialog's result,
// tells the caller that printing is wanted.
void TPreviewPrintDlg::ToolButton5Click()
{
    FPrintRequested = true;
    accept();
}

void TPreviewPrintDlg::ToolButton6Click()
{
    // A false result leaves the composed pages and the margins as they are.
    if (!ShowPrintingSettings(lib_, this, settingsPos_)) return;
    ReadPrintSettings(store_, header_);
    margins_ = SetMargin(metrics_, header_.MarginLeft, header_.MarginRight, header_.MarginTop,
                         header_.MarginBottom);
    pages_.clear();
    Button1Click();
}

// Closing by accept or reject ends here and frees the pages, so PageCount() is 0 once the dialog
// is closed.
void TPreviewPrintDlg::done(int R)
{
    pages_.clear();
    QDialog::done(R);
}

// On a preview already shown this has no effect until Button1Click composes again.
void FillPreviewForm(TPreviewPrintDlg& Form, const TNoteInput& Input) { Form.FInput = Input; }
