#pragma once
// The controls of the input pages that the main window itself reads and writes, found by
// name once when the pages are built: what the recalculation, the element switch and the
// kind's pages touch stays off the name lookup.

#include <vector>

#include "model/record/CalcParams.h"

#include "project/ApplyResultsToInputs.h"

class QAbstractButton;
class QComboBox;
class QWidget;
class TSpinSpeedRealEdit;

struct WindowControls {
    WindowControls() = default;
    // Found among the children of Window; a control that is missing stays empty.
    explicit WindowControls(QWidget& Window);

    // The inputs the write-back changed, from Params into their edits.
    void ShowApplied(const TAppliedResults& Applied, const TParametryObliczen& Params) const;

    QComboBox* TimberClass = nullptr;     // Klasa_drewna1
    QComboBox* CheckKind = nullptr;       // SGNTyp1
    QAbstractButton* Valley = nullptr;    // krnar1
    // The edits of the internal forces on every page that shows them.
    std::vector<TSpinSpeedRealEdit*> My, Mz, Ld, V, SigmaC90;
    TSpinSpeedRealEdit* NetArea = nullptr; // An1
};
