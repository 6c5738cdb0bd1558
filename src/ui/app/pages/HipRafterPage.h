#pragma once
// The hip or valley rafter's inputs: the geometry page "krokiew koszowa" (hip
// or valley, the slopes of roof sides A and B, the segment lengths, the splice,
// the line supports' window) and the load page "Krokiew koszowa" (roof loads of
// side A, and of side B when the sides differ).

#include <array>
#include <functional>
#include <vector>

#include "ui/app/pages/InputPage.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class TMathLabel;
class TSpinSpeedRealEdit;
class QWidget;
class TPodKrkoszDlg;
class RoofLoadCalculators;

class THipRafterPage : public InputPage {
public:
    // ShowKindPages: what the window shows for the kind, after hip or valley was chosen.
    THipRafterPage(InputHost& Host, SettingsStore& Settings, QWidget& Root,
                   std::function<void()> ShowKindPages = {});

    // The load windows behind the "..." buttons, before Connect; Refill fills the
    // controls again.
    void SetLoadCalculators(RoofLoadCalculators* Calc, std::function<void()> Refill);

    // "krokiew koszowa" of the geometry notebook, "Krokiew koszowa" of the loads notebook;
    // each numeric edit declares its row (field, range, messages, after-hook).
    void Build(TPageSlots& Slots) override;
    QWidget* BuildGeometry();
    QWidget* BuildLoads();
    // The declared rows, the rows of the boxes and lists, the slope windows, the factor
    // lists, the supports window and, when the load windows are set, their buttons.
    void Bind(InputBinder& Binder) override;
    bool ServesKind(int Kind) const override { return Kind == KindRafter || Kind == KindHipRafter; }
    // After the binder filled the rows (the window's updating flag is set).
    void Fill() override;

    void UpdateRoofSlopePanels();
    void UpdateLengthLabels();
    // DefPodKrkoszBtn1: the supports window on copies of the element's blocks.
    void EditSupports();
    // How the supports window is run; tests answer it themselves.
    std::function<int(TPodKrkoszDlg&)> ExecSupports;

private:
    void UpdateTopEndBox();
    void SlopeChanged();

    InputHost& host_;
    SettingsStore& settings_;
    QWidget& root_;
    RoofLoadCalculators* calc_ = nullptr;
    std::function<void()> refill_;
    std::function<void()> showKindPages_;
    // The controls as the page builds them.
    QWidget *geometry_ = nullptr, *loads_ = nullptr;      // the two pages in their scroll boxes
    QRadioButton* hip_ = nullptr;                         // krnar1
    QRadioButton* valley_ = nullptr;                      // krkosz1
    QCheckBox* differentSlopes_ = nullptr;                // krkosz_rozne_polacie1
    std::array<TSpinSpeedRealEdit*, 3> slopes_{};         // alfak5, alfa_kB1, alfak3
    QComboBox* side_ = nullptr;                           // polac_wym1
    QCheckBox *inPlan_ = nullptr, *folded_ = nullptr;     // wym_rzut2, krkosz_skl1
    QCheckBox *topEnd_ = nullptr, *renovation_ = nullptr; // krokiew_wspornik2, elmn_remont3
    QPushButton* supports_ = nullptr;                     // DefPodKrkoszBtn1
    std::array<QComboBox*, 2> snowFactors_{}, windFactors_{};
    std::vector<QWidget*> slopePanels_; // Panel5, Panel14, Panel15
    QWidget* sameSlopePanel_ = nullptr; // Panel6
    std::array<TMathLabel*, 3> lengthLabels_{};
    // The loads a new slope can change: skl3, pkp3, pkpmin3, skB1, pkBmax1, pkBmin1.
    std::array<TSpinSpeedRealEdit*, 6> slopeLoads_{};
    TSpinSpeedRealEdit* deadLoad_ = nullptr;   // gk3
    QCheckBox* selfWeight_ = nullptr;          // uwzg_ciezar_krkosz1
    QCheckBox* snowMedium_ = nullptr;          // snieg_s_trwaly3
    TSpinSpeedRealEdit* insulation_ = nullptr; // gwk2
    QComboBox* insulationRange_ = nullptr;     // ociep_range2
};
