// The keyboard on the input pages: Tab from the page tabs goes into the page shown, the
// read-only results pane is never reached by Tab, and a multi-line description box lets
// Tab move on.
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

#include "model/record/ElementTexts.h"

#include "ui/controls/RealEdit.h"

#include "ui/app/ElementKinds.h"
#include "ui/app/pages/SectionLoadPage.h"

#include "AppFixture.h"

namespace {

class PageKeyboard : public AppFixture {
protected:
    void ShowKind(int Kind)
    {
        Element().Params.Kind = Kind;
        win_->ElementToControls();
        QApplication::processEvents();
    }
    QTabWidget* Pages() const { return Find<QTabWidget>("PageControl1"); }
    // The tab bar of the pages with the focus, as a click on a tab leaves it.
    void FocusTabs(int Tab)
    {
        Pages()->setCurrentIndex(Tab);
        QTabBar* bar = Pages()->tabBar();
        bar->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return bar->hasFocus(); }));
    }
};

} // namespace

// For the kinds with the most pages, on every tab the kind shows: Tab lands on a control of
// that tab that takes input, never in another tab, the element tabs or the panes.
TEST_F(PageKeyboard, TabFromThePageTabsGoesToTheFirstInputOfThePage)
{
    for (const int kind : {KindSection, KindRafter, KindBeam, KindReinforcedBeam}) {
        ShowKind(kind);
        for (int tab = 0; tab < Pages()->count(); ++tab) {
            if (!Pages()->isTabVisible(tab)) continue;
            FocusTabs(tab);
            QTest::keyClick(Pages()->tabBar(), Qt::Key_Tab);
            QApplication::processEvents();
            QWidget* f = QApplication::focusWidget();
            ASSERT_NE(f, nullptr) << kind << " " << tab;
            EXPECT_TRUE(Pages()->widget(tab)->isAncestorOf(f))
                << "kind " << kind << " tab " << tab << ": " << f->objectName().toStdString();
            EXPECT_TRUE(f->isVisible() && f->isEnabled()) << f->objectName().toStdString();
        }
    }
}

// On the beam page Tab walks the whole window and back without stopping in the results
// pane, so Ctrl+A after some Tabs never selects the report.
TEST_F(PageKeyboard, TabSkipsTheResultsPane)
{
    ShowKind(KindBeam);
    auto* results = Find<QTextEdit>("REdit1");
    ASSERT_NE(results, nullptr);
    ASSERT_FALSE(results->toPlainText().isEmpty());
    FocusTabs(TabObciazenia);
    QWidget* start = QApplication::focusWidget();
    for (int i = 0; i < 400; ++i) {
        QWidget* f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        EXPECT_NE(f, results) << "after " << i << " Tabs";
        EXPECT_FALSE(results->isAncestorOf(f)) << "after " << i << " Tabs";
        QTest::keyClick(f, Qt::Key_Tab);
        QApplication::processEvents();
        if (QApplication::focusWidget() == start) break;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(results->textCursor().hasSelection());
}

// The description of the deflection coefficient: Tab leaves the box for the next control
// and types nothing into it.
TEST_F(PageKeyboard, TabLeavesTheDescriptionBox)
{
    TSectionLoadPage::SetDeflectionCoefficientLibrary(nullptr);
    ShowKind(KindSection);
    auto* alpha = Find<TSpinSpeedRealEdit>("alfa_k2");
    ASSERT_NE(alpha, nullptr);
    bool ran = false;
    QString text;
    bool left = false;
    QTimer::singleShot(0, [&] {
        QWidget* dlg = QApplication::activeModalWidget();
        ASSERT_NE(dlg, nullptr);
        ASSERT_EQ(dlg->objectName(), QStringLiteral("BexorDlg"));
        auto* box = dlg->findChild<QPlainTextEdit*>(QStringLiteral("opis"));
        ASSERT_NE(box, nullptr);
        box->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        const QString before = box->toPlainText();
        QTest::keyClick(box, Qt::Key_Tab);
        QApplication::processEvents();
        text = box->toPlainText();
        left = !box->hasFocus() && dlg->isAncestorOf(QApplication::focusWidget());
        EXPECT_EQ(text, before);
        ran = true;
        static_cast<QDialog*>(dlg)->reject();
    });
    emit alpha->ButtonClicked();
    ASSERT_TRUE(ran);
    EXPECT_FALSE(text.contains(QLatin1Char('\t')));
    EXPECT_TRUE(left);
}
