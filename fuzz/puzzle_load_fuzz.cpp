// Fuzz target: any bytes as a magazine file must load, build and number boards, or fail with a
// logged game error; never crash, hang or leak.
#include "board/grid_manager.h"
#include "platform/application.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "puzzle/xml_parser.h"
#include "screens/game_screens.h"
#include "screens/game_start.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

// Errors are expected by the thousand here; keeping them would only grow memory.
class DiscardingLog final : public platform::Log {
public:
    void Write(platform::LogLevel, std::string_view) override {}
};

struct Game {
    DiscardingLog log;
    std::unique_ptr<platform::SettingsStore> store = platform::MakeMemorySettingsStore();
    std::unique_ptr<platform::Application> app;

    Game() {
        app = std::make_unique<platform::Application>(platform::Services{*store, log, {}});
        screens::StartGame(*app);
    }
};

// Boards bigger than the game's largest are still built, but only while the input can fill
// them; the cap keeps one run's cells within reason for the fuzzer's speed.
constexpr size_t MAX_PUZZLES_PER_INPUT = 3;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Game game;
    platform::Application& app = *game.app;
    puzzle::XMLParser& loader = *puzzle::XMLParser::Instance;
    loader.puzzles.clear();
    loader.xmlFile = platform::TextAsset{"fuzz.xml", std::string(reinterpret_cast<const char*>(data), size)};
    app.Guard("fuzz parse", [&] { loader.BreakdownXML(); });
    const size_t count = std::min(loader.puzzles.size(), MAX_PUZZLES_PER_INPUT);
    // Index 0 is opened even when nothing was read: the board must fail cleanly then too.
    for (size_t index = 0; index < std::max<size_t>(count, 1); ++index) {
        loader.puzzleToLoad = static_cast<int32_t>(index);
        app.LoadScreen("InGame1");
        app.Frame(1.0f / 60.0f);
        // Play a little on whatever was built, each step contained as the platform does.
        if (board::GridManager* grid = board::GridManager::Instance) {
            const uint8_t steps = size > 0 ? data[0] : 0;
            app.Guard("fuzz key", [&] { grid->OnKeyboardInputValue(steps & 1 ? "A" : "Z"); });
            app.Guard("fuzz next word", [&] { grid->OnMoveToTheNextWord(); });
            app.Guard("fuzz direction", [&] { grid->OnChangeSelectionType(); });
            app.Guard("fuzz clear", [&] { grid->OnClearButtonPressed(); });
            if (steps & 2) {
                app.Guard("fuzz info", [&] { grid->OnDisplayInfoScreen(true); });
            }
            if (steps & 4) {
                app.Guard("fuzz hint", [&] { grid->OnGiveHintWord(); });
            }
            if (steps & 8) {
                app.Guard("fuzz check", [&] { grid->OnCheckTTS(); });
            }
        }
        app.Frame(0.5f);
    }
    // Letters typed here must not pile up in memory from one input to the next.
    game.store->DeleteAll();
    return 0;
}
