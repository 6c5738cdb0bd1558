/*
 * Looks the input widgets up by object name in the constructor and later writes calculated values
 * back into them. A control created after that stays unknown until a new WindowControls is made.
 */
#include "ui/app/WindowControls.h"

#include <initializer_list>

#include <QComboBox>
#include <QRadioButton>

#include "ui/controls/RealEdit.h"

namespace {

// Names without a matching edit are left out, so the result may be shorter than Names or empty but
// holds no null pointers; ShowInEdits relies on that.
std::vector<TSpinSpeedRealEdit*> FindEdits(QWidget& Root, std::initializer_list<const char*> Names)
{
    std::vector<TSpinSpeedRealEdit*> edits;
    for (const char* n : Names)
        if (auto* e = Root.findChild<TSpinSpeedRealEdit*>(QLatin1String(n))) edits.push_back(e);
    return edits;
}

void ShowInEdits(const std::vector<TSpinSpeedRealEdit*>& Edits, double V)
{
    for (TSpinSpeedRealEdit* e : Edits) e->SetValue(V);
}

} // namespace

WindowControls::WindowControls(QWidget& Window)
    : TimberClass(Window.findChild<QComboBox*>(QStringLiteral("Klasa_drewna1"))),
      CheckKind(Window.findChild<QComboBox*>(QStringLiteral("SGNTyp1"))),
      Valley(Window.findChild<QRadioButton*>(QStringLiteral("krnar1"))),
      My(FindEdits(Window, {"My1", "My2", "My3", "My4", "My5"})),
      Mz(FindEdits(Window, {"Mz1", "Mz2", "Mz3", "Mz4", "Mz5"})),
      Ld(FindEdits(Window, {"ld1", "ld2", "ld3"})), V(FindEdits(Window, {"Ty1", "Ty2"})),
      SigmaC90(FindEdits(Window, {"sigma_sc901"})),
      NetArea(Window.findChild<TSpinSpeedRealEdit*>(QStringLiteral("An1")))
{
}

void WindowControls::ShowApplied(const TAppliedResults& Applied,
                                 const TParametryObliczen& Params) const
{
    if (Applied.Forces) {
        ShowInEdits(My, Params.My);
        ShowInEdits(Mz, Params.Mz);
        ShowInEdits(Ld, Params.LateralLength);
        ShowInEdits(V, Params.V);
        ShowInEdits(SigmaC90, Params.SigmaC90d);
    }
    if (Applied.NetArea && NetArea) {
        // The calculated area is the upper limit as well as the value; the limit goes first, so
        // the value is not set under the previous one.
        NetArea->SetMaxValue(Params.NetArea);
        NetArea->SetValue(Params.NetArea);
    }
}
