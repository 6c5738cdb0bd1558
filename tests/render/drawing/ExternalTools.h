#pragma once
// Running the independent readers the tests check our files with: a program and its
// arguments (never a shell), a time limit, the output kept.

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

struct ToolRun {
    bool Started = false;
    int ExitCode = -1;
    QByteArray Out;
    QByteArray Err;
};

inline bool HaveTool(const QString& Program)
{
    return !QStandardPaths::findExecutable(Program).isEmpty();
}

inline ToolRun RunTool(const QString& Program, const QStringList& Args, int TimeoutMs = 120000)
{
    ToolRun r;
    QProcess p;
    p.start(Program, Args);
    if (!p.waitForStarted(10000)) return r;
    r.Started = true;
    if (!p.waitForFinished(TimeoutMs)) {
        p.kill();
        p.waitForFinished(5000);
        return r;
    }
    r.ExitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.Out = p.readAllStandardOutput();
    r.Err = p.readAllStandardError();
    return r;
}
