#pragma once
// The program's settings store: QSettings in INI format. A key "Software\Brenlow" is the
// organisation "Brenlow"; "Software\Brenlow\Tarnik" is organisation "Brenlow",
// application "Tarnik". Sections are INI groups. Every operation opens the file, reads or
// writes, and closes it again.

#include <memory>

#include <QString>

#include "project/SettingsStore.h"

class QSettings;

class QtSettingsStore final : public SettingsStore {
public:
    // ConfigDir: the folder of the INI files; empty for the user's configuration folder.
    explicit QtSettingsStore(QString ConfigDir = {});

    SettingsRead Read(std::string_view Key, std::string_view Section, std::string_view Name,
                      std::string& Value) const override;
    bool Write(std::string_view Key, std::string_view Section, std::string_view Name,
               std::string_view Value) override;

    // The INI file that holds a key.
    QString FileOfKey(std::string_view Key) const;

private:
    std::unique_ptr<QSettings> Open(std::string_view Key) const;

    QString dir_;
};
