/*
 * Keeps the trace text in lines_, apart from the widget that shows it, so calculations can write
 * before any memo exists. BuildMemo later pulls in the current font and lines, which is why
 * ApplyTraceFont and ShowLines simply return while memo_ is null. Minimise and maximise requests
 * arrive in changeEvent and become Fold and Unfold, which share folded_, resizing_ and
 * expandedHeight_ with resizeEvent so that the height to restore survives folding.
 */
#include "ui/project/CalculateSts.h"

#include <QEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "ui/report/ReroraLibrary.h"

#include "project/Settings.h"

#include "ui/platform/QtText.h"
#include "ui/platform/SlotGuard.h"

namespace {
const std::string kIdleLine = "Podgląd toku obliczeń....";
}

TCalculateSts::TCalculateSts(SettingsStore& Settings, ReroraLibrary* Fonts, QWidget* Parent)
    : QWidget(Parent, Qt::Tool | Qt::WindowStaysOnTopHint), settings_(Settings), fonts_(Fonts)
{
    setObjectName(QStringLiteral("CalculateSts"));
    setWindowTitle(QStringLiteral("Podgląd toku obliczeń"));
    resize(520, 420);
    // A hidden widget gets its resize event only when shown, so the height, 420 unless limited, is
    // recorded here for an Unfold that comes earlier.
    expandedHeight_ = height();
    SetButtons(false);
    SetIdle();
}

QPlainTextEdit* TCalculateSts::Memo()
{
    if (!memo_) BuildMemo();
    return memo_;
}

// The memo is made on its first need: a text edit in the trace font costs the start-up a
// good part of its font work, and most runs never open the trace.
void TCalculateSts::BuildMemo()
{
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setReadOnly(true);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QPalette pal = memo_->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Button)); // the button-face colour
    memo_->setPalette(pal);
    memo_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(memo_, &QWidget::customContextMenuRequested, this,
            Guarded([this](const QPoint& p) { ShowMenu(p); }));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(memo_);
    memo_->setVisible(!folded_); // made while shown, a child shows only when told
    ApplyTraceFont();
    ShowLines();
}

void TCalculateSts::ApplyTraceFont()
{
    if (!memo_) return; // the memo takes the font when it is made
    std::string name;
    int size = 0;
    ReadTraceFont(settings_, name, size);
    QFont f(ToQt(name));
    // A stored 19 gives 9 points by integer division; 0 or 1 is raised to 1, since Qt rejects
    // point sizes of 0 or less.
    f.setPointSize(std::max(1, size / 2)); // stored in half points
    memo_->setFont(f);
}

void TCalculateSts::ShowLines()
{
    if (!memo_) return; // made later, the memo takes the lines then
    QString text;
    for (const std::string& l : lines_.Lines()) {
        text += ToQt(l);
        text += QLatin1Char('\n');
    }
    // Drops the break after the last line, which the memo would show as an extra empty line.
    if (!text.isEmpty()) text.chop(1);
    memo_->setPlainText(text);
}

void TCalculateSts::SetIdle()
{
    lines_.Clear();
    lines_.Add(kIdleLine);
    ShowLines();
}

void TCalculateSts::SetButtons(bool FoldedNow)
{
    Qt::WindowFlags f =
        windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // CustomizeWindowHint turns off the default title bar set, so each wanted part is named here.
    f |= Qt::WindowSystemMenuHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
         Qt::WindowCloseButtonHint;
    // Only the button for the opposite state is offered: maximise while folded, minimise while
    // unfolded.
    f |= FoldedNow ? Qt::WindowMaximizeButtonHint : Qt::WindowMinimizeButtonHint;
    // setWindowFlags hides the window, so its visibility is read first and restored afterwards.
    const bool visible = isVisible();
    setWindowFlags(f);
    if (visible) show();
}

void TCalculateSts::Fold()
{
    if (folded_) return;
    // Raised before any size change, so that resizeEvent does not take a height met during folding
    // for the one to restore.
    resizing_ = true;
    folded_ = true;
    if (memo_) memo_->hide();
    setMinimumHeight(0);
    // The height of 1 is only a request; Qt and the window manager may keep it larger.
    resize(width(), 1);
    SetButtons(true);
    resizing_ = false;
}

void TCalculateSts::Unfold()
{
    if (!folded_) return;
    resizing_ = true;
    folded_ = false;
    if (memo_) memo_->show();
    // folded_ is already false here, so resizing_ alone stops resizeEvent from overwriting
    // expandedHeight_ during the call.
    resize(width(), expandedHeight_);
    SetButtons(false);
    resizing_ = false;
}

void TCalculateSts::showEvent(QShowEvent* Event)
{
    // SetButtons can show the window again, so this runs repeatedly; the check keeps a single memo
    // and layout.
    if (!memo_) BuildMemo();
    QWidget::showEvent(Event);
}

void TCalculateSts::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    if (Event->type() != QEvent::WindowStateChange) return;
    // Minimising folds the window to its title bar and maximising unfolds it; neither
    // changes the window's state.
    if (windowState() & Qt::WindowMinimized) {
        // Clearing the bit sends another state change, which finds neither bit set and does
        // nothing.
        setWindowState(windowState() & ~Qt::WindowMinimized);
        Fold();
    } else if (windowState() & Qt::WindowMaximized) {
        setWindowState(windowState() & ~Qt::WindowMaximized);
        Unfold();
    }
}

void TCalculateSts::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    // Only a resize outside folding counts: dragging the unfolded window to 600 makes 600 the
    // height that Unfold restores.
    if (!resizing_ && !folded_) expandedHeight_ = height();
}

void TCalculateSts::ShowMenu(const QPoint& At)
{
    QMenu menu(this);
    QAction* copy = menu.addAction(QStringLiteral("Kopiuj"));
    // memo_ is set here, because the menu is requested only through the memo's own signal.
    copy->setEnabled(memo_->textCursor().hasSelection());
    QAction* all = menu.addAction(QStringLiteral("Zaznacz wszystko"));
    menu.addSeparator();
    QAction* font = menu.addAction(QStringLiteral("Czcionka"));
    font->setEnabled(fonts_ != nullptr);
    // Null when the menu is dismissed, which matches none of the branches.
    QAction* chosen = menu.exec(memo_->mapToGlobal(At));
    if (chosen == copy) {
        memo_->copy();
    } else if (chosen == all) {
        memo_->selectAll();
    } else if (chosen == font && fonts_) {
        TDialogPos pos{fontDlgX_, fontDlgY_};
        const bool ok = ShowFontDlg(*fonts_, this, pos, TKstFont::Trace);
        // The position is kept for the next opening even when the dialog is cancelled; only the
        // font depends on ok.
        fontDlgX_ = pos.X;
        fontDlgY_ = pos.Y;
        if (ok) ApplyTraceFont();
    }
}
