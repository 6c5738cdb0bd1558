/*
 * Carries a placement between the settings' plain numbers and a live window, leaving the decision
 * what to change to ResolveFormPlacement.
 */
#include "ui/platform/QtFormPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void ApplyFormPlacement(QWidget& Form, const TFormPlacement& Placement)
{
    QScreen* screen = Form.screen() ? Form.screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    const TPlacementAction a = ResolveFormPlacement(Placement, area.width(), area.height());
    if (a.Resize) Form.resize(a.Width, a.Height);
    if (a.Move) Form.move(a.Left, a.Top);
}

TFormPlacement CurrentFormPlacement(const QWidget& Form)
{
    // pos() includes the frame while width() and height() exclude it, matching what move() and
    // resize() take back.
    const QPoint p = Form.pos();
    return TFormPlacement{p.x(), p.y(), Form.width(), Form.height()};
}
