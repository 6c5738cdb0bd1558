// The render tests: one program, headless, with the fonts fixed so text metrics are the
// same on every machine.
#include <cstdlib>

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include "render/drawing/TextMetrics.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The metric-compatible faces the drawings rely on, loaded from their files so that
    // no other installed font can take their place.
    const QDir dir(QStringLiteral("/usr/share/fonts/truetype/liberation"));
    for (const QString& f : dir.entryList({QStringLiteral("Liberation*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(dir.filePath(f));
    InstallFontSubstitutes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
