#pragma once
// The timber classes service: the user's classes, class lookup, design strengths, the
// slip modulus, the timber-type and class lists and the equivalent class on a change of
// timber type. The program makes one instance, Timber03150Dlg, for the whole run (the
// timber classes window wraps it) and passes it to every calculation; tests pass their own.
//
// Two codings of the timber type, never to be mixed:
//  - type code (stored in elements): 0 solid softwood, 1 glulam of solid softwood
//    (PN-B-03150), 2 poplar, 3 solid hardwood, 4 homogeneous glulam, 5 combined glulam,
//    6 user class;
//  - list index (position in a timber-type list of FillTimberKinds): 0 softwood,
//    1 homogeneous, 2 combined, 3 poplar, 4 hardwood, 5 PN-B-03150 glulam, 6 user.
// Names are UTF-8 and compare exactly, letter case included. Strengths in Pa.

#include <string>
#include <string_view>
#include <vector>

#include "materials/timber/KlasaDrewna.h"

inline constexpr int TimberTypeSoftwood = 0;
inline constexpr int TimberTypeGlulam03150 = 1;
inline constexpr int TimberTypePoplar = 2;
inline constexpr int TimberTypeHardwood = 3;
inline constexpr int TimberTypeHomogeneous = 4;
inline constexpr int TimberTypeCombined = 5;
inline constexpr int TimberTypeUser = 6;

// The characteristic values of a class record, as a set: what a calculation reads.
enum TTimberValue : unsigned {
    TimberFmk = 1u << 0,
    TimberFt0k = 1u << 1,
    TimberFt90k = 1u << 2,
    TimberFc0k = 1u << 3,
    TimberFc90k = 1u << 4,
    TimberFvk = 1u << 5,
    TimberE0mean = 1u << 6,
    TimberE005 = 1u << 7,
    TimberE90mean = 1u << 8,
    TimberGmean = 1u << 9,
    TimberRhok = 1u << 10,
    TimberRhomean = 1u << 11,
    TimberAllValues = (1u << 12) - 1,
};

// Why a class record cannot be calculated with, or "" when it can: a class not found
// (kind 255) or one of Values that is not a finite number > 0 (a damaged user line reads
// 0; a user class saved by the editor may hold 0 where no calculation reads, so each
// calculation names the values it reads). The text is a trace line; the calculation
// returns status 3.
std::string TimberClassProblem(const TKlasaDrewna& Rec, unsigned Values = TimberAllValues);

class Timber03150Service {
public:
    // Folders: the user's data folder (written, read first) and the program folder (read
    // when the user's file is missing). Sets UserClassesFile; loads nothing.
    void SetFolders(const std::string& UserDataDir, const std::string& ProgramDir);

    // User data folder + "klasy_drewna.def": where the user's classes are written.
    std::string UserClassesFile;
    // Program folder + "klasy_drewna.def": read when UserClassesFile does not exist.
    std::string ProgramClassesFile;

    bool UserClassesExist = false; // at least one user class was loaded
    int UserClassCount = 0;
    // Element 0 unused; 1..UserClassCount are the user's classes in file order.
    std::vector<TKlasaDrewna> UserClasses{TKlasaDrewna{}};
    // The last load failed; FailedFile is the file it failed on. That file is never
    // overwritten (SaveUserClasses refuses) until a load succeeds.
    bool UserClassesReadFailed = false;
    std::string FailedFile;
    std::string FailedReason; // what went wrong, e.g. the line number

    // The file the user's classes are read from: UserClassesFile when it exists, else
    // ProgramClassesFile.
    std::string UserClassesReadPath() const;

    // (Re)loads the user's classes. A missing file gives no classes and no message. A
    // damaged file is reported through the message box ("Błąd odczytu pliku.") and gives
    // no user classes; returns false then.
    bool LoadUserClasses();

    // Writes Classes (in order) to UserClassesFile. Refuses, keeping the file, when the
    // last load failed on that very file. False with Error set on any failure; the old
    // file is then untouched. The loaded classes do not change (reload after saving).
    bool SaveUserClasses(const std::vector<TKlasaDrewna>& Classes, std::string& Error) const;

    // The class record of a name: built-in first, then the first user class of that name
    // (a kind above 2 reported as 0). Not found: typ 255, Klasa = Name, the other fields
    // as the caller had them.
    void getTimber03150(std::string_view Name, TKlasaDrewna& Rec) const;
    // The same into a zeroed record.
    TKlasaDrewna getTimber03150(std::string_view Name) const;

    // TimberClassProblem of the named class.
    bool IsUsable(std::string_view Name, std::string& Reason) const;

    // Depth factor k_h for h in m: 1 without UseKh; solid timber (kind 0, 1)
    // min((0.15/h)^0.2, 1.3) below 0.15 m; glulam min((0.6/h)^0.2, 1.15) below 0.6 m.
    // A depth that is not > 0 takes the cap.
    double GetKh(bool UseKh, std::string_view Name, double h) const;
    double Get_fmk_kh(bool UseKh, std::string_view Name, double h) const; // f_m,k·k_h
    double Get_ft0_kh(bool UseKh, std::string_view Name, double h) const; // f_t,0,k·k_h
    // Design strengths = characteristic (× k_h) × k_mod / 1.3; 0 for an unknown class or
    // a duration/service code outside the tables.
    double Get_fmd(bool UseKh, std::string_view Name, double h, int Duration, int Service) const;
    double Get_ft0d(bool UseKh, std::string_view Name, double h, int Duration, int Service) const;
    double Get_ft90d(std::string_view Name, int Duration, int Service) const;
    double Get_fvd(std::string_view Name, int Duration, int Service) const;
    double Get_fc0d(std::string_view Name, int Duration, int Service) const;
    double Get_fc90d(std::string_view Name, int Duration, int Service) const;

    // Slip modulus of one fastener in N/mm, d in mm, Kind the element's FastenerKind
    // (0..5). 0 for another kind or when ρ_k or d is not > 0 (the caller: status 3).
    double Get_Ku(std::string_view Name, int Kind, double d) const;

    // The class of timber type TypeCode equivalent to ClassName: the first class of the
    // type whose f_m,k reaches ClassName's, else the type's last. Type 6 reads the user
    // file afresh. Result unchanged for another code, or type 6 without class lines.
    void GetEquivalentClass(std::string_view ClassName, int TypeCode, std::string& Result) const;

    // The six timber-type texts of list indexes 0..5, then "Drewno użytkownika" when
    // WithUser and user classes exist.
    void FillTimberKinds(std::vector<std::string>& Strings, bool WithUser) const;
    // List index of a type code (any unknown code gives 0).
    static int SetTimberKind(int TypeCode);
    // Type code of a list index (-1 for no selection; any unknown index gives 0).
    static int GetTimberKind(int ListIndex);
    // Class names of a list index; 6: the user's classes (none when there are none).
    void GetTimberClassList(int ListIndex, std::vector<std::string>& Strings) const;
    // The 30 built-in names in table order.
    static void FillAllClassNames(std::vector<std::string>& Strings);

private:
    const TKlasaDrewna* FindUserClass(std::string_view Name) const;
};

// The service of the whole run.
extern Timber03150Service Timber03150Dlg;
