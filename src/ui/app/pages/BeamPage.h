#pragma once
// The beam's inputs (kind 5): the page "belka" of the tab "Geometria" (scheme of one to
// five spans, span, support width, deflection limit, the statics window's button) and the
// page "belka" of the tab "Obciążenia" (dead and variable loads with their factors, the
// self weight, the variable load's duration class and the load level).

#include <functional>
#include <memory>

#include <QList>
#include <QPixmap>

#include "ui/app/pages/InputPage.h"
#include "ui/app/pages/LoadInputs.h"

class QComboBox;
class QLabel;
class QWidget;
class TStaticCalculationDlg;
class StaticsEngine;
struct TCommonColors;

class TBeamPage : public InputPage {
public:
    // Statics: the program's statics engine, which the statics window shows; Colors: the
    // drawing colours; Repaint: repaints the drawing pane.
    TBeamPage(InputHost& Host, QWidget& Root, StaticsEngine& Statics, const TCommonColors& Colors,
              std::function<void()> Repaint);
    ~TBeamPage();

    // "belka" of the geometry and of the loads notebook.
    void Build(TPageSlots& Slots) override;
    QWidget* BuildGeometria();
    QWidget* BuildObciazenia();
    // Once every page exists: the binder's rows and the handlers of these pages.
    void Bind(InputBinder& Binder) override;
    bool ServesKind(int Kind) const override { return Kind == KindBeam; }
    // The filling of these pages' own controls (the binder fills its rows).
    void Fill() override;
    // The scheme's picture, drawn only while the beam's pages show.
    void ShowKind(int Kind) override;
    // The load-level picker's pictures in the new fill colour.
    void ColorsChanged(bool Shown) override;

    // The scheme's picture on the load page.
    void UpdateBeamSchemeControls();
    // The statics window with the beam as this page shows it (Button1Click shows it modally).
    TStaticCalculationDlg& PrepareStaticsWindow();
    void Button1Click();

    // "BLK_TYP" + Index: a beam of Index + 1 spans on its supports.
    static QPixmap SchemePicture(int Index);

private:
    InputHost& host_;
    QWidget& root_;
    StaticsEngine& statics_;
    const TCommonColors& colors_;
    std::function<void()> repaint_;
    // Found once when binding.
    QLabel* image_ = nullptr;           // Image1
    const LoadInputs::TTwinCombos* twins_ = nullptr; // every built page's ug* and ao*
    // A window of its own, not a child of the main window: its control names ("x1",
    // "Button1", ...) are names of the main window's controls too.
    std::unique_ptr<TStaticCalculationDlg> statics1_;
};
