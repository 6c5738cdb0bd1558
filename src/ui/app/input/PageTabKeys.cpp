/*
 * An event filter on the tab bar looks for a Tab press without modifiers, finds the shown page at
 * that moment and walks the focus chain from it to a widget that can take the focus. If there is
 * none, the key goes on to Qt's own handling.
 */
#include "ui/app/input/PageTabKeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QTabBar>
#include <QTabWidget>

namespace {

QWidget* FirstTabStop(QWidget* Page)
{
    if (!Page) return nullptr;
    // The focus chain runs through every widget of the window once, in Tab order.
    QWidget* w = Page;
    // The chain is a ring, so the walk ends when it comes back to Page.
    do {
        w = w->nextInFocusChain();
        if (Page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(Page) && !w->focusProxy())
            return w;
    } while (w != Page);
    return nullptr;
}

class TabIntoPage : public QObject {
public:
    TabIntoPage(QTabWidget& Pages) : QObject(&Pages), pages_(Pages) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(Event);
        if (key->key() != Qt::Key_Tab || (key->modifiers() & ~Qt::KeypadModifier)) return false;
        QWidget* first = FirstTabStop(pages_.currentWidget());
        if (!first || Watched != pages_.tabBar()) return false;
        first->setFocus(Qt::TabFocusReason);
        return true;
    }

private:
    QTabWidget& pages_;
};

} // namespace

void SendTabIntoPage(QTabWidget& Pages)
{
    // The filter is a child of the tab widget and is deleted with it.
    Pages.tabBar()->installEventFilter(new TabIntoPage(Pages));
}
