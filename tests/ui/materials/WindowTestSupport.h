#pragma once
// Support of the material window tests: a temporary user folder, the file bytes, modal
// dialogs answered as the user would, and the gallery of window pictures.

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "support/FileBytes.h"

// The control of W itself, not of a dialog that W owns.
template <class T>
T* Child(QWidget& W, const char* Name)
{
    for (T* c : W.findChildren<T*>(QString::fromUtf8(Name)))
        if (c->window() == W.window()) return c;
    ADD_FAILURE() << Name;
    return nullptr;
}

// What became of a modal dialog answered by OnNextModal.
struct ModalOutcome {
    bool Ran = false;
    bool LeftOpen = false; // it refused to close on its own and was cancelled
};

// Runs Fill on the next modal dialog as soon as it is shown. Fill ends by pressing a
// button; a dialog still open afterwards is cancelled, so a refusal never hangs a test.
inline std::shared_ptr<ModalOutcome> OnNextModal(std::function<void(QDialog&)> Fill)
{
    auto outcome = std::make_shared<ModalOutcome>();
    QTimer::singleShot(0, [outcome, Fill] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        outcome->Ran = true;
        Fill(*d);
        if (d->isVisible()) {
            outcome->LeftOpen = true;
            d->reject();
        }
    });
    return outcome;
}

// Writes Img into the gallery as <area>/<name>.png and checks that the picture is not blank.
inline void SaveImageToGallery(const QImage& img, const char* Area, const char* Name)
{
    const QString dir = QStringLiteral(LUMORA_GALLERY_DIR) + '/' + QLatin1String(Area);
    QDir().mkpath(dir);
    ASSERT_FALSE(img.isNull());
    bool varied = false;
    const QRgb first = img.pixel(0, 0);
    for (int y = 0; y < img.height() && !varied; y += 3)
        for (int x = 0; x < img.width() && !varied; x += 3) varied = img.pixel(x, y) != first;
    EXPECT_TRUE(varied) << Name << " is blank";
    EXPECT_TRUE(img.save(dir + '/' + QLatin1String(Name) + QStringLiteral(".png")));
}

// Grabs W into the gallery as <area>/<name>.png and checks that the picture is not blank.
inline void SaveToGallery(QWidget& W, const char* Area, const char* Name)
{
    QApplication::processEvents(); // layouts that settle after showing
    SaveImageToGallery(W.grab().toImage(), Area, Name);
}
