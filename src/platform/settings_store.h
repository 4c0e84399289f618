// The persistent key-value settings store: typed integers and texts under text keys.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Log;

enum class SettingType { Integer, Text };

// What a purchase left in the store: whether it went through, and the stored values after it.
struct Purchase {
    bool bought = false;
    int32_t balance = 0;
    int32_t counter = 0;
    // The store could not check the stored balance (the file stayed locked or full): nothing was
    // bought, and the game asks the player to try again rather than trust a stale copy.
    bool unavailable = false;
};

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
    // Calls `visit` with each text stored under a key that begins with `prefix`, in key order: how
    // a puzzle's saved letters are read in one query rather than one lookup per cell.
    using TextVisitor = std::function<void(std::string_view key, std::string_view text)>;
    virtual void VisitTexts(std::string_view prefix, const TextVisitor& visit) const;

    // Adds `delta` to the integer stored under `key` now (`absentValue` when the key is absent),
    // saturating at the 32-bit limits, stores the sum and returns it. Every coin change goes
    // through here, so a charge or an award never works from a stale copy of the balance.
    virtual int32_t AddIntSaturated(std::string_view key, int32_t delta, int32_t absentValue);

    // Spends `price` from the balance under `balanceKey` and adds `raise` to the integer under
    // `counterKey` (an empty key: no counter), both as stored now (`absentBalance`,
    // `absentCounter` while absent), in one step that another copy of the game cannot come
    // between: nothing changes when the stored balance is below the price. How a paid unlock
    // raises the level by exactly one, and a hint is never bought with coins already spent.
    virtual Purchase Buy(std::string_view balanceKey, int32_t price, int32_t absentBalance,
                         std::string_view counterKey, int32_t raise, int32_t absentCounter);
    // Stores the larger of the stored integer and `value` (a level that only ever rises, whatever
    // copy the caller had) and returns what is stored.
    virtual int32_t RaiseIntTo(std::string_view key, int32_t value);

    // Whether what is set here survives the end of this run.
    virtual bool IsPersistent() const { return false; }
    // Why progress will not be kept, in words for the log, when the store stands in for a file
    // that could not be used; empty for a store kept in memory by choice (tests, a script run
    // without --store) and for a persistent one.
    virtual std::string NotPersistentReason() const { return {}; }

    // Called once a frame by the application: lands writes that met another program's lock or a
    // full disk. Returns at once when nothing waits.
    virtual void RetryPendingWrites() {}
    // How many writes wait to be stored.
    virtual size_t PendingWrites() const { return 0; }
    // How many writes the file refused for good this run: they live in memory only.
    virtual size_t LostWrites() const { return 0; }
    // Whether what the game set is not (yet) all in the file: writes wait or were refused.
    bool Unsaved() const { return PendingWrites() > 0 || LostWrites() > 0; }
    // Where a damaged store file of this game was moved aside when the store opened (empty when
    // nothing was), so the player can be told.
    virtual std::string MovedAsideTo() const { return {}; }
    // A last, longer try at landing what waits, before the game ends; true when nothing waits.
    virtual bool FlushBeforeExit() { return PendingWrites() == 0; }
};

// The saturating sum the store keeps: never wraps past the 32-bit limits.
int32_t SaturatingAdd(int32_t value, int32_t delta);

// Kept in memory only; for tests and the scenario runner without --store.
std::unique_ptr<SettingsStore> MakeMemorySettingsStore();

// Kept in memory because the store file could not be used (`reason`, never empty), starting from
// whatever could still be read from it.
std::unique_ptr<SettingsStore> MakeFallbackSettingsStore(std::string reason,
                                                         const std::vector<SettingEntry>& readFromFile = {});

// One SQLite file. Only a file proven to be this game's store and damaged is moved aside (logged)
// for a fresh store. Anything else that cannot be used (a folder, FIFO or device, a file that
// cannot be read or written, another program's database, a full disk, a lock held too long) is
// left exactly as it is: the error is logged and progress is kept in memory for this run.
std::unique_ptr<SettingsStore> OpenSqliteSettingsStore(const std::filesystem::path& file, Log& log);

} // namespace platform
