// The on-screen notice that progress will not be kept: shown only when the store file could not
// be used, above every screen, through screen changes, until the player taps it away.
#include "platform/application.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "platform/widgets.h"
#include "scenario/scenario_runner.h"
#include "screens/store_notice.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace {

// Runs a script on the real screens and returns what it printed.
std::string Play(platform::SettingsStore& store, const std::string& script) {
    std::ostringstream out;
    std::ostringstream errors;
    scenario::ScenarioRunner runner(store, out, errors, nullptr);
    std::istringstream in(script);
    EXPECT_EQ(runner.Run(in), 0) << errors.str();
    return out.str();
}

// The lines of `dump tree` that belong to the notice, in the order printed.
std::string NoticeLines(const std::string& tree) {
    std::istringstream lines(tree);
    std::string line;
    std::string notice;
    while (std::getline(lines, line)) {
        if (line.find("StoreNotice") != std::string::npos) {
            notice += line + "\n";
        }
    }
    return notice;
}

TEST(StoreNotice, ShowsWhenTheStoreFileCouldNotBeUsedAndGoesWhenTapped) {
    auto store = platform::MakeFallbackSettingsStore("it is a folder, not a store file");
    const std::string out = Play(*store, "puzzle tests/fixtures/rumah5.xml\n"
                                         "dump tree\n"
                                         "tap StoreNoticeStrip\n"
                                         "dump tree\n");
    const std::string trees = NoticeLines(out);
    EXPECT_EQ(trees, "StoreNotice\t1\t\n"
                     "  StoreNoticeStrip\t1\tImage,FullWidth,Button\n"
                     "    StoreNoticeLabel\t1\tText\n"
                     "StoreNotice\t1\t\n"
                     "  StoreNoticeStrip\t0\tImage,FullWidth,Button\n"
                     "    StoreNoticeLabel\t1\tText\n")
        << "on the surviving root through the game screen's load, hidden by a tap";
}

TEST(StoreNotice, IsDrawnAndHitAboveOverlaysMadeAfterItAndSaysItInIndonesian) {
    auto store = platform::MakeFallbackSettingsStore("it cannot be read (Permission denied)");
    platform::CapturingLog log;
    platform::Application app(platform::Services{*store, log, {}});
    app.SetScreenSize(1080, 1920);
    ASSERT_TRUE(screens::ShowStoreNoticeIfNeeded(app));
    // A screen's overlay, made later, covering the whole screen.
    platform::GameObject& screen = app.CreateRoot("ScreenUI", platform::RenderSpace::Overlay);
    screen.size = app.OverlaySize();
    platform::GameObject& cover = screen.CreateChild("Cover");
    cover.size = {4000, 4000};
    cover.AddComponent<platform::Image>();
    app.Frame(0);

    ASSERT_FALSE(app.RootsInDrawOrder().empty());
    EXPECT_EQ(app.RootsInDrawOrder().back()->name, screens::STORE_NOTICE_NAME);
    platform::GameObject* strip = app.Find("StoreNoticeStrip");
    ASSERT_NE(strip, nullptr);
    const platform::Application::ScreenRect rect = app.ScreenRectOf(*strip);
    const platform::Vec2 centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    EXPECT_EQ(app.HitTest(centre), strip);
    const platform::GameObject* label = app.Find("StoreNoticeLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<platform::Text>()->text(), "Kemajuan tidak akan disimpan kali ini");
}

TEST(StoreNotice, TheBoardKeepsClearOfItUntilItIsTappedAway) {
    auto store = platform::MakeFallbackSettingsStore("it is a folder, not a store file");
    std::ostringstream out;
    std::ostringstream errors;
    scenario::ScenarioRunner runner(*store, out, errors, nullptr);
    std::istringstream in("puzzle " + std::string(TTS_FIXTURES_DIR) + "/rumah5.xml\n");
    ASSERT_EQ(runner.Run(in), 0) << errors.str();
    platform::Application& app = runner.App();
    ASSERT_NE(app.Find("StoreNoticeStrip"), nullptr);
    ASSERT_NE(app.Find("1-3"), nullptr);
    const auto strip = app.ScreenRectOf(*app.Find("StoreNoticeStrip"));
    const auto firstRow = app.ScreenRectOf(*app.Find("1-3"));
    EXPECT_GE(firstRow.top, strip.bottom - 0.5f) << "row 1 lies below the notice";
    EXPECT_GE(app.MainCamera().ViewArea().top, strip.bottom - 0.5f);
    // A tap on row 1 selects its cell; a tap on the notice hides it and the board takes its room.
    std::istringstream taps("tap 1-3\ntap StoreNoticeStrip\n");
    ASSERT_EQ(runner.Run(taps), 0) << errors.str();
    EXPECT_LT(app.MainCamera().ViewArea().top, strip.top + 0.5f);
    EXPECT_LT(app.ScreenRectOf(*app.Find("1-3")).top, firstRow.top);
}

TEST(StoreNotice, IsNotShownForAStoreKeptInMemoryByChoice) {
    auto store = platform::MakeMemorySettingsStore();
    EXPECT_EQ(NoticeLines(Play(*store, "puzzle tests/fixtures/rumah5.xml\ndump tree\n")), "");
}

} // namespace
