// Coins in the library: the label and the coin check at opening, unlocking with coins or the ads
// button, the rewarded-video grant on any screen, and the menus.
#include "library_fixture.h"

#include "platform/widgets.h"

namespace {

using library::PuzzleLibrary;
using library_test::LibraryFixture;

// Without a balance the coins key stays absent, which is not the same as a stored 0: the game then
// starts from its own 50. The level is written in either case.
std::unique_ptr<platform::SettingsStore> Store(std::optional<int> balance, int level = 1) {
    auto store = platform::MakeMemorySettingsStore();
    if (balance) {
        store->SetInt("keyOpen", *balance);
    }
    store->SetInt("levelReached", level);
    return store;
}

TEST(Coins, ANewPlayerSeesFiftyAndLevelOneIsStored) {
    LibraryFixture game(platform::MakeMemorySettingsStore());
    game.OpenLibrary();
    EXPECT_EQ(game.Library().coinsText->text(), "50");
    EXPECT_EQ(game.store->GetInt("levelReached"), 1);
    // The 50 on the label is a default: opening the library stores the level but not the balance.
    EXPECT_FALSE(game.store->HasKey("keyOpen"));
    EXPECT_TRUE(game.Library().buttonCoin->interactable);
}

TEST(Coins, AStoredLevelBelowOneReadsAsOne) {
    // The last value is the smallest int, written as a subtraction because 2147483648 does not fit
    // an int before the minus is applied.
    for (const int stored : {0, -1, -2147483647 - 1}) {
        LibraryFixture game(Store(20, stored));
        game.Run("tap PlayButton\ntap mag-Pertama\ntap TTS-1");
        EXPECT_EQ(game.store->GetInt("levelReached"), 1) << stored;
        EXPECT_EQ(game.App().CurrentScreen(), "InGame1") << stored;
    }
}

// Two limits meet here: the button is on above 4 coins, but an unlock costs 8. So 4 leaves it off,
// 7 lets the tap through and only logs a refusal, and 8 pays and leaves 0.
TEST(Coins, TheCoinsButtonFollowsTheBalanceAtOpening) {
    for (const int balance : {4, 7, 8}) {
        LibraryFixture game(Store(balance, 2));
        // With level 2 stored, TTS-3 is the first locked tile; it is Tile(2), as tiles count from
        // 0 and their names from 1.
        game.Run("tap PlayButton\ntap mag-Pertama\ntap TTS-3");
        ASSERT_TRUE(game.Shown("UnlockMenu")) << balance;
        EXPECT_EQ(game.Library().buttonCoin->interactable, balance > 4) << balance;
        game.Run("tap UnlockWithCoinsButton");
        if (balance == 7) {
            EXPECT_TRUE(game.Logged(platform::LogLevel::Info, "Coint anda tidak mencukupi"));
        }
        const bool unlocked = balance == 8;
        EXPECT_EQ(game.store->GetInt("keyOpen"), unlocked ? 0 : balance) << balance;
        EXPECT_EQ(game.store->GetInt("levelReached"), unlocked ? 3 : 2) << balance;
        EXPECT_EQ(game.Tile(2).LockShown(), !unlocked) << balance;
        EXPECT_EQ(game.Shown("UnlockMenu"), !unlocked) << balance;
        if (unlocked) {
            EXPECT_EQ(game.Library().coinsText->text(), "0");
            EXPECT_FALSE(game.Library().buttonCoin->interactable);
            EXPECT_TRUE(game.Logged(platform::LogLevel::Info, "Buka dengan Coin"));
            // A video's coins open the coins button again, on the menu on show.
            game.Run("tap TTS-4");
            ASSERT_TRUE(game.Shown("UnlockMenu"));
            // The grant adds 20 to the 0 left, and the next unlock takes 8, which gives the 12
            // checked below. The button must come on without the menu being opened again.
            PuzzleLibrary::GetCoinAds(*game.store);
            EXPECT_TRUE(game.Library().buttonCoin->interactable);
            game.Run("tap UnlockWithCoinsButton");
            EXPECT_EQ(game.store->GetInt("levelReached"), 4);
            EXPECT_EQ(game.store->GetInt("keyOpen"), 12);
            game.Run("tap TTS-3");
            EXPECT_EQ(game.App().CurrentScreen(), "InGame1");
        }
    }
}

// No balance is stored, so a coins key that appears after the unlock would show that the ads way
// had touched the coins.
TEST(Coins, TheAdsButtonUnlocksWithoutTakingCoins) {
    LibraryFixture game(Store(std::nullopt, 1));
    game.Run("tap PlayButton\ntap mag-Pertama\ntap TTS-2\ntap UnlockWithAdsButton");
    EXPECT_FALSE(game.store->HasKey("keyOpen"));
    EXPECT_EQ(PuzzleLibrary::coinsGame, 50);
    EXPECT_EQ(game.store->GetInt("levelReached"), 2);
    EXPECT_FALSE(game.Tile(1).isDeluxe);
    EXPECT_TRUE(game.Logged(platform::LogLevel::Info, "Buka dengan Ads"));
    // The ad that pays for it: the interstitial loaded at start, once.
    EXPECT_EQ(game.App().Ads()->Shown(), platform::ShownAd::Interstitial);
    // The one interstitial is spent by now, and the second unlock still raises the level to 3: the
    // unlock does not depend on an ad being ready.
    game.Run("ads close\ntap TTS-3\ntap UnlockWithAdsButton");
    EXPECT_EQ(game.store->GetInt("levelReached"), 3);
    EXPECT_EQ(game.App().Ads()->Shown(), platform::ShownAd::Banner);
}

// Calls the unlock directly, with no magazine loaded, so it must not reach for a tile to open.
TEST(Coins, AnUnlockWithNoListOnShowStillRaisesTheLevel) {
    LibraryFixture game(Store(20, 4));
    game.OpenLibrary();
    game.Loader().puzzleToLoad = 12;
    // False chooses payment in coins: 20 less 8 leaves 12. The level rises by one from 4 to 5 and
    // does not jump to the puzzle's index; the 12 in buttonNumber is that index, not the balance.
    game.Library().MenuUnlockLevel(false);
    EXPECT_EQ(game.store->GetInt("levelReached"), 5);
    EXPECT_EQ(game.store->GetInt("keyOpen"), 12);
    EXPECT_EQ(game.Library().buttonNumber, 12);
}

TEST(Coins, ARewardedVideoPaysTwentyOnAnyScreenAndTheLibraryShowsIt) {
    LibraryFixture game(Store(30));
    game.Run("puzzle " + (game.folder / "first.xml").string() + " 0");
    // The grant is static and takes the store, so it works while a puzzle is on screen and no
    // library is there to show it: 30 becomes 50 in the store.
    PuzzleLibrary::GetCoinAds(*game.store);
    EXPECT_EQ(game.store->GetInt("keyOpen"), 50);
    game.Run("load library\ntap AddCoinsButton");
    EXPECT_EQ(game.Library().coinsText->text(), "50");
    EXPECT_TRUE(game.Shown("AddCoinsMenu"));
    // With the library open the same call also has to refresh the label and close the menu,
    // without a reload.
    PuzzleLibrary::GetCoinAds(*game.store);
    EXPECT_EQ(game.Library().coinsText->text(), "70");
    EXPECT_FALSE(game.Shown("AddCoinsMenu"));
}

TEST(Coins, TheWatchVideoButtonSaysWhenNoVideoCanBeShown) {
    LibraryFixture game(Store(10));
    // Filling is switched off before the library opens, so the tap finds no video and must answer
    // with a message, leave the 10 coins alone and keep the menu closable.
    game.Run("ads fill off\ntap PlayButton\ntap AddCoinsButton\ntap WatchVideoButton");
    EXPECT_EQ(game.App().Ads()->Shown(), platform::ShownAd::None);
    EXPECT_EQ(game.store->GetInt("keyOpen"), 10);
    EXPECT_TRUE(game.Shown("LockMessage"));
    game.Run("tap AddCoinsCloseButton");
    EXPECT_FALSE(game.Shown("AddCoinsMenu"));
}

TEST(Coins, TheWatchVideoButtonPlaysOneVideoAfterAnother) {
    LibraryFixture game(Store(10));
    game.Run("tap PlayButton\ntap AddCoinsButton\ntap WatchVideoButton");
    ASSERT_EQ(game.App().Ads()->Shown(), platform::ShownAd::RewardedVideo);
    EXPECT_FALSE(game.Shown("LockMessage"));
    game.Run("ads reward");
    // Each video pays 20 once: 10 becomes 30 here and 30 becomes 50 after the second one.
    EXPECT_EQ(game.store->GetInt("keyOpen"), 30);
    EXPECT_EQ(game.Library().coinsText->text(), "30");
    EXPECT_FALSE(game.Shown("AddCoinsMenu"));
    // A spent video is followed by the next one: a second video pays too.
    game.Run("wait 0.5\ntap AddCoinsButton\ntap WatchVideoButton");
    ASSERT_EQ(game.App().Ads()->Shown(), platform::ShownAd::RewardedVideo);
    game.Run("ads reward");
    EXPECT_EQ(game.store->GetInt("keyOpen"), 50);
    EXPECT_EQ(game.Library().coinsText->text(), "50");
}

} // namespace
