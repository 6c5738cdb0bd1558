// The main window's keys and colours: distinct menu accelerators, the usual shortcuts on
// the file commands, a recent file and an example never under one number, and a results
// pane that keeps its light ground under a dark desktop palette.
#include <set>

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTextEdit>

#include "ui/app/Panes.h"

#include "AppFixture.h"

namespace {

// The number a File menu caption starts with ("&3 Przykład 1" gives 3), or 0.
int CaptionNumber(const QString& Text)
{
    QString t = Text;
    t.remove(QLatin1Char('&'));
    bool ok = false;
    const int n = t.section(QLatin1Char(' '), 0, 0).toInt(&ok);
    return ok ? n : 0;
}

} // namespace

TEST_F(AppFixture, MenuAcceleratorsAreDistinctAndAltPOpensTheFileMenu)
{
    std::set<QKeySequence> keys;
    QMenu* file = nullptr;
    for (QAction* a : win_->menuBar()->actions()) {
        if (!a->isVisible()) continue;
        const QKeySequence key = QKeySequence::mnemonic(a->text());
        ASSERT_FALSE(key.isEmpty()) << a->text().toStdString();
        EXPECT_TRUE(keys.insert(key).second) << a->text().toStdString();
        if (a->text() == QStringLiteral("&Plik")) file = a->menu();
    }
    ASSERT_NE(file, nullptr);
    // Pressed twice: each time the one menu of the letter.
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(win_.get(), Qt::Key_P, Qt::AltModifier);
        EXPECT_EQ(QApplication::activePopupWidget(), file) << i;
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }
}

TEST_F(AppFixture, FileCommandsAnswerTheUsualShortcuts)
{
    // Every command is answered "no" where it would ask: no file chosen, no dialog accepted.
    win_->OpenFileNameChooser = [] { return std::string(); };
    win_->SaveFileNameChooser = [] { return std::string(); };
    win_->DialogRunner = [](QDialog&) { return int(QDialog::Rejected); };
    const struct {
        const char* Action;
        Qt::Key Key;
    } cases[] = {{"Nowy1", Qt::Key_N},
                 {"Otwrz1", Qt::Key_O},
                 {"Zapisz1", Qt::Key_S},
                 {"Wdrukuj1", Qt::Key_P}};
    for (const auto& c : cases) {
        auto* action = Find<QAction>(c.Action);
        ASSERT_NE(action, nullptr) << c.Action;
        QSignalSpy spy(action, &QAction::triggered);
        // From an input of the page, where the focus usually is.
        auto* edit = win_->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        QTest::keyClick(QApplication::focusWidget(), c.Key, Qt::ControlModifier);
        EXPECT_EQ(spy.count(), 1) << c.Action;
    }
    win_->SetModified(false);
}

TEST_F(AppFixture, ARecentFileAndAnExampleNeverShareANumber)
{
    auto* ex1 = Find<QAction>("N1Przyklad");
    auto* ex2 = Find<QAction>("N2Przyklad");
    for (int recent = 0; recent <= 10; ++recent) {
        if (recent > 0)
            win_->AddRecentFile(
                user_.filePath(QStringLiteral("p%1.tmbd").arg(recent)).toStdString());
        std::set<int> numbers;
        int shown = 0;
        for (int n = 1; n <= 9; ++n) {
            auto* a = Find<QAction>(QStringLiteral("plik%1").arg(n).toUtf8().constData());
            if (!a->isVisible()) continue;
            ++shown;
            EXPECT_TRUE(numbers.insert(CaptionNumber(a->text())).second) << a->text().toStdString();
        }
        EXPECT_EQ(shown, std::min(recent, 9));
        for (QAction* e : {ex1, ex2}) {
            EXPECT_TRUE(e->text().endsWith(e == ex1 ? QStringLiteral("Przykład 1")
                                                    : QStringLiteral("Przykład 2")));
            EXPECT_TRUE(numbers.insert(CaptionNumber(e->text())).second)
                << recent << ": " << e->text().toStdString();
        }
        // The open button's drop-down says the same.
        EXPECT_EQ(Find<QAction>("N1PrzykladM")->text(), ex1->text());
        EXPECT_EQ(Find<QAction>("N2PrzykladM")->text(), ex2->text());
    }
}

TEST_F(AppFixture, ResultsPaneKeepsItsLightGroundUnderADarkPalette)
{
    const QPalette before = QApplication::palette();
    QPalette dark;
    for (QPalette::ColorRole r : {QPalette::Window, QPalette::Base, QPalette::Button})
        dark.setColor(r, QColor(30, 30, 30));
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(r, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    DropWindow();
    MakeWindow();
    auto* pane = Find<QTextEdit>("REdit1");
    const QImage shot = pane->viewport()->grab().toImage();
    QApplication::setPalette(before);
    ASSERT_FALSE(shot.isNull());
    // The ground at the pane's foot right, where no text stands, and the status pane's.
    const QColor ground = shot.pixelColor(shot.width() - 3, shot.height() - 3);
    EXPECT_GT(ground.lightness(), 200) << ground.name().toStdString();
    const QImage status = Find<StatusPane>("PB1b")->grab().toImage();
    EXPECT_GT(status.pixelColor(1, status.height() - 2).lightness(), 200);
    EXPECT_LT(pane->palette().color(QPalette::Text).lightness(), 60);
}
