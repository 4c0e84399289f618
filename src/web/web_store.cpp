// Settings in the browser's local storage. Each key is one entry, written synchronously before a
// set returns, so a page closed right after a letter appears still has it. Entries carry a
// generation in their name: deleting every save is one write (the generation moves on), so a
// page closed in the middle of it keeps either everything or nothing.
#include "web/web_store.h"

#include "platform/log.h"
#include "platform/numbers.h"

#include <emscripten.h>

#include <cstdlib>
#include <string_view>

namespace {

// clang-format off
EM_JS(char*, tts_storage_open, (), {
    // Returns null when the storage works, else the browser's reason; loads the current
    // generation's entries into Module.ttsEntries and forgets older generations' ones.
    try {
        const storage = window.localStorage;
        storage.setItem('tts-probe', '1');
        storage.removeItem('tts-probe');
        const generation = storage.getItem('tts-generation') || '0';
        const prefix = 'tts:' + generation + ':';
        const entries = [];
        const stale = [];
        for (let i = 0; i < storage.length; i++) {
            const key = storage.key(i);
            if (key.startsWith(prefix)) entries.push([key.substring(prefix.length), storage.getItem(key)]);
            else if (key.startsWith('tts:')) stale.push(key);
        }
        for (const key of stale) storage.removeItem(key);
        Module.ttsEntries = entries;
        Module.ttsPrefix = prefix;
        if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
        return 0;
    } catch (error) {
        Module.ttsEntries = [];
        return allocateUTF8(String(error && error.message || error));
    }
});

EM_JS(int, tts_storage_count, (), { return Module.ttsEntries.length; });

EM_JS(char*, tts_storage_entry, (int index, int part), {
    return allocateUTF8(Module.ttsEntries[index][part]);
});

EM_JS(void, tts_storage_loaded, (), { Module.ttsEntries = []; });

EM_JS(char*, tts_storage_set, (const char* key, const char* value), {
    try {
        window.localStorage.setItem(Module.ttsPrefix + UTF8ToString(key), UTF8ToString(value));
        return 0;
    } catch (error) {
        return allocateUTF8(String(error && error.message || error));
    }
});

EM_JS(char*, tts_storage_clear, (), {
    try {
        const storage = window.localStorage;
        const next = String(Number(storage.getItem('tts-generation') || '0') + 1);
        storage.setItem('tts-generation', next);
        const old = Module.ttsPrefix;
        Module.ttsPrefix = 'tts:' + next + ':';
        const stale = [];
        for (let i = 0; i < storage.length; i++) {
            const key = storage.key(i);
            if (key.startsWith(old)) stale.push(key);
        }
        for (const key of stale) storage.removeItem(key);
        return 0;
    } catch (error) {
        return allocateUTF8(String(error && error.message || error));
    }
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

class BrowserSettingsStore final : public platform::SettingsStore {
public:
    BrowserSettingsStore(std::unique_ptr<platform::SettingsStore> copy, platform::Log& log)
        : m_copy(std::move(copy)), m_log(log) {}

    int32_t GetInt(std::string_view key) const override { return m_copy->GetInt(key); }
    std::string GetString(std::string_view key) const override { return m_copy->GetString(key); }
    bool HasKey(std::string_view key) const override { return m_copy->HasKey(key); }
    std::vector<platform::SettingEntry> Entries() const override { return m_copy->Entries(); }
    bool IsPersistent() const override { return m_failure.empty(); }
    std::string NotPersistentReason() const override { return m_failure; }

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
        if (BrowserText failure{tts_storage_clear()}) {
            Fail("saves not deleted from the browser's storage", failure.str());
        }
    }

private:
    void Write(std::string_view key, const std::string& encoded) {
        if (!m_failure.empty()) {
            return;
        }
        const std::string terminated(key);
        if (BrowserText failure{tts_storage_set(terminated.c_str(), encoded.c_str())}) {
            Fail("\"" + terminated + "\" not kept by the browser's storage", failure.str());
        }
    }

    // A storage that stops taking writes (quota) keeps the game playable on the memory copy.
    void Fail(const std::string& what, const std::string& why) {
        m_failure = what + " (" + why + ")";
        m_log.Error("settings store: " + what + " (" + why + "); progress is kept only until the page closes");
    }

    std::unique_ptr<platform::SettingsStore> m_copy;
    platform::Log& m_log;
    // Why the browser stopped taking writes; empty while it takes them.
    std::string m_failure;
};

} // namespace

namespace web {

OpenedStore OpenBrowserSettingsStore(platform::Log& log) {
    OpenedStore opened;
    auto copy = platform::MakeMemorySettingsStore();
    if (BrowserText failure{tts_storage_open()}) {
        opened.why = failure.str();
        log.Error("settings store: the browser refuses its storage (" + opened.why +
                  "); progress will not be kept this time");
        opened.store = platform::MakeFallbackSettingsStore("the browser refuses its storage (" + opened.why + ")");
        return opened;
    }
    const int count = tts_storage_count();
    for (int i = 0; i < count; ++i) {
        const BrowserText key{tts_storage_entry(i, 0)};
        const BrowserText value{tts_storage_entry(i, 1)};
        const std::string text = value.str();
        if (!text.empty() && text[0] == 't') {
            copy->SetString(key.str(), std::string_view(text).substr(1));
            continue;
        }
        try {
            if (text.empty() || text[0] != 'i') {
                throw std::runtime_error("no type mark");
            }
            copy->SetInt(key.str(), platform::ParseDecimalInt(std::string_view(text).substr(1), "stored value"));
        } catch (const std::exception& error) {
            // One odd entry (edited by hand, say) is skipped; everything else still loads.
            log.Warning("settings store: entry \"" + key.str() + "\" skipped: value \"" + text +
                        "\" is not an integer or a text (" + error.what() + ")");
        }
    }
    tts_storage_loaded();
    opened.store = std::make_unique<BrowserSettingsStore>(std::move(copy), log);
    opened.persistent = true;
    return opened;
}

} // namespace web
