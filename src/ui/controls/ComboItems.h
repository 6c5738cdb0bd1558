#pragma once
// A list box's items replaced by a filling that mostly writes the same items again: the
// same items are kept, so the box neither measures them anew nor lays its page out again.

#include <QStringList>

class QComboBox;

// Box's items become Items. A box that is not editable and already holds them keeps them
// and its current index: the caller sets the index it wants next, as after a refill.
void SetComboItems(QComboBox& Box, const QStringList& Items);
