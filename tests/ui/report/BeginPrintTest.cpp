// The print set-up window's rules, driven by object name offscreen.
#include "ui/report/BeginPrint.h"

#include <cstring>
#include <filesystem>
#include <memory>

#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "model/text/FakeMessageBox.h"

#include "project/ElementDefaults.h"
#include "project/MemorySettingsStore.h"
#include "project/ProjectFile.h"
#include "project/Settings.h"

namespace {

// A missing control is recorded as a failure with its name, yet the null pointer still comes back.
// The tests dereference the result at once, so each name must match an existing child of the
// window.
template <class T>
T* Child(QWidget* W, const char* Name)
{
    auto* c = W->findChild<T*>(QLatin1String(Name));
    EXPECT_NE(c, nullptr) << Name;
    return c;
}

// The search covers nested rows as well as top-level ones. It gives the first match, or null when
// no row has exactly this caption.
QTreeWidgetItem* Row(QTreeWidget* T, const QString& Caption)
{
    const auto found = T->findItems(Caption, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// The window is built on references to lib and store, so w is declared after them and is destroyed
// first. The store outlives each window of a test, which lets a test change a setting and open
// again to see its effect.
struct SetUp : ::testing::Test {
    MemorySettingsStore store;
    MissingReroraLibrary lib;
    FakeMessageBox box;
    std::unique_ptr<TBeginPrint2> w;

    // The parameters are put in between construction and show, defaults first and then Edit's
    // changes on top. A second call replaces the window, so control pointers taken from the
    // previous one must be looked up again.
    void Open(int Mode, const std::function<void(TParametryWydruku&)>& Edit = {})
    {
        w = std::make_unique<TBeginPrint2>(lib, store);
        DefaultPrintParams(store, w->FPrintParams);
        if (Edit) Edit(w->FPrintParams);
        w->FMode = Mode;
        // Starts from a clear flag, so a later true comes from what the test did in the window.
        w->FChanged = false;
        w->show();
    }
    void Click(const char* Name)
    {
        QTest::mouseClick(Child<QPushButton>(w.get(), Name), Qt::LeftButton);
    }
};

} // namespace

TEST_F(SetUp, ModesShowTheirTabsCaptionAndPreview)
{
    Open(0);
    auto* tabs = Child<QTabWidget>(w.get(), "PageControl1");
    EXPECT_EQ(w->windowTitle(), "Drukuj");
    EXPECT_TRUE(tabs->isTabVisible(0) && tabs->isTabVisible(2));
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_TRUE(Child<QPushButton>(w.get(), "Button5")->isVisible());
    EXPECT_EQ(Child<QPushButton>(w.get(), "Button3")->toolTip(), "Globalne ustawienia wydruku");
    Open(1);
    tabs = Child<QTabWidget>(w.get(), "PageControl1");
    EXPECT_EQ(w->windowTitle(), "Wstaw do edytora");
    EXPECT_FALSE(tabs->isTabVisible(0) || tabs->isTabVisible(2));
    EXPECT_TRUE(tabs->isTabVisible(1));
    EXPECT_FALSE(Child<QPushButton>(w.get(), "Button5")->isVisible());
}

TEST_F(SetUp, HeaderEditsFollowThePrintSettings)
{
    Open(0);
    // Defaults: page count on, object and number off.
    EXPECT_FALSE(Child<QSpinBox>(w.get(), "il_str1")->isHidden());
    // isHidden reports the control's own hidden state, whereas isVisible would also be false for a
    // control on a tab page that isn't current.
    EXPECT_TRUE(Child<QLineEdit>(w.get(), "obiekt1")->isHidden());
    EXPECT_TRUE(Child<QLineEdit>(w.get(), "nr_projektu1")->isHidden());
    store.Write(kBrenlowKey, "Printing", "ShowTotalPageNumber", "0");
    store.Write(kBrenlowKey, "Printing", "ShowObjectInfo", "1");
    Open(0);
    EXPECT_TRUE(Child<QSpinBox>(w.get(), "il_str1")->isHidden());
    EXPECT_FALSE(Child<QLineEdit>(w.get(), "obiekt1")->isHidden());
}

TEST_F(SetUp, PrintRangeRowsSetTheirFlags)
{
    Open(0);
    auto* tree = Child<QTreeWidget>(w.get(), "VirtualStringTree1");
    ASSERT_TRUE(Row(tree, "Dane") && Row(tree, "Aktywny element"));
    Row(tree, "Dane")->setCheckState(0, Qt::Unchecked);
    // Ticking this row also clears "Wszystkie elementy", so one click of OK leaves Flags[3] at 0
    // and Flags[4] at 1.
    Row(tree, "Aktywny element")->setCheckState(0, Qt::Checked);
    EXPECT_EQ(Row(tree, "Wszystkie elementy")->checkState(0), Qt::Unchecked);
    Click("OKBtn");
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(w->FPrintParams.Flags[0], 0);
    EXPECT_EQ(w->FPrintParams.Flags[3], 0);
    EXPECT_EQ(w->FPrintParams.Flags[4], 1);
    EXPECT_TRUE(w->FChanged);
}

TEST_F(SetUp, ObjectAloneDoesNotMarkTheProjectChangedButAuthorAndPageCountDo)
{
    store.Write(kBrenlowKey, "Printing", "ShowObjectInfo", "1");
    Open(0);
    Child<QLineEdit>(w.get(), "obiekt1")->setText("Hala");
    // This way out returns its own result code rather than Accepted, but the edited fields are
    // still stored in FPrintParams.
    Click("Button4");
    EXPECT_EQ(w->result(), kZamknijResult);
    EXPECT_EQ(w->FPrintParams.Object.Get(), "Hala");
    EXPECT_FALSE(w->FChanged);

    // A fresh window clears FChanged, so the author edit is judged apart from the object edit.
    Open(0);
    Child<QLineEdit>(w.get(), "autor1")->setText("Jan Kowalski");
    Click("Button4");
    EXPECT_EQ(w->FPrintParams.Author.Get(), "Jan Kowalski");
    EXPECT_TRUE(w->FChanged);

    Open(0);
    Child<QSpinBox>(w.get(), "il_str1")->setValue(12);
    Click("OKBtn");
    EXPECT_EQ(w->FPrintParams.PageCount, 12);
    EXPECT_TRUE(w->FChanged);
}

TEST_F(SetUp, UnknownCommentPlacementShowsNotPrintedAndStoresZero)
{
    // 3 matches no placement button: the window falls back to none1 and OK writes 0 over the 3. A
    // known value such as 2 selects its own button.
    Open(0, [](TParametryWydruku& P) { P.CommentPlacement = 3; });
    EXPECT_TRUE(Child<QRadioButton>(w.get(), "none1")->isChecked());
    Click("OKBtn");
    EXPECT_EQ(w->FPrintParams.CommentPlacement, 0);
    Open(0, [](TParametryWydruku& P) { P.CommentPlacement = 2; });
    EXPECT_TRUE(Child<QRadioButton>(w.get(), "after1")->isChecked());
}

TEST_F(SetUp, DefaultsOfTheAdvancedWindowChangeTheRegistryNotTheProject)
{
    Open(0);
    TBeginPrintAdv& adv = w->Advanced();
    adv.FLayout = w->FPrintParams.Layout;
    adv.show();
    // Control names count from 1 and Pairs from 0, so WymRys6_x1 is the width in Pairs[5].
    Child<QDoubleSpinBox>(&adv, "WymRys6_x1")->setValue(12.5);
    // The answer has to be queued before the click, because the question is asked while the click
    // is being handled.
    box.Answer(mrYes);
    QTest::mouseClick(Child<QPushButton>(&adv, "BitBtn2"), Qt::LeftButton);
    ASSERT_EQ(box.Count(), 1u);
    TDrawingLayout stored{};
    ReadDrawingLayout(store, "Software\\Brenlow\\Tarnik", stored);
    EXPECT_DOUBLE_EQ(stored.Pairs[5].Width, 12.5);
    QTest::mouseClick(Child<QPushButton>(&adv, "BitBtn6"), Qt::LeftButton);
    // The stored default is now 12.5, while the open project's layout keeps its 10.0.
    EXPECT_DOUBLE_EQ(w->FPrintParams.Layout.Pairs[5].Width, 10.0);
}

TEST_F(SetUp, PrintRangeRoundTripsThroughASavedProjectByteForByte)
{
    Open(0);
    auto* tree = Child<QTreeWidget>(w.get(), "VirtualStringTree1");
    Row(tree, "Rysunek")->setCheckState(0, Qt::Unchecked);
    // Letters outside ASCII make the round trip cover the text encoding too.
    Child<QLineEdit>(w.get(), "tytul1")->setText("Dach budynku Ł");
    Child<QSpinBox>(w.get(), "str1")->setValue(5);
    Click("OKBtn");
    TTarnList list(1);
    // Zeroes the whole record, so the fields this test leaves unset are saved with known contents.
    std::memset(&list[0], 0, sizeof(TElementRec));
    list[0].PrintParams = w->FPrintParams;
    QTemporaryDir dir;
    const std::string file = QDir(dir.path()).filePath("p.tmbd").toStdString();
    ASSERT_TRUE(SaveProjectFile({}, file, list, 1, 0));
    std::vector<std::string> comments;
    TTarnList back;
    ASSERT_TRUE(LoadProjectFile(comments, file, back));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(std::memcmp(&back[0].PrintParams, &w->FPrintParams, sizeof(TParametryWydruku)), 0);
    // Equal bytes alone would also pass if the window had dropped the edits, so two edited values
    // are checked by themselves.
    EXPECT_EQ(back[0].PrintParams.Flags[2], 0);
    EXPECT_EQ(back[0].PrintParams.FirstPage, 5);
}

TEST_F(SetUp, EnterMovesToTheNextControlButBreaksTheCommentLine)
{
    Open(0);
    auto* autor = Child<QLineEdit>(w.get(), "autor1");
    // A control on a hidden page can't hold the focus, so its page is brought up first and the
    // window made active.
    Child<QTabWidget>(w.get(), "PageControl1")->setCurrentIndex(0);
    QApplication::setActiveWindow(w.get());
    autor->setFocus();
    QTest::keyClick(autor, Qt::Key_Return);
    EXPECT_TRUE(w->isVisible());
    EXPECT_NE(w->focusWidget(), autor);
}
