// The element tabs set in one go: the texts, the current tab, the focus, the layout at the
// real sizes, and a bar that paints like the stock one while styling only what is in view.
#include "ui/controls/MTabControl.h"

#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

QStringList Texts(int N, const QString& Prefix = QStringLiteral("Element "))
{
    QStringList t;
    for (int i = 1; i <= N; ++i) t << Prefix + QString::number(i);
    return t;
}

QStringList TabTexts(const QTabBar& Bar)
{
    QStringList t;
    for (int i = 0; i < Bar.count(); ++i) t << Bar.tabText(i);
    return t;
}

} // namespace

TEST(MTabControl, SetTabsReplacesTheTabsAndLaysThemOutOnce)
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
    QSignalSpy changed(tabs, &QTabBar::currentChanged);

    struct Step {
        int Count, Current;
        QString Prefix;
    };
    // Growing, changing every text at the same count, shrinking, and back to one.
    for (const Step& s : {Step{300, 150, "Element "}, Step{300, 7, "Belka "},
                          Step{3, 2, "Słup "}, Step{1, 0, "Element "}}) {
        SCOPED_TRACE(s.Count);
        tabs->setFocus();
        tabs->SetTabs(Texts(s.Count, s.Prefix), s.Current);
        EXPECT_EQ(TabTexts(*tabs), Texts(s.Count, s.Prefix));
        EXPECT_EQ(tabs->currentIndex(), s.Current);
        EXPECT_TRUE(tabs->isVisible());
        EXPECT_TRUE(tabs->hasFocus());
        // Laid out at the real sizes, one after another.
        const QRect r = tabs->tabRect(s.Count - 1);
        EXPECT_GT(r.width(), tabs->fontMetrics().horizontalAdvance(tabs->tabText(s.Count - 1)));
        if (s.Count > 1) {
            EXPECT_GT(r.left(), tabs->tabRect(s.Count - 2).right() - 1);
        }
    }
    EXPECT_EQ(changed.count(), 0);

    // Clicking a tab still reports it.
    tabs->SetTabs(Texts(3), 0);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 2);
}

// Scrolled to a tab in the middle of many, and with a few tabs: pixel for pixel what the
// stock bar paints with the same tabs.
TEST(MTabControl, PaintsAsTheStockBar)
{
    for (const auto& [count, current] : {std::pair{400, 200}, {400, 399}, {4, 1}}) {
        SCOPED_TRACE(count);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* ours = new TMTabControl(&window);
        auto* stock = new QTabBar(&window);
        for (QTabBar* b : {static_cast<QTabBar*>(ours), stock}) {
            b->setShape(QTabBar::RoundedSouth);
            layout->addWidget(b);
        }
        window.resize(500, 120);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ours->SetTabs(Texts(count), current);
        for (const QString& t : Texts(count)) stock->addTab(t);
        stock->setCurrentIndex(current);
        QCoreApplication::processEvents();
        ASSERT_EQ(ours->size(), stock->size());
        ASSERT_EQ(ours->tabRect(current), stock->tabRect(current));
        const QImage a = ours->grab().toImage(), b = stock->grab().toImage();
        EXPECT_EQ(a, b);
    }
}
