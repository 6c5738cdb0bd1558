// The element commands: add, copy, rename, delete, previous and next, the tabs and the
// elements manager, driven as a user drives them.
#include <cstring>

#include <QAction>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

#include "project/ElementDefaults.h"

#include "ui/controls/MTabControl.h"

#include "CommandsFixture.h"

namespace {

// Returns the captions from left to right, so that one comparison checks the number, the names and
// the order of the tabs.
QStringList TabTexts(TMTabControl* Tabs)
{
    QStringList out;
    for (int i = 0; i < Tabs->count(); ++i) out << Tabs->tabText(i);
    return out;
}

} // namespace

// All three names are tried in a single run of the element dialog: the two refused ones each raise
// a message and leave it open, and the third closes it with OK.
TEST_F(CommandsFixture, AddProposesTheNextNameAndRefusesEmptyAndTakenNames)
{
    ASSERT_FALSE(Find<QAction>("Usuaktywnyelement1")->isEnabled());
    // "element 1" is taken in another letter case, "" is no name, then a good one.
    AnswerElementDialog({"element 1", "", "Krokiew A"}, 2, "Pierwszy akapit\n\n\nDrugi akapit\n");
    win_->ToolButton7Click();
    // The fixture records the dialog once per run and before typing anything, so there is one
    // entry for three attempts and its Name is the proposal, not an answer.
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_EQ(seen_[0].Caption, "Nowy element");
    // The proposed number is the element count plus one: one element gives 2 here, and three give
    // 4 further down.
    EXPECT_EQ(seen_[0].Name, "Element 2");
    EXPECT_TRUE(seen_[0].KindEnabled);
    ASSERT_EQ(box_.Count(), 2u);
    EXPECT_EQ(box_.Requests()[0].Instruction, "Wprowadzona nazwa już istnieje!");
    EXPECT_EQ(box_.Requests()[0].Content, "Proszę wprowadzić inna nazwę.");
    EXPECT_EQ(box_.Requests()[0].Kind, mkError);
    EXPECT_EQ(box_.Requests()[1].Instruction, "Nie wprowadzono żadnej nazwy!");
    EXPECT_EQ(box_.Requests()[1].Content, "Proszę wprowadzić jakąś nazwę.");

    EXPECT_EQ(win_->ElementCount(), 2);
    EXPECT_EQ(win_->ActiveIndex(), 1);
    EXPECT_EQ(win_->Elements().size(), 2u);
    EXPECT_EQ(Element().Name.Get(), "Krokiew A");
    EXPECT_EQ(Element().Params.Kind, 2);
    // Blank lines between paragraphs are dropped.
    EXPECT_EQ(Element().Description.Get(), "Pierwszy akapit\r\nDrugi akapit");
    EXPECT_EQ(TabTexts(Find<TMTabControl>("TabControl1")), QStringList({"Element 1", "Krokiew A"}));
    EXPECT_EQ(Find<TMTabControl>("TabControl1")->currentIndex(), 1);
    EXPECT_EQ(Find<QComboBox>("tryb1")->currentIndex(), 2);
    EXPECT_TRUE(win_->Modified());
    EXPECT_TRUE(Find<QAction>("Usuaktywnyelement1")->isEnabled());
    EXPECT_TRUE(Find<QAction>("ToolButton8")->isEnabled());
    EXPECT_TRUE(Find<QAction>("Wywietlpoprzednielement1")->isEnabled());
    // The new element is the last one, so there is a previous element to go to but no next.
    EXPECT_FALSE(Find<QAction>("Wywietlnastpnyelement1")->isEnabled());

    // Three elements propose "Element 4"; Cancel changes nothing.
    AddElement("Trzeci", 0);
    // Adding "Trzeci" marked the project as modified, so the flag is cleared to make the check
    // after Cancel meaningful.
    win_->SetModified(false);
    // No answer is queued for this dialog, so the fixture rejects it, but only after recording the
    // proposed name.
    win_->ToolButton7Click();
    EXPECT_EQ(seen_.back().Name, "Element 4");
    EXPECT_EQ(win_->ElementCount(), 3);
    EXPECT_FALSE(win_->Modified());
}

TEST_F(CommandsFixture, CopyKeepsEveryValueAndShowsTheSameResults)
{
    Find<QComboBox>("tryb1")->setCurrentIndex(5); // a beam
    Element().Name.Set("Belka B1");
    Element().Description.Set("strop\r\nnad parterem");
    Element().PrintParams.Author.Set("Kowalski");
    // The fields above were written straight into the record. Recalculating writes results back
    // into it, so this has to come before both the text and the record are saved for comparison.
    win_->Recalculate();
    const QString results = Find<QTextEdit>("REdit1")->toPlainText();
    // Taken by value, because after the copy Element() gives the new active element instead of
    // this one.
    const TElementRec original = Element();

    AnswerElementDialog({"Belka B1"}); // the copy may not take the copied element's name
    // The only queued name is refused, so the fixture runs out of names and cancels: one message
    // appears and the count stays at 1.
    win_->ToolButton11Click();
    EXPECT_EQ(win_->ElementCount(), 1);
    ASSERT_EQ(box_.Count(), 1u);
    EXPECT_EQ(seen_.back().Name, "Belka B1 [kopia]");
    // The record separates lines with CR LF, while the memo's plain text has a single newline.
    EXPECT_EQ(seen_.back().Memo, "strop\nnad parterem");
    EXPECT_FALSE(seen_.back().KindEnabled);
    EXPECT_EQ(seen_.back().Kind, " Belka");

    AnswerElementDialog({"Belka B1 [kopia]"});
    win_->ToolButton11Click();
    ASSERT_EQ(win_->ElementCount(), 2);
    EXPECT_EQ(win_->ActiveIndex(), 1);
    TElementRec copy = Element();
    EXPECT_EQ(copy.Name.Get(), "Belka B1 [kopia]");
    // The name is the one field meant to differ. It is put back in the local copy, so the
    // comparison of bytes covers the rest of the record without touching the project.
    copy.Name = original.Name;
    EXPECT_EQ(std::memcmp(&copy, &original, sizeof copy), 0);
    EXPECT_EQ(Find<QTextEdit>("REdit1")->toPlainText(), results);
}

// "ELEMENT 1" clashes with the other element whatever its letter case, while "Płatew" belongs to
// the element being renamed and is therefore no clash.
TEST_F(CommandsFixture, RenameTakesItsOwnNameAndRefusesAnother)
{
    AddElement("Płatew", 4);
    win_->SetModified(false);
    AnswerElementDialog({"ELEMENT 1", "Płatew"}); // its own name is accepted
    win_->TabControl1DblClick();
    EXPECT_EQ(seen_.back().Caption, "Edytuj istniejący element");
    EXPECT_FALSE(seen_.back().KindEnabled);
    ASSERT_EQ(box_.Count(), 1u);
    EXPECT_EQ(box_.Last().Instruction, "Wprowadzona nazwa już istnieje!");
    // Accepting the dialog marks the project as modified even though the name stayed the same.
    EXPECT_TRUE(win_->Modified());

    AnswerElementDialog({"Płatew P1"});
    win_->TabControl1DblClick();
    EXPECT_EQ(Element().Name.Get(), "Płatew P1");
    EXPECT_EQ(TabTexts(Find<TMTabControl>("TabControl1")), QStringList({"Element 1", "Płatew P1"}));
    EXPECT_EQ(win_->ElementCount(), 2);
}

// The author and the flag are set while the project has one element, so they sit in record 0, the
// record that is deleted below.
TEST_F(CommandsFixture, DeleteAsksAndKeepsTheProjectsPrintParameters)
{
    win_->ActiveElement().PrintParams.Author.Set("Kowalski");
    win_->ActiveElement().PrintParams.Flags[0] = 1;
    AddElement("Drugi", 1);
    AddElement("Trzeci", 5);
    // Back to the first one through its tab.
    Find<TMTabControl>("TabControl1")->setCurrentIndex(0);
    ASSERT_EQ(win_->ActiveIndex(), 0);

    // The answer is queued before the command, because the question is asked and answered inside
    // the click.
    box_.Answer(mrNo);
    win_->ToolButton8Click();
    ASSERT_EQ(box_.Count(), 1u);
    EXPECT_EQ(box_.Last().Instruction, "Usunąć?");
    EXPECT_EQ(box_.Last().Content, "Czy na pewno usunąć element \"Element 1\" ?");
    EXPECT_EQ(box_.Last().Buttons, mbYesNo);
    EXPECT_EQ(win_->ElementCount(), 3);

    box_.Answer(mrYes);
    win_->ToolButton8Click();
    ASSERT_EQ(win_->ElementCount(), 2);
    // "Drugi" has moved from slot 1 to slot 0. The author and flag expected in it were set on the
    // element just deleted, so they must outlive that record.
    EXPECT_EQ(win_->Elements()[0].Name.Get(), "Drugi");
    EXPECT_EQ(win_->Elements()[0].PrintParams.Author.Get(), "Kowalski");
    EXPECT_EQ(win_->Elements()[0].PrintParams.Flags[0], 1);
    EXPECT_EQ(win_->ActiveIndex(), 0);
    EXPECT_EQ(Element().Params.Kind, 1);
    EXPECT_EQ(TabTexts(Find<TMTabControl>("TabControl1")), QStringList({"Drugi", "Trzeci"}));

    // Deleting the last element makes the new last one active.
    win_->ToolButton13Click();
    ASSERT_EQ(win_->ActiveIndex(), 1);
    box_.Answer(mrYes);
    win_->ToolButton8Click();
    EXPECT_EQ(win_->ElementCount(), 1);
    EXPECT_EQ(win_->ActiveIndex(), 0);
    // With one element left in an array of three, ElementCount and not size() tells how many
    // records are in use.
    EXPECT_EQ(win_->Elements().size(), 3u); // the array keeps its length
    EXPECT_FALSE(Find<QAction>("Usuaktywnyelement1")->isEnabled());
    EXPECT_FALSE(Find<QAction>("Wywietlnastpnyelement1")->isEnabled());
    EXPECT_FALSE(Find<QAction>("Wywietlpoprzednielement1")->isEnabled());
}

// With a single element the delete command asks a different question, and Yes resets the element
// instead of removing it.
TEST_F(CommandsFixture, ResettingTheOnlyElementRestoresEveryDefault)
{
    TElementRec defaults{};
    // The expected values come from the same defaults routine and the fixture's settings instead
    // of literals, so the test follows a change of the defaults.
    SetElementDefaults(*settings_, defaults);
    Find<QComboBox>("tryb1")->setCurrentIndex(5);
    Element().Name.Set("Belka");
    Element().Params.Width = 33;
    Element().Description.Set("stary opis");
    box_.Answer(mrNo);
    win_->ToolButton8Click();
    EXPECT_EQ(box_.Last().Instruction, "Czy ustawić dane jak na początku obliczeń?");
    // After No the edited width is still there, not the default.
    EXPECT_EQ(Element().Params.Width, 33.0);

    box_.Answer(mrYes);
    win_->ToolButton8Click();
    TElementRec now = Element();
    // The window writes results back into the element (net area and the like) after
    // its recalculation; the defaults are compared where the reset wrote them.
    EXPECT_EQ(now.Name.Get(), "Element 1");
    EXPECT_EQ(now.Description.Get(), "");
    EXPECT_EQ(now.Params.Kind, defaults.Params.Kind);
    EXPECT_EQ(now.Params.Width, defaults.Params.Width);
    EXPECT_EQ(std::memcmp(&now.PrintParams, &defaults.PrintParams, sizeof now.PrintParams), 0);
    EXPECT_EQ(std::memcmp(&now.Extra2, &defaults.Extra2, sizeof now.Extra2), 0);
    EXPECT_EQ(Find<TMTabControl>("TabControl1")->tabText(0), "Element 1");
    EXPECT_EQ(Find<QComboBox>("tryb1")->currentIndex(), 0);
}

// Adding "C" leaves index 2 active, so the first step back lands on 1. Moving between elements is
// enough to mark the project as modified, which is why the flag is cleared first.
TEST_F(CommandsFixture, PreviousNextAndTabsMoveTheActiveElementAndMarkTheProject)
{
    AddElement("B", 1);
    AddElement("C", 2);
    win_->SetModified(false);
    win_->ToolButton12Click();
    EXPECT_EQ(win_->ActiveIndex(), 1);
    EXPECT_EQ(Find<TMTabControl>("TabControl1")->currentIndex(), 1);
    EXPECT_EQ(Find<QComboBox>("tryb1")->currentIndex(), 1);
    EXPECT_TRUE(win_->Modified());
    win_->ToolButton12Click();
    win_->ToolButton12Click(); // nothing before the first
    EXPECT_EQ(win_->ActiveIndex(), 0);
    EXPECT_FALSE(Find<QAction>("Wywietlpoprzednielement1")->isEnabled());
    // Jumps from the first tab straight to the third, so the tab itself must move the active
    // element and the kind list, without the previous and next commands.
    Find<TMTabControl>("TabControl1")->setCurrentIndex(2);
    EXPECT_EQ(win_->ActiveIndex(), 2);
    EXPECT_EQ(Find<QComboBox>("tryb1")->currentIndex(), 2);
}

// The script edits the manager's rows while the menu command is still running. The project's
// elements are checked only after the script returns true and the fixture presses OK.
TEST_F(CommandsFixture, ManagerReordersEditsDeletesAndKeepsRecordZerosPrintParameters)
{
    Element().PrintParams.Author.Set("Kowalski");
    AddElement("Łata", 1);
    AddElement("Belka", 5);
    // A different author marks this record, which ends up first, so the later check can tell its
    // own print parameters from the project's.
    win_->ActiveElement().PrintParams.Author.Set("obcy");
    AddElement("Słup", 6);
    win_->SetModified(false);

    AnswerManager([this](TTabManeagerDlg& m) {
        QTreeWidget* list = m.List();
        EXPECT_EQ(list->topLevelItemCount(), 4);
        EXPECT_EQ(list->topLevelItem(2)->text(0), "3.");
        EXPECT_EQ(list->topLevelItem(2)->text(1), "Belka");
        EXPECT_EQ(list->topLevelItem(2)->text(2), " Belka");
        EXPECT_EQ(list->topLevelItem(3)->text(2), " Słup");
        // Without a selection every button is off.
        for (const char* b : {"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4",
                              "SpeedButton5", "SpeedButton6"})
            EXPECT_FALSE(m.findChild<QToolButton*>(b)->isEnabled()) << b;
        // "Belka" first: Belka, Element 1, Łata, Słup.
        list->setCurrentItem(list->topLevelItem(2));
        // Moves the row from index 2 to the top in one click, and the rows above it shift down by
        // one.
        m.findChild<QToolButton*>("SpeedButton1")->click();
        // On the first row both upward moves are off and a downward one is on. No call to
        // UpdateButtons is needed here, as the click refreshes the buttons.
        EXPECT_FALSE(m.findChild<QToolButton*>("SpeedButton1")->isEnabled());
        EXPECT_FALSE(m.findChild<QToolButton*>("SpeedButton2")->isEnabled());
        EXPECT_TRUE(m.findChild<QToolButton*>("SpeedButton3")->isEnabled());
        // "Słup" one up: Belka, Element 1, Słup, Łata.
        list->setCurrentItem(list->topLevelItem(3));
        m.findChild<QToolButton*>("SpeedButton2")->click();
        EXPECT_FALSE(m.findChild<QToolButton*>("SpeedButton4")->isEnabled() &&
                     list->indexOfTopLevelItem(list->currentItem()) == 3);
        // "Element 1" deleted after its question, the No answer first.
        list->setCurrentItem(list->topLevelItem(1));
        box_.Answer(mrNo);
        m.findChild<QToolButton*>("SpeedButton5")->click();
        EXPECT_EQ(list->topLevelItemCount(), 4);
        box_.Answer(mrYes);
        m.findChild<QToolButton*>("SpeedButton5")->click();
        EXPECT_EQ(box_.Last().Instruction, "Usunąć?");
        EXPECT_EQ(box_.Last().Content, "Czy na pewno usunąć zaznaczony element?");
        EXPECT_EQ(list->topLevelItemCount(), 3);
        // "Łata" renamed; the other rows' names are taken.
        list->setCurrentItem(list->topLevelItem(2));
        // Queued inside the script because the rename opens the element dialog from within the
        // manager. "belka" is refused because row 0 holds "Belka", and then "Łata L1" is accepted.
        AnswerElementDialog({"belka", "Łata L1"});
        m.findChild<QToolButton*>("SpeedButton6")->click();
        EXPECT_EQ(list->topLevelItem(2)->text(1), "Łata L1");
        // The focused row becomes the active element.
        list->setCurrentItem(list->topLevelItem(1));
        return true;
    });
    win_->Menaderelementw1Click();

    ASSERT_EQ(win_->ElementCount(), 3);
    EXPECT_EQ(win_->Elements()[0].Name.Get(), "Belka");
    EXPECT_EQ(win_->Elements()[1].Name.Get(), "Słup");
    EXPECT_EQ(win_->Elements()[2].Name.Get(), "Łata L1");
    // The kinds travel with their names: the beam added with list index 5 is now first, and the
    // column, list index 6 but kind 9, is second.
    EXPECT_EQ(win_->Elements()[0].Params.Kind, 5);
    EXPECT_EQ(win_->Elements()[1].Params.Kind, 9);
    EXPECT_EQ(win_->Elements()[2].Params.Kind, 1);
    // Record 0 keeps the project's print parameters, not those the beam carried.
    EXPECT_EQ(win_->Elements()[0].PrintParams.Author.Get(), "Kowalski");
    EXPECT_EQ(win_->ActiveIndex(), 1);
    EXPECT_EQ(TabTexts(Find<TMTabControl>("TabControl1")),
              QStringList({"Belka", "Słup", "Łata L1"}));
    EXPECT_EQ(Find<TMTabControl>("TabControl1")->currentIndex(), 1);
    EXPECT_TRUE(win_->Modified());

    // Cancel changes nothing; the last row cannot be deleted.
    win_->SetModified(false);
    AnswerManager([](TTabManeagerDlg& m) {
        QTreeWidget* list = m.List();
        // Three rows need two deletions to leave one, and each asks its question, which matches
        // the two Yes answers queued below. The loop ends only because DeleteRow removes a row on
        // each pass.
        while (list->topLevelItemCount() > 1) {
            list->setCurrentItem(list->topLevelItem(0));
            m.DeleteRow();
        }
        list->setCurrentItem(list->topLevelItem(0));
        m.UpdateButtons();
        EXPECT_FALSE(m.findChild<QToolButton*>("SpeedButton5")->isEnabled());
        // Returning false makes the fixture cancel the manager, so the two deletions are dropped
        // and the project still has three elements.
        return false;
    });
    box_.Answer(mrYes);
    box_.Answer(mrYes);
    win_->Menaderelementw1Click();
    EXPECT_EQ(win_->ElementCount(), 3);
    EXPECT_FALSE(win_->Modified());
}
