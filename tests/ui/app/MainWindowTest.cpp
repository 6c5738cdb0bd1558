// The main window driven by object name, as a user drives it.
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

#include "project/Settings.h"

#include "ui/controls/RealEdit.h"

#include "ui/app/Panes.h"

#include "AppFixture.h"

namespace {

// Checks the main window from outside: controls are found by name and operated, then captions,
// pages, message boxes and the element record are compared. A table with one row per list entry
// feeds a parameterized test of what each kind shows; the other tests run on the plain fixture. A
// direct write to the element tells the window nothing, so tests that need it shown or calculated
// call ElementToControls() or Recalculate() themselves. Message boxes get prepared answers, and
// the settings live outside the window, so it can be dropped and made again within a test.
struct KindCase {
    const char* Name;
    // The position in the list, not the stored kind: the two part at entry 6, which stores 9, and
    // entry 7, which stores 8.
    int ListIndex;
    const char* Caption;
    // Expected page index in Notebook11, Notebook4 and Notebook12; -1 means the kind leaves the
    // notebook on the page it had.
    int Nb11, Nb4, Nb12;
    std::array<bool, 7> Tabs; // Przekrój, Drewno, Geometria, Obciążenia, Łącznik, Char., Warunki
};

// The kind list in its order 0, 1, 2, 3, 4, 5, 9, 8 with what each kind shows; the section
// design's caption is its default check kind "Zginanie"; the hip rafter starts as "narożna".
const KindCase kKinds[] = {
    {"Section", 0, " Zginanie - wyniki: ", 0, 0, 0, {1, 1, 0, 1, 0, 0, 0}},
    {"Battens", 1, " Łata - wyniki: ", 1, 1, 1, {1, 1, 1, 1, 0, 0, 0}},
    {"Rafter", 2, " Krokiew - wyniki: ", 1, 2, 2, {1, 1, 1, 1, 0, 0, 0}},
    {"Hip", 3, " Krokiew narożna - wyniki: ", 1, 3, 3, {1, 1, 1, 1, 0, 0, 0}},
    {"Purlin", 4, " Płatew - wyniki: ", 1, 4, 4, {1, 1, 1, 1, 0, 0, 0}},
    {"Beam", 5, " Belka - wyniki: ", 1, 6, 6, {1, 1, 1, 1, 0, 0, 0}},
    {"Column", 6, " Słup - wyniki: ", 0, 7, 8, {1, 1, 1, 1, 0, 0, 0}},
    {"Fastener", 7, " Nośność łączników trzpieniowych ", -1, -1, -1, {0, 0, 0, 0, 1, 1, 1}},
};

// The unnamed namespace keeps this class apart from the KindPages of KindPagesTest.cpp, and the
// EveryKind prefix of the parameterized suite keeps the test names apart.
class KindPages : public AppFixture, public ::testing::WithParamInterface<KindCase> {};

} // namespace

TEST_F(AppFixture, KindListHoldsTheOfferedKindsInOrder)
{
    auto* tryb = Find<QComboBox>("tryb1");
    ASSERT_NE(tryb, nullptr);
    // The leading blanks are part of the entries. Comparing whole lists also catches an extra,
    // missing or moved entry, which would shift the indices the other tests select by.
    const QStringList expected = {" Wymiarowanie przekroju",
                                  " Łata",
                                  " Krokiew",
                                  " Krokiew narożna/koszowa",
                                  " Płatew",
                                  " Belka",
                                  " Słup",
                                  " Nośność łączników trzpieniowych"};
    QStringList items;
    for (int i = 0; i < tryb->count(); ++i) items << tryb->itemText(i);
    EXPECT_EQ(items, expected);
    EXPECT_EQ(tryb->currentIndex(), 0);
}

TEST_P(KindPages, ShowsItsPagesTabsAndCaption)
{
    const KindCase& c = GetParam();
    auto* tryb = Find<QComboBox>("tryb1");
    auto* pages = Find<QTabWidget>("PageControl1");
    auto* nb11 = Find<QStackedWidget>("Notebook11");
    auto* nb4 = Find<QStackedWidget>("Notebook4");
    auto* nb12 = Find<QStackedWidget>("Notebook12");
    // Taken before the switch, since a row with -1 can only be checked against the page that was
    // open.
    const int before11 = nb11->currentIndex(), before4 = nb4->currentIndex(),
              before12 = nb12->currentIndex();
    // For entry 0 this changes nothing, as the list starts there; Qt then sends no index change,
    // which is why that row is excused from the Modified() check.
    tryb->setCurrentIndex(c.ListIndex);
    EXPECT_EQ(Find<QLabel>("Panel9")->text(), QString::fromUtf8(c.Caption));
    EXPECT_EQ(nb11->currentIndex(), c.Nb11 < 0 ? before11 : c.Nb11);
    EXPECT_EQ(nb4->currentIndex(), c.Nb4 < 0 ? before4 : c.Nb4);
    EXPECT_EQ(nb12->currentIndex(), c.Nb12 < 0 ? before12 : c.Nb12);
    for (int t = 0; t < 7; ++t) EXPECT_EQ(pages->isTabVisible(t), c.Tabs[t]) << "tab " << t;
    const bool notch = c.ListIndex == 2 || c.ListIndex == 3;
    // Asked relative to page 1 of Notebook11, so the answer also holds for kinds that show another
    // page of it.
    EXPECT_EQ(Find<QWidget>("tk1")->isVisibleTo(nb11->widget(1)), notch);
    // The kind is stored; choosing it again changes nothing.
    EXPECT_TRUE(win_->Modified() || c.ListIndex == 0);
    win_->SetModified(false);
    tryb->setCurrentIndex(c.ListIndex);
    EXPECT_FALSE(win_->Modified());
}

// The generator puts the row's Name into the test name in place of an index, so Name must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(EveryKind, KindPages, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(AppFixture, HipOrValleyAndCheckKindNameTheCaption)
{
    Find<QComboBox>("tryb1")->setCurrentIndex(3);
    QTest::mouseClick(Find<QWidget>("krkosz1"), Qt::LeftButton);
    EXPECT_EQ(Element().Params.ValleyRafter, 1);
    EXPECT_EQ(Find<QLabel>("Panel9")->text(), QStringLiteral(" Krokiew koszowa - wyniki: "));
    Find<QComboBox>("tryb1")->setCurrentIndex(0);
    Find<QComboBox>("SGNTyp1")->setCurrentIndex(7);
    EXPECT_EQ(Element().Params.CheckKind, 7);
    EXPECT_EQ(Find<QStackedWidget>("Notebook3")->currentIndex(), 7);
    EXPECT_EQ(Find<QLabel>("Panel9")->text(), QStringLiteral(" Ścinanie - wyniki: "));
}

TEST_F(AppFixture, KindChangeKeepsTheFieldsAndAnElementOfKind7ShowsItsPages)
{
    // Written past the edits: a kind change that read them back into the element would lose the
    // 7.5.
    Element().Params.Width = 7.5;
    Find<QComboBox>("tryb1")->setCurrentIndex(5);
    Find<QComboBox>("tryb1")->setCurrentIndex(0);
    EXPECT_EQ(double(Element().Params.Width), 7.5);

    // Kind 7 has no entry in the list, so it is set in the record; the list stays on entry 0 while
    // the caption and pages follow the record.
    Element().Params.Kind = 7;
    win_->ElementToControls();
    EXPECT_EQ(Find<QComboBox>("tryb1")->currentIndex(), 0);
    EXPECT_EQ(Find<QLabel>("Panel9")->text(), QStringLiteral(" Belka wzmocniona - wyniki: "));
    EXPECT_EQ(Find<QStackedWidget>("Notebook11")->currentIndex(), 3);
    EXPECT_EQ(Find<QStackedWidget>("Notebook12")->currentIndex(), 7);
}

TEST_F(AppFixture, OutOfRangeHeightShowsItsMessageAndKeepsTheFocus)
{
    auto* hk1 = Find<TTimberEdit>("hk1");
    auto* bk1 = Find<TTimberEdit>("bk1");
    hk1->setFocus();
    // Focus can arrive through the event loop, and typing before it is there would not test
    // leaving the field; hence the wait, here and after the message.
    ASSERT_TRUE(QTest::qWaitFor([&] { return hk1->hasFocus(); }));
    hk1->selectAll();
    QTest::keyClicks(hk1, "250");
    // 250 is above the 200 cm limit. Leaving the field runs the check: one message, the focus
    // back, and the stored 10.0 left alone.
    bk1->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(box_.Count(), 1u);
    EXPECT_EQ(box_.Last().Instruction, "Wartość spoza zakresu.");
    EXPECT_EQ(box_.Last().Content, "Maksymalna wartość 200 cm.");
    EXPECT_TRUE(QTest::qWaitFor([&] { return hk1->hasFocus(); }));
    EXPECT_EQ(double(Element().Params.Height), 10.0);
    EXPECT_FALSE(win_->Modified());

    // A value in range is stored on leaving and shown in the other height edits.
    hk1->selectAll();
    QTest::keyClicks(hk1, "22.5"); // "." is typed as the decimal comma
    EXPECT_EQ(hk1->text(), QStringLiteral("22,5"));
    bk1->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(box_.Count(), 1u);
    EXPECT_EQ(double(Element().Params.Height), 22.5);
    EXPECT_EQ(Find<TTimberEdit>("hk2")->text(), QStringLiteral("22,5"));
    EXPECT_TRUE(win_->Modified());
}

TEST_F(AppFixture, EnterMovesTheFocusOn)
{
    auto* bk1 = Find<TTimberEdit>("bk1");
    bk1->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bk1->hasFocus(); }));
    QTest::keyClick(bk1, Qt::Key_Return);
    EXPECT_FALSE(bk1->hasFocus());
}

TEST_F(AppFixture, TimberTypeChangePicksTheEquivalentClassAndRecalculates)
{
    win_->BuildEveryPage(); // the pages of other kinds are built on their first showing
    Element().Params.TimberClass.Set("C24");
    win_->ElementToControls();
    win_->Recalculate();
    EXPECT_EQ(win_->CalcResult().TimberClass.Klasa, "C24");
    win_->SetModified(false);

    // Homogeneous glulam: the first GL..h class with f_m,k of at least 24 MPa is GL24h.
    Find<QComboBox>("typ_drewna1")->setCurrentIndex(1);
    // The list index is not the stored type: entry 1 stores type 4.
    EXPECT_EQ(Element().Params.TimberType, 4);
    EXPECT_EQ(Element().Params.TimberClass.Get(), "GL24h");
    for (const char* n : {"Klasa_drewna1", "klasa_drewna1a", "Klasa_drewna1b", "Klasa_drewna1c"})
        EXPECT_EQ(Find<QComboBox>(n)->currentText(), QStringLiteral("GL24h")) << n;
    for (const char* n : {"typ_drewna1a", "typ_drewna1b", "typ_drewna1c"})
        EXPECT_EQ(Find<QComboBox>(n)->currentIndex(), 1) << n;
    // Recalculate() has not been called since the type change, so the change itself must have run
    // the calculation.
    EXPECT_EQ(win_->CalcResult().TimberClass.Klasa, "GL24h");
    EXPECT_TRUE(win_->Modified());
    // Glulam sizes now: 22 cm steps up to 26 cm; the value itself stays.
    auto* hk1 = Find<TTimberEdit>("hk1");
    EXPECT_FALSE(hk1->DrewnoLite());
    EXPECT_EQ(hk1->text(), QStringLiteral("10,0"));

    // Stronger than every class of the new type: the type's last class (D70 has 70 MPa,
    // the strongest sawn softwood class C50 has 50).
    Find<QComboBox>("typ_drewna1")->setCurrentIndex(4);
    Find<QComboBox>("Klasa_drewna1")->setCurrentText(QStringLiteral("D70"));
    // Without this the fall-back to C50 could start from some other class and prove nothing.
    ASSERT_EQ(Element().Params.TimberClass.Get(), "D70");
    Find<QComboBox>("typ_drewna1")->setCurrentIndex(0);
    EXPECT_EQ(Element().Params.TimberClass.Get(), "C50");
    EXPECT_TRUE(Find<TTimberEdit>("bk1")->DrewnoLite());
}

TEST_F(AppFixture, SelectingTheStoredTypeDoesNothing)
{
    win_->BuildEveryPage(); // the pages of other kinds are built on their first showing
    win_->SetModified(false);
    auto* t = Find<QComboBox>("typ_drewna1a");
    // This selection and the next repeat what is already set, C30 being the class of the fixture's
    // element, so Qt sends no change and the flag stays clear.
    t->setCurrentIndex(t->currentIndex());
    Find<QComboBox>("Klasa_drewna1")->setCurrentText(QStringLiteral("C30"));
    EXPECT_FALSE(win_->Modified());
}

TEST_F(AppFixture, ClassServiceAndDurationMirrorEverywhere)
{
    win_->BuildEveryPage(); // the pages of other kinds are built on their first showing
    Find<QComboBox>("klasa_drewna1a")->setCurrentText(QStringLiteral("C40"));
    EXPECT_EQ(Element().Params.TimberClass.Get(), "C40");
    for (const char* n : {"Klasa_drewna1", "Klasa_drewna1b", "Klasa_drewna1c"})
        EXPECT_EQ(Find<QComboBox>(n)->currentText(), QStringLiteral("C40")) << n;

    Find<QComboBox>("Klasa_obciazenia5")->setCurrentIndex(3);
    EXPECT_EQ(Element().Params.LoadDurationClass, 3);
    // The sixteen pickers are numbered without gaps. The byte array made for the name lives until
    // the end of the full expression, so the pointer stays valid during the lookup.
    for (int n = 1; n <= 16; ++n)
        EXPECT_EQ(
            Find<QComboBox>(QStringLiteral("Klasa_obciazenia%1").arg(n).toUtf8())->currentIndex(),
            3)
            << n;
    for (const char* l : {"Label157", "Label163"})
        EXPECT_TRUE(Find<QLabel>(l)->text().contains(QStringLiteral("mniej niż 1 tydzień")));

    Find<QComboBox>("Klasa_uzytkowania2")->setCurrentIndex(2);
    EXPECT_EQ(Element().Params.ServiceClass, 2);
    EXPECT_EQ(Find<QComboBox>("Klasa_uzytkowania1")->currentIndex(), 2);
    for (const char* l : {"Label46", "Label155"})
        EXPECT_TRUE(Find<QLabel>(l)->text().startsWith(QStringLiteral("Odpowiada warunkom")));
}

TEST_F(AppFixture, ContinuousRecalculationOffShowsTheNotCalculatedPane)
{
    auto* pane = Find<QTextEdit>("REdit1");
    EXPECT_FALSE(pane->toPlainText().contains(QStringLiteral("Nie wykonano")));
    EXPECT_EQ(Find<StatusPane>("PB1b")->Icon(), IDI_ASTERISK);

    // Calculate1 and Calculate11 are two actions over one switch: it is turned off through the
    // first and on again through the second, and each must show the other's state.
    Find<QAction>("Calculate1")->trigger();
    EXPECT_FALSE(Find<QAction>("Calculate11")->isChecked());
    EXPECT_EQ(win_->StatusIcon(), IDI_EXCLAMATION);
    EXPECT_TRUE(pane->toPlainText().startsWith(QStringLiteral(
        "Nie wykonano obliczeń!\nW celu uzyskania obliczeń włącz ikonę \"Przeliczanie\"")))
        << pane->toPlainText().toStdString();
    EXPECT_EQ(trace_->Memo()->toPlainText(), QStringLiteral("Podgląd toku obliczeń...."));

    Find<QAction>("Calculate11")->trigger();
    EXPECT_TRUE(Find<QAction>("Calculate1")->isChecked());
    EXPECT_EQ(win_->StatusIcon(), IDI_ASTERISK);
    EXPECT_FALSE(pane->toPlainText().contains(QStringLiteral("Nie wykonano")));
}

TEST_F(AppFixture, UnknownClassShowsTheErrorIconAndKeepsThePane)
{
    // The pane's text is saved because an unknown class leaves the last report standing; the icon
    // tells of the error.
    const QString before = Find<QTextEdit>("REdit1")->toPlainText();
    Element().Params.TimberClass.Set("X99");
    win_->ElementToControls();
    win_->Recalculate();
    EXPECT_EQ(win_->StatusIcon(), IDI_HAND);
    EXPECT_EQ(Find<QTextEdit>("REdit1")->toPlainText(), before);
}

TEST_F(AppFixture, AGirderShowsNoResultsOfAnEarlierElement)
{
    // A kind the list does not offer, hence the direct write. Unlike the unknown class, it
    // replaces the old report with a message.
    Element().Params.Kind = 6;
    win_->ElementToControls();
    win_->Recalculate();
    EXPECT_EQ(win_->StatusIcon(), IDI_HAND);
    EXPECT_EQ(Find<QTextEdit>("REdit1")->toPlainText().trimmed(),
              QStringLiteral("Obliczenia nie są wykonywane dla tego typu przekroju."));
}

TEST_F(AppFixture, NetAreaFollowsTheUnweakenedSection)
{
    // 8 × 10 cm: A = 80 cm².
    Element().Params.Width = 8.0;
    // With no weakening the net area is worked out afresh from the section; with SectionWeakening
    // at 1 the given 33 is an input and must survive the calculation.
    win_->Recalculate();
    EXPECT_DOUBLE_EQ(double(Element().Params.NetArea), 80.0);
    Element().Params.SectionWeakening = 1;
    Element().Params.NetArea = 33.0;
    win_->Recalculate();
    EXPECT_DOUBLE_EQ(double(Element().Params.NetArea), 33.0);
}

TEST_F(AppFixture, WindowStateAndResultsFontSurviveARestart)
{
    win_->setGeometry(60, 70, 700, 500);
    win_->ChooseResultsFont(); // the library's dialog: Liberation Serif, 13 pt
    EXPECT_EQ(rerora_->FontCalls, 1);
    // Sizes are kept in half points: 13 pt is stored as 26.
    EXPECT_EQ(win_->ResultsFontSize(), 26);
    EXPECT_TRUE(Find<QTextEdit>("REdit1")->document()->toHtml().contains(QStringLiteral("13pt")));
    welcome_->SetDontShowAgain(true);
    const QRect before = win_->geometry();
    // Dropping the window saves its state; the geometry had to be read before, while the window
    // existed.
    DropWindow();

    // The defaults passed here, 0 and true, differ from what is expected, so a value that was not
    // written fails the check.
    EXPECT_EQ(ReadSettingInteger(*settings_, kProductKey, "FormState", "Width", 0), before.width());
    EXPECT_FALSE(ReadSettingBool(*settings_, kProductKey, "FormState", "WelcomeForm", true));
    MakeWindow();
    EXPECT_EQ(win_->geometry().size(), before.size());
    EXPECT_EQ(win_->ResultsFontName(), "Liberation Serif");
    EXPECT_EQ(win_->ResultsFontSize(), 26);
    EXPECT_FALSE(win_->ShowWelcome());
    win_->Timer2Timer(); // with "WelcomeForm" False the window is not shown, its box is checked
    EXPECT_TRUE(welcome_->DontShowAgain());
    EXPECT_FALSE(welcome_->isVisible());
}

TEST_F(AppFixture, ClosingAChangedProjectAsksAndCancelKeepsIt)
{
    Find<QComboBox>("Klasa_uzytkowania1")->setCurrentIndex(0);
    ASSERT_TRUE(win_->Modified());
    box_.Answer(mrCancel);
    EXPECT_FALSE(win_->close());
    EXPECT_TRUE(win_->isVisible());
    ASSERT_EQ(box_.Count(), 1u);
    EXPECT_EQ(box_.Last().Buttons, mbYesNoCancel);
    EXPECT_TRUE(win_->Modified());
    std::string v;
    // Settings are written on a close that goes through, so a missing width shows that closing
    // stopped before that point.
    EXPECT_EQ(settings_->Read(kProductKey, "FormState", "Width", v), SettingsRead::Missing);

    // Yes with a save dialog that is cancelled keeps it too.
    box_.Answer(mrYes);
    // An empty name is how the chooser reports a cancelled dialog; the close is then called off
    // despite the Yes.
    win_->SaveFileNameChooser = [] { return std::string(); };
    EXPECT_FALSE(win_->close());
    EXPECT_EQ(settings_->Read(kProductKey, "FormState", "Width", v), SettingsRead::Missing);

    // Yes and a name: saved, then closed with the settings written.
    const std::string file = user_.filePath("p.tmbd").toStdString();
    box_.Answer(mrYes);
    win_->SaveFileNameChooser = [file] { return file; };
    EXPECT_TRUE(win_->close());
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(file)));
    EXPECT_EQ(settings_->Read(kProductKey, "FormState", "Width", v), SettingsRead::Found);
}

TEST_F(AppFixture, ClosingAnUnchangedProjectAsksNothing)
{
    EXPECT_TRUE(win_->close());
    EXPECT_EQ(box_.Count(), 0u);
}

TEST_F(AppFixture, DrawingMenuShowsTheItemsOfTheKind)
{
    auto visible = [this](const char* n) { return Find<QAction>(n)->isVisible(); };
    // The items' visibility is worked out in this call, so it is repeated after each change of
    // kind or mode before anything is read.
    win_->UpdateDrawingMenu();
    EXPECT_TRUE(visible("CharPrzekroju1"));
    EXPECT_FALSE(visible("SBMo1"));
    EXPECT_FALSE(visible("Reakcjepodporowe1"));

    Find<QComboBox>("tryb1")->setCurrentIndex(5); // beam
    win_->UpdateDrawingMenu();
    EXPECT_FALSE(visible("CharPrzekroju1"));
    EXPECT_TRUE(visible("SBMo1"));
    EXPECT_FALSE(visible("SBMkd1"));
    EXPECT_TRUE(visible("SBRP1"));
    win_->SetModified(false);
    Find<QAction>("SBRP1")->trigger();
    EXPECT_FALSE(win_->Modified()); // the beam's reactions belong to the window

    Find<QComboBox>("tryb1")->setCurrentIndex(2); // rafter
    win_->UpdateDrawingMenu();
    EXPECT_TRUE(visible("Reakcjepodporowe1"));
    win_->SetModified(false);
    // Here the choice is a field of the element, so it marks the project as changed, unlike the
    // beam's item. The old value is kept because the trigger toggles it.
    const std::uint8_t before = Element().Extra.ShowReactions;
    Find<QAction>("Reakcjepodporowe1")->trigger();
    EXPECT_NE(Element().Extra.ShowReactions, before);
    EXPECT_TRUE(win_->Modified());

    Find<QAction>("Calculate1")->trigger();
    win_->UpdateDrawingMenu();
    EXPECT_FALSE(visible("Reakcjepodporowe1"));
    EXPECT_FALSE(visible("Kopiuj1"));
    EXPECT_TRUE(visible("Kolorystyka1"));
}

TEST_F(AppFixture, ADamagedUserClassFileIsReportedAndTheWindowStillWorks)
{
    // The window goes first, so that the one made later starts with the damaged file in place.
    DropWindow();
    QFile f(user_.filePath("klasy_drewna.def"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A kind field that is no integer 0..255.
    f.write("Klasa\tfmk\r\nX1\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\tabc\t\r\n");
    f.close();
    box_.Clear();
    Timber03150Dlg.LoadUserClasses();
    EXPECT_GE(box_.Count(), 1u);
    MakeWindow();
    EXPECT_EQ(box_.Last().Instruction, "Błąd odczytu pliku.");
    EXPECT_EQ(win_->StatusIcon(), IDI_ASTERISK);
}

TEST_F(AppFixture, TimberClassesWindowOkRefillsTheListsAndRecalculates)
{
    win_->SetModified(false);
    // Charakterystykadrewna1Click() blocks in a modal window, so OK is queued first and runs
    // inside its event loop.
    QTimer::singleShot(0, [] {
        if (auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dlg->accept();
    });
    win_->Charakterystykadrewna1Click();
    // OK counts as a change even with nothing edited; the class C30 must survive the refill of the
    // lists.
    EXPECT_TRUE(win_->Modified());
    EXPECT_EQ(Find<QComboBox>("Klasa_drewna1")->currentText(), QStringLiteral("C30"));
    EXPECT_EQ(win_->StatusIcon(), IDI_ASTERISK);
}

TEST_F(AppFixture, AnInputChangeKeepsTheResultsScrolledWhereTheyWere)
{
    // A large font, so that the results are longer than the pane.
    rerora_->Size = 240;
    win_->ChooseResultsFont();
    auto* pane = Find<QTextEdit>("REdit1");
    QApplication::processEvents();
    auto* bar = pane->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the results fit the pane; nothing to scroll";
    bar->setValue(bar->maximum() / 2);
    // The line at the top of the pane (one pixel in, clear of the line above's edge).
    const auto firstVisible = [pane] {
        return pane->cursorForPosition(QPoint(0, 1)).blockNumber();
    };
    const int first = firstVisible();
    ASSERT_GT(first, 0);
    // Twice: the place never drifts.
    Find<QComboBox>("Klasa_uzytkowania1")->setCurrentIndex(0);
    // Pending events are run first, so that a scroll done late by the new layout is seen as well.
    QApplication::processEvents();
    EXPECT_EQ(firstVisible(), first);
    Find<QComboBox>("Klasa_uzytkowania1")->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(firstVisible(), first);
}
