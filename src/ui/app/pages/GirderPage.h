#pragma once
// The glued laminated girder's pages (kind 6): "Dzwigar" of the tab "Przekrój",
// "dzwigar" of "Geometria" (length, slope, type, span, height at the support) and
// "Dzwigar" of "Obciążenia". The girder has no calculation; its inputs feed its drawing.

#include "ui/app/pages/InputPage.h"

class TGirderPage : public InputPage {
public:
    explicit TGirderPage(const TPageContext& Context);

    void Build(TPageSlots& Slots) override;
    // Every row repaints the drawing pane after a change.
    void Bind(InputBinder& Binder) override;
    bool ServesKind(int Kind) const override { return Kind == KindGirder; }
    // The type list's pictures in the new fill colour.
    void ColorsChanged(bool Shown) override;

private:
    TPageContext ctx_;
};
