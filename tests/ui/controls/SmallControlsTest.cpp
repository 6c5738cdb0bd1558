// The speed button's groups, the multi-line buttons, the file dialogs and the URL label.
#include "ui/controls/SmallControls.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include "ui/controls/MTabControl.h"

// Three buttons under one parent: a and b share group 3, while lone keeps the default group 0. The
// steps build on each other, because b must still be down when lone is clicked and when b is
// clicked again.
TEST(KwSpeedButton, AGroupReleasesTheOthersAndAZeroGroupSendsNothing)
{
    QWidget parent;
    TKwSpeedButton a(&parent), b(&parent), lone(&parent);
    a.SetGroupIndex(3);
    b.SetGroupIndex(3);
    int clicks = 0;
    QObject::connect(&a, &TKwSpeedButton::Click, [&] { ++clicks; });
    a.click();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(a.Down());
    b.click();
    EXPECT_TRUE(b.Down());
    EXPECT_FALSE(a.Down());
    // Group 0: never down by a click, and the others keep their state.
    lone.click();
    EXPECT_FALSE(lone.Down());
    EXPECT_TRUE(b.Down());
    // A pressed button stays down unless the group allows all up.
    b.click();
    EXPECT_TRUE(b.Down());
    // Set on b alone, this is enough for a click on the pressed b to release it and leave the
    // group with no button down.
    b.SetAllowAllUp(true);
    b.click();
    EXPECT_FALSE(b.Down());
}

TEST(MultiLineButtons, WrapLayOutAndRebuildOnlyOnAChange)
{
    TMLCheckBox check(
        QStringLiteral("bardzo długi opis pola wyboru, który nie mieści się w jednym wierszu"));
    TMLRadioButton radio(QStringLiteral("opcja"));
    EXPECT_TRUE(check.MultiLine());
    EXPECT_EQ(check.ButtonLayout(), TButtonLayout::rlTop);
    EXPECT_EQ(radio.ButtonLayout(), TButtonLayout::rlCenter);
    // The same caption needs more height at 120 pixels than at 2000, which shows that it wraps.
    // Both are relative, so the font does not matter.
    EXPECT_GT(check.heightForWidth(120), check.heightForWidth(2000));
    // The box gets its full wrapped height, several lines, so that the top and bottom places of
    // the indicator differ.
    check.resize(120, check.heightForWidth(120));
    EXPECT_EQ(check.IndicatorTop(), 1);
    check.SetButtonLayout(TButtonLayout::rlBottom);
    EXPECT_GT(check.IndicatorTop(), 1);
    // Only the change of layout has counted so far; the resize and the height queries before it
    // caused no rebuild.
    EXPECT_EQ(check.Rebuilds(), 1);
    check.SetButtonLayout(TButtonLayout::rlBottom); // the same value does nothing
    EXPECT_EQ(check.Rebuilds(), 1);
    // Single line: centred whatever the layout, no wrapping.
    check.SetMultiLine(false);
    EXPECT_FALSE(check.hasHeightForWidth());
    // A click anywhere on the text toggles.
    check.show();
    // The point lies 5 pixels from the right edge, away from the indicator, so the toggle shows
    // that the whole width takes the click.
    QTest::mouseClick(&check, Qt::LeftButton, {}, QPoint(check.width() - 5, check.height() / 2));
    EXPECT_TRUE(check.isChecked());
}

TEST(MOpenDialog, PlacesBarAndViewAtEveryExecute)
{
    TMOpenDialog dlg;
    int runs = 0;
    // Runner stands in for the modal loop, so no dialog waits for a user. It looks at the dialog
    // as Execute has prepared it, and the code it returns decides the result: Accepted gives true,
    // Rejected gives false.
    dlg.Runner = [&](QDialog& d) {
        ++runs;
        auto& f = static_cast<QFileDialog&>(d);
        EXPECT_EQ(f.viewMode(), QFileDialog::List);
        return int(QDialog::Rejected);
    };
    dlg.ShowPlacesBar = false;
    dlg.setViewMode(QFileDialog::Detail); // the user's change does not survive the next Execute
    EXPECT_FALSE(dlg.Execute());
    EXPECT_TRUE(dlg.sidebarUrls().isEmpty());
    dlg.ShowPlacesBar = true;
    // The first run expected List without setting DefaultView; ovReport must arrive as Detail.
    dlg.DefaultView = TMOpenDialogView::ovReport;
    dlg.Runner = [&](QDialog&) {
        ++runs;
        return int(QDialog::Accepted);
    };
    EXPECT_TRUE(dlg.Execute());
    EXPECT_EQ(dlg.viewMode(), QFileDialog::Detail);
    EXPECT_EQ(runs, 2);
    TMSaveDialog save;
    EXPECT_EQ(save.acceptMode(), QFileDialog::AcceptSave);
}

TEST(UrlLabel, LinksAreEncodedAndACustomOneIsNeverACommand)
{
    TUrlLabel l;
    l.UrlType = TUrlType::utHttp;
    l.Url = QStringLiteral("www.brenlow.pl/strona");
    EXPECT_EQ(l.Link().toString(), "http://www.brenlow.pl/strona");
    l.UrlType = TUrlType::utEMail;
    l.Url = QStringLiteral("biuro@brenlow.pl");
    // The & and ? have a meaning of their own in a URL. Left unencoded, the & would end the
    // subject after "Pytanie ", so the decoded value must come back whole.
    l.UrlSubject = QStringLiteral("Pytanie & uwagi?");
    const QUrl mail = l.Link();
    EXPECT_EQ(mail.scheme(), "mailto");
    EXPECT_EQ(mail.path(), "biuro@brenlow.pl");
    EXPECT_EQ(QUrlQuery(mail).queryItemValue("subject", QUrl::FullyDecoded), "Pytanie & uwagi?");
    l.UrlType = TUrlType::utCustom;
    // A custom text is not turned into a link at any price: this one has to give an invalid QUrl.
    l.Url = QStringLiteral("rm -rf /");
    EXPECT_FALSE(l.Link().isValid());

    // Empty custom link: the click is still reported, nothing opens.
    l.Url.clear();
    l.UrlParams.clear();
    int opened = 0, clicked = 0;
    // Opener replaces the real opening of a link, so the test can count the attempts without
    // starting a browser.
    l.Opener = [&](const QUrl&) { ++opened; };
    QObject::connect(&l, &TUrlLabel::Clicked, [&] { ++clicked; });
    l.resize(100, 20);
    l.show();
    QTest::mouseClick(&l, Qt::LeftButton);
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(opened, 0);
    // The same click on the same label now has a link to open, so the zero above came from the
    // empty link and not from a click that missed.
    l.UrlType = TUrlType::utHttp;
    l.Url = QStringLiteral("www.brenlow.pl");
    QTest::mouseClick(&l, Qt::LeftButton);
    EXPECT_EQ(opened, 1);
}

TEST(MTabControl, ADoubleClickIsReported)
{
    TMTabControl tabs;
    tabs.addTab("A");
    tabs.addTab("B");
    tabs.show();
    int n = 0;
    QObject::connect(&tabs, &TMTabControl::DblClick, [&] { ++n; });
    // The double click is aimed at the middle of the second tab, so it lands on a tab and not on
    // the empty part of the bar.
    QTest::mouseDClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(1).center());
    EXPECT_EQ(n, 1);
}
