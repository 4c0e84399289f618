// Settings in the browser's local storage. Each key is one entry, written synchronously before a
// set returns, so a page closed right after a letter appears still has it. Entries carry a
// generation in their name: deleting every save is one write (the generation moves on), so a
// page closed in the middle of it keeps either everything or nothing. A write the storage refuses
// (it is full) waits, in order, and is tried again every frame; coins and levels are changed
// from what is in the storage at that moment, and other tabs' changes are followed as they come.
#include "web/web_store.h"

#include "platform/log.h"
#include "platform/numbers.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// clang-format off
// Every function that can fail returns 0 and leaves the browser's reason in Module.ttsStorageError.
EM_JS(int, tts_storage_open, (), {
    // 1: the storage works. 2: it can be read but takes no writes now (full): the entries are
    // still loaded. 0: the browser refuses it. Loads the current generation's entries into
    // Module.ttsEntries and forgets older generations' ones.
    const reason = (error) => String(error && error.message || error);
    Module.ttsEntries = [];
    let storage;
    let generation;
    try {
        storage = window.localStorage;
        generation = storage.getItem('tts-generation') || '0';
    } catch (error) {
        Module.ttsStorageError = reason(error);
        return 0;
    }
    let status = 1;
    try {
        storage.setItem('tts-probe', '1');
        storage.removeItem('tts-probe');
    } catch (error) {
        Module.ttsStorageError = reason(error);
        status = 2;
    }
    const prefix = 'tts:' + generation + ':';
    const stale = [];
    try {
        for (let i = 0; i < storage.length; i++) {
            const key = storage.key(i);
            if (key.startsWith(prefix)) Module.ttsEntries.push([key.substring(prefix.length), storage.getItem(key)]);
            else if (key.startsWith('tts:')) stale.push(key);
        }
        // Removing takes no space, so this works on a full storage too, and frees some.
        for (const key of stale) storage.removeItem(key);
    } catch (error) {
        Module.ttsStorageError = reason(error);
        return 0;
    }
    Module.ttsPrefix = prefix;
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
    return status;
});

EM_JS(char*, tts_storage_error, (), { return allocateUTF8(Module.ttsStorageError || 'unknown reason'); });

EM_JS(int, tts_storage_count, (), { return Module.ttsEntries.length; });

EM_JS(char*, tts_storage_entry, (int index, int part), {
    return allocateUTF8(Module.ttsEntries[index][part]);
});

EM_JS(void, tts_storage_loaded, (), { Module.ttsEntries = []; });

EM_JS(int, tts_storage_set, (const char* key, const char* value), {
    try {
        window.localStorage.setItem(Module.ttsPrefix + UTF8ToString(key), UTF8ToString(value));
        return 1;
    } catch (error) {
        Module.ttsStorageError = String(error && error.message || error);
        return 0;
    }
});

EM_JS(int, tts_storage_probe, (), {
    try {
        window.localStorage.setItem('tts-probe', '1');
        window.localStorage.removeItem('tts-probe');
        return 1;
    } catch (error) {
        Module.ttsStorageError = String(error && error.message || error);
        return 0;
    }
});

// The stored text under `key` as it is in the storage now (another tab may have written it);
// null when absent or unreadable.
EM_JS(char*, tts_storage_get, (const char* key), {
    try {
        const value = window.localStorage.getItem(Module.ttsPrefix + UTF8ToString(key));
        return value === null ? 0 : allocateUTF8(value);
    } catch (error) {
        return 0;
    }
});

EM_JS(int, tts_storage_clear, (), {
    const storage = window.localStorage;
    const old = Module.ttsPrefix;
    const next = () => String(Number(storage.getItem('tts-generation') || '0') + 1);
    const removeOld = () => {
        const stale = [];
        for (let i = 0; i < storage.length; i++) {
            const key = storage.key(i);
            if (key.startsWith(old)) stale.push(key);
        }
        for (const key of stale) storage.removeItem(key);
    };
    try {
        try {
            // One write forgets everything at once; the old entries are then only tidied away.
            const generation = next();
            storage.setItem('tts-generation', generation);
            Module.ttsPrefix = 'tts:' + generation + ':';
            removeOld();
            return 1;
        } catch (full) {
            // A full storage takes no new generation: the entries go first, which frees the
            // room for it. Without it the entries are gone all the same, and the prefix stays.
            removeOld();
            try {
                const generation = next();
                storage.setItem('tts-generation', generation);
                Module.ttsPrefix = 'tts:' + generation + ':';
            } catch (stillFull) {}
            return 1;
        }
    } catch (error) {
        Module.ttsPrefix = old;
        Module.ttsStorageError = String(error && error.message || error);
        return 0;
    }
});

// Other tabs' changes, and the question before leaving while the player's changes wait.
EM_JS(void, tts_storage_listen, (), {
    window.addEventListener('storage', (event) => {
        let ours;
        try {
            ours = event.storageArea === window.localStorage;
        } catch (error) {
            return;
        }
        if (!ours) return;
        if (event.key === null) {
            Module._tts_storage_cleared();
        } else if (event.key === 'tts-generation') {
            // Another tab deleted every save: this one follows into the new generation.
            Module.ttsPrefix = 'tts:' + (event.newValue || '0') + ':';
            Module._tts_storage_cleared();
        } else if (event.key.startsWith(Module.ttsPrefix) && event.newValue !== null) {
            const key = allocateUTF8(event.key.substring(Module.ttsPrefix.length));
            const value = allocateUTF8(event.newValue);
            Module._tts_storage_changed(key, value);
            Module._free(key);
            Module._free(value);
        }
    });
    window.addEventListener('beforeunload', (event) => {
        if (Module._tts_storage_unsaved()) {
            event.preventDefault();
            event.returnValue = "";
        }
    });
});
// clang-format on

// A browser string handed over with malloc; freed when this goes.
struct BrowserText {
    char* text = nullptr;
    explicit BrowserText(char* from) : text(from) {}
    ~BrowserText() { std::free(text); }
    BrowserText(const BrowserText&) = delete;
    BrowserText& operator=(const BrowserText&) = delete;
    explicit operator bool() const { return text != nullptr; }
    std::string str() const { return text != nullptr ? std::string(text) : std::string(); }
};

std::string BrowserReason() {
    return BrowserText{tts_storage_error()}.str();
}

// Puts one stored entry ("i" and a decimal integer, or "t" and the text) into `copy`; an entry
// that is neither (edited by hand, say) is skipped with a warning.
void Decode(platform::SettingsStore& copy, const std::string& key, const std::string& stored,
            platform::Log& log) {
    if (!stored.empty() && stored[0] == 't') {
        copy.SetString(key, std::string_view(stored).substr(1));
        return;
    }
    try {
        if (stored.empty() || stored[0] != 'i') {
            throw std::runtime_error("no type mark");
        }
        copy.SetInt(key, platform::ParseDecimalInt(std::string_view(stored).substr(1), "stored value"));
    } catch (const std::exception& error) {
        log.Warning("settings store: entry \"" + key + "\" skipped: value \"" + stored +
                    "\" is not an integer or a text (" + error.what() + ")");
    }
}

class BrowserSettingsStore;
BrowserSettingsStore* g_store = nullptr;

class BrowserSettingsStore final : public platform::SettingsStore {
public:
    BrowserSettingsStore(std::unique_ptr<platform::SettingsStore> copy, platform::Log& log, bool takesWrites,
                         std::function<void()> onOtherTab)
        : m_copy(std::move(copy)), m_log(log), m_onOtherTab(std::move(onOtherTab)) {
        if (!takesWrites) {
            // Nothing of the player's waits yet, but nothing typed now would be kept: the store
            // says writes wait until the storage takes one.
            m_pending.push_back({Waiting::Kind::Probe, {}, {}});
            m_failing = true;
        }
        g_store = this;
    }
    ~BrowserSettingsStore() override {
        if (g_store == this) {
            g_store = nullptr;
        }
    }
    BrowserSettingsStore(const BrowserSettingsStore&) = delete;
    BrowserSettingsStore& operator=(const BrowserSettingsStore&) = delete;

    int32_t GetInt(std::string_view key) const override { return m_copy->GetInt(key); }
    std::string GetString(std::string_view key) const override { return m_copy->GetString(key); }
    bool HasKey(std::string_view key) const override { return m_copy->HasKey(key); }
    std::vector<platform::SettingEntry> Entries() const override { return m_copy->Entries(); }
    void VisitTexts(std::string_view prefix, const TextVisitor& visit) const override {
        m_copy->VisitTexts(prefix, visit);
    }
    bool IsPersistent() const override { return true; }

    void SetInt(std::string_view key, int32_t value) override {
        m_copy->SetInt(key, value);
        Write(key, "i" + std::to_string(value));
    }

    void SetString(std::string_view key, std::string_view value) override {
        m_copy->SetString(key, value);
        std::string encoded = "t";
        encoded.append(value);
        Write(key, encoded);
    }

    void DeleteAll() override {
        m_copy->DeleteAll();
        // What waited belongs to the progress being deleted.
        m_pending.clear();
        m_pending.push_back({Waiting::Kind::DeleteAll, {}, {}});
        Flush();
    }

    // Another tab may have spent coins or raised the level since this copy was read.
    int32_t AddIntSaturated(std::string_view key, int32_t delta, int32_t absentValue) override {
        Refresh(key);
        return SettingsStore::AddIntSaturated(key, delta, absentValue);
    }
    platform::Purchase Buy(std::string_view balanceKey, int32_t price, int32_t absentBalance,
                           std::string_view counterKey, int32_t raise, int32_t absentCounter) override {
        Refresh(balanceKey);
        if (!counterKey.empty()) {
            Refresh(counterKey);
        }
        return SettingsStore::Buy(balanceKey, price, absentBalance, counterKey, raise, absentCounter);
    }
    int32_t RaiseIntTo(std::string_view key, int32_t value) override {
        Refresh(key);
        return SettingsStore::RaiseIntTo(key, value);
    }

    void RetryPendingWrites() override {
        if (!m_pending.empty()) {
            Flush();
        }
    }
    size_t PendingWrites() const override { return m_pending.size(); }
    bool FlushBeforeExit() override {
        Flush();
        return m_pending.empty();
    }

    // Whether something the player did waits for the storage (the first-write check alone does not
    // count: leaving then loses nothing).
    bool PlayerChangesWait() {
        Flush();
        return std::any_of(m_pending.begin(), m_pending.end(),
                           [](const Waiting& waiting) { return waiting.kind != Waiting::Kind::Probe; });
    }

    // Another tab stored `stored` under `key`.
    void OtherTabSet(const std::string& key, const std::string& stored) {
        if (!Waits(key)) {
            Decode(*m_copy, key, stored, m_log);
        }
        Tell();
    }

    // Another tab deleted every save.
    void OtherTabDeletedAll() {
        m_copy->DeleteAll();
        m_pending.clear();
        m_failing = false;
        m_log.Info("settings store: every save was deleted in another tab");
        Tell();
    }

private:
    struct Waiting {
        enum class Kind { Set, DeleteAll, Probe };
        Kind kind = Kind::Set;
        std::string key;
        std::string encoded;
    };

    void Write(std::string_view key, std::string encoded) {
        // Only the last value of a key matters: it replaces the one that waited.
        std::erase_if(m_pending, [key](const Waiting& waiting) {
            return waiting.kind == Waiting::Kind::Set && waiting.key == key;
        });
        m_pending.push_back({Waiting::Kind::Set, std::string(key), std::move(encoded)});
        Flush();
    }

    // Lands what waits, oldest first, up to the first the storage refuses.
    void Flush() {
        while (!m_pending.empty()) {
            const Waiting& next = m_pending.front();
            if (!Land(next)) {
                if (!m_failing) {
                    m_failing = true;
                    m_log.Error("settings store: " + Describe(next) + " not kept by the browser's storage (" +
                                BrowserReason() + "); it waits and is tried again every frame");
                }
                return;
            }
            m_pending.erase(m_pending.begin());
        }
        if (m_failing) {
            m_failing = false;
            m_log.Info(
                "settings store: the browser's storage takes writes again; everything waiting is saved");
        }
    }

    static bool Land(const Waiting& waiting) {
        switch (waiting.kind) {
        case Waiting::Kind::Set:
            return tts_storage_set(waiting.key.c_str(), waiting.encoded.c_str()) != 0;
        case Waiting::Kind::DeleteAll:
            return tts_storage_clear() != 0;
        case Waiting::Kind::Probe:
            break;
        }
        return tts_storage_probe() != 0;
    }

    static std::string Describe(const Waiting& waiting) {
        switch (waiting.kind) {
        case Waiting::Kind::Set:
            return "\"" + waiting.key + "\"";
        case Waiting::Kind::DeleteAll:
            return "deleting every save";
        case Waiting::Kind::Probe:
            break;
        }
        return "a first write";
    }

    // Whether the copy of `key` is newer than the storage's: a change of this tab waits for it.
    bool Waits(std::string_view key) const {
        return std::any_of(m_pending.begin(), m_pending.end(), [key](const Waiting& waiting) {
            return waiting.kind == Waiting::Kind::DeleteAll ||
                   (waiting.kind == Waiting::Kind::Set && waiting.key == key);
        });
    }

    // Takes the stored value of `key` into the copy, unless this tab's own change waits for it.
    void Refresh(std::string_view key) {
        if (Waits(key)) {
            return;
        }
        const std::string terminated(key);
        const BrowserText stored{tts_storage_get(terminated.c_str())};
        if (stored) {
            Decode(*m_copy, terminated, stored.str(), m_log);
        }
    }

    void Tell() {
        if (m_onOtherTab) {
            m_onOtherTab();
        }
    }

    std::unique_ptr<platform::SettingsStore> m_copy;
    platform::Log& m_log;
    std::function<void()> m_onOtherTab;
    // Oldest first: what the storage has not taken yet.
    std::vector<Waiting> m_pending;
    // The storage refused the last try (logged once per spell).
    bool m_failing = false;
};

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void tts_storage_changed(const char* key, const char* stored) {
    if (g_store != nullptr && key != nullptr && stored != nullptr) {
        g_store->OtherTabSet(key, stored);
    }
}

EMSCRIPTEN_KEEPALIVE void tts_storage_cleared() {
    if (g_store != nullptr) {
        g_store->OtherTabDeletedAll();
    }
}

EMSCRIPTEN_KEEPALIVE int tts_storage_unsaved() {
    return g_store != nullptr && g_store->PlayerChangesWait() ? 1 : 0;
}

} // extern "C"

namespace web {

OpenedStore OpenBrowserSettingsStore(platform::Log& log, std::function<void()> onOtherTab) {
    OpenedStore opened;
    const int status = tts_storage_open();
    if (status == 0) {
        opened.why = BrowserReason();
        log.Error("settings store: the browser refuses its storage (" + opened.why +
                  "); progress will not be kept this time");
        opened.store =
            platform::MakeFallbackSettingsStore("the browser refuses its storage (" + opened.why + ")");
        return opened;
    }
    const bool takesWrites = status == 1;
    if (!takesWrites) {
        log.Error("settings store: the browser's storage takes no writes now (" + BrowserReason() +
                  "); what is saved is read, and changes wait until there is room");
    }
    auto copy = platform::MakeMemorySettingsStore();
    const int count = tts_storage_count();
    for (int i = 0; i < count; ++i) {
        const BrowserText key{tts_storage_entry(i, 0)};
        const BrowserText value{tts_storage_entry(i, 1)};
        Decode(*copy, key.str(), value.str(), log);
    }
    tts_storage_loaded();
    opened.store =
        std::make_unique<BrowserSettingsStore>(std::move(copy), log, takesWrites, std::move(onOtherTab));
    tts_storage_listen();
    opened.persistent = true;
    return opened;
}

} // namespace web
