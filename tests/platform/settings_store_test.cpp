// Tests for the settings stores: the typed key-value behaviour both share, and what the SQLite file keeps
// through restarts, a failed write and a killed process.
#include "platform/log.h"
#include "platform/settings_store.h"
#include "store_test_files.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <set>

namespace platform {
namespace {

using namespace store_test;

// One line per entry, so a mismatch shows which key went wrong; long texts are cut short (with
// their length) to keep a failure readable.
std::vector<std::string> Describe(const std::vector<SettingEntry>& entries) {
    std::vector<std::string> lines;
    for (const SettingEntry& entry : entries) {
        // Lengths are counted in bytes: a text of up to 40 bytes is shown whole, a longer one as
        // its first 20 bytes and its size. The 100000-byte sample therefore gives 20 "x" and "...
        // (100000 bytes)". Two long texts alike in both give the same line, so full contents are
        // compared by ExpectSamples instead.
        const std::string text = entry.text.size() <= 40 ? entry.text
                                                         : entry.text.substr(0, 20) + "... (" +
                                                               std::to_string(entry.text.size()) + " bytes)";
        // The type word is part of the line, so an integer 0 ("k int 0") and a text "0" ("k text
        // 0") never compare as equal.
        lines.push_back(entry.key + (entry.type == SettingType::Integer
                                         ? " int " + std::to_string(entry.integer)
                                         : " text " + text));
    }
    return lines;
}

// Keys and values the game writes, plus the awkward ones: quotes and SQL in keys, empty texts,
// the integer extremes, non-ASCII, NUL bytes and a text longer than a database page.
struct Sample {
    std::string key;
    // Decides which of the two value fields counts; the other one keeps its default and is not
    // stored.
    SettingType type = SettingType::Integer;
    int32_t integer = 0;
    std::string text;
};

// Built once and handed out by reference, so storing and checking walk the same list. The keys
// must stay distinct, because tests compare the number of stored entries with the size of this
// list. Texts holding a NUL need an explicit length: "nul\0inside" is 3 + 1 + 6 = 10 bytes, and
// without the 10 the string would end after "nul".
const std::vector<Sample>& Samples() {
    static const std::vector<Sample> samples = {
        {"levelReached", SettingType::Integer, 1, ""},
        {"keyOpen", SettingType::Integer, std::numeric_limits<int32_t>::max(), ""},
        {"debt", SettingType::Integer, std::numeric_limits<int32_t>::min(), ""},
        {"minus one", SettingType::Integer, -1, ""},
        {"zero", SettingType::Integer, 0, ""},
        {"T01 ** 3-10", SettingType::Text, 0, "A"},
        {"T01 ** 3-11", SettingType::Text, 0, ""},
        {"", SettingType::Text, 0, "under the empty key"},
        {"it's \"quoted\"", SettingType::Text, 0, "'; DROP TABLE settings; --"},
        {"'); DELETE FROM settings; --", SettingType::Integer, 5, ""},
        {"?1 :key @key $key %s", SettingType::Text, 0, "%n %s ?2"},
        {"Ünïcødé ключ 鍵 🧩", SettingType::Text, 0, "ü€𝄞"},
        {std::string("nul\0inside", 10), SettingType::Text, 0, std::string("a\0b", 3)},
        {"line\nbreak\ttab", SettingType::Text, 0, "two\nlines\r\n"},
        {"long text", SettingType::Text, 0, std::string(100000, 'x')},
    };
    return samples;
}

void StoreSamples(SettingsStore& store) {
    for (const Sample& sample : Samples()) {
        if (sample.type == SettingType::Integer) {
            store.SetInt(sample.key, sample.integer);
        } else {
            store.SetString(sample.key, sample.text);
        }
    }
}

// Reads each sample through both getters, so a value must come back under its own type and as the
// default under the other. HasKey matters for "zero" and "T01 ** 3-11": they hold 0 and "",
// exactly what an absent key reads as, so the values alone could not show that they were stored.
void ExpectSamples(const SettingsStore& store) {
    for (const Sample& sample : Samples()) {
        SCOPED_TRACE("key \"" + sample.key + "\"");
        EXPECT_TRUE(store.HasKey(sample.key));
        if (sample.type == SettingType::Integer) {
            EXPECT_EQ(store.GetInt(sample.key), sample.integer);
            EXPECT_EQ(store.GetString(sample.key), "");
        } else {
            EXPECT_EQ(store.GetString(sample.key), sample.text);
            EXPECT_EQ(store.GetInt(sample.key), 0);
        }
    }
}

// Info lines are the only ones that pass; every other level counts as trouble.
bool HasWarningOrError(const CapturingLog& log) {
    for (const CapturingLog::Line& line : log.Lines()) {
        if (line.level != LogLevel::Info) {
            return true;
        }
    }
    return false;
}

// ---- What every store does ----

enum class StoreKind { Memory, Sqlite };

// Every test in this fixture runs once for each store kind, each time with a new folder, log and
// store, so a behaviour checked here must hold for both kinds alike.
class SettingsStoreContract : public testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        m_store = GetParam() == StoreKind::Memory
                      ? MakeMemorySettingsStore()
                      : OpenSqliteSettingsStore(m_folder.Path() / "settings.db", m_log);
    }
    // The message after << is evaluated only when the check fails, and then the log holds at least
    // one line, so front() has something to return.
    void TearDown() override { EXPECT_FALSE(HasWarningOrError(m_log)) << m_log.Lines().front().text; }

    TempFolder m_folder;
    CapturingLog m_log;
    // Declared last so that it is destroyed first, ahead of the log it was given and the folder
    // that holds its file.
    std::unique_ptr<SettingsStore> m_store;
};

TEST_P(SettingsStoreContract, KeepsTypedValuesUnderAnyKeyVerbatim) {
    StoreSamples(*m_store);
    ExpectSamples(*m_store);
    // The equal count shows that no two awkward keys were merged into one and that no SQL inside a
    // key added or removed rows.
    EXPECT_EQ(m_store->Entries().size(), Samples().size());
}

TEST_P(SettingsStoreContract, AbsentKeysAndTheOtherTypeReadAsDefaults) {
    EXPECT_FALSE(m_store->HasKey("gameWin"));
    EXPECT_EQ(m_store->GetInt("gameWin"), 0);
    EXPECT_EQ(m_store->GetString("gameWin"), "");

    // "42" is chosen because it would parse: a store that converted texts would answer 42 here
    // instead of 0.
    m_store->SetString("gameWin", "42");
    EXPECT_EQ(m_store->GetInt("gameWin"), 0) << "a text is never parsed as a number";
    m_store->SetInt("gameWin", 7);
    EXPECT_EQ(m_store->GetString("gameWin"), "");
    EXPECT_EQ(m_store->GetInt("gameWin"), 7);
    m_store->SetString("gameWin", "seven");
    EXPECT_EQ(m_store->GetInt("gameWin"), 0) << "the last set decides the type";
    EXPECT_EQ(m_store->GetString("gameWin"), "seven");

    EXPECT_FALSE(m_store->HasKey("GameWin")) << "keys are case-sensitive";
    EXPECT_FALSE(m_store->HasKey("gameWin ")) << "keys are not trimmed";
}

TEST_P(SettingsStoreContract, DeleteAllEmptiesTheStoreWhichKeepsWorking) {
    StoreSamples(*m_store);
    m_store->DeleteAll();
    for (const Sample& sample : Samples()) {
        EXPECT_FALSE(m_store->HasKey(sample.key)) << sample.key;
    }
    EXPECT_TRUE(m_store->Entries().empty());

    // Uses a key that was among the samples; the count of 1 then shows that the new set brought
    // none of the deleted entries back.
    m_store->SetInt("levelReached", 1);
    EXPECT_EQ(m_store->GetInt("levelReached"), 1);
    EXPECT_EQ(m_store->Entries().size(), 1U);
}

TEST_P(SettingsStoreContract, EntriesAreSortedByKeyBytesWithTheirTypes) {
    // Set out of order on purpose. By byte value "1" < "9" < "A" < "B" < "T" < "a", so "10" comes
    // before "9", and "1-10" before "1-2" because "1" is below "2" at the first difference. "B" is
    // set twice, first as an integer and then as a text, and must appear once with the later type.
    m_store->SetString("a", "lower");
    m_store->SetInt("T01 ** 1-2", 12);
    m_store->SetString("T01 ** 1-10", "J");
    m_store->SetInt("B", 2);
    m_store->SetInt("9", 9);
    m_store->SetString("10", "ten");
    m_store->SetInt("A", 1);
    m_store->SetString("B", "replaced");

    EXPECT_EQ(Describe(m_store->Entries()),
              (std::vector<std::string>{"10 text ten", "9 int 9", "A int 1", "B text replaced",
                                        "T01 ** 1-10 text J", "T01 ** 1-2 int 12", "a text lower"}));
}

TEST_P(SettingsStoreContract, VisitingTextsUnderAPrefixGivesThemInKeyOrderAndSkipsIntegers) {
    m_store->SetString("T01 ** 1-2", "B");
    m_store->SetString("T01 ** 1-10", "J");
    m_store->SetInt("T01 ** 2-1", 3);
    m_store->SetString("T01 ** 2-2", "");
    // Shares "T01" with the prefix "T01 ** " but goes on with "0" where the prefix has a space, so
    // it must be left out. "T0" below is shorter than the prefix and must be left out too.
    m_store->SetString("T010 ** 1-1", "other puzzle");
    m_store->SetString("T0", "shorter");
    m_store->SetString("T01 ** 1-2", "b");
    auto visited = [&](std::string_view prefix) {
        std::vector<std::string> seen;
        m_store->VisitTexts(prefix, [&](std::string_view key, std::string_view text) {
            // Both views are copied into strings, so nothing collected here depends on the views
            // outliving the callback.
            seen.push_back(std::string(key) + "=" + std::string(text));
        });
        return seen;
    };
    EXPECT_EQ(visited("T01 ** "), (std::vector<std::string>{"T01 ** 1-10=J", "T01 ** 1-2=b", "T01 ** 2-2="}));
    EXPECT_EQ(visited("T02 ** "), std::vector<std::string>{});
    // An empty prefix matches every text: six SetString calls, one of them a replacement of "T01
    // ** 1-2", leave five. The integer "T01 ** 2-1" is not counted.
    EXPECT_EQ(visited("").size(), 5U);
    m_store->DeleteAll();
    EXPECT_EQ(visited("T01 ** "), std::vector<std::string>{});
}

TEST_P(SettingsStoreContract, AddingSaturatesAtTheIntegerLimitsAndStartsFromTheAbsentValue) {
    constexpr int32_t MAX = std::numeric_limits<int32_t>::max();
    constexpr int32_t MIN = std::numeric_limits<int32_t>::min();
    struct Case {
        const char* name;
        bool present;
        int32_t stored;
        int32_t delta;
        int32_t absent;
        int32_t expected;
    };
    // Each expected value is (stored, or absent when nothing is stored) + delta, held within the
    // int32_t range: 50 - 6 = 44, 7 + 20 = 27, while MAX - 5 + 10 stops at MAX and MIN + 1 - 8
    // stops at MIN.
    const Case cases[] = {
        {"absent: from the absent value", false, 0, -6, 50, 44},
        {"present: the absent value is ignored", true, 7, 20, 50, 27},
        {"award near the top", true, MAX - 5, 10, 50, MAX},
        {"award at the top", true, MAX, 20, 50, MAX},
        {"charge near the bottom", true, MIN + 1, -8, 50, MIN},
        {"absent value at the top", false, 0, 10, MAX, MAX},
        {"zero delta stores the absent value", false, 0, 0, 50, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases use the same key, so the value left by the previous case has to go before
        // "absent" can mean absent.
        m_store->DeleteAll();
        if (c.present) {
            m_store->SetInt("keyOpen", c.stored);
        }
        EXPECT_EQ(m_store->AddIntSaturated("keyOpen", c.delta, c.absent), c.expected);
        // The sum must be stored as well as returned. In the zero-delta case this is what shows a
        // write took place, since an unset key would read 0, not 50.
        EXPECT_EQ(m_store->GetInt("keyOpen"), c.expected);
    }
    // A present text is not an absent key: the result is 0 + 3 = 3, where the absent value would
    // have given 50 + 3 = 53.
    m_store->SetString("keyOpen", "a text");
    EXPECT_EQ(m_store->AddIntSaturated("keyOpen", 3, 50), 3)
        << "a text under the key counts as 0, as a read does";
}

TEST_P(SettingsStoreContract, SaysWhetherItKeepsProgressAndHasNothingWaiting) {
    EXPECT_EQ(m_store->IsPersistent(), GetParam() == StoreKind::Sqlite);
    EXPECT_EQ(m_store->NotPersistentReason(), "")
        << "a store in memory by choice gives no reason for a notice";
    m_store->SetInt("levelReached", 1);
    // Called with nothing waiting, which must be harmless in both kinds of store.
    m_store->RetryPendingWrites();
    EXPECT_EQ(m_store->PendingWrites(), 0U);
}

// The generator turns the parameter into the last part of the test's name, so a failure says which
// store it came from.
INSTANTIATE_TEST_SUITE_P(Stores, SettingsStoreContract, testing::Values(StoreKind::Memory, StoreKind::Sqlite),
                         [](const testing::TestParamInfo<StoreKind>& info) {
                             return info.param == StoreKind::Memory ? "Memory" : "Sqlite";
                         });

// ---- The SQLite file ----

class SqliteSettingsStoreTest : public testing::Test {
protected:
    // Each call opens a separate store on the same file, and all of them report to the one log.
    std::unique_ptr<SettingsStore> Open() { return OpenSqliteSettingsStore(m_file, m_log); }

    // Must stay above m_file, whose initialiser reads this folder's path; members are initialised
    // in the order they are declared.
    TempFolder m_folder;
    // Nested folders that do not exist yet: opening creates them.
    fs::path m_file = m_folder.Path() / "user data" / "tts" / "settings.db";
    CapturingLog m_log;
};

TEST_F(SqliteSettingsStoreTest, KeepsEverythingAcrossAReopen) {
    std::vector<std::string> before;
    {
        auto store = Open();
        StoreSamples(*store);
        // This key goes from integer to text and "flipped" goes the other way, so both directions
        // of a type change have to survive the reopen.
        store->SetInt("T01 ** 3-12", 3);
        store->SetString("T01 ** 3-12", "B");
        store->SetString("flipped", "a text first");
        store->SetInt("flipped", 0);
        // A default string_view has a null data pointer and length 0. It must still be stored as
        // an empty text, which HasKey confirms after the reopen.
        store->SetString("cleared", std::string_view());
        EXPECT_TRUE(fs::exists(WithSuffix(m_file, "-wal"))) << "writes go through the write-ahead journal";

        // Committed before the set returns: a second connection sees it while the first is open.
        EXPECT_EQ(Open()->GetString("T01 ** 3-12"), "B");
        before = Describe(store->Entries());
    }
    auto reopened = Open();
    ExpectSamples(*reopened);
    EXPECT_EQ(Describe(reopened->Entries()), before);
    EXPECT_EQ(reopened->GetString("T01 ** 3-12"), "B");
    EXPECT_EQ(reopened->GetString("flipped"), "");
    EXPECT_TRUE(reopened->HasKey("flipped"));
    EXPECT_TRUE(reopened->HasKey("cleared")) << "an empty text is still a stored text";

    reopened->DeleteAll();
    reopened->SetInt("levelReached", 1);
    // Closes the store before the file is opened again, so the next check reads what the file
    // kept, both the deletion and the one later set.
    reopened.reset();
    EXPECT_EQ(Describe(Open()->Entries()), std::vector<std::string>{"levelReached int 1"});
    EXPECT_FALSE(HasWarningOrError(m_log)) << m_log.Lines().front().text;
}

TEST_F(SqliteSettingsStoreTest, AnEmptyFileIsAFreshStoreNotDamage) {
    fs::create_directories(m_file.parent_path());
    // SQLite takes a file of zero bytes for an empty database, so the store can start in it, and
    // the log must stay empty, even of Info lines.
    WriteFile(m_file, "");
    auto store = Open();
    store->SetInt("levelReached", 1);
    store.reset();
    EXPECT_EQ(Open()->GetInt("levelReached"), 1);
    EXPECT_TRUE(m_log.Lines().empty());
}

TEST_F(SqliteSettingsStoreTest, UnusableLocationFallsBackToMemoryWithAnError) {
    // A plain file where the store's folder should be: neither folder nor store can be made.
    const fs::path blocker = m_folder.Path() / "blocker";
    WriteFile(blocker, "not a folder");
    const fs::path file = blocker / "tts" / "settings.db";

    auto store = OpenSqliteSettingsStore(file, m_log);
    ASSERT_NE(store, nullptr);
    store->SetInt("levelReached", 1);
    store->SetString("T01 ** 1-1", "Q");
    EXPECT_EQ(store->GetInt("levelReached"), 1);
    EXPECT_EQ(store->GetString("T01 ** 1-1"), "Q");

    ASSERT_EQ(m_log.Lines().size(), 1U);
    EXPECT_EQ(m_log.Lines().front().level, LogLevel::Error);
    EXPECT_NE(m_log.Lines().front().text.find(file.string()), std::string::npos)
        << m_log.Lines().front().text;
    // The fallback must leave the file that stood in the way as it was.
    EXPECT_EQ(ReadFile(blocker), "not a folder");
    // Unlike a memory store made by choice, whose reason is empty, a fallback has to say why
    // progress will not be kept.
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_NE(store->NotPersistentReason().find("cannot create its folder"), std::string::npos)
        << store->NotPersistentReason();
}


TEST_F(SqliteSettingsStoreTest, AWriteThatMeetsAFullDiskWaitsAndLandsOnceThereIsRoom) {
    auto store = Open();
    // This write must come before the limit: it leaves a journal file whose size FileSizeLimit can
    // take as the ceiling. Under that ceiling the 200000-byte text has no room to be added.
    store->SetString("T01 ** 1-1", "A");
    const std::string big(200000, 'z');
    {
        const FileSizeLimit full(WithSuffix(m_file, "-wal"));
        store->SetString("T01 ** 1-2", big);
        store->SetString("T01 ** 1-3", "C");
        // A retry while there is still no room must keep both changes waiting and, as the line
        // count below shows, must not log again.
        store->RetryPendingWrites();
        EXPECT_EQ(store->PendingWrites(), 2U);
    }
    ASSERT_EQ(m_log.Lines().size(), 1U) << "one line for the spell of waiting, not one per key";
    EXPECT_EQ(m_log.Lines().front().level, LogLevel::Error);
    EXPECT_NE(m_log.Lines().front().text.find("\"T01 ** 1-2\""), std::string::npos)
        << m_log.Lines().front().text;
    EXPECT_EQ(store->GetString("T01 ** 1-2"), big) << "the value stays for this session";
    EXPECT_EQ(store->GetString("T01 ** 1-3"), "C");

    // Once there is room again, the next frame lands what waited.
    store->RetryPendingWrites();
    EXPECT_EQ(store->PendingWrites(), 0U);
    EXPECT_TRUE(m_log.Contains(LogLevel::Info, "saved 2 changes that were waiting"));
    // Closing and reopening makes the checks read the file rather than values held in memory for
    // the session.
    store.reset();
    auto reopened = Open();
    EXPECT_EQ(reopened->GetString("T01 ** 1-1"), "A");
    EXPECT_EQ(reopened->GetString("T01 ** 1-2"), big);
    EXPECT_EQ(reopened->GetString("T01 ** 1-3"), "C");
}

// A child process stores a stream of values, reporting each index through a pipe once both of
// its sets have returned, until it is killed without warning. Everything it reported must be
// there when the store is opened again; anything else that made it must be whole.
TEST_F(SqliteSettingsStoreTest, AKilledProcessLosesNothingItWasToldWasStored) {
    const int reportsBeforeKill[] = {1, 60, 700};
    for (int round = 0; round < static_cast<int>(std::size(reportsBeforeKill)); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // All rounds share one file, so each has its own key prefix, such as "r0 k5" and "r0 s5";
        // a value from an earlier round cannot stand in for one lost in this round.
        const std::string prefix = "r" + std::to_string(round) + " ";
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            CapturingLog childLog;
            auto store = OpenSqliteSettingsStore(m_file, childLog);
            // The bound lies far beyond the largest report count of 700, so the child is expected
            // to be still writing when the kill arrives.
            for (int32_t i = 0; i < 10000000; ++i) {
                store->SetInt(prefix + "k" + std::to_string(i), i);
                store->SetString(prefix + "s" + std::to_string(i), "value " + std::to_string(i));
                // The report goes out only after both sets have returned, so an index in the pipe
                // is a claim that the pair is stored.
                if (write(fds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) {
                    _exit(3);
                }
            }
            // _exit ends the child on the spot. Returning would carry on in its copy of the test
            // runner and destroy its copy of the fixture, deleting the folder the parent still
            // uses.
            _exit(0);
        }
        // The parent must drop its copy of the write end, or read would never see the end of the
        // pipe after the child dies.
        close(fds[1]);

        std::set<int32_t> reported;
        std::string pending;
        bool killed = false;
        char buffer[4096];
        ssize_t got = 0;
        // Reading goes on after the kill until the pipe is empty, because reports already sent
        // count as promises too.
        while ((got = read(fds[0], buffer, sizeof buffer)) > 0) {
            pending.append(buffer, static_cast<size_t>(got));
            // A read may end in the middle of an index. After 6 bytes, one index is taken and 2
            // bytes wait in pending for the next read.
            while (pending.size() >= sizeof(int32_t)) {
                int32_t index = 0;
                std::memcpy(&index, pending.data(), sizeof index);
                pending.erase(0, sizeof index);
                reported.insert(index);
            }
            if (!killed && static_cast<int>(reported.size()) >= reportsBeforeKill[round]) {
                kill(child, SIGKILL);
                killed = true;
            }
        }
        close(fds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Death by SIGKILL proves that the child was stopped in mid-stream and had not left
        // through one of its own exits.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "child ended with status " << status;

        auto store = Open();
        for (const int32_t i : reported) {
            ASSERT_EQ(store->GetInt(prefix + "k" + std::to_string(i)), i);
            ASSERT_EQ(store->GetString(prefix + "s" + std::to_string(i)), "value " + std::to_string(i));
        }
        for (const SettingEntry& entry : store->Entries()) {
            // rfind with position 0 can only match at the start, so this skips keys that do not
            // begin with this round's prefix.
            if (entry.key.rfind(prefix, 0) != 0) {
                continue;
            }
            const std::string rest = entry.key.substr(prefix.size());
            const std::string number = rest.substr(1);
            // The number in the key tells what the value must be: "k12" holds 12 and "s12" holds
            // "value 12". Unreported entries are checked too, but a "k" without its "s" is
            // allowed, since the kill may fall between the two sets.
            if (rest[0] == 'k') {
                EXPECT_EQ(entry.type, SettingType::Integer);
                EXPECT_EQ(std::to_string(entry.integer), number);
            } else {
                EXPECT_EQ(entry.type, SettingType::Text);
                EXPECT_EQ(entry.text, "value " + number);
            }
        }
        EXPECT_FALSE(HasWarningOrError(m_log)) << m_log.Lines().front().text;
    }
}

} // namespace
} // namespace platform
