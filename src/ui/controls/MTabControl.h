#pragma once
// TMTabControl: the element tab bar under the input pages. It looks and answers like a
// QTabBar with its tabs below (RoundedSouth), but a project has up to thousands of
// elements: the tabs live in a plain list with their measured sizes kept, a change lays
// them out in one pass, and a repaint styles only the tabs in view. A double click
// anywhere on it is reported (the window renames the active element on it).

#include <vector>

#include <QString>
#include <QStringList>
#include <QWidget>

class QStyleOptionTab;
class QToolButton;

class TMTabControl : public QWidget {
    Q_OBJECT
public:
    explicit TMTabControl(QWidget* Parent = nullptr);

    int count() const { return static_cast<int>(tabs_.size()); }
    QString tabText(int Index) const;
    void setTabText(int Index, const QString& Text);
    // Out of range appends. The first tab becomes current; one inserted before the
    // current tab keeps that tab current.
    int insertTab(int Index, const QString& Text);
    int addTab(const QString& Text) { return insertTab(-1, Text); }
    // The current tab removed, the tab to its right (or the new last one) becomes current.
    void removeTab(int Index);
    int currentIndex() const { return current_; }

    // The tabs replaced by Texts, Current the current one, without currentChanged.
    void SetTabs(const QStringList& Texts, int Current);

    // In the bar's coordinates, scrolled; a null rectangle out of range.
    QRect tabRect(int Index) const;
    int tabAt(const QPoint& Pos) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void setCurrentIndex(int Index);

signals:
    void currentChanged(int Index);
    void DblClick();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;

private:
    struct Tab {
        QString Text;
        QSize Size; // the style's size for the text; invalid until measured
        int X = 0;  // laid out, unscrolled
        int Width = 0;
    };

    void InitTabOption(QStyleOptionTab& Option, int Index, bool Placed) const;
    QSize MeasureTab(int Index) const;
    void EnsureLayout() const;
    void LayOut() const;
    void PlaceScrollButtons() const;
    // The part of the bar the tabs show in, left to right, apart from the arrows and the
    // tear marks next to them (those counted unless Index is the first or last tab).
    QRect ScrollRect(int Index = -1) const;
    void MakeVisible(int Index);
    void ScrollBy(bool Left);
    void Refresh();
    void SelectNext(int Offset);
    int Right(int Index) const { return tabs_[Index].X + tabs_[Index].Width - 1; }
    // The first tab whose right edge, or left edge, is at or after X (unscrolled); count()
    // if none is. The tabs lie one after another, so a binary search finds it.
    int FirstEndingAtOrAfter(int X) const;
    int FirstStartingAtOrAfter(int X) const;

    mutable std::vector<Tab> tabs_; // sizes and places kept up to date by the layout
    int current_ = -1;
    int pressed_ = -1;
    Qt::TextElideMode elideMode_ = Qt::ElideNone;
    QPoint wheelAngle_;
    QToolButton* leftButton_ = nullptr;
    QToolButton* rightButton_ = nullptr;
    // The layout follows the tabs lazily: set by every change, cleared by one pass.
    mutable bool dirty_ = true;
    mutable int scrollOffset_ = 0;
    mutable int tabHeight_ = 0;
    mutable int hintWidth_ = 0;
};
