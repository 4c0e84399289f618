// Closing the window while letters wait for a full disk: the game asks before dropping them, and
// closes without a word once everything is saved.
#include "desktop/desktop_game.h"
#include "platform/store_test_files.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::store_test;

TEST(Closing, AsksBeforeDroppingWhatWaitsForAFullDiskAndNotOtherwise) {
    TempFolder folder;
    const fs::path file = folder.Path() / "store.db";
    platform::CapturingLog log;
    auto store = platform::OpenSqliteSettingsStore(file, log);
    store->SetString("T01 ** 1-1", "A");
    std::vector<size_t> asked;
    auto answer = [&](bool leave) {
        return [&asked, leave](size_t waiting) {
            asked.push_back(waiting);
            return leave;
        };
    };
    EXPECT_TRUE(desktop::MayClose(*store, answer(false))) << "everything saved: it closes";
    EXPECT_TRUE(asked.empty()) << "and asks nothing";
    {
        const FileSizeLimit full(WithSuffix(file, "-wal"));
        store->SetString("T01 ** 1-2", std::string(200000, 'z'));
        ASSERT_EQ(store->PendingWrites(), 1U);
        EXPECT_FALSE(desktop::MayClose(*store, answer(false))) << "the player chose to wait";
        EXPECT_TRUE(desktop::MayClose(*store, answer(true))) << "the player chose to leave anyway";
        EXPECT_EQ(asked, (std::vector<size_t>{1, 1}));
    }
    // Room again: the last try lands what waited, and the game closes without asking.
    asked.clear();
    EXPECT_TRUE(desktop::MayClose(*store, answer(false)));
    EXPECT_TRUE(asked.empty());
    store.reset();
    EXPECT_EQ(platform::OpenSqliteSettingsStore(file, log)->GetString("T01 ** 1-2"), std::string(200000, 'z'));
}

} // namespace
