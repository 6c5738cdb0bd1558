/*
 * Keeps the table of steel grades, fills it from the built-in list and a user file, and saves it
 * back. SetFolders has to run before Initialize, otherwise the paths are empty and only built-in
 * grades load. Rows is the shared state: lookups read it, and the name lists are derived from it
 * by RebuildLists. A failed load is remembered so that SaveUserSteels refuses to overwrite the
 * file that could not be read.
 */
#include "materials/steel/Steel03200.h"

#include <filesystem>
#include <system_error>
#include <unordered_set>

#include "model/text/MessageBox.h"
#include "model/text/TextFile.h"

#include "materials/steel/UserSteelsFile.h"

Steel03200Service Steel03200Dlg;

namespace {

std::string JoinPath(const std::string& Dir, std::string_view Name)
{
    // An empty result stands for a folder that was not set; the load and save functions test for
    // it.
    if (Dir.empty()) return std::string();
    std::string p = Dir;
    if (p.back() != '/' && p.back() != '\\') p += '/';
    p.append(Name);
    return p;
}

bool FileExists(const std::string& Path)
{
    std::error_code ec;
    // The error_code overload reports a failed query as false instead of throwing.
    return !Path.empty() && std::filesystem::exists(Path, ec);
}

} // namespace

void Steel03200Service::SetFolders(const std::string& UserDataDir, const std::string& ProgramDir)
{
    UserSteelsFile = JoinPath(UserDataDir, UserSteelsFileName);
    ProgramSteelsFile = JoinPath(ProgramDir, UserSteelsFileName);
}

std::string Steel03200Service::UserSteelsReadPath() const
{
    // Falls back to the program folder only when that path is set, so the result may name a file
    // that does not exist, or be empty.
    return FileExists(UserSteelsFile) || ProgramSteelsFile.empty() ? UserSteelsFile
                                                                   : ProgramSteelsFile;
}

void Steel03200Service::Initialize()
{
    // Discards all earlier rows, so a repeated call starts afresh.
    Rows.assign(1, SteelTitleRow());
    for (const TStal03200& g : BuiltInSteelGrades()) Rows.push_back(GradeToRow(g));
    LoadUserSteels();
    // Runs even after a failed load, so the lists match whatever rows were kept.
    RebuildLists();
}

bool Steel03200Service::LoadUserSteels()
{
    UserSteelsReadFailed = false;
    FailedFile.clear();
    FailedReason.clear();
    const std::string Path = UserSteelsReadPath();
    if (Path.empty()) return true;

    std::vector<std::string> Lines;
    bool Missing = false;
    std::string Error;
    std::vector<TStal03200> Grades;
    bool Ok = ReadTextFileLines(Path, Lines, Missing, Error);
    // A missing file is normal and leaves UserSteelsReadFailed false, so saving can create it.
    if (!Ok && Missing) return true;
    if (Ok) Ok = ParseStal03200Lines(Lines, Grades, Error);
    // A set of the names taken so far: a look through the table for every grade made the
    // load grow with the square of the grades.
    std::unordered_set<std::string> Taken;
    Taken.reserve(Rows.size() + Grades.size());
    for (std::size_t r = 1; r < Rows.size(); ++r) Taken.insert(SteelRowName(Rows[r][0]));
    Rows.reserve(Rows.size() + Grades.size());
    // This runs after a parse failure too, keeping the grades already parsed. insert().second is
    // true only for a new name, so the first grade of a name wins.
    for (const TStal03200& g : Grades)
        if (Taken.insert(g.Name).second) Rows.push_back(GradeToRow(g));
    if (Ok) return true;

    UserSteelsReadFailed = true;
    FailedFile = Path;
    FailedReason = Error;
    TaskMessageDlg("Błąd w trakcie odczytywania zbioru stali użytkownika!", Path, mkError, mbOK);
    return false;
}

// Must be called again after the table changes. Position i in AllSteelList1 is row i + 1;
// SteelList1 skips pipe steels, so its positions do not map to rows that way.
void Steel03200Service::RebuildLists()
{
    AllSteelList1.clear();
    SteelList1.clear();
    for (std::size_t r = 1; r < Rows.size(); ++r) {
        const std::string Name = SteelRowName(Rows[r][0]);
        AllSteelList1.push_back(Name);
        if (!SteelRowIsPipe(Rows[r][0])) SteelList1.push_back(Name);
    }
}

bool Steel03200Service::SaveUserSteels(std::string& Error) const
{
    if (UserSteelsFile.empty()) {
        Error = "Nie ustalono folderu danych użytkownika.";
        return false;
    }
    // A failure on the program folder's copy does not block saving, because the user's file is a
    // different one.
    if (UserSteelsReadFailed && FailedFile == UserSteelsFile) {
        Error = "Plik stali użytkownika " + UserSteelsFile +
                " nie został poprawnie odczytany, więc nie zostanie nadpisany. Popraw lub usuń "
                "ten plik.";
        return false;
    }
    std::vector<TSteelRow> Grades;
    if (Rows.size() > 1) Grades.assign(Rows.begin() + 1, Rows.end());
    std::string Text;
    // The whole text is formatted before the file is touched.
    if (!FormatStal03200File(Grades, Text, Error)) return false;
    return WriteTextFileAtomic(UserSteelsFile, Text, Error);
}

TStal03200 Steel03200Service::getStal03200(std::string_view Name) const
{
    TStal03200 G;
    if (const TStal03200* b = FindBuiltInSteel(Name)) {
        G = *b;
    } else {
        for (std::size_t r = 1; r < Rows.size(); ++r)
            if (Rows[r][0] == Name) {
                // The result can be ignored: a row that does not read leaves G without ranges.
                GetGradeRow(r, G);
                break;
            }
        G.IsUserGrade = 1;
        G.IsPipeSteel = 0;
    }
    // Set last, because copying a grade into G brings its own name and E with it.
    G.Name = CutSteelName(Name);
    G.E = SteelE;
    return G;
}

bool Steel03200Service::IsZnakExists(std::string_view Name) const
{
    for (std::size_t r = 1; r < Rows.size(); ++r)
        if (SteelRowName(Rows[r][0]) == Name) return true;
    return false;
}

int Steel03200Service::GetIndexOfStal03200(std::string_view Name) const
{
    for (std::size_t r = 1; r < Rows.size(); ++r)
        if (Rows[r][0] == Name) return static_cast<int>(r) - 1;
    // With row - 1 as the index, -1 cannot clash with a real row.
    return -1;
}

void Steel03200Service::PutGradeRow(const TStal03200& Grade, std::size_t Row)
{
    // Rows between the old end and Row are left blank. The name lists are not updated here.
    if (Row >= Rows.size()) Rows.resize(Row + 1);
    Rows[Row] = GradeToRow(Grade);
}

bool Steel03200Service::GetGradeRow(std::size_t Row, TStal03200& Grade) const
{
    if (Row == 0 || Row >= Rows.size()) return false;
    return RowToGrade(Rows[Row], Grade);
}
