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

    // "krokiew koszowa" of the geometry notebook, "Krokiew koszowa" of the loads notebook.
    void Build(TPageSlots& Slots) override;
    QWidget* BuildGeometry();
    QWidget* BuildLoads();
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
    template <class T>
    T* Find(const char* Name) const;
    void UpdateTopEndBox();
    void SlopeChanged();

    InputHost& host_;
    SettingsStore& settings_;
    QWidget& root_;
    RoofLoadCalculators* calc_ = nullptr;
    std::function<void()> refill_;
    std::function<void()> showKindPages_;
    QRadioButton* hip_ = nullptr;    // krnar1
    QRadioButton* valley_ = nullptr; // krkosz1
    // Found once when binding.
    std::array<QComboBox*, 2> snowFactors_{}, windFactors_{};
    std::vector<QWidget*> slopePanels_; // Panel5, Panel14, Panel15
    QWidget *sameSlopePanel_ = nullptr, *side_ = nullptr, *topEnd_ = nullptr;
    std::array<TMathLabel*, 3> lengthLabels_{};
    std::array<QWidget*, 6> slopeLoads_{};
    QCheckBox* selfWeight_ = nullptr;
    TSpinSpeedRealEdit* insulation_ = nullptr;
};
