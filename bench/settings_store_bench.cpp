// Measures the SQLite settings store's committed sets against a bare SQLite insert, and its in-memory reads.
#include "platform/log.h"
#include "platform/settings_store.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A scratch folder on /tmp for the whole run, removed when the program ends.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = "/tmp/tts-settings-bench-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        m_path = pattern;
    }
    ~ScratchFolder() {
        std::error_code error;
        fs::remove_all(m_path, error);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // A file name not used before in this run.
    fs::path NewFile(const std::string& name) { return m_path / (name + std::to_string(++m_files) + ".db"); }

private:
    fs::path m_path;
    int m_files = 0;
};

ScratchFolder& Scratch() {
    static ScratchFolder folder;
    return folder;
}

// The keys a 15x15 board saves its letters under, cycled through by the set benchmarks.
const std::vector<std::string>& CellKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> result;
        for (int row = 1; row <= 15; ++row) {
            for (int column = 1; column <= 15; ++column) {
                result.push_back("T01 ** " + std::to_string(row) + "-" + std::to_string(column));
            }
        }
        return result;
    }();
    return keys;
}

// (a) What a typed letter costs: one committed SetString on the file store.
void BM_StoreSetString(benchmark::State& state) {
    platform::StderrLog log;
    auto store = platform::OpenSqliteSettingsStore(Scratch().NewFile("store"), log);
    const std::vector<std::string>& keys = CellKeys();
    size_t next = 0;
    for (auto _ : state) {
        store->SetString(keys[next], "A");
        next = (next + 1) % keys.size();
    }
}
BENCHMARK(BM_StoreSetString);

// (b) The floor: the same table, journal and sync mode, one prepared INSERT OR REPLACE per
// iteration in autocommit, with nothing else around it.
void BareInsert(benchmark::State& state, const char* synchronous) {
    const fs::path file = Scratch().NewFile("bare");
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                    nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, synchronous, nullptr, nullptr, nullptr);
    sqlite3_exec(
        db,
        "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, intValue INTEGER, "
        "textValue TEXT) WITHOUT ROWID",
        nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v3(
        db, "INSERT OR REPLACE INTO settings(key, type, intValue, textValue) VALUES(?1, ?2, ?3, ?4)", -1,
        SQLITE_PREPARE_PERSISTENT, &insert, nullptr);
    const std::vector<std::string>& keys = CellKeys();
    size_t next = 0;
    for (auto _ : state) {
        const std::string& key = keys[next];
        sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(insert, 2, 1);
        sqlite3_bind_null(insert, 3);
        sqlite3_bind_text(insert, 4, "A", 1, SQLITE_STATIC);
        if (sqlite3_step(insert) != SQLITE_DONE) {
            state.SkipWithError(sqlite3_errmsg(db));
            break;
        }
        sqlite3_reset(insert);
        next = (next + 1) % keys.size();
    }
    sqlite3_finalize(insert);
    sqlite3_close_v2(db);
}

void BM_BareInsertSyncNormal(benchmark::State& state) {
    BareInsert(state, "PRAGMA synchronous=NORMAL");
}
BENCHMARK(BM_BareInsertSyncNormal);

// Not a target: what an fsync on every set would cost, the reason the store does not use it.
void BM_BareInsertSyncFull(benchmark::State& state) {
    BareInsert(state, "PRAGMA synchronous=FULL");
}
BENCHMARK(BM_BareInsertSyncFull);

// (d) What a coin change costs: the balance is read from the file and written back inside one
// write transaction, so two copies of the game never overwrite each other's coins.
void BM_StoreAddIntSaturated(benchmark::State& state) {
    platform::StderrLog log;
    auto store = platform::OpenSqliteSettingsStore(Scratch().NewFile("coins"), log);
    int32_t delta = -3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->AddIntSaturated("keyOpen", delta, 50));
        delta = -delta;
    }
}
BENCHMARK(BM_StoreAddIntSaturated);

// (e) The frame loop's retry when nothing waits: what every frame pays for the retry hook.
void BM_StoreRetryWithNothingWaiting(benchmark::State& state) {
    platform::StderrLog log;
    auto store = platform::OpenSqliteSettingsStore(Scratch().NewFile("retry"), log);
    store->SetString("T01 ** 1-1", "A");
    for (auto _ : state) {
        store->RetryPendingWrites();
    }
    if (store->PendingWrites() != 0) {
        state.SkipWithError("writes were waiting");
    }
}
BENCHMARK(BM_StoreRetryWithNothingWaiting);

// (f) Not a target: how long a typed letter holds its frame while another program holds the
// write lock (the store's short busy wait, then the letter waits in memory).
void BM_StoreSetWhileLocked(benchmark::State& state) {
    static platform::CapturingLog log;
    const fs::path file = Scratch().NewFile("locked");
    auto store = platform::OpenSqliteSettingsStore(file, log);
    store->SetString("T01 ** 1-1", "A");
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    const std::vector<std::string>& keys = CellKeys();
    size_t next = 0;
    for (auto _ : state) {
        store->SetString(keys[next], "B");
        next = (next + 1) % keys.size();
    }
    state.counters["waiting"] = static_cast<double>(store->PendingWrites());
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store->RetryPendingWrites();
}
BENCHMARK(BM_StoreSetWhileLocked)->Iterations(50)->Unit(benchmark::kMillisecond);

// (c) Reads, which the board does for every cell when it is built: served from memory.
std::unique_ptr<platform::SettingsStore> FilledStore() {
    static platform::StderrLog log;
    auto store = platform::OpenSqliteSettingsStore(Scratch().NewFile("reads"), log);
    store->SetInt("levelReached", 4);
    store->SetInt("gameWin", 3);
    store->SetInt("keyOpen", 120);
    for (int puzzle = 1; puzzle <= 8; ++puzzle) {
        for (const std::string& key : CellKeys()) {
            std::string tagged = key;
            tagged[2] = static_cast<char>('0' + puzzle);
            store->SetString(tagged, "A");
        }
    }
    return store;
}

// Opening a player's store: a file of 1,200 saved letters, recognised by its mark, checked and
// read into memory (the start-up's share of the store; the goal is under 5 ms).
void BM_StoreOpen(benchmark::State& state) {
    platform::StderrLog log;
    const fs::path file = Scratch().NewFile("open");
    {
        auto store = platform::OpenSqliteSettingsStore(file, log);
        for (int i = 0; i < 1200; ++i) {
            store->SetString("T" + std::to_string(i % 40) + " ** " + std::to_string(i), "A");
        }
        store->SetInt("keyOpen", 50);
    }
    for (auto _ : state) {
        auto store = platform::OpenSqliteSettingsStore(file, log);
        benchmark::DoNotOptimize(store->GetInt("keyOpen"));
    }
}
BENCHMARK(BM_StoreOpen)->Unit(benchmark::kMillisecond);

void BM_StoreGetInt(benchmark::State& state) {
    const auto store = FilledStore();
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->GetInt("levelReached"));
    }
}
BENCHMARK(BM_StoreGetInt);

void BM_StoreGetString(benchmark::State& state) {
    const auto store = FilledStore();
    const std::vector<std::string>& keys = CellKeys();
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->GetString(keys[next]));
        next = (next + 1) % keys.size();
    }
}
BENCHMARK(BM_StoreGetString);

} // namespace
