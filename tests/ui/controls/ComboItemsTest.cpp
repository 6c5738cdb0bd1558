#include "ui/controls/ComboItems.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

QStringList Items(const QComboBox& Box)
{
    QStringList l;
    for (int i = 0; i < Box.count(); ++i) l << Box.itemText(i);
    return l;
}

// The same items kept (the current one too, the caller sets it next); other items, or any
// refill of an editable box, written anew as clear() and addItems() would.
TEST(SetComboItems, KeepsTheSameItemsAndRefillsOtherwise)
{
    QComboBox box;
    SetComboItems(box, {"C24", "C30"});
    EXPECT_EQ(Items(box), QStringList({"C24", "C30"}));
    box.setCurrentIndex(1);
    SetComboItems(box, {"C24", "C30"});
    EXPECT_EQ(box.currentIndex(), 1);
    for (const QStringList& other : {QStringList{"C24"}, QStringList{"C24", "C35"},
                                     QStringList{"C24", "C30", "C35"}, QStringList{}}) {
        SetComboItems(box, other);
        EXPECT_EQ(Items(box), other);
        EXPECT_EQ(box.currentIndex(), other.isEmpty() ? -1 : 0);
    }

    QComboBox edit;
    edit.setEditable(true);
    SetComboItems(edit, {"40", "50"});
    edit.setCurrentIndex(1);
    edit.lineEdit()->setText("45");
    SetComboItems(edit, {"40", "50"});
    EXPECT_EQ(edit.currentText(), "40"); // refilled: the typed text is gone as after clear()
}

} // namespace
