/*
 * Keeps settings in a map under the full (key, section, name) triple, so equal names in different
 * sections do not collide. Read and Write obey the failure switches, while Has, Get and Remove go
 * straight to the map and can check or prepare its content even while failures are switched on.
 */
#include "project/MemorySettingsStore.h"

MemorySettingsStore::Id MemorySettingsStore::MakeId(std::string_view Key, std::string_view Section,
                                                    std::string_view Name)
{
    return Id{std::string(Key), std::string(Section), std::string(Name)};
}

SettingsRead MemorySettingsStore::Read(std::string_view Key, std::string_view Section,
                                       std::string_view Name, std::string& Value) const
{
    // Tested before the lookup, so a forced failure hides a stored value and a missing one alike.
    // Value is assigned only when the result is Found.
    if (FailAllReads || (!FailReadOf.empty() && Name == FailReadOf)) return SettingsRead::Failed;
    auto it = values_.find(MakeId(Key, Section, Name));
    if (it == values_.end()) return SettingsRead::Missing;
    Value = it->second;
    return SettingsRead::Found;
}

bool MemorySettingsStore::Write(std::string_view Key, std::string_view Section,
                                std::string_view Name, std::string_view Value)
{
    // A refused write leaves the earlier value in place.
    if (FailWrites) return false;
    values_[MakeId(Key, Section, Name)] = std::string(Value);
    return true;
}

bool MemorySettingsStore::Has(std::string_view Key, std::string_view Section,
                              std::string_view Name) const
{
    return values_.count(MakeId(Key, Section, Name)) != 0;
}

std::string MemorySettingsStore::Get(std::string_view Key, std::string_view Section,
                                     std::string_view Name) const
{
    auto it = values_.find(MakeId(Key, Section, Name));
    return it == values_.end() ? std::string() : it->second;
}

void MemorySettingsStore::Remove(std::string_view Key, std::string_view Section,
                                 std::string_view Name)
{
    values_.erase(MakeId(Key, Section, Name));
}
