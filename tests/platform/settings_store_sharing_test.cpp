// Two copies of the game on one store, and another program holding its lock: nothing set is lost,
// no live store is taken for damage, and coins from both copies count.
#include "platform/log.h"
#include "platform/settings_store.h"
#include "store_test_files.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <iostream>

namespace platform {
namespace {

using namespace store_test;

// Runs `body` in `count` child processes released at the same moment; each child's exit code is
// what `body` returns. Returns the exit codes.
std::vector<int> RunTogether(int count, const std::function<int(int child)>& body) {
    int gate[2];
    if (pipe(gate) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        const pid_t child = fork();
        if (child == 0) {
            close(gate[1]);
            char byte = 0;
            // Every child waits here until the parent closes its end of the gate.
            while (read(gate[0], &byte, 1) > 0) {
            }
            std::cout.flush();
            _exit(body(i));
        }
        children.push_back(child);
    }
    close(gate[0]);
    close(gate[1]);
    std::vector<int> codes;
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        codes.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status));
    }
    return codes;
}

// What a child reports: 0 when its store kept everything and nothing went wrong.
int Report(const SettingsStore& store, const CapturingLog& log) {
    if (!store.IsPersistent()) {
        std::cerr << "child store not persistent: " << store.NotPersistentReason() << "\n";
        return 1;
    }
    for (const CapturingLog::Line& line : log.Lines()) {
        if (line.level == LogLevel::Error || line.text.find("damaged") != std::string::npos) {
            std::cerr << "child logged: " << line.text << "\n";
            return 2;
        }
    }
    return 0;
}

bool AnythingMovedAside(const fs::path& folder) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(SharedStore, TwoCopiesStartingAtOnceOnANewStoreBothKeepEverything) {
    constexpr int ROUNDS = 12;
    constexpr int LETTERS = 30;
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TempFolder folder;
        const fs::path file = folder.Path() / "tts" / "store.db";
        const std::vector<int> codes = RunTogether(2, [&](int child) {
            CapturingLog log;
            auto store = OpenSqliteSettingsStore(file, log);
            for (int i = 0; i < LETTERS; ++i) {
                store->SetString("T0" + std::to_string(child) + " ** 1-" + std::to_string(i), "A");
            }
            const int code = Report(*store, log);
            store.reset();
            return code != 0 ? code : Report(*OpenSqliteSettingsStore(file, log), log);
        });
        EXPECT_EQ(codes, (std::vector<int>{0, 0}));
        EXPECT_FALSE(AnythingMovedAside(file.parent_path()));
        CapturingLog log;
        auto store = OpenSqliteSettingsStore(file, log);
        EXPECT_EQ(store->Entries().size(), 2U * LETTERS) << "no letter of either copy is lost";
    }
}

// Another program (a backup tool, a second copy mid-write) holding the write lock for a while.
class HeldLock {
public:
    explicit HeldLock(const fs::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &m_db), SQLITE_OK);
        sqlite3_busy_timeout(m_db, 1000);
        EXPECT_EQ(sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(m_db);
    }
    ~HeldLock() {
        Release();
        sqlite3_close(m_db);
    }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

    // Changes the balance inside the held transaction, as another copy earning coins would.
    void SetCoins(int coins) {
        const std::string sql =
            "INSERT OR REPLACE INTO settings VALUES('keyOpen', 0, " + std::to_string(coins) + ", NULL)";
        EXPECT_EQ(sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(m_db);
    }
    void Release() {
        if (m_held) {
            EXPECT_EQ(sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK)
                << sqlite3_errmsg(m_db);
            m_held = false;
        }
    }

private:
    sqlite3* m_db = nullptr;
    bool m_held = true;
};

TEST(SharedStore, WritesThatMeetAHeldLockWaitInOrderAndLandWhenItIsReleased) {
    TempFolder folder;
    const fs::path file = folder.Path() / "store.db";
    CapturingLog log;
    auto store = OpenSqliteSettingsStore(file, log);
    store->SetInt("keyOpen", 50);
    {
        HeldLock lock(file);
        const std::string word = "RUMAH";
        for (size_t i = 0; i < word.size(); ++i) {
            store->SetString("T01 ** 1-" + std::to_string(i + 1), word.substr(i, 1));
        }
        store->SetString("T01 ** 1-5", ""); // cleared again: the later write wins
        EXPECT_EQ(store->AddIntSaturated("keyOpen", -3, 50), 47) << "the game plays on with its own copy";
        EXPECT_EQ(store->GetString("T01 ** 1-1"), "R") << "reads see what waits";
        EXPECT_EQ(store->PendingWrites(), 6U);
        lock.SetCoins(100);
        for (int frame = 0; frame < 5; ++frame) {
            store->RetryPendingWrites();
        }
        EXPECT_EQ(store->PendingWrites(), 6U) << "nothing is dropped while the lock is held";
        ASSERT_EQ(log.Lines().size(), 1U) << "one warning for the spell of waiting, not one per letter";
        EXPECT_EQ(log.Lines().front().level, LogLevel::Warning);
        EXPECT_NE(log.Lines().front().text.find("locked"), std::string::npos) << log.Lines().front().text;
    }
    store->RetryPendingWrites();
    EXPECT_EQ(store->PendingWrites(), 0U);
    EXPECT_EQ(store->GetInt("keyOpen"), 97) << "the waiting charge counts against the other copy's balance";
    store.reset();

    auto reopened = OpenSqliteSettingsStore(file, log);
    EXPECT_EQ(reopened->GetString("T01 ** 1-1"), "R");
    EXPECT_EQ(reopened->GetString("T01 ** 1-4"), "A");
    EXPECT_EQ(reopened->GetString("T01 ** 1-5"), "");
    EXPECT_TRUE(reopened->HasKey("T01 ** 1-5"));
    EXPECT_EQ(reopened->GetInt("keyOpen"), 97);
}

TEST(SharedStore, WhatStillWaitsAtTheEndOfTheRunLandsWhenTheLockGoesSoon) {
    TempFolder folder;
    const fs::path file = folder.Path() / "store.db";
    CapturingLog log;
    auto store = OpenSqliteSettingsStore(file, log);
    // Another process takes the lock, says so, and lets go a moment later.
    int held[2];
    ASSERT_EQ(pipe(held), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(held[0]);
        {
            HeldLock lock(file);
            const char byte = 1;
            if (write(held[1], &byte, 1) != 1) {
                _exit(3);
            }
            usleep(300 * 1000);
        }
        _exit(0);
    }
    close(held[1]);
    char byte = 0;
    ASSERT_EQ(read(held[0], &byte, 1), 1);
    close(held[0]);

    store->SetString("T01 ** 1-1", "Q");
    EXPECT_EQ(store->PendingWrites(), 1U);
    store.reset(); // the game is closed while the write still waits
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(OpenSqliteSettingsStore(file, log)->GetString("T01 ** 1-1"), "Q");
}

TEST(SharedStore, TwoCopiesBuyingHintsBothPay) {
    TempFolder folder;
    const fs::path file = folder.Path() / "store.db";
    CapturingLog log;
    auto first = OpenSqliteSettingsStore(file, log);
    auto second = OpenSqliteSettingsStore(file, log);
    EXPECT_EQ(first->AddIntSaturated("keyOpen", -6, 50), 44);
    EXPECT_EQ(second->AddIntSaturated("keyOpen", -6, 50), 38) << "the second copy charges the stored balance";
    first.reset();
    second.reset();
    EXPECT_EQ(OpenSqliteSettingsStore(file, log)->GetInt("keyOpen"), 38);

    // Many charges and awards from two processes at once, with letters typed in between.
    constexpr int CHANGES = 150;
    const std::vector<int> codes = RunTogether(2, [&](int child) {
        CapturingLog childLog;
        auto store = OpenSqliteSettingsStore(file, childLog);
        for (int i = 0; i < CHANGES; ++i) {
            store->AddIntSaturated("keyOpen", child == 0 ? -3 : 2, 50);
            store->SetString("T0" + std::to_string(child) + " ** " + std::to_string(i), "A");
            store->RetryPendingWrites();
        }
        const int code = Report(*store, childLog);
        store.reset();
        return code != 0 ? code : Report(*OpenSqliteSettingsStore(file, childLog), childLog);
    });
    EXPECT_EQ(codes, (std::vector<int>{0, 0}));
    auto store = OpenSqliteSettingsStore(file, log);
    EXPECT_EQ(store->GetInt("keyOpen"), 38 - 3 * CHANGES + 2 * CHANGES);
    EXPECT_EQ(store->Entries().size(), 1U + 2U * CHANGES);
}

} // namespace
} // namespace platform

namespace platform {
namespace {

TEST(SharedStore, TwoCopiesBuyingUnlocksPayOnceALevelAndNeverGoBelowTheirCoins) {
    constexpr int ROUNDS = 10;
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TempFolder folder;
        const fs::path file = folder.Path() / "store.db";
        {
            CapturingLog log;
            auto store = OpenSqliteSettingsStore(file, log);
            store->SetInt("keyOpen", 30); // enough for three unlocks of 8, not four
            store->SetInt("levelReached", 5);
        }
        // Both copies opened the store before either bought: each starts from the same stale view.
        const std::vector<int> codes = RunTogether(2, [&](int) {
            CapturingLog log;
            auto store = OpenSqliteSettingsStore(file, log);
            int bought = 0;
            for (int i = 0; i < 4; ++i) {
                const Purchase unlock = store->Buy("keyOpen", 8, 50, "levelReached", 1, 1);
                bought += unlock.bought ? 1 : 0;
                // A hint of 3 only with the coins the file still holds.
                store->Buy("keyOpen", 3, 50, "", 0, 0);
                // The level a completion reaches never lowers a level another copy raised.
                store->RaiseIntTo("levelReached", 6);
                store->RetryPendingWrites();
            }
            const int code = Report(*store, log);
            return code != 0 ? code : 10 + bought;
        });
        ASSERT_EQ(codes.size(), 2U);
        CapturingLog log;
        auto store = OpenSqliteSettingsStore(file, log);
        const int unlocks = codes[0] - 10 + codes[1] - 10;
        const int balance = store->GetInt("keyOpen");
        EXPECT_GE(balance, 0) << "no copy spent coins the file did not hold";
        EXPECT_EQ(store->GetInt("levelReached"), std::max(5 + unlocks, 6)) << "one level for every paid unlock";
        // Every coin is accounted for: 30 less 8 per unlock less 3 per hint bought.
        EXPECT_EQ((30 - 8 * unlocks - balance) % 3, 0);
        EXPECT_LE(unlocks, 3);
    }
}

TEST(SharedStore, APurchaseAgainstAStaleCopyChecksTheStoredBalance) {
    TempFolder folder;
    const fs::path file = folder.Path() / "store.db";
    CapturingLog log;
    auto first = OpenSqliteSettingsStore(file, log);
    auto second = OpenSqliteSettingsStore(file, log);
    first->SetInt("keyOpen", 10);
    // The second copy still thinks nothing is stored (a balance of 50), but the file holds 10.
    const Purchase refused = second->Buy("keyOpen", 20, 50, "levelReached", 1, 1);
    EXPECT_FALSE(refused.bought);
    EXPECT_EQ(refused.balance, 10);
    EXPECT_EQ(second->GetInt("keyOpen"), 10) << "the copy learns the stored balance";
    EXPECT_FALSE(second->HasKey("levelReached"));
    const Purchase bought = second->Buy("keyOpen", 8, 50, "levelReached", 1, 1);
    EXPECT_TRUE(bought.bought);
    EXPECT_EQ(bought.balance, 2);
    EXPECT_EQ(bought.counter, 2);
    first->SetInt("levelReached", 9);
    EXPECT_EQ(second->RaiseIntTo("levelReached", 3), 9) << "a stale copy never lowers the level";
    first.reset();
    second.reset();
    auto reopened = OpenSqliteSettingsStore(file, log);
    EXPECT_EQ(reopened->GetInt("keyOpen"), 2);
    EXPECT_EQ(reopened->GetInt("levelReached"), 9);
}

} // namespace
} // namespace platform
