/*
 * Tests the delegate that lays out a drop-down list of timber kinds. Its static helpers are called
 * directly with strings and a font, then sizeHint is asked through the delegate that a real combo
 * has installed. Row heights are compared with that of row 0, so no pixel height is fixed here.
 */
#include "ui/controls/TimberKindCombo.h"

#include <QStandardItemModel>

#include <gtest/gtest.h>

TEST(TimberTypeList, ItemsSplitAtTheStandardAndLongItemsTakeTwoLinesOnlyWhenNarrow)
{
    QString material, standard;
    TimberKindComboDelegate::Split(QStringLiteral("Drewno lite iglaste wg PN-EN 338:2004"), material,
                               standard);
    // The cut drops "wg " and leaves the space before it on the material, so joining the two parts
    // does not give the item back.
    EXPECT_EQ(material, QStringLiteral("Drewno lite iglaste "));
    EXPECT_EQ(standard, QStringLiteral("PN-EN 338:2004"));
    TimberKindComboDelegate::Split(QStringLiteral("Drewno użytkownika"), material, standard);
    EXPECT_EQ(material, QStringLiteral("Drewno użytkownika"));
    EXPECT_TRUE(standard.isEmpty());

    const QFontMetrics fm(QFont(QStringLiteral("Arial"), 9));
    const QString glulam =
        QStringLiteral("Drewno klejone warstwowo kombinowane wg PN-EN 1194:2000");
    // Both widths come from the measured text, so the result holds whichever font stands in for
    // Arial. Half the width cannot hold it; 40 pixels more leave room for margins.
    EXPECT_FALSE(TimberKindComboDelegate::FitsOnOneLine(fm, glulam, fm.horizontalAdvance(glulam) / 2));
    EXPECT_TRUE(TimberKindComboDelegate::FitsOnOneLine(fm, glulam, fm.horizontalAdvance(glulam) + 40));

    // Items 1, 2 and 5 carry the long glued-laminated names: two lines in a list too narrow
    // for them, one line (every row of one height) in a list wide enough.
    const QStringList items = {"Drewno lite iglaste wg PN-EN 338:2004",
                               "Drewno klejone warstwowo jednorodne wg PN-EN 1194:2000",
                               glulam,
                               "Drewno lite - topola wg PN-EN 338:2004",
                               "Drewno lite liściaste wg PN-EN 338:2004",
                               "Drewno klejone z drewna litego iglastego wg PN-B-03150",
                               ""};
    for (const int width : {120, 800}) {
        SCOPED_TRACE(width);
        TimberKindCombo combo;
        combo.addItems(items);
        combo.resize(width, 24);
        QStyleOptionViewItem opt;
        opt.font = combo.font();
        auto* d = combo.itemDelegate();
        const int h0 = d->sizeHint(opt, combo.model()->index(0, 0)).height();
        // Row 0 is the unit of one line. At 120 the long names need exactly two such lines, at 800
        // one.
        const int longRows = width < 200 ? 2 * h0 : h0;
        for (int row : {1, 2, 5})
            EXPECT_EQ(d->sizeHint(opt, combo.model()->index(row, 0)).height(), longRows) << row;
        EXPECT_EQ(d->sizeHint(opt, combo.model()->index(3, 0)).height(), h0);
        // The empty last item takes no height at all, so it does not show as a blank row.
        EXPECT_EQ(d->sizeHint(opt, combo.model()->index(6, 0)).height(), 0);
    }
}
