/*
 * Runs the dialogs of two external libraries and turns every reported failure into a message and a
 * false answer. A load dialog wrapper converts its texts to fixed-size strings and passes a lambda
 * to CallLoadDefinitions, which opens the library, checks the export, runs the lambda and records
 * the cause of a failure in lastError_. After a true answer the wrapper converts the texts back.
 * ShowZornavDlg follows the same steps by itself, because the zone map has its own interface and
 * loader method.
 */
#include "materials/loaddefs/LoadLibrary.h"

#include <cstring>
#include <exception>
#include <stdexcept>

#include "model/text/MessageBox.h"

namespace {

// The File names go to the loader; the Report names appear only in the message to the user.
constexpr const char* kVensalFile = "VENSAL.DLL";
constexpr const char* kVensalReport = "Vensal.dll";
constexpr const char* kZornavFile = "ZORNAV.DLL";
constexpr const char* kZornavReport = "Zornav.dll";

// Accepts either separator at the end and otherwise adds "/": "C:\App" becomes "C:\App/", while
// "C:\App\" stays unchanged.
std::string WithSlash(std::string Folder)
{
    if (Folder.empty() || (Folder.back() != '/' && Folder.back() != '\\')) Folder += '/';
    return Folder;
}

} // namespace

std::unique_ptr<LoadDefinitionExports>
AbsentLibraries::OpenLoadDefinitions(const std::string& FileName, std::string& Error)
{
    // The bridge turns this text into an exception, and it ends up in LastError.
    Error = "biblioteka " + FileName + " nie istnieje w tym systemie";
    return nullptr;
}

std::unique_ptr<ZoneMapExports> AbsentLibraries::OpenZoneMap(const std::string& FileName,
                                                             std::string& Error)
{
    Error = "biblioteka " + FileName + " nie istnieje w tym systemie";
    return nullptr;
}

void ShowLibraryNotFound(const std::string& Path)
{
    TaskMessageDlg("Nie można uruchomić tej funkcji!",
                   "Nie znaleziono biblioteki " + Path +
                       ".  Proszę skontaktować się z dystrybutorem programu!",
                   mkWarning, mbOK);
}

// Opens the library, runs C on it and returns C's answer. A missing library or export is thrown as
// an exception, so it takes the same path as a failure inside C. Folder serves only the message;
// the loader receives the bare file name. The template can be defined here because it is private
// and its callers are all in this file.
template <class Call>
bool LoadLibraryBridge::CallLoadDefinitions(const std::string& Folder, const char* Export, Call&& C)
{
    const std::string folder = WithSlash(Folder);
    lastError_.clear();
    bool answer = false;
    try {
        std::string error;
        // The library lives only inside the try block, so it is already released when the message
        // is shown. C must not keep a reference to it.
        std::unique_ptr<LoadDefinitionExports> lib =
            loader_.OpenLoadDefinitions(kVensalFile, error);
        if (!lib) throw std::runtime_error(error.empty() ? "brak biblioteki" : error);
        if (!lib->HasExport(Export))
            throw std::runtime_error(std::string("brak funkcji ") + Export);
        answer = C(*lib);
    } catch (const std::exception& e) {
        lastError_ = e.what();
    } catch (...) {
        lastError_ = "nieznany błąd biblioteki";
    }
    // lastError_ doubles as the failure flag, which is why it is cleared before the call. A dialog
    // the user cancelled leaves it empty and gives false without a message.
    if (!lastError_.empty()) {
        ShowLibraryNotFound(folder + kVensalReport);
        return false;
    }
    return answer;
}

// Description is output only: the dialog starts with an empty one, whereas Definition is passed in
// for editing. Value and GammaF are handed over by address, so the library may change them even
// when the answer is false.
bool LoadLibraryBridge::ShowAllObcDlg(TOwnerHandle Owner, const std::string& Folder,
                                      AllObcState& State, std::string& Description,
                                      std::string& Definition, double& Value, double& GammaF)
{
    TDllString desc = StrToDllStr(""), def = StrToDllStr(Definition), t19 = StrToDllStr(""),
               t20 = StrToDllStr("");
    // The dialog works on a copy, so a cancelled or failed call leaves the caller's state as it
    // was.
    AllObcState state = State;
    const bool ok = CallLoadDefinitions(Folder, "ShowAllObcDlg", [&](LoadDefinitionExports& L) {
        // The argument block holds addresses of this method's locals. That works because the
        // lambda runs before CallLoadDefinitions returns.
        LoadDefinitionExports::AllObcArgs a;
        a.State1 = &state.I[0];
        a.State2 = &state.I[1];
        a.State3 = &state.I[2];
        a.StateD1 = &state.D[0];
        a.StateD2 = &state.D[1];
        a.StateD3 = &state.D[2];
        a.Description = &desc;
        a.Definition = &def;
        a.Text19 = &t19;
        a.Text20 = &t20;
        a.Value = &Value;
        a.GammaF = &GammaF;
        return L.ShowAllObcDlg(Owner, a);
    });
    if (ok) {
        State = state;
        Description = DllStrToStr(desc);
        Definition = DllStrToStr(def);
    }
    return ok;
}

bool LoadLibraryBridge::ShowRoofLoadsDlg(TOwnerHandle Owner, const std::string& Folder,
                                         std::string& Description, std::string& Definition,
                                         double& Value, double& GammaF)
{
    TDllString desc = StrToDllStr(""), def = StrToDllStr(Definition);
    const bool ok = CallLoadDefinitions(Folder, "ShowRoofLoadsDlg", [&](LoadDefinitionExports& L) {
        // The export demands this output byte; its result is dropped.
        std::uint8_t scratch = 0;
        return L.ShowRoofLoadsDlg(Owner, 0, desc, def, Value, GammaF, scratch);
    });
    if (ok) {
        Description = DllStrToStr(desc);
        Definition = DllStrToStr(def);
    }
    return ok;
}

// Differs from ShowRoofLoadsDlg in the last argument: Option is an input from the caller, not a
// discarded output.
bool LoadLibraryBridge::ShowRoofLoads2Dlg(TOwnerHandle Owner, const std::string& Folder,
                                          std::string& Description, std::string& Definition,
                                          double& Value, double& GammaF, std::uint8_t Option)
{
    TDllString desc = StrToDllStr(""), def = StrToDllStr(Definition);
    const bool ok = CallLoadDefinitions(Folder, "ShowRoofLoads2Dlg", [&](LoadDefinitionExports& L) {
        return L.ShowRoofLoads2Dlg(Owner, 0, desc, def, Value, GammaF, Option);
    });
    if (ok) {
        Description = DllStrToStr(desc);
        Definition = DllStrToStr(def);
    }
    return ok;
}

bool LoadLibraryBridge::ShowRoofOcieplenieLoadsDlg(TOwnerHandle Owner, const std::string& Folder,
                                                   std::string& Description,
                                                   std::string& Definition, double& Value,
                                                   double& GammaF)
{
    TDllString desc = StrToDllStr(""), def = StrToDllStr(Definition);
    const bool ok =
        CallLoadDefinitions(Folder, "ShowRoofOcieplenieLoadsDlg", [&](LoadDefinitionExports& L) {
            return L.ShowRoofOcieplenieLoadsDlg(Owner, desc, def, Value, GammaF);
        });
    if (ok) {
        Description = DllStrToStr(desc);
        Definition = DllStrToStr(def);
    }
    return ok;
}

// All six texts travel both ways, and after false the caller's strings stay untouched. Flag and
// Values are passed straight through, so they have no such protection.
bool LoadLibraryBridge::ShowSnowWindRoofLoadsDlg(TOwnerHandle Owner, const std::string& Folder,
                                                 std::int32_t Kind, double Alpha,
                                                 std::uint8_t& Flag, std::string (&Texts)[6],
                                                 double (&Values)[3])
{
    TDllString texts[6];
    for (int i = 0; i < 6; ++i) texts[i] = StrToDllStr(Texts[i]);
    const bool ok =
        CallLoadDefinitions(Folder, "ShowSnowWindRoofLoadsDlg", [&](LoadDefinitionExports& L) {
            // The fifth argument follows Kind: 1 for wind (Kind 1), 0 for snow (Kind 0).
            return L.ShowSnowWindRoofLoadsDlg(Owner, Kind, Alpha, 0, Kind == 1 ? 1 : 0, Flag, texts,
                                              Values);
        });
    if (ok)
        for (int i = 0; i < 6; ++i) Texts[i] = DllStrToStr(texts[i]);
    return ok;
}

// Handles its texts like the single-slope wrapper, but has four values, no flag and no argument
// derived from Kind.
bool LoadLibraryBridge::ShowSnowWindTwoSlopeRoofLoadsDlg(TOwnerHandle Owner,
                                                         const std::string& Folder,
                                                         std::int32_t Kind, double Alpha,
                                                         std::string (&Texts)[6],
                                                         double (&Values)[4])
{
    TDllString texts[6];
    for (int i = 0; i < 6; ++i) texts[i] = StrToDllStr(Texts[i]);
    const bool ok = CallLoadDefinitions(
        Folder, "ShowSnowWindTwoSlopeRoofLoadsDlg", [&](LoadDefinitionExports& L) {
            return L.ShowSnowWindTwoSlopeRoofLoadsDlg(Owner, Kind, Alpha, 0, texts, Values);
        });
    if (ok)
        for (int i = 0; i < 6; ++i) Texts[i] = DllStrToStr(texts[i]);
    return ok;
}

bool LoadLibraryBridge::ShowZornavDlg(TOwnerHandle Owner, const std::string& Folder,
                                      std::int32_t& Zone, std::int32_t& Left, std::int32_t& Top,
                                      std::int32_t MapKind)
{
    lastError_.clear();
    bool answer = false;
    // Working copies keep the caller's zone and position unchanged if the library throws after
    // writing some of them.
    std::int32_t zone = Zone, left = Left, top = Top;
    try {
        std::string error;
        std::unique_ptr<ZoneMapExports> lib = loader_.OpenZoneMap(kZornavFile, error);
        if (!lib) throw std::runtime_error(error.empty() ? "brak biblioteki" : error);
        if (!lib->HasExport("ZornavDlg")) throw std::runtime_error("brak funkcji ZornavDlg");
        // The zeroed buffer is one byte longer than the stated capacity, so the last byte stays
        // zero when the library keeps to 255. The text is not read afterwards.
        char buffer[256] = {};
        std::int32_t scratch = 0;
        answer = lib->ZornavDlg(Owner, buffer, 255, zone, scratch, left, top, MapKind);
    } catch (const std::exception& e) {
        lastError_ = e.what();
    } catch (...) {
        lastError_ = "nieznany błąd biblioteki";
    }
    // Returns before the copying below, so a failure changes neither the position nor the zone.
    if (!lastError_.empty()) {
        ShowLibraryNotFound(Folder + kZornavReport);
        return false;
    }
    // The position is the dialog's wherever the user left it; the zone only when confirmed.
    Left = left;
    Top = top;
    if (answer) Zone = zone;
    return answer;
}
