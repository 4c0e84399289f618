// The house ads on the real game screen, driven as a player and a script would: the banner's
// strip, the full-screen ads' timers and input, and the reward reaching the board's balance.
#include "board/grid_manager.h"
#include "library/puzzle_library.h"
#include "platform/house_ad_network.h"
#include "platform/widgets.h"
#include "puzzle/settings_keys.h"
#include "scenario/scenario_runner.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace {

class HouseAdsTest : public ::testing::Test {
protected:
    void SetUp() override { library::PuzzleLibrary::coinsGame = library::PuzzleLibrary::STARTING_COINS; }

    void Open(int width = 1080, int height = 1920) {
        Run("screen " + std::to_string(width) + " " + std::to_string(height));
        Run("puzzle " + std::string(TTS_FIXTURES_DIR) + "/rumah5.xml");
        // The house network's loads take a few frames.
        Run("frames 10");
    }
    void Run(const std::string& line) { ASSERT_TRUE(runner->RunLine(line, 1)) << errors.str(); }
    bool TryTap(const std::string& name) {
        std::string why;
        return runner->Tap(name, why);
    }
    platform::ShownAd Shown() const { return runner->App().Ads()->Shown(); }
    platform::Application::ScreenRect Rect(const std::string& name) {
        platform::GameObject* object = scenario::FindShown(runner->App(), name);
        EXPECT_NE(object, nullptr) << name;
        return object != nullptr ? runner->App().ScreenRectOf(*object) : platform::Application::ScreenRect{};
    }
    int32_t StoredCoins() const { return store->GetInt(puzzle::KEY_OPEN); }

    std::unique_ptr<platform::SettingsStore> store = platform::MakeMemorySettingsStore();
    std::ostringstream out;
    std::ostringstream errors;
    std::unique_ptr<scenario::ScenarioRunner> runner = std::make_unique<scenario::ScenarioRunner>(*store, out, errors);
};

TEST_F(HouseAdsTest, TheBannerTakesItsOwnStripBelowTheKeyboardAndTheBoardAtEveryScreenSize) {
    struct Size {
        int width;
        int height;
    };
    for (const Size& size : {Size{1080, 1920}, Size{1080, 2340}, Size{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Open(size.width, size.height);
        ASSERT_EQ(Shown(), platform::ShownAd::Banner);
        const auto banner = Rect("AdBanner");
        EXPECT_FLOAT_EQ(banner.bottom, static_cast<float>(size.height));
        // A strip: room for a thumb's close and action, a sixth of a phone held sideways at most.
        EXPECT_GE(banner.top, static_cast<float>(size.height) * 5 / 6 - 0.5f);
        EXPECT_LE(Rect("KeyboardPanel").bottom, banner.top);
        EXPECT_LE(Rect("ClearButton").bottom, banner.top);
        EXPECT_LE(Rect("PlayToolbar").bottom, banner.top);
        // The board keeps its band: under the top bar, clear of the strip, and above the toolbar
        // (or beside it, where the controls stand in a column on a landscape screen).
        EXPECT_LE(Rect("TopBar").bottom, Rect("1-1").top + 0.5f);
        EXPECT_LE(Rect("5-5").bottom, banner.top + 0.5f);
        EXPECT_TRUE(Rect("5-5").bottom <= Rect("PlayToolbar").top + 0.5f ||
                    Rect("5-5").right <= Rect("PlayToolbar").left + 0.5f);
        // Every key and button still takes its tap.
        for (const char* name : {"KeyZ", "KeyM", "ClearButton", "AcrossToggle", "5-1", "CheckButton"}) {
            EXPECT_TRUE(TryTap(name)) << name;
        }
    }
}

TEST_F(HouseAdsTest, HiddenAdsTakeNoTapAndAShownOneTakesEveryTap) {
    Open();
    // The full-screen panels exist but are hidden: the game's keys take their taps.
    EXPECT_EQ(scenario::FindShown(runner->App(), "AdInterstitial"), nullptr);
    ASSERT_TRUE(TryTap("KeyQ"));
    board::GridManager::Instance->ShowInterstitialAdmob();
    Run("frames 1");
    ASSERT_EQ(Shown(), platform::ShownAd::Interstitial);
    const std::string before = board::GridManager::Instance->selectedCell->inputValue;
    for (const char* name : {"KeyA", "ClearButton", "1-1", "OptionsButton"}) {
        EXPECT_FALSE(TryTap(name)) << name << " is under the interstitial";
    }
    EXPECT_EQ(board::GridManager::Instance->selectedCell->inputValue, before);
}

TEST_F(HouseAdsTest, TheInterstitialClosesOnlyAfterThreeSecondsAndComesOnce) {
    Open();
    board::GridManager::Instance->ShowInterstitialAdmob();
    Run("wait 1");
    ASSERT_TRUE(TryTap("AdCloseButton"));
    EXPECT_EQ(Shown(), platform::ShownAd::Interstitial);
    Run("wait 2.1");
    ASSERT_TRUE(TryTap("AdCloseButton"));
    EXPECT_EQ(Shown(), platform::ShownAd::Banner);
    board::GridManager::Instance->ShowInterstitialAdmob();
    Run("wait 1");
    EXPECT_EQ(Shown(), platform::ShownAd::Banner);
}

TEST_F(HouseAdsTest, TheVideoPaysWhenItsCountdownEndsAndNothingWhenClosedEarly) {
    store->SetInt(puzzle::KEY_OPEN, 30);
    Open();
    board::GridManager::Instance->RewardVideo();
    Run("wait 14");
    EXPECT_EQ(StoredCoins(), 30);
    Run("wait 1.1");
    EXPECT_EQ(StoredCoins(), 50);
    // Paid once, however long it stays on show.
    Run("wait 5");
    EXPECT_EQ(StoredCoins(), 50);
    ASSERT_TRUE(TryTap("AdCloseButton"));
    EXPECT_EQ(Shown(), platform::ShownAd::Banner);
    EXPECT_EQ(StoredCoins(), 50);

    // A second run of the game: its video closed early pays nothing.
    runner.reset();
    library::PuzzleLibrary::coinsGame = library::PuzzleLibrary::STARTING_COINS;
    runner = std::make_unique<scenario::ScenarioRunner>(*store, out, errors);
    Open();
    board::GridManager::Instance->RewardVideo();
    Run("wait 10");
    ASSERT_TRUE(TryTap("AdCloseButton"));
    Run("wait 10");
    EXPECT_EQ(StoredCoins(), 50);
    EXPECT_EQ(Shown(), platform::ShownAd::Banner);
}

TEST_F(HouseAdsTest, ARewardOnTheGameScreenReachesTheBoardSoTheNextHintKeepsIt) {
    store->SetInt(puzzle::KEY_OPEN, 30);
    Open();
    Run("tap OptionsButton");
    Run("tap WatchVideoButton");
    Run("ads reward");
    board::GridManager& grid = *board::GridManager::Instance;
    EXPECT_EQ(grid.keyOpen, 50);
    EXPECT_EQ(grid.keyOpenText->text(), "50");
    Run("tap OptionsCloseButton");
    Run("tap HintButton");
    Run("tap HintLetterButton");
    EXPECT_EQ(StoredCoins(), 47) << "the letter hint is charged on the paid balance";
    EXPECT_EQ(grid.keyOpenText->text(), "47");
}

TEST_F(HouseAdsTest, WithNoFillNothingShowsAndTheStripStaysTheGames) {
    Run("ads fill off");
    Open();
    EXPECT_EQ(Shown(), platform::ShownAd::None);
    EXPECT_EQ(runner->App().BottomInset(), 0.0f);
    board::GridManager::Instance->ShowInterstitialAdmob();
    board::GridManager::Instance->RewardVideo();
    Run("frames 1");
    EXPECT_EQ(Shown(), platform::ShownAd::None);
    std::string why;
    EXPECT_FALSE(runner->RunLine("ads reward", 1));
    EXPECT_TRUE(TryTap("KeyA"));
    // The menu's video button says no video is ready, until the menu opens anew.
    Run("tap OptionsButton");
    Run("tap WatchVideoButton");
    board::GridManager& grid = *board::GridManager::Instance;
    EXPECT_EQ(grid.watchVideoLabel->text(), "Video belum tersedia");
    Run("tap OptionsCloseButton");
    Run("tap OptionsButton");
    EXPECT_EQ(grid.watchVideoLabel->text(), "Tonton Video (+20 koin)");
}

TEST_F(HouseAdsTest, ClosingTheBannerGivesTheGameItsStripBack) {
    Open();
    const float keyboardBottom = Rect("KeyboardPanel").bottom;
    ASSERT_GT(runner->App().BottomInset(), 0.0f);
    ASSERT_TRUE(TryTap("AdCloseButton"));
    EXPECT_EQ(Shown(), platform::ShownAd::None);
    EXPECT_EQ(runner->App().BottomInset(), 0.0f);
    EXPECT_GT(Rect("KeyboardPanel").bottom, keyboardBottom);
}

} // namespace

namespace {

TEST_F(HouseAdsTest, AnAdsActionOpensWhatItAdvertisesInTheLibrary) {
    // The first banner advertises the deluxe collection: from the game screen its button leads
    // to the library's deluxe view.
    Open();
    ASSERT_EQ(Shown(), platform::ShownAd::Banner);
    ASSERT_TRUE(TryTap("AdAction"));
    Run("frames 2");
    EXPECT_EQ(runner->App().CurrentScreen(), "library");
    ASSERT_NE(library::PuzzleLibrary::Instance, nullptr);
    EXPECT_EQ(library::PuzzleLibrary::Instance->CurrentView(), library::PuzzleLibrary::View::Deluxe);

    // The interstitial advertises the stacks: its button waits for the ad's own close delay,
    // then closes it and opens the stack, on the library on show.
    Run("load library");
    Run("frames 2");
    ASSERT_TRUE(runner->App().Ads() != nullptr);
    library::PuzzleLibrary::Instance->MenuUnlockLevel(true);
    ASSERT_EQ(Shown(), platform::ShownAd::Interstitial);
    ASSERT_TRUE(TryTap("AdAction"));
    EXPECT_EQ(Shown(), platform::ShownAd::Interstitial);
    Run("wait 3.1");
    ASSERT_TRUE(TryTap("AdAction"));
    EXPECT_NE(Shown(), platform::ShownAd::Interstitial);
    EXPECT_EQ(library::PuzzleLibrary::Instance->CurrentView(), library::PuzzleLibrary::View::Stack);

    // The rewarded video has no action button beside its countdown.
    Run("frames 30");
    runner->App().Ads()->RewardBasedVideo().Show();
    ASSERT_EQ(Shown(), platform::ShownAd::RewardedVideo);
    EXPECT_FALSE(TryTap("AdAction"));
}

} // namespace
