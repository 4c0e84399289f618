// Cost of playing a board: a tap (the full selection with its store reads), a key press (entry,
// store write, advance, completion check) and an info-screen refresh (alone, with the frame that
// follows it, and the statistics it recomputes as its floor) on a 25×25 grid whose cells hold
// saved letters in the SQLite store; the frames of a 15×15 completion sequence; and frames of
// a pinch, of a pan and of nothing at all on the 25×25 board; building the clue lists of the
// 25×25 board and a selection that scrolls them; a key press with and without a screen reader
// listening, and the walk that names the controls on show for it.
#include "board/clue_list.h"
#include "board/grid_manager.h"
#include "board/info_screen.h"
#include "input/zoom_pan_view.h"
#include "platform/application.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "puzzle/settings_keys.h"
#include "puzzle/xml_parser.h"
#include "screens/game_screens.h"
#include "screens/accessible_controls.h"
#include "screens/game_start.h"

#include "bench_puzzles.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

namespace {

puzzle::aPuzzle MakePuzzle(int size) { return bench::MakeBenchPuzzle(size, "PLAY" + std::to_string(size)); }

// An open game screen on a SQLite store where every cell of the puzzle holds a saved letter.
class OpenBoard {
public:
    explicit OpenBoard(int size, const char* name, bool solved = false, int width = 1080, int height = 1920)
        : m_file(std::filesystem::temp_directory_path() / (std::string("tts-bench-") + name + ".db")) {
        std::filesystem::remove(m_file);
        store = platform::OpenSqliteSettingsStore(m_file, log);
        puzzle = MakePuzzle(size);
        for (int row = 1; row <= size; ++row) {
            for (int column = 1; column <= size; ++column) {
                const std::string answer =
                    puzzle.puzzleData->substr(static_cast<size_t>((row - 1) * size + column - 1), 1);
                store->SetString(puzzle::CellKey(*puzzle.tag, puzzle::CellName(row, column)),
                                 solved ? std::string_view(answer) : std::string_view("K"));
            }
        }
        app = std::make_unique<platform::Application>(platform::Services{*store, log, {}});
        app->SetScreenSize(width, height);
        screens::StartGame(*app);
        puzzle::XMLParser::Instance->puzzles = {puzzle};
        app->LoadScreen("InGame1");
        app->Frame(1.0f / 60.0f);
        app->Frame(1.0f / 60.0f);
    }
    ~OpenBoard() {
        app.reset();
        store.reset();
        std::filesystem::remove(m_file);
        std::filesystem::remove(m_file.string() + "-wal");
        std::filesystem::remove(m_file.string() + "-shm");
    }
    board::GridManager& Grid() { return *board::GridManager::Instance; }

    platform::CapturingLog log;
    std::unique_ptr<platform::SettingsStore> store;
    std::unique_ptr<platform::Application> app;
    puzzle::aPuzzle puzzle;

private:
    std::filesystem::path m_file;
};

void Tap(benchmark::State& state) {
    OpenBoard board(25, "tap");
    board::GridManager& grid = board.Grid();
    // Alternate between a down start and an ordinary cell: both directions, toggle included.
    board::SingleCell* down = nullptr;
    board::SingleCell* plain = nullptr;
    for (board::SingleCell* cell : grid.currentPuzzleCells) {
        if (grid.IsSolid(*cell)) {
            continue;
        }
        if (cell->isDownStartWord && down == nullptr) {
            down = cell;
        } else if (!cell->isDownStartWord && cell->cellNumeredWith == 0 && plain == nullptr) {
            plain = cell;
        }
    }
    bool flip = false;
    for (auto _ : state) {
        (flip ? down : plain)->OnSetAsSelectedCell();
        flip = !flip;
        benchmark::DoNotOptimize(grid.selectedWordCells.data());
    }
    board.log.TakeLines();
}

void KeyPress(benchmark::State& state) {
    OpenBoard board(25, "key");
    board::GridManager& grid = board.Grid();
    // The longest across word, typed over and over from its first cell.
    board::SingleCell* start = nullptr;
    size_t longest = 0;
    for (board::SingleCell* cell : grid.currentPuzzleCells) {
        if (grid.IsSolid(*cell) || !cell->isAcrossStartWord) {
            continue;
        }
        grid.acrossSelecion = true;
        grid.OnSetSelectedCell(cell);
        if (grid.selectedWordCells.size() > longest) {
            longest = grid.selectedWordCells.size();
            start = grid.selectedWordCells.front();
        }
    }
    grid.OnSetSelectedCell(start);
    for (auto _ : state) {
        if (grid.selectedCell == grid.selectedWordCells.back()) {
            state.PauseTiming();
            grid.OnSetSelectedCell(start);
            board.log.TakeLines();
            state.ResumeTiming();
        }
        grid.OnKeyboardInputValue("Q");
    }
    state.counters["word"] = static_cast<double>(longest);
}

void InfoRefresh(benchmark::State& state) {
    OpenBoard board(25, "info");
    board::InfoScreen& info = *board::InfoScreen::Instance;
    for (auto _ : state) {
        info.OnUpdateTheInfoScreen();
        state.PauseTiming();
        board.app->Frame(0); // the previous miniature goes at the end of the frame
        state.ResumeTiming();
    }
}

// The refresh with the frame that follows it, where the previous miniature is taken away: what
// the player waits for after opening or closing the panel.
void InfoRefreshWithItsFrame(benchmark::State& state) {
    OpenBoard board(25, "info-frame");
    board::InfoScreen& info = *board::InfoScreen::Instance;
    for (auto _ : state) {
        info.OnUpdateTheInfoScreen();
        board.app->Frame(0);
    }
}

// The bare floor of that frame: a refresh's statistics alone, with no miniature drawn.
void StatisticsAlone(benchmark::State& state) {
    OpenBoard board(25, "stats");
    board::GridManager& grid = board.Grid();
    for (auto _ : state) {
        grid.OnUpdateStatistics();
        benchmark::DoNotOptimize(grid.currentStatistics);
    }
}

void CompletionFrames(benchmark::State& state) {
    OpenBoard board(15, "complete", true);
    board::GridManager& grid = board.Grid();
    long frames = 0;
    for (auto _ : state) {
        if (!grid.HasRunningCoroutines()) {
            state.PauseTiming();
            grid.OnComplete();
            state.ResumeTiming();
        }
        board.app->Frame(1.0f / 60.0f);
        ++frames;
    }
    state.counters["frames"] = static_cast<double>(frames);
}

// Two fingers spreading and closing by 40 pixels every few frames: each frame zooms.
void PinchFrame(benchmark::State& state) {
    OpenBoard board(25, "pinch");
    platform::Input& input = board.app->GetInput();
    input.Queue({0, platform::TouchPhase::Began, {440, 800}});
    input.Queue({1, platform::TouchPhase::Began, {640, 800}});
    board.app->Frame(1.0f / 60.0f);
    long frame = 0;
    const unsigned long changesBefore = board.app->ChangeCount();
    for (auto _ : state) {
        const float spread = static_cast<float>(frame++ % 8) * 10.0f;
        input.Queue({0, platform::TouchPhase::Moved, {440 - spread, 800}});
        input.Queue({1, platform::TouchPhase::Moved, {640 + spread, 800}});
        board.app->Frame(1.0f / 60.0f);
    }
    state.counters["viewSize"] = static_cast<double>(input::ZoomPanView::Instance->orthographicSize());
    state.counters["changes"] = static_cast<double>(board.app->ChangeCount() - changesBefore);
}

// One finger sliding to and fro on the zoomed board: each frame pans.
void PanFrame(benchmark::State& state) {
    OpenBoard board(25, "pan");
    input::ZoomPanView::Instance->SetOrthographicSize(2);
    platform::Input& input = board.app->GetInput();
    input.Queue({0, platform::TouchPhase::Began, {540, 800}});
    board.app->Frame(1.0f / 60.0f);
    long frame = 0;
    for (auto _ : state) {
        const float x = 540 + static_cast<float>((frame++ / 20) % 2 == 0 ? frame % 20 : 20 - frame % 20) * 15.0f;
        input.Queue({0, platform::TouchPhase::Moved, {x, 800}});
        board.app->Frame(1.0f / 60.0f);
    }
    const platform::Vec3 at = board.app->MainCamera().position();
    state.counters["x"] = static_cast<double>(at.x);
}

// A frame with nothing touched: what the view and the double tap add to an idle frame, and
// whether they change anything (a window redraws only on a change).
void IdleFrame(benchmark::State& state) {
    OpenBoard board(25, "idle");
    board.app->Frame(1.0f / 60.0f);
    const unsigned long changesBefore = board.app->ChangeCount();
    for (auto _ : state) {
        board.app->Frame(1.0f / 60.0f);
    }
    state.counters["changes"] = static_cast<double>(board.app->ChangeCount() - changesBefore);
}

// Building both clue lists of a 25×25 puzzle (every word's cells) and drawing their rows, on a
// wide screen where they stand beside the board.
void ClueListsBuild(benchmark::State& state) {
    OpenBoard board(25, "lists", false, 1920, 1080);
    board::GridManager& grid = board.Grid();
    size_t entries = 0;
    for (auto _ : state) {
        entries = 0;
        for (board::ClueListView* list : grid.clueLists) {
            list->Build(grid);
            list->Refresh(grid);
            entries += list->Entries().size();
        }
        benchmark::DoNotOptimize(entries);
    }
    state.counters["entries"] = static_cast<double>(entries);
    board.log.TakeLines();
}

// A tap that selects a word at the other end of the across list, so every selection scrolls it:
// the whole selection with both lists' refresh.
void SelectionScrollsTheList(benchmark::State& state) {
    OpenBoard board(25, "scroll", false, 1920, 1080);
    board::GridManager& grid = board.Grid();
    board::ClueListView* across = grid.clueLists.front();
    board::SingleCell* first = across->Entries().front().start;
    board::SingleCell* last = across->Entries().back().start;
    bool flip = false;
    size_t scrolls = 0;
    for (auto _ : state) {
        const size_t before = across->FirstShown();
        grid.SelectWord(flip ? *first : *last, true);
        scrolls += across->FirstShown() != before ? 1 : 0;
        flip = !flip;
        benchmark::DoNotOptimize(grid.selectedWordCells.data());
    }
    state.counters["scrolled"] = static_cast<double>(scrolls) / static_cast<double>(state.iterations());
    board.log.TakeLines();
}

// The key press above, once with nothing listening (0) and once with an announcer (1): the
// letter's text, the selection's text the advance composes, and the hand-over the next frame makes.
void KeyPressHeard(benchmark::State& state) {
    OpenBoard board(25, state.range(0) != 0 ? "heard" : "unheard");
    platform::CapturingAnnouncer announcer;
    if (state.range(0) != 0) {
        board.app->SetAnnouncer(&announcer);
    }
    board::GridManager& grid = board.Grid();
    board::SingleCell* start = nullptr;
    size_t longest = 0;
    for (board::SingleCell* cell : grid.currentPuzzleCells) {
        if (grid.IsSolid(*cell) || !cell->isAcrossStartWord) {
            continue;
        }
        grid.acrossSelecion = true;
        grid.OnSetSelectedCell(cell);
        if (grid.selectedWordCells.size() > longest) {
            longest = grid.selectedWordCells.size();
            start = grid.selectedWordCells.front();
        }
    }
    grid.OnSetSelectedCell(start);
    for (auto _ : state) {
        if (grid.selectedCell == grid.selectedWordCells.back()) {
            state.PauseTiming();
            grid.OnSetSelectedCell(start);
            board.log.TakeLines();
            announcer.said.clear();
            state.ResumeTiming();
        }
        grid.OnKeyboardInputValue("Q");
        grid.SayPendingAnnouncement();
    }
    state.counters["word"] = static_cast<double>(longest);
    state.counters["said"] = static_cast<double>(announcer.said.size());
    board.app->SetAnnouncer(nullptr);
}

// What the accessible view adds to one key press on the longest word of the 25×25 board, alone:
// the letter's text with the word so far, the selection's text the cursor's move composes, and
// the hand-over to the announcer.
void AccessibleTextsOfAKeyPress(benchmark::State& state) {
    OpenBoard board(25, "texts");
    platform::CapturingAnnouncer announcer;
    board.app->SetAnnouncer(&announcer);
    board::GridManager& grid = board.Grid();
    size_t longest = 0;
    board::SingleCell* start = nullptr;
    for (board::SingleCell* cell : grid.currentPuzzleCells) {
        if (!grid.IsSolid(*cell) && cell->isAcrossStartWord) {
            grid.acrossSelecion = true;
            grid.OnSetSelectedCell(cell);
            if (grid.selectedWordCells.size() > longest) {
                longest = grid.selectedWordCells.size();
                start = grid.selectedWordCells.front();
            }
        }
    }
    grid.OnSetSelectedCell(start);
    for (auto _ : state) {
        grid.Announce(platform::Announcement::Letter, "Q. Kata: " + grid.WordSoFar());
        grid.Announce(platform::Announcement::Selection, grid.SelectionAnnouncement());
        grid.SayPendingAnnouncement();
        if (announcer.said.size() > 1000) {
            announcer.said.clear();
        }
    }
    state.counters["word"] = static_cast<double>(longest);
    board.app->SetAnnouncer(nullptr);
}

// Naming every control a finger could press on the 25×25 game screen (the page asks at most five
// times a second).
void ControlsOnShow(benchmark::State& state) {
    OpenBoard board(25, "controls");
    size_t controls = 0;
    for (auto _ : state) {
        const auto found = screens::ControlsOnShow(*board.app);
        controls = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["controls"] = static_cast<double>(controls);
}

} // namespace

BENCHMARK(KeyPressHeard)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(AccessibleTextsOfAKeyPress)->Unit(benchmark::kMicrosecond);
BENCHMARK(ControlsOnShow)->Unit(benchmark::kMicrosecond);
BENCHMARK(ClueListsBuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(SelectionScrollsTheList)->Unit(benchmark::kMicrosecond);
BENCHMARK(Tap)->Unit(benchmark::kMicrosecond);
BENCHMARK(KeyPress)->Unit(benchmark::kMicrosecond);
BENCHMARK(InfoRefresh)->Unit(benchmark::kMicrosecond);
BENCHMARK(InfoRefreshWithItsFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(StatisticsAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(CompletionFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(PinchFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(PanFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);
