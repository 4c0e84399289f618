// The ad manager on the scriptable network: what it asks of the network at start, what showing
// and closing do, what a reward pays, and what a second manager does.
#include "ads/ad_manager.h"
#include "library/puzzle_library.h"
#include "platform/application.h"
#include "platform/log.h"
#include "platform/scripted_ad_network.h"
#include "platform/settings_store.h"
#include "puzzle/settings_keys.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using platform::AdFormat;

// The format's numeric value picks its slot in the three-element `loads` record, so both must keep
// the same order.
size_t Index(AdFormat format) { return static_cast<size_t>(format); }

// Gives each test its own log, store, network and app. Tests that loop over cases build a further
// network and app per case, because the records only grow and a count of 1 would otherwise include
// the case before.
class AdManagerTest : public ::testing::Test {
protected:
    // The coin count is a static, so it survives from one test to the next unless it is put back
    // here.
    void SetUp() override { library::PuzzleLibrary::coinsGame = library::PuzzleLibrary::STARTING_COINS; }

    // An app with the network in it (unless `withNetwork` is false) and one started ad manager.
    ads::AdManager& Start(bool testMode = false, std::string appId = "ca-app-pub-1111~2222",
                          bool withNetwork = true) {
        // The network goes in before the manager is added and before the first frame, so the
        // manager finds it when it starts. Without it the fixture's network still exists, but
        // nothing reaches it.
        if (withNetwork) {
            app->SetAdNetwork(&network);
        }
        ads::AdManager& manager = AddManager(testMode, std::move(appId));
        // A frame of zero length lets the manager start and send its first requests without any
        // time passing.
        app->Frame(0);
        return manager;
    }

    ads::AdManager& AddManager(bool testMode = false, std::string appId = "ca-app-pub-1111~2222") {
        // Each call makes another root, so calling this after Start gives a second manager beside
        // the first.
        platform::GameObject& root = app->CreateRoot("AdManager");
        // The lambda holds `testMode` and `appId` by reference, so it must not be kept beyond this
        // call.
        return root.AddConfiguredComponent<ads::AdManager>([&](ads::AdManager& m) {
            m.enableTestMode = testMode;
            m.appID = appId;
            m.bannerID = "banner-unit";
            m.interstitialID = "interstitial-unit";
            m.rewardedVideoAdsID = "rewarded-unit";
        });
    }

    int Logged(const std::string& text) const {
        int count = 0;
        for (const auto& line : log.Lines()) {
            count += line.text.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    platform::CapturingLog log;
    std::unique_ptr<platform::SettingsStore> store = platform::MakeMemorySettingsStore();
    // The network outlives the app, as a phone's SDK outlives the game's objects.
    platform::ScriptedAdNetwork network{log};
    // Declared last, so it is destroyed first: it refers to the store, the log and the network
    // above.
    std::unique_ptr<platform::Application> app =
        std::make_unique<platform::Application>(platform::Services{*store, log, {}});
};

// Runs the same setup twice, changing only the test mode: the three unit ids must switch, while
// the application id stays the configured one.
TEST_F(AdManagerTest, StartRequestsEachAdOnceWithTheConfiguredOrTestIdsAndShowsTheBanner) {
    struct Case {
        bool testMode;
        const char* banner;
        const char* interstitial;
        const char* rewarded;
    };
    for (const Case& c : {Case{false, "banner-unit", "interstitial-unit", "rewarded-unit"},
                          Case{true, "ca-app-pub-3940256099942544/6300978111",
                               "ca-app-pub-3940256099942544/1033173712", "ca-app-pub-3940256099942544/5224354917"}}) {
        SCOPED_TRACE(c.testMode ? "test mode" : "production ids");
        platform::ScriptedAdNetwork fresh{log};
        auto freshApp = std::make_unique<platform::Application>(platform::Services{*store, log, {}});
        freshApp->SetAdNetwork(&fresh);
        freshApp->CreateRoot("AdManager").AddConfiguredComponent<ads::AdManager>([&](ads::AdManager& m) {
            m.enableTestMode = c.testMode;
            m.appID = "ca-app-pub-1111~2222";
            m.bannerID = "banner-unit";
            m.interstitialID = "interstitial-unit";
            m.rewardedVideoAdsID = "rewarded-unit";
        });
        freshApp->Frame(0);
        const auto& calls = fresh.Record();
        EXPECT_EQ(calls.initializedWith, std::vector<std::string>{"ca-app-pub-1111~2222"});
        EXPECT_EQ(calls.bannerUnitIds, std::vector<std::string>{c.banner});
        EXPECT_EQ(calls.interstitialUnitIds, std::vector<std::string>{c.interstitial});
        EXPECT_EQ(calls.rewardedUnitIds, std::vector<std::string>{c.rewarded});
        // One load for each format, so the zero-length first frame is enough to send every
        // request, and none is sent twice.
        EXPECT_EQ(calls.loads, (std::array<int, 3>{1, 1, 1}));
        EXPECT_TRUE(calls.requestsDefault);
        EXPECT_EQ(calls.bannerSize, platform::AdSize::Banner());
        EXPECT_EQ(calls.bannerPosition, platform::AdPosition::Bottom);
        EXPECT_EQ(fresh.Shown(), platform::ShownAd::Banner);
    }
}

TEST_F(AdManagerTest, ASpentAdIsAskedForAgainAndAnUnfilledOneBacksOff) {
    ads::AdManager& manager = Start();
    // Plays time at 60 frames a second, so 0.5 becomes 30 frames and 40 becomes 2400.
    auto frames = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            app->Frame(1.0f / 60);
        }
    };
    frames(0.5);
    // One video after another: each closed video brings the next.
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(manager.IsRewardedVideoLoaded());
        manager.ShowRewardedVideoAdAdmob();
        // Odd rounds watch the video to its reward and even ones close it early, since either
        // ending has to bring the next request.
        ASSERT_TRUE(round % 2 == 1 ? network.PayOutRewardedVideo() : network.CloseShownAd());
        frames(0.5);
    }
    EXPECT_TRUE(manager.IsRewardedVideoLoaded());
    // One load from the start and one after each of the three rounds make 4.
    EXPECT_EQ(network.Record().loads[Index(AdFormat::RewardedVideo)], 4);

    // The interstitial: shown once, asked for again, shown again.
    manager.ShowInterstitialAdmob();
    ASSERT_TRUE(network.CloseShownAd());
    frames(0.5);
    manager.ShowInterstitialAdmob();
    EXPECT_EQ(network.Shown(), platform::ShownAd::Interstitial);
    ASSERT_TRUE(network.CloseShownAd());

    // With no fill the requests come at 0, 5, 15 and 35 seconds, not every frame.
    network.SetFillAll(false);
    // Read after the interstitial closed but before another frame runs, so the request for its
    // successor falls in the difference. The waits grow 5, 10, 20, which puts four requests inside
    // the 40 seconds.
    const int before = network.Record().loads[Index(AdFormat::Interstitial)];
    frames(40);
    EXPECT_EQ(network.Record().loads[Index(AdFormat::Interstitial)] - before, 4);
    EXPECT_FALSE(manager.IsInterstitialLoaded());
    network.SetFillAll(true);
    // Long enough for the next retry: if the wait doubles again to 40 seconds, it comes at 75,
    // which is 35 seconds into these 90.
    frames(90);
    EXPECT_TRUE(manager.IsInterstitialLoaded());
}

TEST_F(AdManagerTest, TheInterstitialAfterASolveShowsOnceInThreeCompletions) {
    ads::AdManager& manager = Start();
    std::vector<int> shownAt;
    // Seven completions cover two whole rounds of three and one more, so the count is seen to
    // begin again after each show.
    for (int completion = 1; completion <= 7; ++completion) {
        manager.ShowInterstitialAfterCompletion();
        if (network.Shown() == platform::ShownAd::Interstitial) {
            shownAt.push_back(completion);
            // Left open, the ad would still be reported as shown at the next completion and be
            // counted again.
            ASSERT_TRUE(network.CloseShownAd());
        }
        // Half a second lets a new interstitial load. Otherwise a missing ad could be mistaken for
        // the cap at completion 6.
        for (int i = 0; i < 30; ++i) {
            app->Frame(1.0f / 60);
        }
    }
    EXPECT_EQ(shownAt, (std::vector<int>{3, 6}));
    // The unlock menu's paid interstitial is not capped.
    manager.ShowInterstitialAdmob();
    EXPECT_EQ(network.Shown(), platform::ShownAd::Interstitial);
}

TEST_F(AdManagerTest, AWatchedVideoPaysTwentyCoinsWhateverItsRewardSays) {
    for (double amount : {0.0, 1.0, 10.0, 500.0, -3.0}) {
        SCOPED_TRACE(amount);
        platform::ScriptedAdNetwork fresh{log};
        auto freshApp = std::make_unique<platform::Application>(platform::Services{*store, log, {}});
        freshApp->SetAdNetwork(&fresh);
        auto& manager = freshApp->CreateRoot("AdManager").AddComponent<ads::AdManager>();
        // These are set after the component is added but before the first frame, which is when the
        // manager makes its requests.
        manager.appID = "app";
        manager.rewardedVideoAdsID = "video";
        freshApp->Frame(0);
        // The store is shared by all rounds, so the balance climbs: an absent key counts as 50,
        // then 70, 90, 110, 130, and 150 at the end.
        const int32_t before = store->HasKey(puzzle::KEY_OPEN) ? store->GetInt(puzzle::KEY_OPEN) : 50;
        manager.ShowRewardedVideoAdAdmob();
        ASSERT_TRUE(fresh.PayOutRewardedVideo({"coins", amount}));
        EXPECT_EQ(store->GetInt(puzzle::KEY_OPEN), before + 20);
        // The balance is held twice, in the store and in this static, and a reward has to move
        // both.
        EXPECT_EQ(library::PuzzleLibrary::coinsGame, before + 20);
        EXPECT_EQ(fresh.Shown(), platform::ShownAd::None);
        // The video was the one asked for at start; it is spent now.
        EXPECT_FALSE(fresh.RewardBasedVideo().IsLoaded());
    }
}

TEST_F(AdManagerTest, ClosingTheVideoEarlyPaysNothing) {
    // A balance other than the starting one shows that closing early neither pays nor resets it.
    store->SetInt(puzzle::KEY_OPEN, 30);
    ads::AdManager& manager = Start();
    manager.ShowRewardedVideoAdAdmob();
    EXPECT_EQ(network.Shown(), platform::ShownAd::RewardedVideo);
    ASSERT_TRUE(network.CloseShownAd());
    EXPECT_EQ(store->GetInt(puzzle::KEY_OPEN), 30);
    EXPECT_EQ(network.Shown(), platform::ShownAd::Banner);
    // Nothing left to show, nothing asked for again.
    manager.ShowRewardedVideoAdAdmob();
    EXPECT_EQ(network.Shown(), platform::ShownAd::Banner);
    // Still the load from the start: no frame has run since the video closed, and the next request
    // needs one.
    EXPECT_EQ(network.Record().loads[Index(AdFormat::RewardedVideo)], 1);
}

TEST_F(AdManagerTest, ADuplicateTakesTheInstanceMakesNoAdAndGoes) {
    ads::AdManager& owner = Start();
    // No frame follows, so the duplicate can be examined between its creation and its removal.
    ads::AdManager& duplicate = AddManager();
    EXPECT_EQ(ads::AdManager::instance, &duplicate);
    EXPECT_TRUE(duplicate.IsDuplicate());
    EXPECT_TRUE(duplicate.gameObject().IsDestroyPending());
    // While it lasts, the game's show requests reach the ads the owner made.
    ads::AdManager::instance->ShowInterstitialAdmob();
    EXPECT_EQ(network.Shown(), platform::ShownAd::Interstitial);
    // The interstitial on screen is therefore the owner's; the duplicate only passed the request
    // on.
    EXPECT_EQ(duplicate.interstitial, nullptr);
    // The pending destruction is carried out in this frame, and the instance goes back to the
    // owner.
    app->Frame(1.0f / 60);
    EXPECT_EQ(ads::AdManager::instance, &owner);
    EXPECT_EQ(network.Record().initializedWith.size(), 1u);
    EXPECT_EQ(network.Record().loads, (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(network.Record().bannerUnitIds.size(), 1u);
}

// The two cases fail at different points, one when an ad is requested and the other when the
// network starts, yet both must log per request and show nothing.
TEST_F(AdManagerTest, FailuresAreLoggedOncePerRequestAndShowsThenDoNothing) {
    struct Case {
        const char* name;
        bool fills;
        std::string appId;
        const char* logged;
    };
    for (const Case& c : {Case{"no fill", false, "app", "(no fill)"},
                          Case{"no application id", true, "", "the network did not start"}}) {
        SCOPED_TRACE(c.name);
        // A log for each case keeps the count below to that case. It comes before the network and
        // the app because both refer to it.
        platform::CapturingLog failures;
        platform::ScriptedAdNetwork fresh{failures};
        fresh.SetFillAll(c.fills);
        auto freshApp = std::make_unique<platform::Application>(platform::Services{*store, failures, {}});
        freshApp->SetAdNetwork(&fresh);
        auto& manager = freshApp->CreateRoot("AdManager").AddConfiguredComponent<ads::AdManager>(
            [&](ads::AdManager& m) {
                m.appID = c.appId;
                m.enableTestMode = true;
            });
        freshApp->Frame(0);
        manager.ShowInterstitialAdmob();
        manager.ShowRewardedVideoAdAdmob();
        // A second frame would reveal a failure logged again every frame. The first retry after no
        // fill is 5 seconds away, so it adds no line here.
        freshApp->Frame(1.0f / 60);
        EXPECT_EQ(fresh.Shown(), platform::ShownAd::None);
        int failed = 0;
        for (const auto& line : failures.Lines()) {
            failed += line.text.find(c.logged) != std::string::npos ? 1 : 0;
            EXPECT_EQ(line.text.find("succesfully"), std::string::npos) << line.text;
        }
        EXPECT_EQ(failed, 3) << "one line for each of the three requests";
    }
}

TEST_F(AdManagerTest, WithoutANetworkEveryAdIsNotLoadedAndShowsDoNothing) {
    ads::AdManager& manager = Start(false, "app", false);
    manager.ShowBannerAdmob();
    manager.ShowInterstitialAdmob();
    manager.ShowRewardedVideoAdAdmob();
    manager.DestroyBannerAdmob();
    EXPECT_EQ(manager.interstitial, nullptr);
    EXPECT_EQ(manager.rewardVideoAd, nullptr);
    EXPECT_FALSE(log.Contains(platform::LogLevel::Error, ""));
    // The fixture's network was never handed to the app, so even the start leaves no trace in its
    // record.
    EXPECT_TRUE(network.Record().initializedWith.empty());
}

TEST_F(AdManagerTest, DestroyingTheBannerGivesItsStripBackAndNoNewBannerComes) {
    ads::AdManager& manager = Start();
    EXPECT_TRUE(network.BannerShown());
    manager.DestroyBannerAdmob();
    // Asking for the banner after it was destroyed must neither show it nor load another, so the
    // count stays at the one from the start.
    manager.ShowBannerAdmob();
    EXPECT_FALSE(network.BannerShown());
    EXPECT_EQ(network.Record().loads[Index(AdFormat::Banner)], 1);
}

} // namespace
