// Drawing cost and the desktop program's start-up and idle cost: a software-rendered game-screen
// frame of a 15×15 puzzle at 1080 × 1920 (whole with the banner, whole without any ad, with the
// banner shown and hidden before every frame, and after one key press) beside a bare SDL frame of
// the same board; a pinch or pan frame on the zoomed 15×15 board, with and without its drawing;
// the key press's frame beside a whole one on 15×15 and 25×25 boards, also as the window paints
// them on 25×25; tts's start to its first presented frame, alone and beside a bare SDL window
// through a renderer and through its surface (bench/bare_window.cpp); the CPU an idle tts window
// uses over 10 seconds.
#include "ads/ad_manager.h"
#include "board/grid_manager.h"
#include "input/zoom_pan_view.h"
#include "render/sdl/software_frame.h"
#include "render/sdl/window_painter.h"
#include "scenario/scenario_runner.h"

#include <SDL.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// A SIZE × SIZE magazine file with about one solid cell in six, placed symmetrically, and clues.
std::filesystem::path WritePuzzle(int SIZE) {
    std::mt19937 random(static_cast<unsigned>(SIZE));
    std::string grid(static_cast<size_t>(SIZE * SIZE), 'A');
    for (int i = 0; i < SIZE * SIZE / 2; ++i) {
        if (random() % 6 == 0) {
            grid[static_cast<size_t>(i)] = '#';
            grid[static_cast<size_t>(SIZE * SIZE - 1 - i)] = '#';
        }
    }
    for (char& c : grid) {
        if (c != '#') {
            c = static_cast<char>('A' + random() % 26);
        }
    }
    std::ostringstream clues;
    clues << "<across>";
    for (int n = 1; n <= 80; ++n) {
        clues << "<clue number=\"" << n << "\"><primary>Petunjuk mendatar nomor " << n << "</primary></clue>";
    }
    clues << "</across><down>";
    for (int n = 1; n <= 80; ++n) {
        clues << "<clue number=\"" << n << "\"><primary>Petunjuk menurun nomor " << n << "</primary></clue>";
    }
    clues << "</down>";
    const std::string size = std::to_string(SIZE);
    const auto file = std::filesystem::temp_directory_path() / ("tts-bench-" + size + ".xml");
    std::ofstream(file)
        << "<magazine><crossword_puzzle number=\"1\" difficulty=\"1\" tag=\"BENCH" << size << "\"><title>Uji"
        << "</title><grid size=\"" << size << "\" cutout=\"0\" solid=\"#\">" << grid << "</grid>" << clues.str()
        << "</crossword_puzzle></magazine>";
    return file;
}

std::filesystem::path WritePuzzle15() { return WritePuzzle(15); }

// A game in progress on the 15×15 puzzle at 1080 × 1920: a word selected and a few letters in,
// the banner loaded unless `withBanner` is false (then no ad ever fills).
std::unique_ptr<scenario::ScenarioRunner> GameInProgress(platform::SettingsStore& store, std::ostringstream& out,
                                                          std::ostringstream& errors, bool withBanner, int size = 15) {
    const auto puzzleFile = WritePuzzle(size);
    auto runner = std::make_unique<scenario::ScenarioRunner>(store, out, errors);
    std::vector<std::string> lines = {"screen 1080 1920", "puzzle " + puzzleFile.string() + " 0", "tap 1-1",
                                      "type ABCD", "frames 10"};
    if (!withBanner) {
        lines.insert(lines.begin(), "ads fill off");
    }
    for (const std::string& line : lines) {
        if (!runner->RunLine(line, 1)) {
            return nullptr;
        }
    }
    const bool bannerShown = runner->App().Ads() != nullptr &&
                             runner->App().Ads()->Shown() == platform::ShownAd::Banner;
    return bannerShown == withBanner ? std::move(runner) : nullptr;
}

// How the frame is drawn while measuring: as it stands, or with the banner put away and back
// (each iteration one change, its layout frame and its drawing).
enum class BannerMode { NoAds, Shown, ShowAndHide };

void SoftwareFrame15(benchmark::State& state, BannerMode mode) {
    auto store = platform::MakeMemorySettingsStore();
    std::ostringstream out;
    std::ostringstream errors;
    auto runner = GameInProgress(*store, out, errors, mode != BannerMode::NoAds);
    if (runner == nullptr) {
        state.SkipWithError(("the game did not open as asked: " + errors.str()).c_str());
        return;
    }
    std::string why;
    const auto fonts = render::FindFont(nullptr, why);
    if (!fonts) {
        state.SkipWithError(why.c_str());
        return;
    }
    render::SoftwareFrame frame(1080, 1920, *fonts);
    frame.Draw(runner->App());
    platform::BannerView* banner = ads::AdManager::instance != nullptr ? ads::AdManager::instance->bannerView.get()
                                                                        : nullptr;
    bool shown = true;
    for (auto _ : state) {
        if (mode == BannerMode::ShowAndHide && banner != nullptr) {
            shown = !shown;
            shown ? banner->Show() : banner->Hide();
            runner->RunFrames(1, 1.0f / 60.0f);
        }
        // Drawn whole: what the first frame of a screen costs (a showing or hiding banner moves
        // the camera, which redraws everything anyway).
        frame.DrawWhole(runner->App());
        benchmark::DoNotOptimize(frame.Pixel(540, 960));
    }
}

// Fingers on the zoomed 15×15 board, one frame an iteration: two fingers spreading and closing a
// little (a pinch about them) or one finger sliding to and fro (a pan), then, when `drawn`, the
// frame drawn where it changed, as the window and the page draw it.
void PinchOrPanFrameZoomed15(benchmark::State& state, bool pinch, bool drawn) {
    auto store = platform::MakeMemorySettingsStore();
    std::ostringstream out;
    std::ostringstream errors;
    auto runner = GameInProgress(*store, out, errors, true);
    std::string why;
    const auto fonts = render::FindFont(nullptr, why);
    if (runner == nullptr || !fonts) {
        state.SkipWithError(runner == nullptr ? errors.str().c_str() : why.c_str());
        return;
    }
    platform::Application& app = runner->App();
    const platform::Vec2 middle = app.MainCamera().ViewArea().Centre();
    if (!runner->RunLine("pinch " + std::to_string(middle.x) + " " + std::to_string(middle.y) + " 200 500 10", 1)) {
        state.SkipWithError(errors.str().c_str());
        return;
    }
    render::SoftwareFrame frame(1080, 1920, *fonts);
    frame.Draw(app);
    platform::Input& input = app.GetInput();
    input.Queue({0, platform::TouchPhase::Began, {middle.x - 100, middle.y}});
    if (pinch) {
        input.Queue({1, platform::TouchPhase::Began, {middle.x + 100, middle.y}});
    }
    app.Frame(1.0f / 60.0f);
    long step = 0;
    for (auto _ : state) {
        // A triangle wave: 8 frames out, 8 back.
        const float phase = static_cast<float>(step % 16 < 8 ? step % 16 : 16 - step % 16);
        ++step;
        if (pinch) {
            input.Queue({0, platform::TouchPhase::Moved, {middle.x - 100 - phase * 5, middle.y}});
            input.Queue({1, platform::TouchPhase::Moved, {middle.x + 100 + phase * 5, middle.y}});
        } else {
            input.Queue({0, platform::TouchPhase::Moved, {middle.x - 100 + phase * 12, middle.y + phase * 6}});
        }
        app.Frame(1.0f / 60.0f);
        if (drawn) {
            frame.Draw(app);
            benchmark::DoNotOptimize(frame.Pixel(540, 960));
        }
    }
    state.counters["viewSize"] = static_cast<double>(input::ZoomPanView::Instance->orthographicSize());
}

void PinchFrameZoomed15(benchmark::State& state) { PinchOrPanFrameZoomed15(state, true, false); }
void PanFrameZoomed15(benchmark::State& state) { PinchOrPanFrameZoomed15(state, false, false); }
void PinchFrameZoomed15Drawn(benchmark::State& state) { PinchOrPanFrameZoomed15(state, true, true); }
void PanFrameZoomed15Drawn(benchmark::State& state) { PinchOrPanFrameZoomed15(state, false, true); }
BENCHMARK(PinchFrameZoomed15)->Unit(benchmark::kMicrosecond);
BENCHMARK(PanFrameZoomed15)->Unit(benchmark::kMicrosecond);
BENCHMARK(PinchFrameZoomed15Drawn)->Unit(benchmark::kMillisecond);
BENCHMARK(PanFrameZoomed15Drawn)->Unit(benchmark::kMillisecond);

void SoftwareFrameGameScreen15(benchmark::State& state) { SoftwareFrame15(state, BannerMode::Shown); }
BENCHMARK(SoftwareFrameGameScreen15)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// The same frame without any ad: the banner's own cost is the difference.
void SoftwareFrameGameScreen15NoAds(benchmark::State& state) { SoftwareFrame15(state, BannerMode::NoAds); }
BENCHMARK(SoftwareFrameGameScreen15NoAds)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// The banner shown or hidden before every frame: the relayout of every screen part and the
// camera, one frame of the game, and the drawing.
void SoftwareFrameGameScreen15BannerShowHide(benchmark::State& state) {
    SoftwareFrame15(state, BannerMode::ShowAndHide);
}
BENCHMARK(SoftwareFrameGameScreen15BannerShowHide)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// The floor to measure against: SDL's software renderer clearing the same screen and filling the
// board's cells, one rect each, with nothing else drawn.
class BareSdlFrame {
public:
    explicit BareSdlFrame(platform::Application& app)
        : m_surface(SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888)),
          m_renderer(SDL_CreateSoftwareRenderer(m_surface)) {
        for (const board::SingleCell* cell : board::GridManager::Instance->currentPuzzleCells) {
            const auto rect = app.ScreenRectOf(cell->gameObject());
            m_cells.push_back({static_cast<int>(rect.left), static_cast<int>(rect.top),
                               static_cast<int>(rect.right - rect.left), static_cast<int>(rect.bottom - rect.top)});
        }
    }
    ~BareSdlFrame() {
        SDL_DestroyRenderer(m_renderer);
        SDL_FreeSurface(m_surface);
    }
    BareSdlFrame(const BareSdlFrame&) = delete;
    BareSdlFrame& operator=(const BareSdlFrame&) = delete;

    void Draw() {
        SDL_SetRenderDrawColor(m_renderer, 242, 245, 250, 255);
        SDL_RenderClear(m_renderer);
        SDL_SetRenderDrawColor(m_renderer, 255, 255, 255, 255);
        for (const SDL_Rect& cell : m_cells) {
            SDL_RenderFillRect(m_renderer, &cell);
        }
        SDL_RenderFlush(m_renderer);
        benchmark::DoNotOptimize(m_surface->pixels);
    }

private:
    SDL_Surface* m_surface;
    SDL_Renderer* m_renderer;
    std::vector<SDL_Rect> m_cells;
};

void BareSdlFrameOfTheBoard15(benchmark::State& state) {
    auto store = platform::MakeMemorySettingsStore();
    std::ostringstream out;
    std::ostringstream errors;
    auto runner = GameInProgress(*store, out, errors, true);
    std::string why;
    const auto fonts = render::FindFont(nullptr, why);
    if (runner == nullptr || !fonts) {
        state.SkipWithError(runner == nullptr ? ("the game did not open: " + errors.str()).c_str() : why.c_str());
        return;
    }
    BareSdlFrame bare(runner->App());
    for (auto _ : state) {
        bare.Draw();
    }
}
BENCHMARK(BareSdlFrameOfTheBoard15)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

// The frame after one key press: the letter goes in and the cursor moves on, and only what
// changed is drawn again. Between timings the cursor goes back to the word's first cell.
void SoftwareFrameAfterOneKeyPress15(benchmark::State& state) {
    auto store = platform::MakeMemorySettingsStore();
    std::ostringstream out;
    std::ostringstream errors;
    auto runner = GameInProgress(*store, out, errors, true);
    std::string why;
    const auto fonts = render::FindFont(nullptr, why);
    if (runner == nullptr || !fonts) {
        state.SkipWithError(runner == nullptr ? ("the game did not open: " + errors.str()).c_str() : why.c_str());
        return;
    }
    render::SoftwareFrame frame(1080, 1920, *fonts);
    frame.DrawWhole(runner->App());
    double redrawn = 0;
    bool letter = false;
    for (auto _ : state) {
        state.PauseTiming();
        runner->RunLine("tap 1-1", 1);
        frame.Draw(runner->App());
        letter = !letter;
        runner->RunLine(letter ? "key X" : "key Y", 1);
        state.ResumeTiming();
        redrawn += frame.Draw(runner->App()).area;
        benchmark::DoNotOptimize(frame.Pixel(540, 960));
    }
    state.counters["redrawn_share_of_screen"] =
        redrawn / static_cast<double>(state.iterations()) / (1080.0 * 1920.0);
}
BENCHMARK(SoftwareFrameAfterOneKeyPress15)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// The three frames taken in turn in every iteration, so a busy machine slows them alike: the
// counters are the median ratios of the whole frame to the bare one and of the key press's frame
// to the whole one. The time reported is the whole frame's.
void FramesSideBySide(benchmark::State& state, int size) {
    auto store = platform::MakeMemorySettingsStore();
    std::ostringstream out;
    std::ostringstream errors;
    auto runner = GameInProgress(*store, out, errors, true, size);
    std::string why;
    const auto fonts = render::FindFont(nullptr, why);
    if (runner == nullptr || !fonts) {
        state.SkipWithError(runner == nullptr ? ("the game did not open: " + errors.str()).c_str() : why.c_str());
        return;
    }
    BareSdlFrame bare(runner->App());
    render::SoftwareFrame frame(1080, 1920, *fonts);
    frame.DrawWhole(runner->App());
    using Clock = std::chrono::steady_clock;
    auto seconds = [](Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); };
    std::vector<double> wholeToBare;
    std::vector<double> keyToWhole;
    bool letter = false;
    bool bareFirst = false;
    for (auto _ : state) {
        // Each goes first every other time, so neither always finds the caches as the other left
        // them.
        bareFirst = !bareFirst;
        double bareTime = 0;
        double wholeTime = 0;
        for (int turn = 0; turn < 2; ++turn) {
            const auto start = Clock::now();
            if ((turn == 0) == bareFirst) {
                bare.Draw();
                bareTime = seconds(start);
            } else {
                frame.DrawWhole(runner->App());
                wholeTime = seconds(start);
            }
        }
        runner->RunLine("tap 1-1", 1);
        frame.Draw(runner->App());
        letter = !letter;
        runner->RunLine(letter ? "key X" : "key Y", 1);
        const auto keyStart = Clock::now();
        frame.Draw(runner->App());
        const double keyTime = seconds(keyStart);
        state.SetIterationTime(wholeTime);
        wholeToBare.push_back(wholeTime / bareTime);
        keyToWhole.push_back(keyTime / wholeTime);
    }
    auto median = [](std::vector<double>& values) {
        std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
        return values[values.size() / 2];
    };
    state.counters["whole_to_bare"] = median(wholeToBare);
    state.counters["key_press_to_whole"] = median(keyToWhole);
}
void FramesSideBySide15(benchmark::State& state) { FramesSideBySide(state, 15); }
BENCHMARK(FramesSideBySide15)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(400)->Repetitions(3);
// The same on a 25×25 board: a key press there changes the same few cells of a larger scene.
void FramesSideBySide25(benchmark::State& state) { FramesSideBySide(state, 25); }
BENCHMARK(FramesSideBySide25)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(400)->Repetitions(3);

// The same two frames as the desktop window paints them, onto a 1080 × 1920 window's surface with
// only the changed parts sent (on the offscreen driver, which makes the sending itself free): the
// counter is the median ratio of the key press's painting to the whole one.
void WindowFramesSideBySide(benchmark::State& state, int size) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto store = platform::MakeMemorySettingsStore();
    std::ostringstream out;
    std::ostringstream errors;
    auto runner = GameInProgress(*store, out, errors, true, size);
    std::string why;
    const auto fonts = render::FindFont(nullptr, why);
    if (runner == nullptr || !fonts || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(runner == nullptr ? ("the game did not open: " + errors.str()).c_str()
                            : !fonts      ? why.c_str()
                                          : SDL_GetError());
        return;
    }
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window = SDL_CreateWindow("tts", 0, 0, 1080, 1920, 0);
    if (window == nullptr) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    {
        render::WindowPainter painter(window, *fonts);
        painter.Paint(runner->App(), true);
        using Clock = std::chrono::steady_clock;
        auto seconds = [](Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); };
        std::vector<double> keyToWhole;
        bool letter = false;
        for (auto _ : state) {
            const auto wholeStart = Clock::now();
            painter.Paint(runner->App(), true);
            const double wholeTime = seconds(wholeStart);
            runner->RunLine("tap 1-1", 1);
            painter.Paint(runner->App(), false);
            letter = !letter;
            runner->RunLine(letter ? "key X" : "key Y", 1);
            const auto keyStart = Clock::now();
            painter.Paint(runner->App(), false);
            const double keyTime = seconds(keyStart);
            state.SetIterationTime(wholeTime);
            keyToWhole.push_back(keyTime / wholeTime);
        }
        std::nth_element(keyToWhole.begin(), keyToWhole.begin() + static_cast<std::ptrdiff_t>(keyToWhole.size() / 2),
                         keyToWhole.end());
        state.counters["key_press_to_whole"] = keyToWhole[keyToWhole.size() / 2];
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
void WindowFramesSideBySide25(benchmark::State& state) { WindowFramesSideBySide(state, 25); }
BENCHMARK(WindowFramesSideBySide25)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(400)->Repetitions(3);

// tts sits beside this program in the build's bin folder.
std::filesystem::path TtsProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tts";
}

struct ChildRun {
    double wallSeconds = 0;
    double cpuSeconds = 0;
    int status = -1;
};

ChildRun RunProgram(std::vector<std::string> words) {
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ChildRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return run;
    }
    rusage usage{};
    wait4(child, &run.status, 0, &usage);
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return run;
}

ChildRun RunTts(const std::vector<std::string>& arguments) {
    const auto puzzle = WritePuzzle15();
    const auto store = std::filesystem::temp_directory_path() / "tts-bench-store.db";
    std::vector<std::string> words = {TtsProgram().string(), "--store", store.string(), "--puzzle",
                                      puzzle.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return RunProgram(std::move(words));
}

void StartupToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const ChildRun run = RunTts({"--quit-after-first-frame"});
        if (run.status != 0) {
            state.SkipWithError("tts did not run (is it built beside this program?)");
            return;
        }
        state.SetIterationTime(run.wallSeconds);
    }
}
BENCHMARK(StartupToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// tts's start to its first frame and the bare SDL program beside it (bench/bare_window.cpp), in
// turns, each first every other time: the counter is the median ratio of the two. The time
// reported is tts's. The bare program presents through a renderer, as SDL programs mostly do, or
// through the window's own surface, as tts does.
void StartupSideBySide(benchmark::State& state, bool bareThroughSurface) {
    std::vector<std::string> bare = {(TtsProgram().parent_path() / "bare_sdl_window").string()};
    if (bareThroughSurface) {
        bare.push_back("surface");
    }
    std::vector<double> ratios;
    std::vector<double> floors;
    bool bareFirst = false;
    for (auto _ : state) {
        bareFirst = !bareFirst;
        ChildRun game;
        ChildRun floor;
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == bareFirst) {
                floor = RunProgram(bare);
            } else {
                game = RunTts({"--quit-after-first-frame"});
            }
        }
        if (game.status != 0 || floor.status != 0) {
            state.SkipWithError("tts or bare_sdl_window did not run (are they built beside this program?)");
            return;
        }
        state.SetIterationTime(game.wallSeconds);
        ratios.push_back(game.wallSeconds / floor.wallSeconds);
        floors.push_back(floor.wallSeconds * 1000.0);
    }
    const auto median = [](std::vector<double>& values) {
        std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2),
                         values.end());
        return values[values.size() / 2];
    };
    state.counters["tts_to_bare"] = median(ratios);
    state.counters["bare_ms"] = median(floors);
}
void StartupSideBySideBareRenderer(benchmark::State& state) { StartupSideBySide(state, false); }
void StartupSideBySideBareSurface(benchmark::State& state) { StartupSideBySide(state, true); }
BENCHMARK(StartupSideBySideBareRenderer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(StartupSideBySideBareSurface)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void IdleCpuOverTenSeconds(benchmark::State& state) {
    for (auto _ : state) {
        const ChildRun run = RunTts({"--quit-after", "10"});
        if (run.status != 0) {
            state.SkipWithError("tts did not run (is it built beside this program?)");
            return;
        }
        state.SetIterationTime(run.wallSeconds);
        state.counters["cpu_percent_of_one_core"] = 100.0 * run.cpuSeconds / run.wallSeconds;
        // The same without the start-up: what sitting idle costs once the window is up.
        const ChildRun startOnly = RunTts({"--quit-after-first-frame"});
        state.counters["idle_cpu_percent_after_start"] =
            100.0 * (run.cpuSeconds - startOnly.cpuSeconds) / (run.wallSeconds - startOnly.wallSeconds);
    }
}
BENCHMARK(IdleCpuOverTenSeconds)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
