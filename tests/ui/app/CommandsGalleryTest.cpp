// Pictures of the element and project dialogs and the calculators: build/gallery/app/.
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include "ui/materials/SmallCalculators.h"

#include "ui/controls/RealEdit.h"

#include "CommandsFixture.h"

namespace {

// Shows the widget itself, so callers need not, and leaves it visible afterwards. The result is
// false when the picture is empty, cannot be written, or has one colour at all the sampled points.
bool SaveGallery(QWidget& W, const char* Name)
{
    const QString dir = QStringLiteral(LUMORA_GALLERY_DIR "/app");
    QDir().mkpath(dir);
    W.show();
    QApplication::processEvents();
    const QImage img = W.grab().toImage();
    if (img.isNull() ||
        !img.save(dir + QLatin1Char('/') + QLatin1String(Name) + QStringLiteral(".png")))
        return false;
    const QRgb first = img.pixel(0, 0);
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3)
            if (img.pixel(x, y) != first) return true;
    return false;
}

} // namespace

TEST_F(CommandsFixture, GalleryElementDialogsAndManager)
{
    win_->OpenExample(1);
    ASSERT_GE(win_->ElementCount(), 3);
    bool saved = false;
    AnswerOther([](QDialog&) { return int(QDialog::Rejected); });
    // Takes the place of the fixture's runner. The picture is taken while the command waits for
    // its dialog, and every dialog is then rejected, so neither command gets an accepted answer.
    win_->DialogRunner = [&](QDialog& d) {
        if (auto* m = qobject_cast<TTabManeagerDlg*>(&d)) {
            // Row 1 is selected so that the row buttons are not all drawn disabled. The check for
            // at least three elements above guarantees that this row exists.
            m->List()->setCurrentItem(m->List()->topLevelItem(1));
            m->UpdateButtons();
            saved = SaveGallery(*m, "elements-manager");
        } else if (auto* e = qobject_cast<TAddPosDlg*>(&d)) {
            saved = SaveGallery(*e, "element-dialog");
        }
        // SaveGallery left the dialog visible, so it is hidden before control returns to the
        // command.
        d.hide();
        return int(QDialog::Rejected);
    };
    win_->Menaderelementw1Click();
    EXPECT_TRUE(saved);
    // Cleared so that the second check cannot pass on the manager's picture if the element dialog
    // never opens.
    saved = false;
    win_->ToolButton11Click();
    EXPECT_TRUE(saved);
    EXPECT_TRUE(SaveGallery(*win_, "main-example-1"));
}

TEST(CommandsGallery, DescriptionAndCalculators)
{
    TDescription desc;
    desc.SetTexts("mgr inż. Jan Kowalski", "Więźba dachowa", "Budynek mieszkalny", "P/01",
                  {"Przykładowy projekt więźby dachowej.", "Wartości obciążeń są przykładowe."});
    EXPECT_TRUE(SaveGallery(desc, "description"));
    TSigmaCalcDlg sigma;
    sigma.F1()->SetValue(25);
    sigma.Recompute();
    EXPECT_TRUE(SaveGallery(sigma, "stress-calculator"));
    TPercentDlg slope;
    slope.Alpha = 30;
    EXPECT_TRUE(SaveGallery(slope, "slope-calculator"));
}
