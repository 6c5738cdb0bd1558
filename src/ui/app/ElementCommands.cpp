// The element commands: the tabs, add, copy, rename, delete, previous and next, the
// elements manager and adding the elements of another project file.
#include <algorithm>

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QMenuBar>
#include <QToolBar>

#include "model/record/ElementTexts.h"
#include "model/text/MessageBox.h"

#include "project/ElementNames.h"
#include "project/ProjectFile.h"

#include "ui/controls/MTabControl.h"
#include "ui/controls/SmallControls.h"
#include "ui/platform/QtText.h"
#include "ui/platform/SlotGuard.h"

#include "ui/app/dialogs/AddPosDlg.h"
#include "ui/app/dialogs/TabManeagerDlg.h"
#include "ui/app/TarnworkDlg.h"

// The dialogs of these commands are run through here, so a DialogRunner can answer them in place
// of a modal loop.
int TTarnworkDlg::RunModal(QDialog& Dialog)
{
    return DialogRunner ? DialogRunner(Dialog) : Dialog.exec();
}

// Builds the menu and the matching toolbar buttons, and keeps the three actions whose state
// depends on the element list. tabs_ must exist by now, since its signals are connected at the
// end.
void TTarnworkDlg::BuildElementCommands()
{
    QMenu* menu = new QMenu(QStringLiteral("&Elementy"), this);
    // Goes before the present second menu. With fewer than two menus value(1) is null, and Qt then
    // appends the new one.
    menuBar()->insertMenu(menuBar()->actions().value(1), menu);
    auto* bar = findChild<QToolBar*>(QStringLiteral("ToolBar1"));
    auto add = [&](const char* Name, const char* Button, const char* Caption, auto Handler,
                   const char* Short = nullptr) {
        QAction* a = menu->addAction(QString::fromUtf8(Caption));
        a->setObjectName(QLatin1String(Name));
        connect(a, &QAction::triggered, this, Guarded([this, Handler] { (this->*Handler)(); }));
        if (Button && bar) {
            QAction* b = bar->addAction(QString::fromUtf8(Short ? Short : Caption));
            b->setObjectName(QLatin1String(Button));
            b->setToolTip(QString::fromUtf8(Caption));
            // The button only triggers the menu action, so the handler is connected once and a
            // disabled action blocks both ways in. The next connection copies the enabled state,
            // which lets UpdateElementButtons deal with the menu actions alone.
            connect(b, &QAction::triggered, a, &QAction::trigger);
            connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
        }
        return a;
    };
    if (bar) bar->addSeparator();
    add("Dodajnowyelement1", "ToolButton7", "Dodaj nowy element", &TTarnworkDlg::ToolButton7Click,
        "Dodaj");
    delete_ = add("Usuaktywnyelement1", "ToolButton8", "Usuń aktywny element",
                  &TTarnworkDlg::ToolButton8Click, "Usuń");
    add("Skopiujaktywnyelementjakonowy1", "ToolButton11", "Skopiuj aktywny element jako nowy",
        &TTarnworkDlg::ToolButton11Click, "Kopia");
    menu->addSeparator();
    previous_ = add("Wywietlpoprzednielement1", "ToolButton12", "Wyświetl poprzedni element",
                    &TTarnworkDlg::ToolButton12Click, "◀");
    next_ = add("Wywietlnastpnyelement1", "ToolButton13", "Wyświetl następny element",
                &TTarnworkDlg::ToolButton13Click, "▶");
    menu->addSeparator();
    add("Menaderelementw1", "ToolButton14", "Menadżer elementów",
        &TTarnworkDlg::Menaderelementw1Click, "Elementy");
    // Without a button name the command appears in the menu only.
    add("Dodajelementyzpliku1", nullptr, "Dodaj element(y) z pliku",
        &TTarnworkDlg::Dodajelementyzpliku1Click);

    connect(tabs_, &TMTabControl::currentChanged, this,
            Guarded([this](int i) { TabControl1Change(i); }));
    connect(tabs_, &TMTabControl::DblClick, this, Guarded([this] { TabControl1DblClick(); }));
}

// With three elements and the first one active, delete and next are on and previous is off; with a
// single element all three are off.
void TTarnworkDlg::UpdateElementButtons()
{
    const int count = doc_.ElementCount(), active = doc_.ActiveIndex();
    delete_->setEnabled(count > 1);
    previous_->setEnabled(count >= 2 && active > 0);
    next_->setEnabled(count > 1 && active < count - 1);
}

// Rebuilds tabs, buttons and controls from doc_ as a whole, where the functions below adjust a
// single tab.
void TTarnworkDlg::ElementsReset()
{
    FillElementTabs();
    UpdateElementButtons();
    ElementToControls();
}

void TTarnworkDlg::ElementAppended(int Index)
{
    // Inserting a tab can shift the current index, and the signal would reach TabControl1Change
    // and set another active element in doc_.
    const QSignalBlocker block(tabs_);
    tabs_->insertTab(Index, ToQt(doc_.Elements()[Index].Name.Get()));
}

void TTarnworkDlg::ElementRemoved(int Index)
{
    // Removing the current tab makes a neighbour current; unblocked, that would choose the active
    // element here and not in doc_.
    const QSignalBlocker block(tabs_);
    tabs_->removeTab(Index);
}

void TTarnworkDlg::ElementRenamed(int Index)
{
    tabs_->setTabText(Index, ToQt(doc_.Elements()[Index].Name.Get()));
}

void TTarnworkDlg::ActiveElementChanged()
{
    {
        // doc_ has already chosen the element, so the tab only follows. The block ends before the
        // controls are filled, and the signals work again from there.
        const QSignalBlocker block(tabs_);
        tabs_->setCurrentIndex(doc_.ActiveIndex());
    }
    ElementToControls();
    UpdateElementButtons();
}

// Gives the dialog the names it has to treat as taken and the kinds on offer. When renaming, the
// active element's own name is left out, otherwise keeping it unchanged would count as a
// duplicate.
void TTarnworkDlg::PrepareElementDialog(TAddPosDlg& Dlg, bool Rename)
{
    QStringList names;
    const TTarnList& elements = doc_.Elements();
    for (int i = 0; i < doc_.ElementCount(); ++i)
        if (!Rename || i != doc_.ActiveIndex()) names << ToQt(elements[i].Name.Get());
    Dlg.SetTakenNames(names);
    for (int i = 0; i < tryb1_->count(); ++i) Dlg.KindList()->addItem(tryb1_->itemText(i));
}

void TTarnworkDlg::ToolButton7Click()
{
    TAddPosDlg dlg(this);
    PrepareElementDialog(dlg, false);
    dlg.KindList()->setCurrentIndex(0);
    dlg.KindList()->setEnabled(true);
    // Suggests a name from the count: with three elements it is "Element 4".
    dlg.FName = "Element " + std::to_string(doc_.ElementCount() + 1);
    dlg.FDescription.clear();
    dlg.FNewElement = true;
    dlg.FormShow();
    if (RunModal(dlg) != QDialog::Accepted) return;
    // The kind is found from the entry's text, so the order of the list need not match the kind
    // numbers.
    doc_.AppendNew(KindOfListText(FromQt(dlg.KindList()->currentText())), dlg.FName,
                   dlg.FDescription);
    Recalculate();
}

void TTarnworkDlg::ToolButton11Click()
{
    const TElementRec& active = ActiveElement();
    TAddPosDlg dlg(this);
    PrepareElementDialog(dlg, false);
    dlg.KindList()->setCurrentIndex(ListEntryOfKind(active.Params.Kind));
    // A copy keeps the kind of its source, whose data it carries.
    dlg.KindList()->setEnabled(false);
    dlg.FName = active.Name.Get() + " [kopia]";
    dlg.FDescription = active.Description.Get();
    dlg.FNewElement = true;
    dlg.FormShow();
    if (RunModal(dlg) != QDialog::Accepted) return;
    // The new name and description are set on a separate record, so the source element keeps its
    // own.
    auto copy = std::make_unique<TElementRec>(ActiveElement());
    copy->Name.Set(dlg.FName);
    copy->Description.Set(dlg.FDescription);
    doc_.Append(*copy);
    // The copy shows the copied element's results: it is the same element.
    Recalculate();
}

// Renames the active element. Only its name and description change, so nothing is recalculated.
void TTarnworkDlg::TabControl1DblClick()
{
    TElementRec& active = ActiveElement();
    TAddPosDlg dlg(this);
    PrepareElementDialog(dlg, true);
    dlg.KindList()->setCurrentIndex(ListEntryOfKind(active.Params.Kind));
    dlg.KindList()->setEnabled(false);
    dlg.FName = active.Name.Get();
    dlg.FDescription = active.Description.Get();
    dlg.FNewElement = false;
    dlg.FormShow();
    if (RunModal(dlg) != QDialog::Accepted) return;
    doc_.Rename(doc_.ActiveIndex(), dlg.FName, dlg.FDescription);
}

// Asks before doing anything. Of several elements the active one is removed; a single element is
// set back to its starting data, so the project does not become empty.
void TTarnworkDlg::ToolButton8Click()
{
    if (doc_.ElementCount() > 1) {
        const std::string text =
            "Czy na pewno usunąć element \"" + ActiveElement().Name.Get() + "\" ?";
        if (TaskMessageDlg("Usunąć?", text, mkConfirmation, mbYesNo) == mrYes) {
            doc_.Remove(doc_.ActiveIndex());
            Recalculate();
        }
    } else if (MessageDlg3("Czy ustawić dane jak na początku obliczeń?", mkConfirmation, mbYesNo) ==
               mrYes) {
        doc_.ResetFirstElement();
        Recalculate();
    }
    // Runs after a refusal too, so the buttons match the list whichever way the questions were
    // answered.
    UpdateElementButtons();
}

void TTarnworkDlg::ToolButton12Click()
{
    // The limits are tested here as well as through the disabled action, so a direct call at the
    // first element does nothing.
    if (doc_.ElementCount() < 2 || doc_.ActiveIndex() <= 0) return;
    doc_.SetActive(doc_.ActiveIndex() - 1);
    Recalculate();
}

void TTarnworkDlg::ToolButton13Click()
{
    if (doc_.ElementCount() < 2 || doc_.ActiveIndex() >= doc_.ElementCount() - 1) return;
    doc_.SetActive(doc_.ActiveIndex() + 1);
    Recalculate();
}

void TTarnworkDlg::TabControl1Change(int Index)
{
    // Qt reports -1 when no tab is left. An index equal to the active one needs no work, which
    // saves a needless recalculation.
    if (Index < 0 || Index >= doc_.ElementCount() || Index == doc_.ActiveIndex()) return;
    doc_.SetActive(Index);
    Recalculate();
}

void TTarnworkDlg::Menaderelementw1Click()
{
    TTabManeagerDlg dlg(env_.Settings, this);
    dlg.DialogRunner = DialogRunner;
    dlg.FCount = doc_.ElementCount();
    // The manager edits copies, so cancelling leaves doc_ untouched. ElementCount, not the size of
    // the container, sets how many are handed over.
    dlg.FList.assign(doc_.Elements().begin(), doc_.Elements().begin() + doc_.ElementCount());
    dlg.FormShow();
    if (RunModal(dlg) != QDialog::Accepted) return;
    doc_.ReplaceElements(std::move(dlg.FList), dlg.FCount, dlg.FActive);
    Recalculate();
}

void TTarnworkDlg::Dodajelementyzpliku1Click()
{
    std::string name;
    if (OpenFileNameChooser) {
        name = OpenFileNameChooser();
    } else {
        TMOpenDialog dlg(this);
        dlg.setWindowTitle(QStringLiteral("Dodaj element(y) z pliku"));
        dlg.setDirectory(ToQt(dialogDir_));
        dlg.setNameFilter(QStringLiteral("Pliki programu Lumora (*.tmbd)"));
        if (dlg.Execute() && !dlg.selectedFiles().isEmpty())
            name = FromQt(dlg.selectedFiles().first());
    }
    // An empty name means that no file was chosen.
    if (name.empty()) return;
    std::vector<std::string> comments;
    TTarnList read;
    // A failed or empty read leaves the project as it was. The file's comments are read because
    // the loader returns them, but are not taken over.
    if (!LoadProjectFile(comments, name, read) || read.empty()) return;
    // The first record states how many elements the file has, limited to what was really read: 5
    // stated with 3 records gives 3, and 0 gives 1. The test above guarantees at least one record,
    // which clamp needs for a valid range.
    const int count = std::clamp<int>(read[0].ElementCount, 1, static_cast<int>(read.size()));
    std::vector<std::string> taken, names;
    for (int i = 0; i < doc_.ElementCount(); ++i) taken.push_back(doc_.Elements()[i].Name.Get());
    for (int i = 0; i < count; ++i) names.push_back(read[i].Name.Get());
    // Every element of the file goes after the last one; a name the project has already
    // gets a number, so that every tab stays distinct.
    names = NumberAddedNames(taken, names);
    TTarnList added;
    for (int i = 0; i < count; ++i) {
        TElementRec e = read[i];
        e.Params.DoubleSection = 0;
        e.Name.Set(names[static_cast<std::size_t>(i)]);
        added.push_back(e);
    }
    // Handed over in one call after all names are settled, so a single recalculation is enough.
    doc_.AppendElements(std::move(added));
    Recalculate();
}
