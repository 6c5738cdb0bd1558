#pragma once
// TMTabControl: a tab bar that reports a double click anywhere on it (the element tabs
// rename the active element on it). A project has up to thousands of elements: the tabs
// are set all at once and laid out once, and a repaint styles only the tabs in view.

#include <optional>

#include <QStringList>
#include <QStyleOptionTab>
#include <QTabBar>

class TMTabControl : public QTabBar {
    Q_OBJECT
public:
    explicit TMTabControl(QWidget* Parent = nullptr) : QTabBar(Parent) {}

    // The tabs replaced by Texts, Current the current one, without currentChanged.
    void SetTabs(const QStringList& Texts, int Current);

signals:
    void DblClick();

protected:
    QSize tabSizeHint(int Index) const override;
    QSize minimumTabSizeHint(int Index) const override;
    // A tab out of view gets its place only: the bar's painting skips it, and eliding its
    // text would cost as much as drawing it.
    void initStyleOption(QStyleOptionTab* Option, int TabIndex) const override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;

private:
    bool bulk_ = false;
    // While painting: what every tab out of view is given (the bar's own style state).
    std::optional<QStyleOptionTab> outOfView_;
};
