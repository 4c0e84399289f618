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

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

namespace {

// A grid with about one solid cell in six, placed symmetrically, and a clue for every number.
puzzle::aPuzzle MakePuzzle(int size) {
    std::mt19937 random(static_cast<unsigned>(size));
    std::string grid(static_cast<size_t>(size * size), 'A');
    for (int i = 0; i < size * size / 2; ++i) {
        if (random() % 6 == 0) {
            grid[static_cast<size_t>(i)] = '#';
            grid[static_cast<size_t>(size * size - 1 - i)] = '#';
        }
    }
    for (char& c : grid) {
        if (c != '#') {
            c = static_cast<char>('A' + random() % 26);
        }
    }
    puzzle::aPuzzle p;
    p.number = "7";
    p.difficulty = "2";
    p.tag = "BENCH" + std::to_string(size);
    p.title = "Bangku";
    p.puzzleSize = std::to_string(size);
    p.puzzleCutout = "0";
    p.puzzleSolid = "#";
    p.puzzleData = grid;
    for (int n = 1; n <= size * 4; ++n) {
        p.acrossClues.push_back({"across", std::to_string(n), "Petunjuk mendatar yang cukup panjang", "Lain"});
        p.downClues.push_back({"down", std::to_string(n), "Petunjuk menurun yang cukup panjang", "Lain"});
    }
    return p;
}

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
    screens::RegisterGameScreens(app);
    screens::CreatePersistentObjects(app);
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
