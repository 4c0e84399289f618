// The switchable log front.
#include "diagnostics/log_manager.h"
#include "platform/application.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "screens/game_screens.h"
#include "screens/game_start.h"

#include <gtest/gtest.h>

namespace {

using diagnostics::LogManager;
using platform::LogLevel;

// Builds an application over an in-memory store and a capturing log, then checks what managers
// placed on it let through and which one the static Instance points to. The store and the log are
// declared before app because app is built from them, and members are destroyed in reverse order.
struct LogFixture {
    std::unique_ptr<platform::SettingsStore> store = platform::MakeMemorySettingsStore();
    platform::CapturingLog log;
    platform::Application app{platform::Services{*store, log, {}}};

    // The callback switches logging off on purpose: a true isLogging afterwards can then only come
    // from the manager's own start-up.
    LogManager& Place(const char* name) {
        // Whatever the screen holds, a new manager starts logging.
        return app.CreateRoot(name).AddConfiguredComponent<LogManager>([](LogManager& m) { m.isLogging = false; });
    }
};

TEST(LogManager, PassesEachLevelOnUnchangedWhileOn) {
    LogFixture f;
    LogManager& logs = f.Place("Logs");
    EXPECT_TRUE(logs.isLogging);
    logs.LogMessage("cek complite");
    logs.LogWarning("sudah di isi");
    logs.LogError(" will load ");
    // Taking the lines also empties the log, which the later checks for no lines and for exactly
    // one rely on.
    const auto lines = f.log.TakeLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[0].text, "cek complite");
    EXPECT_EQ(lines[1].level, LogLevel::Warning);
    EXPECT_EQ(lines[2].level, LogLevel::Error);
    EXPECT_EQ(lines[2].text, " will load ");

    logs.isLogging = false;
    logs.LogMessage("a");
    logs.LogWarning("b");
    logs.LogError("c");
    EXPECT_TRUE(f.log.TakeLines().empty());
    logs.isLogging = true;
    logs.LogMessage("again");
    EXPECT_EQ(f.log.TakeLines().size(), 1u);
}

TEST(LogManager, ASecondManagerTakesInstanceAndTheFirstKeepsWorking) {
    LogFixture f;
    LogManager& first = f.Place("First");
    LogManager& second = f.Place("Second");
    EXPECT_EQ(LogManager::Instance, &second);
    first.LogMessage("from the first");
    // The switch belongs to one manager: this silences the second and leaves the first as it was.
    LogManager::Instance->isLogging = false;
    LogManager::Instance->LogMessage("dropped");
    EXPECT_TRUE(f.log.Contains(LogLevel::Info, "from the first"));
    EXPECT_FALSE(f.log.Contains(LogLevel::Info, "dropped"));
    first.gameObject().Destroy();
    // A frame of no length lets the destruction take effect without time passing. The first
    // manager no longer holds Instance, so its end must not clear it.
    f.app.Frame(0);
    EXPECT_EQ(LogManager::Instance, &second);
    f.app.Find("Second")->Destroy();
    f.app.Frame(0);
    EXPECT_EQ(LogManager::Instance, nullptr);
}

TEST(LogManager, LivesOnTheSurvivingRootAcrossScreens) {
    LogFixture f;
    screens::StartGame(f.app);
    ASSERT_NE(LogManager::Instance, nullptr);
    LogManager* logs = LogManager::Instance;
    EXPECT_TRUE(logs->gameObject().Root().SurvivesScreenChanges());
    f.app.LoadScreen(screens::GAME_SCREEN);
    f.app.Frame(0);
    // The same pointer shows that the manager itself lived on, not that a new one replaced it.
    EXPECT_EQ(LogManager::Instance, logs);
}

} // namespace
