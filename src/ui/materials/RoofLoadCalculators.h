#pragma once
// The roof load calculators behind the "..." buttons of the roof members' load edits: each
// works the load out in a load window (or the load-definition library, when it is in use)
// and writes the value, its partial factor, the load's definition and description and the
// typed-by-hand flag into the element. Also the recomputation of snow and wind after a
// slope change and the partial-factor combos of snow and wind.
//
//   RoofLoadCalculators calc(windows, battenCovering, purlinDialog, mainWindow);
//   // or, the windows made on the first button that needs one:
//   RoofLoadCalculators calc(bridge, paths, libraryInUse, [&] { return MakeDialogs(); },
//   mainWindow); switch (calc.Snow(element, false)) {          // skl1ButtonClick case
//   TCalcOutcome::Cancelled: break;          // nothing was written case TCalcOutcome::Stored: ...
//   // texts and flags written, values as they were:
//                                                 // mark the project modified, no recalculation
//   case TCalcOutcome::Changed:   ...             // values changed: show them in every edit of
//                                                 // the field, mark modified, recalculate
//   }
//
// The calculators compute no figure of their own: the loads come from the engine through
// the snow and wind windows, the purlin's line loads from the purlin-load dialog.

#include <functional>
#include <string>

#include "model/record/ElementRec.h"

#include "materials/loaddefs/LoadLibrary.h"

#include "render/drawing/CommonColors.h"

class ProgramPaths;
class QComboBox;
class QWidget;
class TNormaObcStalych2;
class TPlObcDlg1;
struct LoadWindows;

enum class TCalcOutcome { Cancelled, Stored, Changed };

// The windows the calculators show; they outlive the calculators.
struct TRoofLoadDialogs {
    LoadWindows* Windows = nullptr;
    TNormaObcStalych2* BattenCovering = nullptr;
    TPlObcDlg1* PurlinLoads = nullptr;
};

class RoofLoadCalculators {
public:
    RoofLoadCalculators(LoadWindows& Windows, TNormaObcStalych2& BattenCovering,
                         TPlObcDlg1& PurlinLoads, QWidget* Owner);
    // MakeDialogs is called once, when a calculator first needs a window: the windows cost
    // more to build than the main window can spare at its start.
    RoofLoadCalculators(LoadLibraryBridge& Bridge, const ProgramPaths& Paths,
                         std::function<bool()> LibraryInUse,
                         std::function<TRoofLoadDialogs()> MakeDialogs, QWidget* Owner);

    // The library is present and the main window's switch is on.
    bool LibraryInUse() const;

    // gk1ButtonClick: the covering of the battens (BattenDeadLoad; RoofDeadLoad follows).
    TCalcOutcome CoveringBattens(TElementRec& E);
    // gk2ButtonClick (FromGk2) and the button of gk3; SelfWeightBox: the state of the rafter
    // input's box "uwzględnij automatycznie ciężar  własny krokwi" (library only).
    TCalcOutcome CoveringRafters(TElementRec& E, bool FromGk2, bool SelfWeightBox);
    // gwk1ButtonClick / gwk2ButtonClick, from the value their edit shows.
    TCalcOutcome Insulation(TElementRec& E, double EditValue);
    // skl1ButtonClick (side A) / skB1ButtonClick (side B).
    TCalcOutcome Snow(TElementRec& E, bool SideB);
    // pkp3ButtonClick (side A) / pkBmax1ButtonClick (side B); SuctionEdit: the button of a
    // suction edit (Tag 1), which matters when the library returns one value only.
    TCalcOutcome Wind(TElementRec& E, bool SideB, bool SuctionEdit);
    // qk_pl1ButtonClick (page 0), sk_pl1ButtonClick (1), pk_ply1ButtonClick (2): the
    // purlin-load dialog on copies of the element's blocks, copied back on OK.
    TCalcOutcome PurlinLines(TElementRec& E, int Page, const TCommonColors& Colors);
    // gk_pl_dod1ButtonClick (Variable false) / qk_pl_dod1ButtonClick: library only.
    TCalcOutcome PurlinExtra(TElementRec& E, bool Variable);

    // SnowWindFromSlope: after a slope edit stored a new slope (either side). Returns whether
    // a load changed; the caller shows the loads and recalculates.
    static bool SnowWindFromSlope(TElementRec& E, bool LibraryInUse);

    // The state of the library's general load dialog, kept for the run.
    LoadLibraryBridge::AllObcState LoadDlgState;

private:
    const TRoofLoadDialogs& Dialogs();

    LoadLibraryBridge& bridge_;
    const ProgramPaths& paths_;
    std::function<bool()> libraryInUse_;
    std::function<TRoofLoadDialogs()> makeDialogs_;
    TRoofLoadDialogs dialogs_;
    QWidget* owner_;
};

// The partial-factor combos of snow and wind (s_gammaf1..5, w_gammaf1..5).
// Key filter: only backspace, the digits, "." and the program's separator pass; "." becomes
// the separator.
void InstallFactorKeyFilter(QComboBox& Combo);
// Exit: an empty text becomes "1,00"; a text that is no number shows "Popraw!" /
// "Błąd w zapisie!", puts the focus back and returns false; otherwise Value is the number
// and the caller stores it when it differs from the field and writes it "0.00" into the
// sister combos.
bool FactorComboExit(QComboBox& Combo, double& Value);
