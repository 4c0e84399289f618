// Cost of the library's screen changes and scrolling: opening the deluxe view (35 puzzles, 35
// miniatures of 15×15 with saved letters in the SQLite store), opening a 30-tile magazine, and
// one frame of a tile grid following a drag.
#include "library/puzzle_library.h"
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
#include <fstream>
#include <memory>

namespace {

constexpr int SIZE = 15;
constexpr int MAGAZINE = 0;
constexpr int DELUXE = 1;

std::string Tag(const std::string& prefix, int k) { return prefix + std::to_string(k + 1); }

// A magazine file of `count` bench puzzles with their clues.
std::string MagazineText(int count, const std::string& prefix) {
    std::string xml = "<magazine>";
    for (int k = 0; k < count; ++k) {
        const puzzle::aPuzzle p = bench::MakeBenchPuzzle(SIZE, Tag(prefix, k));
        xml += "<crossword_puzzle number=\"" + std::to_string(k + 1) + "\" difficulty=\"2\" tag=\"" + *p.tag +
               "\"><title>Bangku " + std::to_string(k + 1) + "</title><grid size=\"15\" cutout=\"0\" solid=\"#\">" +
               *p.puzzleData + "</grid>";
        for (const char* direction : {"across", "down"}) {
            xml += std::string("<") + direction + ">";
            for (const puzzle::clue& c : p.acrossClues) {
                xml += "<clue number=\"" + *c.number + "\"><primary>" + *c.primary + "</primary><alternate>" +
                       *c.alternate + "</alternate></clue>";
            }
            xml += std::string("</") + direction + ">";
        }
        xml += "</crossword_puzzle>";
    }
    return xml + "</magazine>";
}

// A library screen over a catalogue of one 30-puzzle magazine and one 35-puzzle deluxe
// collection; every other letter of every puzzle is saved in the store.
class BenchLibrary {
public:
    BenchLibrary() : m_folder(std::filesystem::temp_directory_path() / "tts-bench-library") {
        std::filesystem::create_directories(m_folder);
        std::ofstream(m_folder / "magazine.xml") << MagazineText(30, "BM");
        std::ofstream(m_folder / "deluxe.xml") << MagazineText(35, "BD");
        std::ofstream(m_folder / "catalogue.xml")
            << "<catalogue><magazine caption=\"Bangku\" file=\"magazine.xml\"/>"
               "<deluxe caption=\"Istimewa\" file=\"deluxe.xml\"/></catalogue>";
        std::filesystem::remove(m_folder / "store.db");
        store = platform::OpenSqliteSettingsStore(m_folder / "store.db", log);
        for (const char* prefix : {"BM", "BD"}) {
            for (int k = 0; k < 35; ++k) {
                for (int cell = 0; cell < SIZE * SIZE; cell += 2) {
                    store->SetString(puzzle::CellKey(Tag(prefix, k), puzzle::CellName(cell / SIZE + 1, cell % SIZE + 1)),
                                     "K");
                }
            }
        }
        store->SetInt("levelReached", 60);
        screens::SetCatalogueFile((m_folder / "catalogue.xml").string());
        app = std::make_unique<platform::Application>(platform::Services{*store, log, {}});
        screens::StartGame(*app);
        app->LoadScreen("library");
        app->Frame(0);
    }
    ~BenchLibrary() {
        app.reset();
        std::filesystem::remove_all(m_folder);
    }
    library::PuzzleLibrary& Library() { return *library::PuzzleLibrary::Instance; }

    platform::CapturingLog log;
    std::unique_ptr<platform::SettingsStore> store;
    std::unique_ptr<platform::Application> app;

private:
    std::filesystem::path m_folder;
};

// The tap's work and the frame that starts what it built.
void OpenEntry(benchmark::State& state, int entry) {
    BenchLibrary bench;
    for (auto _ : state) {
        state.PauseTiming();
        bench.Library().OnLoadLibraryMagazinesList();
        bench.app->Frame(0);
        state.ResumeTiming();
        bench.Library().OnLoadMagazineContent(entry);
        bench.app->Frame(0);
        benchmark::DoNotOptimize(bench.Library().CurrentMagazine.data());
    }
    state.counters["tiles"] = static_cast<double>(bench.Library().CurrentMagazine.size());
}

void OpenDeluxeView(benchmark::State& state) { OpenEntry(state, DELUXE); }
void OpenThirtyTileMagazine(benchmark::State& state) { OpenEntry(state, MAGAZINE); }

// One frame of the deluxe grid (35 tiles, 7875 preview cells) while a finger drags it.
void ScrollFrame(benchmark::State& state) {
    BenchLibrary bench;
    bench.Library().OnLoadMagazineContent(DELUXE);
    bench.app->Frame(0);
    platform::Input& input = bench.app->GetInput();
    const platform::Vec2 start{540, 1000};
    input.Queue({0, platform::TouchPhase::Began, start});
    bench.app->Frame(1.0f / 60.0f);
    float y = start.y;
    float step = -12;
    for (auto _ : state) {
        y += step;
        if (y < 300 || y > 1700) {
            step = -step;
        }
        input.Queue({0, platform::TouchPhase::Moved, {start.x, y}});
        bench.app->Frame(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(bench.Library().deluxeList);
}

} // namespace

BENCHMARK(OpenDeluxeView)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(OpenThirtyTileMagazine)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(ScrollFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
