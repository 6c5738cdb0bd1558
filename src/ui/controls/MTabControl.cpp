#include "ui/controls/MTabControl.h"

#include <algorithm>

#include <QStyleOptionTab>

void TMTabControl::SetTabs(const QStringList& Texts, int Current)
{
    const QSignalBlocker block(this);
    // A bar out of sight only marks its layout stale on a change; shown again it lays its
    // tabs out once. While the tabs change every tab measures as nothing.
    const bool shown = isVisible();
    const bool focused = hasFocus();
    if (shown) hide();
    bulk_ = true;
    // Emptied from the end with the first tab current, the current tab never moves.
    if (count() > 0) setCurrentIndex(0);
    const int n = static_cast<int>(Texts.size());
    while (count() > n) removeTab(count() - 1);
    for (int i = 0; i < count(); ++i)
        if (tabText(i) != Texts[i]) setTabText(i, Texts[i]);
    // Each insertion looks at every shown tab; the new ones stay hidden until the last
    // is in, so that each insertion sees the first tab alone.
    const int first = count();
    for (int i = first; i < n; ++i) {
        addTab(Texts[i]);
        if (i > 0) setTabVisible(i, false);
    }
    for (int i = std::max(first, 1); i < n; ++i) setTabVisible(i, true);
    bulk_ = false;
    setCurrentIndex(Current);
    if (shown) {
        show();
        if (focused) setFocus();
    } else if (count() > 0) {
        setTabText(0, tabText(0)); // the layout at the real sizes
    }
    // The bar's height the window's layout keeps may be one measured while the tabs were
    // nothing.
    updateGeometry();
}

QSize TMTabControl::tabSizeHint(int Index) const
{
    return bulk_ ? QSize(1, 1) : QTabBar::tabSizeHint(Index);
}

QSize TMTabControl::minimumTabSizeHint(int Index) const
{
    return bulk_ ? QSize(1, 1) : QTabBar::minimumTabSizeHint(Index);
}

void TMTabControl::initStyleOption(QStyleOptionTab* Option, int TabIndex) const
{
    const QRect place = tabRect(TabIndex);
    if (!Option || place.intersects(rect())) {
        QTabBar::initStyleOption(Option, TabIndex);
        return;
    }
    if (outOfView_) {
        *Option = *outOfView_;
    } else {
        Option->initFrom(this);
        Option->shape = shape();
    }
    Option->rect = place;
}

void TMTabControl::paintEvent(QPaintEvent* Event)
{
    // The bar's state is the same for every tab of one painting: taken once, not per tab.
    outOfView_.emplace();
    outOfView_->initFrom(this);
    outOfView_->shape = shape();
    QTabBar::paintEvent(Event);
    outOfView_.reset();
}

void TMTabControl::mouseDoubleClickEvent(QMouseEvent* Event)
{
    QTabBar::mouseDoubleClickEvent(Event);
    emit DblClick();
}
