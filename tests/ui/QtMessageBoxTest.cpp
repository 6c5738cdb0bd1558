/*
 * Drives real message boxes through the adapter and checks what they show and which result each
 * way of ending them gives. Show blocks until the box is answered, so a test first arms OnNextBox
 * with an action and only then calls Show; the action runs inside the box's own event loop. What
 * the action sees is copied into locals of the test and compared after Show returns. ShowAndPress
 * wraps this sequence for tests that simply press a button, while the others arm their own action
 * for closing, keys, sizes or position.
 */
#include "ui/platform/QtMessageBox.h"

#include <functional>
#include <memory>
#include <tuple>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Runs Action on the next message box that opens; a box still open two seconds later
// fails the test and is closed, so a test never hangs.
void OnNextBox(std::function<void(QMessageBox*)> action)
{
    // The timer has no parent and outlives this call; it deletes itself once it has found a box.
    // It must be started before the box is opened, as the caller is blocked from then on.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Keeps polling every 5 ms until the active modal widget is a message box that is already
        // visible.
        if (!box || !box->isVisible()) return;
        // Stopped before the action runs, because an action that processes events could otherwise
        // let another tick act on the same box.
        timer->stop();
        timer->deleteLater();
        // The box is usually gone when the two seconds are over; the guarded pointer is then null
        // and the late check does nothing.
        QPointer<QMessageBox> guard(box);
        action(box);
        QTimer::singleShot(2000, [guard] {
            if (guard && guard->isVisible()) {
                ADD_FAILURE() << "message box left open";
                guard->done(0);
            }
        });
    });
    timer->start();
}

// The caption must match exactly, with its & mnemonic mark: "&Tak" finds the button, "Tak" does
// not. Null when no button matches.
QAbstractButton* ButtonWithCaption(QMessageBox* box, const QString& caption)
{
    for (auto* b : box->buttons())
        if (b->text() == caption) return b;
    return nullptr;
}

QStringList CaptionsLeftToRight(QMessageBox* box)
{
    auto buttons = box->buttons();
    // The list from buttons() need not follow the order on screen, so the buttons are sorted by
    // their x position.
    std::sort(buttons.begin(), buttons.end(),
              [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
    QStringList captions;
    for (auto* b : buttons) captions << b->text();
    return captions;
}

struct Seen {
    QString title, text, informative;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList captions;
};

// Shows the request, records what the box showed and presses the button with Caption.
int ShowAndPress(const MessageRequest& request, const QString& caption, Seen* seen = nullptr)
{
    // Holding the pointer to seen is fine here, since the action runs while Show below is still
    // waiting.
    OnNextBox([caption, seen](QMessageBox* box) {
        if (seen) {
            // Brings the layout up to date, as the captions are ordered by the positions of the
            // buttons.
            box->adjustSize();
            *seen = Seen{box->windowTitle(), box->text(), box->informativeText(), box->icon(),
                         CaptionsLeftToRight(box)};
        }
        QAbstractButton* b = ButtonWithCaption(box, caption);
        // The box is closed even though the test has failed, so that Show returns instead of
        // waiting for the two second limit.
        if (!b) {
            ADD_FAILURE() << "no button " << caption.toStdString();
            box->close();
            return;
        }
        b->click();
    });
    QtMessageBox adapter;
    return adapter.Show(request);
}

MessageRequest Request(unsigned char kind, unsigned buttons, std::string instruction = "Instrukcja",
                       std::string content = "Treść")
{
    MessageRequest r;
    r.Instruction = std::move(instruction);
    r.Content = std::move(content);
    r.Kind = kind;
    r.Buttons = buttons;
    return r;
}

// Each kind with each button set the program uses: title, icon, captions, and every button
// answering its own result.
class KindAndButtons : public ::testing::TestWithParam<std::tuple<int, unsigned>> {};

// One box is opened for each button of the set. With kind 0 and mbYesNo the first box is answered
// by &Tak and must give 6, the second by &Nie and must give 7, and both must show the two captions
// in that order.
TEST_P(KindAndButtons, ShowsAndReturnsThePressedButton)
{
    const auto kind = static_cast<unsigned char>(std::get<0>(GetParam()));
    const unsigned buttons = std::get<1>(GetParam());
    // Titles and icons are indexed by the kind, 0 to 4, so both arrays must keep the same order.
    const QString titles[] = {"Ostrzeżenie", "Uwaga błąd!", "Informacja", "Zatwierdzenie",
                              "Lumora"};
    const QMessageBox::Icon icons[] = {QMessageBox::Warning, QMessageBox::Critical,
                                       QMessageBox::Information, QMessageBox::Question,
                                       QMessageBox::NoIcon};
    // The order of the rows matters: it is also the left to right order expected in the window.
    struct {
        unsigned bit;
        const char* caption;
        int result;
    } all[] = {{mbYes, "&Tak", 6}, {mbNo, "&Nie", 7}, {mbOK, "&OK", 1}, {mbCancel, "&Anuluj", 2}};

    QStringList expectedCaptions;
    for (const auto& b : all)
        if (buttons & b.bit) expectedCaptions << QString::fromUtf8(b.caption);

    for (const auto& b : all) {
        if (!(buttons & b.bit)) continue;
        Seen seen;
        EXPECT_EQ(ShowAndPress(Request(kind, buttons), QString::fromUtf8(b.caption), &seen),
                  b.result)
            << b.caption;
        EXPECT_EQ(seen.title, titles[kind]);
        EXPECT_EQ(seen.icon, icons[kind]);
        EXPECT_EQ(seen.text, "Instrukcja");
        EXPECT_EQ(seen.informative, "Treść");
        EXPECT_EQ(seen.captions, expectedCaptions);
    }
}

// Five kinds with three button sets make 15 cases; as the sets have one, two and three buttons, 30
// boxes are opened.
INSTANTIATE_TEST_SUITE_P(AllKinds, KindAndButtons,
                         ::testing::Combine(::testing::Values(0, 1, 2, 3, 4),
                                            ::testing::Values(mbOK, mbYesNo, mbYesNoCancel)));

// The first box checks the order of the captions, and the later ones only check the results of the
// remaining buttons.
TEST(QtMessageBox, EveryButtonInWindowOrder)
{
    Seen seen;
    const unsigned all =
        mbYes | mbNo | mbOK | mbCancel | mbAbort | mbRetry | mbIgnore | mbAll | mbHelp;
    EXPECT_EQ(ShowAndPress(Request(mkWarning, all), "&Przerwij", &seen), mrAbort);
    EXPECT_EQ(seen.captions, QStringList({"&Tak", "&Nie", "&OK", "&Anuluj", "&Przerwij", "Powtó&rz",
                                          "&Ignoruj", "&Wszytko"})); // Help is never shown
    EXPECT_EQ(ShowAndPress(Request(mkWarning, all), "Powtó&rz"), mrRetry);
    EXPECT_EQ(ShowAndPress(Request(mkWarning, all), "&Ignoruj"), mrIgnore);
    EXPECT_EQ(ShowAndPress(Request(mkWarning, all), "&Wszytko"), mrAll);
}

// A request without any button bit still gets a button to answer it with.
TEST(QtMessageBox, EmptySetShowsOk)
{
    Seen seen;
    EXPECT_EQ(ShowAndPress(Request(mkInformation, 0), "&OK", &seen), mrOk);
    EXPECT_EQ(seen.captions, QStringList({"&OK"}));
}

// Closing gives mrCancel even where the set has no cancel button, also for a lone OK, which Escape
// answers with mrOk in the next test.
TEST(QtMessageBox, ClosingTheWindowIsCancel)
{
    for (unsigned buttons : {mbOK, mbYesNo, mbYesNoCancel}) {
        OnNextBox([](QMessageBox* box) { box->close(); });
        QtMessageBox adapter;
        EXPECT_EQ(adapter.Show(Request(mkConfirmation, buttons)), mrCancel) << buttons;
    }
}

// Cancel goes before OK when both are present, and OK answers Escape also when it stands beside
// Yes.
TEST(QtMessageBox, EscapeAnswersCancelOrALoneOk)
{
    struct {
        unsigned buttons;
        int expected;
    } cases[] = {
        {mbOK, mrOk}, {mbOK | mbYes, mrOk}, {mbYesNoCancel, mrCancel}, {mbOK | mbCancel, mrCancel}};
    for (const auto& c : cases) {
        OnNextBox([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
        QtMessageBox adapter;
        EXPECT_EQ(adapter.Show(Request(mkWarning, c.buttons)), c.expected) << c.buttons;
    }
}

// Neither button stands for cancelling, so the box has to stay open after the key; pressing &Nie
// then ends it.
TEST(QtMessageBox, EscapeDoesNothingForYesNo)
{
    OnNextBox([](QMessageBox* box) {
        QTest::keyClick(box, Qt::Key_Escape);
        EXPECT_TRUE(box->isVisible());
        ButtonWithCaption(box, "&Nie")->click();
    });
    QtMessageBox adapter;
    EXPECT_EQ(adapter.Show(Request(mkConfirmation, mbYesNo)), mrNo);
}

// Return and Enter press the button that has the focus, whichever it is.
TEST(QtMessageBox, EnterPressesTheFocusedButton)
{
    struct {
        unsigned buttons;
        const char* focused;
        Qt::Key key;
        int expected;
    } cases[] = {{mbOK, "&OK", Qt::Key_Return, mrOk},
                 {mbYesNoCancel, "&Nie", Qt::Key_Return, mrNo},
                 {mbYesNoCancel, "&Tak", Qt::Key_Enter, mrYes},
                 {mbYesNo, "&Nie", Qt::Key_Enter, mrNo}};
    for (const auto& c : cases) {
        const QString focused = QString::fromUtf8(c.focused);
        const Qt::Key key = c.key;
        OnNextBox([focused, key](QMessageBox* box) {
            QAbstractButton* b = ButtonWithCaption(box, focused);
            ASSERT_NE(b, nullptr);
            // A widget gets the keyboard focus only in the active window, so the box is activated
            // first.
            box->activateWindow();
            b->setFocus(Qt::TabFocusReason);
            QTest::keyClick(b, key);
        });
        QtMessageBox adapter;
        EXPECT_EQ(adapter.Show(Request(mkConfirmation, c.buttons)), c.expected) << c.focused;
    }
}

TEST(QtMessageBox, TextsArePlainAndLineBreaksShown)
{
    Seen seen;
    // The carriage return after the line feed is expected to be gone from the shown text, while
    // the tags and the & must come through as typed characters.
    auto r = Request(mkError, mbOK, "Błąd odczytu pliku.\n\r<b>plik</b>", "<i>a</i> & b");
    OnNextBox([&seen](QMessageBox* box) {
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.informative = box->informativeText();
        // Checking the format of the labels themselves proves that the tags are not rendered;
        // hidden and empty labels are passed over.
        for (auto* label : box->findChildren<QLabel*>()) {
            if (label->isVisible() && !label->text().isEmpty()) {
                EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
            }
        }
        ButtonWithCaption(box, "&OK")->click();
    });
    QtMessageBox adapter;
    EXPECT_EQ(adapter.Show(r), mrOk);
    EXPECT_EQ(seen.title, "Uwaga błąd!");
    EXPECT_EQ(seen.text, "Błąd odczytu pliku.\n<b>plik</b>");
    EXPECT_EQ(seen.informative, "<i>a</i> & b");
}

TEST(QtMessageBox, ShortTextWindowIsAtLeast150By55)
{
    QSize size;
    // The size is read while the box is on screen, before the click ends it.
    OnNextBox([&size](QMessageBox* box) {
        size = box->size();
        ButtonWithCaption(box, "&OK")->click();
    });
    QtMessageBox adapter;
    adapter.Show(Request(mkInformation, mbOK, "x", ""));
    EXPECT_GE(size.width(), 150);
    EXPECT_GE(size.height(), 55);
}

TEST(QtMessageBox, ShortTextWindowShowsItsCaptionWhole)
{
    // A title bar shows the caption in a bold font beside the window's icon and three
    // buttons, each about one and a half caption heights wide with its spacing.
    for (unsigned char kind : {mkWarning, mkError, mkInformation, mkConfirmation}) {
        int width = 0, need = 0;
        OnNextBox([&](QMessageBox* box) {
            QFont bold = box->font();
            bold.setBold(true);
            const QFontMetrics fm(bold);
            width = box->width();
            // The icon and three buttons at one and a half heights each make six heights: with a
            // font 16 pixels high, 96 pixels are added to the width of the caption.
            need = fm.horizontalAdvance(box->windowTitle()) + 6 * fm.height();
            ButtonWithCaption(box, "&OK")->click();
        });
        QtMessageBox adapter;
        adapter.Show(Request(kind, mbOK, "x", ""));
        EXPECT_GE(width, need) << int(kind);
    }
}

TEST(QtMessageBox, AskedPositionIsUsed)
{
    QPoint pos;
    auto r = Request(mkInformation, mbOK);
    r.X = 40;
    r.Y = 30;
    OnNextBox([&pos](QMessageBox* box) {
        pos = box->pos();
        ButtonWithCaption(box, "&OK")->click();
    });
    QtMessageBox adapter;
    adapter.Show(r);
    EXPECT_EQ(pos, QPoint(40, 30));
}

TEST(QtMessageBox, AskSaveChangesThroughTheWindow)
{
    QtMessageBox adapter;
    // The adapter is a local object, so the previous message box has to be installed again before
    // the test returns.
    MessageBox* previous = InstallMessageBox(&adapter);
    struct {
        const char* caption;
        int expected;
    } cases[] = {{"&Tak", 6}, {"&Nie", 7}, {"&Anuluj", 2}};
    for (const auto& c : cases) {
        Seen seen;
        OnNextBox([&seen, c](QMessageBox* box) {
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.informative = box->informativeText();
            ButtonWithCaption(box, QString::fromUtf8(c.caption))->click();
        });
        // No request is built here: the question makes its own, and it reaches the window through
        // the installed adapter.
        EXPECT_EQ(AskSaveChanges("dach.tmbd"), c.expected);
        EXPECT_EQ(seen.title, "Zatwierdzenie");
        EXPECT_EQ(seen.text, "Zapisać zmiany w projekcie?");
        EXPECT_EQ(seen.informative, "Dane w projekcie - dach.tmbd - zostały zmienione.");
    }
    // Closing the window gives 2, the same answer as &Anuluj.
    OnNextBox([](QMessageBox* box) { box->close(); });
    EXPECT_EQ(AskSaveChanges(""), 2);
    InstallMessageBox(previous);
}

} // namespace
