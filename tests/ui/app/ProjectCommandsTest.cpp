// The project commands: new, open, save, save as, the recent files, the examples, the
// caption and the description, with the failures that must lose nothing.
#include <cstring>
#include <fstream>
#include <unistd.h>

#include <QAction>
#include <QFile>
#include <QLineEdit>

#include "ui/materials/SmallCalculators.h"

#include "analysis/common/CalcStatus.h"

#include "project/ProjectFile.h"

#include "ui/app/Panes.h"
#include "ui/controls/MTabControl.h"

#include "CommandsFixture.h"

namespace {

std::string ReadAll(const std::string& File)
{
    std::ifstream in(File, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Records equal byte for byte, but for the head of record 0 that the writer sets.
void ExpectSameRecords(const TTarnList& A, const TTarnList& B, int Count)
{
    ASSERT_GE(static_cast<int>(A.size()), Count);
    ASSERT_GE(static_cast<int>(B.size()), Count);
    for (int i = 0; i < Count; ++i) {
        TElementRec a = A[i], b = B[i];
        std::memset(&a, 0, 12);
        std::memset(&b, 0, 12);
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << "record " << i;
    }
}

} // namespace

class ProjectCommands : public CommandsFixture {
protected:
    // Three elements of different kinds, the second active, described and titled.
    void MakeThreeElements()
    {
        Find<QComboBox>("tryb1")->setCurrentIndex(5); // a beam
        Element().PrintParams.Title.Set("Hala A");
        Element().PrintParams.Author.Set("Kowalski");
        AddElement("Krokiew", 2);
        AddElement("Słup", 6);
        win_->ToolButton12Click();
    }
    std::string File(const char* Name) const { return user_.filePath(Name).toStdString(); }
    void SaveAs(const std::string& Name)
    {
        win_->SaveFileNameChooser = [Name] { return Name; };
        ASSERT_TRUE(win_->SaveProjectAs());
        win_->SaveFileNameChooser = nullptr;
    }
};

TEST_F(ProjectCommands, ThreeElementsSavedReopenedAndReadBackRecordByRecord)
{
    MakeThreeElements();
    EXPECT_EQ(win_->windowTitle(), "Lumora - Nowy Projekt");
    const std::string name = File("Więźba.tmbd");
    SaveAs(name);
    EXPECT_EQ(box_.Count(), 0u);
    EXPECT_FALSE(win_->Modified());
    EXPECT_EQ(win_->windowTitle(), "Lumora - Więźba");

    // The engine's own reader sees what the window holds.
    std::vector<std::string> comments;
    TTarnList read;
    ASSERT_TRUE(LoadProjectFile(comments, name, read));
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].ElementCount, 3);
    EXPECT_EQ(read[0].ActiveIndex, 1);
    ExpectSameRecords(win_->Elements(), read, 3);

    // A new project, then the file again through the open dialog.
    win_->NewProject();
    EXPECT_EQ(win_->ElementCount(), 1);
    EXPECT_EQ(win_->windowTitle(), "Lumora - Nowy Projekt");
    win_->SetContinuous(false);
    win_->OpenFileNameChooser = [name] { return name; };
    win_->ToolButton5Click();
    EXPECT_EQ(box_.Count(), 0u);
    ASSERT_EQ(win_->ElementCount(), 3);
    EXPECT_EQ(win_->ActiveIndex(), 1);
    EXPECT_EQ(win_->FileName(), name);
    EXPECT_EQ(win_->windowTitle(), "Lumora - Więźba");
    EXPECT_TRUE(win_->Continuous()); // switched on by the open
    EXPECT_FALSE(win_->Modified());
    QStringList tabs;
    for (int i = 0; i < 3; ++i) tabs << Find<TMTabControl>("TabControl1")->tabText(i);
    EXPECT_EQ(tabs, QStringList({"Element 1", "Krokiew", "Słup"}));
    // Laid out at their real sizes once filled.
    TMTabControl* bar = Find<TMTabControl>("TabControl1");
    EXPECT_GT(bar->tabRect(2).width(), bar->fontMetrics().horizontalAdvance("Słup"));
    EXPECT_GT(bar->tabRect(2).left(), bar->tabRect(1).right() - 1);
    EXPECT_EQ(Find<QComboBox>("tryb1")->currentIndex(), 2);
    ExpectSameRecords(win_->Elements(), read, 3);
    // The opened file heads the recent files.
    ASSERT_FALSE(win_->FileList.empty());
    EXPECT_EQ(win_->FileList.back(), name);
    EXPECT_TRUE(Find<QAction>("plik1")->isVisible());
    EXPECT_EQ(Find<QAction>("plik1")->text(), "&1 Więźba");
}

TEST_F(ProjectCommands, ADamagedOrTruncatedFileKeepsTheOpenProjectAndItsFlag)
{
    MakeThreeElements();
    const std::string good = File("dobry.tmbd");
    SaveAs(good);
    const std::string bytes = ReadAll(good);
    const std::string truncated = File("urwany.tmbd"), foreign = File("obcy.tmbd");
    std::ofstream(truncated, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    std::ofstream(foreign, std::ios::binary) << "To nie jest projekt.";
    Element().Params.Width = 17;
    win_->SetModified(true);
    const TTarnList before = win_->Elements();

    for (const std::string& bad : {truncated, foreign}) {
        box_.Clear();
        box_.Answer(mrNo); // drop the changes: but the file that should replace them fails
        EXPECT_FALSE(win_->OpenProject(bad));
        ASSERT_EQ(box_.Count(), 2u) << bad;
        EXPECT_EQ(box_.Requests()[0].Buttons, mbYesNoCancel);
        EXPECT_EQ(box_.Requests()[1].Kind, mkError);
        EXPECT_FALSE(box_.Requests()[1].Instruction.empty());
        EXPECT_TRUE(win_->Modified()) << bad;
        EXPECT_EQ(win_->FileName(), good);
        EXPECT_EQ(win_->windowTitle(), "Lumora - dobry");
        EXPECT_EQ(win_->ElementCount(), 3);
        ExpectSameRecords(win_->Elements(), before, 3);
        EXPECT_EQ(Element().Params.Width, 17.0);
    }
    // A file with another extension is ignored silently.
    box_.Clear();
    win_->OpenFileNameChooser = [this] { return File("projekt.txt"); };
    win_->ToolButton5Click();
    EXPECT_EQ(box_.Count(), 0u);
    EXPECT_EQ(win_->FileName(), good);
}

TEST_F(ProjectCommands, AFailedSaveReportsAndKeepsTheProjectModified)
{
    MakeThreeElements();
    // A read-only file: refused with its message, the file as it was.
    const std::string ro = File("tylko.tmbd");
    SaveAs(ro);
    const std::string old = ReadAll(ro);
    QFile::setPermissions(QString::fromStdString(ro), QFileDevice::ReadOwner);
    Element().Params.Width = 21;
    win_->SetModified(true);
    box_.Clear();
    EXPECT_FALSE(win_->SaveProject());
    ASSERT_EQ(box_.Count(), 1u);
    EXPECT_EQ(box_.Last().Instruction, "Błąd zapisu pliku.");
    EXPECT_NE(box_.Last().Content.find("Plik jest tylko do odczytu."), std::string::npos)
        << box_.Last().Content;
    EXPECT_TRUE(win_->Modified());
    EXPECT_EQ(ReadAll(ro), old);

    // A folder nobody may write into (for root too: /proc takes no files).
    QTemporaryDir dir;
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const std::string target = geteuid() == 0 ? std::string("/proc/lumora-projekt.tmbd")
                                              : dir.filePath("p.tmbd").toStdString();
    box_.Clear();
    win_->SaveFileNameChooser = [target] { return target; };
    EXPECT_FALSE(win_->SaveProjectAs());
    ASSERT_EQ(box_.Count(), 1u);
    EXPECT_EQ(box_.Last().Kind, mkError);
    EXPECT_TRUE(win_->Modified());
    EXPECT_EQ(win_->FileName(), ro);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(target)));
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // Closing after Yes with a save that fails keeps the window open and the project.
    box_.Clear();
    box_.Answer(mrYes);
    EXPECT_FALSE(win_->close());
    EXPECT_TRUE(win_->isVisible());
    EXPECT_TRUE(win_->Modified());
    QFile::setPermissions(QString::fromStdString(ro),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(ProjectCommands, NewAsksAboutAChangedProjectFirst)
{
    MakeThreeElements();
    ASSERT_TRUE(win_->Modified());
    box_.Answer(mrCancel);
    win_->Nowy1Click();
    ASSERT_EQ(box_.Count(), 1u);
    EXPECT_EQ(box_.Last().Instruction, "Zapisać zmiany w projekcie?");
    EXPECT_EQ(win_->ElementCount(), 3);
    EXPECT_TRUE(win_->Modified());

    // Yes with a save dialog that is cancelled stops too.
    box_.Answer(mrYes);
    win_->SaveFileNameChooser = [] { return std::string(); };
    win_->Nowy1Click();
    EXPECT_EQ(win_->ElementCount(), 3);

    box_.Answer(mrNo);
    win_->Nowy1Click();
    EXPECT_EQ(win_->ElementCount(), 1);
    EXPECT_FALSE(win_->Modified());
    EXPECT_EQ(Element().Name.Get(), "Element 1");
    EXPECT_EQ(win_->windowTitle(), "Lumora - Nowy Projekt");
    EXPECT_FALSE(Find<QAction>("Usuaktywnyelement1")->isEnabled());
}

TEST_F(ProjectCommands, SaveAsProposesTheTitleWritesTmbdAndAsksBeforeReplacingAnotherFile)
{
    MakeThreeElements();
    SaveAs(File("dach.txt"));
    EXPECT_EQ(win_->ProposedSaveName(), "Hala A");
    EXPECT_EQ(win_->FileName(), File("dach.tmbd"));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(File("dach.tmbd"))));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(File("dach.txt"))));
    EXPECT_EQ(win_->windowTitle(), "Lumora - dach");
    // An unnamed project leaves no empty entry among the recent files.
    EXPECT_TRUE(win_->FileList.empty());
    EXPECT_EQ(box_.Count(), 0u);

    // Another existing file is replaced only after a Yes.
    const std::string other = File("inny.tmbd");
    std::ofstream(other, std::ios::binary) << "cudzy";
    win_->SaveFileNameChooser = [other] { return other; };
    box_.Answer(mrNo);
    EXPECT_FALSE(win_->SaveProjectAs());
    EXPECT_EQ(box_.Last().Kind, mkConfirmation);
    EXPECT_EQ(ReadAll(other), "cudzy");
    EXPECT_EQ(win_->FileName(), File("dach.tmbd"));
    box_.Answer(mrYes);
    EXPECT_TRUE(win_->SaveProjectAs());
    EXPECT_EQ(win_->FileName(), other);
    // The name it had before is a recent file now.
    ASSERT_EQ(win_->FileList.size(), 1u);
    EXPECT_EQ(win_->FileList.back(), File("dach.tmbd"));
    // Saving under its own name asks nothing.
    box_.Clear();
    EXPECT_TRUE(win_->SaveProjectAs());
    EXPECT_EQ(box_.Count(), 0u);
}

TEST_F(ProjectCommands, RecentFilesShowTheNewestFirstAndAMissingOneIsDropped)
{
    const std::string a = File("pierwszy.tmbd");
    const std::string b = File("Projekt o bardzo długiej nazwie pliku.TMBD");
    SaveAs(a);
    SaveAs(b); // a becomes a recent file; the project is written as *.tmbd
    std::string lower = b;
    lower.replace(lower.size() - 5, 5, ".tmbd");
    ASSERT_TRUE(QFile::rename(QString::fromStdString(lower), QString::fromStdString(b)));
    win_->NewProject();
    win_->OpenFileNameChooser = [b] { return b; };
    win_->ToolButton5Click(); // capitals open too
    ASSERT_EQ(win_->FileName(), b);
    ASSERT_EQ(win_->FileList.size(), 2u);
    EXPECT_EQ(Find<QAction>("plik1")->text(), "&1 Projekt o bardzo długiej naz...");
    EXPECT_EQ(Find<QAction>("plik1")->toolTip(), QString::fromStdString("Otwórz projekt " + b));
    EXPECT_EQ(Find<QAction>("plik2")->text(), "&2 pierwszy");
    EXPECT_FALSE(Find<QAction>("plik3")->isVisible());
    win_->FileMenu3Popup();
    EXPECT_EQ(Find<QAction>("menuplik2")->text(), "&2 pierwszy");
    EXPECT_TRUE(Find<QAction>("menuplik2")->isVisible());

    win_->plik1Click(2);
    EXPECT_EQ(win_->FileName(), a);
    QFile::remove(QString::fromStdString(b));
    box_.Clear();
    win_->plik1Click(2); // b, now missing
    ASSERT_EQ(box_.Count(), 1u);
    EXPECT_EQ(box_.Last().Instruction, "Brak pliku.");
    EXPECT_EQ(box_.Last().Content, b);
    EXPECT_EQ(win_->FileList, std::vector<std::string>{a});
    EXPECT_FALSE(Find<QAction>("plik2")->isVisible());
    EXPECT_EQ(win_->FileName(), a);
}

TEST(ProjectNames, DisplayNameAndRecentCaption)
{
    EXPECT_EQ(ProjectDisplayName("/dom/Więźba.tmbd"), "Więźba");
    EXPECT_EQ(ProjectDisplayName("/dom/DACH.TMBD"), "DACH");
    EXPECT_EQ(ProjectDisplayName("stary.abc"), "stary");
    const std::string thirty(30, 'x'), thirtyFive(35, 'y');
    EXPECT_EQ(RecentFileCaption(3, "/a/" + thirty + ".tmbd"), "&3 " + thirty);
    EXPECT_EQ(RecentFileCaption(1, std::string("/a/").append(thirtyFive).append(".tmbd")),
              std::string("&1 ").append(28, 'y').append("..."));
}

TEST_F(ProjectCommands, ExamplesOpenWithoutAMessageAndEveryElementCalculates)
{
    for (int n : {1, 2}) {
        box_.Clear();
        win_->SetModified(false);
        win_->OpenExample(n);
        EXPECT_EQ(box_.Count(), 0u) << n;
        ASSERT_EQ(win_->FileName(), std::string(LUMORA_PROGRAM_DATA_DIR) + "/Przykład " +
                                        std::to_string(n) + ".tmbd");
        ASSERT_GE(win_->ElementCount(), 3);
        std::set<int> kinds;
        for (int i = 0; i < win_->ElementCount(); ++i) {
            TElementOutput out;
            ASSERT_TRUE(win_->PrepareElementOutput(i, out));
            EXPECT_EQ(out.Result.Status, StatusOk) << n << ": " << out.Element.Name.Get();
            EXPECT_FALSE(out.Element.Name.Get().empty());
            kinds.insert(out.Element.Params.Kind);
        }
        EXPECT_GE(kinds.size(), 3u);
        EXPECT_EQ(win_->StatusIcon(), IDI_ASTERISK) << n;
    }
}

TEST_F(ProjectCommands, DescriptionEditsRecordZeroAndTheCommentLines)
{
    Element().PrintParams.Author.Set("Nowak");
    AnswerOther([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Opis projektu");
        EXPECT_EQ(d.findChild<QLineEdit*>("Author1")->text(), "Nowak");
        d.findChild<QLineEdit*>("Author1")->setText("Kowalski");
        d.findChild<QLineEdit*>("Title1")->setText("Hala B");
        d.findChild<QLineEdit*>("Object1")->setText("Magazyn");
        d.findChild<QLineEdit*>("Design_No1")->setText("12/2026");
        d.findChild<QPlainTextEdit*>("Memo1")->setPlainText("Linia 1\nLinia 2");
        d.accept();
        return d.result();
    });
    win_->Opisprojektu1Click();
    const TParametryWydruku& p = win_->Elements()[0].PrintParams;
    EXPECT_EQ(p.Author.Get(), "Kowalski");
    EXPECT_EQ(p.Title.Get(), "Hala B");
    EXPECT_EQ(p.Object.Get(), "Magazyn");
    EXPECT_EQ(p.ProjectNumber.Get(), "12/2026");
    EXPECT_EQ(win_->Comments(), (std::vector<std::string>{"Linia 1", "Linia 2"}));
    EXPECT_TRUE(win_->Modified());

    // Cancel keeps everything.
    win_->SetModified(false);
    AnswerOther([](QDialog& d) {
        d.findChild<QLineEdit*>("Author1")->setText("Inny");
        d.reject();
        return d.result();
    });
    win_->Opisprojektu1Click();
    EXPECT_EQ(win_->Elements()[0].PrintParams.Author.Get(), "Kowalski");
    EXPECT_FALSE(win_->Modified());
}

TEST_F(ProjectCommands, ElementsOfAnotherFileGoAfterTheLastWithDistinctNames)
{
    MakeThreeElements();
    const std::string other = File("inny.tmbd");
    SaveAs(other);
    win_->SetModified(false);
    win_->OpenFileNameChooser = [other] { return other; };
    win_->Dodajelementyzpliku1Click();
    ASSERT_EQ(win_->ElementCount(), 6);
    EXPECT_EQ(win_->ActiveIndex(), 3);
    EXPECT_EQ(win_->Elements()[3].Name.Get(), "Element 1 (2)");
    EXPECT_EQ(win_->Elements()[4].Name.Get(), "Krokiew (2)");
    EXPECT_EQ(win_->Elements()[5].Params.Kind, 9);
    // The project's print parameters stay those of its own record 0.
    EXPECT_EQ(win_->Elements()[0].PrintParams.Title.Get(), "Hala A");
    EXPECT_EQ(Find<TMTabControl>("TabControl1")->count(), 6);
    EXPECT_TRUE(win_->Modified());
    // A file that does not read adds nothing.
    const std::string bad = File("zly.tmbd");
    std::ofstream(bad, std::ios::binary) << "xx";
    win_->OpenFileNameChooser = [bad] { return bad; };
    box_.Clear();
    win_->Dodajelementyzpliku1Click();
    EXPECT_EQ(box_.Count(), 1u);
    EXPECT_EQ(win_->ElementCount(), 6);
}

namespace {

// The element count and the active index as the file holds them (record 0, bytes 4 and
// 8, little-endian int32), before any reader has clamped them.
std::pair<std::int32_t, std::int32_t> SavedCountAndActive(const std::string& Bytes)
{
    std::int32_t count = -1, active = -1;
    if (Bytes.size() >= 12) {
        std::memcpy(&count, Bytes.data() + 4, 4);
        std::memcpy(&active, Bytes.data() + 8, 4);
    }
    return {count, active};
}

} // namespace

TEST_F(ProjectCommands, TheActiveElementIsTheOneTheSavedBytesName)
{
    MakeThreeElements(); // the second of three active
    const std::string name = File("aktywny.tmbd");
    SaveAs(name);
    EXPECT_EQ(SavedCountAndActive(ReadAll(name)), std::make_pair(3, 1));

    // The last one through its tab, then the first through the button: each save says so.
    Find<TMTabControl>("TabControl1")->setCurrentIndex(2);
    ASSERT_TRUE(win_->SaveProject());
    EXPECT_EQ(SavedCountAndActive(ReadAll(name)), std::make_pair(3, 2));
    win_->ToolButton12Click();
    win_->ToolButton12Click();
    ASSERT_TRUE(win_->SaveProject());
    EXPECT_EQ(SavedCountAndActive(ReadAll(name)), std::make_pair(3, 0));
    EXPECT_EQ(box_.Count(), 0u);
}

// Another program (or another window) writes the project between its open and the save:
// the save asks, naming the file; No keeps the other's file and the project modified.
TEST_F(ProjectCommands, ASaveOverAFileChangedOnDiskAsksFirst)
{
    MakeThreeElements();
    const std::string name = File("wspolny.tmbd");
    SaveAs(name);
    win_->OpenProject(name);
    ASSERT_EQ(win_->ElementCount(), 3);

    // The other program's project: one element of its own.
    TTarnList theirs(1);
    theirs[0] = win_->Elements()[0];
    theirs[0].Name.Set("Cudzy");
    ASSERT_TRUE(SaveProjectFile({"cudzy"}, name, theirs, 1, 0));
    const std::string other = ReadAll(name);

    Element().Params.Width = 21;
    win_->SetModified(true);
    box_.Clear();
    box_.Answer(mrNo);
    EXPECT_FALSE(win_->SaveProject());
    ASSERT_EQ(box_.Count(), 1u);
    EXPECT_EQ(box_.Last().Kind, mkConfirmation);
    EXPECT_EQ(box_.Last().Buttons, mbYesNo);
    EXPECT_NE(box_.Last().Content.find(name), std::string::npos) << box_.Last().Content;
    EXPECT_EQ(ReadAll(name), other);
    EXPECT_TRUE(win_->Modified());
    EXPECT_EQ(win_->ElementCount(), 3);

    // Closing: "save?" Yes, then No to the overwrite: the window stays open.
    box_.Clear();
    box_.Answer(mrYes);
    box_.Answer(mrNo);
    EXPECT_FALSE(win_->close());
    EXPECT_EQ(box_.Count(), 2u);
    EXPECT_EQ(ReadAll(name), other);
    EXPECT_TRUE(win_->Modified());

    // Save as onto its own name asks the same.
    box_.Clear();
    box_.Answer(mrNo);
    win_->SaveFileNameChooser = [name] { return name; };
    EXPECT_FALSE(win_->SaveProjectAs());
    EXPECT_EQ(box_.Count(), 1u);
    EXPECT_EQ(ReadAll(name), other);

    // Yes overwrites; from then on the file is the project's own again and nothing is asked.
    box_.Clear();
    box_.Answer(mrYes);
    EXPECT_TRUE(win_->SaveProject());
    EXPECT_EQ(box_.Count(), 1u);
    EXPECT_FALSE(win_->Modified());
    EXPECT_EQ(SavedCountAndActive(ReadAll(name)).first, 3);
    box_.Clear();
    win_->SetModified(true);
    EXPECT_TRUE(win_->SaveProject());
    EXPECT_EQ(box_.Count(), 0u);
}
