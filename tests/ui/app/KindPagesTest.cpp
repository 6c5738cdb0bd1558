// The pages of a kind built on the first showing of that kind: filled from the element,
// and joined to the twins and lists of the pages built before them both ways.
#include <QComboBox>
#include <QLabel>
#include <QStackedWidget>

#include "ui/controls/RealEdit.h"

#include "AppFixture.h"

namespace {

// The entries of the kind list (0, 1, 2, 3, 4, 5, 9, 8).
constexpr int kBeamEntry = 5, kColumnEntry = 6;

class KindPages : public AppFixture {
protected:
    void ShowKind(int Entry) { Find<QComboBox>("tryb1")->setCurrentIndex(Entry); }
};

TEST_F(KindPages, APageOfAnotherKindIsBuiltOnItsFirstShowingAndShowsTheElement)
{
    // Not built with the window: nothing of the beam's pages exists yet.
    EXPECT_EQ(Find<QComboBox>("ug2"), nullptr);
    // Set while the section design shows: the limit l/300, the duration class 2, the span.
    Find<QComboBox>("ug4")->setCurrentIndex(3);
    ASSERT_EQ(double(Element().Params.DeflectionLimit), -3);
    Element().Params.EffectiveSpan = 5.25;
    Element().Params.LoadDurationClass = 2;

    ShowKind(kBeamEntry);
    ASSERT_EQ(Element().Params.Kind, KindBeam);
    auto* limit = Find<QComboBox>("ug2");
    ASSERT_NE(limit, nullptr);
    EXPECT_EQ(limit->currentText(), QStringLiteral("l/300"));
    EXPECT_DOUBLE_EQ(Find<TSpinSpeedRealEdit>("leff1")->Value(), 5.25);
    EXPECT_EQ(Find<QStackedWidget>("Notebook4")->currentIndex(), 6);
    EXPECT_EQ(Find<QStackedWidget>("Notebook4")->currentWidget()->objectName(),
              QStringLiteral("belka"));
    // Every input row shows its field, on the new pages as on the old.
    for (const auto& r : win_->Binder().Rows()) {
        SCOPED_TRACE(r->Control->objectName().toStdString());
        if (qobject_cast<TSpinSpeedRealEdit*>(r->Control)) continue; // shown rounded
        EXPECT_EQ(InputBinder::ReadControl(r->Control), r->Get(Element()));
    }
}

TEST_F(KindPages, TwinsOfAPageBuiltLaterFollowAnEditOnAPageBuiltBefore)
{
    ShowKind(kBeamEntry);
    ShowKind(0);
    // The section design's limit, built with the window, shows in the beam's twin.
    Find<QComboBox>("ug4")->setCurrentIndex(2);
    EXPECT_EQ(double(Element().Params.DeflectionLimit), -2);
    EXPECT_EQ(Find<QComboBox>("ug2")->currentText(), QStringLiteral("l/250"));
    // And back: the beam's load level shows on the section design's pickers.
    ShowKind(kBeamEntry);
    Find<QComboBox>("ao3")->setCurrentIndex(2);
    EXPECT_DOUBLE_EQ(double(Element().Params.LoadLevel), -0.5);
    for (const char* n : {"ao1", "ao2"}) EXPECT_EQ(Find<QComboBox>(n)->currentIndex(), 2) << n;
    // The reinforced beam's picker, built on its first showing, shows it too.
    EXPECT_EQ(Find<QComboBox>("ao4"), nullptr);
    Element().Params.Kind = KindReinforcedBeam;
    win_->ElementToControls();
    ASSERT_NE(Find<QComboBox>("ao4"), nullptr);
    EXPECT_EQ(Find<QComboBox>("ao4")->currentIndex(), 2);
}

TEST_F(KindPages, TheDurationPickerOfAColumnBuiltLaterJoinsEveryOther)
{
    ShowKind(kColumnEntry);
    ASSERT_EQ(Element().Params.Kind, KindColumn);
    auto* column = Find<QComboBox>("Klasa_obciazenia3");
    ASSERT_NE(column, nullptr);
    // An edit on a page of the start shows on the column's picker and description...
    Find<QComboBox>("Klasa_obciazenia2")->setCurrentIndex(3);
    EXPECT_EQ(Element().Params.LoadDurationClass, 3);
    EXPECT_EQ(column->currentIndex(), 3);
    EXPECT_EQ(Find<QLabel>("Label163")->text(), Find<QLabel>("Label157")->text());
    // ...and the column's own picker is handled as the others are.
    column->setCurrentIndex(1);
    EXPECT_EQ(Element().Params.LoadDurationClass, 1);
    EXPECT_EQ(Find<QComboBox>("Klasa_obciazenia2")->currentIndex(), 1);
    EXPECT_TRUE(win_->Modified());
}

} // namespace
