// Help topics by name and the handler boundary.
#include <stdexcept>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>

#include <gtest/gtest.h>

#include "model/text/FakeMessageBox.h"

#include "project/MemorySettingsStore.h"
#include "project/SettingsStore.h"
#include "ui/project/CalculateSts.h"
#include "ui/project/HelpTopics.h"

#include "ui/platform/SlotGuard.h"

TEST(HelpTopics, ATopicOpensItsPageAndAMissingOneTheContents)
{
    FakeMessageBox box;
    // The folder is set by a free function and not on a window, so it stays in force for later
    // calls until it is set again, as it is further down.
    SetHelpFolder(std::string(LUMORA_PROGRAM_DATA_DIR) + "/help");
    // Every topic the windows ask for by name is shipped.
    for (const char* t : {"Charakterystyka_drewna",
                          "Charakterystykastali",
                          "obc_pokryciem",
                          "wydruk_zaawansowane",
                          "obciazenie_platwi",
                          "elementy",
                          "wspolczynnik_dlug_wyb",
                          "podparcie_liniowe",
                          "zaciosmurlata",
                          "Zasiegobciazeniaociepleniem",
                          "index",
                          "skorowidz",
                          "info_ogolne",
                          "norma3",
                          "normasniegowa",
                          "normawiatrowa",
                          "obc_ociepleniem",
                          "opis_projektu",
                          "wydruk",
                          "wstawianie"})
        EXPECT_FALSE(HelpTopicFile(t).empty()) << t;
    ASSERT_TRUE(ShowHelpTopic(nullptr, "elementy"));
    EXPECT_TRUE(HelpWindow()->source().toLocalFile().endsWith("/help/elementy.htm"));
    // An unknown topic still counts as shown: the contents page opens in its place and no message
    // appears, which the count of 0 below confirms.
    ASSERT_TRUE(ShowHelpTopic(nullptr, "nie_ma_takiego"));
    EXPECT_TRUE(HelpWindow()->source().toLocalFile().endsWith("/help/index.htm"));
    // A topic is a bare name: nothing outside the help folder is opened.
    EXPECT_TRUE(HelpTopicFile("../help/index").empty());
    EXPECT_EQ(box.Count(), 0u);

    // With no folder there is not even a contents page to fall back on, so the call returns false
    // and gives exactly one message.
    SetHelpFolder("/nonexistent/help");
    EXPECT_FALSE(ShowHelpTopic(nullptr, "elementy"));
    ASSERT_EQ(box.Count(), 1u);
    EXPECT_EQ(box.Last().Instruction, "Brak pliku.");
    HelpWindow()->close();
}

// Every topic name that a window of the program asks for, found in the sources, has its page,
// and every link of the shipped pages leads to a page that is there.
TEST(HelpTopics, EveryTopicTheSourcesOpenAndEveryLinkHasItsPage)
{
    const QString help = QStringLiteral(LUMORA_PROGRAM_DATA_DIR "/help/");
    const QString src = QStringLiteral(LUMORA_TEST_DATA_DIR "/../../src");
    // Finds a call of one of the three names, skips an optional first argument and an optional
    // QStringLiteral, and captures the quoted word. From ShowHelpTopic(nullptr, "elementy") it
    // takes elementy. The skipped argument may hold no comma or parenthesis.
    const QRegularExpression ask(QStringLiteral(
        R"re((?:helpRequested|HelpRequested|ShowHelpTopic)\((?:[^,()]*,\s*)?(?:QStringLiteral\()?"(\w+)")re"));
    // Captures a literal that follows ? or :, so both branches of a conditional are taken. It
    // would also match conditionals that have nothing to do with help, so it is applied only to
    // sources that pass on a variable called topic.
    const QRegularExpression pick(QStringLiteral(R"re([?:]\s*QStringLiteral\("(\w+)"\))re"));
    QStringList topics;
    QDirIterator it(src, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = ask.globalMatch(text); m.hasNext();) topics << m.next().captured(1);
        // A window whose topic depends on its kind picks it in a conditional.
        if (text.contains(QStringLiteral("helpRequested(topic)")))
            for (auto m = pick.globalMatch(text); m.hasNext();) topics << m.next().captured(1);
    }
    topics.removeDuplicates();
    // Keeps the test from passing on nothing: a wrong source path or a pattern that no longer
    // matches would give an empty list, and the loop below would check no page.
    EXPECT_GE(topics.size(), 10);
    for (const QString& t : topics)
        EXPECT_TRUE(QFile::exists(help + t + QStringLiteral(".htm"))) << t.toStdString();

    // The quote must close right after a text without #, so links to a place within a page are
    // passed over, including those that name another page first.
    const QRegularExpression link(QStringLiteral(R"re(href="([^"#]+)")re"));
    for (const QString& page : QDir(help).entryList({QStringLiteral("*.htm")})) {
        QFile f(help + page);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        // Every page except the contents itself must mention the contents page, so a reader can
        // get back to it.
        EXPECT_TRUE(text.contains(QStringLiteral("index.htm")) ||
                    page == QStringLiteral("index.htm"))
            << page.toStdString();
        for (auto m = link.globalMatch(text); m.hasNext();) {
            const QString target = m.next().captured(1);
            EXPECT_TRUE(QFile::exists(help + target))
                << page.toStdString() << " -> " << target.toStdString();
        }
    }
}

TEST(SlotGuard, AnExceptionLeavingAHandlerIsShownNotPassedOn)
{
    FakeMessageBox box;
    int calls = 0;
    // The counter goes up before the throw, so two calls are counted although the second one
    // fails. The text of the exception becomes the content of the one message.
    auto handler = Guarded([&](int v) {
        ++calls;
        if (v < 0) throw std::runtime_error("ujemna wartość");
    });
    EXPECT_NO_THROW(handler(1));
    EXPECT_NO_THROW(handler(-1));
    EXPECT_EQ(calls, 2);
    ASSERT_EQ(box.Count(), 1u);
    EXPECT_EQ(box.Last().Content, "ujemna wartość");
    // A handler that takes none of the signal's arguments.
    auto bare = Guarded([&] { ++calls; });
    // The wrapper is called with two arguments and the handler takes none, so the surplus must be
    // dropped, not refused.
    bare(true, 3);
    EXPECT_EQ(calls, 3);
}

TEST(CalculateSts, FoldsToItsTitleBarAndBackToItsHeight)
{
    MemorySettingsStore settings;
    // Written before the window is made, because the font is checked right after construction.
    settings.Write(kBrenlowKey, kParamsSection, "FontSize PW", "17");
    TCalculateSts w(settings);
    EXPECT_EQ(w.Memo()->font().pointSize(), 8); // 17 half points, truncated
    EXPECT_EQ(w.Memo()->toPlainText(), QStringLiteral("Podgląd toku obliczeń...."));
    w.show();
    w.resize(500, 333);
    // The height is read back instead of assuming 333, so the comparison holds even if the window
    // system adjusts the size.
    const int h = w.height();
    // The second round shows that folding again remembers the full height and not the folded one.
    for (int i = 0; i < 2; ++i) {
        // The window's own states serve as commands: minimizing folds it and maximizing unfolds
        // it. Neither may remain as a real state, which the last check confirms.
        w.setWindowState(Qt::WindowMinimized);
        EXPECT_TRUE(w.Folded());
        EXPECT_LT(w.height(), h);
        w.setWindowState(Qt::WindowMaximized);
        EXPECT_FALSE(w.Folded());
        EXPECT_EQ(w.height(), h);
    }
    EXPECT_EQ(w.windowState(), Qt::WindowNoState);
}
