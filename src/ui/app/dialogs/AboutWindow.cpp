/*
 * Paints a frameless window of fixed size that serves first as a splash and then as an about box.
 * FCanClose separates the two phases: while it is false, clicks, Esc and loss of activation leave
 * the window open, and EndSplash sets it for good. ShowAbout can then bring the same object back.
 * Position and version texts are renewed at each showing.
 */
#include "ui/app/dialogs/AboutWindow.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QScreen>

#include "model/text/Platform.h"

#include "render/drawing/CommonColors.h"
#include "render/drawing/SystemColors.h"

#include "ui/platform/QtText.h"
#include "ui/platform/WindowAlpha.h"

namespace {
constexpr int kWidth = 500;
constexpr int kHeight = 281;
} // namespace

TAbout2::TAbout2(QWidget* Parent)
    : QWidget(Parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool)
{
    setObjectName(QStringLiteral("About2"));
    setWindowTitle(QStringLiteral("O programie"));
    setFixedSize(kWidth, kHeight);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setBold(true);
    setFont(f);
    label2_ = new QLabel(this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setAlignment(Qt::AlignRight);
    // Right edge at 280 + 200 = 480, which leaves a margin of 20 pixels.
    label2_->setGeometry(kWidth - 220, kHeight - 28, 200, 20);
    label2_->setStyleSheet(QStringLiteral("color: white; background: transparent"));
    label8_ = new QLabel(this);
    label8_->setObjectName(QStringLiteral("Label8"));
    label8_->setAlignment(Qt::AlignRight);
    QFont f8(QStringLiteral("Arial"), 14);
    f8.setBold(true);
    f8.setItalic(true);
    label8_->setFont(f8);
    label8_->setStyleSheet(QStringLiteral("color: silver; background: transparent"));
    // Ends at 240 + 240 = 480 too, in line with label2_ below it.
    label8_->setGeometry(kWidth - 260, 226, 240, 28);
}

void TAbout2::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    // In the middle of the screen, not wherever the desktop puts a frameless window.
    if (const QScreen* sc = screen()) {
        const QRect area = sc->availableGeometry();
        // Half of the free space goes to each side: an area 1920 wide that starts at 0 gives (1920
        // - 500) / 2 = 710. The area's own left and top are added because they need not be 0 on a
        // second screen.
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }
    SetWindowAlpha(this, 215);
    label2_->setText(QStringLiteral("v.") + ToQt(GetVersionText(false)));
    label8_->setText(QStringLiteral("wersja ") + ToQt(GetVersionText(true)) + QStringLiteral(" "));
}

void TAbout2::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 10, 10);
    // The mask depends on the size, so it is rebuilt here on every resize.
    setMask(QRegion(path.toFillPolygon().toPolygon()));
}

void TAbout2::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0, 128, 128)); // teal
    g.setColorAt(1, QColor(0, 70, 70));
    p.fillRect(rect(), g);
    // A timber beam on two supports: the program's picture.
    p.setPen(QPen(ToQColor(DefaultDrawColors()[csDKontur]), 2));
    p.setBrush(ToQColor(DefaultDrawColors()[csDWypelnienie]));
    p.drawRect(60, 110, 380, 34);
    p.setBrush(QColor(200, 200, 200));
    // The supports' tips touch the beam's lower edge, 110 + 34 = 144, and stand 30 pixels in from
    // its ends at 60 and 440.
    p.drawPolygon(QPolygon({QPoint(90, 144), QPoint(76, 168), QPoint(104, 168)}));
    p.drawPolygon(QPolygon({QPoint(410, 144), QPoint(396, 168), QPoint(424, 168)}));
    p.setPen(Qt::white);
    QFont title(QStringLiteral("Arial"), 40);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(0, 20, width(), 80), Qt::AlignCenter, QStringLiteral("Lumora"));
    QFont sub(QStringLiteral("Arial"), 10);
    p.setFont(sub);
    p.drawText(QRect(20, 190, width() - 40, 40), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Wymiarowanie elementów konstrukcji drewnianych"));
}

void TAbout2::EndSplash()
{
    hide();
    // Qt hides a window whose flags change, so it stays hidden until the next show().
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    FCanClose = true;
}

void TAbout2::ShowAbout()
{
    show();
    raise();
    // Without activation a later click outside would bring no activation change, and the window
    // would stay open.
    activateWindow();
}

// Mouse presses and Esc both come through here, so the splash phase is guarded in one place.
void TAbout2::ImageClick()
{
    if (FCanClose) close();
}

void TAbout2::mousePressEvent(QMouseEvent*) { ImageClick(); }

void TAbout2::keyPressEvent(QKeyEvent* Event)
{
    if (Event->key() == Qt::Key_Escape) {
        ImageClick();
        return;
    }
    QWidget::keyPressEvent(Event);
}

void TAbout2::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    // A click outside (the window loses activation) closes it, once it may be closed.
    if (Event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible() && FCanClose)
        close();
}
