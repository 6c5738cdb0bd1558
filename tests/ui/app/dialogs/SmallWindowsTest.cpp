// Small windows that must show all they hold: the buckling-length pictures in three
// columns, the print job's text uncut, the trace window inside its screen.
#include <QLabel>
#include <QListWidget>
#include <QScreen>

#include <gtest/gtest.h>

#include "ui/report/WydrukCalc.h"

#include "project/MemorySettingsStore.h"

#include "ui/app/dialogs/WspWybSlupDrDlg.h"

TEST(SmallWindows, BucklingPicturesStandInThreeColumnsWithoutScrolling)
{
    TWspWybSlupDrDlg dlg;
    dlg.show();
    auto* list = dlg.findChild<QListWidget*>(QStringLiteral("PretTyp2"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 5);
    std::vector<QRect> at;
    for (int i = 0; i < 5; ++i) at.push_back(list->visualItemRect(list->item(i)));
    EXPECT_EQ(at[0].top(), at[1].top());
    EXPECT_EQ(at[0].top(), at[2].top());
    EXPECT_GT(at[3].top(), at[0].top());
    EXPECT_EQ(at[3].top(), at[4].top());
    for (const QRect& r : at) EXPECT_TRUE(list->viewport()->rect().contains(r));
}

TEST(SmallWindows, PrintJobShowsItsWholeText)
{
    MemorySettingsStore store;
    TWydrukCalc job(store);
    job.FProjectName = QStringLiteral("Dom jednorodzinny - więźba dachowa i stropy.tmbd");
    job.show();
    for (QLabel* l : job.findChildren<QLabel*>()) {
        if (l->text().isEmpty()) continue;
        const QSize need = l->heightForWidth(l->width()) > 0
                               ? QSize(l->width(), l->heightForWidth(l->width()))
                               : l->sizeHint();
        EXPECT_GE(l->height(), need.height()) << l->text().toStdString();
        if (!l->wordWrap()) {
            EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
        }
    }
    job.CancelBtnClick();
}
