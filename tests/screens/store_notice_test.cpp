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
    // A fatal ASSERT cannot be used in a function that returns a value, so a failed script is
    // reported here and its output is still returned.
    EXPECT_EQ(runner.Run(in), 0) << errors.str();
    return out.str();
}

// The lines of `dump tree` that belong to the notice, in the order printed.
std::string NoticeLines(const std::string& tree) {
    std::istringstream lines(tree);
    std::string line;
    std::string notice;
    while (std::getline(lines, line)) {
        // The search is for part of a name, so it also catches the strip and the label.
        // Indentation is kept, which lets callers check the nesting, and an empty result means the
        // tree holds no notice.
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
    // The two dumps give three lines each. After the tap only the strip's flag turns to 0; the
    // label below it still prints 1, so the column shows an object's own flag and not whether it
    // can be seen.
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
    // The notice must be made before the cover below: a later overlay would otherwise lie on top,
    // and that is the order under test.
    ASSERT_TRUE(screens::ShowStoreNoticeIfNeeded(app));
    // A screen's overlay, made later, covering the whole screen.
    platform::GameObject& screen = app.CreateRoot("ScreenUI", platform::RenderSpace::Overlay);
    screen.size = app.OverlaySize();
    platform::GameObject& cover = screen.CreateChild("Cover");
    cover.size = {4000, 4000};
    cover.AddComponent<platform::Image>();
    // A frame of zero length lets the application take in the new objects before their order and
    // rectangles are read.
    app.Frame(0);

    ASSERT_FALSE(app.RootsInDrawOrder().empty());
    // The last root in draw order is painted over the others.
    EXPECT_EQ(app.RootsInDrawOrder().back()->name, screens::STORE_NOTICE_NAME);
    platform::GameObject* strip = app.Find("StoreNoticeStrip");
    ASSERT_NE(strip, nullptr);
    const platform::Application::ScreenRect rect = app.ScreenRectOf(*strip);
    const platform::Vec2 centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    // The hit must be the strip, which carries the button, and neither its label nor the larger
    // cover made later.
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
    // Both rectangles are measured while the notice is up and kept as copies, because the checks
    // after the tap compare the new layout with them.
    const auto strip = app.ScreenRectOf(*app.Find("StoreNoticeStrip"));
    const auto firstRow = app.ScreenRectOf(*app.Find("1-3"));
    // Screen y grows downwards, so a top edge at or beyond the strip's bottom means no overlap.
    // The half pixel allows for rounding.
    EXPECT_GE(firstRow.top, strip.bottom - 0.5f) << "row 1 lies below the notice";
    EXPECT_GE(app.MainCamera().ViewArea().top, strip.bottom - 0.5f);
    // A tap on row 1 selects its cell; a tap on the notice hides it and the board takes its room.
    std::istringstream taps("tap 1-3\ntap StoreNoticeStrip\n");
    // The same runner takes the second script, so the puzzle stays open between the two.
    ASSERT_EQ(runner.Run(taps), 0) << errors.str();
    // The view's top edge was at the strip's bottom or lower; now it must reach up to about where
    // the strip began, and row 1 must move up with it.
    EXPECT_LT(app.MainCamera().ViewArea().top, strip.top + 0.5f);
    EXPECT_LT(app.ScreenRectOf(*app.Find("1-3")).top, firstRow.top);
}

TEST(StoreNotice, IsNotShownForAStoreKeptInMemoryByChoice) {
    auto store = platform::MakeMemorySettingsStore();
    // Nothing in a memory store outlives the run either, but that alone must not raise the notice.
    EXPECT_EQ(NoticeLines(Play(*store, "puzzle tests/fixtures/rumah5.xml\ndump tree\n")), "");
}

} // namespace

namespace {

// A store whose saving can be made to fail and recover, as a full disk or a held lock would.
class FailingStore final : public platform::SettingsStore {
public:
    int32_t GetInt(std::string_view key) const override { return m_values->GetInt(key); }
    std::string GetString(std::string_view key) const override { return m_values->GetString(key); }
    // The write is counted first and then stored whether or not the disk is full, so reads return
    // the new value at once and only the pending count shows that saving failed.
    void SetInt(std::string_view key, int32_t value) override { Wrote(), m_values->SetInt(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Wrote(), m_values->SetString(key, value); }
    bool HasKey(std::string_view key) const override { return m_values->HasKey(key); }
    void DeleteAll() override { m_values->DeleteAll(); }
    std::vector<platform::SettingEntry> Entries() const override { return m_values->Entries(); }
    // Reports itself as persistent although its values live in memory, so that it stands for a
    // real store file whose writes may be held up.
    bool IsPersistent() const override { return true; }
    size_t PendingWrites() const override { return m_waiting; }
    // While full, a retry changes nothing; with room again the whole count drops to 0 in one call.
    void RetryPendingWrites() override { m_waiting = m_full ? m_waiting : 0; }
    std::string MovedAsideTo() const override { return m_movedAside; }

    // Tests set these two fields directly to switch the fault on and off or to report a store set
    // aside.
    bool m_full = false;
    std::string m_movedAside;

private:
    // Counts writes, not keys: the same key set twice while full gives 2. Clearing m_full does not
    // lower the count; that takes a call to RetryPendingWrites.
    void Wrote() { m_waiting += m_full ? 1 : 0; }
    std::unique_ptr<platform::SettingsStore> m_values = platform::MakeMemorySettingsStore();
    size_t m_waiting = 0;
};

TEST(StoreNotice, SaysSoWhileSavingFailsAndGoesWhenEverythingLanded) {
    FailingStore store;
    std::ostringstream out;
    std::ostringstream errors;
    scenario::ScenarioRunner runner(store, out, errors, nullptr);
    auto run = [&](const std::string& script) {
        std::istringstream in(script);
        ASSERT_EQ(runner.Run(in), 0) << errors.str();
    };
    auto shown = [&]() -> std::string {
        const platform::GameObject* strip = runner.App().Find("StoreNoticeStrip");
        // A strip that was never made and one that is hidden, itself or through a parent, both
        // give an empty string.
        if (strip == nullptr || !strip->activeInHierarchy()) {
            return "";
        }
        return strip->Find("StoreNoticeLabel")->GetComponent<platform::Text>()->text();
    };
    // The letter is typed while m_full is still false, so nothing is left waiting.
    run("puzzle " + std::string(TTS_FIXTURES_DIR) + "/rumah5.xml\ntap 1-1\nkey R");
    EXPECT_EQ(shown(), "") << "saving works: no notice";

    // The disk fills: the next letter waits, and the notice says so at once, on every screen.
    store.m_full = true;
    // This letter's write is the first to be held back, and the notice must appear within the
    // frames the key command itself runs.
    run("key U");
    EXPECT_EQ(shown(), "Kemajuan belum tersimpan");
    run("load library\nframes 2");
    EXPECT_EQ(shown(), "Kemajuan belum tersimpan");
    // Room again: what waited lands, and the notice goes.
    store.m_full = false;
    // The test never calls RetryPendingWrites itself, so this one frame must both retry the writes
    // and hide the notice.
    run("frames 1");
    EXPECT_EQ(shown(), "");
}

TEST(StoreNotice, TellsThePlayerOnceWhenADamagedStoreWasSetAside) {
    FailingStore store;
    // Must be set before the runner is built, since the notice is looked for before any script
    // line has run.
    store.m_movedAside = "/home/player/.local/share/tts/settings.db.damaged-20261225-101500";
    std::ostringstream out;
    std::ostringstream errors;
    scenario::ScenarioRunner runner(store, out, errors, nullptr);
    std::istringstream in("load home\ntap StoreNoticeStrip\nload library\nframes 2\n");
    // The pointer is used again after two screen loads, which relies on the notice's root
    // outliving the screens.
    platform::GameObject* strip = runner.App().Find("StoreNoticeStrip");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->Find("StoreNoticeLabel")->GetComponent<platform::Text>()->text(),
              "Simpanan lama rusak dan disisihkan; kemajuan disimpan baru");
    ASSERT_EQ(runner.Run(in), 0) << errors.str();
    // The store still reports the file it moved aside, so the library's load and two more frames
    // would reveal a notice that came back.
    EXPECT_FALSE(strip->activeInHierarchy()) << "read once and tapped away, it stays away";
}

} // namespace
