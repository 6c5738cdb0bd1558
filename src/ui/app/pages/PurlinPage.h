#pragma once
// The purlin's inputs: the geometry page "platew" (type, post spacing, brace
// distance or saddle overhang, cantilever) and the load page "Płatew" (line
// loads, their partial factors and the additional loads).

#include <functional>
#include <vector>

#include "render/drawing/Canvas.h"

#include "ui/app/pages/InputPage.h"

class QComboBox;
class QCheckBox;
class QLabel;
class TSpinSpeedRealEdit;
class QWidget;
class RoofLoadCalculators;

class TPurlinPage : public InputPage {
public:
    TPurlinPage(InputHost& Host, QWidget& Root);

    // The load windows behind the "..." buttons, before Connect; Refill fills the
    // controls again.
    void SetLoadCalculators(RoofLoadCalculators* Calc, std::function<void()> Refill,
                            const TCommonColors* Colors);

    // "platew" of the geometry notebook, "Płatew" of the loads notebook.
    void Build(TPageSlots& Slots) override;
    QWidget* BuildGeometry();
    QWidget* BuildLoads();
    // Once every control exists: the rows and handlers of this page.
    void Bind(InputBinder& Binder) override;
    bool ServesKind(int Kind) const override { return Kind == KindPurlin; }
    // After the binder filled the rows (the window's updating flag is set).
    void Fill() override;

    void ColorsChanged(bool Shown) override;

    void UpdatePurlinTypeControls();
    void UpdatePurlinExtraLoadControls();
    // The additional loads step with spin buttons, or show the library's "..." while the
    // load-definition library is in use.
    void UpdateLoadModuleButtons();
    // The load scheme into Image6, in the timber fill of the drawing colours.
    void LoadPurlinLoadBitmap();

private:
    // The pictures "PL_TYP1".."PL_TYP6" beside the types of pltyp1.
    void ShowTypePictures();
    TColor PictureFill() const;

    template <class T>
    T* Find(const char* Name) const;

    InputHost& host_;
    QWidget& root_;
    RoofLoadCalculators* calc_ = nullptr;
    std::function<void()> refill_;
    const TCommonColors* colors_ = nullptr;
    QComboBox* types_ = nullptr; // pltyp1
    QLabel* scheme_ = nullptr;   // Image6
    // Found once when binding.
    TSpinSpeedRealEdit *strut_ = nullptr, *cantileverLength_ = nullptr; // pl_am1, pl_lw1
    std::vector<QWidget*> span_, strutParts_, cantileverParts_, cantileverLabels_, extraLabels_;
    QLabel* strutCaption_ = nullptr;
    QCheckBox* cantileverBox_ = nullptr;
    std::vector<TSpinSpeedRealEdit*> extraEdits_; // in the order of kExtraEdits
    QComboBox *extraDuration_ = nullptr, *snowFactor_ = nullptr, *windFactor_ = nullptr;
};
