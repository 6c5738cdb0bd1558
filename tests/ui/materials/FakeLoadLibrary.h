/*
 * Stands in for the load-definition library and the zone map, so that windows can be tested
 * without the real dialogs. A test sets the answers in FakeLibraryLoader, which hands out objects
 * holding references to them; each dialog call then copies the answer into the caller's variables
 * and records what it was given. Since the answers are shared by reference, the loader must
 * outlive the objects it opened, and a change to an answer also reaches those already open.
 */
#pragma once
// A load-definition library for the window tests: each dialog answers with the values and
// texts set here, or is cancelled.

#include <string>

#include "materials/loaddefs/LoadLibrary.h"

// The defaults confirm the dialog with zero loads, a factor of 1.35 and empty texts. Calls counts
// every dialog shown, cancelled ones included.
struct FakeLibraryAnswer {
    bool Confirm = true;
    int Calls = 0;
    double Value = 0, GammaF = 1.35;
    double Values[4] = {};
    std::string Definition, Description;
    std::uint8_t Flag = 0;
};

class FakeLoadDefinitions : public LoadDefinitionExports {
public:
    explicit FakeLoadDefinitions(FakeLibraryAnswer& A) : a_(A) {}
    bool HasExport(const std::string&) const override { return true; }
    // The common end of all the load dialogs. Texts are written only on a confirmed answer, and
    // either pointer may be null when the caller wants no such text.
    bool Answer(TDllString* Desc, TDllString* Def)
    {
        ++a_.Calls;
        if (!a_.Confirm) return false;
        if (Desc) *Desc = StrToDllStr(a_.Description);
        if (Def) *Def = StrToDllStr(a_.Definition);
        return true;
    }
    // The numbers are written before Confirm is looked at, here and in the dialogs below. After a
    // cancel the caller's variables therefore hold new numbers but the old texts, and only the
    // false result tells it to drop them.
    bool ShowAllObcDlg(TOwnerHandle, AllObcArgs& A) override
    {
        *A.Value = a_.Value;
        *A.GammaF = a_.GammaF;
        return Answer(A.Description, A.Definition);
    }
    bool ShowRoofLoadsDlg(TOwnerHandle, std::uint8_t, TDllString& D, TDllString& Def, double& V,
                          double& G, std::uint8_t&) override
    {
        V = a_.Value;
        G = a_.GammaF;
        return Answer(&D, &Def);
    }
    bool ShowRoofLoads2Dlg(TOwnerHandle, std::uint8_t, TDllString& D, TDllString& Def, double& V,
                           double& G, std::uint8_t) override
    {
        V = a_.Value;
        G = a_.GammaF;
        return Answer(&D, &Def);
    }
    bool ShowRoofOcieplenieLoadsDlg(TOwnerHandle, TDllString& D, TDllString& Def, double& V,
                                    double& G) override
    {
        V = a_.Value;
        G = a_.GammaF;
        return Answer(&D, &Def);
    }
    bool ShowSnowWindRoofLoadsDlg(TOwnerHandle, std::int32_t, double, std::uint8_t, std::uint8_t,
                                  std::uint8_t& Flag, TDllString (&T)[6], double (&V)[3]) override
    {
        for (int i = 0; i < 3; ++i) V[i] = a_.Values[i];
        Flag = a_.Flag;
        // The definition goes to the third text here, but to the second in the two-slope dialog
        // below; the other texts are left untouched.
        return Answer(&T[0], &T[2]);
    }
    bool ShowSnowWindTwoSlopeRoofLoadsDlg(TOwnerHandle, std::int32_t, double, std::uint8_t,
                                          TDllString (&T)[6], double (&V)[4]) override
    {
        // This dialog takes all four values, while the one above uses the first three and the
        // flag.
        for (int i = 0; i < 4; ++i) V[i] = a_.Values[i];
        return Answer(&T[0], &T[1]);
    }

private:
    FakeLibraryAnswer& a_;
};

// A zone map that answers with Zone (from 1) and moves its dialog to (Left, Top).
struct FakeZoneMapAnswer {
    // The map is absent unless a test asks for it, so the failure to open is the default case.
    bool Present = false;
    std::int32_t Zone = 1, Left = 120, Top = 80;
    // What the caller passed in, for a test to compare with the position and zone it expected to
    // be remembered.
    std::int32_t KindSeen = 0, ZoneSeen = 0, LeftSeen = 0;
};

class FakeZoneMap : public ZoneMapExports {
public:
    explicit FakeZoneMap(FakeZoneMapAnswer& A) : a_(A) {}
    bool HasExport(const std::string&) const override { return true; }
    bool ZornavDlg(TOwnerHandle, char*, std::int32_t, std::int32_t& Zone, std::int32_t&,
                   std::int32_t& Left, std::int32_t& Top, std::int32_t MapKind) override
    {
        // Zone and Left are both input and output, so they are recorded before the answer
        // overwrites them.
        a_.KindSeen = MapKind;
        a_.ZoneSeen = Zone;
        a_.LeftSeen = Left;
        Zone = a_.Zone;
        Left = a_.Left;
        Top = a_.Top;
        return true;
    }

private:
    FakeZoneMapAnswer& a_;
};

class FakeLibraryLoader : public LoadLibraryLoader {
public:
    FakeLibraryAnswer Answer;
    FakeZoneMapAnswer Map;
    std::unique_ptr<LoadDefinitionExports> OpenLoadDefinitions(const std::string&,
                                                               std::string&) override
    {
        // Each opening gives a new object over the same answer, so Calls adds up across openings.
        return std::make_unique<FakeLoadDefinitions>(Answer);
    }
    std::unique_ptr<ZoneMapExports> OpenZoneMap(const std::string&, std::string& Error) override
    {
        if (Map.Present) return std::make_unique<FakeZoneMap>(Map);
        // A null result comes with an error text, so the caller's message can be tested as well.
        Error = "brak";
        return nullptr;
    }
    bool LoadDefinitionsPresent(const std::string&) const override { return true; }
};
