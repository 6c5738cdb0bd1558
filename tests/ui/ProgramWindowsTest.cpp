// The program's windows together: help asked for while a modal dialog waits, and ending
// the program with help and trace windows open.
#include "ui/platform/ProgramWindows.h"

#include <QAction>
#include <QDialog>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include "ui/project/HelpTopics.h"

#include "app/AppFixture.h"

namespace {

QString ShippedHelp() { return QStringLiteral(LUMORA_PROGRAM_DATA_DIR "/help"); }

} // namespace

// exec() blocks until the dialog ends, so the checks run from a timer inside its event loop and
// leave their findings in two flags, which are tested afterwards.
TEST(ProgramWindows, HelpInAModalDialogStandsAboveItAndTakesInput)
{
    FakeMessageBox box;
    SetHelpFolder(ShippedHelp().toStdString());
    QWidget main;
    main.resize(400, 300);
    main.show();
    QDialog dlg(&main);
    dlg.resize(300, 200);
    bool selected = false, above = false;
    // With dlg as its context, the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(50, &dlg, [&] {
        ASSERT_TRUE(ShowHelpTopic(&dlg, "index"));
        QTextBrowser* help = HelpWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
        // The transient parent is what tells the window system to keep the help above the dialog.
        above = help->windowHandle()->transientParent() == dlg.windowHandle();
        // A key through the window system, as the user types it: a window the dialog
        // blocks never sees it.
        help->setFocus();
        // Ctrl+A selects the whole text, so a selection proves that the key reached the help
        // window.
        QTest::keyClick(help->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        selected = help->textCursor().hasSelection();
        dlg.reject();
    });
    dlg.exec();
    EXPECT_TRUE(above);
    EXPECT_TRUE(selected);
    // The help window outlives the dialog, a window of its own.
    ASSERT_TRUE(HelpWindow()->isVisible());
    // Without a parent widget the help is not destroyed along with the dialog.
    EXPECT_EQ(HelpWindow()->parentWidget(), nullptr);
    HelpWindow()->close();
}

TEST(ProgramWindows, KeepOnScreenBringsAWindowInside)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget w;
    w.resize(300, 200);
    // At 300 by 200 the window reaches 199 pixels past the right edge and 189 past the bottom one,
    // so it has to be moved in both directions.
    w.move(area.right() - 100, area.bottom() - 10);
    w.show();
    KeepOnScreen(w);
    // The frame is compared, so the title bar must be inside too.
    EXPECT_TRUE(area.contains(w.frameGeometry())) << w.frameGeometry().x() << ","
                                                  << w.frameGeometry().y();
}

class EndingTheProgram : public AppFixture {};

TEST_F(EndingTheProgram, ZakonczClosesHelpAndTraceToo)
{
    SetHelpFolder(ShippedHelp().toStdString());
    ASSERT_TRUE(ShowHelpTopic(win_.get(), "index"));
    trace_->show();
    ASSERT_TRUE(HelpWindow()->isVisible() && trace_->isVisible());
    // The quit action then runs with no change marked as unsaved.
    win_->SetModified(false);
    auto* quit = win_->findChild<QAction*>(QStringLiteral("Zakocz1"));
    ASSERT_NE(quit, nullptr);
    quit->trigger();
    EXPECT_FALSE(win_->isVisible());
    EXPECT_FALSE(HelpWindow()->isVisible());
    EXPECT_FALSE(trace_->isVisible());
    // This catches windows other than the three checked by name.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->metaObject()->className() << " "
                                     << w->objectName().toStdString();
}

TEST_F(EndingTheProgram, TraceWindowOpensInsideTheScreen)
{
    const QRect area = trace_->screen()->availableGeometry();
    // Only the top few pixels of the trace window are left on the screen before the action shows
    // it.
    trace_->move(area.left() + 10, area.bottom() - 5);
    auto* show = win_->findChild<QAction*>(QStringLiteral("Pto1"));
    ASSERT_NE(show, nullptr);
    show->trigger();
    // pos() includes the frame, so it is paired with the size of the frame and not of the
    // contents.
    EXPECT_TRUE(area.contains(QRect(trace_->pos(), trace_->frameGeometry().size())))
        << trace_->x() << "," << trace_->y();
    trace_->close();
}
