// The output commands: print, preview and insertion into the word processor, the printer
// set-up, the drawing on the clipboard, and the calculation of any element for output.
#include "app/TarnworkDlg.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolBar>

#include "analysis/common/CalcStatus.h"
#include "analysis/statics/ContinuousBeam.h"
#include "app/DrawingClipboard.h"
#include "drawing/Picture.h"
#include "drawing/kinds/ElementDrawings.h"
#include "model/text/MessageBox.h"
#include "platform/SlotGuard.h"
#include "project/CalcElement.h"

namespace {

// The note's windows (print set-up, preview, print job, RTF export) are not part of the
// program yet: the commands say so rather than doing nothing.
void NoteWindowsMissing(const char* What) {
    TaskMessageDlg(What, "Okna notatki obliczeniowej (ustawienia wydruku, podgląd, eksport do "
                         "edytora) nie są jeszcze dostępne w tej wersji programu.",
                   mkInformation, mbOK);
}

} // namespace

void TTarnworkDlg::BuildOutputCommands(QMenu* File, QToolBar* Bar) {
    auto add = [&](const char* Name, const char* Caption, auto Handler) {
        QAction* a = File->addAction(QString::fromUtf8(Caption));
        a->setObjectName(QLatin1String(Name));
        connect(a, &QAction::triggered, this, Guarded(Handler));
        return a;
    };
    QAction* print = add("Wdrukuj1", "Drukuj", [this] { DoWorda1Click(0); });
    add("Podgldwydruku1", "Podgląd wydruku", [this] { Podgldwydruku1Click(); });
    add("Ustawianiadrukarki1", "Ustawiania drukarki", [this] { Ustawianiadrukarki1Click(); });
    QAction* word = add("DoWorda1", "Wstaw do edytora", [this] { DoWorda1Click(1); });
    (void)print;
    (void)word;
    (void)Bar;
}

bool TTarnworkDlg::CheckCalculatedForOutput() {
    if (Continuous()) return true;
    TaskMessageDlg("Nie wykonano obliczeń!", "Przed wydrukowaniem, włącz ikonę \"Przeliczanie\"!",
                   mkInformation, mbOK);
    return false;
}

void TTarnworkDlg::DoWorda1Click(int Tag) {
    if (!CheckCalculatedForOutput()) return;
    NoteWindowsMissing(Tag == 0 ? "Drukowanie" : "Wstaw do edytora");
}

void TTarnworkDlg::Podgldwydruku1Click() {
    if (!CheckCalculatedForOutput()) return;
    NoteWindowsMissing("Podgląd wydruku");
}

void TTarnworkDlg::Ustawianiadrukarki1Click() {
    if (!printer_) printer_ = std::make_unique<QPrinter>();
    QPrintDialog dlg(printer_.get(), this);
    dlg.setWindowTitle(QStringLiteral("Ustawiania drukarki"));
    RunModal(dlg);
}

Picture TTarnworkDlg::ClipboardPicture() {
    // The kind's metafile form at its clipboard size, with the drawing menu's options; the
    // girder (kind 6) gives an empty picture.
    return ElementClipboardPicture(ActiveElement(), FCalcResult, *FEnvelope, CurrentDrawingOptions());
}

void TTarnworkDlg::CopySchemeToClipboard() {
    QApplication::clipboard()->setMimeData(DrawingMimeData(ClipboardPicture()));
}

bool TTarnworkDlg::CalcElementCopy(int Index, TElementRec& Element, TWynikiObliczen& Results,
                                   TEnvelope& Envelope) {
    if (Index < 0 || Index >= FElementCount) return false;
    Element = FElements[Index];
    // A trace of its own: the trace window keeps the active element's calculation.
    CalcTrace scratch;
    const TCalcServices services{*statics_, env_.Timber, env_.Steel};
    Results = TWynikiObliczen{};
    Envelope = TEnvelope{};
    if (!CalcElement(scratch, Element, Results, Envelope, services)) {
        Results = TWynikiObliczen{};
        Results.Status = StatusNotForSection;
    }
    return true;
}

bool TTarnworkDlg::PrepareElementOutput(int Index, TElementOutput& Output) {
    Output.Print = FElements[0].PrintParams;
    Output.Count = FElementCount;
    Output.Active = FActiveElement;
    return CalcElementCopy(Index, Output.Element, Output.Result, Output.Envelope);
}
