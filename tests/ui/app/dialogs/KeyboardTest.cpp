// The small dialogs from the keyboard alone: Enter moves on through the edits and presses
// a focused button, and Tab leaves a multi-line description instead of typing a tab.
#include <functional>
#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "ui/materials/LoadTableDlg.h"
#include "ui/materials/SmallCalculators.h"
#include "ui/report/BeginPrint.h"
#include "ui/report/ReroraLibrary.h"

#include "model/text/FakeMessageBox.h"

#include "project/MemorySettingsStore.h"

#include "ui/analysis/StaticCalculationDlg.h"
#include "ui/app/dialogs/AddPosDlg.h"
#include "ui/controls/RealEdit.h"

#include "analysis/statics/ContinuousBeam.h"

namespace {

// Brings D up with the keyboard focus on W. The order matters: a widget in a hidden window cannot
// hold the focus, and hasFocus() is true only in the active window. The events are processed last
// so that the activation and focus changes are delivered before a test sends its first key.
void Focus(QDialog& D, QWidget* W)
{
    D.show();
    QApplication::setActiveWindow(&D);
    W->setFocus();
    QApplication::processEvents();
}

// Finds a push button by its object name. ASSERT_NE cannot stand in a function that returns a
// value, so a missing button is recorded as a failure and null still goes back to the caller.
QPushButton* Button(QDialog& D, const char* Name)
{
    auto* b = D.findChild<QPushButton*>(QLatin1String(Name));
    EXPECT_NE(b, nullptr) << Name;
    return b;
}

} // namespace

TEST(Keyboard, NewLoadDialogIsFilledAndConfirmedWithReturn)
{
    TNewDlg dlg;
    Focus(dlg, dlg.NameEdit());
    QTest::keyClicks(dlg.NameEdit(), "Papa");
    QTest::keyClick(dlg.NameEdit(), Qt::Key_Return); // on to the value
    ASSERT_TRUE(dlg.ValueEdit()->hasFocus());
    // Selects the old text so that the typed digits replace it instead of joining it.
    dlg.ValueEdit()->selectAll();
    // Typed with a decimal comma; the edit must read it as 0.15, which the last line checks.
    QTest::keyClicks(dlg.ValueEdit(), "0,15");
    QTest::keyClick(dlg.ValueEdit(), Qt::Key_Return); // on to OK
    EXPECT_TRUE(dlg.isVisible());
    // Sent to whatever holds the focus, not to a button found by name, so acceptance proves that
    // the Return before it really moved on to OK.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_DOUBLE_EQ(dlg.ValueEdit()->Value(), 0.15);
}

// Each small dialog: Return on its focused OK accepts, on its focused Cancel rejects.
TEST(Keyboard, ReturnPressesTheFocusedButtonOfEverySmallDialog)
{
    FakeMessageBox box; // a refusal would show here
    MemorySettingsStore store;
    struct Case {
        const char* Name;
        // A factory rather than a finished dialog: each case is run twice, once for OK and once
        // for Cancel, and each run needs a dialog that has not been closed yet.
        std::function<std::unique_ptr<QDialog>()> Make;
        const char *Ok, *Cancel;
    };
    const Case cases[] = {
        {"TNewDlg",
         [] {
             auto d = std::make_unique<TNewDlg>();
             // Filled in beforehand, because OK has to accept without any message; the box must
             // still count 0 at the end.
             d->NameEdit()->setText("Papa");
             d->ValueEdit()->SetValue(0.15);
             return d;
         },
         "OKBtn", "CancelBtn"},
        {"TSigmaCalcDlg", [] { return std::make_unique<TSigmaCalcDlg>(); }, "OKBtn", "CancelBtn"},
        {"TPercentDlg", [] { return std::make_unique<TPercentDlg>(); }, "OKBtn", "CancelBtn"},
        {"TDescription", [] { return std::make_unique<TDescription>(); }, "OKBtn", "CancelBtn"},
        {"TAddPosDlg",
         [] {
             auto d = std::make_unique<TAddPosDlg>();
             d->FName = "Belka B1";
             return d;
         },
         "Button1", "Button2"},
        {"TBeginPrintAdv", [&] { return std::make_unique<TBeginPrintAdv>(store); }, "BitBtn1",
         "BitBtn6"},
    };
    // Six dialogs with two buttons each, so twelve dialogs are made, closed and destroyed in turn.
    for (const Case& c : cases)
        for (bool ok : {true, false}) {
            std::unique_ptr<QDialog> d = c.Make();
            QPushButton* b = Button(*d, ok ? c.Ok : c.Cancel);
            // Leaves the test before Focus would use a null button.
            ASSERT_NE(b, nullptr) << c.Name;
            Focus(*d, b);
            QTest::keyClick(b, Qt::Key_Return);
            EXPECT_FALSE(d->isVisible()) << c.Name << (ok ? " OK" : " Cancel");
            EXPECT_EQ(d->result(), ok ? QDialog::Accepted : QDialog::Rejected)
                << c.Name << (ok ? " OK" : " Cancel");
        }
    EXPECT_EQ(box.Count(), 0u);
}

TEST(Keyboard, ReturnInTheStaticsPositionEditKeepsTheWindowOpen)
{
    StaticsEngine engine;
    TStaticCalculationDlg dlg(engine);
    dlg.NSpans = 1;
    dlg.LSpan = 4;
    auto* x1 = dlg.findChild<TSpinRealEdit*>(QStringLiteral("x1"));
    ASSERT_NE(x1, nullptr);
    Focus(dlg, x1);
    // QDialog hands a Return that an edit leaves unhandled to its default button, which could
    // close the window. The check after this key guards against that, and the second Return, on
    // the button itself, shows that closing still works.
    QTest::keyClick(x1, Qt::Key_Return);
    EXPECT_TRUE(dlg.isVisible());
    auto* ok = Button(dlg, "BitBtn7");
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Return);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST(Keyboard, TabLeavesADescriptionBox)
{
    MemorySettingsStore store;
    MissingReroraLibrary lib;
    TAddPosDlg add;
    TDescription description;
    TBeginPrint2 print(lib, store);
    // The list type is spelled out because the three pointers have different types, from which no
    // common element type would be deduced.
    for (QDialog* d : std::initializer_list<QDialog*>{&add, &description, &print}) {
        auto* memo = d->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        ASSERT_NE(memo, nullptr) << d->objectName().toStdString();
        // The print dialog's comment stands on a page of its own.
        for (QTabWidget* tabs : d->findChildren<QTabWidget*>())
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->widget(i)->isAncestorOf(memo)) tabs->setCurrentIndex(i);
        // Must follow the page switch above, as a widget on a hidden tab page cannot take the
        // focus.
        Focus(*d, memo);
        QTest::keyClicks(memo, "a");
        QTest::keyClick(memo, Qt::Key_Tab);
        // Both checks are needed: this one shows that no tab character was typed, the next that
        // the key moved the focus on.
        EXPECT_FALSE(memo->toPlainText().contains(QLatin1Char('\t')))
            << d->objectName().toStdString();
        EXPECT_FALSE(memo->hasFocus()) << d->objectName().toStdString();
        // Closes this dialog before the next one is shown and made active.
        d->reject();
    }
}
