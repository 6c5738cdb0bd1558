#pragma once
// The steel grades service: the grade table (built-in grades, then the user's grades from
// "stal_03200.def"), the grade lookup and the two lists of grade names. The program makes
// one instance, Steel03200Dlg, for the whole run (the grades window shows and edits its
// table) and passes it to the calculations; tests pass their own.

#include <string>
#include <string_view>
#include <vector>

#include "materials/steel/Stal03200.h"
#include "materials/steel/SteelTable.h"

class Steel03200Service {
public:
    // Folders: the user's data folder (written, read first) and the program folder (read
    // when the user's file is missing). Loads nothing.
    void SetFolders(const std::string& UserDataDir, const std::string& ProgramDir);

    std::string UserSteelsFile;    // user data folder + "stal_03200.def": written here
    std::string ProgramSteelsFile; // program folder + "stal_03200.def"
    // UserSteelsFile when it exists, else ProgramSteelsFile.
    std::string UserSteelsReadPath() const;

    // The table: row 0 the titles, rows 1..7 the built-in grades, then the user's grades.
    std::vector<TSteelRow> Rows{SteelTitleRow()};
    // Names in table order without the marker: every grade, and every grade but the
    // steels for pipes.
    std::vector<std::string> AllSteelList1;
    std::vector<std::string> SteelList1;

    // The last load failed on FailedFile (FailedReason says where). That file is never
    // overwritten by SaveUserSteels until a load succeeds.
    bool UserSteelsReadFailed = false;
    std::string FailedFile;
    std::string FailedReason;

    // The title row and the built-in rows, then the user's grades, then the lists.
    void Initialize();

    // Appends the grades of the user's file to the table; a grade whose name is already
    // there (a built-in grade or an earlier block) is dropped. No file: nothing, true. A
    // damaged file: the message "Błąd w trakcie odczytywania zbioru stali użytkownika!"
    // with the file's path; the grades before the failing block stay; false.
    bool LoadUserSteels();

    // AllSteelList1 and SteelList1 from the table.
    void RebuildLists();

    // Writes every row from row 1 on, built-in grades included, to UserSteelsFile through a
    // temporary file. False with Error, the old file untouched, on any failure, and when
    // the last load failed on that very file.
    bool SaveUserSteels(std::string& Error) const;

    // The grade of a name, E = 205 GPa always: a built-in name gives its built-in values;
    // otherwise the first row whose whole name cell equals Name, as a user grade. Not
    // found (or a row that does not read): a user grade without ranges, so f_d is 0.
    TStal03200 getStal03200(std::string_view Name) const;

    // True when the name (before "@@") of a row from row 1 on equals Name.
    bool IsZnakExists(std::string_view Name) const;
    // Index (row - 1) of the first row whose whole name cell equals Name, -1 when none.
    int GetIndexOfStal03200(std::string_view Name) const;

    // Writes a grade into row Row (the table grows when Row is past its end).
    void PutGradeRow(const TStal03200& Grade, std::size_t Row);
    // Reads row Row (1..) into Grade; false, Grade untouched, for a row that does not read
    // or does not exist.
    bool GetGradeRow(std::size_t Row, TStal03200& Grade) const;
};

// The service of the whole run.
extern Steel03200Service Steel03200Dlg;
