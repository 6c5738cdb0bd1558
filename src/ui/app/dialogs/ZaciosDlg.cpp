/*
 * Offers the choice between a notched rafter support and one without a notch, and turns it into
 * the single number t. The caller sets h, t and Colors before the dialog is shown; showEvent
 * copies them into the controls and UpdateState fits the edit and the picture to the chosen radio
 * button. Only OkClick writes t back, so a cancelled dialog leaves the caller's value as it was.
 * SchemePicture draws from its arguments alone and needs no dialog.
 */
#include "ui/app/dialogs/ZaciosDlg.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "render/drawing/QPainterCanvas.h"

#include "ui/controls/RealEdit.h"

#include "ui/app/dialogs/RoofDialogSupport.h"

TZaciosDlg::TZaciosDlg(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("ZaciosDlg"));
    setWindowTitle(QStringLiteral("Oparcie krokwi"));
    image_ = new QLabel(this);
    image_->setObjectName(QStringLiteral("Image1"));
    zacios1_ = new QRadioButton(QStringLiteral("zacios"), this);
    zacios1_->setObjectName(QStringLiteral("zacios1"));
    label3_ = new QLabel(QStringLiteral("t [cm] ="), this);
    label3_->setObjectName(QStringLiteral("Label3"));
    label3_->setToolTip(QStringLiteral("Zacios krokwi pod murłatę"));
    t1_ = new TSpinRealEdit(this);
    t1_->setObjectName(QStringLiteral("t1"));
    t1_->SetPrecision(1);
    t1_->SetIncrement(0.5);
    t1_->SetMinValue(3);
    t1_->setToolTip(label3_->toolTip());
    zacios0_ = new QRadioButton(
        QStringLiteral("oparcie bez zaciosu, z zastosowaniem\ndodatkowych elementów (oporowych)"),
        this);
    zacios0_->setObjectName(QStringLiteral("zacios0"));

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Anuluj"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    auto* help = new QPushButton(QStringLiteral("&Pomoc"), this);
    help->setObjectName(QStringLiteral("HelpBtn"));

    auto* grid = new QGridLayout;
    grid->addWidget(zacios1_, 0, 0, 1, 2);
    grid->addWidget(label3_, 1, 0);
    grid->addWidget(t1_, 1, 1);
    grid->addWidget(zacios0_, 2, 0, 1, 2);
    auto* top = new QHBoxLayout;
    top->addWidget(image_);
    top->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(buttons);

    connect(zacios0_, &QRadioButton::clicked, this, Guarded([this] { UpdateState(); }));
    connect(zacios1_, &QRadioButton::clicked, this, Guarded([this] { UpdateState(); }));
    connect(ok, &QPushButton::clicked, this, Guarded([this] { OkClick(); }));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this,
            [this] { emit HelpRequested(QStringLiteral("zaciosmurlata")); });
    roofdlg::EnterMovesFocus(*this);
}

void TZaciosDlg::showEvent(QShowEvent* Event)
{
    // The upper limit is a third of the section height, but not less than the edit's minimum of 3:
    // h = 16 gives 5.33, while h = 6 would give 2 and is raised to 3.
    t1_->SetMaxValue(std::max(h / 3, 3.0));
    t1_->SetValue(t);
    zacios0_->setChecked(t == 0);
    zacios1_->setChecked(t > 0);
    // setChecked does not emit clicked, the signal the radio buttons are connected by, so the
    // dependent controls are updated by hand.
    UpdateState();
    QDialog::showEvent(Event);
}

void TZaciosDlg::UpdateState()
{
    const bool notch = zacios1_->isChecked();
    label3_->setEnabled(notch);
    t1_->SetEnabled(notch);
    image_->setPixmap(QPixmap::fromImage(SchemePicture(!zacios0_->isChecked(), Colors)));
}

void TZaciosDlg::OkClick()
{
    // No notch is stored as exactly 0, whatever number the disabled edit still holds; showEvent
    // reads that 0 back as the choice of zacios0_.
    t = zacios0_->isChecked() ? 0.0 : t1_->Value();
    accept();
}

QImage TZaciosDlg::SchemePicture(bool Notch, const TCommonColors& Colors)
{
    QImage img(160, 120, QImage::Format_RGB32);
    img.fill(QColor(0xF0, 0xF0, 0xF0));
    QPainter painter(&img);
    QPainterCanvas c(painter);
    c.Pen().Color = clBlack;
    c.Brush().SetColor(Colors[csDWypelnienie]);
    // The wall plate, the rafter resting on it (cut into it by the notch, or held by a stop
    // piece nailed under it), the wall below.
    c.Rectangle(40, 70, 90, 110);
    if (Notch) {
        // The seat runs from x = 62 to 90 at y = 70, the top of the plate, and the upright cut
        // stands on the plate's right edge. The red line beside that cut marks the notch depth.
        c.Polygon({{10, 40}, {150, 0}, {150, 30}, {90, 47}, {90, 70}, {62, 70}, {10, 85}});
        c.Pen().Color = clRed;
        c.MoveTo(95, 48);
        c.LineTo(95, 70);
    } else {
        c.Polygon({{10, 48}, {150, 8}, {150, 38}, {10, 78}});
        c.Brush().SetColor(Colors[csDWypelnienie]);
        // The top edge of the stop piece follows the underside of the rafter, which falls 40 over
        // a width of 140: y is about 55 at x = 90 and 48 at x = 115.
        c.Polygon({{90, 55}, {115, 48}, {115, 70}, {90, 70}});
    }
    return img;
}
