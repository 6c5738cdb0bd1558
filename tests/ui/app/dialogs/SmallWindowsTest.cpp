// Small windows that must show all they hold: the buckling-length pictures in three
// columns, the print job's text uncut, the trace window inside its screen.
#include <memory>

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "ui/report/WydrukCalc.h"

#include "project/MemorySettingsStore.h"

#include "model/record/ElementTexts.h"

#include "ui/app/dialogs/TabManeagerDlg.h"
#include "ui/app/dialogs/WspWybSlupDrDlg.h"

// Shows each window and then measures what the layout gave it: item rectangles, label sizes,
// column widths and button icons. Contents are set through public members before show(), and sizes
// are read only afterwards, when the layout has been applied. The needed sizes come from the
// widgets' own hints and font metrics, so the checks follow the font in use instead of fixed pixel
// counts.
TEST(SmallWindows, BucklingPicturesStandInThreeColumnsWithoutScrolling)
{
    TWspWybSlupDrDlg dlg;
    dlg.show();
    auto* list = dlg.findChild<QListWidget*>(QStringLiteral("PretTyp2"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 5);
    std::vector<QRect> at;
    // visualItemRect gives viewport coordinates, so the rectangles can be compared with the
    // viewport's own rectangle without mapping. Items 0 to 2 must share the first row and items 3
    // and 4 the second.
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
        // heightForWidth is -1 for a label that does not wrap, and then the size hint serves. For
        // a wrapping label the height needed depends on the width it was given.
        const QSize need = l->heightForWidth(l->width()) > 0
                               ? QSize(l->width(), l->heightForWidth(l->width()))
                               : l->sizeHint();
        EXPECT_GE(l->height(), need.height()) << l->text().toStdString();
        // A wrapping label may rightly be narrower than its hint, so only the others are checked
        // for width.
        if (!l->wordWrap()) {
            EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
        }
    }
    job.CancelBtnClick();
}

TEST(SmallWindows, ElementsManagerShowsTheKindWholeAndItsMoveButtonsApart)
{
    MemorySettingsStore store;
    TTabManeagerDlg dlg(store);
    for (int kind : {KindSection, KindHipRafter, KindFastener}) {
        auto e = std::make_unique<TElementRec>();
        e->Params.Kind = kind;
        e->Name.Set("Element");
        dlg.FList.push_back(*e);
    }
    // Kept equal to the number of records pushed above; the row loop below counts to the same 3.
    dlg.FCount = 3;
    dlg.resize(860, 360);
    dlg.show();
    QTreeWidget* list = dlg.List();
    for (int r = 0; r < 3; ++r) {
        const QString kind = list->topLevelItem(r)->text(2);
        // The column must be at least as wide as the text drawn in the list's font, or the kind
        // would be cut short.
        EXPECT_GE(list->columnWidth(2), list->fontMetrics().horizontalAdvance(kind))
            << kind.toStdString();
    }
    // The name and kind leave the rest of the width to the description.
    EXPECT_GT(list->columnWidth(3), list->columnWidth(2));

    // Icons are compared as drawn images, since QIcon has no equality operator.
    std::vector<QImage> icons;
    for (const char* name : {"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4"}) {
        auto* b = dlg.findChild<QToolButton*>(QLatin1String(name));
        ASSERT_NE(b, nullptr) << name;
        ASSERT_FALSE(b->icon().isNull()) << name;
        icons.push_back(b->icon().pixmap(b->iconSize()).toImage());
    }
    // Starting j at i + 1 compares each pair once and no icon with itself: six pairs for four
    // buttons.
    for (std::size_t i = 0; i < icons.size(); ++i)
        for (std::size_t j = i + 1; j < icons.size(); ++j) EXPECT_NE(icons[i], icons[j]) << i << j;
}
