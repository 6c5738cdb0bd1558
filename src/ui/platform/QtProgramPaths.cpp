/*
 * Works out the three folders once, in the constructor, and keeps them as UTF-8 text ending in a
 * separator.
 */
#include "ui/platform/QtProgramPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "ui/platform/QtText.h"

QString QtProgramPaths::FindProgramDir(const QString& ExeDir)
{
    const QDir exe(ExeDir);
    // Order decides: with /opt/app/bin as ExeDir, /opt/app/bin/data wins over
    // /opt/app/share/lumora.
    for (const QString& rel : {QStringLiteral("data"), QStringLiteral("../share/lumora")}) {
        const QFileInfo fi(exe.filePath(rel));
        // The canonical form resolves links and the "..".
        if (fi.isDir()) return fi.canonicalFilePath();
    }
    return exe.absolutePath();
}

QtProgramPaths::QtProgramPaths(const QString& ExeDir)
{
    program_ = WithTrailingSeparator(FromQt(FindProgramDir(ExeDir)));
    QString user = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (user.isEmpty()) user = QDir::homePath() + QStringLiteral("/.local/share");
    user += QStringLiteral("/lumora");
    QDir().mkpath(user);
    user_ = WithTrailingSeparator(FromQt(user));
    temp_ = WithTrailingSeparator(FromQt(QDir::tempPath()));
}
