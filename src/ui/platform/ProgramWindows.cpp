#include "ui/platform/ProgramWindows.h"

#include <algorithm>

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

void KeepOnScreen(QWidget& Form)
{
    const QScreen* screen = Form.screen() ? Form.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // A window's position is its frame's; the frame is known only once the window is
    // shown, until then the title bar is estimated from the window's font.
    QSize frame = Form.frameGeometry().size();
    if (frame.height() <= Form.height()) frame.rheight() += 2 * Form.fontMetrics().height();
    const QPoint at = Form.pos();
    const int x =
        std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - frame.width()));
    const int y = std::clamp(at.y(), area.top(),
                             std::max(area.top(), area.bottom() + 1 - frame.height()));
    if (x != at.x() || y != at.y()) Form.move(x, y);
}

void CloseOtherWindows(const QWidget* Keep)
{
    QList<QPointer<QWidget>> open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != Keep && w->isVisible() && w->isWindow()) open.append(w);
    for (const QPointer<QWidget>& w : open)
        if (w) w->close();
}
