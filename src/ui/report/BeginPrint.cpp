/*
 * Builds two modal dialogs that edit print parameters: a main one with tabs for header and
 * printer, print range and comment, and a nested one for eight drawing sizes. The caller fills the
 * public fields before exec(); showEvent then runs FormShow, which copies them into the widgets.
 * Ticks in the range tree go into FPrintParams at once, while the header fields and comment
 * placement are taken by OKBtnClick on OK, "Zamknij" or preview. Both dialogs share one
 * SettingsStore, and the printer controls act directly on the shared CurrentPrinter().
 */
#include "ui/report/BeginPrint.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/text/MessageBox.h"

#include "ui/report/WydrukCalc.h"

#include "project/Settings.h"
#include "ui/project/HelpTopics.h"

#include "ui/platform/QtText.h"

namespace {

// Enter moves the focus to the next control (not in the comment, where it breaks the line).
bool EnterToNext(const QDialog& D, const QKeyEvent* E)
{
    // Return on the main keyboard and Enter on the keypad are two different key codes in Qt, so
    // both are tested.
    if (E->key() != Qt::Key_Return && E->key() != Qt::Key_Enter) return false;
    return !qobject_cast<QPlainTextEdit*>(D.focusWidget());
}

// Converts to UTF-8, so one Polish letter can take two bytes in the result.
std::string S(const QString& Q) { return Q.toStdString(); }

// The cut counts QString characters and is made before the conversion to UTF-8.
std::string Cut255(const QString& Text) { return S(Text.left(255)); }

// One row of the range tree. Option is a one-based number whose flag lies in
// FPrintParams.Flags[Option - 1]; -1 marks a heading, which has no flag and no check box.
struct TTreeRow {
    int Level;
    bool Radio;
    int Option; // -1 none
    const char* Caption;
};
// Rows in display order. BuildTree hangs a level 1 row under the last level 0 row before it, so
// the table must start with a heading. Options 4 and 5 must stay alone under theirs, because
// TreeChecked unticks all siblings of the ticked one.
constexpr TTreeRow kRows[] = {
    {0, false, -1, "ELEMENTY"},      {1, true, 4, "Wszystkie elementy"},
    {1, true, 5, "Aktywny element"}, {0, false, -1, "ZAKRES"},
    {1, false, 6, "Nazwa elementu"}, {1, false, 1, "Dane"},
    {1, false, 3, "Rysunek"},        {1, false, 2, "Wyniki"},
};
// Item data role that carries TTreeRow::Option, so TreeChecked and TakeTree find the flag without
// relying on row positions or captions.
constexpr int kOptionRole = Qt::UserRole + 1;

QPushButton* Button(QWidget* Parent, const char* Name, const QString& Caption)
{
    // Return on a focused button presses it; elsewhere Enter moves on.
    auto* b = new QPushButton(Caption, Parent);
    b->setObjectName(QString::fromLatin1(Name));
    b->setAutoDefault(true);
    return b;
}

} // namespace

// ---- TBeginPrintAdv ----

TBeginPrintAdv::TBeginPrintAdv(SettingsStore& Store, QWidget* Parent)
    : QDialog(Parent), store_(Store)
{
    setObjectName(QStringLiteral("BeginPrintAdv"));
    setWindowTitle(QStringLiteral("Zaawansowane opcje konfiguracji wydruku"));
    auto* box = new QGroupBox(QStringLiteral(" Wymiary rysunku dla opcji "), this);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QStringLiteral("Nazwa opcji"), box), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Szerokość [cm]"), box), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Wysokość [cm]"), box), 0, 2);
    static const char* const kLabels[8] = {"Wymiarowanie przekroju ",
                                           "Łata ",
                                           "Krokiew ",
                                           "Krokiew narożna/koszowa ",
                                           "Płatew",
                                           "Belka ",
                                           "Słup ",
                                           "Nośność łączników trzpieniowych "};
    // One index ties together the label, the two edits and FLayout.Pairs[i], so the order of
    // kLabels must follow that of Pairs. Object names count from one: row 0 holds WymRys1_x1 and
    // WymRys1_y1.
    for (int i = 0; i < 8; ++i) {
        grid->addWidget(new QLabel(QString::fromUtf8(kLabels[i]), box), i + 1, 0);
        for (int k = 0; k < 2; ++k) {
            auto* e = new QDoubleSpinBox(box);
            e->setObjectName(QStringLiteral("WymRys") + QString::number(i + 1) +
                             (k == 0 ? QStringLiteral("_x1") : QStringLiteral("_y1")));
            // setValue clamps to this range, so a stored size of 25 cm is shown as 20.0 and OK
            // then stores 20.0.
            e->setRange(3.0, 20.0);
            e->setSingleStep(0.1);
            e->setDecimals(1);
            grid->addWidget(e, i + 1, k + 1);
            (k == 0 ? x_ : y_)[i] = e;
        }
    }
    auto* ok = Button(this, "BitBtn1", QStringLiteral("OK"));
    auto* cancel = Button(this, "BitBtn6", QStringLiteral("Anuluj"));
    auto* help = Button(this, "BitBtn3", QStringLiteral("Pomoc"));
    auto* defaults = Button(this, "BitBtn2", QStringLiteral("Domyślnie..."));
    defaults->setToolTip(QStringLiteral("Ustaw obecne wartości jako domyślne"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(defaults);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto* v = new QVBoxLayout(this);
    v->addWidget(box);
    v->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(defaults, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(help, &QPushButton::clicked, this,
            [this] { ShowHelpTopic(this, "wydruk_zaawansowane"); });
}

// Reloads the edits from FLayout at showing, so the caller must set FLayout before exec(). This
// lets one dialog object be used again and drops edits left from a cancelled run.
void TBeginPrintAdv::showEvent(QShowEvent* E)
{
    FormShow();
    QDialog::showEvent(E);
}

// An Enter handled here is kept from QDialog, whose own handler would press the default button and
// could close the window.
void TBeginPrintAdv::keyPressEvent(QKeyEvent* E)
{
    if (EnterToNext(*this, E))
        focusNextChild();
    else
        QDialog::keyPressEvent(E);
}

void TBeginPrintAdv::FormShow()
{
    for (int i = 0; i < 8; ++i) {
        x_[i]->setValue(FLayout.Pairs[i].Width);
        y_[i]->setValue(FLayout.Pairs[i].Height);
    }
}

// Copies the edits into FLayout. Called on OK and when defaults are saved, so plain typing
// followed by "Anuluj" leaves FLayout as it was.
void TBeginPrintAdv::StoreEdits()
{
    for (int i = 0; i < 8; ++i) {
        FLayout.Pairs[i].Width = x_[i]->value();
        FLayout.Pairs[i].Height = y_[i]->value();
    }
}

void TBeginPrintAdv::BitBtn1Click()
{
    StoreEdits();
    accept();
}

// Saves the sizes as defaults for new projects after a question; an answer other than Yes changes
// nothing. The dialog stays open, and a later "Anuluj" does not take the saved defaults back,
// though Button2Click then ignores FLayout for the current parameters.
void TBeginPrintAdv::BitBtn2Click()
{
    const std::string text = "Czy chcesz zmienić ustawienia programu tak, aby nowe\r"
                             "projekty otrzymały domyślne wartości rozmiarów rysunku takie\r"
                             "jak są ustawione obecnie?";
    if (MessageDlg3(text, mkConfirmation, mbYesNo) != mrYes) return;
    StoreEdits();
    WriteDrawingLayout(store_, "Software\\Brenlow\\Tarnik", FLayout);
}

// ---- TBeginPrint2 ----

TBeginPrint2::TBeginPrint2(ReroraLibrary& Lib, SettingsStore& Store, QWidget* Parent)
    : QDialog(Parent), lib_(Lib), store_(Store)
{
    setObjectName(QStringLiteral("BeginPrint2"));
    // One advanced dialog serves the whole life of this window, as its child; Button2Click hands
    // it the current sizes before each run.
    adv_ = new TBeginPrintAdv(Store, this);
    std::fill(std::begin(FPrintParams.Flags), std::end(FPrintParams.Flags), 0);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("PageControl1"));

    // "Nagłówek / Drukarka"
    auto* page1 = new QWidget;
    auto* header = new QGroupBox(QStringLiteral(" Nagłówek "), page1);
    auto* form = new QFormLayout(header);
    // Adds one caption and text edit to the header form. Label, when given, receives the caption
    // widget, so that ApplyHeaderVisibility can hide it together with its edit.
    const auto edit = [&](const char* Name, const QString& Caption, QLabel** Label = nullptr) {
        auto* e = new QLineEdit(header);
        e->setObjectName(QString::fromLatin1(Name));
        // The same limit as in Cut255, so typed text is not shortened when it is taken over.
        e->setMaxLength(255);
        auto* l = new QLabel(Caption, header);
        form->addRow(l, e);
        if (Label) *Label = l;
        return e;
    };
    autor_ = edit("autor1", QStringLiteral("Autor:"));
    tytul_ = edit("tytul1", QStringLiteral("Tytuł: "));
    obiekt_ = edit("obiekt1", QStringLiteral("Obiekt:"), &obiektLabel_);
    nr_ = edit("nr_projektu1", QStringLiteral("Nr projektu:"), &nrLabel_);
    const auto spin = [&](const char* Name, const QString& Caption, QLabel** Label = nullptr) {
        auto* e = new QSpinBox(header);
        e->setObjectName(QString::fromLatin1(Name));
        // FormShow clamps the stored numbers to these same limits. The two must agree, or a spin
        // box would differ from the remembered value and OKBtnClick would report a change the user
        // never made.
        e->setRange(1, 1000);
        auto* l = new QLabel(Caption, header);
        form->addRow(l, e);
        if (Label) *Label = l;
        return e;
    };
    ilStr_ = spin("il_str1", QStringLiteral("Ilość stron w projekcie"), &ilStrLabel_);
    str_ = spin("str1", QStringLiteral("Zacznij numerować od strony:"));
    auto* printer = new QGroupBox(QStringLiteral(" Drukarka "), page1);
    auto* ph = new QHBoxLayout(printer);
    ph->addWidget(new QLabel(QStringLiteral("Nazwa drukarki:"), printer));
    printers_ = new QComboBox(printer);
    printers_->setObjectName(QStringLiteral("ComboBox1"));
    // The list shows the part before " on ", while the full name is kept as item data for
    // setPrinterName. For example "Laser on Port1" appears as "Laser".
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        printers_->addItem(name.section(QStringLiteral(" on "), 0, 0), name);
    if (printers_->count() > 0) {
        const QString current = CurrentPrinter().printerName();
        // findData gives -1 when the current printer is not in the list; max turns that into the
        // first entry.
        printers_->setCurrentIndex(std::max(0, printers_->findData(current)));
    }
    ph->addWidget(printers_, 1);
    auto* properties = Button(printer, "BitBtn1", QStringLiteral("Właściwości"));
    properties->setEnabled(printers_->count() > 0);
    ph->addWidget(properties);
    // Choosing an entry makes it the current printer; "Właściwości" edits its page.
    connect(printers_, &QComboBox::currentIndexChanged, this, [this](int I) {
        // The index is -1 when nothing is selected, and then the printer is left alone. The choice
        // takes effect at once, and "Anuluj" does not undo it.
        if (I >= 0) CurrentPrinter().setPrinterName(printers_->itemData(I).toString());
    });
    connect(properties, &QPushButton::clicked, this, [this] {
        QPageSetupDialog dlg(&CurrentPrinter(), this);
        dlg.exec();
    });
    auto* v1 = new QVBoxLayout(page1);
    v1->addWidget(header);
    v1->addWidget(printer);
    v1->addStretch();
    tabs_->addTab(page1, QStringLiteral("Nagłówek / Drukarka"));

    // "Konfiguracja wydruku"
    auto* page2 = new QWidget;
    tree_ = new QTreeWidget(page2);
    tree_->setObjectName(QStringLiteral("VirtualStringTree1"));
    tree_->setHeaderHidden(true);
    tree_->setToolTip(QStringLiteral("Zakres wydruku"));
    auto* adv = Button(page2, "Button2", QStringLiteral("Opcje zaawansowane"));
    auto* v2 = new QVBoxLayout(page2);
    v2->addWidget(tree_);
    v2->addWidget(adv, 0, Qt::AlignRight);
    tabs_->addTab(page2, QStringLiteral("Konfiguracja wydruku"));

    // "Komentarz"
    auto* page3 = new QWidget;
    auto* place = new QGroupBox(QStringLiteral(" Położenie "), page3);
    auto* pv = new QVBoxLayout(place);
    const auto radio = [&](const char* Name, const QString& Caption) {
        auto* r = new QRadioButton(Caption, place);
        r->setObjectName(QString::fromLatin1(Name));
        pv->addWidget(r);
        return r;
    };
    none_ = radio("none1", QStringLiteral("nie drukuj"));
    before_ = radio("before1", QStringLiteral("wstaw przed wydrukiem"));
    after_ = radio("after1", QStringLiteral("wstaw po wydruku"));
    // The three radio buttons share one parent, so Qt keeps them exclusive. This is the state
    // until FormShow sets the stored placement.
    none_->setChecked(true);
    auto* text = new QGroupBox(QStringLiteral(" Treść komentarza "), page3);
    memo_ = new QPlainTextEdit(text);
    memo_->setObjectName(QStringLiteral("Memo1"));
    // Enter breaks the line in the comment, so Tab is left as the key that moves the focus out.
    memo_->setTabChangesFocus(true);
    (new QVBoxLayout(text))->addWidget(memo_);
    auto* v3 = new QVBoxLayout(page3);
    v3->addWidget(place);
    v3->addWidget(text, 1);
    tabs_->addTab(page3, QStringLiteral("Komentarz"));

    auto* ok = Button(this, "OKBtn", QStringLiteral("OK"));
    ok->setDefault(true);
    auto* cancel = Button(this, "CancelBtn", QStringLiteral("Anuluj"));
    auto* help = Button(this, "BitBtn3", QStringLiteral("Pomoc"));
    button3_ = Button(this, "Button3", QStringLiteral("Ustawienia"));
    auto* close = Button(this, "Button4", QStringLiteral("Zamknij"));
    button5_ = Button(this, "Button5", QStringLiteral("Podgląd"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(button3_);
    buttons->addWidget(button5_);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(close);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto* v = new QVBoxLayout(this);
    v->addWidget(tabs_);
    v->addLayout(buttons);

    // OKBtnClick must come before the dialog ends, since the caller reads FPrintParams as soon as
    // exec() returns.
    connect(ok, &QPushButton::clicked, this, [this] {
        OKBtnClick();
        accept();
    });
    // Stores the edits just as OK does, but ends with kZamknijResult, which lets the caller keep
    // the parameters without printing.
    connect(close, &QPushButton::clicked, this, [this] {
        OKBtnClick();
        done(kZamknijResult);
    });
    // Cancelling does not restore FPrintParams: ticks in the tree have already changed Flags and
    // perhaps FChanged. The caller must therefore drop both after Rejected.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(button3_, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(adv, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(button5_, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(help, &QPushButton::clicked, this,
            [this] { ShowHelpTopic(this, FMode == 1 ? "wstawianie" : "wydruk"); });
    // itemChanged also fires for changes made by code, which is why BuildTree and TreeChecked
    // raise building_.
    connect(tree_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* I) { TreeChecked(I); });
}

// Joins the lines with newlines; Comment() splits them the same way, so a trailing empty line
// survives: "a", "" becomes "a\n" and comes back as two lines.
void TBeginPrint2::SetComment(const std::vector<std::string>& Lines)
{
    QStringList l;
    for (const std::string& s : Lines) l << ToQt(s);
    memo_->setPlainText(l.join(QLatin1Char('\n')));
}

std::vector<std::string> TBeginPrint2::Comment() const
{
    std::vector<std::string> out;
    const QString t = memo_->toPlainText();
    // split would give one empty string for an empty text; the early return makes an empty comment
    // a list without lines.
    if (t.isEmpty()) return out;
    for (const QString& s : t.split(QLatin1Char('\n'))) out.push_back(S(s));
    return out;
}

void TBeginPrint2::showEvent(QShowEvent* E)
{
    FormShow();
    QDialog::showEvent(E);
}

void TBeginPrint2::keyPressEvent(QKeyEvent* E)
{
    if (EnterToNext(*this, E))
        focusNextChild();
    else
        QDialog::keyPressEvent(E);
}

// Loads the dialog from FPrintParams, FMode and the stored settings. Mode 0 is printing; other
// values leave just the configuration tab, hide the preview button and change the title.
void TBeginPrint2::FormShow()
{
    const bool print = FMode == 0;
    setWindowTitle(print ? QStringLiteral("Drukuj") : QStringLiteral("Wstaw do edytora"));
    tabs_->setTabVisible(0, print);
    tabs_->setTabVisible(2, print);
    button5_->setVisible(print);
    if (print) tabs_->setCurrentIndex(1);
    button3_->setToolTip(print ? QStringLiteral("Globalne ustawienia wydruku")
                               : QStringLiteral("Ustawienia parametrów notki obliczeniowej"));
    // Must come before ApplyHeaderVisibility, which reads header_.
    ReadPrintSettings(store_, header_);
    // The shown values are remembered so that OKBtnClick can tell whether the user edited them.
    // They are taken after clamping: a stored first page of 0 is shown and remembered as 1, which
    // does not count as an edit.
    shownAuthor_ = FPrintParams.Author.Get();
    shownTitle_ = FPrintParams.Title.Get();
    shownFirst_ = std::clamp<int>(FPrintParams.FirstPage, 1, 1000);
    shownCount_ = std::clamp<int>(FPrintParams.PageCount, 1, 1000);
    autor_->setText(ToQt(shownAuthor_));
    tytul_->setText(ToQt(shownTitle_));
    obiekt_->setText(ToQt(FPrintParams.Object.Get()));
    nr_->setText(ToQt(FPrintParams.ProjectNumber.Get()));
    str_->setValue(shownFirst_);
    ilStr_->setValue(shownCount_);
    // 1 is before, 2 is after, and other values mean no comment is printed. OKBtnClick writes the
    // same codes back.
    const int place = FPrintParams.CommentPlacement;
    (place == 1 ? before_ : place == 2 ? after_ : none_)->setChecked(true);
    ApplyHeaderVisibility();
    BuildTree();
}

// Shows or hides the optional header fields by the settings in header_. Hidden edits keep their
// text, and OKBtnClick still writes it back, so switching a field off does not erase its stored
// value.
void TBeginPrint2::ApplyHeaderVisibility()
{
    obiekt_->setVisible(header_.Options.ShowObjectInfo);
    obiektLabel_->setVisible(header_.Options.ShowObjectInfo);
    nr_->setVisible(header_.Options.ShowNumberInfo);
    nrLabel_->setVisible(header_.Options.ShowNumberInfo);
    ilStr_->setVisible(header_.Options.ShowTotalPageNumber);
    ilStrLabel_->setVisible(header_.Options.ShowTotalPageNumber);
}

void TBeginPrint2::BuildTree()
{
    // Filling an item fires itemChanged. Without this flag, setData for option 4 would already run
    // TreeChecked, which would tick the row and write Flags[3] = 1 before the stored value is read
    // below.
    building_ = true;
    tree_->clear();
    QTreeWidgetItem* root = nullptr;
    for (const TTreeRow& r : kRows) {
        QTreeWidgetItem* item =
            r.Level == 0 ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(root);
        // Remembered as the parent of the level 1 rows that follow.
        if (r.Level == 0) root = item;
        item->setText(0, QString::fromUtf8(r.Caption));
        item->setData(0, kOptionRole, r.Option);
        // Headings carry -1 and get no check state, so no box is drawn for them. "Dane", option 1,
        // shows Flags[0].
        if (r.Option > 0) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, FPrintParams.Flags[r.Option - 1] ? Qt::Checked : Qt::Unchecked);
        }
    }
    tree_->expandAll();
    building_ = false;
}

void TBeginPrint2::TreeChecked(QTreeWidgetItem* Item)
{
    if (building_) return;
    // The setCheckState calls below fire itemChanged again; the flag stops this method from
    // calling itself.
    building_ = true;
    const int option = Item->data(0, kOptionRole).toInt();
    // "Wszystkie elementy" and "Aktywny element" are one choice.
    if ((option == 4 || option == 5)) {
        QTreeWidgetItem* parent = Item->parent();
        if (Item->checkState(0) != Qt::Checked) {
            // Unticking the chosen row ticks it again, so one of the two stays chosen. To switch,
            // the user ticks the other: ticking option 5 clears option 4, and TakeTree then stores
            // Flags[4] = 1 and Flags[3] = 0.
            Item->setCheckState(0, Qt::Checked);
        } else {
            for (int i = 0; parent && i < parent->childCount(); ++i)
                if (parent->child(i) != Item) parent->child(i)->setCheckState(0, Qt::Unchecked);
        }
    }
    building_ = false;
    TakeTree();
}

// Copies the ticks into Flags and raises FChanged on a real difference. It never clears FChanged,
// so a value set by the caller survives.
void TBeginPrint2::TakeTree()
{
    for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
        const int option = (*it)->data(0, kOptionRole).toInt();
        // Headings have no flag to index, and hidden rows keep their stored value.
        if (option <= 0 || (*it)->isHidden()) continue;
        const std::uint8_t v = (*it)->checkState(0) == Qt::Checked ? 1 : 0;
        if (FPrintParams.Flags[option - 1] != v) {
            FPrintParams.Flags[option - 1] = v;
            FChanged = true;
        }
    }
}

// Takes the widgets over into FPrintParams without closing the dialog, so OK, "Zamknij" and the
// preview can share it. The comment text is not part of this; the caller fetches it with
// Comment().
void TBeginPrint2::OKBtnClick()
{
    TakeTree();
    FPrintParams.Author.Set(Cut255(autor_->text()));
    FPrintParams.Title.Set(Cut255(tytul_->text()));
    FPrintParams.Object.Set(Cut255(obiekt_->text()));
    FPrintParams.ProjectNumber.Set(Cut255(nr_->text()));
    // The spin box limits of 1 to 1000 make the narrowing to 16 bits lossless.
    FPrintParams.FirstPage = static_cast<std::int16_t>(str_->value());
    // The page count is taken back too, so the header shows what the user entered.
    FPrintParams.PageCount = static_cast<std::int16_t>(ilStr_->value());
    FPrintParams.CommentPlacement = before_->isChecked() ? 1 : after_->isChecked() ? 2 : 0;
    // Compares with the values remembered by FormShow, because FPrintParams has just been
    // overwritten and can no longer show a difference.
    if (!FChanged && (S(autor_->text()) != shownAuthor_ || S(tytul_->text()) != shownTitle_ ||
                      str_->value() != shownFirst_ || ilStr_->value() != shownCount_))
        FChanged = true;
}

// Opens the settings that fit the mode: word processor insertion for 1 and 2, printing otherwise.
// After accepted printing settings just the header options are read again; running FormShow
// instead would throw away what the user has typed.
void TBeginPrint2::Button3Click()
{
    if (FMode == 1 || FMode == 2) {
        ShowWordInsertSettings(lib_, this, wordDlgPos_);
        return;
    }
    if (ShowPrintingSettings(lib_, this, printDlgPos_)) {
        ReadPrintSettings(store_, header_);
        ApplyHeaderVisibility();
    }
}

void TBeginPrint2::Button2Click()
{
    // The advanced dialog works on a copy, which is taken back on OK alone.
    adv_->FLayout = FPrintParams.Layout;
    if (adv_->exec() == QDialog::Accepted) FPrintParams.Layout = adv_->FLayout;
}

// The edits are stored first, so the preview shows what is on the screen. When OnPreview returns
// true the dialog ends as if OK had been pressed; when it returns false, or no handler is set, the
// dialog stays open.
void TBeginPrint2::Button5Click()
{
    OKBtnClick();
    if (OnPreview && OnPreview(FPrintParams)) {
        accept();
    }
}
