/*
 * Maps a combo's current text to an element kind, and a kind to its list entry.
 */
#include "ui/app/input/ElementTypeCombo.h"

#include <QComboBox>

#include "model/record/ElementTexts.h"

#include "ui/platform/QtText.h"

int ElementTypeFromCombo(const QComboBox& Combo)
{
    return KindOfListText(FromQt(Combo.currentText()));
}

int ElementTypeComboIndex(int Kind) { return ListEntryOfKind(Kind); }
