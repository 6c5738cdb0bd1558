#pragma once
// The rafter's inputs: the page "krokiew" of the geometry tab, the page "Krokiew" of the
// loads tab, the notch depth tk1 of the section page with its rule and the notch dialog,
// and the insulation range with its dialog. Rows go into the main window's binder; what
// the pattern does not cover is handled here.

#include <array>
#include <functional>

#include <QObject>

#include "render/drawing/CommonColors.h"

#include "ui/app/pages/InputPage.h"

class QCheckBox;
class QWidget;
class TMathLabel;
class TSpinSpeedRealEdit;
class TKrokiewObcRangeDlg;
class RoofLoadCalculators;
class TZaciosDlg;

class TRafterPage : public QObject, public InputPage {
    Q_OBJECT
public:
    // Root: the window that holds the pages (controls are found by name under it).
    TRafterPage(InputHost& Host, QWidget& Root, const TCommonColors& Colors);

    // "krokiew" of the geometry notebook and "Krokiew" of the loads notebook.
    void Build(TPageSlots& Slots) override;
    QWidget* BuildGeometry();
    QWidget* BuildLoads();
    // The load windows behind the load edits' "..." buttons and the recomputation of snow
    // and wind after a slope change; Refill fills the controls again. Before Connect.
    void SetLoadCalculators(RoofLoadCalculators* Calc, std::function<void()> Refill);
    // Rows and handlers; call after every page is built (mirrors are the controls found).
    void Bind(InputBinder& Binder) override;
    // Built with the hip rafter's page, whose controls it shares.
    bool ServesKind(int Kind) const override { return Kind == KindRafter || Kind == KindHipRafter; }
    // What filling the controls adds: labels, enabling, the range panel.
    void Fill() override;

    void UpdateRafterLengthLabels();
    void UpdateInsulationRangePanel();
    void tk1Enter();
    void tk1Exit();
    void tk1ButtonClick();
    void OcRangeButtonClick();

    // The dialogs run modally; tests answer them instead.
    std::function<bool(TZaciosDlg&)> RunZaciosDlg;
    std::function<bool(TKrokiewObcRangeDlg&)> RunRangeDlg;

private:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    QWidget* Find(const char* Name) const;
    void UpdateTopEndBox();

    InputHost& host_;
    QWidget& root_;
    const TCommonColors& colors_;
    int panel17Height_ = 0;
    // Found once when binding (those of the hip rafter's page too).
    TSpinSpeedRealEdit* slope_ = nullptr; // alfak1
    TSpinSpeedRealEdit* tk_ = nullptr;
    std::array<TMathLabel*, 6> lengthLabels_{};
    QWidget *topEnd_ = nullptr, *hipTopEnd_ = nullptr, *rangePanel_ = nullptr;
    QCheckBox *hipFolded_ = nullptr, *selfWeight_ = nullptr;
    TSpinSpeedRealEdit *rangeFrom_ = nullptr, *rangeTo_ = nullptr, *insulation_ = nullptr;
    RoofLoadCalculators* calc_ = nullptr;
    std::function<void()> refill_;
};
