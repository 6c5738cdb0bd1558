/*
 * Translates an element kind, 0 to 9, into what the main window shows for it. Both functions
 * depend on their arguments alone and accept unknown kinds.
 */
#include "ui/app/ElementKinds.h"

TKindPages PagesOfKind(int Kind)
{
    TKindPages p;
    switch (Kind) {
    case 0:
        p.Notebook11 = 0;
        p.Notebook4 = 0;
        p.Notebook12 = 0;
        break;
    case 1:
        p.Notebook11 = 1;
        p.Notebook4 = 1;
        p.Notebook12 = 1;
        break;
    case 2:
        p.Notebook11 = 1;
        p.Notebook4 = 2;
        p.Notebook12 = 2;
        break;
    case 3:
        p.Notebook11 = 1;
        p.Notebook4 = 3;
        p.Notebook12 = 3;
        break;
    case 4:
        p.Notebook11 = 1;
        p.Notebook4 = 4;
        p.Notebook12 = 4;
        break;
    case 5:
        // Page numbers do not simply follow the kind: kind 5 uses page 6 and kind 6 uses page 5.
        p.Notebook11 = 1;
        p.Notebook4 = 6;
        p.Notebook12 = 6;
        break;
    case 6:
        p.Notebook11 = 2;
        p.Notebook4 = 5;
        p.Notebook12 = 5;
        break;
    case 7:
        // Notebook4 is left at -1 and so stays on its page.
        p.Notebook11 = 3;
        p.Notebook12 = 7;
        break;
    case 9:
        p.Notebook11 = 0;
        p.Notebook4 = 7;
        p.Notebook12 = 8;
        break;
    default:
        // Kind 8 and unknown kinds change no notebook page.
        break;
    }
    // Kind 8 swaps the usual tabs for three of its own. An unknown kind such as 10 still gets the
    // usual ones, without geometry.
    const bool joint = Kind == 8;
    p.Tabs[TabPrzekroj] = p.Tabs[TabDrewno] = p.Tabs[TabObciazenia] = !joint;
    p.Tabs[TabGeometria] = (Kind >= 1 && Kind <= 6) || Kind == 9;
    p.Tabs[TabLacznik] = p.Tabs[TabCharakterystyka] = p.Tabs[TabWarunki] = joint;
    return p;
}

// CheckKindText matters only for kind 0 and Hip only for kind 3; an unknown kind gives an empty
// caption.
std::string ResultsCaption(int Kind, const std::string& CheckKindText, bool Hip)
{
    switch (Kind) {
    case 0:
        return " " + CheckKindText + " - wyniki: ";
    case 1:
        return " Łata - wyniki: ";
    case 2:
        return " Krokiew - wyniki: ";
    case 3:
        return Hip ? " Krokiew narożna - wyniki: " : " Krokiew koszowa - wyniki: ";
    case 4:
        return " Płatew - wyniki: ";
    case 5:
        return " Belka - wyniki: ";
    case 6:
        return " Dźwigar klejony - wyniki: ";
    case 7:
        return " Belka wzmocniona - wyniki: ";
    case 8:
        return " Nośność łączników trzpieniowych ";
    case 9:
        return " Słup - wyniki: ";
    default:
        return "";
    }
}
