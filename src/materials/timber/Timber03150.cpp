/*
 * Resolves a timber class name to its characteristic values and turns them into design strengths,
 * drawing on the built-in classes and on a user class file. SetFolders fixes the file paths and
 * LoadUserClasses then fills the list that the name lookups search, so they must run in that
 * order. The strength getters go through getTimber03150, multiply by k_mod and divide by GammaM.
 * The list functions translate between positions in the type list and type codes, two numberings
 * that must not be mixed.
 */
#include "materials/timber/Timber03150.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "model/text/MessageBox.h"

#include "materials/timber/DesignFactors.h"
#include "materials/timber/UserClassesFile.h"

// Shared instance: its folders and loaded user classes are common to all code that uses it, so a
// reload changes the results everywhere.
Timber03150Service Timber03150Dlg;

namespace {

std::string JoinPath(const std::string& Dir, std::string_view Name)
{
    // An empty folder stays an empty path, which the callers take as not set; joining it would
    // give a bare file name relative to the working directory.
    if (Dir.empty()) return std::string();
    return (std::filesystem::path(Dir) / std::filesystem::path(std::string(Name))).string();
}

bool FileExists(const std::string& Path)
{
    // The error_code overload reports a failure as false instead of throwing, so an unreadable
    // folder counts as no file.
    std::error_code ec;
    return !Path.empty() && std::filesystem::exists(Path, ec);
}

// x^p as exp(p·ln x); x > 0.
double Power(double x, double p) { return std::exp(p * std::log(x)); }

// Ties the text of a list position to its type code. The position in the array is the list index,
// so reordering the entries changes what a stored index means.
struct TypeEntry {
    std::string_view text;
    int typeCode;
};

// By list index.
constexpr std::array<TypeEntry, 7> kTypeList = {{
    {"Drewno lite iglaste wg PN-EN 338:2004", TimberTypeSoftwood},
    {"Drewno klejone warstwowo jednorodne wg PN-EN 1194:2000", TimberTypeHomogeneous},
    {"Drewno klejone warstwowo kombinowane wg PN-EN 1194:2000", TimberTypeCombined},
    {"Drewno lite - topola wg PN-EN 338:2004", TimberTypePoplar},
    {"Drewno lite liściaste wg PN-EN 338:2004", TimberTypeHardwood},
    {"Drewno klejone z drewna litego iglastego wg PN-B-03150", TimberTypeGlulam03150},
    {"Drewno użytkownika", TimberTypeUser},
}};

// The built-in names of a type code 0..5, empty for any other.
std::vector<std::string_view> BuiltInNamesOfType(int TypeCode)
{
    // Copies only the views; the characters belong to constant arrays, so the names outlive the
    // returned vector.
    auto of = [](const auto& a) { return std::vector<std::string_view>(a.begin(), a.end()); };
    switch (TypeCode) {
    case TimberTypeSoftwood:
    // Poplar has no names of its own and shares the softwood classes.
    case TimberTypePoplar:
        return of(SoftwoodClassNames);
    case TimberTypeGlulam03150:
        return of(Glulam03150ClassNames);
    case TimberTypeHardwood:
        return of(HardwoodClassNames);
    case TimberTypeHomogeneous:
        return of(HomogeneousClassNames);
    case TimberTypeCombined:
        return of(CombinedClassNames);
    default:
        return {};
    }
}

// Links a symbol for the message, the record field it stands for and the mask bit that asks for
// its check, so a new checked value needs just one more table entry.
struct NamedValue {
    const char* symbol;
    double TKlasaDrewna::*field;
    unsigned bit;
};

constexpr NamedValue kCheckedValues[] = {
    {"f_m,k", &TKlasaDrewna::fmk, TimberFmk},
    {"f_t,0,k", &TKlasaDrewna::ft0k, TimberFt0k},
    {"f_t,90,k", &TKlasaDrewna::ft90k, TimberFt90k},
    {"f_c,0,k", &TKlasaDrewna::fc0k, TimberFc0k},
    {"f_c,90,k", &TKlasaDrewna::fc90k, TimberFc90k},
    {"f_v,k", &TKlasaDrewna::fvk, TimberFvk},
    {"E_0,mean", &TKlasaDrewna::E0mean, TimberE0mean},
    {"E_0,05", &TKlasaDrewna::E005, TimberE005},
    {"E_90,mean", &TKlasaDrewna::E90mean, TimberE90mean},
    {"G_mean", &TKlasaDrewna::Gmean, TimberGmean},
    {"ro_k", &TKlasaDrewna::qk, TimberRhok},
    {"ro_mean", &TKlasaDrewna::qmean, TimberRhomean},
};

} // namespace

// Returns an empty string when the class can be used, otherwise a message about the first problem
// in table order. Values is a bit mask: a caller asks only for the values its check needs, and a
// class with a zero in another field still passes.
std::string TimberClassProblem(const TKlasaDrewna& Rec, unsigned Values)
{
    if (Rec.typ == TimberKindNotFound) return "Nie znaleziono klasy drewna \"" + Rec.Klasa + "\".";
    for (const NamedValue& v : kCheckedValues) {
        if (!(Values & v.bit)) continue;
        const double x = Rec.*(v.field);
        // Written as a negation so that NaN is refused together with zero, negative and infinite
        // values.
        if (!(std::isfinite(x) && x > 0))
            return "Klasa drewna \"" + Rec.Klasa + "\": wartość " + v.symbol +
                   " musi być większa od 0.";
    }
    return std::string();
}

// Sets the paths only. Classes already loaded stay as they are until LoadUserClasses runs again.
void Timber03150Service::SetFolders(const std::string& UserDataDir, const std::string& ProgramDir)
{
    UserClassesFile = JoinPath(UserDataDir, UserClassesFileName);
    ProgramClassesFile = JoinPath(ProgramDir, UserClassesFileName);
}

std::string Timber03150Service::UserClassesReadPath() const
{
    // The user's own file wins when it exists. Otherwise the program's copy is named without
    // checking that it is there; LoadUserClasses copes with a missing file.
    return FileExists(UserClassesFile) || ProgramClassesFile.empty() ? UserClassesFile
                                                                     : ProgramClassesFile;
}

// Resets the whole state first, so a failed read leaves an empty list rather than the classes of
// an earlier load. A missing file or an unset path is a normal case and returns true; only a file
// that is there but cannot be read shows a message and returns false.
bool Timber03150Service::LoadUserClasses()
{
    // Slot 0 is a blank placeholder: user classes are numbered from 1 to UserClassCount.
    UserClasses.assign(1, TKlasaDrewna{});
    UserClassesExist = false;
    UserClassCount = 0;
    UserClassesReadFailed = false;
    FailedFile.clear();
    FailedReason.clear();

    const std::string path = UserClassesReadPath();
    if (path.empty()) return true;
    std::vector<TKlasaDrewna> classes;
    bool missing = false;
    std::string error;
    if (!ReadKlasyDrewnaFile(path, classes, missing, error)) {
        if (missing) return true;
        // Remembered for SaveUserClasses, which refuses to write over a file whose content could
        // not be read.
        UserClassesReadFailed = true;
        FailedFile = path;
        FailedReason = error;
        TaskMessageDlg("Błąd odczytu pliku.", "Plik klas drewna użytkownika " + path, mkError,
                       mbOK);
        return false;
    }
    UserClasses.insert(UserClasses.end(), classes.begin(), classes.end());
    UserClassCount = static_cast<int>(classes.size());
    UserClassesExist = UserClassCount > 0;
    return true;
}

// Writes to the user's folder even when the classes were loaded from the program's copy. The list
// in memory does not change; LoadUserClasses has to run for the lookups to see what was saved.
bool Timber03150Service::SaveUserClasses(const std::vector<TKlasaDrewna>& Classes,
                                          std::string& Error) const
{
    if (UserClassesFile.empty()) {
        Error = "Nie ustalono folderu danych użytkownika.";
        return false;
    }
    // Overwriting would destroy classes the user may still recover by hand. The block holds until
    // LoadUserClasses runs again, and a failure in the program's copy does not cause it, because
    // that file is not the one written.
    if (UserClassesReadFailed && FailedFile == UserClassesFile) {
        Error = "Plik klas drewna użytkownika " + UserClassesFile +
                " nie został poprawnie odczytany, więc nie zostanie nadpisany. Popraw lub usuń "
                "ten plik.";
        return false;
    }
    return WriteKlasyDrewnaFile(UserClassesFile, Classes, Error);
}

const TKlasaDrewna* Timber03150Service::FindUserClass(std::string_view Name) const
{
    if (!UserClassesExist) return nullptr;
    // Takes the smaller of the count and the slots present, so the loop stays inside the vector
    // even if the two disagree; an empty vector gives -1 and no pass.
    const int n = std::min<int>(UserClassCount, static_cast<int>(UserClasses.size()) - 1);
    // The first match wins when names repeat. The pointer refers into UserClasses and is valid
    // only until the next load.
    for (int i = 1; i <= n; ++i)
        if (UserClasses[static_cast<std::size_t>(i)].Klasa == Name)
            return &UserClasses[static_cast<std::size_t>(i)];
    return nullptr;
}

// Built-in names come first, so a user class with the same name is never reached. When neither
// source knows the name, typ stays 255 as the sign of failure.
void Timber03150Service::getTimber03150(std::string_view Name, TKlasaDrewna& Rec) const
{
    GetTimberClass(Name, Rec);
    if (Rec.typ != TimberKindNotFound) return;
    if (const TKlasaDrewna* user = FindUserClass(Name)) {
        Rec = *user;
        // Any kind above glulam is taken as softwood. This includes 255, which would otherwise
        // make a class that was found look like a missing one.
        if (Rec.typ > TimberKindGlulam) Rec.typ = TimberKindSoftwood;
    }
}

TKlasaDrewna Timber03150Service::getTimber03150(std::string_view Name) const
{
    // Starts from a zeroed record, so an unknown name yields strengths of 0 and not leftovers of
    // an earlier lookup.
    TKlasaDrewna rec;
    getTimber03150(Name, rec);
    return rec;
}

bool Timber03150Service::IsUsable(std::string_view Name, std::string& Reason) const
{
    Reason = TimberClassProblem(getTimber03150(Name));
    return Reason.empty();
}

// Size factor for bending and tension: (ref / h)^0.2, held between 1 and a cap, with h in m. Solid
// timber of 0.1 m gives 1.5^0.2, about 1.08. The cap of 1.3 is reached below about 0.04 m, and the
// glulam cap of 1.15 below about 0.3 m.
double Timber03150Service::GetKh(bool UseKh, std::string_view Name, double h) const
{
    if (!UseKh) return 1.0;
    const TKlasaDrewna rec = getTimber03150(Name);
    const bool solid = rec.typ == TimberKindSoftwood || rec.typ == TimberKindHardwood;
    const double ref = solid ? 0.15 : 0.6;
    const double cap = solid ? 1.3 : 1.15;
    // Must come before the division: a depth of 0, below 0 or NaN gets the cap.
    if (!(h > 0)) return cap;
    if (h >= ref) return 1.0;
    return std::min(Power(ref / h, 0.2), cap);
}

double Timber03150Service::Get_fmk_kh(bool UseKh, std::string_view Name, double h) const
{
    return getTimber03150(Name).fmk * GetKh(UseKh, Name, h);
}

double Timber03150Service::Get_ft0_kh(bool UseKh, std::string_view Name, double h) const
{
    return getTimber03150(Name).ft0k * GetKh(UseKh, Name, h);
}

// Characteristic strength with the size factor, times k_mod, over 1.3. With f_m,k 24 MPa, k_h 1,
// load duration 2 and service code 0 this is 24 * 0.8 / 1.3, about 14.8 MPa. An unknown class or a
// code outside the k_mod table gives 0.
double Timber03150Service::Get_fmd(bool UseKh, std::string_view Name, double h, int Duration,
                                    int Service) const
{
    return Get_fmk_kh(UseKh, Name, h) * GetKmod(Duration, Service) / GammaM;
}

double Timber03150Service::Get_ft0d(bool UseKh, std::string_view Name, double h, int Duration,
                                     int Service) const
{
    return Get_ft0_kh(UseKh, Name, h) * GetKmod(Duration, Service) / GammaM;
}

// Takes no size factor, and neither do the shear and compression getters below; only bending and
// tension along the grain depend on h.
double Timber03150Service::Get_ft90d(std::string_view Name, int Duration, int Service) const
{
    return getTimber03150(Name).ft90k * GetKmod(Duration, Service) / GammaM;
}

double Timber03150Service::Get_fvd(std::string_view Name, int Duration, int Service) const
{
    return getTimber03150(Name).fvk * GetKmod(Duration, Service) / GammaM;
}

double Timber03150Service::Get_fc0d(std::string_view Name, int Duration, int Service) const
{
    return getTimber03150(Name).fc0k * GetKmod(Duration, Service) / GammaM;
}

double Timber03150Service::Get_fc90d(std::string_view Name, int Duration, int Service) const
{
    return getTimber03150(Name).fc90k * GetKmod(Duration, Service) / GammaM;
}

// Two thirds of a stiffness that grows with density^1.5 and with d, linearly for kinds 0 to 3 and
// as d^0.8 for 4 and 5. At density 350 and d = 10, kind 0 gives about 2183 and kind 4 about 1102.
// Any other kind, an unknown class or a d that is not above 0 gives 0.
double Timber03150Service::Get_Ku(std::string_view Name, int Kind, double d) const
{
    const double rho = getTimber03150(Name).qk;
    if (!(rho > 0) || !(d > 0) || !std::isfinite(rho) || !std::isfinite(d)) return 0.0;
    const double base = 2.0 / 3.0 * Power(rho, 1.5);
    if (Kind >= 0 && Kind <= 3) return base * d / 20.0;
    if (Kind == 4) return base * Power(d, 0.8) / 25.0;
    if (Kind == 5) return base * Power(d, 0.8) / 60.0;
    return 0.0;
}

// Finds a class of another timber type that is at least as strong in bending as ClassName. Result
// keeps its old text when the type has no names or the user file gives no classes, so the caller
// should set it beforehand. An unknown ClassName has f = 0, which the first class already meets.
void Timber03150Service::GetEquivalentClass(std::string_view ClassName, int TypeCode,
                                             std::string& Result) const
{
    const double f = getTimber03150(ClassName).fmk;
    if (TypeCode == TimberTypeUser) {
        std::vector<TKlasaDrewna> classes;
        bool missing = false;
        std::string error;
        const std::string path = UserClassesReadPath();
        // Reads the file again instead of using the loaded list, so the answer follows what is on
        // disk now and does not depend on LoadUserClasses.
        if (path.empty() || !ReadKlasyDrewnaFile(path, classes, missing, error) || classes.empty())
            return;
        // Takes the first class in file order that reaches f, which is the closest one only if the
        // file is sorted by strength.
        for (const TKlasaDrewna& c : classes) {
            if (c.fmk >= f) {
                Result = c.Klasa;
                return;
            }
        }
        Result = classes.front().Klasa;
        return;
    }
    const std::vector<std::string_view> names = BuiltInNamesOfType(TypeCode);
    if (names.empty()) return;
    // The names run from weak to strong, so the first hit is the weakest class that suffices: f of
    // 28 MPa passes over C27 and takes C30.
    for (std::string_view n : names) {
        TKlasaDrewna rec;
        GetTimberClass(n, rec);
        if (rec.fmk >= f) {
            Result = n;
            return;
        }
    }
    // No class of the type reaches f, so the strongest one is given and the result can be weaker
    // than ClassName.
    Result = names.back();
}

void Timber03150Service::FillTimberKinds(std::vector<std::string>& Strings, bool WithUser) const
{
    Strings.clear();
    for (std::size_t i = 0; i < 6; ++i) Strings.emplace_back(kTypeList[i].text);
    // The user entry is last in kTypeList, so leaving it out does not shift the other list
    // positions.
    if (WithUser && UserClassesExist) Strings.emplace_back(kTypeList[6].text);
}

// Only translates a type code into its list position and stores nothing. An unknown code selects
// the first entry.
int Timber03150Service::SetTimberKind(int TypeCode)
{
    for (std::size_t i = 0; i < kTypeList.size(); ++i)
        if (kTypeList[i].typeCode == TypeCode) return static_cast<int>(i);
    return 0;
}

int Timber03150Service::GetTimberKind(int ListIndex)
{
    if (ListIndex < 0 || ListIndex >= static_cast<int>(kTypeList.size())) return 0;
    return kTypeList[static_cast<std::size_t>(ListIndex)].typeCode;
}

// Expects a list position, not a type code. A position outside the list becomes code -1, which has
// no names and leaves Strings empty.
void Timber03150Service::GetTimberClassList(int ListIndex, std::vector<std::string>& Strings) const
{
    Strings.clear();
    const int code = ListIndex >= 0 && ListIndex < static_cast<int>(kTypeList.size())
                         ? kTypeList[static_cast<std::size_t>(ListIndex)].typeCode
                         : -1;
    if (code == TimberTypeUser) {
        if (!UserClassesExist) return;
        // Starts at 1 to skip the placeholder slot.
        for (int i = 1; i <= UserClassCount && i < static_cast<int>(UserClasses.size()); ++i)
            Strings.push_back(UserClasses[static_cast<std::size_t>(i)].Klasa);
        return;
    }
    for (std::string_view n : BuiltInNamesOfType(code)) Strings.emplace_back(n);
}

// Gives the built-in names only; user classes come from GetTimberClassList.
void Timber03150Service::FillAllClassNames(std::vector<std::string>& Strings)
{
    Strings.clear();
    for (std::string_view n : AllBuiltInClassNames()) Strings.emplace_back(n);
}
