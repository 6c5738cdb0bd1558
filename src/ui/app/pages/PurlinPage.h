#pragma once
// The purlin's inputs: the geometry page "platew" (type, post spacing, brace
// distance or saddle overhang, cantilever) and the load page "Płatew" (line
// loads, their partial factors and the additional loads).

#include <functional>

class QWidget;
class TRoofLoadCalculators;
struct TCommonColors;
class InputBinder;
class InputHost;

class TPurlinPage {
public:
    TPurlinPage(InputHost& Host, QWidget& Root);

    // The load windows behind the "..." buttons, before Connect; Refill fills the
    // controls again.
    void SetLoadCalculators(TRoofLoadCalculators* Calc, std::function<void()> Refill,
                            const TCommonColors* Colors);

    QWidget* BuildGeometry();
    QWidget* BuildLoads();
    // Once every control exists: the rows and handlers of this page.
    void Connect(InputBinder& Binder);
    // After the binder filled the rows (the window's updating flag is set).
    void Fill();

    void UpdatePurlinTypeControls();
    void UpdatePurlinExtraLoadControls();

private:
    template <class T>
    T* Find(const char* Name) const;

    InputHost& host_;
    QWidget& root_;
    TRoofLoadCalculators* calc_ = nullptr;
    std::function<void()> refill_;
    const TCommonColors* colors_ = nullptr;
};
