// The timber classes window and the user class editor, offscreen, over a temporary user
// folder, in-memory settings and a recording message box.
#include "ui/materials/Timber03150Dlg.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include "model/text/FakeMessageBox.h"

#include "materials/timber/Timber03150.h"
#include "materials/timber/UserClassesFile.h"
#include "ui/materials/MarkupGrid.h"
#include "ui/materials/TimberlEditorDlg.h"
#include "ui/materials/WindowTestSupport.h"

#include "analysis/section/SectionFixture.h"

#include "project/MemorySettingsStore.h"

namespace fs = std::filesystem;

namespace {

// The window and the calculation work on the one service the test gives them, as the
// program gives them its one instance.
class TimberWindow : public ::testing::Test {
protected:
    // Points the service at the temporary folder but loads nothing. A test that needs user classes
    // writes the file and calls LoadUserClasses() before opening the window.
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        service_.SetFolders(dir_.path().toStdString(), "");
    }

    Timber03150Service& Service() { return service_; }
    fs::path File() const { return fs::path(dir_.path().toStdString()) / "klasy_drewna.def"; }

    // Reports a missing widget by name but cannot stop the test, since it returns a value; a null
    // pointer then goes back to the caller.
    template <class T>
    static T* Child(QWidget& W, const char* Name)
    {
        T* c = W.findChild<T*>(QString::fromUtf8(Name));
        EXPECT_NE(c, nullptr) << Name;
        return c;
    }

    // Fills the editor as a user would: the name typed, the basic values set.
    static void FillEditor(QDialog& Ed, const char* Name, double Fmk, double E0mean, double Qk)
    {
        auto* name = Child<QLineEdit>(Ed, "Znak1");
        name->clear();
        // Typed key by key, so the name passes through the limits of the edit, which setText()
        // would partly bypass.
        QTest::keyClicks(name, QString::fromUtf8(Name));
        Child<QDoubleSpinBox>(Ed, "fmk1")->setValue(Fmk);
        Child<QDoubleSpinBox>(Ed, "E0mean1")->setValue(E0mean);
        Child<QDoubleSpinBox>(Ed, "qk1")->setValue(Qk);
        // Keeps the mean density 70 above the characteristic one, so 380 gives 450. The remaining
        // strengths are left to the editor to derive.
        Child<QDoubleSpinBox>(Ed, "qmean1")->setValue(Qk + 70);
    }
    static void PressOk(QDialog& D)
    {
        QTest::mouseClick(Child<QPushButton>(D, "OKBtn"), Qt::LeftButton);
    }

    // The window shown on its user page.
    std::unique_ptr<TTimber03150Dlg> OpenWindow()
    {
        // User classes have to be loaded before this point if the test wants them in the table.
        auto w = std::make_unique<TTimber03150Dlg>(Service(), settings_);
        w->show();
        // The last entry of the type list, index 6, switches to the page with the user classes.
        Child<QComboBox>(*w, "typ_drewna1")->setCurrentIndex(6);
        return w;
    }

    static MarkupGrid& Sg2(QWidget& W) { return *Child<MarkupGrid>(W, "SG2"); }

    QTemporaryDir dir_;
    Timber03150Service service_;
    MemorySettingsStore settings_;
    FakeMessageBox box_;
};

TEST_F(TimberWindow, AddedClassIsSavedReadBackAndCalculatedWith)
{
    ASSERT_TRUE(Service().LoadUserClasses()); // no file: no classes, no message
    auto w = OpenWindow();
    EXPECT_EQ(Child<QStackedWidget>(*w, "Notebook1")->currentIndex(), 1);
    // An empty table still shows one placeholder row, so tests count the classes through
    // UserTable() and not by the rows of the grid.
    EXPECT_EQ(Sg2(*w).Cell(0, 0), "(brak)");
    EXPECT_EQ(Sg2(*w).Cell(0, 5), "--");

    // f_m,k 30, E 12, ρ_k 380, solid softwood: the editor derives the other values.
    auto added = OnNextModal([](QDialog& ed) {
        EXPECT_EQ(ed.windowTitle(), QStringLiteral("Nowa klasa drewna użytkownika"));
        FillEditor(ed, "Sosna-1", 30, 12, 380);
        PressOk(ed);
    });
    // The click returns only when the editor has closed, which is why its handler was armed
    // beforehand.
    QTest::mouseClick(Child<QToolButton>(*w, "DodajBtn"), Qt::LeftButton);
    ASSERT_TRUE(added->Ran);
    EXPECT_FALSE(added->LeftOpen);
    EXPECT_EQ(box_.Count(), 0u);
    ASSERT_EQ(w->UserTable().size(), 1u);
    EXPECT_EQ(Sg2(*w).Cell(0, 0), "Sosna-1");
    EXPECT_EQ(Sg2(*w).Cell(0, 1), "lite iglaste");
    EXPECT_EQ(Sg2(*w).Cell(0, 3), "18");   // f_t,0,k = 0.6·30
    EXPECT_EQ(Sg2(*w).Cell(0, 4), "0,57"); // f_t,90,k = 0.0015·380
    EXPECT_EQ(Sg2(*w).Cell(0, 5), "23,1"); // f_c,0,k = 5·30^0.45 = 23.10
    EXPECT_EQ(Sg2(*w).Cell(0, 6), "2,7");  // f_c,90,k = 0.007·380 = 2.66

    QTest::mouseClick(Child<QPushButton>(*w, "OKBtn"), Qt::LeftButton);
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(Service().UserClassCount, 0); // the caller reloads
    ASSERT_TRUE(Service().LoadUserClasses());
    ASSERT_EQ(Service().UserClassCount, 1);
    const TKlasaDrewna c = Service().getTimber03150("Sosna-1");
    EXPECT_EQ(c.typ, TimberKindSoftwood);
    // The editor works in MPa and GPa while the stored class is in pascals: 30 MPa becomes 30e6
    // and 8.0 GPa becomes 8.0e9.
    EXPECT_DOUBLE_EQ(c.fmk, 30e6);
    EXPECT_DOUBLE_EQ(c.ft90k, 0.57e6);
    EXPECT_DOUBLE_EQ(c.E005, 8.0e9);   // 0.67·12 = 8.04 as the edit shows it
    EXPECT_DOUBLE_EQ(c.Gmean, 0.75e9); // 12/16
    EXPECT_DOUBLE_EQ(c.qmean, 450);

    // The section design with the new class: 5 x 20 cm (k_h = 1), M_y = 1 kNm,
    // f_m,d = 30·0.8/1.3 = 18.4615 MPa, σ = 6·1000/(0.05·0.04) = 3 MPa.
    TParametryObliczen p = BaseParams(5, 20, 4);
    p.TimberClass.Set("Sosna-1");
    p.My = 1;
    SectionRun run;
    // The calculation looks up "Sosna-1" in the service it is given, so the reload above has to
    // come first.
    run.status = ObliczPrzekroj(&run.trace, p, BaseExtra(), run.r, Service());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.r.TimberClass.Klasa, "Sosna-1");
    EXPECT_NEAR(run.r.FmYd, 30e6 * 0.8 / 1.3, 1e-3);
    // The bending stress of 3 MPa over the strength of 18.4615 MPa gives a ratio of 0.1625.
    EXPECT_NEAR(run.r.RatioBending2, 3e6 / (30e6 * 0.8 / 1.3), 1e-9);
}

TEST_F(TimberWindow, EditorDerivesAndRoundsAsShown)
{
    TTimberlEditorDlg ed(Service());
    // NewClass and Record must be set before show(), which fills the widgets from them. For a new
    // class the values of C14 are taken over, but the name stays empty.
    ed.NewClass = true;
    GetTimberClass("C14", ed.Record);
    ed.show();
    EXPECT_TRUE(Child<QCheckBox>(ed, "przelicz1")->isChecked());
    // While przelicz1 is ticked the derived values cannot be edited by hand.
    EXPECT_FALSE(Child<QDoubleSpinBox>(ed, "ft0k1")->isEnabled());
    EXPECT_TRUE(Child<QLineEdit>(ed, "Znak1")->text().isEmpty());
    Child<QDoubleSpinBox>(ed, "fmk1")->setValue(60);
    Child<QDoubleSpinBox>(ed, "qk1")->setValue(500);
    EXPECT_DOUBLE_EQ(Child<QDoubleSpinBox>(ed, "fvk1")->value(), 3.8);   // cap
    // Without the cap the formula 0.0015·500 would give 0.75.
    EXPECT_DOUBLE_EQ(Child<QDoubleSpinBox>(ed, "ft90k1")->value(), 0.6); // cap
    EXPECT_DOUBLE_EQ(Child<QDoubleSpinBox>(ed, "fc90k1")->value(), 3.5); // 0.007·500
    // "klejone" keeps f_c,90,k, E_0,05 and E_90,mean, still derives f_t,0,k.
    Child<QDoubleSpinBox>(ed, "fc90k1")->setValue(3.5);
    Child<QComboBox>(ed, "typ1")->setCurrentIndex(2);
    Child<QDoubleSpinBox>(ed, "fmk1")->setValue(40);
    EXPECT_DOUBLE_EQ(Child<QDoubleSpinBox>(ed, "fc90k1")->value(), 3.5);
    // The tensile strength still follows the bending strength for this type: 0.6·40 = 24.
    EXPECT_DOUBLE_EQ(Child<QDoubleSpinBox>(ed, "ft0k1")->value(), 24);
    ed.reject();

    // Editing a class of a hand-edited file whose name is longer than the edit allows
    // keeps the name whole.
    ed.NewClass = false;
    // The name has 26 characters. It is set in the record and not typed, as it would arrive from a
    // file.
    ed.Record.Klasa = "Sosna zwyczajna klasy KW-1";
    ed.show();
    EXPECT_EQ(Child<QLineEdit>(ed, "Znak1")->text(), QStringLiteral("Sosna zwyczajna klasy KW-1"));
    ed.reject();
}

// One entry the editor must refuse. The name cases use a valid bending strength of 24 and
// zero_bending a valid name, so a case can fail for one reason only.
struct Refusal {
    const char* name;  // case name
    const char* klasa; // the name typed
    double fmk;
    const char* content;
};
// Lets GoogleTest print the case by its name instead of its raw bytes; it must stay in the
// namespace of Refusal to be found.
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class EditorRefuses : public TimberWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(EditorRefuses, WithTheMessageAndTheFileUnchanged)
{
    const Refusal& c = GetParam();
    TKlasaDrewna mine;
    GetTimberClass("C30", mine);
    mine.Klasa = "Moja";
    std::string error;
    // The starting file comes from the program's own writer, so it has the form the program itself
    // would save.
    ASSERT_TRUE(WriteKlasyDrewnaFile(File().string(), {mine}, error)) << error;
    const std::string before = ReadBytes(File());
    ASSERT_TRUE(Service().LoadUserClasses());

    auto w = OpenWindow();
    auto outcome = OnNextModal([&c](QDialog& ed) {
        auto* name = Child<QLineEdit>(ed, "Znak1");
        name->setText(QString::fromUtf8(c.klasa)); // setText: TAB cannot be typed
        Child<QDoubleSpinBox>(ed, "fmk1")->setValue(c.fmk);
        PressOk(ed);
    });
    w->AddClass();
    ASSERT_TRUE(outcome->Ran);
    // OK must leave the editor open. The table below still has one class, so nothing of the
    // refused entry was added.
    EXPECT_TRUE(outcome->LeftOpen);
    ASSERT_EQ(box_.Count(), 1u);
    EXPECT_EQ(box_.Last().Instruction, "Popraw!");
    EXPECT_EQ(box_.Last().Content, c.content);
    EXPECT_EQ(box_.Last().Kind, mkError);
    ASSERT_EQ(w->UserTable().size(), 1u);

    w->accept(); // writes the one class back as it was
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(ReadBytes(File()), before);
}

// Names are compared without regard to case: "c24" clashes with the built-in C24, and "MOJA" with
// the "Moja" written by the test. The Greek letter in "Ω24" does not exist in Windows-1250. The
// last argument turns the case name into the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditorRefuses,
    ::testing::Values(
        Refusal{"empty", "", 24, "Znak klasy drewna nie może być wartością pustą!"},
        Refusal{"builtin_other_case", "c24", 24, "Znak klasy drewna już istnieje!"},
        Refusal{"user_other_case", "MOJA", 24, "Znak klasy drewna już istnieje!"},
        Refusal{"at_sign", "a@b", 24,
                "Znak klasy drewna nie może zawierać znaku \"@\", tabulatora ani znaków spoza "
                "strony kodowej Windows-1250!"},
        Refusal{"tab", "a\tb", 24,
                "Znak klasy drewna nie może zawierać znaku \"@\", tabulatora ani znaków spoza "
                "strony kodowej Windows-1250!"},
        Refusal{"greek", "Ω24", 24,
                "Znak klasy drewna nie może zawierać znaku \"@\", tabulatora ani znaków spoza "
                "strony kodowej Windows-1250!"},
        Refusal{"zero_bending", "Nowa", 0,
                "Wartość wytrzymałości na zginanie nie może być równa 0!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimberWindow, EditKeepsItsOwnNameAndKeepsDecimals)
{
    TKlasaDrewna mine;
    GetTimberClass("C30", mine);
    mine.Klasa = "Moja";
    std::string error;
    ASSERT_TRUE(WriteKlasyDrewnaFile(File().string(), {mine}, error));
    ASSERT_TRUE(Service().LoadUserClasses());
    auto w = OpenWindow();
    Sg2(*w).setCurrentCell(0, 0);
    // Kept name; f_t,0,k 16.5 MPa is shown and stored as 16.5, never as 17.
    auto edited = OnNextModal([](QDialog& ed) {
        EXPECT_EQ(ed.windowTitle(), QStringLiteral("Edycja klasy drewna użytkownika"));
        EXPECT_EQ(Child<QLineEdit>(ed, "Znak1")->text(), QStringLiteral("Moja"));
        auto* derive = Child<QCheckBox>(ed, "przelicz1");
        // Deriving must be off first, because ft0k1 is disabled while it is on. The box is clicked
        // only if ticked, since a click on a clear box would turn deriving on.
        if (derive->isChecked()) QTest::mouseClick(derive, Qt::LeftButton);
        Child<QDoubleSpinBox>(ed, "ft0k1")->setValue(16.5);
        PressOk(ed);
    });
    // Emitting the signal stands for a double click on the row, which opens the editor for that
    // class.
    emit Sg2(*w).cellDoubleClicked(0, 0);
    ASSERT_TRUE(edited->Ran);
    EXPECT_FALSE(edited->LeftOpen);
    EXPECT_EQ(Sg2(*w).Cell(0, 3), "16,5");
    w->accept();
    ASSERT_TRUE(Service().LoadUserClasses());
    EXPECT_DOUBLE_EQ(Service().getTimber03150("Moja").ft0k, 16.5e6);
}

TEST_F(TimberWindow, TableCommandsAndButtonStates)
{
    ASSERT_TRUE(Service().LoadUserClasses());
    auto w = OpenWindow();
    auto* remove = Child<QToolButton>(*w, "UsunBtn");
    auto* edit = Child<QToolButton>(*w, "EdytujBtn");
    auto* up = Child<QToolButton>(*w, "GoraBtn");
    auto* down = Child<QToolButton>(*w, "DolBtn");
    // With no classes there is only the placeholder row, on which none of the four commands may
    // act.
    for (QToolButton* b : {remove, edit, up, down}) EXPECT_FALSE(b->isEnabled());

    for (const char* name : {"A1", "B2", "C3"}) {
        auto o = OnNextModal([name](QDialog& ed) {
            FillEditor(ed, name, 24, 11, 350);
            PressOk(ed);
        });
        w->AddClass();
        ASSERT_FALSE(o->LeftOpen);
    }
    ASSERT_EQ(Sg2(*w).rowCount(), 3);
    Sg2(*w).setCurrentCell(0, 0);
    EXPECT_TRUE(remove->isEnabled());
    EXPECT_FALSE(up->isEnabled());
    EXPECT_TRUE(down->isEnabled());
    QTest::mouseClick(down, Qt::LeftButton);
    // A1 moved from row 0 to row 1 and the cursor went with it, so a second click would move the
    // same class on. The order is now B2, A1, C3.
    EXPECT_EQ(Sg2(*w).Cell(1, 0), "A1");
    EXPECT_EQ(Sg2(*w).currentRow(), 1);
    Sg2(*w).setCurrentCell(2, 0);
    EXPECT_FALSE(down->isEnabled());
    EXPECT_TRUE(up->isEnabled());

    // The answer is prepared before the command runs, because RemoveClass() asks its question and
    // waits for the reply within the call.
    box_.Answer(mrNo);
    w->RemoveClass();
    EXPECT_EQ(box_.Last().Instruction, "Usunąć pozycję?");
    EXPECT_EQ(box_.Last().Content, "Czy na pewno chcesz usunąć klasę drewna: C3?");
    EXPECT_EQ(w->UserTable().size(), 3u);
    box_.Answer(mrYes);
    w->RemoveClass();
    EXPECT_EQ(w->UserTable().size(), 2u);

    box_.Answer(mrYes);
    // Two classes are left here, and clearing them asks for confirmation as well.
    w->ClearTable();
    EXPECT_EQ(box_.Last().Instruction, "Usunąć wszystko?");
    EXPECT_EQ(Sg2(*w).Cell(0, 0), "(brak)");
    for (QToolButton* b : {remove, edit, up, down}) EXPECT_FALSE(b->isEnabled());

    // Cancel writes nothing, nor does OK of a table as it was read; OK of the cleared
    // table writes the header alone.
    w->reject();
    EXPECT_FALSE(fs::exists(File()));
    w->show();
    w->accept();
    EXPECT_FALSE(fs::exists(File()));
    w->show();
    // Adding D4 and then clearing the table makes it count as changed, although it ends as empty
    // as it began. That is what lets OK write the file this time.
    auto o = OnNextModal([](QDialog& ed) {
        FillEditor(ed, "D4", 24, 11, 350);
        PressOk(ed);
    });
    w->AddClass();
    ASSERT_FALSE(o->LeftOpen);
    box_.Answer(mrYes);
    w->ClearTable();
    w->accept();
    EXPECT_EQ(ReadBytes(File()), std::string(KlasyDrewnaHeader) + "\r\n");
    // A file with the header alone is valid: loading succeeds, but UserClassesExist is false.
    ASSERT_TRUE(Service().LoadUserClasses());
    EXPECT_FALSE(Service().UserClassesExist);
    // The placement was stored at each closing.
    EXPECT_GT(settings_.Size(), 0u);
}

TEST_F(TimberWindow, DamagedFileIsReportedAndLeftAsItWas)
{
    // The line has "x" near its end, where well-formed lines have a whole number, so reading the
    // file fails.
    const std::string damaged =
        std::string(KlasyDrewnaHeader)
            .append(
                "\r\nSosna\t24\t14\t0,5\t21\t2,5\t2,5\t11\t7,4\t0,37\t0,69\t420\t500\tx\t\t\r\n");
    WriteBytes(File(), damaged);
    EXPECT_FALSE(Service().LoadUserClasses());
    ASSERT_EQ(box_.Count(), 1u);
    EXPECT_EQ(box_.Last().Instruction, "Błąd odczytu pliku.");

    auto w = OpenWindow(); // the user page warns once
    // The first message came from LoadUserClasses() and the second from opening the user page.
    ASSERT_EQ(box_.Count(), 2u);
    EXPECT_EQ(box_.Last().Instruction, "Błąd odczytu pliku.");
    EXPECT_NE(box_.Last().Content.find("nie zostanie nadpisany"), std::string::npos);
    EXPECT_EQ(Sg2(*w).Cell(0, 0), "(brak)");

    // OK without changes closes and keeps the file.
    w->accept();
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(ReadBytes(File()), damaged);

    // A class added: OK refuses to overwrite, the window stays open; Cancel keeps the file.
    w->show();
    // The window was shown again after OK had closed it, and the new class marks its table as
    // changed.
    auto o = OnNextModal([](QDialog& ed) {
        FillEditor(ed, "Nowa", 24, 11, 350);
        PressOk(ed);
    });
    w->AddClass();
    ASSERT_FALSE(o->LeftOpen);
    // Clears the earlier warnings, so the single message counted below is the refused save.
    box_.Clear();
    w->accept();
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(box_.Count(), 1u);
    EXPECT_EQ(box_.Last().Instruction, "Błąd zapisu pliku.");
    EXPECT_EQ(box_.Last().Kind, mkError);
    w->reject();
    EXPECT_EQ(ReadBytes(File()), damaged);
}

TEST_F(TimberWindow, TableAsReadIsNeverRewritten)
{
    // CR-only line ends and a name longer than the window keeps (it is cut to 255): OK
    // without a change leaves the file byte for byte.
    const std::string longName(300, 'L');
    const std::string bytes = std::string(KlasyDrewnaHeader) + "\r" + longName +
                              "\t30\t18\t0,6\t23\t8\t3\t10\t8\t0,64\t0,6\t530\t640\t1\t\t\r"
                              "Buk\t35\t21\t0,6\t25\t8,4\t3,4\t10\t8,7\t0,69\t0,65\t560\t670\t1\t\t\r";
    WriteBytes(File(), bytes);
    ASSERT_TRUE(Service().LoadUserClasses());
    auto w = OpenWindow();
    ASSERT_EQ(w->UserTable().size(), 2u);
    EXPECT_EQ(w->UserTable()[0].Klasa, longName.substr(0, 255));
    EXPECT_EQ(w->UserTable()[1].Klasa, "Buk");
    w->accept();
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(ReadBytes(File()), bytes);
    EXPECT_EQ(box_.Count(), 0u);
}

TEST_F(TimberWindow, FailedWriteKeepsTheWindowOpen)
{
    // The user folder is a plain file, so nothing can be written under it.
    const fs::path blocker = fs::path(dir_.path().toStdString()) / "zajete";
    WriteBytes(blocker, "x");
    // The folder is changed before loading and before the window opens, so reading and saving both
    // use the blocked path.
    Service().SetFolders(blocker.string(), "");
    // Loading still succeeds, because a folder without a classes file counts as having no user
    // classes.
    ASSERT_TRUE(Service().LoadUserClasses());
    auto w = OpenWindow();
    auto o = OnNextModal([](QDialog& ed) {
        FillEditor(ed, "Nowa", 24, 11, 350);
        PressOk(ed);
    });
    w->AddClass(); // only a changed table is written
    ASSERT_FALSE(o->LeftOpen);
    w->accept();
    EXPECT_TRUE(w->isVisible());
    // The adding gave no message, so this one comes from the failed write in accept().
    ASSERT_EQ(box_.Count(), 1u);
    EXPECT_EQ(box_.Last().Instruction, "Błąd zapisu pliku.");
    w->reject();
}

TEST_F(TimberWindow, StandardTablesByType)
{
    // Built directly and not through OpenWindow(), which would switch to the user page and hide
    // the standard tables.
    TTimber03150Dlg w(Service(), settings_);
    w.show();
    auto* sg1 = Child<MarkupGrid>(w, "SG1");
    EXPECT_EQ(sg1->rowCount(), 12);
    EXPECT_EQ(sg1->columnCount(), 13);
    EXPECT_EQ(sg1->Cell(5, 0), "C24");
    EXPECT_EQ(sg1->Cell(5, 1), "24");
    EXPECT_EQ(sg1->Title(12), "%Sr%N%Dmean%N@@[kg/m%I3%N]");
    EXPECT_TRUE(Child<QLabel>(w, "Note1")->isVisible());
    Child<QComboBox>(w, "typ_drewna1")->setCurrentIndex(1); // homogeneous glulam
    EXPECT_EQ(sg1->rowCount(), 4);
    // Glued laminated timber has no mean density column, so the table ends one column earlier than
    // the 13 of solid timber, and the note is hidden as well.
    EXPECT_EQ(sg1->columnCount(), 12);
    EXPECT_EQ(sg1->Cell(1, 0), "GL28h");
    EXPECT_EQ(sg1->Cell(1, 2), "19,5"); // f_t,0,k of GL28h, with the decimals it needs
    EXPECT_FALSE(Child<QLabel>(w, "Note1")->isVisible());
    Child<QComboBox>(w, "typ_drewna1")->setCurrentIndex(4); // hardwood
    EXPECT_EQ(sg1->rowCount(), 6);
    EXPECT_EQ(sg1->columnCount(), 13);
    // Going from 12 columns back to 13 must bring back the title of the last one, not just the
    // column.
    EXPECT_EQ(sg1->Title(12), "%Sr%N%Dmean%N@@[kg/m%I3%N]");
    w.reject();
}

TEST_F(TimberWindow, Gallery)
{
    TKlasaDrewna mine;
    GetTimberClass("C30", mine);
    mine.Klasa = "Sosna-ZG";
    // Gives the user page a value with a decimal, shown beside whole numbers.
    mine.ft0k = 16.5e6;
    TKlasaDrewna oak;
    GetTimberClass("D40", oak);
    oak.Klasa = "Dąb-K1";
    std::string error;
    ASSERT_TRUE(WriteKlasyDrewnaFile(File().string(), {mine, oak}, error));
    // The classes have to be loaded before the copy window is built, or its type list would lack
    // the entry for user timber.
    ASSERT_TRUE(Service().LoadUserClasses());
    TTimber03150Dlg w(Service(), settings_);
    w.resize(1080, 500);
    w.show();
    SaveToGallery(w, "materials", "timber_classes_softwood");
    Child<QComboBox>(w, "typ_drewna1")->setCurrentIndex(2);
    SaveToGallery(w, "materials", "timber_classes_combined_glulam");
    Child<QComboBox>(w, "typ_drewna1")->setCurrentIndex(6);
    SaveToGallery(w, "materials", "timber_classes_user");

    TTimberlEditorDlg ed(Service());
    ed.setWindowTitle(QStringLiteral("Nowa klasa drewna użytkownika"));
    GetTimberClass("C14", ed.Record);
    ed.show();
    SaveToGallery(ed, "materials", "timber_class_editor");
    ed.reject();
    TTimberlEditorExtDlg copy(Service());
    copy.show();
    SaveToGallery(copy, "materials", "timber_class_copy");
    // The type list: the closed box shows the kind alone, the open list its standard too.
    auto* types = Child<QComboBox>(copy, "typ_drewna1");
    EXPECT_EQ(types->itemText(1), QStringLiteral("Drewno klejone warstwowo jednorodne"));
    EXPECT_EQ(types->count(), 7); // user classes exist: "Drewno użytkownika" offered
    types->showPopup();
    // An open combo box list is a top-level window of its own, so it is reached through the view
    // and not through the dialog.
    SaveToGallery(*types->view()->window(), "materials", "timber_class_copy_types");
    types->hidePopup();
    copy.reject();
    w.reject();
}

} // namespace
