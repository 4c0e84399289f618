// The settings store kept in memory only: the whole store for tests, and the read copy behind the file store.
#include "platform/settings_store.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace platform {

int32_t SaturatingAdd(int32_t value, int32_t delta) {
    const int64_t sum = static_cast<int64_t>(value) + delta;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t SettingsStore::AddIntSaturated(std::string_view key, int32_t delta, int32_t absentValue) {
    const int32_t now = HasKey(key) ? GetInt(key) : absentValue;
    const int32_t sum = SaturatingAdd(now, delta);
    SetInt(key, sum);
    return sum;
}

Purchase SettingsStore::Buy(std::string_view balanceKey, int32_t price, int32_t absentBalance,
                            std::string_view counterKey, int32_t raise, int32_t absentCounter) {
    Purchase purchase;
    purchase.balance = HasKey(balanceKey) ? GetInt(balanceKey) : absentBalance;
    purchase.counter = counterKey.empty() ? 0 : HasKey(counterKey) ? GetInt(counterKey) : absentCounter;
    if (purchase.balance < price) {
        return purchase;
    }
    purchase.bought = true;
    if (price != 0) {
        purchase.balance = SaturatingAdd(purchase.balance, -price);
        SetInt(balanceKey, purchase.balance);
    }
    if (!counterKey.empty()) {
        purchase.counter = SaturatingAdd(purchase.counter, raise);
        SetInt(counterKey, purchase.counter);
    }
    return purchase;
}

int32_t SettingsStore::RaiseIntTo(std::string_view key, int32_t value) {
    if (HasKey(key) && GetInt(key) >= value) {
        return GetInt(key);
    }
    SetInt(key, value);
    return value;
}

void SettingsStore::VisitTexts(std::string_view prefix, const TextVisitor& visit) const {
    for (const SettingEntry& entry : Entries()) {
        if (entry.type == SettingType::Text && entry.key.starts_with(prefix)) {
            visit(entry.key, entry.text);
        }
    }
}

namespace {

class MemorySettingsStore : public SettingsStore {
public:
    int32_t GetInt(std::string_view key) const override {
        const Value* value = Find(key, SettingType::Integer);
        return value != nullptr ? value->integer : 0;
    }

    std::string GetString(std::string_view key) const override {
        const Value* value = Find(key, SettingType::Text);
        return value != nullptr ? value->text : std::string();
    }

    void SetInt(std::string_view key, int32_t value) override {
        Value& slot = Slot(key);
        slot.type = SettingType::Integer;
        slot.integer = value;
        slot.text.clear();
    }

    void SetString(std::string_view key, std::string_view value) override {
        Value& slot = Slot(key);
        slot.type = SettingType::Text;
        slot.integer = 0;
        slot.text.assign(value);
    }

    bool HasKey(std::string_view key) const override { return m_values.find(key) != m_values.end(); }

    void DeleteAll() override {
        m_order.clear();
        m_values.clear();
    }

    std::vector<SettingEntry> Entries() const override {
        std::vector<SettingEntry> entries;
        entries.reserve(m_values.size());
        for (const Entry* entry : m_order) {
            entries.push_back({entry->first, entry->second.type, entry->second.integer, entry->second.text});
        }
        return entries;
    }

    void VisitTexts(std::string_view prefix, const TextVisitor& visit) const override {
        for (auto it = std::lower_bound(m_order.begin(), m_order.end(), prefix, KeyOrder{});
             it != m_order.end() && (*it)->first.starts_with(prefix); ++it) {
            if ((*it)->second.type == SettingType::Text) {
                visit((*it)->first, (*it)->second.text);
            }
        }
    }

private:
    struct Value {
        SettingType type = SettingType::Integer;
        int32_t integer = 0;
        std::string text;
    };

    const Value* Find(std::string_view key, SettingType type) const {
        const auto found = m_values.find(key);
        if (found == m_values.end() || found->second.type != type) {
            return nullptr;
        }
        return &found->second;
    }

    Value& Slot(std::string_view key) {
        auto found = m_values.find(key);
        if (found == m_values.end()) {
            found = m_values.emplace(std::string(key), Value{}).first;
            const Entry* entry = &*found;
            // The file store loads its rows in key order, so a new key mostly goes at the end.
            if (m_order.empty() || m_order.back()->first < entry->first) {
                m_order.push_back(entry);
            } else {
                m_order.insert(std::lower_bound(m_order.begin(), m_order.end(), entry->first, KeyOrder{}), entry);
            }
        }
        return found->second;
    }

    // Looked up by a key given as a view, without building a string for it.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    // Hashed: the board and the screens look keys up one at a time, thousands on a library screen.
    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> m_values;
    // The same entries in key order (the map's entries stay where they are as it grows): for
    // Entries() and the prefix walk of VisitTexts. A sorted list, not a tree: no block per key,
    // and a new key moves a few kilobytes of pointers at most.
    using Entry = std::pair<const std::string, Value>;
    struct KeyOrder {
        using is_transparent = void;
        static std::string_view KeyOf(const Entry* entry) { return entry->first; }
        static std::string_view KeyOf(std::string_view key) { return key; }
        template <class A, class B> bool operator()(const A& a, const B& b) const { return KeyOf(a) < KeyOf(b); }
    };
    std::vector<const Entry*> m_order;
};

// The memory store that says why it is not the file the player's progress should be in.
class FallbackSettingsStore final : public MemorySettingsStore {
public:
    explicit FallbackSettingsStore(std::string reason) : m_reason(std::move(reason)) {}
    std::string NotPersistentReason() const override { return m_reason; }

private:
    std::string m_reason;
};

} // namespace

std::unique_ptr<SettingsStore> MakeMemorySettingsStore() {
    return std::make_unique<MemorySettingsStore>();
}

std::unique_ptr<SettingsStore> MakeFallbackSettingsStore(std::string reason,
                                                         const std::vector<SettingEntry>& readFromFile) {
    auto store = std::make_unique<FallbackSettingsStore>(reason.empty() ? "the store file cannot be used"
                                                                        : std::move(reason));
    for (const SettingEntry& entry : readFromFile) {
        if (entry.type == SettingType::Integer) {
            store->SetInt(entry.key, entry.integer);
        } else {
            store->SetString(entry.key, entry.text);
        }
    }
    return store;
}

} // namespace platform
