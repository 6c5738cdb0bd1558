#pragma once
// The battens' inputs: the page "laty" of the geometry tab (slope, batten and support
// spacings, the static scheme, stability and renovation) and the page "Łaty" of the loads
// tab (covering, snow, wind and the assembly force). The scheme's radio buttons share one
// handler.

#include "ui/app/pages/InputPage.h"

class QRadioButton;

class TBattenPage : public InputPage {
public:
    explicit TBattenPage(const TPageContext& Context);

    void Build(TPageSlots& Slots) override;
    // The rows; the load windows behind the "..." buttons when the context has them.
    void Bind(InputBinder& Binder) override;
    bool ServesKind(int Kind) const override { return Kind == KindBattens; }
    // The scheme's radio buttons from the record (the binder fills the other controls).
    void Fill() override;

private:
    TPageContext ctx_;
    QRadioButton* scheme_[2] = {}; // laty_schemat0, laty_schemat1
};
