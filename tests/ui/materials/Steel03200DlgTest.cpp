// The steel grade windows, offscreen, over a temporary user folder, in-memory settings
// and a recording message box.
#include "ui/materials/Steel03200Dlg.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "model/text/FakeMessageBox.h"

#include "materials/steel/SteelTable.h"
#include "ui/materials/MarkupGrid.h"
#include "ui/materials/WindowTestSupport.h"

#include "project/MemorySettingsStore.h"

namespace fs = std::filesystem;

namespace {

// Tests the steel grade list and its editor against a service that reads and writes a temporary
// folder. The list window works on its own table: the editor changes that table, OK passes it to
// the service and the file, and Cancel drops it. The editor opens modally from within a command
// such as NewGrade(), so a test arms OnNextModal() first and looks at its outcome once the command
// has returned. Results are checked in the grid, in the bytes of the file, or through a second
// service that reads the file afresh.
class SteelWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp() keeps the test body from running, so no test goes on without
        // its folder.
        ASSERT_TRUE(dir_.isValid());
        service_.SetFolders(dir_.path().toStdString(), "");
    }
    // Only the path is built here. Tests write the file themselves when they need user grades, and
    // others check that it does not exist.
    fs::path File() const { return fs::path(dir_.path().toStdString()) / "stal_03200.def"; }

    // A missing widget fails the test by name, but null is still returned: the ASSERT macros need
    // a void function, so this one cannot stop the test.
    template <class T>
    static T* Child(QWidget& W, const char* Name)
    {
        T* c = W.findChild<T*>(QString::fromUtf8(Name));
        EXPECT_NE(c, nullptr) << Name;
        return c;
    }
    static MarkupGrid& Grid(QWidget& W) { return *Child<MarkupGrid>(W, "SG1"); }
    // The cell editor that is open now (closed ones linger hidden until deleted).
    static QLineEdit* OpenEditor(MarkupGrid& G)
    {
        for (QLineEdit* e : G.viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) return e;
        return nullptr;
    }
    // The click goes through the real button, so a disabled OK would do nothing, unlike a direct
    // accept().
    static void PressOk(QDialog& D)
    {
        QTest::mouseClick(Child<QPushButton>(D, "OKBtn"), Qt::LeftButton);
    }

    // Types the grade into the editor: the name, then the ranges row by row.
    static void FillEditor(QDialog& D, const char* Name,
                           const std::vector<TSteelRangeTexts>& Ranges)
    {
        // The cast is unchecked, so FillEditor() may be called only on the grade editor. The
        // ranges go in through SetRanges(), past the key filter of the cells, which lets a test
        // enter text that could not be typed.
        auto& ed = static_cast<TSteel03200EditorDlg&>(D);
        Child<QLineEdit>(D, "Znak1")->setText(QString::fromUtf8(Name));
        ed.SetRanges(Ranges);
    }

    // Compares the name taken out of the cell, not the raw text, because a built-in row can carry
    // a marker, as in "R35@@*)". Returns -1 when the grade is not in the table.
    int RowOf(QWidget& W, const std::string& Name)
    {
        for (int r = 0; r < Grid(W).rowCount(); ++r)
            if (SteelRowName(Grid(W).Cell(r, 0)) == Name) return r;
        return -1;
    }

    QTemporaryDir dir_;
    Steel03200Service service_;
    MemorySettingsStore settings_;
    FakeMessageBox box_;
};

TEST_F(SteelWindow, NewGradeIsSavedAndReadBack)
{
    TSteel03200Dlg w(service_, settings_);
    w.show();
    // With no user file the table holds the seven built-in grades, so the first user grade lands
    // in row 7.
    ASSERT_EQ(Grid(w).rowCount(), 7);
    EXPECT_EQ(Grid(w).Cell(5, 0), "R35@@*)");
    EXPECT_FALSE(Child<QPushButton>(w, "EditBtn1")->isEnabled());

    auto added = OnNextModal([](QDialog& ed) {
        EXPECT_EQ(ed.windowTitle(), QStringLiteral("Charakterystyka nowej stali"));
        FillEditor(ed, "S235-Ż", {{"16", "235", "360", "215"}, {"40", "225", "360", "205"}});
        PressOk(ed);
    });
    QTest::mouseClick(Child<QPushButton>(w, "NewBtn1"), Qt::LeftButton);
    ASSERT_TRUE(added->Ran);
    EXPECT_FALSE(added->LeftOpen);
    EXPECT_EQ(box_.Count(), 0u);
    ASSERT_EQ(Grid(w).rowCount(), 8);
    // A cell holds one value per thickness range, joined by "@@": the bounds 16 and 40 give
    // "16@@40", and column 4 lists the two strengths in the same order.
    EXPECT_EQ(Grid(w).Cell(7, 1), "16@@40");
    EXPECT_EQ(Grid(w).Cell(7, 4), "215@@205");
    EXPECT_TRUE(service_.AllSteelList1.size() == 7u); // the service waits for OK

    QTest::mouseClick(Child<QPushButton>(w, "OKBtn"), Qt::LeftButton);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(service_.SteelList1.back(), "S235-Ż");

    // A second service knows nothing of the window, so what it returns must have come from the
    // file.
    Steel03200Service fresh;
    fresh.SetFolders(dir_.path().toStdString(), "");
    fresh.Initialize();
    EXPECT_EQ(box_.Count(), 0u);
    ASSERT_EQ(fresh.Rows.size(), 9u); // titles, seven built-in, one user grade
    const TStal03200 g = fresh.getStal03200("S235-Ż");
    EXPECT_EQ(g.RangeCount, 2);
    EXPECT_EQ(g.IsUserGrade, 1);
    // 16 mm takes the first range, 20 mm the second, 41 mm none.
    EXPECT_DOUBLE_EQ(Get_fd_Stal03200(g, 0.016), 215e6);
    // Thickness is given in metres and strength returned in pascals: 0.020 is 20 mm, above the
    // bound 16 and within 40, so the 205 of the second range comes back as 205e6.
    EXPECT_DOUBLE_EQ(Get_fd_Stal03200(g, 0.020), 205e6);
    EXPECT_DOUBLE_EQ(Get_fd_Stal03200(g, 0.041), 0);
}

// One input the editor must refuse, with the first message expected. The name serves as the suffix
// of the test's name, so it may hold only letters, digits and underscores.
struct SteelRefusal {
    const char* name;
    const char* grade;
    std::vector<TSteelRangeTexts> ranges;
    const char* instruction;
    const char* content;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SteelRefusal. Without it a failing case would be printed as raw bytes.
void PrintTo(const SteelRefusal& r, std::ostream* os) { *os << r.name; }

class SteelEditorRefuses : public SteelWindow,
                           public ::testing::WithParamInterface<SteelRefusal> {};

TEST_P(SteelEditorRefuses, WithTheMessageAndTheFileUnchanged)
{
    const SteelRefusal& c = GetParam();
    // A valid user table with one grade: the user_name case needs "Moja" to clash with, and the
    // text is compared byte for byte at the end.
    const std::string before = "Gatunek\tMoja\r\nt\tR_e,min\tR_m\tf_d\r\n20\t300\t400\t260\r\n\r\n";
    WriteBytes(File(), before);
    TSteel03200Dlg w(service_, settings_);
    w.show();
    ASSERT_EQ(Grid(w).rowCount(), 8);
    auto o = OnNextModal([&c](QDialog& ed) {
        FillEditor(ed, c.grade, c.ranges);
        PressOk(ed);
    });
    w.NewGrade();
    ASSERT_TRUE(o->Ran);
    // LeftOpen means that pressing OK did not close the editor. The row count below confirms that
    // the refused grade did not reach the table either.
    EXPECT_TRUE(o->LeftOpen);
    ASSERT_GE(box_.Count(), 1u);
    // The first message is the one that counts; further ones are allowed.
    EXPECT_EQ(box_.Requests().front().Instruction, c.instruction);
    EXPECT_EQ(box_.Requests().front().Content, c.content);
    EXPECT_EQ(Grid(w).rowCount(), 8);
    w.reject();
    EXPECT_EQ(ReadBytes(File()), before);
}

// Ranges that pass every check, so the name cases can fail on the name alone.
const std::vector<TSteelRangeTexts> kGood = {{"16", "235", "360", "215"}};
const char* kBadName =
    "Znak stali nie może zawierać znaku \"@\", tabulatora ani znaków spoza strony kodowej "
    "Windows-1250!";

// In bounds_not_rising the first bound 16 must lie between 0 and the next bound 10, hence the
// interval (0 , 10 ) in the text. In too_big the 1200 exceeds the limit of 1000. The text "1,6,"
// of not_a_number has two separators and gets in only because SetRanges() bypasses the keyboard.
INSTANTIATE_TEST_SUITE_P(
    Cases, SteelEditorRefuses,
    ::testing::Values(
        SteelRefusal{"empty_name", "", kGood, "Popraw!",
                     "Znak stali nie może być wartością pustą!"},
        SteelRefusal{"builtin_name", "St3", kGood, "Popraw!", "Znak stali już istnieje!"},
        SteelRefusal{"user_name", "Moja", kGood, "Popraw!", "Znak stali już istnieje!"},
        SteelRefusal{"at_sign", "S@1", kGood, "Popraw!", kBadName},
        SteelRefusal{"tab", "S\t1", kGood, "Popraw!", kBadName},
        SteelRefusal{"unfilled",
                     "S1",
                     {{"16", "235", "", "215"}},
                     "Popraw!",
                     "Niewypełnione pole tabeli właściwości mechanicznych!"},
        SteelRefusal{"too_big",
                     "S1",
                     {{"16", "1200", "1300", "900"}},
                     "Wartość za duża!",
                     "Dopuszczalna wartość 1000,00"},
        SteelRefusal{"bounds_not_rising",
                     "S1",
                     {{"16", "235", "360", "215"}, {"10", "225", "360", "205"}},
                     // the first bound must lie below the next one
                     "Wartość niepoprawna.",
                     "Wartość musi zawierać się w przedziale (0 , 10 )"},
        SteelRefusal{"not_a_number",
                     "S1",
                     {{"1,6,", "235", "360", "215"}},
                     "Popraw!",
                     "Błąd w zapisie liczby."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SteelWindow, EditorLeavingACellChecksTheBound)
{
    TSteel03200EditorDlg ed;
    ed.IsNewGrade = 0;
    ed.SetRanges(
        {{"16", "235", "375", "215"}, {"40", "225", "375", "205"}, {"100", "215", "375", "195"}});
    ed.show();
    auto& grid = Grid(ed);
    // The label in column 0 is made from the bound of the row above, here 16.
    EXPECT_EQ(grid.Cell(1, 0), "16 < t <=");
    grid.setCurrentCell(1, 1);
    // A bound must lie between its neighbours: 120 is above the 100 of the next row and is
    // refused, while 50 fits between 16 and 100 and also renews the label of row 2.
    grid.SetCell(1, 1, "120");
    grid.setCurrentCell(1, 2); // leaving the bound: refused, the cursor stays
    ASSERT_EQ(box_.Count(), 1u);
    EXPECT_EQ(box_.Last().Content, "Wartość musi zawierać się w przedziale (16 , 100 )");
    EXPECT_EQ(grid.currentRow(), 1);
    EXPECT_EQ(grid.currentColumn(), 1);
    grid.SetCell(1, 1, "50");
    grid.setCurrentCell(1, 2);
    EXPECT_EQ(box_.Count(), 1u);
    EXPECT_EQ(grid.Cell(2, 0), "50 < t <=");

    // Lines: added after the current one up to ten ranges; the last one removed empties.
    ed.AddLine();
    // The cursor stood in row 1 of three, so the new line becomes row 2 and takes the cursor with
    // it.
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.currentRow(), 2);
    ed.RemoveLine();
    EXPECT_EQ(grid.rowCount(), 3);
    ed.ClearTable();
    EXPECT_EQ(grid.rowCount(), 1);
    // The editor keeps at least one range: removing the sole row leaves it in place with zeros.
    ed.RemoveLine();
    EXPECT_EQ(ed.Ranges().front(), (TSteelRangeTexts{"0", "0", "0", "0"}));
    ed.reject();
}

TEST_F(SteelWindow, EditorKeysTakeWholeNumbersAndWalkTheGrid)
{
    TSteel03200EditorDlg ed;
    ed.IsNewGrade = 1;
    ed.show();
    auto& grid = Grid(ed);
    ASSERT_EQ(grid.rowCount(), 1);
    // Moving the current cell is enough to open its editor, so no double click is needed.
    grid.setCurrentCell(0, 1);
    auto* cell = OpenEditor(grid);
    ASSERT_NE(cell, nullptr);
    QTest::keyClicks(cell, QStringLiteral("1,6-.5")); // separators and minus do nothing
    EXPECT_EQ(cell->text(), QStringLiteral("165"));
    QTest::keyClick(cell, Qt::Key_Return); // Enter goes to the next column
    EXPECT_EQ(grid.Cell(0, 1), "165");
    EXPECT_EQ(grid.currentColumn(), 2);
    // The 165 went into column 1, so these three values fill columns 2 to 4. The cell editor is
    // looked up anew each time, because Enter closes one and opens the next.
    for (const char* v : {"235", "360", "215"}) {
        cell = OpenEditor(grid);
        ASSERT_NE(cell, nullptr);
        QTest::keyClicks(cell, QString::fromLatin1(v));
        QTest::keyClick(cell, Qt::Key_Return);
    }
    EXPECT_EQ(grid.currentColumn(), 1);              // from the last column back to the first
    QTest::keyClick(OpenEditor(grid), Qt::Key_Down); // a new range
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.currentRow(), 1);
    EXPECT_EQ(grid.Cell(1, 0), "165 < t <=");
    EXPECT_EQ(box_.Count(), 0u);
    QTest::keyClick(OpenEditor(grid), Qt::Key_Up); // the empty range goes
    EXPECT_EQ(grid.rowCount(), 1);
    ed.reject();
}

TEST_F(SteelWindow, BuiltInGradesAreCopiedNeverEditedAndCancelRestores)
{
    TSteel03200Dlg w(service_, settings_);
    w.show();
    const int r35 = RowOf(w, "R35");
    Grid(w).setCurrentCell(r35, 0);
    EXPECT_FALSE(Child<QPushButton>(w, "EditBtn1")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(w, "RemoveBtn1")->isEnabled());
    // Called directly, past the disabled button: the command itself must refuse a built-in grade.
    w.RemoveGrade();
    EXPECT_EQ(Grid(w).rowCount(), 7);

    auto copied = OnNextModal([](QDialog& ed) {
        EXPECT_EQ(Child<QLineEdit>(ed, "Znak1")->text(), QStringLiteral("kopia R35"));
        PressOk(ed);
    });
    w.CopyGrade();
    ASSERT_FALSE(copied->LeftOpen);
    const int copy = RowOf(w, "kopia R35");
    ASSERT_EQ(copy, 7);
    EXPECT_EQ(Grid(w).Cell(copy, 0), "kopia R35"); // a user grade, no pipe marker
    Grid(w).setCurrentCell(copy, 0);
    EXPECT_TRUE(Child<QPushButton>(w, "EditBtn1")->isEnabled());

    // Cancel: the service never saw the copy, and no file was written.
    w.reject();
    // Eight rows are the title row and the seven built-in grades, so the copy stayed in the
    // window's own table.
    EXPECT_EQ(service_.Rows.size(), 8u);
    EXPECT_FALSE(fs::exists(File()));

    // Edit keeps its own name; removal of a user grade.
    w.show();
    auto copiedAgain = OnNextModal([](QDialog& ed) { PressOk(ed); });
    // Showing the window again reloads its table, so the cancelled copy of R35 is gone and the
    // copy of St3 becomes row 7.
    Grid(w).setCurrentCell(RowOf(w, "St3"), 0);
    w.CopyGrade();
    ASSERT_FALSE(copiedAgain->LeftOpen);
    Grid(w).setCurrentCell(RowOf(w, "kopia St3"), 0);
    auto edited = OnNextModal([](QDialog& ed) {
        EXPECT_EQ(ed.windowTitle(), QStringLiteral("Edycja charakterystyki stali"));
        PressOk(ed);
    });
    // OK with the name untouched must not be refused as a duplicate: the grade being edited does
    // not clash with itself.
    w.EditGrade();
    ASSERT_FALSE(edited->LeftOpen);
    EXPECT_EQ(box_.Count(), 0u);
    EXPECT_EQ(Grid(w).Cell(7, 2), "235@@225@@215");
    w.RemoveGrade();
    EXPECT_EQ(Grid(w).rowCount(), 7);
    w.reject();
}

TEST_F(SteelWindow, TableAsReadIsNeverRewritten)
{
    // A hand-edited file (LF, a blank at the end of the title line) that reads well: OK
    // without a change leaves it byte for byte.
    const std::string bytes = "Gatunek\tWlasna\nt\tR_e,min\tR_m\tf_d \n16\t235\t360\t215\n";
    WriteBytes(File(), bytes);
    TSteel03200Dlg w(service_, settings_);
    w.show();
    EXPECT_GE(RowOf(w, "Wlasna"), 0);
    w.accept();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(ReadBytes(File()), bytes);
    EXPECT_EQ(box_.Count(), 0u);
}

TEST_F(SteelWindow, DamagedFileIsReportedAndLeftAsItWas)
{
    // The first block is valid and the second has "abc" where a number belongs, so reading stops
    // after one good grade.
    const std::string damaged =
        "Gatunek\tDobra\r\nt\tR_e,min\tR_m\tf_d\r\n20\t300\t400\t260\r\n\r\n"
        "Gatunek\tZla\r\nt\tR_e,min\tR_m\tf_d\r\n20\tabc\t400\t260\r\n\r\n";
    WriteBytes(File(), damaged);
    TSteel03200Dlg w(service_, settings_);
    w.show();
    ASSERT_EQ(box_.Count(), 1u);
    EXPECT_EQ(box_.Last().Instruction, "Błąd w trakcie odczytywania zbioru stali użytkownika!");
    EXPECT_EQ(box_.Last().Content, File().string());
    EXPECT_EQ(RowOf(w, "Dobra"), 7); // the grades before the failing block stay
    EXPECT_EQ(RowOf(w, "Zla"), -1);

    w.accept(); // no change: closes, nothing written
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(ReadBytes(File()), damaged);

    w.show(); // reports the file again
    ASSERT_EQ(box_.Count(), 2u);
    // Drops the two reading reports, so the count below covers the refused save alone.
    box_.Clear();
    auto o = OnNextModal([](QDialog& ed) {
        FillEditor(ed, "Nowa", {{"16", "235", "360", "215"}});
        PressOk(ed);
    });
    w.NewGrade();
    ASSERT_FALSE(o->LeftOpen);
    w.accept(); // a change: refused, the window stays open
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(box_.Count(), 1u);
    EXPECT_EQ(box_.Last().Instruction, "Błąd zapisu pliku.");
    // A refused save must leave the service as it was too, not just the file.
    EXPECT_FALSE(service_.IsZnakExists("Nowa"));
    w.reject();
    EXPECT_EQ(ReadBytes(File()), damaged);
}

TEST_F(SteelWindow, Gallery)
{
    WriteBytes(File(), "Gatunek\tS355-W\r\nt\tR_e,min\tR_m\tf_"
                       "d\r\n16\t355\t490\t305\r\n40\t345\t490\t295\r\n\r\n");
    TSteel03200Dlg w(service_, settings_);
    w.show();
    SaveToGallery(w, "materials", "steel_grades");
    TSteel03200EditorDlg ed;
    ed.setWindowTitle(QStringLiteral("Edycja charakterystyki stali"));
    // The editor is told whether the grade is new, and given its name and ranges, before show().
    ed.IsNewGrade = 0;
    ed.SetName("S355-W");
    ed.SetRanges(
        {{"16", "355", "490", "305"}, {"40", "345", "490", "295"}, {"100", "335", "490", "285"}});
    ed.show();
    SaveToGallery(ed, "materials", "steel_grade_editor");
    ed.reject();
    TStell03200EditorExtDlg copy;
    // The copy window borrows the fixture's service through this pointer, so the service has to
    // outlive it.
    copy.Grades = &service_;
    copy.show();
    SaveToGallery(copy, "materials", "steel_grade_copy");
    copy.reject();
    w.reject();
}

} // namespace
