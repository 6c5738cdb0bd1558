// The main window on a laptop screen (a real display under xvfb-run, 1366 x 768 in the
// suite): it opens inside the screen, can be made 1024 x 700 with its element tabs and
// results pane in view, and the split between inputs and results stays put for every kind.
#include <QComboBox>
#include <QDir>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTextEdit>

#include "project/Settings.h"

#include "ui/controls/MTabControl.h"

#include "AppFixture.h"

namespace {

class SmallScreen : public AppFixture {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "needs a display";
        AppFixture::SetUp();
    }

    QRect Screen() const { return win_->screen()->availableGeometry(); }

    // Where W lies in the window's own coordinates.
    QRect InWindow(const QWidget* W) const
    {
        return QRect(W->mapTo(win_.get(), QPoint(0, 0)), W->size());
    }

    void Settle()
    {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
};

TEST_F(SmallScreen, TheWindowOpensInsideTheScreenForEveryKind)
{
    auto* kinds = Find<QComboBox>("tryb1");
    for (int entry = 0; entry < kinds->count(); ++entry) {
        kinds->setCurrentIndex(entry);
        Settle();
        EXPECT_TRUE(Screen().contains(win_->frameGeometry()))
            << entry << ": " << win_->frameGeometry().width() << " x "
            << win_->frameGeometry().height() << " at " << win_->x() << "," << win_->y();
    }
    win_->SetModified(false);
}

TEST_F(SmallScreen, AStoredWindowLargerThanTheScreenIsBroughtOntoIt)
{
    DropWindow();
    const char* const bounds[] = {"Width", "Height", "Left", "Top"};
    const int values[] = {3000, 2000, -400, 900};
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(WriteSetting(
            *settings_, TIntegerSetting{kProductKey, "FormState", bounds[i], 0}, values[i]));
    MakeWindow();
    Settle();
    EXPECT_TRUE(Screen().contains(win_->frameGeometry()))
        << win_->frameGeometry().width() << " x " << win_->frameGeometry().height() << " at "
        << win_->x() << "," << win_->y();
}

TEST_F(SmallScreen, At1024By700TheTabsAndResultsShowAndTheSplitStaysForEveryKind)
{
    win_->resize(1024, 700);
    Settle();
    ASSERT_EQ(win_->size(), QSize(1024, 700));
    auto* kinds = Find<QComboBox>("tryb1");
    auto* split = Find<QSplitter>("Splitter1");
    const QList<int> sizes = split->sizes();
    for (int entry = 0; entry < kinds->count(); ++entry) {
        kinds->setCurrentIndex(entry);
        Settle();
        EXPECT_EQ(win_->size(), QSize(1024, 700)) << entry;
        EXPECT_EQ(split->sizes(), sizes) << entry;
        // The element tabs, the input pages, the drawing and a results pane of some lines.
        for (const char* name : {"TabControl1", "PageControl1", "PB2", "REdit1", "PB1b"}) {
            auto* w = Find<QWidget>(name);
            ASSERT_NE(w, nullptr) << name;
            EXPECT_TRUE(w->isVisible()) << entry << " " << name;
            EXPECT_TRUE(win_->rect().contains(InWindow(w))) << entry << " " << name;
        }
        EXPECT_GE(Find<QTextEdit>("REdit1")->height(), 100) << entry;
        EXPECT_GE(Find<TMTabControl>("TabControl1")->height(), 16) << entry;
        EXPECT_GE(Find<QTabWidget>("PageControl1")->height(), 300) << entry;
        if (entry == 2) {
            // For people to look at: the rafter's window at this size.
            const QString dir = QStringLiteral(LUMORA_GALLERY_DIR "/app");
            QDir().mkpath(dir);
            win_->grab().save(dir + QStringLiteral("/main-1024x700.png"));
        }
    }
    win_->SetModified(false);
}

} // namespace
