#include "ui/app/RoofLoadWindows.h"

#include "materials/loaddefs/LoadLibrary.h"

#include "ui/materials/LoadTableDlg.h"
#include "ui/materials/NormaSniegowa.h"
#include "ui/materials/NormaWiatrowa.h"
#include "ui/materials/PlObcDlg1.h"
#include "ui/materials/RoofLoadCalculators.h"
#include "ui/materials/SmallCalculators.h"

namespace {

// The windows are top-level windows of their own: as children of the main window their
// controls would be found by the main window's control names (several share them).
struct Dialogs {
    TNormaObciazen Covering;
    TNormaObcStalych2 BattenCovering;
    TObciazenieOciepDlg Insulation;
    TNormaSniegowa Snow;
    TNormaWiatrowa Wind;
    LoadWindows Windows;
    TPlObcDlg1 Purlin;

    Dialogs(LoadLibraryBridge& Bridge, const ProgramPaths& Paths, QWidget* Owner)
        : Covering(Paths), BattenCovering(Paths), Insulation(Paths), Snow(Bridge, Paths),
          Wind(Bridge, Paths), Windows{
                                   Covering,
                                   Insulation,
                                   Snow,
                                   Wind,
                                   Bridge,
                                   Paths,
                                   [] { return false; },
                                   [Owner](double& Alpha) { return ShowPercentDlg(Owner, Alpha); }},
          Purlin(Windows)
    {
    }
};

} // namespace

struct RoofLoadWindows::Parts {
    AbsentLibraries Loader;
    LoadLibraryBridge Bridge{Loader};
    // Made on the first button that needs a window, then kept for the run with its state.
    std::unique_ptr<Dialogs> Made;
    RoofLoadCalculators Calc;

    Parts(const ProgramPaths& Paths, QWidget* Owner)
        : Calc(
              Bridge, Paths, [] { return false; },
              [this, &Paths, Owner] {
                  if (!Made) Made = std::make_unique<Dialogs>(Bridge, Paths, Owner);
                  return TRoofLoadDialogs{&Made->Windows, &Made->BattenCovering, &Made->Purlin};
              },
              Owner)
    {
    }
};

RoofLoadWindows::RoofLoadWindows(const ProgramPaths& Paths, QWidget* Owner)
    : parts_(std::make_unique<Parts>(Paths, Owner))
{
}

RoofLoadWindows::~RoofLoadWindows() = default;

RoofLoadCalculators& RoofLoadWindows::Calculators() { return parts_->Calc; }
