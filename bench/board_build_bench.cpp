// Cost of opening a board: the first frame of the game screen (start sequence, BuildTheGrid with
// its numbering) on 15×15 and 25×25 grids whose letter cells all hold saved letters in the
// SQLite store.
#include "board/grid_manager.h"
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
#include <random>

namespace {

puzzle::aPuzzle MakePuzzle(int size) { return bench::MakeBenchPuzzle(size, "BENCH" + std::to_string(size)); }

void BuildAndNumber(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("tts-bench-build-" + std::to_string(size) + ".db");
    std::filesystem::remove(file);
    platform::CapturingLog log;
    auto store = platform::OpenSqliteSettingsStore(file, log);
    const puzzle::aPuzzle puzzle = MakePuzzle(size);
    for (int row = 1; row <= size; ++row) {
        for (int column = 1; column <= size; ++column) {
            store->SetString(puzzle::CellKey(*puzzle.tag, puzzle::CellName(row, column)), "K");
        }
    }
    platform::Application app(platform::Services{*store, log, {}});
    screens::StartGame(app);
    puzzle::XMLParser::Instance->puzzles = {puzzle};
    for (auto _ : state) {
        state.PauseTiming();
        app.LoadScreen("InGame1");
        app.ApplyPendingScreenLoad();
        state.ResumeTiming();
        // The frame in which the board starts: take the puzzle, build, restore, number.
        app.Frame(0);
        benchmark::DoNotOptimize(board::GridManager::Instance->FoundPuzzles.data());
    }
    state.counters["cells"] = size * size;
    std::filesystem::remove(file);
}

} // namespace

BENCHMARK(BuildAndNumber)->Arg(15)->Arg(25)->Unit(benchmark::kMicrosecond);
