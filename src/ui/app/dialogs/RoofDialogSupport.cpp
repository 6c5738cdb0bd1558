/*
 * Gives dialogs two shared behaviours: Enter walking through the controls, and a widget whose
 * drawing and mouse handling are supplied as callbacks. EnterMovesFocus puts one filter on the
 * dialog's existing child widgets, while CanvasBox forwards its events to OnPaint and OnMouse when
 * these are set.
 */
#include "ui/app/dialogs/RoofDialogSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "render/drawing/QPainterCanvas.h"

namespace roofdlg {
namespace {

class EnterFilter : public QObject {
public:
    explicit EnterFilter(QDialog& D) : QObject(&D) {}
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(Event);
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
                !qobject_cast<QAbstractButton*>(Watched)) {
                auto* w = qobject_cast<QWidget*>(Watched);
                QWidget* next = w ? w->nextInFocusChain() : nullptr;
                // The focus chain is a ring, so the search ends at w at the latest, and w then
                // keeps the focus.
                while (next && next != w &&
                       !((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() &&
                         next->isVisible()))
                    next = next->nextInFocusChain();
                if (next) next->setFocus(Qt::TabFocusReason);
                // Consuming the key keeps it from reaching the dialog's default button.
                return true;
            }
        }
        return false;
    }
};

} // namespace

void EnterMovesFocus(QDialog& Dialog)
{
    // The dialog owns the filter. Controls created after this call are not covered, so call it
    // last.
    auto* filter = new EnterFilter(Dialog);
    for (QWidget* w : Dialog.findChildren<QWidget*>()) w->installEventFilter(filter);
}

} // namespace roofdlg

// With tracking on, moves arrive with no button held too.
CanvasBox::CanvasBox(QWidget* Parent) : QWidget(Parent) { setMouseTracking(true); }

void CanvasBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPainterCanvas canvas(painter);
    // An exception must not escape into Qt's event loop.
    try {
        if (OnPaint) OnPaint(canvas, {width(), height()});
    } catch (const std::exception& e) {
        ReportHandlerException(e.what());
    }
}

void CanvasBox::mousePressEvent(QMouseEvent* Event)
{
    if (OnMouse)
        Guarded([&] {
            OnMouse(Event->buttons(),
                    {Event->position().toPoint().x(), Event->position().toPoint().y()});
        })();
}

void CanvasBox::mouseMoveEvent(QMouseEvent* Event)
{
    if (OnMouse)
        Guarded([&] {
            OnMouse(Event->buttons(),
                    {Event->position().toPoint().x(), Event->position().toPoint().y()});
        })();
}
