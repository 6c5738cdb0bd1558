// A radio button that takes the focus is not checked by it, so a focused but unchecked
// button of a page never changes the element when the focus moves on or the page is
// filled again: Qt checks a radio button on a click or an arrow key only.
#include <utility>

#include <QComboBox>
#include <QRadioButton>

#include "ui/controls/RealEdit.h"

#include "AppFixture.h"

TEST_F(AppFixture, FocusDoesNotCheckARadioButton)
{
    Find<QComboBox>("SGNTyp1")->setCurrentIndex(3);
    QApplication::processEvents();
    // Whichever of the pair is not checked takes the focus.
    auto* checked = Find<QRadioButton>("sc901");
    auto* other = Find<QRadioButton>("scalfa1");
    if (!checked->isChecked()) std::swap(checked, other);
    ASSERT_TRUE(checked->isChecked());
    const auto before = Element().Params.BearingPerpendicular;
    win_->SetModified(false);
    for (const Qt::FocusReason reason :
         {Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::OtherFocusReason}) {
        other->setFocus(reason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return other->hasFocus(); }));
        win_->ElementToControls();
        Find<QWidget>("sc90_a1")->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_FALSE(other->isChecked()) << reason;
        EXPECT_TRUE(checked->isChecked()) << reason;
    }
    EXPECT_EQ(Element().Params.BearingPerpendicular, before);
    EXPECT_FALSE(win_->Modified());
}
