#pragma once
// The reinforced beam's inputs (kind 7): the page "Przekroj-wzmocniony" of the tab
// "Przekrój" (section, channel size and type, steel grade, one- or two-sided
// reinforcement, the section sketch) and the page "Przekroj-wzmocnienie" of the tab
// "Obciążenia" (the check of bending or of the deflection, each with its inputs).

#include <functional>
#include <string>
#include <vector>

#include <QList>

#include "ui/app/pages/InputPage.h"
#include "ui/app/pages/LoadInputs.h"

class QComboBox;
class QLabel;
class QRadioButton;
class QStackedWidget;
class QWidget;
class TSectionLoadPage;
class TSectionPage;
class TSpinSpeedRealEdit;

class TReinforcedPage : public InputPage {
public:
    // ProgramDir: where the channel table lies; Repaint: repaints the drawing pane; Section
    // binds the width and height with its rules, Loads joins the α_k edit to its own.
    TReinforcedPage(InputHost& Host, QWidget& Root, const TCommonColors& Colors,
                    std::string ProgramDir, std::function<void()> Repaint, TSectionPage& Section,
                    TSectionLoadPage& Loads);

    // Built on the first showing of a reinforced beam.
    bool ServesKind(int Kind) const override { return Kind == KindReinforcedBeam; }

    // "Przekroj-wzmocniony" of the section notebook, "Przekroj-wzmocnienie" of the loads.
    void Build(TPageSlots& Slots) override;
    QWidget* BuildPrzekroj();
    QWidget* BuildObciazenia();
    void Bind(InputBinder& Binder) override;
    void Fill() override;
    // The steel grades of the list "gatunek stali", now or when the page is built.
    void SetSteelGrades(const std::vector<std::string>& Grades);
    // The load-level picker's pictures in the new fill colour.
    void ColorsChanged(bool Shown) override;

    // Handlers with rules of their own.
    void ceowniksize1Change();
    void stalBox1Change();
    void SGNTyp2Change();
    void UpdateStabilityControls();

private:
    void RepaintSketch();
    void ShowSteelGrades();

    InputHost& host_;
    QWidget& root_;
    const TCommonColors& colors_;
    std::string programDir_;
    std::function<void()> repaint_;
    TSectionPage& section_;
    TSectionLoadPage& loads_;
    std::vector<std::string> steelGrades_;
    bool steelGradesSet_ = false;
    // Made by the page or found once when binding.
    QWidget* sketch_ = nullptr; // PaintBox2
    // bk5, hk5, alfa_k1
    TSpinSpeedRealEdit *width_ = nullptr, *height_ = nullptr, *alphaK_ = nullptr;
    QComboBox *size_ = nullptr, *type_ = nullptr, *steel_ = nullptr, *check_ = nullptr;
    QRadioButton *oneSided_ = nullptr, *twoSided_ = nullptr;
    QStackedWidget* checkPages_ = nullptr; // Notebook7
    QLabel* panel9_ = nullptr;
    std::vector<TSpinSpeedRealEdit*> lateralLengths_; // ld1 .. ld3
    std::vector<QWidget*> loadLevelsOn_;              // ao1, ao2, ao4
    const LoadInputs::TTwinCombos* twins_ = nullptr;  // every built page's ug* and ao*
};
