#pragma once
// TMTabControl: a tab bar that reports a double click anywhere on it (the element tabs
// rename the active element on it).

#include <QTabBar>

class TMTabControl : public QTabBar {
    Q_OBJECT
public:
    explicit TMTabControl(QWidget* Parent = nullptr) : QTabBar(Parent) {}

    // Many tabs at once: the bar lays all its tabs out after each insertion, so while
    // they are added every tab measures as nothing; the end lays them out for real.
    void BeginUpdate() { bulk_ = true; }
    void EndUpdate()
    {
        bulk_ = false;
        if (count() > 0) setTabText(0, tabText(0));
    }

signals:
    void DblClick();

protected:
    QSize tabSizeHint(int Index) const override
    {
        return bulk_ ? QSize(1, 1) : QTabBar::tabSizeHint(Index);
    }
    void mouseDoubleClickEvent(QMouseEvent* Event) override
    {
        QTabBar::mouseDoubleClickEvent(Event);
        emit DblClick();
    }

private:
    bool bulk_ = false;
};
