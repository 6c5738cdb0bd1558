/*
 * Lets the user set four page margins in millimetres, shows them on a small sheet and puts out a
 * test page. FMargins is the shared state, ordered left, right, top, bottom: showEvent loads it
 * into the edits, EditsToMargins copies it back and repaints the picture, and accept checks it
 * against the sheet. ReadMetrics supplies the printer's measures, which limit the edits and fill
 * the "Parametry" tab. The free functions at the end do the drawing and the output to printer or
 * PDF.
 */
#include "ui/report/MarginDlg.h"

#include <algorithm>
#include <cmath>

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "model/text/MessageBox.h"
#include "model/text/NumberFormat.h"

#include "render/pages/NoteOutput.h"

#include "ui/controls/DialogButtons.h"

#include "ui/report/WydrukCalc.h"

namespace {

// Outer limits of a margin in millimetres. ReadMetrics may raise the lower one for a printer with
// wider borders, but not above kMaxMargin.
constexpr double kMinMargin = 5;
constexpr double kMaxMargin = 100;

// Unprintable strip at the right edge, in pixels: the sheet less the printable width and the left
// offset. With 2480, 2380 and 40 it is 60.
int RightBorder(const TPrinterMetrics& M) { return M.PhysX - M.PageW - M.OffX; }
int BottomBorder(const TPrinterMetrics& M) { return M.PhysY - M.PageH - M.OffY; }

TRect MarginRect(const TPrinterMetrics& M, const TMarginDlg::Margins& Mg)
{
    return SetMargin(M, Mg[0], Mg[1], Mg[2], Mg[3]);
}

QString Mm2(double X) { return QString::fromStdString(FormatFloat("0.00", X)); }

// Keeps no copy of the margins: each paint reads them from the dialog, so a call to update() is
// enough after a change.
class MarginPicture final : public QWidget {
public:
    MarginPicture(const TMarginDlg& Dlg, QWidget* Parent) : QWidget(Parent), dlg_(Dlg)
    {
        setObjectName(QStringLiteral("PB1"));
        setMinimumSize(200, 240);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Button));
        const TPrinterMetrics& m = dlg_.PrinterMetrics();
        PaintMarginPicture(p, size(), m.PhysWidthMm(), m.PhysHeightMm(), dlg_.FMargins);
    }

private:
    const TMarginDlg& dlg_;
};

} // namespace

// An empty Metrics falls back to the current printer; passing a function lets the dialog work with
// other measures.
TMarginDlg::TMarginDlg(QWidget* Parent, MetricsSource Metrics)
    : QDialog(Parent), source_(Metrics ? std::move(Metrics) : MetricsSource(&CurrentPrinterMetrics))
{
    setObjectName(QStringLiteral("TMarginDlg"));
    setWindowTitle(QStringLiteral("Ustaw marginesy strony"));

    static const char* const kNames[4] = {"Left1", "Right1", "Top1", "Bottom1"};
    static const char* const kCaptions[4] = {"Lewy", "Prawy", "Górny", "Dolny"};
    auto* frame = new QGroupBox(QStringLiteral("Marginesy (milimetry)"), this);
    auto* form = new QFormLayout(frame);
    // The index is the same in kNames, kCaptions, edits_ and FMargins, so these orders must change
    // together.
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        auto* e = new QDoubleSpinBox(frame);
        e->setObjectName(QLatin1String(kNames[i]));
        e->setDecimals(1);
        e->setSingleStep(1);
        e->setRange(kMinMargin, kMaxMargin);
        e->setKeyboardTracking(false); // the margins follow when an edit is left or stepped
        // Set before the connection below. A signal at this point would run EditsToMargins, which
        // reads all four edits while the later ones are not yet created.
        e->setValue(FMargins[i]);
        connect(e, &QDoubleSpinBox::valueChanged, this, [this] { EditsToMargins(); });
        form->addRow(QString::fromUtf8(kCaptions[i]), e);
        edits_[i] = e;
    }

    auto* book = new QTabWidget(this);
    book->setObjectName(QStringLiteral("Notebook"));
    picture_ = new MarginPicture(*this, book);
    book->addTab(picture_, QStringLiteral("Strona"));
    auto* params = new QWidget(book);
    params->setObjectName(QStringLiteral("Parametry"));
    auto* pv = new QVBoxLayout(params);
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        labels_[i] = new QLabel(params);
        labels_[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        pv->addWidget(labels_[i]);
    }
    pv->addStretch();
    book->addTab(params, QStringLiteral("Parametry"));

    QDialogButtonBox* box = MakeOkCancel(*this, "OkButton", "CancelButton").Box;
    // ActionRole neither accepts nor rejects, so the dialog stays open after a test page.
    auto* print = box->addButton(QStringLiteral("Drukuj"), QDialogButtonBox::ActionRole);
    print->setObjectName(QStringLiteral("PrintButton"));
    print->setToolTip(QStringLiteral("Drukuj stronę próbną z marginesami"));
    connect(print, &QPushButton::clicked, this, [this] { PrintTestPage(); });

    auto* left = new QVBoxLayout;
    left->addWidget(frame);
    left->addStretch();
    auto* h = new QHBoxLayout;
    h->addLayout(left);
    h->addWidget(book, 1);
    auto* v = new QVBoxLayout(this);
    v->addLayout(h);
    v->addWidget(box);
    // Comes last because it writes to the labels and edits, which must all exist by now.
    ReadMetrics();
}

void TMarginDlg::ReadMetrics()
{
    // The result is stored in metrics_, where accept and the picture use it later; m refers to
    // that stored copy.
    const TPrinterMetrics& m = metrics_ = source_();
    const auto px = [](const char* Name, int X, int Y) {
        return QStringLiteral("%1 x = %2  y =%3 pixels").arg(QLatin1String(Name)).arg(X).arg(Y);
    };
    const auto mm = [](const char* Name, double X, double Y) {
        return QStringLiteral("%1 x = %2  y =%3 mm").arg(QLatin1String(Name), Mm2(X), Mm2(Y));
    };
    const int rb = RightBorder(m), bb = BottomBorder(m);
    labels_[0]->setText(px("PhysPage", m.PhysX, m.PhysY));
    labels_[1]->setText(mm("PhysPage", m.PhysWidthMm(), m.PhysHeightMm()));
    labels_[2]->setText(px("Printer.Page", m.PageW, m.PageH));
    labels_[3]->setText(mm("Page", PixelsToMm(m.PageW, m.DpiX), PixelsToMm(m.PageH, m.DpiY)));
    labels_[4]->setText(px("PrOrigin", m.OffX, m.OffY));
    labels_[5]->setText(mm("PrOrigin", m.OffXMm(), m.OffYMm()));
    labels_[6]->setText(px("PrEnd", rb, bb));
    labels_[7]->setText(mm("PrEnd", PixelsToMm(rb, m.DpiX), PixelsToMm(bb, m.DpiY)));
    // Unprintable borders in millimetres, in the order of edits_: left, right, top, bottom.
    const std::array<double, 4> borders = {m.OffXMm(), PixelsToMm(rb, m.DpiX), m.OffYMm(),
                                           PixelsToMm(bb, m.DpiY)};
    // A margin may not be smaller than the printer's border: 4.2 mm gives a minimum of 5, 7.5
    // gives 7.5, and 120 is held at 100. Raising a minimum can raise the value too, which then
    // reaches FMargins through EditsToMargins.
    for (std::size_t i = 0; i < edits_.size(); ++i)
        edits_[i]->setMinimum(std::clamp(borders[i], kMinMargin, kMaxMargin));
}

void TMarginDlg::showEvent(QShowEvent* E)
{
    // The caller sets FMargins before showing. The copy and the blocked signals keep
    // EditsToMargins from overwriting margins not yet loaded with old values from the other edits.
    const Margins wanted = FMargins;
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        const QSignalBlocker block(edits_[i]);
        edits_[i]->setValue(wanted[i]);
    }
    ReadMetrics();
    // Needed because the signals were blocked: it brings FMargins in line with the edits,
    // including values that their limits have changed.
    EditsToMargins();
    QDialog::showEvent(E);
}

void TMarginDlg::EditsToMargins()
{
    for (std::size_t i = 0; i < edits_.size(); ++i) FMargins[i] = edits_[i]->value();
    if (picture_) picture_->update();
}

// Plain Return moves to the next control instead of pressing the default button. With a push
// button focused, or a modifier held, the key goes to QDialog.
void TMarginDlg::keyPressEvent(QKeyEvent* E)
{
    const bool enter = E->key() == Qt::Key_Return || E->key() == Qt::Key_Enter;
    if (enter && E->modifiers() == Qt::NoModifier && !qobject_cast<QPushButton*>(focusWidget())) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(E);
}

void TMarginDlg::accept()
{
    // With keyboard tracking off, typed text may still be pending; this turns it into a value
    // before the check.
    for (QDoubleSpinBox* e : edits_) e->interpretText();
    EditsToMargins();
    const Margins& m = FMargins;
    // Opposite margins may together be as large as the sheet but not larger. On a sheet 105 mm
    // wide, 60 left and 50 right make 110 and are refused.
    if (m[2] + m[3] > metrics_.PhysHeightMm() || m[0] + m[1] > metrics_.PhysWidthMm()) {
        TaskMessageDlg("Popraw!", "Błąd w definicji marginesów.", mkError, mbOK);
        return; // stays open
    }
    QDialog::accept();
}

// Prints the test page, or writes it to a PDF when no printer is installed. True means the page
// was put out; failures show a message, while a cancelled file choice returns false silently.
bool TMarginDlg::PrintTestPage()
{
    for (QDoubleSpinBox* e : edits_) e->interpretText();
    EditsToMargins();
    if (PrinterInstalled()) {
        if (PrintMarginTestPage(CurrentPrinter(), FMargins)) return true;
        TaskMessageDlg("Nie można wydrukować!", "Drukarka nie przyjęła dokumentu.", mkError, mbOK);
        return false;
    }
    // A name set in FPdfFile skips the file dialog.
    QString file = FPdfFile;
    if (file.isEmpty())
        file = QFileDialog::getSaveFileName(this, QStringLiteral("Zapisz stronę próbną jako PDF"),
                                            QStringLiteral("Marginesy.pdf"),
                                            QStringLiteral("PDF (*.pdf)"));
    if (file.isEmpty()) return false;
    QString error;
    if (WriteMarginTestPdf(CurrentPrinterMetrics(), FMargins, file, error)) return true;
    TaskMessageDlg("Nie można zapisać wydruku!", (file + ": " + error).toStdString(), mkError,
                   mbOK);
    return false;
}

// Draws the margin frame and a square of 100 units at the origin, which marks the corner of the
// printable page. R is in the painter's units, with its origin at that same corner.
void PaintMarginTestPage(QPainter& Painter, const TRect& R)
{
    Painter.save();
    Painter.setPen(QPen(Qt::black, 0, Qt::SolidLine));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(QRect(QPoint(R.Left, R.Top), QPoint(R.Right, R.Bottom)));
    Painter.drawRect(QRect(QPoint(0, 0), QPoint(100, 100)));
    Painter.restore();
}

bool WriteMarginTestPdf(const TPrinterMetrics& M, const TMarginDlg::Margins& Margins,
                        const QString& FileName, QString& Error)
{
    // WritePdfSheets calls the painting function below and fills Error when writing fails.
    return WritePdfSheets(
        M, FileName, QStringLiteral("Ustaw marginesy strony"),
        [&](QPainter& Painter, QPagedPaintDevice&) {
            Painter.translate(M.OffX, M.OffY); // the sheet whole, the page where it prints
            PaintMarginTestPage(Painter, MarginRect(M, Margins));
            return true;
        },
        Error);
}

bool PrintMarginTestPage(QPrinter& Printer, const TMarginDlg::Margins& Margins)
{
    // Measured from the printer passed in, not from the dialog's metrics_, so the frame fits the
    // device being printed on.
    const TPrinterMetrics m = PrinterMetricsFromLayout(Printer.pageLayout(), Printer.resolution());
    Printer.setDocName(QStringLiteral("Ustaw marginesy strony"));
    QPainter painter;
    if (!painter.begin(&Printer)) return false;
    // No shift by OffX and OffY here, unlike the PDF, which is drawn on the whole sheet.
    PaintMarginTestPage(painter, MarginRect(m, Margins));
    return painter.end();
}

void PaintMarginPicture(QPainter& P, QSize Size, double SheetW, double SheetH,
                        const TMarginDlg::Margins& Mg)
{
    // Sizes of zero would be divided by below.
    if (SheetW <= 0 || SheetH <= 0) return;
    const int a = P.fontMetrics().height();
    // Scales fixed distances with the font, taking a height of 13 as the base: U(35) is 35 at
    // height 13 and 70 at height 26.
    const auto U = [a](int X) { return static_cast<int>(Round(a * X / 13.0)); };
    // Pixels per millimetre, the smaller of the two fits so the whole sheet shows. For a 335 x 335
    // area, font height 13 and a 210 x 297 sheet, it is min(300 / 210, 300 / 297), about 1.01.
    const double s = std::min((Size.width() - U(35)) / SheetW, (Size.height() - U(35)) / SheetH);
    // The area is too small to hold even the surrounding space, so nothing is drawn.
    if (s <= 0) return;
    const auto S = [s](double X) { return static_cast<int>(Round(s * X)); };
    // Centres the sheet in what is left, with 15 units before it and 20 after, which leaves room
    // for the shadow. In the example x0 is (335 - 35 - 212) / 2 + 15 = 59 and y0 is 15.
    const int x0 = (Size.width() - U(35) - S(SheetW)) / 2 + U(15);
    const int y0 = (Size.height() - U(35) - S(SheetH)) / 2 + U(15);
    const QRect sheet(x0, y0, S(SheetW), S(SheetH));
    P.save();
    P.setPen(Qt::gray);
    P.setBrush(Qt::gray);
    // The shadow goes first so that the white sheet covers all but its right and lower edges.
    P.drawRect(sheet.translated(U(5), U(5)));
    P.setPen(Qt::black);
    P.setBrush(Qt::white);
    P.drawRect(sheet);
    P.setPen(QPen(Qt::gray, 0, Qt::DotLine));
    P.setBrush(Qt::NoBrush);
    // Right and bottom margins count from the far edges: in the example a right margin of 20 puts
    // the line at 59 + S(190) = 251.
    P.drawRect(QRect(QPoint(x0 + S(Mg[0]), y0 + S(Mg[2])),
                     QPoint(x0 + S(SheetW - Mg[1]), y0 + S(SheetH - Mg[3]))));
    P.restore();
}
