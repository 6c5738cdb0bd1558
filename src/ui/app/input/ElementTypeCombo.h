#pragma once
// The element kind lists (tryb1 and the element dialog's list): the kind a list shows and
// the list entry of a kind.

class QComboBox;

// The kind whose text the list's selected item shows; 0 when none.
int ElementTypeFromCombo(const QComboBox& Combo);
// The entry of the kind in the kind list; 0 when the kind is not listed.
int ElementTypeComboIndex(int Kind);
