// The beam, girder and reinforced-beam inputs in the main window, driven by object name:
// recalculation with the engine's status and report, the write-back of the beam's
// forces, the statics window opened from the beam page.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

#include "model/record/DllString.h"

#include "analysis/common/CalcStatus.h"

#include "render/drawing/CommonColors.h"
#include "render/drawing/kinds/ProgramPictures.h"

#include "ui/controls/RealEdit.h"

#include "ui/analysis/StaticCalculationDlg.h"
#include "ui/app/Panes.h"
#include "ui/app/pages/LoadInputs.h"

#include "AppFixture.h"

namespace {

class BeamPages : public AppFixture {
protected:
    // A value typed and the edit left: what its Exited signal runs.
    void Enter(const char* Name, double V)
    {
        auto* e = Find<TSpinSpeedRealEdit>(Name);
        ASSERT_NE(e, nullptr) << Name;
        e->SetValue(V);
        emit e->Exited();
    }
    void Beam()
    {
        Find<QComboBox>("tryb1")->setCurrentIndex(5);
        ASSERT_EQ(int(Element().Params.Kind), 5);
    }
    QStringList StaticsList()
    {
        QStringList items;
        // The window is modal: it is read and closed from inside its own loop.
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<TStaticCalculationDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            dlg->Start1Click();
            dlg->Button1Click();
            auto* k1 = dlg->findChild<QListWidget*>(QStringLiteral("k1"));
            for (int i = 0; i < k1->count(); ++i) items << k1->item(i)->text();
            dlg->accept();
        });
        Find<QPushButton>("Button1")->click();
        return items;
    }
};

TEST_F(BeamPages, BeamsOfOneThreeAndFiveSpansRecalculate)
{
    Beam();
    for (int spans : {1, 3, 5}) {
        Find<QComboBox>("Bl_typ1")->setCurrentIndex(spans - 1);
        EXPECT_EQ(int(Element().Params.BeamScheme), spans - 1);
        EXPECT_EQ(win_->CalcResult().Status, StatusOk) << spans;
        // The status pane follows the engine's status (the beam's results lines are not in
        // the report yet, so the pane's text is not looked at).
        EXPECT_NE(win_->StatusIcon(), IDI_HAND);
        EXPECT_GT(win_->CalcResult().BeamVmax, 0);
        EXPECT_FALSE(Find<QLabel>("Image1")->pixmap().isNull());
        // The statics window gets the page's beam and lists its n + 1 schemes.
        const QStringList list = StaticsList();
        for (int s = 1; s <= spans + 1; ++s)
            EXPECT_TRUE(list.contains(QStringLiteral("Wyniki schematu nr %1 .......").arg(s)))
                << spans << s;
        EXPECT_FALSE(list.contains(QStringLiteral("Wyniki schematu nr %1 .......").arg(spans + 2)));
    }
    // A span of 0,4 m is below the edit's range: clamped to 0,5 and stored.
    Enter("leff1", 0.4);
    EXPECT_DOUBLE_EQ(Element().Params.EffectiveSpan, 0.5);
    EXPECT_TRUE(win_->Modified());
    // A span of 0 from a file: the calculation fails and the status pane says so.
    Element().Params.EffectiveSpan = 0;
    win_->Recalculate();
    EXPECT_EQ(win_->CalcResult().Status, StatusCalcError);
    EXPECT_EQ(win_->StatusIcon(), IDI_HAND);
}

TEST_F(BeamPages, ForcesAreWrittenBackForTheSectionDesign)
{
    Beam();
    // One span l = 3 m, g_k = 4 kN/m, γ_f = 1.1, no variable load, no self weight:
    // M = 1.1 · 4 · 3² / 8 = 4.95 kNm, V = 1.1 · 4 · 3 / 2 = 6.60 kN.
    Find<QComboBox>("Bl_typ1")->setCurrentIndex(0);
    Find<QCheckBox>("uwzg_ciezar_blk1")->setChecked(false);
    Enter("Gk_blk1", 0);
    Enter("leff1", 3);
    Enter("Q_gf_blk1", 1.1);
    Enter("Qk_blk1", 4);
    ASSERT_EQ(win_->CalcResult().Status, StatusOk);
    EXPECT_NEAR(Element().Params.My, 4.95, 1e-9);
    EXPECT_NEAR(Element().Params.V, 6.60, 1e-9);
    Find<QComboBox>("tryb1")->setCurrentIndex(0);
    EXPECT_EQ(int(Element().Params.Kind), 0);
    EXPECT_NEAR(Element().Params.My, 4.95, 1e-9);
    EXPECT_NEAR(Element().Params.V, 6.60, 1e-9);
    EXPECT_NEAR(Element().Params.LateralLength, 3, 1e-12);
}

TEST_F(BeamPages, TypedLoadsClearTheirDescriptionOnly)
{
    Beam();
    TElementRec& e = Element();
    e.Extra.LoadTexts[LoadText::BeamDeadDef] = StrToDllStr("stale@@def");
    e.Extra.LoadTexts[LoadText::BeamDeadDesc] = StrToDllStr("Pokrycie");
    e.Extra.LoadTexts[LoadText::BeamVariableDesc] = StrToDllStr("Użytkowe");
    Enter("Qk_blk1", 2.5);
    EXPECT_DOUBLE_EQ(e.Params.BeamDeadLoad, 2.5);
    EXPECT_EQ(DllStrToStr(e.Extra.LoadTexts[LoadText::BeamDeadDef]), "stale@@def");
    EXPECT_EQ(DllStrToStr(e.Extra.LoadTexts[LoadText::BeamDeadDesc]), "");
    EXPECT_EQ(DllStrToStr(e.Extra.LoadTexts[LoadText::BeamVariableDesc]), "Użytkowe");
    // The rows run against their names: Gk_blk1 and G_gf_blk1 edit the variable load.
    Enter("Gk_blk1", 1.5);
    Enter("G_gf_blk1", 1.3);
    EXPECT_DOUBLE_EQ(e.Params.BeamVariableLoad, 1.5);
    EXPECT_DOUBLE_EQ(e.Params.BeamVariableGammaF, 1.3);
    EXPECT_EQ(DllStrToStr(e.Extra.LoadTexts[LoadText::BeamVariableDesc]), "");
    Find<QComboBox>("bl_klasa_obciazenia1")->setCurrentIndex(3);
    EXPECT_EQ(int(e.Params.BeamVariableDuration), 3);
}

TEST_F(BeamPages, DeflectionLimitAndLoadLevel)
{
    win_->BuildEveryPage(); // the reinforced beam's twin ao4 is built on its first showing
    Beam();
    auto* ug2 = Find<QComboBox>("ug2");
    ug2->setCurrentIndex(3); // "l/300"
    EXPECT_DOUBLE_EQ(Element().Params.DeflectionLimit, -3);
    // A number typed: centimetres, shown with one decimal.
    ug2->setEditText(QStringLiteral("2"));
    win_->SetModified(false);
    LoadInputs::DeflectionLimitExit(*win_, *win_, ug2);
    EXPECT_DOUBLE_EQ(Element().Params.DeflectionLimit, 2);
    EXPECT_EQ(ug2->currentText(), QStringLiteral("2,0 cm"));
    EXPECT_TRUE(win_->Modified());
    // Leaving it unchanged stores nothing.
    win_->SetModified(false);
    LoadInputs::DeflectionLimitExit(*win_, *win_, ug2);
    EXPECT_FALSE(win_->Modified());

    Find<QComboBox>("ao3")->setCurrentIndex(2);
    EXPECT_DOUBLE_EQ(Element().Params.LoadLevel, -0.5);
    EXPECT_EQ(Find<QComboBox>("ao4")->currentIndex(), 2);
}

TEST_F(BeamPages, ReinforcedBeamWithOneAndTwoChannels)
{
    win_->BuildEveryPage(); // the pages of other kinds are built on their first showing
    Element().Params.Kind = 7;
    win_->ElementToControls();
    win_->Recalculate();
    EXPECT_EQ(Find<QStackedWidget>("Notebook11")->currentWidget()->objectName(),
              QStringLiteral("Przekroj-wzmocniony"));
    auto* one = Find<QRadioButton>("wzm_jednostronne1");
    auto* two = Find<QRadioButton>("wzm_dwustronne1");
    EXPECT_TRUE(one->isChecked()); // the default: one channel
    EXPECT_EQ(win_->CalcResult().Status, StatusOk);
    const double oneSided = win_->CalcResult().ChannelMRx;
    two->click();
    EXPECT_EQ(Element().Extra.OneSided, 0);
    EXPECT_EQ(win_->CalcResult().Status, StatusOk);
    EXPECT_NEAR(win_->CalcResult().ChannelMRx, 2 * oneSided, 1e-9 * oneSided);
    one->click();
    EXPECT_EQ(Element().Extra.OneSided, 1);

    // (two channels: every channel value counts twice, so the steel resists twice the moment)
    // Another channel size copies its record from the table.
    auto* size = Find<QComboBox>("ceowniksize1");
    ASSERT_GT(size->count(), 2);
    size->setCurrentIndex(1);
    emit size->activated(1);
    EXPECT_EQ(int(Element().Extra.ChannelSize), 1);
    EXPECT_EQ(Element().Extra.Channel.Name.Get(), size->itemText(1).toStdString());

    // The check kind: the page and the results title follow.
    Find<QComboBox>("SGNTyp2")->setCurrentIndex(1);
    EXPECT_EQ(int(Element().Extra.ReinforcedCheck), 1);
    EXPECT_EQ(Find<QStackedWidget>("Notebook7")->currentIndex(), 1);
    EXPECT_EQ(Find<QLabel>("Panel9")->text(), QStringLiteral(" Ugięcie - wyniki: "));
    Enter("leff2", 4.2);
    EXPECT_DOUBLE_EQ(Element().Params.EffectiveSpan, 4.2);
    EXPECT_DOUBLE_EQ(Find<TSpinSpeedRealEdit>("leff1")->Value(), 4.2);
}

TEST_F(BeamPages, GirderInputsFeedItsFields)
{
    Element().Params.Kind = 6;
    win_->ElementToControls();
    Enter("lc1", 12);
    Enter("leff_dz1", 11.6);
    Enter("h1", 60);
    Find<QComboBox>("dzwigar_typ1")->setCurrentIndex(3);
    EXPECT_DOUBLE_EQ(Element().Params.GirderLength, 12);
    EXPECT_DOUBLE_EQ(Element().Params.EffectiveSpan, 11.6);
    EXPECT_DOUBLE_EQ(Element().Params.GirderHeight, 60);
    EXPECT_EQ(int(Element().Params.GirderType), 3);
    EXPECT_FALSE(Find<TTimberEdit>("TimberEdit1")->isEnabled());
}

// The load-level pickers of the beam and the reinforced beam and the girder-type list show
// their pictures in the window's timber fill, greyed in a disabled picker, and follow a
// change of the drawing colours.
TEST_F(BeamPages, ListPicturesFollowTheTimberFill)
{
    win_->BuildEveryPage(); // the pages of other kinds are built on their first showing
    struct List {
        const char* Name;
        std::string Prefix;
        int Count;
        bool Greyed; // a disabled-state picture of its own
    };
    const List lists[] = {{"ao3", "POLOZENIE_OBC_", 3, true},
                          {"ao4", "POLOZENIE_OBC_C", 3, true},
                          {"dzwigar_typ1", "DZW_TYP", 4, false}};
    const auto rgb = [](const QImage& I) { return I.convertToFormat(QImage::Format_RGB32); };
    const auto expectShown = [&](TColor Fill) {
        for (const List& l : lists) {
            auto* c = Find<QComboBox>(l.Name);
            ASSERT_NE(c, nullptr) << l.Name;
            ASSERT_EQ(c->count(), l.Count) << l.Name;
            for (int i = 0; i < l.Count; ++i) {
                const std::string name = l.Prefix + std::to_string(i);
                const TSize size = ProgramPictureSize(name);
                ASSERT_EQ(c->iconSize(), QSize(size.Cx, size.Cy)) << name;
                const QIcon icon = c->itemIcon(i);
                ASSERT_FALSE(icon.isNull()) << name;
                EXPECT_EQ(rgb(icon.pixmap(c->iconSize()).toImage()),
                          rgb(ProgramPicture(name, Fill)))
                    << name;
                if (l.Greyed) {
                    EXPECT_EQ(rgb(icon.pixmap(c->iconSize(), QIcon::Disabled).toImage()),
                              rgb(ProgramPicture(name, Fill, true)))
                        << name;
                }
            }
        }
    };
    const TColor standard = DefaultDrawColors()[csDWypelnienie];
    expectShown(standard);

    const TColor other = 0x3080F0;
    ASSERT_NE(other, standard);
    // The fill shows in every picture, so that the comparison below tells the colours apart.
    for (const List& l : lists)
        EXPECT_NE(rgb(ProgramPicture(l.Prefix + '0', other)),
                  rgb(ProgramPicture(l.Prefix + '0', standard)))
            << l.Name;
    rerora_->Fill = other;
    win_->ChooseDrawColors();
    expectShown(other);
}

TEST_F(BeamPages, Gallery)
{
    const QString dir = QStringLiteral(LUMORA_GALLERY_DIR "/beams");
    QDir().mkpath(dir);
    auto save = [&](const char* Name) {
        QApplication::processEvents();
        ASSERT_TRUE(
            win_->grab().toImage().save(dir + QLatin1Char('/') + QLatin1String(Name) + ".png"));
    };
    auto* pages = Find<QTabWidget>("PageControl1");
    Beam();
    Find<QComboBox>("Bl_typ1")->setCurrentIndex(2);
    pages->setCurrentIndex(2);
    save("page-beam-geometry");
    pages->setCurrentIndex(3);
    save("page-beam-loads");
    Element().Params.Kind = 7;
    win_->ElementToControls();
    win_->Recalculate();
    pages->setCurrentIndex(0);
    Find<QRadioButton>("wzm_dwustronne1")->click();
    save("page-reinforced-section");
    pages->setCurrentIndex(3);
    save("page-reinforced-loads");
    Element().Params.Kind = 6;
    win_->ElementToControls();
    pages->setCurrentIndex(2);
    save("page-girder-geometry");
}

} // namespace
