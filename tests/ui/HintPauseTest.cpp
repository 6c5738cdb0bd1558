// The hint pause: the application's hints show after the pause set, on plain widgets and on
// widgets with a style sheet of their own; the style otherwise answers as before.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <gtest/gtest.h>

#include "ui/platform/HintPause.h"

#include "ui/app/AppFixture.h"

TEST(HintPause, EveryWidgetTakesIt)
{
    QPushButton plain;
    QLabel styled;
    styled.setStyleSheet(QStringLiteral("color: blue"));
    const int fallAsleep =
        QApplication::style()->styleHint(QStyle::SH_ToolTip_FallAsleepDelay, nullptr, &plain);
    for (int pause : {100, 250, 100}) { // the style is wrapped once and then only told
        SCOPED_TRACE(pause);
        SetHintPause(pause);
        EXPECT_EQ(plain.style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, &plain), pause);
        EXPECT_EQ(styled.style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, &styled),
                  pause);
        EXPECT_EQ(plain.style()->styleHint(QStyle::SH_ToolTip_FallAsleepDelay, nullptr, &plain),
                  fallAsleep);
    }
}

TEST_F(AppFixture, TheMainWindowSetsAHintPauseOf100Ms)
{
    DropWindow();
    SetHintPause(700);
    MakeWindow();
    auto* kinds = Find<QWidget>("tryb1");
    ASSERT_NE(kinds, nullptr);
    EXPECT_EQ(kinds->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, kinds), 100);
}
