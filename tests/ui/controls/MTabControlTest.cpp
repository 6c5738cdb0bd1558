// The element tab bar against the stock QTabBar set up as the window had it (tabs below):
// the same pixels and places whether the tabs fit or scroll, the same current-tab rules on
// insert and remove, and the tabs set in one go.
#include "ui/controls/MTabControl.h"

#include <functional>
#include <memory>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPointingDevice>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

QStringList Texts(int N, const QString& Prefix = QStringLiteral("Element "))
{
    QStringList t;
    for (int i = 1; i <= N; ++i) t << Prefix + QString::number(i);
    return t;
}

QStringList TabTexts(const TMTabControl& Bar)
{
    QStringList t;
    for (int i = 0; i < Bar.count(); ++i) t << Bar.tabText(i);
    return t;
}

// Our bar above a stock one of the same width in one window, both holding the same tabs.
struct BarPair {
    QWidget Window;
    TMTabControl* Ours = nullptr;
    QTabBar* Stock = nullptr;

    BarPair(const QStringList& Tabs, int Current, int Width)
    {
        auto* layout = new QVBoxLayout(&Window);
        Ours = new TMTabControl(&Window);
        Stock = new QTabBar(&Window);
        Stock->setShape(QTabBar::RoundedSouth);
        layout->addWidget(Ours);
        layout->addWidget(Stock);
        layout->addStretch(1);
        Window.resize(Width, 140);
        Window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window));
        Ours->SetTabs(Tabs, Current);
        for (const QString& t : Tabs) Stock->addTab(t);
        Stock->setCurrentIndex(Current);
        QCoreApplication::processEvents();
    }

    QToolButton* Arrow(QWidget* Bar, const char* Name) const
    {
        return Bar->findChild<QToolButton*>(QLatin1String(Name));
    }

    // Every tab's place, the current tab and the arrows alike.
    void ExpectSamePlaces() const
    {
        ASSERT_EQ(Ours->count(), Stock->count());
        EXPECT_EQ(Ours->currentIndex(), Stock->currentIndex());
        for (int i = 0; i < Ours->count(); ++i) ASSERT_EQ(Ours->tabRect(i), Stock->tabRect(i)) << i;
        for (const char* name : {"ScrollLeftButton", "ScrollRightButton"}) {
            QToolButton* a = Arrow(Ours, name);
            QToolButton* b = Arrow(Stock, name);
            ASSERT_TRUE(a && b) << name;
            EXPECT_EQ(a->isVisible(), b->isVisible()) << name;
            if (!b->isVisible()) continue;
            EXPECT_EQ(a->geometry(), b->geometry()) << name;
            EXPECT_EQ(a->isEnabled(), b->isEnabled()) << name;
        }
    }
};

void SendWheel(QWidget* W, int Delta)
{
    const QPoint at = W->rect().center();
    QWheelEvent e(at, W->mapToGlobal(at), QPoint(), QPoint(0, Delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(W, &e);
}

} // namespace

// The tabs fitting in the width, as the window mostly shows them: pixel for pixel what the
// stock bar paints, with and without the focus, in the program's style and in one that
// paints the focus frame.
TEST(MTabControl, PaintsAsTheStockBar)
{
    const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    ASSERT_TRUE(windows);
    struct Case {
        QStringList Tabs;
        int Current;
    };
    const QStringList polish = {"Łaty dachowe", "Krokiew", "Krokiew narożna", "Płatew", "Słup"};
    // The last with a mnemonic mark, painted as the stock bar paints it.
    const Case cases[] = {
        {Texts(1), 0}, {Texts(2), 0}, {Texts(2), 1}, {Texts(5), 0},        {Texts(5), 2},
        {Texts(5), 4}, {polish, 1},   {polish, 4},   {{"Ż&ółw", "ąę"}, 0},
    };
    for (QStyle* style : {static_cast<QStyle*>(nullptr), windows.get()}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Tabs.join(',').toStdString() + " @" + std::to_string(c.Current) +
                         (style ? " Windows" : ""));
            BarPair bars(c.Tabs, c.Current, 460);
            if (style) {
                bars.Ours->setStyle(style);
                bars.Stock->setStyle(style);
                QCoreApplication::processEvents();
            }
            bars.ExpectSamePlaces();
            EXPECT_EQ(bars.Ours->sizeHint(), bars.Stock->sizeHint());
            EXPECT_EQ(bars.Ours->minimumSizeHint(), bars.Stock->minimumSizeHint());
            ASSERT_EQ(bars.Ours->size(), bars.Stock->size());
            bars.Ours->clearFocus();
            bars.Stock->clearFocus();
            EXPECT_EQ(bars.Ours->grab().toImage(), bars.Stock->grab().toImage());

            bars.Window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&bars.Window));
            bars.Ours->setFocus();
            ASSERT_TRUE(bars.Ours->hasFocus());
            const QImage ours = bars.Ours->grab().toImage();
            bars.Stock->setFocus();
            ASSERT_TRUE(bars.Stock->hasFocus());
            EXPECT_EQ(ours, bars.Stock->grab().toImage());
        }
    }
}

// More tabs than the width holds: the same places, arrows and pixels as the stock bar after
// each way of moving, from code, keys, the arrows, clicks, the wheel, edits and resizing.
TEST(MTabControl, ScrollsAsTheStockBar)
{
    BarPair bars(Texts(60), 0, 420);
    bars.Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&bars.Window));
    ASSERT_TRUE(bars.Arrow(bars.Ours, "ScrollRightButton")->isVisible());
    bars.ExpectSamePlaces();

    using Step = std::function<void(QWidget*)>;
    const auto both = [&](const char* What, const Step& Do) {
        SCOPED_TRACE(What);
        Do(bars.Ours);
        Do(bars.Stock);
        QCoreApplication::processEvents();
        bars.ExpectSamePlaces();
        EXPECT_EQ(bars.Ours->grab().toImage(), bars.Stock->grab().toImage());
    };
    // The same call on either bar.
    const auto call = [](auto F) {
        return [F](QWidget* W) {
            if (auto* t = qobject_cast<TMTabControl*>(W)) F(*t);
            if (auto* t = qobject_cast<QTabBar*>(W)) F(*t);
        };
    };
    const auto current = [&](int I) { return call([I](auto& T) { T.setCurrentIndex(I); }); };
    const auto key = [](Qt::Key K, int Times) {
        return [K, Times](QWidget* W) {
            W->setFocus();
            for (int i = 0; i < Times; ++i) QTest::keyClick(W, K);
        };
    };
    const auto arrow = [&](const char* Name, int Times) {
        return [&bars, Name, Times](QWidget* W) {
            for (int i = 0; i < Times; ++i) bars.Arrow(W, Name)->click();
        };
    };
    const auto click = [](int X) {
        return [X](QWidget* W) { QTest::mouseClick(W, Qt::LeftButton, {}, QPoint(X, 10)); };
    };
    const auto wheel = [](int Delta, int Times) {
        return [Delta, Times](QWidget* W) {
            for (int i = 0; i < Times; ++i) SendWheel(W, Delta);
        };
    };

    both("current from code, far right", current(40));
    both("current from code, the last", current(59));
    both("current from code, back to the first", current(0));
    both("keys right", key(Qt::Key_Right, 9));
    both("keys left", key(Qt::Key_Left, 4));
    both("right arrow", arrow("ScrollRightButton", 7));
    both("left arrow", arrow("ScrollLeftButton", 3));
    both("a click on a tab", click(200));
    both("renamed while scrolled", call([](auto& T) { T.setTabText(5, "X"); }));
    both("appended while scrolled", call([](auto& T) { T.addTab("Nowy"); }));
    both("a tab before the current removed", call([](auto& T) { T.removeTab(1); }));
    both("the current removed", call([](auto& T) { T.removeTab(T.currentIndex()); }));
    both("current from code, far right", current(40));
    both("the last removed", call([](auto& T) { T.removeTab(T.count() - 1); }));
    both("wheel down", wheel(-120, 6));
    both("wheel up", wheel(120, 2));
    both("wheel up past the first", wheel(120, 40));
    both("right arrow to the end", arrow("ScrollRightButton", 80));
    both("wider at the end", [](QWidget* W) { W->window()->resize(700, 140); });
    both("left arrow at the start", arrow("ScrollLeftButton", 80));
    both("narrower", [](QWidget* W) { W->window()->resize(300, 140); });
    both("the last from code", call([](auto& T) { T.setCurrentIndex(T.count() - 1); }));
    both("wider at the end, the current last", [](QWidget* W) { W->window()->resize(800, 140); });
    both("narrower again", [](QWidget* W) { W->window()->resize(300, 140); });
    both("one before the last from code", call([](auto& T) { T.setCurrentIndex(T.count() - 3); }));
    both("wider, room after the last tab", [](QWidget* W) { W->window()->resize(900, 140); });
    const QRect shown = bars.Ours->tabRect(bars.Ours->currentIndex());
    EXPECT_GE(shown.left(), 0);
    EXPECT_LE(shown.right(), bars.Ours->width());
    EXPECT_LT(bars.Ours->minimumSizeHint().width(), 200);
}

// Insert and remove move the current tab as the stock bar does (the window relies on it),
// signal for signal.
TEST(MTabControl, InsertAndRemoveKeepTheStockCurrentTab)
{
    BarPair bars({}, 0, 460);
    QSignalSpy ours(bars.Ours, &TMTabControl::currentChanged);
    QSignalSpy stock(bars.Stock, &QTabBar::currentChanged);
    const auto both = [&](const char* What, const std::function<void(TMTabControl&)>& A,
                          const std::function<void(QTabBar&)>& B) {
        SCOPED_TRACE(What);
        A(*bars.Ours);
        B(*bars.Stock);
        bars.ExpectSamePlaces();
        ASSERT_EQ(ours.count(), stock.count());
        for (int i = 0; i < ours.count(); ++i) EXPECT_EQ(ours.at(i).at(0), stock.at(i).at(0));
        ours.clear();
        stock.clear();
    };
#define BOTH(What, Call)                                                                           \
    both(                                                                                          \
        What, [](TMTabControl& T) { T.Call; }, [](QTabBar& T) { T.Call; })
    BOTH("the first tab", addTab("A"));
    BOTH("appended", addTab("B"));
    BOTH("appended", addTab("C"));
    BOTH("to the last", setCurrentIndex(2));
    BOTH("inserted before the current", insertTab(0, "Z"));
    BOTH("inserted after the current", insertTab(2, "Y"));
    BOTH("out of range appends", insertTab(99, "X"));
    BOTH("the current one in the middle", removeTab(3));
    BOTH("one before the current", removeTab(0));
    BOTH("to the last", setCurrentIndex(3));
    BOTH("the current last one", removeTab(3));
    BOTH("one after the current", removeTab(0));
    BOTH("out of range", removeTab(7));
    BOTH("renamed", setTabText(1, "Dłuższa nazwa"));
    BOTH("all but one", removeTab(0));
    BOTH("the last tab", removeTab(0));
#undef BOTH
}

TEST(MTabControl, SetTabsReplacesTheTabsWithoutSignalOrFocusLoss)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new QLineEdit(&window);
    auto* tabs = new TMTabControl(&window);
    layout->addWidget(edit);
    layout->addWidget(tabs);
    window.resize(600, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy changed(tabs, &TMTabControl::currentChanged);

    struct Step {
        int Count, Current;
        QString Prefix;
    };
    // Growing, changing every text at the same count, shrinking, back to one, and an
    // out-of-range current that falls back to the first tab.
    for (const Step& s : {Step{300, 150, "Element "}, Step{300, 7, "Belka "}, Step{3, 2, "Słup "},
                          Step{1, 0, "Element "}, Step{4, 9, "Łata "}}) {
        SCOPED_TRACE(s.Count);
        tabs->setFocus();
        tabs->SetTabs(Texts(s.Count, s.Prefix), s.Current);
        EXPECT_EQ(TabTexts(*tabs), Texts(s.Count, s.Prefix));
        EXPECT_EQ(tabs->currentIndex(), s.Current < s.Count ? s.Current : 0);
        EXPECT_TRUE(tabs->hasFocus());
        // Laid out at the real sizes, one after another, the current tab in view.
        const QRect r = tabs->tabRect(s.Count - 1);
        EXPECT_GT(r.width(), tabs->fontMetrics().horizontalAdvance(tabs->tabText(s.Count - 1)));
        if (s.Count > 1) {
            EXPECT_EQ(r.left(), tabs->tabRect(s.Count - 2).right() + 1);
        }
        const QRect current = tabs->tabRect(tabs->currentIndex());
        EXPECT_GE(current.left(), 0);
        EXPECT_LE(current.right(), tabs->width());
        EXPECT_EQ(tabs->tabAt(current.center()), tabs->currentIndex());
    }
    EXPECT_EQ(changed.count(), 0);

    // Texts moving to other tabs keep sizes of their own: the places a new bar gives them.
    QStringList moved = Texts(6);
    moved.removeAt(1);
    moved.insert(3, QStringLiteral("Nowy element o długiej nazwie"));
    tabs->SetTabs(Texts(6), 0);
    tabs->SetTabs(moved, 4);
    TMTabControl fresh;
    fresh.resize(tabs->size());
    fresh.SetTabs(moved, 4);
    const int scrolled = tabs->tabRect(0).x();
    for (int i = 0; i < moved.size(); ++i)
        EXPECT_EQ(tabs->tabRect(i).translated(-scrolled, 0), fresh.tabRect(i)) << i;

    tabs->SetTabs({}, 0);
    EXPECT_EQ(tabs->count(), 0);
    EXPECT_EQ(tabs->currentIndex(), -1);
    EXPECT_EQ(tabs->tabAt(QPoint(5, 5)), -1);
    EXPECT_EQ(changed.count(), 0);

    // Clicking a tab reports it; clicking where no tab is changes nothing.
    tabs->SetTabs(Texts(3), 0);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 2);
    tabs->setCurrentIndex(2);
    tabs->setCurrentIndex(-1);
    tabs->setCurrentIndex(3);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(tabs->currentIndex(), 2);
}

// Set while hidden, the bar lays its tabs out when shown and keeps the current one in view.
TEST(MTabControl, SetWhileHiddenShowsTheCurrentTab)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* tabs = new TMTabControl(&window);
    layout->addWidget(tabs);
    window.resize(400, 60);
    tabs->SetTabs(Texts(200), 150);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect current = tabs->tabRect(150);
    EXPECT_GE(current.left(), 0);
    EXPECT_LE(current.right(), tabs->width());
    EXPECT_EQ(tabs->height(), tabs->sizeHint().height());
    EXPECT_GT(tabs->height(), tabs->fontMetrics().height());
}
