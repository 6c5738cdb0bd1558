#pragma once
// The user settings: an INI-style store in which a key ("Software\Brenlow") holds
// sections and a section holds named values. The program installs a QSettings adapter;
// tests use MemorySettingsStore. Every operation stands alone: nothing is cached.

#include <string>
#include <string_view>

inline constexpr std::string_view kBrenlowKey = "Software\\Brenlow";
inline constexpr std::string_view kProductKey = "Software\\Brenlow\\Tarnik";
inline constexpr std::string_view kParamsSection = "Parametrs";
inline constexpr std::string_view kAdvancedSection = "Zaawansowane";

enum class SettingsRead { Found, Missing, Failed };

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // Values are UTF-8 text; numbers are stored as their decimal text.
    virtual SettingsRead Read(std::string_view Key, std::string_view Section, std::string_view Name,
                              std::string& Value) const = 0;
    // False when the value could not be stored.
    virtual bool Write(std::string_view Key, std::string_view Section, std::string_view Name,
                       std::string_view Value) = 0;
};

// Typed reads: a missing value, a failed read or a text that is not of the type gives
// Default.
std::string ReadSettingString(const SettingsStore& Store, std::string_view Key,
                              std::string_view Section, std::string_view Name,
                              const std::string& Default);
int ReadSettingInteger(const SettingsStore& Store, std::string_view Key, std::string_view Section,
                       std::string_view Name, int Default);
// Stored as an integer: non-zero is true ("true"/"false" are read too).
bool ReadSettingBool(const SettingsStore& Store, std::string_view Key, std::string_view Section,
                     std::string_view Name, bool Default);

bool WriteSettingString(SettingsStore& Store, std::string_view Key, std::string_view Section,
                        std::string_view Name, std::string_view Value);
bool WriteSettingInteger(SettingsStore& Store, std::string_view Key, std::string_view Section,
                         std::string_view Name, int Value);
bool WriteSettingBool(SettingsStore& Store, std::string_view Key, std::string_view Section,
                      std::string_view Name, bool Value);

// Reads a whole decimal integer (optional sign, digits, blanks around it). False and
// Value untouched for any other text or a value beyond int.
bool ParseSettingInteger(std::string_view Text, int& Value);
