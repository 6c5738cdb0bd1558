// Help topics by name and the handler boundary.
#include <stdexcept>

#include <QTextBrowser>
#include <QUrl>

#include <gtest/gtest.h>

#include "model/text/FakeMessageBox.h"
#include "platform/SlotGuard.h"
#include "project/MemorySettingsStore.h"
#include "project/SettingsStore.h"
#include "project/ui/CalculateSts.h"
#include "project/ui/HelpTopics.h"

#include <QPlainTextEdit>

// These tests check what the user gets to see: the help page that opens, the message made from an
// exception, and the size of the calculation window. In the first two, FakeMessageBox records
// messages, so its count shows whether a call stayed silent or reported a problem.
TEST(HelpTopics, ATopicOpensItsPageAndAMissingOneTheContents) {
    FakeMessageBox box;
    SetHelpFolder(std::string(LUMORA_PROGRAM_DATA_DIR) + "/help");
    // Every topic the windows ask for by name is shipped.
    for (const char* t : {"Charakterystyka_drewna", "Charakterystykastali", "obc_pokryciem",
                          "wydruk_zaawansowane", "obciazenie_platwi", "elementy",
                          "wspolczynnik_dlug_wyb", "podparcie_liniowe", "zaciosmurlata",
                          "Zasiegobciazeniaociepleniem", "index"})
        EXPECT_FALSE(HelpTopicFile(t).empty()) << t;
    ASSERT_TRUE(ShowHelpTopic(nullptr, "elementy"));
    EXPECT_TRUE(HelpWindow()->source().toLocalFile().endsWith("/help/elementy.htm"));
    // An unknown topic still counts as shown, because the contents page takes its place.
    ASSERT_TRUE(ShowHelpTopic(nullptr, "nie_ma_takiego"));
    EXPECT_TRUE(HelpWindow()->source().toLocalFile().endsWith("/help/index.htm"));
    // A topic is a bare name: nothing outside the help folder is opened.
    EXPECT_TRUE(HelpTopicFile("../help/index").empty());
    EXPECT_EQ(box.Count(), 0u);

    // Without the folder the contents page is gone too, so the fallback fails and one message
    // appears.
    SetHelpFolder("/nonexistent/help");
    EXPECT_FALSE(ShowHelpTopic(nullptr, "elementy"));
    ASSERT_EQ(box.Count(), 1u);
    EXPECT_EQ(box.Last().Instruction, "Brak pliku.");
    HelpWindow()->close();
}

TEST(SlotGuard, AnExceptionLeavingAHandlerIsShownNotPassedOn) {
    FakeMessageBox box;
    int calls = 0;
    auto handler = Guarded([&](int v) {
        ++calls;
        if (v < 0) throw std::runtime_error("ujemna wartość");
    });
    EXPECT_NO_THROW(handler(1));
    EXPECT_NO_THROW(handler(-1));
    // The counter is raised before the throw, so both calls count but only the second leaves a
    // message.
    EXPECT_EQ(calls, 2);
    ASSERT_EQ(box.Count(), 1u);
    EXPECT_EQ(box.Last().Content, "ujemna wartość");
    // A handler that takes none of the signal's arguments.
    auto bare = Guarded([&] { ++calls; });
    // Arguments the callable does not take are dropped by the wrapper.
    bare(true, 3);
    EXPECT_EQ(calls, 3);
}

TEST(CalculateSts, FoldsToItsTitleBarAndBackToItsHeight) {
    MemorySettingsStore settings;
    // Stored before the window is built, since the font is checked right after construction.
    settings.Write(kBrenlowKey, kParamsSection, "FontSize PW", "17");
    TCalculateSts w(settings);
    EXPECT_EQ(w.Memo()->font().pointSize(), 8);  // 17 half points, truncated
    EXPECT_EQ(w.Memo()->toPlainText(), QStringLiteral("Podgląd toku obliczeń...."));
    w.show();
    w.resize(500, 333);
    const int h = w.height();
    // The second round shows that folding again does not lose the height to restore.
    for (int i = 0; i < 2; ++i) {
        w.setWindowState(Qt::WindowMinimized);
        EXPECT_TRUE(w.Folded());
        EXPECT_LT(w.height(), h);
        w.setWindowState(Qt::WindowMaximized);
        EXPECT_FALSE(w.Folded());
        EXPECT_EQ(w.height(), h);
    }
    // Minimising and maximising act only as requests to fold and unfold; neither state remains
    // set.
    EXPECT_EQ(w.windowState(), Qt::WindowNoState);
}
