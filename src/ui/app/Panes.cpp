/*
 * Paints two plain widgets: a strip with one message-box icon, and a flat ground that a caller's
 * function draws on. Both take the ground from the palette's Button role, one of the roles
 * ResultsPanePalette sets to the light face. SetIcon only stores a code and asks for a repaint;
 * the code becomes a style icon while painting.
 */
#include "ui/app/Panes.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

QPalette ResultsPanePalette(QPalette Palette)
{
    const QColor face(240, 240, 240);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (QPalette::ColorRole r : {QPalette::Window, QPalette::Base, QPalette::Button,
                                      QPalette::AlternateBase})
            Palette.setColor(g, r, face);
        for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            Palette.setColor(g, r, Qt::black);
    }
    return Palette;
}

StatusPane::StatusPane(QWidget* Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("PB1b"));
    setFixedWidth(62);
}

void StatusPane::SetIcon(int Icon)
{
    icon_ = Icon;
    update();
}

void StatusPane::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect().adjusted(-1, -1, 1, 1), palette().color(QPalette::Button));
    // A code other than the two tested gives the warning icon.
    const QStyle::StandardPixmap sp = icon_ == IDI_HAND       ? QStyle::SP_MessageBoxCritical
                                      : icon_ == IDI_ASTERISK ? QStyle::SP_MessageBoxInformation
                                                              : QStyle::SP_MessageBoxWarning;
    const QIcon icon = style()->standardIcon(sp, nullptr, this);
    p.drawPixmap(5, 5, icon.pixmap(32, 32));
}

DrawingPane::DrawingPane(QWidget* Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("PB2"));
    setMinimumSize(120, 80);
}

void DrawingPane::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor face = palette().color(QPalette::Button);
    p.setPen(face);
    p.setBrush(face);
    p.drawRect(0, 0, width(), height());
    p.setPen(QPen(Qt::black, 1));
    // The function receives a black one-pixel pen and a brush still in the face colour.
    if (painter_) painter_(p, size());
}
