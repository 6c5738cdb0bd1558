#pragma once
// The reinforced beam's inputs (kind 7): the page "Przekroj-wzmocniony" of the tab
// "Przekrój" (section, channel size and type, steel grade, one- or two-sided
// reinforcement, the section sketch) and the page "Przekroj-wzmocnienie" of the tab
// "Obciążenia" (the check of bending or of the deflection, each with its inputs).

#include <functional>
#include <string>

class QWidget;
class InputBinder;
class InputHost;
struct TCommonColors;

class TReinforcedPage {
public:
    // ProgramDir: where the channel table lies; Repaint: repaints the drawing pane.
    TReinforcedPage(InputHost& Host, QWidget& Root, const TCommonColors& Colors,
                    std::string ProgramDir, std::function<void()> Repaint);

    QWidget* BuildPrzekroj();
    QWidget* BuildObciazenia();
    void Connect(InputBinder& Binder);
    void Fill();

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
