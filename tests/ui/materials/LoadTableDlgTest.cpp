// The covering and insulation windows over a temporary user folder and a recording message
// box: choosing from either table, the user table's commands and file, damaged files.
#include "ui/materials/LoadTableDlg.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "model/text/FakeMessageBox.h"

#include "ui/materials/MarkupGrid.h"
#include "ui/materials/WindowTestSupport.h"

#include "project/ProgramPaths.h"

#include "ui/controls/RealEdit.h"

namespace fs = std::filesystem;

namespace {

// Presses the button with a real mouse event, so the window's own handler runs. If that opens a
// modal dialog, the call returns only after the dialog has closed.
void Click(QWidget& W, const char* Name)
{
    QTest::mouseClick(Child<QPushButton>(W, Name), Qt::LeftButton);
}

// The program and the user folder are separate temporary ones, fresh for each test. That lets a
// test place a file in just one of them and see which the window reads and which it writes.
class LoadTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion here skips the test body, so nothing runs with an invalid folder
        // path.
        ASSERT_TRUE(user_.isValid() && program_.isValid());
        paths_ = std::make_unique<FixedProgramPaths>(program_.path().toStdString(),
                                                     user_.path().toStdString(), "/tmp");
    }
    fs::path UserFile(const char* Name) const
    {
        return fs::path(user_.path().toStdString()) / Name;
    }
    fs::path ProgramFile(const char* Name) const
    {
        return fs::path(program_.path().toStdString()) / Name;
    }

    // The new-entry dialog answered with a name and a value.
    static std::shared_ptr<ModalOutcome> AnswerNew(const char* Name, double Value)
    {
        // This has to be set up before the click that opens the dialog, since that click blocks
        // until the dialog closes. Name and Value are captured by copy because the function runs
        // after AnswerNew has returned.
        return OnNextModal([Name, Value](QDialog& d) {
            auto* name = Child<QLineEdit>(d, "NameEdit");
            name->setText(QString::fromUtf8(Name));
            Child<TSpinSpeedRealEdit>(d, "ValueEdit")->SetValue(Value);
            Click(d, "OKBtn");
        });
    }

    QTemporaryDir user_, program_;
    std::unique_ptr<FixedProgramPaths> paths_;
    FakeMessageBox box_;
};

} // namespace

TEST_F(LoadTables, BuiltInCoveringIsChosenWithItsValueAndCancelChangesNothing)
{
    TNormaObciazen w(*paths_);
    w.Value = 0.77;
    // The row is found by the name alone; 0.77 only serves as a value that must survive the
    // cancel.
    w.Name = "Gonty (podwójnie)";
    w.show();
    EXPECT_EQ(w.Pages()->currentIndex(), 0);
    auto& grid = *Child<MarkupGrid>(w, "StringGrid1");
    EXPECT_EQ(grid.currentRow(), 20);
    w.reject();
    EXPECT_DOUBLE_EQ(w.Value, 0.77);
    EXPECT_FALSE(fs::exists(UserFile("user.obc")));

    // The same window is shown again after the cancel, so every show has to work from the current
    // Name and not from the first one.
    w.show();
    grid.setCurrentCell(16, 0); // "Dachówka ceramiczna holenderska i klasztorna" 0.90
    Click(w, "OKBtn");
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(w.Value, 0.90);
    EXPECT_EQ(w.Name, "Dachówka ceramiczna holenderska i klasztorna");
    EXPECT_FALSE(w.UserFlag);
    EXPECT_EQ(ReadBytes(UserFile("user.obc")), ""); // the empty user table, written on OK
    EXPECT_EQ(box_.Count(), 0u);
}

TEST_F(LoadTables, UserTableAddEditRemoveAndTheFile)
{
    TNormaObciazen w(*paths_);
    w.show();
    auto& grid = *Child<MarkupGrid>(w, "StringGrid2");
    // An empty table shows this text in a row of its own. It is no entry, so OK refuses it and the
    // first new entry takes its place.
    EXPECT_EQ(grid.Cell(0, 0), "(brak)");
    w.Pages()->setCurrentIndex(1);
    // An empty user table is refused as a choice.
    Click(w, "OKBtn");
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(box_.Count(), 1u);
    EXPECT_EQ(box_.Last().Instruction, "Popraw");
    EXPECT_EQ(box_.Last().Content, "Wskazane pole jest wartością pustą.");

    auto added = AnswerNew("Blachodachówka", 0.12);
    Click(w, "NewBtn");
    EXPECT_TRUE(added->Ran && !added->LeftOpen);
    ASSERT_EQ(grid.rowCount(), 1); // "(brak)" replaced, not joined
    EXPECT_EQ(grid.Cell(0, 1), "0,120");
    added = AnswerNew("Papa termozgrzewalna", 0.08);
    Click(w, "NewBtn");
    auto edited = AnswerNew("Papa termozgrzewalna 2x", 0.1);
    // Edit works on the current row, so the second entry is selected first; its answer is already
    // waiting.
    grid.setCurrentCell(1, 0);
    Click(w, "EditBtn");
    EXPECT_EQ(grid.Cell(1, 0), "Papa termozgrzewalna 2x");
    grid.setCurrentCell(0, 0);
    Click(w, "OKBtn");
    EXPECT_FALSE(w.isVisible());
    EXPECT_DOUBLE_EQ(w.Value, 0.12);
    EXPECT_EQ(w.Name, "Blachodachówka");
    EXPECT_TRUE(w.UserFlag);
    // Each entry takes two lines, the name and then the value with a comma and three decimals,
    // each ended by CR LF. The ó is stored as the single byte F3, not as two bytes of UTF-8.
    EXPECT_EQ(ReadBytes(UserFile("user.obc")),
              "Blachodach\xF3wka\r\n0,120\r\nPapa termozgrzewalna 2x\r\n0,100\r\n");

    // Reopened with its name: the user page and that row; removing both leaves "(brak)".
    w.show();
    EXPECT_EQ(w.Pages()->currentIndex(), 1);
    EXPECT_EQ(grid.currentRow(), 0);
    // After the first removal the remaining entry moves up and is current, so a second click
    // removes it without a new selection.
    Click(w, "DeleteBtn");
    Click(w, "DeleteBtn");
    EXPECT_EQ(grid.Cell(0, 0), "(brak)");
    box_.Clear();
    // The refusal of the choice and the saving of the table are separate: OK keeps the window open
    // and Value at 0.12, yet the file is emptied.
    Click(w, "OKBtn");
    EXPECT_TRUE(w.isVisible()); // nothing to choose, but the emptied table is saved
    EXPECT_EQ(ReadBytes(UserFile("user.obc")), "");
    w.reject();
    EXPECT_DOUBLE_EQ(w.Value, 0.12);
}

TEST_F(LoadTables, SelectionRules)
{
    // The file lies in the program folder only. With none in the user folder the window reads this
    // copy, and it must not create a user file unless the table changes.
    WriteBytes(ProgramFile("user.obc"),
               "Gonty (podwójnie)\r\n0,450\r\nX\r\n1,000\r\nX\r\n2,000\r\n");
    TNormaObcStalych2 battens(*paths_);
    battens.Name = "Gonty (podwójnie)"; // in both tables: the user page wins
    battens.show();
    EXPECT_EQ(battens.Pages()->currentIndex(), 1);
    battens.accept();
    EXPECT_DOUBLE_EQ(battens.Value, 0.45);
    EXPECT_TRUE(battens.UserFlag);
    EXPECT_FALSE(fs::exists(UserFile("user.obc"))); // unchanged, so not written
    EXPECT_EQ(Child<MarkupGrid>(battens, "StringGrid1")->Cell(25, 0),
              "Papa pojedynczo na deskowaniu, posypywana żwirkiem");

    TNormaObciazen w(*paths_);
    // Rows 1 and 2 both carry this name, with 1,000 and 2,000; the search settles on the later
    // one, hence 2.0.
    w.Name = "X"; // twice: the later one
    w.show();
    w.accept();
    EXPECT_DOUBLE_EQ(w.Value, 2.0);
    // A name in neither table keeps the page and row of the last close.
    w.Name = "Nieznane";
    w.UserFlag = false;
    w.show();
    EXPECT_EQ(w.Pages()->currentIndex(), 1);
    // Row 2 is where the accepted "X" left the table. The unknown name does not move it.
    EXPECT_EQ(Child<MarkupGrid>(w, "StringGrid2")->currentRow(), 2);
    w.reject();
    // With the user flag and a name the file lost, the caller's choice is added.
    w.Name = "Dachówka własna";
    w.Value = 0.65;
    w.UserFlag = true;
    w.show();
    auto& grid = *Child<MarkupGrid>(w, "StringGrid2");
    ASSERT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.Cell(3, 1), "0,650");
    EXPECT_EQ(grid.currentRow(), 3);
    w.reject();
}

TEST_F(LoadTables, DamagedFileIsReportedShownEmptyAndNeverOverwritten)
{
    const std::string bytes = "Styropian\r\n0,05\r\nWełna\r\nbrak\r\n";
    WriteBytes(UserFile("ociepl.obc2"), bytes);
    TObciazenieOciepDlg w(*paths_);
    w.Name = "Styropian";
    w.Value = 0.05;
    w.show();
    ASSERT_EQ(box_.Count(), 1u);
    EXPECT_EQ(box_.Last().Instruction, "Błąd odczytu pliku.");
    EXPECT_NE(box_.Last().Content.find("wiersz 4"), std::string::npos) << box_.Last().Content;
    EXPECT_EQ(Child<MarkupGrid>(w, "StringGrid2")->Cell(0, 0), "(brak)");
    // With New disabled the user cannot start a fresh table that would later be saved over the
    // damaged file.
    EXPECT_FALSE(Child<QPushButton>(w, "NewBtn")->isEnabled());
    Click(w, "OKBtn");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(box_.Last().Instruction, "Popraw!");
    w.reject();
    EXPECT_EQ(ReadBytes(UserFile("ociepl.obc2")), bytes);
    EXPECT_DOUBLE_EQ(w.Value, 0.05);
}

// Puts something other than a regular file at the user file's path, one kind after another, and
// opens and closes the window over each. The window has to report it, name the path, and leave the
// node as it was.
TEST_F(LoadTables, UserFileThatIsNoRegularFileIsUnreadableAndNeverReplaced)
{
    // The program's copy must not stand in for it: the OK would then write over the node.
    WriteBytes(ProgramFile("user.obc"), "Papa\r\n0,300\r\n");
    const fs::path node = fs::path(user_.path().toStdString()) / "wezel";
    // The nodes are made beside the user file under other names, and the cases below move or link
    // them into place.
    ASSERT_EQ(::mkfifo((node.string() + ".fifo").c_str(), 0600), 0);
    // A device node of the test's own folder (mknod needs root), never a system one.
    const bool device =
        ::mknod((node.string() + ".dev").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    // The order of the cases matters, because each one starts from what the one before left at the
    // path: the FIFO is moved in, moved back out and linked, then the link is replaced.
    const struct {
        const char* what;
        std::function<void()> make;
        fs::file_type type; // of what the user file leads to, after the window
    } cases[] = {
        {"FIFO", [&] { fs::rename(node.string() + ".fifo", UserFile("user.obc")); },
         fs::file_type::fifo},
        {"link to a FIFO",
         [&] {
             fs::rename(UserFile("user.obc"), node.string() + ".fifo");
             fs::create_symlink(node.string() + ".fifo", UserFile("user.obc"));
         },
         fs::file_type::fifo},
        {"link to a device",
         [&] {
             fs::remove(UserFile("user.obc"));
             fs::create_symlink(node.string() + ".dev", UserFile("user.obc"));
         },
         fs::file_type::character},
        {"folder",
         [&] {
             fs::remove(UserFile("user.obc"));
             fs::create_directory(UserFile("user.obc"));
         },
         fs::file_type::directory},
    };
    for (const auto& c : cases) {
        if (!device && c.type == fs::file_type::character) continue;
        SCOPED_TRACE(c.what);
        c.make();
        // The box is shared by all cases, so it is emptied for the count of one message to hold in
        // each.
        box_.Clear();
        TNormaObciazen w(*paths_);
        w.Name = "Papa";
        w.UserFlag = true;
        // Opening a FIFO for reading waits for a writer, and there is none here. The window has to
        // look at the type of the file before it opens it, or this call would not return.
        w.show();
        ASSERT_EQ(box_.Count(), 1u);
        EXPECT_EQ(box_.Last().Instruction, "Błąd odczytu pliku.");
        EXPECT_NE(box_.Last().Content.find(UserFile("user.obc").string()), std::string::npos);
        EXPECT_FALSE(Child<QPushButton>(w, "NewBtn")->isEnabled());
        // Accept is the step that could write the table, so it is tried before reject closes the
        // window.
        w.accept();
        w.reject();
        // The status follows links, so for a link this is the type of its target. A regular file
        // written in its place would show up here.
        EXPECT_EQ(fs::status(UserFile("user.obc")).type(), c.type);
    }
}

TEST_F(LoadTables, InsulationChosenFromTheUserTable)
{
    WriteBytes(UserFile("ociepl.obc2"), "Wełna 15 cm\r\n0,180\r\nStyropian\r\n0,050\r\n");
    TObciazenieOciepDlg w(*paths_);
    w.Name = "Styropian";
    w.show();
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Obciążenia ociepleniem"));
    // The name is in the user table, so its row is selected on opening; the test then picks the
    // other row to see both name and value change.
    EXPECT_EQ(Child<MarkupGrid>(w, "StringGrid2")->currentRow(), 1);
    Child<MarkupGrid>(w, "StringGrid2")->setCurrentCell(0, 0);
    Click(w, "OKBtn");
    EXPECT_DOUBLE_EQ(w.Value, 0.18);
    EXPECT_EQ(w.Name, "Wełna 15 cm");
}

TEST_F(LoadTables, NewEntryRefusesEmptyNamesSeparatorsAndZero)
{
    TNewDlg d;
    d.show();
    const struct {
        const char* Name;
        double Value;
        const char* Content;
    } cases[] = {
        {"", 0.1, "Nazwa obciążenia nie może być wartością pustą!"},
        {"a@b", 0.1, nullptr},
        {"ok", 0, "Wartość obciążenia nie może być równa 0!"},
    };
    for (const auto& c : cases) {
        box_.Clear();
        // Both fields are set anew each time, so only one of them is wrong: an empty name with
        // 0.1, or a good name with 0.
        d.NameEdit()->setText(QString::fromUtf8(c.Name));
        d.ValueEdit()->SetValue(c.Value);
        Click(d, "OKBtn");
        EXPECT_TRUE(d.isVisible()) << c.Name;
        // One refused OK gives exactly one message, and the dialog stays open for the next case.
        ASSERT_EQ(box_.Count(), 1u);
        EXPECT_EQ(box_.Last().Instruction, "Popraw");
        if (c.Content) {
            EXPECT_EQ(box_.Last().Content, c.Content);
        }
    }
}

TEST_F(LoadTables, Gallery)
{
    // Both user files are written before the windows open, so the pictures of the user page show
    // an entry and not the empty table's text.
    WriteBytes(UserFile("user.obc"), "Blachodachówka\r\n0,120\r\n");
    WriteBytes(UserFile("ociepl.obc2"), "Wełna mineralna 20 cm\r\n0,350\r\n");
    TNormaObciazen c(*paths_);
    c.show();
    SaveToGallery(c, "loads", "covering_builtin");
    // The page is switched between the two pictures, so one window gives both the built-in and the
    // user table.
    c.Pages()->setCurrentIndex(1);
    SaveToGallery(c, "loads", "covering_user");
    TNormaObcStalych2 b(*paths_);
    b.show();
    SaveToGallery(b, "loads", "covering_battens");
    TObciazenieOciepDlg i(*paths_);
    i.show();
    SaveToGallery(i, "loads", "insulation");
    TNewDlg n;
    n.show();
    SaveToGallery(n, "loads", "new_entry");
}
