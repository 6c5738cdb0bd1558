// The element commands: the tabs, add, copy, rename, delete, previous and next, the
// elements manager and adding the elements of another project file.
#include <algorithm>

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QMenuBar>
#include <QTabBar>
#include <QToolBar>

#include "model/record/ElementTexts.h"
#include "model/text/MessageBox.h"

#include "project/ElementDefaults.h"
#include "project/ElementNames.h"
#include "project/ProjectFile.h"

#include "ui/controls/MTabControl.h"
#include "ui/controls/SmallControls.h"
#include "ui/platform/QtText.h"
#include "ui/platform/SlotGuard.h"

#include "ui/app/dialogs/AddPosDlg.h"
#include "ui/app/dialogs/TabManeagerDlg.h"
#include "ui/app/TarnworkDlg.h"

int TTarnworkDlg::RunModal(QDialog& Dialog)
{
    return DialogRunner ? DialogRunner(Dialog) : Dialog.exec();
}

void TTarnworkDlg::BuildElementCommands()
{
    QMenu* menu = new QMenu(QStringLiteral("&Elementy"), this);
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
    add("Dodajelementyzpliku1", nullptr, "Dodaj element(y) z pliku",
        &TTarnworkDlg::Dodajelementyzpliku1Click);

    connect(tabs_, &QTabBar::currentChanged, this,
            Guarded([this](int i) { TabControl1Change(i); }));
    connect(static_cast<TMTabControl*>(tabs_), &TMTabControl::DblClick, this,
            Guarded([this] { TabControl1DblClick(); }));
}

void TTarnworkDlg::UpdateElementButtons()
{
    delete_->setEnabled(FElementCount > 1);
    previous_->setEnabled(FElementCount >= 2 && FActiveElement > 0);
    next_->setEnabled(FElementCount > 1 && FActiveElement < FElementCount - 1);
}

void TTarnworkDlg::PrepareElementDialog(TAddPosDlg& Dlg, bool Rename)
{
    QStringList names;
    for (int i = 0; i < FElementCount; ++i)
        if (!Rename || i != FActiveElement) names << ToQt(FElements[i].Name.Get());
    Dlg.SetTakenNames(names);
    for (int i = 0; i < tryb1_->count(); ++i) Dlg.KindList()->addItem(tryb1_->itemText(i));
}

void TTarnworkDlg::ShowActiveElement(bool Calculate)
{
    {
        const QSignalBlocker block(tabs_);
        tabs_->setCurrentIndex(FActiveElement);
    }
    ElementToControls();
    UpdateElementButtons();
    FModified = true;
    if (Calculate) Recalculate();
}

void TTarnworkDlg::ToolButton7Click()
{
    TAddPosDlg dlg(this);
    PrepareElementDialog(dlg, false);
    dlg.KindList()->setCurrentIndex(0);
    dlg.KindList()->setEnabled(true);
    dlg.FName = "Element " + std::to_string(FElementCount + 1);
    dlg.FDescription.clear();
    dlg.FNewElement = true;
    dlg.FormShow();
    if (RunModal(dlg) != QDialog::Accepted) return;
    const int index = FElementCount;
    FElements.resize(static_cast<std::size_t>(index) + 1);
    TElementRec& e = FElements[index];
    SetElementDefaults(env_.Settings, e);
    e.Params.Kind = KindOfListText(FromQt(dlg.KindList()->currentText()));
    e.Name.Set(dlg.FName);
    e.Description.Set(dlg.FDescription);
    FElementCount = index + 1;
    FActiveElement = index;
    {
        const QSignalBlocker block(tabs_);
        tabs_->addTab(ToQt(e.Name.Get()));
    }
    ShowActiveElement(true);
}

void TTarnworkDlg::ToolButton11Click()
{
    const TElementRec& active = ActiveElement();
    TAddPosDlg dlg(this);
    PrepareElementDialog(dlg, false);
    dlg.KindList()->setCurrentIndex(ListEntryOfKind(active.Params.Kind));
    dlg.KindList()->setEnabled(false);
    dlg.FName = active.Name.Get() + " [kopia]";
    dlg.FDescription = active.Description.Get();
    dlg.FNewElement = true;
    dlg.FormShow();
    if (RunModal(dlg) != QDialog::Accepted) return;
    const int index = FElementCount;
    const TElementRec copy = ActiveElement();
    FElements.resize(static_cast<std::size_t>(index) + 1);
    FElements[index] = copy;
    FElements[index].Name.Set(dlg.FName);
    FElements[index].Description.Set(dlg.FDescription);
    FElementCount = index + 1;
    FActiveElement = index;
    {
        const QSignalBlocker block(tabs_);
        tabs_->addTab(ToQt(FElements[index].Name.Get()));
    }
    // The copy shows the copied element's results: it is the same element.
    ShowActiveElement(true);
}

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
    active.Name.Set(dlg.FName);
    active.Description.Set(dlg.FDescription);
    tabs_->setTabText(FActiveElement, ToQt(active.Name.Get()));
    FModified = true;
}

void TTarnworkDlg::ToolButton8Click()
{
    if (FElementCount > 1) {
        const std::string text =
            "Czy na pewno usunąć element \"" + ActiveElement().Name.Get() + "\" ?";
        if (TaskMessageDlg("Usunąć?", text, mkConfirmation, mbYesNo) == mrYes) {
            const TParametryWydruku print = FElements[0].PrintParams;
            for (int i = FActiveElement; i < FElementCount - 1; ++i)
                FElements[i] = FElements[i + 1];
            FElements[0].PrintParams = print;
            {
                const QSignalBlocker block(tabs_);
                tabs_->removeTab(FActiveElement);
            }
            --FElementCount;
            if (FActiveElement > FElementCount - 1) FActiveElement = FElementCount - 1;
            ShowActiveElement(true);
        }
    } else if (MessageDlg3("Czy ustawić dane jak na początku obliczeń?", mkConfirmation, mbYesNo) ==
               mrYes) {
        SetElementDefaults(env_.Settings, FElements[0]);
        tabs_->setTabText(0, ToQt(FElements[0].Name.Get()));
        ShowActiveElement(true);
    }
    UpdateElementButtons();
}

void TTarnworkDlg::ToolButton12Click()
{
    if (FElementCount < 2 || FActiveElement <= 0) return;
    --FActiveElement;
    ShowActiveElement(true);
}

void TTarnworkDlg::ToolButton13Click()
{
    if (FElementCount < 2 || FActiveElement >= FElementCount - 1) return;
    ++FActiveElement;
    ShowActiveElement(true);
}

void TTarnworkDlg::TabControl1Change(int Index)
{
    if (Index < 0 || Index >= FElementCount || Index == FActiveElement) return;
    FActiveElement = Index;
    ShowActiveElement(true);
}

void TTarnworkDlg::Menaderelementw1Click()
{
    TTabManeagerDlg dlg(env_.Settings, this);
    dlg.DialogRunner = DialogRunner;
    dlg.FCount = FElementCount;
    dlg.FList.assign(FElements.begin(), FElements.begin() + FElementCount);
    dlg.FormShow();
    if (RunModal(dlg) != QDialog::Accepted) return;
    FElementCount = std::max(1, dlg.FCount);
    FElements = std::move(dlg.FList);
    FElements.resize(static_cast<std::size_t>(FElementCount));
    FActiveElement = std::clamp(dlg.FActive, 0, FElementCount - 1);
    FillElementTabs();
    ShowActiveElement(true);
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
    if (name.empty()) return;
    std::vector<std::string> comments;
    TTarnList read;
    if (!LoadProjectFile(comments, name, read) || read.empty()) return;
    const int count = std::clamp<int>(read[0].ElementCount, 1, static_cast<int>(read.size()));
    FElements.resize(static_cast<std::size_t>(FElementCount));
    std::vector<std::string> taken, added;
    for (int i = 0; i < FElementCount; ++i) taken.push_back(FElements[i].Name.Get());
    for (int i = 0; i < count; ++i) added.push_back(read[i].Name.Get());
    // Every element of the file goes after the last one; a name the project has already
    // gets a number, so that every tab stays distinct.
    const std::vector<std::string> names = NumberAddedNames(taken, added);
    for (int i = 0; i < count; ++i) {
        TElementRec e = read[i];
        e.Params.DoubleSection = 0;
        e.Name.Set(names[static_cast<std::size_t>(i)]);
        FElements.push_back(e);
    }
    FActiveElement = FElementCount;
    FElementCount += count;
    FillElementTabs();
    ShowActiveElement(true);
}
