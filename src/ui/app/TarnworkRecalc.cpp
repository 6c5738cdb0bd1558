// The main window's recalculation road, its result panes and the kind pages.

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "model/record/ElementTexts.h"

#include "analysis/common/CalcStatus.h"

#include "project/ProgramPaths.h"
#include "project/Settings.h"
#include "ui/project/CalculateSts.h"

#include "render/drawing/QPainterCanvas.h"
#include "render/drawing/SchemeFont.h"
#include "render/drawing/kinds/ElementDrawings.h"

#include "ui/controls/RealEdit.h"
#include "ui/platform/QtText.h"

#include "ui/app/ElementKinds.h"
#include "ui/app/Panes.h"
#include "ui/app/ResultsView.h"
#include "ui/app/TarnworkDlg.h"
#include "ui/app/input/ElementTypeCombo.h"
#include "ui/app/pages/TimberPage.h"

bool TTarnworkDlg::Continuous() const { return calculate1_->isChecked(); }

void TTarnworkDlg::SetContinuous(bool On)
{
    calculate11_->setChecked(On);
    calculate1_->setChecked(On);
    Recalculate();
}

void TTarnworkDlg::Recalculate()
{
    if (!Continuous()) {
        FStatusIcon = IDI_EXCLAMATION;
        env_.Trace.Lines().SetActive(true); // the idle line is a step line
        env_.Trace.SetIdle();
        ShowResults();
        pb2_->update();
        pb1b_->SetIcon(FStatusIcon);
        return;
    }
    if (!controls_.TimberClass || controls_.TimberClass->currentIndex() < 0) {
        FStatusIcon = IDI_HAND;
        pb1b_->SetIcon(FStatusIcon);
        return;
    }
    // The one trace every recalculation writes into: the trace window's. Its steps are
    // formatted only while the window shows them; the outcome lines always are.
    CalcTrace& trace = env_.Trace.Lines();
    trace.Clear();
    trace.SetActive(env_.Trace.isVisible());
    const TAppliedResults applied = doc_.CalculateActive(trace, Services());
    env_.Trace.ShowLines();
    controls_.ShowApplied(applied, ActiveElement().Params);

    const TWynikiObliczen& result = doc_.Result();
    if (result.Status != StatusOk)
        FStatusIcon = IDI_HAND;
    else
        FStatusIcon = ResultsExceeded(ActiveElement(), result) ? IDI_EXCLAMATION : IDI_ASTERISK;
    RefreshResultsKeepScroll();
    pb1b_->SetIcon(FStatusIcon);
    pb2_->update();
}

void TTarnworkDlg::ShowResults()
{
    ShowResultsDocument(Continuous(), ActiveElement(), doc_.Result(), env_.Trace.Lines(),
                        FResultsFontName, FResultsFontSize, *redit1_->document());
    UpdateResultsHeight();
}

void TTarnworkDlg::RefreshResultsKeepScroll()
{
    // One pixel in: at a line's very top the point would still hit the line above.
    const int first = redit1_->cursorForPosition(QPoint(0, 1)).blockNumber();
    ShowResults();
    // The document is laid out now, so that the scroll bar knows its new range.
    redit1_->document()->documentLayout()->documentSize();
    const QTextBlock block = redit1_->document()->findBlockByNumber(first);
    if (block.isValid() && first > 0) {
        const QRectF r = redit1_->document()->documentLayout()->blockBoundingRect(block);
        // The cursor goes to that line too: the pane would otherwise scroll back to it.
        redit1_->setTextCursor(QTextCursor(block));
        redit1_->verticalScrollBar()->setValue(static_cast<int>(r.top()));
    }
}

void TTarnworkDlg::ChooseResultsFont()
{
    if (!ShowFontDlg(env_.Rerora, this, FFontDlgPos, TKstFont::Report)) return;
    ReadReportFont(env_.Settings, FResultsFontName, FResultsFontSize);
    RefreshResultsKeepScroll();
}

void TTarnworkDlg::ChooseDrawColors()
{
    if (!ShowColorSettings(env_.Rerora, env_.Settings, this, 2, env_.Paths.ProgramDir(),
                           FColorDlgPos, FDrawColors))
        return;
    for (std::size_t i = 0; i < inputPages_.size(); ++i)
        if (pageBuilt_[i]) inputPages_[i]->ColorsChanged(true);
    pb2_->update();
}

TDrawingOptions TTarnworkDlg::CurrentDrawingOptions() const
{
    TDrawingOptions options;
    options.ShowProps = charPrzekroju1_ && charPrzekroju1_->isChecked();
    options.ShowReactions = reakcje1_ && reakcje1_->isChecked();
    bool* diagrams[5] = {&options.SBMo, &options.SBMk, &options.SBMkd, &options.SBST,
                         &options.SBUG};
    for (std::size_t i = 0; i < beamDiagrams_.size() && i < 5; ++i)
        *diagrams[i] = beamDiagrams_[i]->isChecked();
    options.SBRP = sbrp1_ && sbrp1_->isChecked();
    options.Colors = FDrawColors;
    return options;
}

void TTarnworkDlg::PaintDrawing(QPainter& P, const QSize& Size)
{
    QPainterCanvas canvas(P);
    SetSchemeFont(canvas);
    PaintDrawingPane(canvas, {Size.width(), Size.height()}, Continuous(), ActiveElement(),
                     doc_.Result(), doc_.Envelope(), CurrentDrawingOptions());
}

void TTarnworkDlg::ShowElementTypePages()
{
    const TElementRec& e = ActiveElement();
    const int kind = e.Params.Kind;
    const TKindPages p = PagesOfKind(kind);
    QComboBox* sgn = controls_.CheckKind;
    QAbstractButton* krnar = controls_.Valley;
    panel9_->setText(ToQt(ResultsCaption(kind, sgn ? FromQt(sgn->currentText()) : std::string(),
                                         krnar && krnar->isChecked())));
    // A notebook takes the size of the page it shows, not of its largest one: the others'
    // sizes are ignored, so that the tab scrolls only when the shown page needs it.
    const auto show = [](QStackedWidget* Notebook, int Index) {
        if (Index < 0) return;
        Notebook->setCurrentIndex(Index);
        for (int i = 0; i < Notebook->count(); ++i) {
            const auto policy = i == Index ? QSizePolicy::Preferred : QSizePolicy::Ignored;
            Notebook->widget(i)->setSizePolicy(policy, policy);
        }
    };
    show(notebook11_, p.Notebook11);
    show(notebook4_, p.Notebook4);
    show(notebook12_, p.Notebook12);
    // Only a tab that changes is set: setting one lays the tab bar and the pages out anew
    // each time. The pages' new sizes reach the window's layout all the same.
    bool tabsChanged = false;
    for (int t = 0; t < kTabCount; ++t)
        if (pages_->isTabVisible(t) != p.Tabs[t]) {
            pages_->setTabVisible(t, p.Tabs[t]);
            tabsChanged = true;
        }
    if (!tabsChanged) pages_->updateGeometry();
    for (std::size_t i = 0; i < inputPages_.size(); ++i)
        if (pageBuilt_[i]) inputPages_[i]->ShowKind(kind);
}

void TTarnworkDlg::tryb1Change()
{
    if (FUpdating) return;
    const int kind = ElementTypeFromCombo(*tryb1_);
    TElementRec& e = ActiveElement();
    if (kind == e.Params.Kind) return;
    e.Params.Kind = kind;
    // The kind's pages on their first showing are filled from the element.
    if (BuildPagesOfKind(kind))
        ElementToControls();
    else
        ShowElementTypePages();
    pages_->setFocus();
    doc_.SetModified(true);
    Recalculate();
}

void TTarnworkDlg::FillTimberLists() { timberPage_->FillTimberLists(); }
void TTarnworkDlg::UpdateTimberEdits() { timberPage_->UpdateTimberEdits(); }

void TTarnworkDlg::ElementToControls()
{
    FUpdating = true;
    try {
        const TElementRec& e = ActiveElement();
        BuildPagesOfKind(e.Params.Kind);
        binder_->Fill();
        for (std::size_t i = 0; i < inputPages_.size(); ++i)
            if (pageBuilt_[i]) inputPages_[i]->Fill();
        reakcje1_->setChecked(e.Extra.ShowReactions != 0);
        {
            const QSignalBlocker b(tryb1_);
            tryb1_->setCurrentIndex(ElementTypeComboIndex(e.Params.Kind));
        }
        ShowElementTypePages();
        pages_->update();
    } catch (...) {
        FUpdating = false;
        throw;
    }
    FUpdating = false;
}
