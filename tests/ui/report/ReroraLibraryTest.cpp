/*
 * Checks that the settings dialogs write to the settings store when confirmed and leave it alone
 * when cancelled, and that an export passes on only an existing regular file given by an absolute
 * path. Most dialog tests first arm OnNextDialog and then call a wrapper, which blocks while its
 * dialog is open; a timer finds the dialog, changes its controls and clicks a button. The arming
 * must therefore come before the call. When the wrapper returns, the test compares its answer with
 * the store, the caller's variables and the messages shown. The last test uses a library that is
 * missing and expects a message, the answer false and no change.
 */
#include "ui/report/ReroraLibrary.h"

#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFontComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "model/text/FakeMessageBox.h"

#include "ui/report/ReroraDialogs.h"

#include "project/MemorySettingsStore.h"
#include "project/SettingsStore.h"

#include "render/drawing/CommonColors.h"

namespace {

// Runs Action on the next dialog of type D that opens modally, then presses OK (Confirm)
// or Cancel; a dialog still open two seconds later fails the test and is closed.
template <class D>
void OnNextDialog(std::function<void(D*)> Action, bool Confirm)
{
    // The wrapper does not return while its dialog is open, so the action has to come from a timer
    // that fires inside the dialog's event loop.
    auto* timer = new QTimer;
    timer->setInterval(5);
    // The captures are copies, because OnNextDialog has long returned when the timer fires.
    QObject::connect(timer, &QTimer::timeout, [timer, Action, Confirm] {
        auto* dlg = qobject_cast<D*>(QApplication::activeModalWidget());
        // With no modal window, or one of another type, the cast gives null and the next tick
        // tries again.
        if (!dlg || !dlg->isVisible()) return;
        // Stopped before Action runs: an action or a click that processes events could otherwise
        // let a second tick work on the same dialog.
        timer->stop();
        // Not a plain delete, since this code runs inside the timer's own signal and is owned by
        // that connection.
        timer->deleteLater();
        Action(dlg);
        auto* button = dlg->template findChild<QPushButton*>(Confirm ? "OkButton" : "CancelButton");
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        // The pointer turns null when the dialog is destroyed, so the check two seconds later does
        // not touch a dialog that is gone.
        QPointer<D> guard(dlg);
        QTimer::singleShot(2000, [guard] {
            if (guard && guard->isVisible()) {
                ADD_FAILURE() << "dialog left open";
                // Ends the modal loop, so the waiting test goes on with a failure recorded instead
                // of hanging.
                guard->done(QDialog::Rejected);
            }
        });
    });
    timer->start();
}

// Finds a control by object name and type together; a widget of that name but of another class
// counts as missing.
template <class T>
T* Child(QWidget* w, const char* name)
{
    auto* c = w->findChild<T*>(QLatin1String(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

constexpr std::string_view kKey = kBrenlowKey;

// The test framework builds a new fixture for each test, so the store, the opened addresses and
// the messages start out empty. The library is given the store, and its opener writes to opened;
// both are declared before it, so they are built earlier and destroyed later.
struct Rerora : ::testing::Test {
    MemorySettingsStore store;
    std::vector<QUrl> opened;
    // Takes the place of the desktop: it records the address and answers true, as if an
    // application had opened it.
    QtReroraLibrary lib{store, [this](const QUrl& u) {
                            opened.push_back(u);
                            return true;
                        }};
    TDialogPos pos;
    FakeMessageBox box;
};

TEST_F(Rerora, FontConfirmWritesTheChosenFontCancelWritesNothing)
{
    OnNextDialog<TKstFontDlg>(
        [](TKstFontDlg* d) {
            Child<QFontComboBox>(d, "FontCombo")->setCurrentText("Liberation Serif");
            Child<QDoubleSpinBox>(d, "SizeEdit")->setValue(11.5);
        },
        true);
    EXPECT_TRUE(ShowFontDlg(lib, nullptr, pos));
    EXPECT_EQ(store.Get(kKey, "Parametrs", "FontName"), "Liberation Serif");
    EXPECT_EQ(store.Get(kKey, "Parametrs", "FontSize"), "23"); // half points
    // The report font uses the plain names and the trace font the same names with " PW" added, so
    // setting one must not create or change values of the other.
    EXPECT_FALSE(store.Has(kKey, "Parametrs", "FontName PW"));
    EXPECT_GE(pos.X, 0); // the dialog's position is kept for the next call

    OnNextDialog<TKstFontDlg>(
        [](TKstFontDlg* d) { Child<QDoubleSpinBox>(d, "SizeEdit")->setValue(20); }, false);
    EXPECT_FALSE(ShowFontDlg(lib, nullptr, pos));
    // Had the cancelled 20 been written, it would read "40" here.
    EXPECT_EQ(store.Get(kKey, "Parametrs", "FontSize"), "23");

    OnNextDialog<TKstFontDlg>(
        [](TKstFontDlg* d) {
            // Opens on the trace window's font: its default.
            EXPECT_EQ(Child<QDoubleSpinBox>(d, "SizeEdit")->value(), 8.0);
            Child<QDoubleSpinBox>(d, "SizeEdit")->setValue(9);
        },
        true);
    EXPECT_TRUE(ShowFontDlg(lib, nullptr, pos, TKstFont::Trace));
    EXPECT_EQ(store.Get(kKey, "Parametrs", "FontSize PW"), "18");
    EXPECT_EQ(store.Get(kKey, "Parametrs", "FontSize"), "23");
    EXPECT_EQ(box.Count(), 0u);
}

TEST_F(Rerora, ColoursConfirmWritesEverySlotAndReadsThemBack)
{
    // No page has this number, so the checks on page fail if the dialog's action never ran.
    int page = -5;
    OnNextDialog<TKstColorDlg>(
        [&page](TKstColorDlg* d) {
            page = d->Page();
            d->SetColor(csWymiary, 0x123456);
            d->SetColor(csElement, clRed);
        },
        true);
    TCommonColors colors = DefaultDrawColors();
    EXPECT_TRUE(ShowColorSettings(lib, store, nullptr, 2, "/opt/lumora/", pos, colors));
    EXPECT_EQ(page, 3); // the caller's page + 1
    // Colours are stored as decimal text: 0x123456 is written as 1193046.
    EXPECT_EQ(store.Get(kKey, "Colors", "Wymiary"), std::to_string(0x123456));
    EXPECT_EQ(colors[csWymiary], 0x123456);
    EXPECT_EQ(colors[csWymiary2], 0x123456); // one value, two slots
    EXPECT_EQ(colors[csElement], clRed);
    // Every named slot is written as an integer; the background slot is not.
    for (int s = 1; s <= kCommonColorCount; ++s) {
        // Slots count from 1. One with an empty name has no entry in the store to look for.
        if (!ColorSlotName(s).empty()) {
            EXPECT_TRUE(store.Has(kKey, "Colors", ColorSlotName(s))) << s;
        }
    }

    // The size shows whether a cancelled dialog added entries. It would not show a changed value,
    // so the colour is also checked by itself below.
    const std::size_t before = store.Size();
    OnNextDialog<TKstColorDlg>(
        [&page](TKstColorDlg* d) {
            page = d->Page();
            d->SetColor(csElement, clBlack);
        },
        false);
    // Gives the caller's array a known value. The cancelled dialog picks black, and neither the
    // array nor the store may take it.
    colors[csElement] = clRed;
    EXPECT_FALSE(ShowColorSettings(lib, store, nullptr, 6, "", pos, colors));
    EXPECT_EQ(page, 0); // page 6 and beyond open the first page
    EXPECT_EQ(colors[csElement], clRed);
    EXPECT_EQ(store.Get(kKey, "Colors", "Element"), std::to_string(clRed));
    EXPECT_EQ(store.Size(), before);
}

TEST_F(Rerora, PrintSettingsConfirmWritesTheSectionsValues)
{
    OnNextDialog<TKstPrintDlg>(
        [](TKstPrintDlg* d) {
            // Opens on the defaults of an empty section.
            EXPECT_EQ(Child<QDoubleSpinBox>(d, "MarginRight")->value(), 20.0);
            EXPECT_EQ(Child<QLineEdit>(d, "LogoPath")->text(), "(brak)");
            // Stored in tenths of a millimetre: 15.3 becomes "153" in the table below.
            Child<QDoubleSpinBox>(d, "MarginTop")->setValue(15.3);
            Child<QSpinBox>(d, "HeaderType")->setValue(2);
            Child<QCheckBox>(d, "DrawFrame")->setChecked(true);
            Child<QCheckBox>(d, "ColorPrinting")->setChecked(false);
            Child<QFontComboBox>(d, "FontName")->setCurrentText("Liberation Sans");
            Child<QSpinBox>(d, "FontSize")->setValue(11);
        },
        true);
    EXPECT_TRUE(ShowPrintingSettings(lib, nullptr, pos));
    // Confirming writes the whole section, not only what was changed: MarginRight was left at its
    // default of 20.0 and still appears, as "200". The font size here is stored as it is, 11 as
    // "11", without the doubling to half points that the other dialogs use.
    const std::vector<std::pair<const char*, const char*>> want = {
        {"HeaderType", "2"},     {"LogoPath", "(brak)"},       {"DrawLogo", "1"},
        {"DrawFrame", "1"},      {"ShowTotalPageNumber", "1"}, {"ShowObjectInfo", "0"},
        {"ShowNumberInfo", "0"}, {"MarginLeft", "250"},        {"MarginRight", "200"},
        {"MarginTop", "153"},    {"MarginBottom", "250"},      {" FontName", "Liberation Sans"},
        {"FontSize", "11"},      {"ColorPrinting", "0"}};
    for (const auto& [name, value] : want)
        EXPECT_EQ(store.Get(kKey, "Printing", name), value) << name;
    EXPECT_FALSE(store.Has(kKey, "Printing", "FontName")); // the name has its leading blank

    OnNextDialog<TKstPrintDlg>(
        [](TKstPrintDlg* d) { Child<QDoubleSpinBox>(d, "MarginTop")->setValue(40); }, false);
    EXPECT_FALSE(ShowPrintingSettings(lib, nullptr, pos));
    EXPECT_EQ(store.Get(kKey, "Printing", "MarginTop"), "153");
}

TEST_F(Rerora, PrintSettingsRefuseMarginsWiderThanTheSheet)
{
    // The sheet is 150 mm wide, and margins of 80 + 80 = 160 mm leave no room on it.
    TKstPrintDlg dlg(store, nullptr, 150, 297); // a narrow sheet
    Child<QDoubleSpinBox>(&dlg, "MarginLeft")->setValue(80);
    Child<QDoubleSpinBox>(&dlg, "MarginRight")->setValue(80);
    dlg.show();
    // The dialog is shown without a modal loop, so accept() can be called directly and
    // OnNextDialog is not needed.
    dlg.accept();
    ASSERT_EQ(box.Count(), 1u);
    EXPECT_EQ(box.Last().Instruction, "Popraw!");
    EXPECT_EQ(box.Last().Content, "Błąd w definicji marginesów.");
    EXPECT_EQ(box.Last().Kind, mkError);
    EXPECT_TRUE(dlg.isVisible()); // stays open
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    // 80 + 70 = 150 is exactly the width of the sheet, and that is still accepted.
    Child<QDoubleSpinBox>(&dlg, "MarginRight")->setValue(70);
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST_F(Rerora, WordSettingsWriteTheMisspeltMonochromeNameAndKeepTheLibrarysOwn)
{
    // Put in the store beforehand to show that a confirmed dialog keeps this value.
    WriteSettingInteger(store, kKey, "Word", "ActionTyp", 3);
    OnNextDialog<TKstWordDlg>(
        [](TKstWordDlg* d) {
            EXPECT_EQ(Child<QDoubleSpinBox>(d, "FontSize")->value(), 10.0); // 20 half points
            Child<QCheckBox>(d, "MonochromePicture")->setChecked(true);
            Child<QDoubleSpinBox>(d, "FontSize")->setValue(12);
        },
        true);
    EXPECT_TRUE(ShowWordInsertSettings(lib, nullptr, pos));
    // The stored name has this spelling. A reader or writer using the other one would miss the
    // setting, so the next check makes sure that no second entry appears.
    EXPECT_EQ(store.Get(kKey, "Word", "MonochromePicutre"), "1");
    EXPECT_FALSE(store.Has(kKey, "Word", "MonochromePicture"));
    EXPECT_EQ(store.Get(kKey, "Word", "FontName"), "Arial");
    EXPECT_EQ(store.Get(kKey, "Word", "FontSize"), "24");
    EXPECT_EQ(store.Get(kKey, "Word", "ColorPrinting"), "1");
    EXPECT_EQ(store.Get(kKey, "Word", "ActionTyp"), "3");
    // Nothing has set this value before, so confirming must have written it along with the visible
    // settings.
    EXPECT_EQ(store.Get(kKey, "Word", "WordDDE"), "0");

    const std::size_t before = store.Size();
    OnNextDialog<TKstWordDlg>(
        [](TKstWordDlg* d) { Child<QCheckBox>(d, "ColorPrinting")->setChecked(false); }, false);
    EXPECT_FALSE(ShowWordInsertSettings(lib, nullptr, pos));
    EXPECT_EQ(store.Get(kKey, "Word", "ColorPrinting"), "1");
    EXPECT_EQ(store.Size(), before);
}

TEST_F(Rerora, ExportHandsOnlyARegularFileToTheDesktop)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The blank and the Polish letter check that the name survives the way through std::string and
    // into a URL.
    const QString file = dir.filePath("notatka ą.rtf");
    {
        // The inner block closes the file, so its content is written out before the export looks
        // at it.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1 }");
    }
    EXPECT_TRUE(ExportRtfToEditor(lib, nullptr, file.toStdString()));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(file));
    EXPECT_FALSE(ExportRtfToEditor(lib, nullptr, dir.filePath("brak.rtf").toStdString()));
    EXPECT_FALSE(ExportRtfToEditor(lib, nullptr, dir.path().toStdString())); // a folder
    EXPECT_FALSE(ExportRtfToEditor(lib, nullptr, "notatka.rtf"));            // not absolute
    EXPECT_FALSE(ExportRtfToEditor(lib, nullptr, ""));
    // A missing file, a folder, a relative path and an empty one were all refused, and none of
    // them reached the opener.
    EXPECT_EQ(opened.size(), 1u);
}

TEST(ReroraMissing, EveryWrapperShowsTheMessageAndAnswersFalse)
{
    FakeMessageBox box;
    MissingReroraLibrary lib;
    MemorySettingsStore store;
    TDialogPos pos;
    TCommonColors colors = DefaultDrawColors();
    const TCommonColors before = colors;
    const std::string content =
        "Nie znaleziono biblioteki Rerora.dll. \rProszę skontaktować się z dystrybutorem programu!";
    // The wrappers that can be checked in the same way. The colour settings follow separately,
    // because their message also names the folder passed in.
    const std::vector<std::pair<const char*, std::function<bool()>>> calls = {
        {"font", [&] { return ShowFontDlg(lib, nullptr, pos); }},
        {"print", [&] { return ShowPrintingSettings(lib, nullptr, pos); }},
        {"word", [&] { return ShowWordInsertSettings(lib, nullptr, pos); }},
        {"export", [&] { return ExportRtfToEditor(lib, nullptr, "/tmp/x.rtf"); }}};
    for (const auto& [name, call] : calls) {
        // Emptied before each call, so a count of one belongs to that call alone.
        box.Clear();
        EXPECT_FALSE(call()) << name;
        ASSERT_EQ(box.Count(), 1u) << name;
        EXPECT_EQ(box.Last().Instruction, "Nie można uruchomić tej funkcji!");
        EXPECT_EQ(box.Last().Kind, mkWarning);
        EXPECT_EQ(box.Last().Buttons, mbOK);
    }
    box.Clear();
    EXPECT_FALSE(ShowColorSettings(lib, store, nullptr, 2, "/opt/lumora/", pos, colors));
    ASSERT_EQ(box.Count(), 1u);
    EXPECT_EQ(box.Last().Instruction, "Nie można uruchomić tej funkcji!");
    EXPECT_NE(box.Last().Content.find("Nie znaleziono biblioteki /opt/lumora/Rerora.dll. "),
              std::string::npos);
    // With no library nothing may change: the colours are as before, the store is empty and the
    // position still has its starting value.
    EXPECT_TRUE(colors == before);
    EXPECT_EQ(store.Size(), 0u);
    EXPECT_EQ(pos.X, -1);
}

} // namespace
