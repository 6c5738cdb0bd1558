#pragma once
// The program's side of the maker's two libraries: the load-definition library (its load
// dialogs return values, definitions and descriptions) and the zone-map library (it shows
// the map of snow or wind zones and returns the zone picked).
//
// A library is reached through LoadLibraryLoader, which opens it by file name for one call
// and closes it again (the LoadedLibrary is destroyed). The program installs the loader
// of its platform; where the libraries do not exist (AbsentLibraries) every call reports
// the missing library. Tests give a loader of fakes that answer as a library would.
//
// Each wrapper is named after the export it calls and returns the export's answer: true
// when the user confirmed the dialog. It hands the library copies of the texts (cut to 512
// characters) and copies them back into the caller's strings only after true; values go
// by reference and are written by the library, so callers read them only after true. A
// missing library, a missing export or an exception inside the library is reported by
// ShowLibraryNotFound (the cause goes to LastError) and the answer is false.
//
//   LoadLibraryBridge bridge(loader);
//   std::string desc, def = DllStrToStr(extra.LoadTexts[LoadText::CoveringDef]);
//   double value = gk, gammaF = factor;
//   if (bridge.ShowRoofLoadsDlg(owner, paths.ProgramDir(), desc, def, value, gammaF)) ...

#include <cstdint>
#include <memory>
#include <string>

#include "model/record/DllString.h"

using TOwnerHandle = std::uintptr_t;

// The exports of the load-definition library, as it declares them. A fake may throw to
// stand for a failure inside the library.
class LoadDefinitionExports {
public:
    virtual ~LoadDefinitionExports() = default;
    // Whether the export of this name is in the library.
    virtual bool HasExport(const std::string& Name) const = 0;

    struct AllObcArgs {
        std::uint8_t Scratch2[8]{}, Scratch3[8]{};
        std::int32_t Kind = 2, Arg5 = 1, Arg6 = 0, Arg7 = 0, Arg8 = 0, Arg9 = 0;
        std::int32_t* State1 = nullptr; // three Int32 and three Double of the caller's state
        std::int32_t* State2 = nullptr;
        std::int32_t* State3 = nullptr;
        double* StateD1 = nullptr;
        double* StateD2 = nullptr;
        double* StateD3 = nullptr;
        double Arg16 = -1.0;
        TDllString* Description = nullptr; // out
        TDllString* Definition = nullptr;  // in/out
        TDllString* Text19 = nullptr;      // out, not read
        TDllString* Text20 = nullptr;      // out, not read
        double* Value = nullptr;
        double* GammaF = nullptr;
        std::uint8_t Scratch23[8]{};
        std::uint8_t Scratch24 = 0;
    };
    virtual bool ShowAllObcDlg(TOwnerHandle Owner, AllObcArgs& Args) = 0;
    virtual bool ShowRoofLoadsDlg(TOwnerHandle Owner, std::uint8_t Arg2, TDllString& Description,
                                  TDllString& Definition, double& Value, double& GammaF,
                                  std::uint8_t& Scratch) = 0;
    virtual bool ShowRoofLoads2Dlg(TOwnerHandle Owner, std::uint8_t Arg2, TDllString& Description,
                                   TDllString& Definition, double& Value, double& GammaF,
                                   std::uint8_t Option) = 0;
    virtual bool ShowRoofOcieplenieLoadsDlg(TOwnerHandle Owner, TDllString& Description,
                                            TDllString& Definition, double& Value,
                                            double& GammaF) = 0;
    // Kind 0 snow, 1 wind; Texts: six texts; Values: three values.
    virtual bool ShowSnowWindRoofLoadsDlg(TOwnerHandle Owner, std::int32_t Kind, double Alpha,
                                          std::uint8_t Arg4, std::uint8_t Arg5, std::uint8_t& Flag,
                                          TDllString (&Texts)[6], double (&Values)[3]) = 0;
    virtual bool ShowSnowWindTwoSlopeRoofLoadsDlg(TOwnerHandle Owner, std::int32_t Kind,
                                                  double Alpha, std::uint8_t Arg4,
                                                  TDllString (&Texts)[6], double (&Values)[4]) = 0;
};

// The export of the zone-map library.
class ZoneMapExports {
public:
    virtual ~ZoneMapExports() = default;
    virtual bool HasExport(const std::string& Name) const = 0;
    // Buffer of 256 bytes, Capacity 255; Zone counted from 1; MapKind 1 snow PN-80/B-02010,
    // 2 snow Az1, 3 wind PN-77/B-02011, 8 wind Az1.
    virtual bool ZornavDlg(TOwnerHandle Owner, char* Buffer, std::int32_t Capacity,
                           std::int32_t& Zone, std::int32_t& Scratch, std::int32_t& Left,
                           std::int32_t& Top, std::int32_t MapKind) = 0;
};

class LoadLibraryLoader {
public:
    virtual ~LoadLibraryLoader() = default;
    // The library of FileName ("VENSAL.DLL", "ZORNAV.DLL") opened for one call, or nullptr
    // with Error set when it cannot be opened.
    virtual std::unique_ptr<LoadDefinitionExports> OpenLoadDefinitions(const std::string& FileName,
                                                                       std::string& Error) = 0;
    virtual std::unique_ptr<ZoneMapExports> OpenZoneMap(const std::string& FileName,
                                                        std::string& Error) = 0;
    // The presence test: the load-definition library's file lies in the program folder.
    virtual bool LoadDefinitionsPresent(const std::string& ProgramDir) const = 0;
};

// The platform without the maker's libraries: nothing is present, nothing opens.
class AbsentLibraries final : public LoadLibraryLoader {
public:
    std::unique_ptr<LoadDefinitionExports> OpenLoadDefinitions(const std::string& FileName,
                                                               std::string& Error) override;
    std::unique_ptr<ZoneMapExports> OpenZoneMap(const std::string& FileName,
                                                std::string& Error) override;
    bool LoadDefinitionsPresent(const std::string&) const override { return false; }
};

// The error report of a missing library: warning "Nie można uruchomić tej funkcji!" /
// "Nie znaleziono biblioteki " + Path + ".  Proszę skontaktować się z dystrybutorem programu!".
void ShowLibraryNotFound(const std::string& Path);

class LoadLibraryBridge {
public:
    explicit LoadLibraryBridge(LoadLibraryLoader& Loader) : loader_(Loader) {}

    bool LoadModulePresent(const std::string& ProgramDir) const
    {
        return loader_.LoadDefinitionsPresent(ProgramDir);
    }

    // The state of the general load dialog that its caller keeps for the run.
    struct AllObcState {
        std::int32_t I[3] = {1, 1, 1};
        double D[3] = {-1.0, -1.0, -1.0};
    };
    bool ShowAllObcDlg(TOwnerHandle Owner, const std::string& Folder, AllObcState& State,
                       std::string& Description, std::string& Definition, double& Value,
                       double& GammaF);
    bool ShowRoofLoadsDlg(TOwnerHandle Owner, const std::string& Folder, std::string& Description,
                          std::string& Definition, double& Value, double& GammaF);
    bool ShowRoofLoads2Dlg(TOwnerHandle Owner, const std::string& Folder, std::string& Description,
                           std::string& Definition, double& Value, double& GammaF,
                           std::uint8_t Option);
    bool ShowRoofOcieplenieLoadsDlg(TOwnerHandle Owner, const std::string& Folder,
                                    std::string& Description, std::string& Definition,
                                    double& Value, double& GammaF);
    bool ShowSnowWindRoofLoadsDlg(TOwnerHandle Owner, const std::string& Folder, std::int32_t Kind,
                                  double Alpha, std::uint8_t& Flag, std::string (&Texts)[6],
                                  double (&Values)[3]);
    bool ShowSnowWindTwoSlopeRoofLoadsDlg(TOwnerHandle Owner, const std::string& Folder,
                                          std::int32_t Kind, double Alpha, std::string (&Texts)[6],
                                          double (&Values)[4]);
    // Folder used as given (callers pass the program folder with its separator). Zone from 1.
    bool ShowZornavDlg(TOwnerHandle Owner, const std::string& Folder, std::int32_t& Zone,
                       std::int32_t& Left, std::int32_t& Top, std::int32_t MapKind);

    // The cause of the last failed call ("" after a call that reached the library).
    const std::string& LastError() const { return lastError_; }

private:
    template <class Call>
    bool CallLoadDefinitions(const std::string& Folder, const char* Export, Call&& C);

    LoadLibraryLoader& loader_;
    std::string lastError_;
};
