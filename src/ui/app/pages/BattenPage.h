#pragma once
// The battens' inputs: the page "laty" of the geometry tab (slope, batten and support
// spacings, the static scheme, stability and renovation) and the page "Łaty" of the loads
// tab (covering, snow, wind and the assembly force). The scheme's radio buttons share one
// handler.

#include <array>

#include "ui/app/pages/InputPage.h"

class QCheckBox;
class QComboBox;
class QRadioButton;
class TSpinSpeedRealEdit;

class TBattenPage : public InputPage {
public:
    explicit TBattenPage(const TPageContext& Context);

    // The two pages; each numeric edit declares its row (field, range, messages, after-hook).
    void Build(TPageSlots& Slots) override;
    // The declared rows, the rows of the boxes and factor lists, the slope window; the load
    // windows behind the "..." buttons when the context has them.
    void Bind(InputBinder& Binder) override;
    bool ServesKind(int Kind) const override { return Kind == KindBattens; }
    // The scheme's radio buttons from the record (the binder fills the other controls).
    void Fill() override;

private:
    QWidget* BuildGeometry();
    QWidget* BuildLoads();

    TPageContext ctx_;
    QWidget *geometry_ = nullptr, *loads_ = nullptr;          // laty, Laty
    TSpinSpeedRealEdit* slope_ = nullptr;                     // alfak2
    QRadioButton* scheme_[2] = {};                            // laty_schemat0, laty_schemat1
    QCheckBox *stability_ = nullptr, *renovation_ = nullptr;  // statecznosc3, elmn_remont1
    QCheckBox* snowMedium_ = nullptr;                         // snieg_s_trwaly1
    QComboBox *snowFactor_ = nullptr, *windFactor_ = nullptr; // s_gammaf4, w_gammaf2
    // The edits with load windows: gk1, skl1, pkp1, pkpmin1.
    std::array<TSpinSpeedRealEdit*, 4> loadEdits_{};
};
