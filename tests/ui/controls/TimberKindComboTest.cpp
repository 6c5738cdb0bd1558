#include "ui/controls/TimberKindCombo.h"

#include <QStandardItemModel>

#include <gtest/gtest.h>

TEST(TimberKindCombo, ItemsSplitAtTheStandardAndGlulamItemsAreTwoLinesHigh)
{
    QString material, standard;
    TTimberKindDelegate::Split(QStringLiteral("Drewno lite iglaste wg PN-EN 338:2004"), material,
                               standard);
    EXPECT_EQ(material, QStringLiteral("Drewno lite iglaste "));
    EXPECT_EQ(standard, QStringLiteral("PN-EN 338:2004"));
    TTimberKindDelegate::Split(QStringLiteral("Drewno użytkownika"), material, standard);
    EXPECT_EQ(material, QStringLiteral("Drewno użytkownika"));
    EXPECT_TRUE(standard.isEmpty());

    const QFontMetrics fm(QFont(QStringLiteral("Arial"), 9));
    const QString glulam =
        QStringLiteral("Drewno klejone warstwowo kombinowane wg PN-EN 1194:2000");
    EXPECT_FALSE(TTimberKindDelegate::FitsOnOneLine(fm, glulam, fm.horizontalAdvance(glulam) / 2));
    EXPECT_TRUE(TTimberKindDelegate::FitsOnOneLine(fm, glulam, fm.horizontalAdvance(glulam) + 40));

    TTimberKindCombo combo;
    combo.addItems({"a wg A", "b wg B", "c wg C", "d wg D", "e wg E", "f wg F", ""});
    QStyleOptionViewItem opt;
    opt.font = combo.font();
    auto* d = combo.itemDelegate();
    const int h0 = d->sizeHint(opt, combo.model()->index(0, 0)).height();
    for (int row : {1, 2, 5})
        EXPECT_EQ(d->sizeHint(opt, combo.model()->index(row, 0)).height(), 2 * h0);
    EXPECT_EQ(d->sizeHint(opt, combo.model()->index(3, 0)).height(), h0);
    EXPECT_EQ(d->sizeHint(opt, combo.model()->index(6, 0)).height(), 0);
}
