/*
 * Runs the settings dialogs modally and hands a finished RTF file to the desktop. The free
 * functions at the end are the way in: each asks Available first, warns and returns false if the
 * library is absent, and otherwise forwards the call with the caller's stored position.
 * QtReroraLibrary builds a new dialog from the settings store on each call, and Run's answer
 * decides whether Save is reached. Export takes another route, through open_, which is either the
 * function given to the constructor or OpenInDesktop.
 */
#include "ui/report/ReroraLibrary.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "model/text/MessageBox.h"

#include "ui/report/ReroraDialogs.h"
#include "ui/report/WydrukCalc.h"

#include "render/drawing/CommonColors.h"

namespace {

// Shows the dialog at the caller's position (when it has one), keeps where it was left.
bool Run(QDialog& Dlg, int& Left, int& Top)
{
    // A negative coordinate, such as the initial -1, -1, leaves the placement to Qt.
    if (Left >= 0 && Top >= 0) Dlg.move(Left, Top);
    const bool confirmed = Dlg.exec() == QDialog::Accepted;
    // Read back after a cancel too, so the next call opens where the user left the dialog.
    Left = Dlg.x();
    Top = Dlg.y();
    return confirmed;
}

constexpr const char* kMissingInstruction = "Nie można uruchomić tej funkcji!";

// Returns false so that a wrapper can return the call directly. LibDir is put straight in front of
// the file name, so it has to end with its own separator.
bool Missing(const std::string& LibDir = {})
{
    TaskMessageDlg(kMissingInstruction,
                   "Nie znaleziono biblioteki " + LibDir +
                       "Rerora.dll. \rProszę skontaktować się z dystrybutorem programu!",
                   mkWarning, mbOK);
    return false;
}

// The desktop's opener starts even when no application takes RTF, and then fails unseen:
// where xdg-mime can tell, a file no application is registered for is not handed on.
bool RtfApplicationMissing()
{
    const QString mime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    // Without xdg-mime nothing can be told, so the answer is "not missing" and the opener gets its
    // try.
    if (mime.isEmpty()) return false;
    for (const char* type : {"text/rtf", "application/rtf"}) {
        QProcess p;
        p.start(mime, {QStringLiteral("query"), QStringLiteral("default"), QLatin1String(type)});
        // A query that fails to start or hangs for three seconds also counts as "cannot tell"; it
        // is killed and reaped before p goes out of scope.
        if (!p.waitForFinished(3000)) {
            p.kill();
            p.waitForFinished(1000);
            return false;
        }
        // One registered type is enough: the application counts as missing only when both queries
        // come back empty.
        if (!p.readAllStandardOutput().trimmed().isEmpty()) return false;
    }
    return true;
}

bool OpenInDesktop(const QUrl& Url)
{
    if (RtfApplicationMissing()) return false;
    return QDesktopServices::openUrl(Url);
}

} // namespace

// An empty Open selects OpenInDesktop and with it the xdg-mime check; a function passed in
// replaces both.
QtReroraLibrary::QtReroraLibrary(SettingsStore& Store, UrlOpener Open)
    : store_(Store), open_(Open ? std::move(Open) : UrlOpener(&OpenInDesktop))
{
}

bool QtReroraLibrary::ShowFontKST(QWidget* Owner, int& Left, int& Top, TKstFont Font)
{
    TKstFontDlg dlg(store_, Font, Owner);
    return Run(dlg, Left, Top) && dlg.Save(store_);
}

bool QtReroraLibrary::ShowColorKST(QWidget* Owner, int Page, int& Left, int& Top)
{
    TKstColorDlg dlg(store_, Page, Owner);
    return Run(dlg, Left, Top) && dlg.Save(store_);
}

bool QtReroraLibrary::ShowPrintingKST(QWidget* Owner, int& Left, int& Top)
{
    // The margins are checked against the sheet of the printer the note goes to.
    const TPrinterMetrics m = CurrentPrinterMetrics();
    // Width and height fall back to A4 separately when the metrics give no positive size.
    TKstPrintDlg dlg(store_, Owner, m.PhysWidthMm() > 0 ? m.PhysWidthMm() : 210,
                     m.PhysHeightMm() > 0 ? m.PhysHeightMm() : 297);
    return Run(dlg, Left, Top) && dlg.Save(store_);
}

bool QtReroraLibrary::ShowWordInsertKST(QWidget* Owner, int& Left, int& Top)
{
    TKstWordDlg dlg(store_, Owner);
    return Run(dlg, Left, Top) && dlg.Save(store_);
}

// The length limit counts UTF-8 bytes: 255 characters of up to four bytes give 1020. A relative
// path is refused, as its meaning would depend on the working directory.
bool QtReroraLibrary::Export2RTF(QWidget* /*Owner*/, const std::string& FileName)
{
    // Only a closed, regular file is handed on, by its URL (never through a shell).
    if (FileName.empty() || FileName.size() > 255 * 4) return false;
    const QFileInfo info(QString::fromStdString(FileName));
    if (!info.isFile() || !info.isAbsolute()) return false;
    return open_(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool ShowFontDlg(ReroraLibrary& Lib, QWidget* Owner, TDialogPos& Pos, TKstFont Font)
{
    if (!Lib.Available()) return Missing();
    return Lib.ShowFontKST(Owner, Pos.X, Pos.Y, Font);
}

bool ShowColorSettings(ReroraLibrary& Lib, const SettingsStore& Store, QWidget* Owner, int Page,
                       const std::string& LibDir, TDialogPos& Pos, TCommonColors& Colors)
{
    if (!Lib.Available()) return Missing(LibDir);
    // Pages 0 to 5 become 1 to 6, so the main window's 2 is passed as 3; 6 and above become 0. A
    // cancel returns here and leaves Colors untouched.
    if (!Lib.ShowColorKST(Owner, Page < 6 ? Page + 1 : 0, Pos.X, Pos.Y)) return false;
    ReadDrawColors(Store, Colors);
    return true;
}

bool ShowPrintingSettings(ReroraLibrary& Lib, QWidget* Owner, TDialogPos& Pos)
{
    if (!Lib.Available()) return Missing();
    return Lib.ShowPrintingKST(Owner, Pos.X, Pos.Y);
}

bool ShowWordInsertSettings(ReroraLibrary& Lib, QWidget* Owner, TDialogPos& Pos)
{
    if (!Lib.Available()) return Missing();
    return Lib.ShowWordInsertKST(Owner, Pos.X, Pos.Y);
}

bool ExportRtfToEditor(ReroraLibrary& Lib, QWidget* Owner, const std::string& FileName)
{
    if (!Lib.Available()) return Missing();
    return Lib.Export2RTF(Owner, FileName);
}
