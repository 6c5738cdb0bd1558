#pragma once
// An in-memory settings store for tests: a map of (key, section, name) to text, with
// switches that make reads or writes fail.

#include <map>
#include <string>
#include <tuple>

#include "project/SettingsStore.h"

class MemorySettingsStore : public SettingsStore {
public:
    SettingsRead Read(std::string_view Key, std::string_view Section, std::string_view Name,
                      std::string& Value) const override;
    bool Write(std::string_view Key, std::string_view Section, std::string_view Name,
               std::string_view Value) override;

    bool Has(std::string_view Key, std::string_view Section, std::string_view Name) const;
    // The stored text, or "" when there is none.
    std::string Get(std::string_view Key, std::string_view Section, std::string_view Name) const;
    void Remove(std::string_view Key, std::string_view Section, std::string_view Name);
    std::size_t Size() const { return values_.size(); }

    // Reads of this name (in any key and section) fail; "" makes no read fail.
    std::string FailReadOf;
    bool FailAllReads = false;
    bool FailWrites = false;

private:
    using Id = std::tuple<std::string, std::string, std::string>;
    static Id MakeId(std::string_view Key, std::string_view Section, std::string_view Name);
    std::map<Id, std::string> values_;
};
