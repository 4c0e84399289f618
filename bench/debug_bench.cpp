// Cost of the debug overlay: an idle frame of a 25×25 game screen with and without it (the
// per-frame count and the twice-a-second reading), and the menu's cheats that touch every cell:
// filling all 625 answers into the SQLite store, and deleting every save from it.
#include "board/grid_manager.h"
#include "diagnostics/debug_manager.h"
#include "diagnostics/debug_mode.h"
#include "platform/application.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "puzzle/settings_keys.h"
#include "puzzle/xml_parser.h"
#include "screens/game_screens.h"
#include "screens/game_start.h"

#include "bench_puzzles.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// A running game screen on a fresh SQLite file, with one 25×25 puzzle. The application is handed
// references to the store and the log, so both must outlive it.
class DebugBoard {
public:
    DebugBoard(bool debug, const char* name)
        : m_file(std::filesystem::temp_directory_path() / (std::string("tts-bench-debug-") + name + ".db")) {
        std::filesystem::remove(m_file);
        store = platform::OpenSqliteSettingsStore(m_file, log);
        // Process-wide switch, set before the application is built and started; the destructor
        // resets it so that the next benchmark doesn't inherit it.
        diagnostics::ProgramDebugSwitches().debugMode = debug;
        app = std::make_unique<platform::Application>(platform::Services{*store, log, {}});
        screens::StartGame(*app);
        puzzle::XMLParser::Instance->puzzles = {bench::MakeBenchPuzzle(25, "DEBUG25")};
        app->LoadScreen("InGame1");
        // Both frames run before the timed loops, keeping the screen's opening out of the figures.
        app->Frame(1.0f / 60.0f);
        app->Frame(1.0f / 60.0f);
    }
    ~DebugBoard() {
        // The application goes first because it uses the store, and the store before its files are
        // removed.
        app.reset();
        store.reset();
        diagnostics::ProgramDebugSwitches() = {};
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::remove(m_file.string() + suffix);
        }
    }

    platform::CapturingLog log;
    std::unique_ptr<platform::SettingsStore> store;
    std::unique_ptr<platform::Application> app;

private:
    std::filesystem::path m_file;
};

void IdleFrame(benchmark::State& state) {
    DebugBoard board(state.range(0) != 0, "idle");
    for (auto _ : state) {
        board.app->Frame(1.0f / 60.0f);
    }
    state.SetLabel(state.range(0) != 0 ? "debug overlay" : "normal run");
}

void FillAllWords(benchmark::State& state) {
    DebugBoard board(true, "fill");
    diagnostics::DebugManager& debug = *diagnostics::DebugManager::Instance;
    for (auto _ : state) {
        // Nothing clears the letters between iterations, so only the first fill meets an empty
        // store.
        debug.OnFillAllWords();
        state.PauseTiming();
        // Untimed: stops whatever sequence the fill started and empties the captured log, so
        // neither builds up over iterations.
        board::GridManager::Instance->StopAllCoroutines();
        board.log.TakeLines();
        state.ResumeTiming();
    }
}

void DeleteSaves(benchmark::State& state) {
    DebugBoard board(true, "delete");
    diagnostics::DebugManager& debug = *diagnostics::DebugManager::Instance;
    for (auto _ : state) {
        state.PauseTiming();
        // Each deletion needs saves to delete, so all 625 cells are written again off the clock.
        // The tag must match the one given to MakeBenchPuzzle in DebugBoard.
        for (int row = 1; row <= 25; ++row) {
            for (int column = 1; column <= 25; ++column) {
                board.store->SetString(puzzle::CellKey("DEBUG25", puzzle::CellName(row, column)), "K");
            }
        }
        state.ResumeTiming();
        // The reported time covers both calls together.
        debug.OnDeleteSaves();
        debug.OnDeleteSaves();
    }
}

} // namespace

BENCHMARK(IdleFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(FillAllWords)->Unit(benchmark::kMillisecond);
// The fixed count bounds the untimed refilling too: 20 × 625 = 12,500 writes.
BENCHMARK(DeleteSaves)->Unit(benchmark::kMillisecond)->Iterations(20);
