#pragma once
// The program's folders on this desktop:
//  - the program folder: the "data" folder beside the executable (a build), else
//    "../share/lumora" from it (an installed program), else the executable's own folder;
//  - the user's data folder: "lumora" under the XDG data home (created when missing);
//  - the temporary folder of the system.

#include <QString>

#include "project/ProgramPaths.h"

class QtProgramPaths final : public ProgramPaths {
public:
    // ExeDir: the executable's folder (QCoreApplication::applicationDirPath()).
    explicit QtProgramPaths(const QString& ExeDir);
    std::string ProgramDir() const override { return program_; }
    std::string UserDataDir() const override { return user_; }
    std::string TempDir() const override { return temp_; }

    // The program folder that ExeDir's layout gives.
    static QString FindProgramDir(const QString& ExeDir);

private:
    std::string program_, user_, temp_;
};
