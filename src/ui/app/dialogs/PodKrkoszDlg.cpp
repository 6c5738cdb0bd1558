/*
 * Edits six support lines of a roof plan by switching bits of Params.HipRafterOption. Showing the
 * window runs Prepare, which sets the check boxes from the bits, hides those that do not apply and
 * places the boxes beside points measured by a trial run of the drawing. A click then goes through
 * BoxClicked, which changes one bit and asks for a repaint, done in eventFilter. Params changes at
 * each click and not at OK, so the caller must look at the dialog's result before using it.
 */
#include "ui/app/dialogs/PodKrkoszDlg.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

#include "render/drawing/QPainterCanvas.h"
#include "render/drawing/kinds/KrokiewKoszowaDrawing.h"

#include "ui/platform/SlotGuard.h"

namespace {
constexpr int kPbLeft = 24, kPbTop = 4, kPbSize = 257;
const char* const kBoxNames[6] = {"PodAM1", "PodAP1", "PodAK1", "PodBM1", "PodBP1", "PodBK1"};
} // namespace

TPodKrkoszDlg::TPodKrkoszDlg(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("PodKrkoszDlg"));
    setWindowTitle(QStringLiteral("Definiowanie podparć liniowych połaci dachowych"));
    setFixedSize(404, 301);
    pb1_ = new QWidget(this);
    pb1_->setObjectName(QStringLiteral("PB1"));
    pb1_->setGeometry(kPbLeft, kPbTop, kPbSize, kPbSize);
    // pb1_ is a plain QWidget without a paintEvent of its own; the filter catches its paint events
    // and draws there.
    pb1_->installEventFilter(this);
    for (int bit = 0; bit < 6; ++bit) {
        auto* b = new QCheckBox(this);
        b->setObjectName(QLatin1String(kBoxNames[bit]));
        b->resize(b->sizeHint());
        // toggled also fires when Prepare calls setChecked, which is why BoxClicked tests
        // filling_.
        connect(b, &QCheckBox::toggled, this, Guarded([this, bit](bool) { BoxClicked(bit); }));
        boxes_[bit] = b;
    }
    auto button = [this](const char* Name, const QString& Caption, int Y) {
        auto* p = new QPushButton(Caption, this);
        p->setObjectName(QLatin1String(Name));
        p->setGeometry(310, Y, 86, 28);
        return p;
    };
    QPushButton* ok = button("OKBtn", QStringLiteral("OK"), 12);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(button("CancelBtn", QStringLiteral("Anuluj"), 46), &QPushButton::clicked, this,
            &QDialog::reject);
    connect(button("HelpBtn", QStringLiteral("Pomoc"), 80), &QPushButton::clicked, this,
            Guarded([this] { emit helpRequested(QStringLiteral("podparcie_liniowe")); }));
}

void TPodKrkoszDlg::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    Prepare();
}

void TPodKrkoszDlg::Prepare()
{
    filling_ = true;
    const unsigned option = Params.HipRafterOption;
    // The bits mean "removed", so the test is inverted: option 5 (binary 101) unchecks boxes 0 and
    // 2 and checks the other four.
    for (int bit = 0; bit < 6; ++bit) boxes_[bit]->setChecked((option & (1u << bit)) == 0);
    const bool valley = Params.ValleyRafter == 1;
    const bool upper = double(Params.UpperLength) > 0;
    // Without a valley but with an upper length only boxes 1 and 4 remain. A hidden box keeps its
    // bit.
    boxes_[2]->setVisible(valley && upper);
    boxes_[5]->setVisible(valley && upper);
    boxes_[1]->setVisible(valley || upper);
    boxes_[4]->setVisible(valley || upper);
    boxes_[0]->setVisible(valley);
    boxes_[3]->setVisible(valley);

    // The support points of the plan as it will be painted.
    MetricsCanvas metrics;
    // The size and options are those used in Paint, so the measured points match the picture on
    // the screen.
    PaintKrokiewKoszowa(metrics, {kPbSize, kPbSize}, Params, Extra, Extra2, {.Full = false},
                        TWynikiObliczen{}, Colors, {ridge_, purlin_, plate_});
    // Same order as the box bits: entry n places boxes n and n + 3.
    const TPoint points[3] = {plate_, purlin_, ridge_};
    for (int line = 0; line < 3; ++line) {
        QCheckBox* a = boxes_[line];
        QCheckBox* b = boxes_[3 + line];
        // The second three boxes stand left of the plan for a valley, otherwise right of it at x =
        // 24 + 257 + 1 = 282.
        const int bx = valley ? kPbLeft - 1 - b->width() : kPbLeft + kPbSize + 1;
        b->move(bx, kPbTop + points[line].Y - b->height() / 2);
        a->move(kPbLeft + points[line].X - a->width() / 2, kPbTop + kPbSize + 1);
    }
    pb1_->update();
    filling_ = false;
}

void TPodKrkoszDlg::BoxClicked(int Bit)
{
    if (filling_) return;
    const unsigned mask = 1u << Bit;
    unsigned option = Params.HipRafterOption;
    option = boxes_[Bit]->isChecked() ? option & ~mask : option | mask;
    Params.HipRafterOption = static_cast<std::uint8_t>(option);
    pb1_->update();
}

bool TPodKrkoszDlg::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == pb1_ && Event->type() == QEvent::Paint) {
        Paint(*pb1_);
        return true;
    }
    return QDialog::eventFilter(Watched, Event);
}

// Enter moves to the next control; on a button it presses that button.
void TPodKrkoszDlg::keyPressEvent(QKeyEvent* Event)
{
    const bool enter = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
    // Handled here because QDialog would otherwise press the default button, OK.
    if (enter && !qobject_cast<QPushButton*>(focusWidget())) {
        focusNextChild();
        return;
    }
    if (enter) {
        if (auto* b = qobject_cast<QPushButton*>(focusWidget())) {
            b->click();
            return;
        }
    }
    QDialog::keyPressEvent(Event);
}

void TPodKrkoszDlg::Paint(QWidget& Target)
{
    QPainter painter(&Target);
    QPainterCanvas c(painter);
    c.Brush().SetColor(clBtnFace);
    c.Pen().Color = clBtnFace;
    c.FillRect({0, 0, Target.width(), Target.height()});
    c.Pen().Color = clBlack;
    c.Pen().Width = 1;
    // Throwaway outputs: the stored points stay those of the last Prepare.
    TPoint k, p, m;
    PaintKrokiewKoszowa(c, {Target.width(), Target.height()}, Params, Extra, Extra2,
                        {.Full = false}, TWynikiObliczen{}, Colors, {k, p, m});
}
