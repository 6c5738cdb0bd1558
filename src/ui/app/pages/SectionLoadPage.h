#pragma once
// The load inputs of a section design: one page of Notebook3 per check kind (forces,
// stresses, buckling and stability data, the notch of a beam end, the weakening, the
// deflection data), the shared families they start (load-level pickers, limiting
// slenderness, deflection limit, α_k with the deflection-coefficient dialog).

#include <memory>
#include <string>

#include "ui/app/pages/InputPage.h"

class QStackedWidget;
class QWidget;
class TSpinSpeedRealEdit;

// What the deflection-coefficient library gives: a positive α_k on acceptance with the
// description rewritten, a value not above 0 when cancelled. Available false: the library
// is missing (the program then says so and stores nothing).
class DeflectionCoefficientLibrary {
public:
    virtual ~DeflectionCoefficientLibrary() = default;
    virtual bool Available() const = 0;
    virtual double ShowBexor(QWidget* Parent, int Mode, double Leff, double Mky,
                             std::string& Description) = 0;
};

// Our own dialog in place of the maker's library.
DeflectionCoefficientLibrary& DefaultDeflectionCoefficientLibrary();

class TSectionPage;

class TSectionLoadPage : public InputPage {
public:
    // Section: the page that sets the limits of h_e after a change of the check kind.
    TSectionLoadPage(const TPageContext& Context, TSectionPage& Section);

    // The page "Przekroj" of Notebook12: the check kind, and Notebook3 with the inputs of
    // each check kind above its duration picker.
    void Build(TPageSlots& Slots) override;
    void Bind(InputBinder& Binder) override;
    // The controls that the binder's rows do not fill, and the enabling that follows them.
    void Fill() override;
    // The explanatory pictures, drawn only while the page shows.
    void ShowKind(int Kind) override;
    // The load-level icons again.
    void ColorsChanged(bool Shown) override;

    // Another page's α_k edit (the reinforced beam's): its "..." opens the same dialog, and
    // a value taken there or here shows in both.
    void JoinAlphaK(TSpinSpeedRealEdit* Other);

    // The library the α_k buttons call (tests put a fake; nullptr restores our dialog).
    static void SetDeflectionCoefficientLibrary(DeflectionCoefficientLibrary* Library);

    // The controls the page's rules work on, found once when binding.
    struct Controls;

private:
    TPageContext ctx_;
    TSectionPage& section_;
    std::shared_ptr<Controls> c_;
    QStackedWidget* checkPages_ = nullptr; // Notebook3
};
