// The project document: its reset, the element commands its views follow, the saved
// bytes, and a file that another program wrote since it was opened or saved.

#include "project/ProjectDocument.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/text/FakeMessageBox.h"

#include "project/ElementDefaults.h"
#include "project/MemorySettingsStore.h"
#include "project/ProjectFile.h"

#include "FileFixture.h"

namespace {

// Every event as one line, to compare with what a command should have told.
class Recorder : public DocumentListener {
public:
    std::vector<std::string> Events;
    void ElementsReset() override { Events.push_back("reset"); }
    void ElementAppended(int I) override { Events.push_back("appended " + std::to_string(I)); }
    void ElementRemoved(int I) override { Events.push_back("removed " + std::to_string(I)); }
    void ElementRenamed(int I) override { Events.push_back("renamed " + std::to_string(I)); }
    void ActiveElementChanged() override { Events.push_back("active"); }
    void FileNameChanged() override { Events.push_back("file"); }
};

TElementRec Named(const std::string& Name)
{
    TElementRec e{};
    e.Name.Set(Name);
    return e;
}

std::vector<std::string> Names(const ProjectDocument& D)
{
    std::vector<std::string> n;
    for (int i = 0; i < D.ElementCount(); ++i) n.push_back(D.Elements()[i].Name.Get());
    return n;
}

class Document : public ::testing::Test {
protected:
    FakeMessageBox box_;
    MemorySettingsStore settings_;
    ScratchDir dir_;
    ProjectDocument doc_{settings_};
    Recorder seen_;
    void SetUp() override { doc_.SetListener(&seen_); }
};

} // namespace

TEST_F(Document, ResetGivesTheNewProjectWhateverCameBefore)
{
    TElementRec defaults{};
    SetElementDefaults(settings_, defaults);
    ASSERT_EQ(std::memcmp(&doc_.Elements()[0], &defaults, sizeof defaults), 0);

    doc_.Append(Named("B"));
    doc_.Append(Named("C"));
    doc_.SetComments({"opis"});
    ASSERT_TRUE(doc_.Save(dir_.File("p.tmbd")));
    doc_.Remove(1); // the array keeps its length
    seen_.Events.clear();

    doc_.Reset();
    EXPECT_EQ(seen_.Events, (std::vector<std::string>{"file", "reset"}));
    EXPECT_EQ(doc_.ElementCount(), 1);
    EXPECT_EQ(doc_.Elements().size(), 1u);
    EXPECT_EQ(doc_.ActiveIndex(), 0);
    EXPECT_EQ(std::memcmp(&doc_.Elements()[0], &defaults, sizeof defaults), 0);
    EXPECT_TRUE(doc_.FileName().empty());
    EXPECT_TRUE(doc_.Comments().empty());
    EXPECT_FALSE(doc_.Modified());
    EXPECT_FALSE(doc_.ChangedOnDisk());
}

// What the element tabs follow: the index of each change, then the active element.
TEST_F(Document, ElementCommandsTellTheirIndexAndMarkTheProjectModified)
{
    doc_.Append(Named("B"));
    doc_.Append(Named("C"));
    EXPECT_EQ(doc_.ActiveIndex(), 2);
    doc_.SetActive(0);
    doc_.PrintParams().Author.Set("Kowalski");
    doc_.Remove(0);
    EXPECT_EQ(Names(doc_), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(doc_.PrintParams().Author.Get(), "Kowalski"); // kept on the new first one
    EXPECT_EQ(doc_.ActiveIndex(), 0);
    doc_.SetActive(1);
    doc_.Remove(1); // the last: the one before becomes active
    EXPECT_EQ(doc_.ActiveIndex(), 0);
    doc_.Rename(0, "Belka", "opis");
    EXPECT_EQ(seen_.Events,
              (std::vector<std::string>{"appended 1", "active", "appended 2", "active", "active",
                                        "removed 0", "active", "active", "removed 1", "active",
                                        "renamed 0"}));
    EXPECT_EQ(doc_.Elements()[0].Description.Get(), "opis");
    EXPECT_TRUE(doc_.Modified());

    // The only element stays; an index outside the project changes nothing.
    seen_.Events.clear();
    doc_.Remove(0);
    doc_.SetActive(5);
    doc_.Rename(-1, "x", "");
    EXPECT_TRUE(seen_.Events.empty());
    EXPECT_EQ(doc_.ElementCount(), 1);
}

// The count and the active index as the file holds them, before a reader clamps them.
TEST_F(Document, TheSavedBytesNameTheActiveElement)
{
    doc_.Append(Named("B"));
    doc_.Append(Named("C"));
    doc_.SetActive(1);
    const std::string file = dir_.File("p.tmbd");
    ASSERT_TRUE(doc_.Save(file));
    std::string bytes = dir_.Read("p.tmbd");
    ASSERT_EQ(bytes.size(), 3 * sizeof(TElementRec));
    EXPECT_EQ(ReadAs<std::int32_t>(bytes.data(), 4), 3);
    EXPECT_EQ(ReadAs<std::int32_t>(bytes.data(), 8), 1);
    EXPECT_FALSE(doc_.Modified());
    EXPECT_EQ(doc_.FileName(), file);

    doc_.SetActive(2);
    ASSERT_TRUE(doc_.Save());
    bytes = dir_.Read("p.tmbd");
    EXPECT_EQ(ReadAs<std::int32_t>(bytes.data(), 8), 2);

    // Opened again: the same element is the active one.
    ProjectDocument again(settings_);
    ASSERT_TRUE(again.Open(file));
    EXPECT_EQ(again.ActiveIndex(), 2);
    EXPECT_EQ(Names(again), (std::vector<std::string>{"Element 1", "B", "C"}));
}

// Another program's save (a new file put in place, or the old one written over) shows as
// a change until this document saves or opens the file again; a save of its own does not.
TEST_F(Document, AFileWrittenByAnotherProgramShowsAsChanged)
{
    const std::string file = dir_.File("wspolny.tmbd");
    ASSERT_TRUE(doc_.Save(file));
    EXPECT_FALSE(doc_.ChangedOnDisk());
    doc_.Append(Named("B"));
    ASSERT_TRUE(doc_.Save());
    EXPECT_FALSE(doc_.ChangedOnDisk());

    // Another window on the same file, saving a project of the same size.
    ProjectDocument other(settings_);
    ASSERT_TRUE(other.Open(file));
    other.Rename(1, "Cudzy", "");
    ASSERT_TRUE(other.Save());
    EXPECT_TRUE(doc_.ChangedOnDisk());
    EXPECT_FALSE(other.ChangedOnDisk());
    ASSERT_TRUE(doc_.Save());
    EXPECT_FALSE(doc_.ChangedOnDisk());
    EXPECT_TRUE(other.ChangedOnDisk());

    // Written over in place (the same file), a project of one element.
    ASSERT_TRUE(other.Open(file));
    ASSERT_TRUE(SaveProjectFile({}, dir_.File("jeden.tmbd"), doc_.Elements(), 1, 0));
    dir_.Write("wspolny.tmbd", dir_.Read("jeden.tmbd"));
    EXPECT_TRUE(doc_.ChangedOnDisk());
    EXPECT_TRUE(other.ChangedOnDisk());
    ASSERT_TRUE(other.Open(file));
    EXPECT_FALSE(other.ChangedOnDisk());

    // A file that is gone loses nothing when written again: no question.
    std::filesystem::remove(file);
    EXPECT_FALSE(doc_.ChangedOnDisk());
}

// A file that cannot be read leaves the project, its name, its stamp and its flag.
TEST_F(Document, AFailedOpenLeavesTheProject)
{
    const std::string file = dir_.File("p.tmbd");
    doc_.Append(Named("B"));
    ASSERT_TRUE(doc_.Save(file));
    doc_.SetModified(true);
    seen_.Events.clear();
    const std::string bad = dir_.Write("zly.tmbd", std::string(100, 'x'));
    EXPECT_FALSE(doc_.Open(bad));
    EXPECT_EQ(box_.Count(), 1u);
    EXPECT_TRUE(seen_.Events.empty());
    EXPECT_EQ(Names(doc_), (std::vector<std::string>{"Element 1", "B"}));
    EXPECT_EQ(doc_.FileName(), file);
    EXPECT_TRUE(doc_.Modified());
    EXPECT_FALSE(doc_.ChangedOnDisk());
}
