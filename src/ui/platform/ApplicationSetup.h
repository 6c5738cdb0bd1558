#pragma once
// What the program sets on its application object before the first window: its names and,
// under a Polish locale, Qt's own Polish texts for the file, printer and message windows.

class QCoreApplication;
class QLocale;
class QTranslator;

// Organisation "Brenlow", application "Lumora". No display name: Qt would append it to
// every window title, and the titles are the windows' own captions.
void SetApplicationNames();

// Installs Qt's translations for Locale (qtbase from Qt's translations folder) on App when
// the locale is Polish; returns the translator (owned by App), or nullptr when none was
// loaded.
QTranslator* InstallQtTranslations(QCoreApplication& App, const QLocale& Locale);
