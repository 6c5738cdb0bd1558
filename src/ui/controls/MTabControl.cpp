/*
 * Draws and runs a row of tabs along the foot of a page, asking the current style for every
 * measure and shape. A change to the tabs sets dirty_, and Refresh lays them out at once when the
 * bar is visible; otherwise that waits until the bar is shown or a place is asked for. LayOut
 * places the tabs in a row that starts at 0, and scrollOffset_ is subtracted to get widget
 * coordinates. Mouse, keys and wheel all select through setCurrentIndex, which emits
 * currentChanged, while SetTabs replaces the whole row silently.
 */
#include "ui/controls/MTabControl.h"

#include <algorithm>
#include <cstdlib>

#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QRegion>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionTab>
#include <QStyleOptionTabBarBase>
#include <QStylePainter>
#include <QTabBar>
#include <QToolButton>
#include <QWheelEvent>

namespace {

constexpr QTabBar::Shape kShape = QTabBar::RoundedSouth;

// The stock bar shares its spare width out in fixed point, 1/256 of a pixel, rounding
// half up; the same arithmetic gives the same pixels.
constexpr qint64 kFixed = 256;

// Value is in 1/256 of a pixel: 383 (remainder 127) gives 1, 384 (remainder 128) gives 2.
int FixedRound(qint64 Value)
{
    return static_cast<int>((Value % kFixed < kFixed / 2) ? Value / kFixed : 1 + Value / kFixed);
}

} // namespace

// Both scroll arrows are made once and start hidden; PlaceScrollButtons decides when they show.
// Auto-repeat makes a held arrow go on scrolling tab by tab.
TMTabControl::TMTabControl(QWidget* Parent) : QWidget(Parent)
{
    const auto makeButton = [this](const char* Name, Qt::ArrowType Arrow, bool Left) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(Name));
        b->setArrowType(Arrow);
        b->setAutoRepeat(true);
        connect(b, &QToolButton::clicked, this, [this, Left] { ScrollBy(Left); });
        b->hide();
        return b;
    };
    leftButton_ = makeButton("ScrollLeftButton", Qt::LeftArrow, true);
    rightButton_ = makeButton("ScrollRightButton", Qt::RightArrow, false);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    elideMode_ = Qt::TextElideMode(style()->styleHint(QStyle::SH_TabBar_ElideMode, nullptr, this));
}

QString TMTabControl::tabText(int Index) const
{
    return Index >= 0 && Index < count() ? tabs_[Index].Text : QString();
}

void TMTabControl::setTabText(int Index, const QString& Text)
{
    if (Index < 0 || Index >= count() || tabs_[Index].Text == Text) return;
    tabs_[Index].Text = Text;
    // An invalid size is the mark that makes LayOut measure this tab again; the other tabs keep
    // theirs.
    tabs_[Index].Size = QSize();
    dirty_ = true;
    Refresh();
}

// An Index out of range appends. Tabs at or after Index move up by one, so pressed_ and current_
// move with them: inserting at 1 while tab 2 is current makes 3 current, without a currentChanged.
// The first tab put into an empty bar becomes current through setCurrentIndex, which does emit.
int TMTabControl::insertTab(int Index, const QString& Text)
{
    if (Index < 0 || Index >= count()) Index = count();
    tabs_.insert(tabs_.begin() + Index, Tab{Text, QSize(), 0, 0});
    if (pressed_ >= Index) ++pressed_;
    // The current tab stays current, and in view.
    if (count() > 1 && Index <= current_) ++current_;
    dirty_ = true;
    Refresh();
    if (count() == 1) setCurrentIndex(Index);
    return Index;
}

void TMTabControl::removeTab(int Index)
{
    if (Index < 0 || Index >= count()) return;
    tabs_.erase(tabs_.begin() + Index);
    if (pressed_ == Index)
        pressed_ = -1;
    else if (pressed_ > Index)
        --pressed_;
    // Set before setCurrentIndex, which may call MakeVisible: that must lay out the shortened row
    // and not use the old places.
    dirty_ = true;
    if (Index == current_) {
        // currentChanged is due even when the tab to the right takes the same index.
        current_ = -1;
        // The right neighbour has moved into Index and becomes current; if the last tab was
        // removed, the new last one does. With three tabs, removing current tab 2 selects min(2,
        // 1) = 1.
        if (count() > 0)
            setCurrentIndex(std::min(Index, count() - 1));
        else
            emit currentChanged(-1);
    } else if (Index < current_) {
        // The same tab stays current under a lower number, and currentChanged reports the new
        // number.
        setCurrentIndex(current_ - 1);
    }
    Refresh();
}

// Replaces all the tabs without emitting currentChanged, so a caller that needs to react to the
// new current tab must do so itself. A Current out of range falls back to 0, or to -1 when there
// are no texts.
void TMTabControl::SetTabs(const QStringList& Texts, int Current)
{
    const QSignalBlocker block(this);
    const int n = static_cast<int>(Texts.size());
    // A text the bar holds already keeps its measured size, wherever it moves to.
    QHash<QString, QSize> measured;
    measured.reserve(static_cast<qsizetype>(tabs_.size()));
    for (const Tab& t : tabs_)
        if (t.Size.isValid()) measured.insert(t.Text, t.Size);
    tabs_.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        Tab& t = tabs_[i];
        if (t.Text == Texts[i] && t.Size.isValid()) continue;
        t.Text = Texts[i];
        // A text not measured before gets an invalid size here, which LayOut then fills in.
        t.Size = measured.value(t.Text);
    }
    current_ = Current >= 0 && Current < n ? Current : (n > 0 ? 0 : -1);
    // The pressed index may now mean another tab, so a release still to come must select nothing.
    pressed_ = -1;
    dirty_ = true;
    Refresh();
}

// An index out of range or already current is ignored, and callers rely on this: a release off the
// pressed tab passes -1. A hidden bar is not scrolled here, because showEvent brings the current
// tab into view. The signal comes last, when the bar's own state is already updated.
void TMTabControl::setCurrentIndex(int Index)
{
    if (Index == current_ || Index < 0 || Index >= count()) return;
    current_ = Index;
    update();
    if (isVisible()) MakeVisible(Index);
    emit currentChanged(Index);
}

// The tab's place in widget coordinates: a tab laid out at 120 with the row scrolled by 50 is at
// 70. An index out of range gives an empty rectangle, which contains no point; tabAt and
// paintEvent depend on that.
QRect TMTabControl::tabRect(int Index) const
{
    if (Index < 0 || Index >= count()) return {};
    EnsureLayout();
    const Tab& t = tabs_[Index];
    return {t.X - scrollOffset_, 0, t.Width, tabHeight_};
}

// Binary search, valid only after EnsureLayout, since it needs the tabs ordered by X. With tabs on
// pixels 0-39 and 40-79, X = 39 gives 0, X = 40 gives 1 and X = 80 gives 2, which is count(): no
// such tab.
int TMTabControl::FirstEndingAtOrAfter(int X) const
{
    const auto it = std::partition_point(tabs_.begin(), tabs_.end(),
                                         [X](const Tab& t) { return t.X + t.Width - 1 < X; });
    return static_cast<int>(it - tabs_.begin());
}

// The same kind of search on the left edges: with tabs starting at 0 and 40, X = 1 gives 1 and X =
// 41 gives count(). Subtracting 1 gives the last tab starting before X, or -1.
int TMTabControl::FirstStartingAtOrAfter(int X) const
{
    const auto it =
        std::partition_point(tabs_.begin(), tabs_.end(), [X](const Tab& t) { return t.X < X; });
    return static_cast<int>(it - tabs_.begin());
}

int TMTabControl::tabAt(const QPoint& Pos) const
{
    if (tabRect(current_).contains(Pos)) return current_;
    EnsureLayout();
    // Past the last tab this is count(), for which tabRect is empty, so the answer becomes -1.
    const int i = FirstEndingAtOrAfter(Pos.x() + scrollOffset_);
    return tabRect(i).contains(Pos) ? i : -1;
}

QSize TMTabControl::sizeHint() const
{
    EnsureLayout();
    return {hintWidth_, tabHeight_};
}

// With scroll arrows the bar may shrink to two buttons and 75 pixels for tabs; a style without
// arrows cannot scroll by them, so there the minimum is the full width.
QSize TMTabControl::minimumSizeHint() const
{
    EnsureLayout();
    if (!style()->styleHint(QStyle::SH_TabBar_PreferNoArrows, nullptr, this))
        return {rightButton_->sizeHint().width() * 2 + 75, tabHeight_};
    return sizeHint();
}

void TMTabControl::InitTabOption(QStyleOptionTab& Option, int Index, bool Placed) const
{
    // The fields the stock bar gives a tab; Placed adds its rectangle and its text elided
    // to that (measuring a tab needs neither).
    const int n = count();
    Option.initFrom(this);
    // initFrom copies the state of the whole bar. Focus is given back below to the current tab
    // alone, or every tab would be drawn focused.
    Option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    if (Placed) Option.rect = tabRect(Index);
    Option.row = 0;
    const bool isCurrent = Index == current_;
    if (Index == pressed_) Option.state |= QStyle::State_Sunken;
    if (isCurrent) Option.state |= QStyle::State_Selected;
    if (isCurrent && hasFocus()) Option.state |= QStyle::State_HasFocus;
    if (isActiveWindow()) Option.state |= QStyle::State_Active;
    Option.shape = kShape;
    Option.text = tabs_[Index].Text;
    const int icon = style()->pixelMetric(QStyle::PM_TabBarIconSize, nullptr, this);
    Option.iconSize = QSize(icon, icon);
    Option.leftButtonSize = Option.rightButtonSize = QSize();
    Option.documentMode = false;
    if (Index > 0 && Index - 1 == current_)
        Option.selectedPosition = QStyleOptionTab::PreviousIsSelected;
    else if (Index + 1 < n && Index + 1 == current_)
        Option.selectedPosition = QStyleOptionTab::NextIsSelected;
    else
        Option.selectedPosition = QStyleOptionTab::NotAdjacent;
    const bool first = Index == 0, last = Index == n - 1;
    Option.position = first ? (last ? QStyleOptionTab::OnlyOneTab : QStyleOptionTab::Beginning)
                            : (last ? QStyleOptionTab::End : QStyleOptionTab::Middle);
    if (Placed) {
        // Done last, because the style works out the text's place from the fields set above.
        const QRect text = style()->subElementRect(QStyle::SE_TabBarTabText, &Option, this);
        Option.text =
            fontMetrics().elidedText(Option.text, elideMode_, text.width(), Qt::TextShowMnemonic);
    }
}

// The tab's own size, before any spare width is added. TextShowMnemonic keeps the & of a shortcut
// out of the width. LayOut stores the result until the text, font or style changes.
QSize TMTabControl::MeasureTab(int Index) const
{
    QStyleOptionTab opt;
    InitTabOption(opt, Index, false);
    const int hframe = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &opt, this);
    const int vframe = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &opt, this);
    const QFontMetrics fm = fontMetrics();
    const int textWidth = fm.size(Qt::TextShowMnemonic, tabs_[Index].Text).width();
    const QSize contents(textWidth + hframe, fm.height() + vframe);
    return style()->sizeFromContents(QStyle::CT_TabBarTab, &opt, contents, this);
}

void TMTabControl::EnsureLayout() const
{
    if (dirty_) LayOut();
}

// Measures the tabs that have no size, then gives each its X and Width. dirty_ is cleared first
// because PlaceScrollButtons can come back through ScrollRect and tabRect to EnsureLayout, which
// would otherwise start the layout again. Since the scroll offset is reset, callers that need the
// current tab in sight follow with MakeVisible.
void TMTabControl::LayOut() const
{
    // Laid out anew, the bar shows its start until the current tab is brought into view.
    dirty_ = false;
    scrollOffset_ = 0;
    const int n = count();
    int sum = 0, height = 0;
    for (int i = 0; i < n; ++i) {
        Tab& t = tabs_[i];
        if (!t.Size.isValid()) t.Size = MeasureTab(i);
        sum += t.Size.width();
        height = std::max(height, t.Size.height());
    }
    hintWidth_ = sum;
    tabHeight_ = height;

    const int available = width();
    if (available <= sum) {
        // Every tab at its own width, one after another.
        int x = 0;
        for (Tab& t : tabs_) {
            t.X = x;
            t.Width = t.Size.width();
            x += t.Width;
        }
    } else if (n > 0) {
        // The spare width shared out as the stock bar's layout does: in equal parts, and
        // a tab that would get less than its own width gets that and drops out. A bar
        // with room to spare holds few tabs.
        std::vector<int> size(static_cast<std::size_t>(n));
        // Marks the tabs fixed at their own width; left and spaceLeft count the others and the
        // room they share.
        std::vector<char> done(static_cast<std::size_t>(n), 0);
        int left = n, spaceLeft = available;
        int deficit = 0;
        do {
            deficit = 0;
            // For width 100 and three tabs the share is 25600 / 3 = 8533. What rounding leaves
            // over is carried in acc to the next tab, so the widths come to 33, 34 and 33, which
            // add up to 100.
            const qint64 share = qint64(spaceLeft) * kFixed / left;
            qint64 acc = 0;
            for (int i = 0; i < n; ++i) {
                if (done[i]) continue;
                acc += share;
                const int w = FixedRound(acc);
                size[i] = w;
                acc -= qint64(w) * kFixed;
                if (w < tabs_[i].Size.width()) deficit += tabs_[i].Size.width() - w;
            }
            // With own widths 60, 10 and 10 in 100 pixels, the first pass offers 33, 34 and 33.
            // The first tab falls short, is fixed at 60 and leaves 40 for two; the second pass
            // gives 20 and 20 with no deficit, and the loop ends.
            if (deficit > 0) {
                for (int i = 0; i < n; ++i) {
                    if (done[i] || size[i] >= tabs_[i].Size.width()) continue;
                    size[i] = tabs_[i].Size.width();
                    done[i] = 1;
                    spaceLeft -= size[i];
                    --left;
                }
            }
        } while (left > 0 && deficit != 0);
        // The last tab left takes all the rest, more than its own width: nothing is
        // left over.
        int x = 0;
        for (int i = 0; i < n; ++i) {
            tabs_[i].X = x;
            tabs_[i].Width = size[i];
            x += size[i];
        }
    }
    PlaceScrollButtons();
}

// Shows the arrows only when the tabs' own widths exceed the bar and the style wants arrows. It
// runs at the end of LayOut, with the row at its start, so the left arrow begins disabled;
// MakeVisible sets both again after scrolling.
void TMTabControl::PlaceScrollButtons() const
{
    const bool arrows = !style()->styleHint(QStyle::SH_TabBar_PreferNoArrows, nullptr, this);
    if (!arrows || tabs_.empty() || hintWidth_ <= width()) {
        leftButton_->hide();
        rightButton_->hide();
        return;
    }
    const QRect scroll = ScrollRect(0);
    QStyleOption opt;
    opt.initFrom(this);
    QRect left = style()->subElementRect(QStyle::SE_TabBarScrollLeftButton, &opt, this);
    QRect right = style()->subElementRect(QStyle::SE_TabBarScrollRightButton, &opt, this);
    // A style's button place wider than the button leaves the rest as a margin.
    const int buttonWidth = style()->pixelMetric(QStyle::PM_TabBarScrollButtonWidth, &opt, this);
    left.setWidth(buttonWidth);
    // setX moves the left edge and keeps the right one, so the button stays at the outer end: a
    // place ending at 99 with a 16-pixel button gives 84-99.
    right.setX(right.right() + 1 - buttonWidth);
    right.setWidth(buttonWidth);
    leftButton_->setGeometry(left);
    leftButton_->setEnabled(false);
    leftButton_->show();
    rightButton_->setGeometry(right);
    rightButton_->setEnabled(hintWidth_ + scroll.left() > scroll.x() + scroll.width());
    rightButton_->show();
}

// The part of the bar, in widget coordinates, left for tabs beside the arrows and tear marks.
// Index is the tab to be shown: the first needs no mark on its left and the last none on its
// right. Without arrows it is the whole bar.
QRect TMTabControl::ScrollRect(int Index) const
{
    if (leftButton_->isHidden() || tabs_.empty()) return rect();
    QStyleOptionTab opt;
    if (current_ >= 0) InitTabOption(opt, current_, true);
    opt.rect = rect();
    const QStyle* s = style();
    const QRect leftButton = s->subElementRect(QStyle::SE_TabBarScrollLeftButton, &opt, this);
    const QRect rightButton = s->subElementRect(QStyle::SE_TabBarScrollRightButton, &opt, this);
    const QRect tearLeft = s->subElementRect(QStyle::SE_TabBarTearIndicatorLeft, &opt, this);
    const QRect tearRight = s->subElementRect(QStyle::SE_TabBarTearIndicatorRight, &opt, this);

    // The style may put both arrows at one end or one at each. In a bar 200 wide with arrows
    // starting at 168 and 184, both lie in the right half and the tabs keep 0-167.
    const bool leftOnLeft = leftButton.x() < width() / 2;
    const bool rightOnLeft = rightButton.x() < width() / 2;
    int leftEdge = 0, rightEdge = width();
    if (leftOnLeft && rightOnLeft) {
        leftEdge = rightButton.right() + 1;
    } else if (!leftOnLeft && !rightOnLeft) {
        rightEdge = leftButton.left();
    } else {
        leftEdge = leftButton.right() + 1;
        rightEdge = rightButton.left();
    }
    // No mark where the row's start or end falls exactly on the edge, as nothing is cut off there.
    const bool tearLeftShown = Index != 0 && leftEdge != -scrollOffset_;
    const bool tearRightShown =
        Index != count() - 1 && rightEdge != Right(count() - 1) + 1 - scrollOffset_;
    if (tearLeftShown && !tearLeft.isNull()) leftEdge = tearLeft.right() + 1;
    if (tearRightShown && !tearRight.isNull()) rightEdge = tearRight.left();
    return {leftEdge, 0, rightEdge - leftEdge, height()};
}

// Scrolls just far enough to show the tab. With 0-167 free for tabs and no scrolling yet, a tab
// from 200 to 259 gives the offset 259 - 167 = 92 and ends at the right edge. It also sets which
// arrows are enabled, even when the offset stays the same.
void TMTabControl::MakeVisible(int Index)
{
    if (Index < 0 || Index >= count()) return;
    EnsureLayout();
    const int old = scrollOffset_;
    const int tabStart = tabs_[Index].X, tabEnd = Right(Index);
    const int lastTabEnd = Right(count() - 1);
    const QRect scroll = ScrollRect(Index);
    const QRect entire = ScrollRect(0); // the tear marks aside
    // The limits 1 and lastTabEnd - 1 make the first tab always count as cut on the left and the
    // last, unless it is also the first, as cut on the right. Selecting them thus brings the row
    // fully to its start or end.
    const int shownStart = std::max(1, scroll.left() + scrollOffset_);
    const int shownEnd = std::min(lastTabEnd - 1, scroll.right() + scrollOffset_);
    if (tabStart < shownStart)
        scrollOffset_ = tabStart - scroll.left();
    else if (tabEnd > shownEnd)
        scrollOffset_ = std::max(0, tabEnd - scroll.right());
    else if (scrollOffset_ + entire.width() > lastTabEnd + 1) // no empty room after the last tab
        scrollOffset_ = std::max(0, lastTabEnd - entire.width() + 1);
    else if (width() >= lastTabEnd)
        scrollOffset_ = 0;
    leftButton_->setEnabled(scrollOffset_ > -scroll.left());
    rightButton_->setEnabled(scrollOffset_ < lastTabEnd - scroll.right());
    if (scrollOffset_ != old) update();
}

// Scrolls without changing the current tab. The free part is moved into the row's coordinates, the
// ones the two searches work in.
void TMTabControl::ScrollBy(bool Left)
{
    EnsureLayout();
    const QRect scroll = ScrollRect().translated(scrollOffset_, 0);
    if (Left) {
        // The last tab starting before the shown part.
        const int i = FirstStartingAtOrAfter(scroll.left()) - 1;
        if (i >= 0) MakeVisible(i);
    } else {
        // The first tab ending after the shown part and starting after the scrolled edge.
        const int i = std::max(FirstEndingAtOrAfter(scroll.right() + 1),
                               FirstStartingAtOrAfter(scrollOffset_ + 1));
        if (i < count()) MakeVisible(i);
    }
}

// Follows every change to the tabs. The order matters: MakeVisible needs the new places, and
// updateGeometry tells the parent layout that the size hint may have changed.
void TMTabControl::Refresh()
{
    // A bar out of sight lays its tabs out when it is shown or asked for a place.
    if (!isVisible()) {
        dirty_ = true;
        return;
    }
    EnsureLayout();
    MakeVisible(current_);
    update();
    updateGeometry();
}

// Does not wrap round: a step past either end leaves the current tab as it is.
void TMTabControl::SelectNext(int Offset)
{
    const int i = current_ + Offset;
    if (Offset != 0 && i >= 0 && i < count()) setCurrentIndex(i);
}

void TMTabControl::paintEvent(QPaintEvent*)
{
    EnsureLayout();
    const int n = count();
    QStyleOptionTabBarBase base;
    {
        QStyleOptionTab overlapOption;
        overlapOption.shape = kShape;
        const int overlap =
            style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, &overlapOption, this);
        base.initFrom(this);
        base.shape = kShape;
        base.documentMode = false;
        if (parentWidget() && overlap > 0) base.rect = QRect(0, 0, width(), overlap);
    }
    // Painted from back to front: the base line, the other tabs, the current tab, then the tear
    // marks.
    QStylePainter p(this);
    const int selected = current_;
    const QRect scroll = ScrollRect();
    if (n > 0)
        base.tabBarRect =
            QRect(tabs_[0].X - scrollOffset_, 0, Right(n - 1) - tabs_[0].X + 1, tabHeight_);
    base.selectedTabRect = tabRect(selected);
    p.drawPrimitive(QStyle::PE_FrameTabBarBase, base);

    // Semi-transparent arrows must not show the tabs beneath them.
    if (leftButton_->isVisible() || rightButton_->isVisible()) {
        QStyleOption opt;
        opt.initFrom(this);
        QRegion buttons;
        if (leftButton_->isVisible())
            buttons |= style()->subElementRect(QStyle::SE_TabBarScrollLeftButton, &opt, this);
        if (rightButton_->isVisible())
            buttons |= style()->subElementRect(QStyle::SE_TabBarScrollRightButton, &opt, this);
        if (!buttons.isEmpty()) p.setClipRegion(QRegion(rect()) - buttons);
    }

    // A tab cut by the left edge of the shown part: the last one starting before it; by
    // the right edge: the last tab, when it starts inside and ends beyond.
    const int shownLeft = scroll.left() + scrollOffset_;
    const int shownRight = scroll.right() + scrollOffset_;
    const int cutLeft = FirstStartingAtOrAfter(shownLeft) - 1;
    const int cutRight =
        n > 0 && tabs_[n - 1].X >= shownLeft && Right(n - 1) > shownRight ? n - 1 : -1;

    QStyleOptionTab option;
    // Starts at the first tab that reaches into view and stops past the right edge, so tabs out of
    // sight cost nothing.
    for (int i = FirstEndingAtOrAfter(scrollOffset_);
         i < n && tabs_[i].X - scrollOffset_ <= width(); ++i) {
        if (i == selected) continue;
        // A fresh option for each tab, so that a state or palette set for one does not carry over
        // to the next.
        option = QStyleOptionTab();
        InitTabOption(option, i, true);
        if (!(option.state & QStyle::State_Enabled))
            option.palette.setCurrentColorGroup(QPalette::Disabled);
        p.drawControl(QStyle::CE_TabBarTab, option);
    }
    // The current tab last, over its neighbours.
    if (selected >= 0) {
        option = QStyleOptionTab();
        InitTabOption(option, selected, true);
        p.drawControl(QStyle::CE_TabBarTab, option);
    }

    const auto tear = [&](int Index, QStyle::SubElement Place, QStyle::PrimitiveElement Mark) {
        QStyleOptionTab cut;
        InitTabOption(cut, Index, true);
        if (!(cut.state & QStyle::State_Enabled))
            cut.palette.setCurrentColorGroup(QPalette::Disabled);
        // The style places the mark relative to the rectangle it is given, so that must be the
        // whole bar and not the cut tab.
        cut.rect = rect();
        cut.rect = style()->subElementRect(Place, &cut, this);
        p.drawPrimitive(Mark, cut);
    };
    if (leftButton_->isVisible() && cutLeft >= 0)
        tear(cutLeft, QStyle::SE_TabBarTearIndicatorLeft, QStyle::PE_IndicatorTabTearLeft);
    if (rightButton_->isVisible() && cutRight >= 0)
        tear(cutRight, QStyle::SE_TabBarTearIndicatorRight, QStyle::PE_IndicatorTabTearRight);
}

// The dirty_ check must come before LayOut, which clears the flag. LayOut also resets the
// scrolling, so after a resize the row is scrolled for the current tab, wherever the arrows had
// left it.
void TMTabControl::resizeEvent(QResizeEvent*)
{
    if (dirty_) updateGeometry();
    // The sizes are kept: only the places and the arrows follow the width.
    LayOut();
    MakeVisible(current_);
}

// Catches up on what was put off while the bar was hidden. If no tab is current yet, the first one
// is selected and currentChanged emitted; an empty bar stays at -1.
void TMTabControl::showEvent(QShowEvent*)
{
    if (dirty_) Refresh();
    if (current_ < 0)
        setCurrentIndex(0);
    else
        MakeVisible(current_);
}

void TMTabControl::changeEvent(QEvent* Event)
{
    switch (Event->type()) {
    case QEvent::StyleChange:
        elideMode_ =
            Qt::TextElideMode(style()->styleHint(QStyle::SH_TabBar_ElideMode, nullptr, this));
        [[fallthrough]];
    case QEvent::FontChange:
        // Every stored size was measured with the old font or style.
        for (Tab& t : tabs_) t.Size = QSize();
        dirty_ = true;
        Refresh();
        break;
    default:
        break;
    }
    QWidget::changeEvent(Event);
}

void TMTabControl::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton) {
        Event->ignore();
        return;
    }
    pressed_ = tabAt(Event->position().toPoint());
    if (pressed_ < 0) return;
    QStyleOptionTabBarBase opt;
    opt.initFrom(this);
    // The style chooses whether a press or a release selects. A double click arrives here with its
    // own event type, so under a style that selects on press it only repaints the tab, which the
    // first press has selected already.
    if (Event->type() == style()->styleHint(QStyle::SH_TabBar_SelectMouseType, &opt, this))
        setCurrentIndex(pressed_);
    else
        repaint(tabRect(pressed_));
}

void TMTabControl::mouseReleaseEvent(QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton) {
        Event->ignore();
        return;
    }
    // The release may come outside the pressed tab.
    const int oldPressed = pressed_;
    // Sliding off the tab before letting go cancels the selection: i becomes -1, which
    // setCurrentIndex ignores.
    const int i = tabAt(Event->position().toPoint()) == pressed_ ? pressed_ : -1;
    pressed_ = -1;
    QStyleOptionTabBarBase opt;
    opt.initFrom(this);
    if (style()->styleHint(QStyle::SH_TabBar_SelectMouseType, &opt, this) ==
        QEvent::MouseButtonRelease)
        setCurrentIndex(i);
    // The index is checked again because a handler of currentChanged may have removed tabs.
    if (oldPressed >= 0 && oldPressed < count()) update(tabRect(oldPressed));
}

void TMTabControl::mouseDoubleClickEvent(QMouseEvent* Event)
{
    mousePressEvent(Event);
    emit DblClick();
}

// Other keys are ignored so that they reach the parent widget.
void TMTabControl::keyPressEvent(QKeyEvent* Event)
{
    if (Event->key() != Qt::Key_Left && Event->key() != Qt::Key_Right) {
        Event->ignore();
        return;
    }
    SelectNext(Event->key() == Qt::Key_Left ? -1 : 1);
}

void TMTabControl::wheelEvent(QWheelEvent* Event)
{
    if (!style()->styleHint(QStyle::SH_TabBar_AllowWheelScrolling, nullptr, this)) return;
    const QPoint angle = Event->angleDelta();
    const bool wheelVertical = std::abs(angle.y()) > std::abs(angle.x());
    const QPointingDevice* device = Event->pointingDevice();
    if (device && device->capabilities().testFlag(QInputDevice::Capability::PixelScroll)) {
        // A touch pad scrolls the tabs when it moves along them.
        const int delta = wheelVertical ? 0 : Event->pixelDelta().x();
        if (delta != 0 && !tabs_.empty()) {
            EnsureLayout();
            const int old = scrollOffset_;
            const int last = count() - 1;
            const QRect scroll = ScrollRect(last);
            int extent = scroll.right();
            // A hidden arrow takes no room, so its width is added to the space the tabs can use.
            if (!leftButton_->isVisible()) extent += leftButton_->width();
            if (!rightButton_->isVisible()) extent += rightButton_->width();
            const int maxOffset = std::max(Right(last) - extent, 0);
            // Moving by +10 takes an offset of 50 to 40, towards the first tab; the clamp stops
            // the row at both ends.
            scrollOffset_ = std::clamp(scrollOffset_ - delta, 0, maxOffset);
            leftButton_->setEnabled(scrollOffset_ > -scroll.left());
            rightButton_->setEnabled(maxOffset > scrollOffset_);
            if (old != scrollOffset_) {
                Event->accept();
                update();
                return;
            }
        }
    } else {
        // A wheel notch selects the tab before (up) or after (down).
        wheelAngle_ += angle;
        // Small turns add up until they reach a step of 120: two turns of 60 select one tab. The
        // sum is then cleared, so a single event of 240 also moves by one tab only.
        const int xSteps = wheelAngle_.x() / QWheelEvent::DefaultDeltasPerStep;
        const int ySteps = wheelAngle_.y() / QWheelEvent::DefaultDeltasPerStep;
        int offset = 0;
        if (xSteps > 0 || ySteps > 0) {
            offset = -1;
            wheelAngle_ = QPoint();
        } else if (xSteps < 0 || ySteps < 0) {
            offset = 1;
            wheelAngle_ = QPoint();
        }
        const int old = current_;
        SelectNext(offset);
        if (old != current_) {
            Event->accept();
            return;
        }
    }
    // Reached when nothing moved, for instance at the last tab; the base class ignores the event,
    // so a parent can scroll instead.
    QWidget::wheelEvent(Event);
}
