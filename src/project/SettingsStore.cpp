/*
 * Converts typed settings to and from the text a SettingsStore holds. The read functions fetch the
 * text and return the caller's Default when it is not found or does not parse; strings come back
 * as stored, while numbers and booleans are trimmed first. The write functions format the value
 * and pass on the store's own result. Nothing is kept between calls.
 */
#include "project/SettingsStore.h"

#include <charconv>

namespace {

std::string_view Trim(std::string_view S)
{
    while (!S.empty() && (S.front() == ' ' || S.front() == '\t')) S.remove_prefix(1);
    while (!S.empty() && (S.back() == ' ' || S.back() == '\t')) S.remove_suffix(1);
    return S;
}

} // namespace

bool ParseSettingInteger(std::string_view Text, int& Value)
{
    std::string_view S = Trim(Text);
    // std::from_chars takes a minus sign but not a plus, so "+5" has its plus removed here and
    // reads as 5.
    if (!S.empty() && S.front() == '+') S.remove_prefix(1);
    if (S.empty()) return false;
    int v = 0;
    auto [end, ec] = std::from_chars(S.data(), S.data() + S.size(), v);
    // Both checks are needed: ec reports no digits or a value beyond int, while end stops early on
    // trailing text, as in "12abc".
    if (ec != std::errc() || end != S.data() + S.size()) return false;
    Value = v;
    return true;
}

std::string ReadSettingString(const SettingsStore& Store, std::string_view Key,
                              std::string_view Section, std::string_view Name,
                              const std::string& Default)
{
    std::string v;
    if (Store.Read(Key, Section, Name, v) != SettingsRead::Found) return Default;
    return v;
}

int ReadSettingInteger(const SettingsStore& Store, std::string_view Key, std::string_view Section,
                       std::string_view Name, int Default)
{
    std::string text;
    if (Store.Read(Key, Section, Name, text) != SettingsRead::Found) return Default;
    int v = Default;
    return ParseSettingInteger(text, v) ? v : Default;
}

bool ReadSettingBool(const SettingsStore& Store, std::string_view Key, std::string_view Section,
                     std::string_view Name, bool Default)
{
    std::string text;
    if (Store.Read(Key, Section, Name, text) != SettingsRead::Found) return Default;
    std::string_view t = Trim(text);
    if (t == "true") return true;
    if (t == "false") return false;
    int v = 0;
    // "2" gives true, "0" false and "yes" Default.
    return ParseSettingInteger(t, v) ? v != 0 : Default;
}

bool WriteSettingString(SettingsStore& Store, std::string_view Key, std::string_view Section,
                        std::string_view Name, std::string_view Value)
{
    return Store.Write(Key, Section, Name, Value);
}

bool WriteSettingInteger(SettingsStore& Store, std::string_view Key, std::string_view Section,
                         std::string_view Name, int Value)
{
    return Store.Write(Key, Section, Name, std::to_string(Value));
}

bool WriteSettingBool(SettingsStore& Store, std::string_view Key, std::string_view Section,
                      std::string_view Name, bool Value)
{
    return Store.Write(Key, Section, Name, Value ? "1" : "0");
}
