#include "ui/app/RoofLoadWindows.h"

#include "materials/loaddefs/LoadLibrary.h"
#include "ui/materials/LoadTableDlg.h"
#include "ui/materials/NormaSniegowa.h"
#include "ui/materials/NormaWiatrowa.h"
#include "ui/materials/PlObcDlg1.h"
#include "ui/materials/RoofLoadCalculators.h"
#include "ui/materials/SmallCalculators.h"

struct TRoofLoadWindows::Parts {
    AbsentLibraries Loader;
    LoadLibraryBridge Bridge{Loader};
    TNormaObciazen Covering;
    TNormaObcStalych2 BattenCovering;
    TObciazenieOciepDlg Insulation;
    TNormaSniegowa Snow;
    TNormaWiatrowa Wind;
    TLoadWindows Windows;
    TPlObcDlg1 Purlin;
    TRoofLoadCalculators Calc;

    // The windows are top-level windows of their own: as children of the main window their
    // controls would be found by the main window's control names (several share them).
    Parts(const ProgramPaths& Paths, QWidget* Owner)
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
          Purlin(Windows), Calc(Windows, BattenCovering, Purlin, Owner)
    {
    }
};

TRoofLoadWindows::TRoofLoadWindows(const ProgramPaths& Paths, QWidget* Owner)
    : parts_(std::make_unique<Parts>(Paths, Owner))
{
}

TRoofLoadWindows::~TRoofLoadWindows() = default;

TRoofLoadCalculators& TRoofLoadWindows::Calculators() { return parts_->Calc; }
