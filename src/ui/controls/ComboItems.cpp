#include "ui/controls/ComboItems.h"

#include <QComboBox>
#include <QStringList>

void SetComboItems(QComboBox& Box, const QStringList& Items)
{
    // An editable box may show a typed text that a refill would replace: always refilled.
    if (!Box.isEditable() && Box.count() == Items.size()) {
        bool same = true;
        for (int i = 0; i < Items.size() && same; ++i) same = Box.itemText(i) == Items[i];
        if (same) return;
    }
    Box.clear();
    Box.addItems(Items);
}
