// "Co to jest?" on the input pages: each input names its quantity, unit and range from its
// own page, a range that moves is told as it stands, and the chief controls keep theirs.
#include <QComboBox>
#include <QHelpEvent>
#include <QTabWidget>

#include "model/record/ElementTexts.h"

#include "ui/controls/RealEdit.h"

#include "AppFixture.h"

namespace {

class InputHelpTexts : public AppFixture {
protected:
    // The text a click in "Co to jest?" mode shows.
    QString Asked(const char* Name)
    {
        auto* w = Find<QWidget>(Name);
        EXPECT_NE(w, nullptr) << Name;
        if (!w) return {};
        QHelpEvent e(QEvent::WhatsThis, QPoint(1, 1), w->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(w, &e);
        return w->whatsThis();
    }
};

} // namespace

TEST_F(InputHelpTexts, EachInputNamesItsQuantityAndRange)
{
    win_->BuildEveryPage(); // the pages of other kinds are built on their first showing
    struct Case {
        const char* Control;
        const char* Text;
    };
    for (const Case c : {
             Case{"bk1", "<b>Szerokość b [cm]</b>: od 2,5 do 100"},
             Case{"hk2", "<b>Wysokość h [cm]</b>: od 1,9 do 200"},
             Case{"alfak1", "<b>Kąt nachylenia połaci dachowej, α [°]</b>: od 0 do 80"},
             Case{"a_lat1", "<b>Rozstaw łat, a<sub>1</sub> [m]</b>: od 0 do 100"},
             Case{"pkpmin1", "<b>ssanie (-), p<sub>k</sub></b>: od -1000 do 0"},
             Case{"statecznosc3", "<b>sprawdź warunek stateczności</b>"},
             Case{"pl_klasa_obciazenia1",
                  "<b>Klasa trwania obciążenia zmiennego</b>: stałe, długotrwałe, średniotrwałe, "
                  "krótkotrwałe, chwilowe"},
         })
        EXPECT_EQ(Asked(c.Control).toStdString(), c.Text) << c.Control;
}

TEST_F(InputHelpTexts, AMovingRangeIsToldAsItStands)
{
    // The effective height of a notched end runs from h/3 to h: 6 to 18 for h = 18 cm.
    Element().Params.Height = 18;
    win_->ElementToControls();
    EXPECT_TRUE(Asked("he1").endsWith(QStringLiteral(": od 6 do 18")))
        << Asked("he1").toStdString();
    Element().Params.Height = 24;
    win_->ElementToControls();
    EXPECT_TRUE(Asked("he1").endsWith(QStringLiteral(": od 8 do 24")))
        << Asked("he1").toStdString();
}

TEST_F(InputHelpTexts, EveryNumericInputHasATextAndTheChiefControlsKeepTheirs)
{
    const QString page = Find<QWidget>("PageControl1")->whatsThis();
    EXPECT_TRUE(page.startsWith(QStringLiteral("<b>Dane elementu</b>")));
    EXPECT_TRUE(
        Find<QWidget>("tryb1")->whatsThis().startsWith(QStringLiteral("<b>Rodzaj elementu")));
    for (auto* e : Find<QWidget>("PageControl1")->findChildren<TSpinSpeedRealEdit*>())
        EXPECT_FALSE(e->whatsThis().isEmpty()) << e->objectName().toStdString();
}
