// The player's coins, level and completions: one room, read from the store, every change in its step.
#include "platform/settings_store.h"
#include "progress/player_progress.h"
#include "puzzle/settings_keys.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <vector>

namespace {

using progress::CoinChange;
using progress::PlayerProgress;

class PlayerProgressTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerProgress::runCoins = progress::STARTING_COINS; }
    void TearDown() override { PlayerProgress::runCoins = progress::STARTING_COINS; }

    std::unique_ptr<platform::SettingsStore> store = platform::MakeMemorySettingsStore();
};

TEST_F(PlayerProgressTest, CoinsChangeTheStoredBalanceAndSaturate) {
    PlayerProgress player(*store);
    struct Case {
        const char* what;
        std::optional<int32_t> stored;
        int32_t add;
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {"nothing stored: from the run's 50", std::nullopt, -3, 47},
        {"from the stored balance", 12, 10, 22},
        {"a charge may go below zero", 1, -8, -7},
        {"an award stops at the top", INT_MAX - 5, 10, INT_MAX},
        {"a charge stops at the bottom", INT_MIN + 2, -8, INT_MIN},
    };
    for (const Case& c : cases) {
        store->DeleteAll();
        if (c.stored) {
            store->SetInt(puzzle::KEY_OPEN, *c.stored);
        }
        EXPECT_EQ(player.Add(c.add, CoinChange::Earned), c.expected) << c.what;
        EXPECT_EQ(store->GetInt(puzzle::KEY_OPEN), c.expected) << c.what;
        EXPECT_EQ(player.Coins(), c.expected) << c.what;
    }
    // The board's and the library's changes leave the run's balance alone; only what is stored moved.
    EXPECT_EQ(PlayerProgress::runCoins, progress::STARTING_COINS);
}

TEST_F(PlayerProgressTest, ABuyIsRefusedBelowItsPriceAndRaisesTheLevelWithTheCoins) {
    PlayerProgress player(*store);
    store->SetInt(puzzle::KEY_OPEN, 7);
    store->SetInt(puzzle::KEY_LEVEL_REACHED, 3);
    const platform::Purchase refused = player.Buy(8, 1);
    EXPECT_FALSE(refused.bought);
    EXPECT_EQ(player.Coins(), 7);
    EXPECT_EQ(player.Level(), 3);

    store->SetInt(puzzle::KEY_OPEN, 8);
    const platform::Purchase bought = player.Buy(8, 1);
    EXPECT_TRUE(bought.bought);
    EXPECT_EQ(bought.balance, 0);
    EXPECT_EQ(player.Coins(), 0);
    EXPECT_EQ(player.Level(), 4);
    // A hint's price alone leaves the level as it is.
    store->SetInt(puzzle::KEY_OPEN, 10);
    EXPECT_TRUE(player.Buy(3).bought);
    EXPECT_EQ(player.Level(), 4);
    // The level only rises.
    EXPECT_EQ(player.RaiseLevelTo(2), 4);
    EXPECT_EQ(player.RaiseLevelTo(6), 6);
}

TEST_F(PlayerProgressTest, AVideoPaysIntoTheRunAndEveryWatchHearsWhy) {
    std::vector<std::pair<int32_t, CoinChange>> heard;
    PlayerProgress player(*store);
    {
        PlayerProgress::CoinWatch watch(
            [&](int32_t balance, CoinChange why) { heard.emplace_back(balance, why); });
        EXPECT_EQ(player.PayVideoReward(), 70);
        player.Add(-2, CoinChange::Spent);
        EXPECT_FALSE(player.Buy(1000).bought); // nothing changed: nothing told
    }
    player.Add(5, CoinChange::Earned); // the watch has ended
    const std::vector<std::pair<int32_t, CoinChange>> expected = {{70, CoinChange::VideoWatched},
                                                                  {68, CoinChange::Spent}};
    EXPECT_EQ(heard, expected);
    // A store emptied later goes on from the balance the video paid.
    store->DeleteAll();
    EXPECT_EQ(player.Coins(), 70);
}

TEST_F(PlayerProgressTest, AFirstCompletionCountsAWinAndMarksThePuzzle) {
    PlayerProgress player(*store);
    EXPECT_FALSE(player.HasCompletionMark("T01"));
    EXPECT_EQ(player.CountWin(), 1);
    player.MarkCompleted("T01");
    EXPECT_EQ(player.Wins(), 1);
    EXPECT_TRUE(player.IsCompleted("T01"));
    // Any other mark stops a second payment but is not shown as completed.
    store->SetInt("T02", 2);
    EXPECT_TRUE(player.HasCompletionMark("T02"));
    EXPECT_FALSE(player.IsCompleted("T02"));
}

} // namespace
