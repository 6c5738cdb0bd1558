#pragma once
// The reinforced beam's inputs (kind 7): the page "Przekroj-wzmocniony" of the tab
// "Przekrój" (section, channel size and type, steel grade, one- or two-sided
// reinforcement, the section sketch) and the page "Przekroj-wzmocnienie" of the tab
// "Obciążenia" (the check of bending or of the deflection, each with its inputs).

#include <functional>
#include <string>

#include "ui/app/pages/InputPage.h"

class QWidget;

class TReinforcedPage : public InputPage {
public:
    // ProgramDir: where the channel table lies; Repaint: repaints the drawing pane.
    TReinforcedPage(InputHost& Host, QWidget& Root, const TCommonColors& Colors,
                    std::string ProgramDir, std::function<void()> Repaint);

    // "Przekroj-wzmocniony" of the section notebook, "Przekroj-wzmocnienie" of the loads.
    void Build(TPageSlots& Slots) override;
    QWidget* BuildPrzekroj();
    QWidget* BuildObciazenia();
    void Bind(InputBinder& Binder) override;
    void Fill() override;

    // Handlers with rules of their own.
    void ceowniksize1Change();
    void stalBox1Change();
    void SGNTyp2Change();
    void UpdateStabilityControls();

private:
    void RepaintSketch();

    InputHost& host_;
    QWidget& root_;
    const TCommonColors& colors_;
    std::string programDir_;
    std::function<void()> repaint_;
};
