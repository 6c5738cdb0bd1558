// The output commands: print, preview and insertion into the word processor, the printer
// set-up, the drawing on the clipboard, and the calculation of any element for output.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QToolBar>

#include "model/text/MessageBox.h"

#include "analysis/statics/ContinuousBeam.h"

#include "ui/report/BeginPrint.h"
#include "ui/report/PrinterSetupDlg.h"
#include "ui/report/WydrukCalc.h"

#include "project/ProgramPaths.h"

#include "render/drawing/Picture.h"
#include "render/drawing/kinds/ElementDrawings.h"

#include "ui/platform/SlotGuard.h"

#include "ui/app/DrawingClipboard.h"
#include "ui/app/TarnworkDlg.h"

// Gathers what a note needs from the document as it is now. The active element is computed at
// once, the others when CalcElementCopy is called.
TNoteInput TTarnworkDlg::NoteInput()
{
    TNoteInput in;
    in.PrintParams = doc_.PrintParams();
    in.ElementCount = doc_.ElementCount();
    in.Comment = doc_.Comments();
    in.DrawingFlags = CurrentDrawingOptions();
    // Every element on a trace of its own, so the trace window keeps the active element's.
    in.CalcElementCopy = [this](int Index, TNoteElementOutput& Out) {
        // Reads doc_ at the time of the call and not a snapshot, so the input must not outlive
        // this window or be used after the element list has changed.
        ComputeNoteElement(doc_.Elements()[Index], Services(), Out);
    };
    // Active points into this object, which the next NoteInput call replaces; an earlier input
    // must be finished with by then.
    noteActive_ = std::make_unique<TNoteElementOutput>();
    in.CalcElementCopy(doc_.ActiveIndex(), *noteActive_);
    in.Active = noteActive_.get();
    return in;
}

void TTarnworkDlg::PrintProject(const std::vector<std::string>& Comment)
{
    // Stored first, because NoteInput takes the comment from doc_.
    doc_.SetComments(Comment);
    TNoteInput in = NoteInput();
    TWydrukCalc job(env_.Settings, this);
    job.FProjectName =
        QString::fromStdString(FileName().empty() ? "NowyProjekt" : ProjectDisplayName(FileName()));
    job.FInput = in;
    RunModal(job);
}

void TTarnworkDlg::BuildOutputCommands(QMenu* File, QToolBar* Bar)
{
    auto add = [&](const char* Name, const char* Caption, auto Handler) {
        QAction* a = File->addAction(QString::fromUtf8(Caption));
        a->setObjectName(QLatin1String(Name));
        connect(a, &QAction::triggered, this, Guarded(Handler));
        return a;
    };
    // The number selects the mode of DoWorda1Click: 0 prints, 1 inserts into the editor.
    QAction* print = add("Wdrukuj1", "Drukuj", [this] { DoWorda1Click(0); });
    add("Podgldwydruku1", "Podgląd wydruku", [this] { Podgldwydruku1Click(); });
    add("Ustawianiadrukarki1", "Ustawiania drukarki", [this] { Ustawianiadrukarki1Click(); });
    QAction* word = add("DoWorda1", "Wstaw do edytora", [this] { DoWorda1Click(1); });
    (void)print;
    (void)word;
    (void)Bar;
}

// Tells the user why nothing is output, so callers just return on false.
bool TTarnworkDlg::CheckCalculatedForOutput()
{
    if (Continuous()) return true;
    TaskMessageDlg("Nie wykonano obliczeń!", "Przed wydrukowaniem, włącz ikonę \"Przeliczanie\"!",
                   mkInformation, mbOK);
    return false;
}

void TTarnworkDlg::DoWorda1Click(int Tag)
{
    if (!CheckCalculatedForOutput()) return;
    TBeginPrint2 setup(env_.Rerora, env_.Settings, this);
    setup.FPrintParams = doc_.PrintParams();
    setup.FChanged = doc_.Modified();
    setup.FMode = Tag;
    setup.SetComment(doc_.Comments());
    // The preview uses the settings and comment as they stand in the open dialog. Nothing is
    // stored in doc_ yet, so cancelling after a preview discards them.
    setup.OnPreview = [this, &setup](const TParametryWydruku& Params) {
        TNoteInput in = NoteInput();
        in.PrintParams = Params;
        in.Comment = setup.Comment();
        return ShowNotePreview(env_.Rerora, env_.Settings, this, in);
    };
    const int r = RunModal(setup);
    // Two results keep the settings: Accepted goes on to the output, kZamknijResult only stores
    // them together with the comment.
    if (r != QDialog::Accepted && r != kZamknijResult) return;
    // Must come before NoteInput and PrintProject, which read the parameters from doc_.
    doc_.PrintParams() = setup.FPrintParams;
    doc_.SetModified(setup.FChanged);
    if (r == kZamknijResult) {
        doc_.SetComments(setup.Comment());
    } else if (Tag == 1) {
        TNoteInput in = NoteInput();
        // The note for the editor goes out without the comment.
        in.Comment.clear();
        ExportNoteToEditor(env_.Rerora, env_.Settings, this, in,
                           QString::fromStdString(env_.Paths.TempDir()));
    } else {
        PrintProject(setup.Comment());
    }
}

void TTarnworkDlg::Podgldwydruku1Click()
{
    if (!CheckCalculatedForOutput()) return;
    // A true result from the preview leads straight to printing, with the comment already stored
    // in the project.
    if (ShowNotePreview(env_.Rerora, env_.Settings, this, NoteInput())) PrintProject(doc_.Comments());
}

void TTarnworkDlg::Ustawianiadrukarki1Click()
{
    // The note's one printer: what is set up here is what the preview shows and prints.
    TPrinterSetupDlg dlg(CurrentPrinter(), this);
    RunModal(dlg);
}

Picture TTarnworkDlg::ClipboardPicture()
{
    // The kind's metafile form at its clipboard size, with the drawing menu's options; the
    // girder (kind 6) gives an empty picture.
    return ElementClipboardPicture(ActiveElement(), doc_.Result(), doc_.Envelope(),
                                   CurrentDrawingOptions());
}

void TTarnworkDlg::CopySchemeToClipboard()
{
    // The clipboard takes ownership of the new data object, so it must not be deleted here.
    QApplication::clipboard()->setMimeData(DrawingMimeData(ClipboardPicture()));
}

// The print settings, count and active index are filled in even when the calculation of the
// element returns false.
bool TTarnworkDlg::PrepareElementOutput(int Index, TElementOutput& Output)
{
    Output.Print = doc_.PrintParams();
    Output.Count = doc_.ElementCount();
    Output.Active = doc_.ActiveIndex();
    return CalcElementCopy(Index, Output.Element, Output.Result, Output.Envelope);
}
