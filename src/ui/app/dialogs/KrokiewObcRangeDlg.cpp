/*
 * Lets the user choose the stretch of a member that carries a distributed load, as two fractions a
 * and b of its length. The two edits hold the state: a mouse press on the drawn member writes into
 * them, and painting reads them back. Painting and the mouse handler share the end points p1_ and
 * p2_, so the hit test works on the same line. The handlers keep a from passing b, and OK refuses
 * a stretch without length.
 */
#include "ui/app/dialogs/KrokiewObcRangeDlg.h"

#include <cmath>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/text/Geometry.h"
#include "model/text/MessageBox.h"
#include "model/text/NumberFormat.h"

#include "render/drawing/DrawPrimitives.h"
#include "render/drawing/RamaDrawing.h"
#include "render/drawing/kinds/KrokiewDrawing.h"

#include "ui/controls/RealEdit.h"

#include "ui/app/dialogs/RoofDialogSupport.h"

namespace {

TSpinRealEdit* FractionEdit(QWidget* Parent, const char* Name, double Value)
{
    auto* e = new TSpinRealEdit(Parent);
    e->setObjectName(QLatin1String(Name));
    e->SetRange(0, 1, QStringLiteral("Minimalna wartość  równa 0"),
                QStringLiteral("Maksymalna wartość  równa 1"));
    e->SetIncrement(0.01);
    e->SetPrecision(3);
    e->SetValue(Value);
    e->setFixedWidth(90);
    return e;
}

} // namespace

TKrokiewObcRangeDlg::TKrokiewObcRangeDlg(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("KrokiewObcRangeDlg"));
    setWindowTitle(QStringLiteral("Zasięg obciążenia rozłożonego na krokwi"));
    pb1_ = new CanvasBox(this);
    pb1_->setObjectName(QStringLiteral("PB1"));
    pb1_->setMinimumSize(520, 260);
    oc_a1 = FractionEdit(this, "oc_a1", 0);
    oc_b1 = FractionEdit(this, "oc_b1", 1);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    auto* cancel = new QPushButton(QStringLiteral("Anuluj"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    auto* help = new QPushButton(QStringLiteral("Pomoc"), this);
    help->setObjectName(QStringLiteral("HelpBtn"));

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("a/l ="), this));
    row->addWidget(oc_a1);
    row->addSpacing(20);
    row->addWidget(new QLabel(QStringLiteral("b/l ="), this));
    row->addWidget(oc_b1);
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    row->addWidget(help);
    auto* main = new QVBoxLayout(this);
    main->addWidget(pb1_, 1);
    main->addLayout(row);

    pb1_->OnPaint = [this](Canvas& C, TSize S) { Paint(C, S); };
    pb1_->OnMouse = [this](Qt::MouseButtons B, TPoint P) { Mouse(B, P); };
    // The edit just left wins and pushes the other along: with b = 0.4, leaving a at 0.6 makes b
    // 0.6 too. That empty stretch is refused only in OkClick.
    connect(oc_a1, &TSpinRealEdit::Exited, this, Guarded([this] {
                if (oc_a1->Value() > oc_b1->Value()) oc_b1->SetValue(oc_a1->Value());
                Repaint();
            }));
    // The mirror case: with a = 0.5, leaving b at 0.3 pulls a down to 0.3.
    connect(oc_b1, &TSpinRealEdit::Exited, this, Guarded([this] {
                if (oc_b1->Value() < oc_a1->Value()) oc_a1->SetValue(oc_b1->Value());
                Repaint();
            }));
    connect(ok, &QPushButton::clicked, this, Guarded([this] { OkClick(); }));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this,
            [this] { emit HelpRequested(QStringLiteral("Zasiegobciazeniaociepleniem")); });
    roofdlg::EnterMovesFocus(*this);
}

void TKrokiewObcRangeDlg::showEvent(QShowEvent* Event)
{
    // The same dialog can be shown again, and an OK from an earlier showing must not count.
    ok_ = false;
    QDialog::showEvent(Event);
}

void TKrokiewObcRangeDlg::Repaint() { pb1_->update(); }

void TKrokiewObcRangeDlg::Paint(Canvas& C, TSize Size)
{
    C.Brush().SetColor(clBtnFace);
    C.Pen().Color = clBtnFace;
    C.Rectangle(0, 0, Size.Cx, Size.Cy);
    C.Font().Name = "MS Sans Serif";
    C.Font().Height = -15;
    C.Pen().Color = clBtnText;
    C.Font().Color = clBtnText;
    // Drawn before the load and the dimensions, which are laid along p1_ and p2_.
    PaintKrokiewSchemat(C, Size, P, X, 0, Colors, p1_, p2_, p3_, p4_);
    const double a = oc_a1->Value(), b = oc_b1->Value();
    TRect r;
    RysujObcNaPrecie(C, p1_, p2_, {1.0, a, b, q, q, q}, 1.5, Colors,
                     {.Projection = 3, .Gap = 3, .Decimals = 3}, r);

    // The fractions refer to the sum of all three parts: with 1 + 4 + 1 = 6 and a = 0.25 the label
    // shows 1.5, to two decimals.
    const double L = double(P.CantileverLength) + double(P.MiddleLength) + double(P.UpperLength);
    // The point at fraction f from p1_ to p2_: between (100, 200) and (300, 100), f = 0.25 gives
    // (150, 175).
    auto at = [&](double f) {
        return TPoint{p1_.X + RoundI(f * (p2_.X - p1_.X)), p1_.Y + RoundI(f * (p2_.Y - p1_.Y))};
    };
    C.Pen().Color = clBtnText;
    C.Font().Color = clBtnText;
    // In plan the dimensions run level and only the X of each point counts; otherwise they follow
    // the slope. Either way the line for b is set 15 units off the one for a, so that they do not
    // overlap.
    if (P.DimensionsInPlan == 1) {
        // At a = 0 this dimension would have no length, so it is left out.
        if (a > 0) RysujWymiarPoziomy(C, p1_, {at(a).X, p1_.Y}, FormatFloat("0.00", a * L), 'L', r);
        const int y = p1_.Y + U(C, 15);
        RysujWymiarPoziomy(C, {p1_.X, y}, {at(b).X, y}, FormatFloat("0.00", b * L), 'L', r);
    } else {
        // Offsets in font units (the primitive takes them so).
        if (a > 0) RysujWymiarUkosny(C, p1_, at(a), -30, FormatFloat("0.00", a * L), 'L', r);
        RysujWymiarUkosny(C, p1_, at(b), -45, FormatFloat("0.00", b * L), 'L', r);
    }
}

// The left button moves a, the right one b; with both held, the left one counts.
void TKrokiewObcRangeDlg::Mouse(Qt::MouseButtons Buttons, TPoint Pointer)
{
    last_ = Pointer;
    const bool left = Buttons & Qt::LeftButton, right = Buttons & Qt::RightButton;
    if (!left && !right) return;
    if (!PointNearLine(Pointer, p2_, p1_, 5)) return;
    const double len = std::hypot(double(p2_.X) - p1_.X, double(p2_.Y) - p1_.Y);
    // The distance from p1_ as a share of the length: with ends (0, 0) and (300, 400), a press at
    // (150, 200) gives 250 / 500 = 0.5. Coinciding ends give 0 instead of a division by zero.
    const double t =
        len == 0 ? 0 : std::hypot(double(Pointer.X) - p1_.X, double(Pointer.Y) - p1_.Y) / len;
    if (left) {
        // Unlike a typed value, a press never pushes the other end: with b = 0.7 a left press at
        // 0.8 is ignored, and so is a right press at or before a.
        if (oc_b1->Value() > t) {
            oc_a1->SetValue(t);
            Repaint();
        }
    } else if (t > oc_a1->Value()) {
        oc_b1->SetValue(t);
        Repaint();
    }
}

void TKrokiewObcRangeDlg::OkClick()
{
    // The shown texts are compared, not the numbers, so two ends that read the same are refused
    // even if their values differ slightly.
    if (oc_a1->text() == oc_b1->text()) {
        TaskMessageDlg("Popraw!", "Zasięg obciążenia rozłożonego nie może być równy 0!", mkError,
                       mbOK);
        return;
    }
    ok_ = true;
    accept();
}
