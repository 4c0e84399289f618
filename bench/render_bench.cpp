// Drawing cost and the desktop program's start-up and idle cost: a software-rendered game-screen
// frame of a 15×15 puzzle at 1080 × 1920 (with the banner, without any ad, and with the banner
// shown and hidden before every frame), tts's start to its first presented frame, and the CPU an
// idle tts window uses over 10 seconds.
#include "ads/ad_manager.h"
#include "render/software_frame.h"
#include "scenario/scenario_runner.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// A 15×15 magazine file with about one solid cell in six, placed symmetrically, and clues.
std::filesystem::path WritePuzzle15() {
    constexpr int SIZE = 15;
    std::mt19937 random(15);
    std::string grid(SIZE * SIZE, 'A');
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
    const auto file = std::filesystem::temp_directory_path() / "tts-bench-15.xml";
    std::ofstream(file)
        << "<magazine><crossword_puzzle number=\"1\" difficulty=\"1\" tag=\"BENCH15\"><title>Uji"
        << "</title><grid size=\"15\" cutout=\"0\" solid=\"#\">" << grid << "</grid>" << clues.str()
        << "</crossword_puzzle></magazine>";
    return file;
}

// A game in progress on the 15×15 puzzle at 1080 × 1920: a word selected and a few letters in,
// the banner loaded unless `withBanner` is false (then no ad ever fills).
std::unique_ptr<scenario::ScenarioRunner> GameInProgress(platform::SettingsStore& store, std::ostringstream& out,
                                                          std::ostringstream& errors, bool withBanner) {
    const auto puzzleFile = WritePuzzle15();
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
        frame.Draw(runner->App());
        benchmark::DoNotOptimize(frame.Pixel(540, 960));
    }
}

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

// tts sits beside this program in the build's bin folder.
std::filesystem::path TtsProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tts";
}

struct ChildRun {
    double wallSeconds = 0;
    double cpuSeconds = 0;
    int status = -1;
};

ChildRun RunTts(const std::vector<std::string>& arguments) {
    const auto puzzle = WritePuzzle15();
    const auto store = std::filesystem::temp_directory_path() / "tts-bench-store.db";
    std::vector<std::string> words = {TtsProgram().string(), "--store", store.string(), "--puzzle",
                                      puzzle.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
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
