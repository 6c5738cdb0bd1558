#pragma once
// The column inputs: the page "słup" of "Geometria" (height and the two buckling-length
// coefficients, each with the window that derives it) and the page "słup" of "Obciążenia"
// (the duration class with its description, axial force and moments).

#include "ui/app/pages/InputPage.h"

class TSpinSpeedRealEdit;

class TColumnPage : public InputPage {
public:
    explicit TColumnPage(const TPageContext& Context);

    void Build(TPageSlots& Slots) override;
    // The rows and the "..." buttons; the buckling-length window is a child of the
    // context's root, made on its first use.
    void Bind(InputBinder& Binder) override;
    bool ServesKind(int Kind) const override { return Kind == KindColumn; }

    // The "..." button of miy1 (Y true) or miz1.
    void MuButtonClick(bool Y);

private:
    TPageContext ctx_;
    TSpinSpeedRealEdit* height_ = nullptr; // l12
    TSpinSpeedRealEdit* mu_[2] = {};       // miy1, miz1
};
