/*
 * Both functions act on process-wide application state; the translator installed here serves every
 * later Qt text lookup while it exists.
 */
#include "ui/platform/ApplicationSetup.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void SetApplicationNames()
{
    QCoreApplication::setApplicationName(QStringLiteral("Lumora"));
    QCoreApplication::setOrganizationName(QStringLiteral("Brenlow"));
}

QTranslator* InstallQtTranslations(QCoreApplication& App, const QLocale& Locale)
{
    // The program's own texts are Polish already; only Qt's need a translation.
    if (Locale.language() != QLocale::Polish) return nullptr;
    auto* translator = new QTranslator(&App);
    // Locale and prefix combine into names such as qtbase_pl, looked up in Qt's own translations
    // folder.
    if (!translator->load(Locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        // Without this the unused translator would stay a child of App until exit.
        delete translator;
        return nullptr;
    }
    return translator;
}
