#pragma once
// TMTabControl: a tab bar that reports a double click anywhere on it (the element tabs
// rename the active element on it).

#include <QTabBar>

class TMTabControl : public QTabBar {
    Q_OBJECT
public:
    explicit TMTabControl(QWidget* Parent = nullptr) : QTabBar(Parent) {}

signals:
    void DblClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent* Event) override {
        QTabBar::mouseDoubleClickEvent(Event);
        emit DblClick();
    }
};
