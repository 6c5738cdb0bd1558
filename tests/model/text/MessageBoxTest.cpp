/*
 * Checks what the dialog functions ask a message box to show and which answer they give back, with
 * no user present. The tests that open a dialog first create a FakeMessageBox, which takes the
 * requests while it lives. Answer() sets what the box will report; Last() and Count() then show
 * what reached it. The fake must therefore exist before the dialog call, and a nested one must be
 * destroyed before the outer one receives requests again.
 */
#include "model/text/MessageBox.h"

#include <gtest/gtest.h>

#include "model/text/FakeMessageBox.h"

namespace {

TEST(MessageBoxTables, TitlesAndButtons)
{
    EXPECT_EQ(MessageKindTitle(mkWarning), "Ostrzeżenie");
    EXPECT_EQ(MessageKindTitle(mkError), "Uwaga błąd!");
    EXPECT_EQ(MessageKindTitle(mkInformation), "Informacja");
    EXPECT_EQ(MessageKindTitle(mkConfirmation), "Zatwierdzenie");
    EXPECT_EQ(MessageKindTitle(mkCustom), "");
    EXPECT_EQ(MessageKindTitle(200), "");

    const char* captions[] = {"&Tak",     "&Nie",     "&OK",      "&Anuluj", "&Przerwij",
                              "Powtó&rz", "&Ignoruj", "&Wszytko", "P&omoc"};
    // Entry i of both arrays belongs to bit 1 << i: for i = 2 that is bit 4, "&OK", result 1. Help
    // has result 0, so it has no answer of its own to return.
    const int results[] = {6, 7, 1, 2, 3, 4, 5, 8, 0};
    // The loop is bounded by the table under test, so a new button needs an entry in both arrays
    // too.
    for (std::size_t i = 0; i < MessageButtons().size(); ++i) {
        EXPECT_EQ(MessageButtons()[i].Bit, 1u << i);
        EXPECT_STREQ(MessageButtons()[i].Caption, captions[i]);
        EXPECT_EQ(MessageButtons()[i].Result, results[i]);
    }
    // Help is dropped from the set, and a set left with nothing falls back to OK, so a dialog can
    // always be answered.
    EXPECT_EQ(EffectiveButtons(mbYesNo | mbHelp), mbYesNo);
    EXPECT_EQ(EffectiveButtons(mbHelp), mbOK);
    EXPECT_EQ(EffectiveButtons(0), mbOK);
}

TEST(TaskMessageDlg, HandsTheRequestToTheInstalledBox)
{
    FakeMessageBox box;
    box.Answer(mrOk);
    EXPECT_EQ(TaskMessageDlg("Błąd odczytu pliku.", "/home/jan/dach.tmbd", mkError, mbOK), mrOk);
    ASSERT_EQ(box.Count(), 1u);
    EXPECT_EQ(box.Last().Instruction, "Błąd odczytu pliku.");
    EXPECT_EQ(box.Last().Content, "/home/jan/dach.tmbd");
    EXPECT_EQ(box.Last().Kind, mkError);
    EXPECT_EQ(box.Last().Buttons, mbOK);
    EXPECT_EQ(box.Last().X, -1);
}

TEST(TaskMessageDlg, ContentLinesRunTogether)
{
    FakeMessageBox box;
    // Each kind of line break is removed with nothing put in its place, not even a space.
    TaskMessageDlg("i", "pierwsza\rdruga\r\ntrzecia\nczwarta", mkWarning, mbOK);
    EXPECT_EQ(box.Last().Content, "pierwszadrugatrzeciaczwarta");
}

TEST(TaskMessageDlg, NeverAnswersZeroOrAButtonNotShown)
{
    FakeMessageBox box;
    struct {
        unsigned buttons;
        int told;
        int expected;
    } cases[] = {
        {mbYesNoCancel, mrYes, mrYes},
        {mbYesNoCancel, mrNo, mrNo},
        {mbYesNoCancel, mrCancel, mrCancel},
        {mbYesNoCancel, 0, mrCancel},  // nothing pressed
        {mbYesNo, mrCancel, mrCancel}, // closed with the close box
        {mbOK, mrYes, mrCancel},       // not a button of the set
        {mbOK | mbHelp, 0, mrCancel},  // Help answers nothing
        {0, mrOk, mrOk},               // an empty set shows OK
        {mbAbort | mbRetry | mbIgnore, mrAbort, mrAbort},
        {mbAll | mbOK, mrAll, mrAll},
    };
    for (const auto& c : cases) {
        // One box serves all cases, so the answer is replaced before each call.
        box.Answer(c.told);
        EXPECT_EQ(TaskMessageDlg("i", "c", mkConfirmation, c.buttons), c.expected)
            << "buttons " << c.buttons << " told " << c.told;
    }
}

TEST(MessageDlg3, SingleTextKeepsLineBreaksAndPosition)
{
    FakeMessageBox box;
    box.Answer(mrNo);
    EXPECT_EQ(MessageDlg3("Popraw\n\rwartość", mkWarning, mbYesNo, 12), mrNo);
    EXPECT_EQ(box.Last().Instruction, "Popraw\n\rwartość");
    EXPECT_EQ(box.Last().Content, "");
    EXPECT_EQ(box.Last().HelpCtx, 12);
    // The last two arguments are X and Y; -1 is also the X recorded for a call that gives no
    // position.
    MessageDlgPos3("x", mkInformation, mbOK, 0, 100, -1);
    EXPECT_EQ(box.Last().X, 100);
    EXPECT_EQ(box.Last().Y, -1);
}

TEST(FakeMessageBox, DefaultAnswersAndRestoresThePreviousBox)
{
    FakeMessageBox outer;
    {
        // The inner block ends this box's life before "d" is sent. The outer count of 1 then
        // proves both that the box was restored and that the three inner requests did not leak
        // into it.
        FakeMessageBox inner;
        EXPECT_EQ(TaskMessageDlg("a", "", mkConfirmation, mbYesNoCancel), mrCancel);
        EXPECT_EQ(TaskMessageDlg("b", "", mkConfirmation, mbYesNo), mrNo);
        EXPECT_EQ(TaskMessageDlg("c", "", mkInformation, mbOK), mrOk);
        EXPECT_EQ(inner.Count(), 3u);
    }
    TaskMessageDlg("d", "", mkInformation, mbOK);
    ASSERT_EQ(outer.Count(), 1u);
    EXPECT_EQ(outer.Last().Instruction, "d");
}

TEST(AskSaveChanges, TextsAndResults)
{
    FakeMessageBox box;
    struct {
        int told;
        int expected;
    } cases[] = {
        {mrYes, 6}, {mrNo, 7}, {mrCancel, 2}, {0, 2}, {mrOk, 2},
    };
    // An answer outside Yes, No and Cancel, such as 0 or mrOk, comes back as 2 (Cancel), so a
    // stray result is never taken for a decision to save or discard.
    for (const auto& c : cases) {
        box.Answer(c.told);
        EXPECT_EQ(AskSaveChanges("dach.tmbd"), c.expected) << c.told;
        EXPECT_EQ(box.Last().Instruction, "Zapisać zmiany w projekcie?");
        EXPECT_EQ(box.Last().Content, "Dane w projekcie - dach.tmbd - zostały zmienione.");
        EXPECT_EQ(box.Last().Kind, mkConfirmation);
        EXPECT_EQ(box.Last().Buttons, mbYesNoCancel);
    }
    AskSaveChanges("");
    EXPECT_EQ(box.Last().Content, "Dane w projekcie - Nowy Projekt - zostały zmienione.");
}

} // namespace
