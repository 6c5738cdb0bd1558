#pragma once
// What the rafter's small dialogs share: Enter moving the focus on and a paint box that
// draws with a Canvas. Their handlers run through Guarded (ui/platform/SlotGuard.h).

#include <functional>

#include <QWidget>

#include "render/drawing/Canvas.h"

#include "ui/platform/SlotGuard.h"

class QDialog;

namespace roofdlg {

// Enter and Return in any control of Dialog but a push button move the focus on.
void EnterMovesFocus(QDialog& Dialog);

} // namespace roofdlg

// A paint box: its owner draws on a Canvas over the widget; mouse presses and moves go to
// the owner's handlers with the buttons held.
class CanvasBox : public QWidget {
    Q_OBJECT
public:
    explicit CanvasBox(QWidget* Parent = nullptr);
    std::function<void(Canvas&, TSize)> OnPaint;
    std::function<void(Qt::MouseButtons, TPoint)> OnMouse;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
};
