#include "ui/app/pages/BattenPage.h"
#include "ui/app/pages/BeamPage.h"
#include "ui/app/pages/ColumnPage.h"
#include "ui/app/pages/FastenerPage.h"
#include "ui/app/pages/GirderPage.h"
#include "ui/app/pages/HipRafterPage.h"
#include "ui/app/pages/InputPage.h"
#include "ui/app/pages/PurlinPage.h"
#include "ui/app/pages/RafterPage.h"
#include "ui/app/pages/ReinforcedPage.h"
#include "ui/app/pages/SectionLoadPage.h"
#include "ui/app/pages/SectionPage.h"
#include "ui/app/pages/TimberPage.h"

TInputPages MakeInputPages(const TPageContext& C)
{
    auto section = std::make_unique<TSectionPage>(C);
    auto rafter = std::make_unique<TRafterPage>(C.Host, C.Root, C.Colors);
    rafter->SetLoadCalculators(C.LoadCalculators, C.Refill);
    auto purlin = std::make_unique<TPurlinPage>(C.Host, C.Root);
    purlin->SetLoadCalculators(C.LoadCalculators, C.Refill, &C.Colors);
    auto hip = std::make_unique<THipRafterPage>(C.Host, C.Settings, C.Root, C.ShowKindPages);
    hip->SetLoadCalculators(C.LoadCalculators, C.Refill);

    // The order of binding and filling: the timber first (its lists and the sizes of the
    // timber edits), the section design's loads before the section page whose rows they
    // mirror. The timber, section and section loads pages are built with the window whatever
    // the kind (the section page sets the limits of h_e on the loads page); the others on
    // the first showing of their kind (ServesKind). The reinforced beam's page has its width
    // and height bound by the section page and its α_k joined to the loads page's.
    TInputPages pages;
    pages.push_back(std::make_unique<TTimberPage>(C.Host, C.Timber, C.Root));
    auto loads = std::make_unique<TSectionLoadPage>(C, *section);
    TSectionPage& sectionPage = *section;
    TSectionLoadPage& loadPage = *loads;
    pages.push_back(std::move(loads));
    pages.push_back(std::move(section));
    pages.push_back(std::move(rafter));
    pages.push_back(std::make_unique<TBattenPage>(C));
    pages.push_back(std::make_unique<TBeamPage>(C.Host, C.Root, C.Statics, C.Colors, C.Repaint));
    pages.push_back(std::make_unique<TGirderPage>(C));
    pages.push_back(std::make_unique<TReinforcedPage>(C.Host, C.Root, C.Colors, C.ProgramDir,
                                                      C.Repaint, sectionPage, loadPage));
    pages.push_back(std::make_unique<TColumnPage>(C));
    pages.push_back(std::make_unique<TFastenerPage>(C.Host, C.Timber, C.Root));
    pages.push_back(std::move(purlin));
    pages.push_back(std::move(hip));
    return pages;
}
