#pragma once
// The purlin-load dialog "Wartość obciążenia rozłożonego na płatwi": the loads of a roof
// slope (kN/m²) turned into line loads on a purlin (kN/m) for six purlin positions, one
// page per load (0 dead load of the covering and the insulation, 1 snow, 2 wind), with the
// load-collection scheme, the formula of each result and the result line. The figures are
// the engine's (ObliczObciazeniaPlatwi); the load buttons fill the slope loads from the
// covering, insulation, snow and wind windows, or from the load-definition library when
// it is in use.
//
//   TPlObcDlg1 dlg(services, mainWindow);         // once, for the run
//   dlg.Params = e.Params; dlg.Extra = e.Extra; dlg.Buckling = e.Buckling;
//   dlg.Colors = drawColors; dlg.Page = PurlinLoadPageSnow;
//   if (dlg.exec() == QDialog::Accepted) {
//       e.Params = dlg.Params; e.Extra = dlg.Extra; e.Buckling = dlg.Buckling;
//       ... take dlg.Out (Value1..4, GammaF, Text1..4) into the purlin's loads; recalculate
//   }
//
// Cancel: the caller discards the copies, so nothing changes. Each edit stores its value
// when it is left or stepped, and only when the value changed (a typed load sets its
// typed-by-hand flag).

#include <functional>

#include <QDialog>

#include "model/record/AdditionalData.h"
#include "model/record/CalcParams.h"
#include "model/record/ConnectionBuckling.h"

#include "analysis/rafter/PurlinLoads.h"

#include "render/drawing/CommonColors.h"

class LoadLibraryBridge;
class ProgramPaths;
class QComboBox;
class TSpinSpeedRealEdit;
class QLabel;
class QStackedWidget;
class QToolButton;
class TNormaObciazen;
class TNormaSniegowa;
class TNormaWiatrowa;
class TObciazenieOciepDlg;

// The run's load windows and the library bridge the dialogs and the roof load
// calculators share. LibraryInUse: the load-definition library is present and the main
// window's switch "Korzystaj z Modułu Definicji Obciążeń" is on (never, where the library
// does not exist).
struct LoadWindows {
    TNormaObciazen& Covering;
    TObciazenieOciepDlg& Insulation;
    TNormaSniegowa& Snow;
    TNormaWiatrowa& Wind;
    LoadLibraryBridge& Bridge;
    const ProgramPaths& Paths;
    std::function<bool()> LibraryInUse = [] { return false; };
    // The percent-to-degrees window: shown with the slope in degrees, true and the new
    // slope on OK. Unset: the purlin dialog's slope edit has no button for it.
    std::function<bool(double& Alpha)> SlopeFromPercent;
};

class TPlObcDlg1 : public QDialog {
    Q_OBJECT
public:
    TPlObcDlg1(LoadWindows& Windows, QWidget* Parent = nullptr);
    ~TPlObcDlg1() override;

    // In and out: the caller's copies of the element's blocks, and the page.
    TParametryObliczen Params{};
    TDaneDodatkowe Extra{};
    TDaneWyboczenia Buckling{};
    TCommonColors Colors = DefaultDrawColors();
    int Page = PurlinLoadPageDead;
    // Out: the results of the page (see PurlinLoads.h).
    TPurlinLoads Out;

    // The load buttons as they are pressed: covering (gk3), insulation (gwk2), snow (skl1
    // or, for a ridge purlin, skl3/skp3), wind (pkpmax3/pkpmin3 or the ridge's three).
    void CoveringButton();
    void InsulationButton();
    void SnowButton();
    void WindButton();

    // The result line as drawn (%-markup) and the scheme's input.
    TPurlinLoadLine ResultLine() const;

    // OK: only with a result (inputs the engine refuses keep the dialog open).
    void accept() override;

signals:
    void helpRequested(const QString& Topic);

protected:
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Build();
    void FillControls();
    void Recompute(bool Redraw = true);
    void UpdateLayout();
    void EditLeft(TSpinSpeedRealEdit* Edit);
    void SlopeFromPercent();
    void FactorChosen(QComboBox* List);
    bool FactorLeft(QComboBox* List);
    void RangeChosen(bool Second);
    void ShowLoads();
    bool SnowFromOwnWindow(bool Ridge);
    bool WindFromOwnWindow();
    void ReadSnowCase(const std::string& Def);

    LoadWindows& w_;
    bool updating_ = false;
    bool computed_ = false;
    QWidget* scheme_;
    QWidget* resultLine_;
    QStackedWidget* notebook_;
    QStackedWidget* snowPages_;
    QStackedWidget* windPages_;
    TSpinSpeedRealEdit *alfa_, *l1_, *l2_;
    QLabel* l1Label_;
    QComboBox* position_;
    TSpinSpeedRealEdit *gk_, *gGamma_, *gwk_, *gwGamma_;
    QComboBox *range1_, *range2_;
    TSpinSpeedRealEdit *skl1_, *skl3_, *skp3_;
    QComboBox *sGamma4_, *sGamma3_;
    TSpinSpeedRealEdit *pkMax_, *pkMin_, *pklI_, *pklII_, *pkp_;
    QComboBox *wGamma1_, *wGamma2_;
};
