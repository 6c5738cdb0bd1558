// The picture box: keys step through the pictures, the panel lays its buttons out in rows,
// a picked button closes it with the new picture, a cancelled close keeps the old one.
#include "ui/controls/CrossSectionBox.h"

#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

QImage Square(const QString&)
{
    QImage img(30, 30, QImage::Format_RGB32);
    img.fill(Qt::darkYellow);
    return img;
}

struct Box : ::testing::Test {
    Box()
    {
        box.PictureSource = Square;
        box.SetItems({"A", "B", "C", "D", "E"});
        box.OnChange = [this] { ++changes; };
        box.resize(120, box.height());
        box.show();
        box.setFocus();
    }
    TCrossSectionBox box;
    int changes = 0;
};

TEST_F(Box, KeysStepWithinTheItems)
{
    EXPECT_EQ(box.height(), 38);
    QTest::keyClick(&box, Qt::Key_Up);
    EXPECT_EQ(box.ItemIndex(), 0);
    EXPECT_EQ(changes, 0);
    QTest::keyClick(&box, Qt::Key_Down);
    QTest::keyClick(&box, Qt::Key_Right);
    EXPECT_EQ(box.ItemIndex(), 2);
    EXPECT_EQ(changes, 2);
    for (int i = 0; i < 5; ++i) QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(box.ItemIndex(), 4);
    EXPECT_EQ(changes, 4);
    box.SetItemIndex(99);
    EXPECT_EQ(box.ItemIndex(), 4);
}

TEST_F(Box, PanelLayoutAndPick)
{
    box.ItemColCount = 3;
    box.ItemWidth = 50;
    box.SetItemHeight(80);
    QTest::keyClick(&box, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(box.PanelShown());
    TXPDropPanel& panel = box.Panel();
    // 5 pictures in rows of 3: (50 + 10) * 3 + 8 wide, 2 * (80 + 2) + 8 high.
    EXPECT_EQ(panel.width(), 188);
    EXPECT_EQ(panel.height(), 172);
    EXPECT_EQ(panel.Button(3)->geometry(), QRect(4, 86, 60, 82));
    EXPECT_TRUE(panel.Button(0)->isChecked());
    EXPECT_TRUE(panel.Button(5)->isHidden());
    QTest::mouseClick(panel.Button(3), Qt::LeftButton);
    EXPECT_FALSE(box.PanelShown());
    EXPECT_EQ(box.ItemIndex(), 3);
    EXPECT_EQ(changes, 1);
}

TEST_F(Box, EscapeClosesWithoutChange)
{
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_TRUE(box.PanelShown());
    box.Panel().SelectedItem = 2; // as if the user had moved but not clicked
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_FALSE(box.PanelShown());
    EXPECT_EQ(box.ItemIndex(), 0);
    EXPECT_EQ(changes, 0);
}

} // namespace
