// The persistent key-value settings store: typed integers and texts under text keys.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Log;

enum class SettingType { Integer, Text };

struct SettingEntry {
    std::string key;
    SettingType type = SettingType::Integer;
    int32_t integer = 0;
    std::string text;
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // Absent keys, and keys holding the other type, read as 0 / the empty text.
    virtual int32_t GetInt(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key) const = 0;
    // A set is stored durably before it returns.
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteAll() = 0;
    // Every entry, sorted by key.
    virtual std::vector<SettingEntry> Entries() const = 0;

    // Adds `delta` to the integer stored under `key` now (`absentValue` when the key is absent),
    // saturating at the 32-bit limits, stores the sum and returns it. Every coin change goes
    // through here, so a charge or an award never works from a stale copy of the balance.
    virtual int32_t AddIntSaturated(std::string_view key, int32_t delta, int32_t absentValue);
};

// The saturating sum the store keeps: never wraps past the 32-bit limits.
int32_t SaturatingAdd(int32_t value, int32_t delta);

// Kept in memory only; for tests and the scenario runner without --store.
std::unique_ptr<SettingsStore> MakeMemorySettingsStore();

// One SQLite file. A damaged or unreadable file is moved aside (logged) and a fresh store begins.
std::unique_ptr<SettingsStore> OpenSqliteSettingsStore(const std::filesystem::path& file, Log& log);

} // namespace platform
