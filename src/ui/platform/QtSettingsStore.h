#pragma once
// The program's settings store: QSettings in INI format. A key "Software\Brenlow" is the
// organisation "Brenlow"; "Software\Brenlow\Tarnik" is organisation "Brenlow",
// application "Tarnik". Sections are INI groups.
//
// Each INI file is read once, at the first value asked of it, and kept for the store's
// life; a write goes into the kept settings and the file at once. Before Qt reads a file
// the store looks at it: one that is not a regular file (a FIFO, a device, a folder, a
// link to one) or is larger than kSettingsFileMaxBytes is never opened, its values read
// as failed (the callers' defaults) and writes to it fail, so the file stays as it is.
// A text value longer than kMaxSettingText bytes reads as missing.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

#include <QString>

#include "project/SettingsStore.h"

class QSettings;

// Far more than the program's own settings take.
inline constexpr std::uint64_t kSettingsFileMaxBytes = std::uint64_t(1) << 20;
// The longest text a setting holds: a path at the system's limit.
inline constexpr std::size_t kMaxSettingText = 4096;

class QtSettingsStore final : public SettingsStore {
public:
    // ConfigDir: the folder of the INI files; empty for the user's configuration folder.
    explicit QtSettingsStore(QString ConfigDir = {});
    ~QtSettingsStore() override;

    SettingsRead Read(std::string_view Key, std::string_view Section, std::string_view Name,
                      std::string& Value) const override;
    bool Write(std::string_view Key, std::string_view Section, std::string_view Name,
               std::string_view Value) override;

    // The INI file that holds a key.
    QString FileOfKey(std::string_view Key) const;

private:
    // The kept settings of a key's file; null when the file is refused.
    QSettings* Open(std::string_view Key) const;

    QString dir_;
    mutable std::map<QString, std::unique_ptr<QSettings>> files_;
};
