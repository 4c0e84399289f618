// Benchmark of the grid filler on the team's 13×13 pattern against Debian's qxw filling it from the same
// words: the answers of the clue book.
#include "clue_book_reader.h"
#include "filler.h"
#include "pattern.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Times filling one 13×13 pattern in three ways and prints how the medians compare. Prepare writes
// the book's answers and the pattern's slots into a temporary folder once, and the benchmarks read
// these files through Ready, which skips a run when the preparation failed. Iterations that
// succeed add their seconds to the map behind Timings, beside the library's own measurement. After
// the benchmarks have run, main turns that map into medians and a ratio, then deletes the folder.
extern char** environ;

namespace {

constexpr const char* QXW = "/usr/games/qxw";

// Gives an empty string, not an exception, when the file cannot be opened; Prepare relies on that
// to detect a missing pattern.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The word list file both fillers read, and the pattern as a forge pattern and as a qxw deck.
struct Setup {
    std::string problem; // why the benchmark cannot run, or empty
    // Stays empty until the pattern and the book have both been read, so main can tell whether
    // there is a folder to delete.
    std::string folder;
    std::string wordFile;
    std::string deckFile;
    std::string patternText;
};

// The static is built on the first call and shared afterwards, so the files are written once per
// process and outside the timed loops. An exception becomes the `problem` text instead of leaving
// the lambda.
const Setup& Prepare() {
    static const Setup setup = [] {
        Setup made;
        try {
            made.patternText = ReadAll(std::string(TTS_SHARED_DIR) + "/bench/pattern-13.txt");
            if (made.patternText.empty()) {
                throw std::runtime_error(std::string(TTS_SHARED_DIR) + "/bench/pattern-13.txt is missing");
            }
            // Read before the folder is named and created: a book that fails to load leaves
            // nothing on disk.
            const forge::ClueBook book = forge::ReadClueBook(forge::DefaultBookFolder());
            // The process id keeps two runs at the same time from writing into each other's
            // folder.
            made.folder =
                (std::filesystem::temp_directory_path() / ("forge-bench-" + std::to_string(::getpid())))
                    .string();
            std::filesystem::create_directories(made.folder);
            made.wordFile = made.folder + "/words.txt";
            // Both output streams live inside the try block, so they are flushed and closed before
            // a filler can open the files.
            std::ofstream words(made.wordFile);
            for (const forge::BookEntry& entry : book.Entries()) {
                words << entry.answer << "\n";
            }
            // qxw's deck: one line per word, naming its cells.
            made.deckFile = made.folder + "/pattern-13.qxd";
            std::ofstream deck(made.deckFile);
            for (const forge::Slot& slot : forge::FindSlots(forge::ParsePattern(made.patternText))) {
                // A slot over cells 0, 1 and 2 becomes the line "c0 c1 c2".
                for (size_t i = 0; i < slot.cells.size(); ++i) {
                    deck << (i ? " " : "") << "c" << slot.cells[i];
                }
                deck << "\n";
            }
        } catch (const std::exception& error) {
            made.problem = error.what();
        }
        return made;
    }();
    return setup;
}

// Seconds of every iteration, by benchmark name, for the closing comparison.
std::map<std::string, std::vector<double>>& Timings() {
    static std::map<std::string, std::vector<double>> timings;
    return timings;
}

std::vector<forge::FillWord> LoadWordFile(const std::string& path) {
    std::vector<forge::FillWord> words;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // The file holds bare answers, so every word gets 0 where the book benchmark passes the
        // entry's lowest tier.
        words.push_back({line, 0});
    }
    return words;
}

// The prepared files, or a skipped benchmark saying what is missing.
const Setup* Ready(benchmark::State& state) {
    const Setup& setup = Prepare();
    // The caller must return on null, before its timing loop starts.
    if (!setup.problem.empty()) {
        state.SkipWithError(
            ("cannot run: " + setup.problem).c_str());
        return nullptr;
    }
    return &setup;
}

// Times `makeFiller` and a fill of the pattern with it, a new seed each iteration, under `name`.
template <typename MakeFiller>
void TimeFills(benchmark::State& state, const Setup& setup, const std::string& name, MakeFiller makeFiller) {
    // Parsed once, outside the timed loop; reading the words and building the filler are inside
    // it, because `makeFiller` is called in each iteration.
    const forge::Pattern pattern = forge::ParsePattern(setup.patternText);
    uint64_t seed = 1;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const forge::Filler filler = makeFiller();
        forge::FillRequest request;
        // Seeds count up from 1 in each call, so 15 iterations use seeds 1 to 15 and a later run
        // repeats the same series.
        request.seed = seed++;
        const forge::FillResult result = filler.Fill(pattern, request);
        // A failed fill ends the benchmark before its time is recorded, so the medians cover
        // successful fills only.
        if (result.outcome != forge::FillOutcome::Filled) {
            state.SkipWithError(("no fill: " + result.message).c_str());
            return;
        }
        // Keeps the optimizer from dropping a fill whose grid is not used otherwise.
        benchmark::DoNotOptimize(result.grid.cells.data());
        Timings()[name].push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

// Ours, as qxw is run: read the word list file, index it, fill the pattern.
void BM_ForgeFillPattern13(benchmark::State& state) {
    if (const Setup* setup = Ready(state)) {
        TimeFills(state, *setup, "forge", [&] { return forge::Filler(LoadWordFile(setup->wordFile)); });
    }
}
BENCHMARK(BM_ForgeFillPattern13)->Unit(benchmark::kMillisecond)->Iterations(15);

// The whole tool's way: the clue book's files read and parsed, then the fill.
void BM_ForgeFillPattern13FromTheBook(benchmark::State& state) {
    if (const Setup* setup = Ready(state)) {
        TimeFills(state, *setup, "forge from the book", [] {
            const forge::ClueBook book = forge::ReadClueBook(forge::DefaultBookFolder());
            std::vector<forge::FillWord> words;
            for (const forge::BookEntry& entry : book.Entries()) {
                words.push_back({entry.answer, entry.LowestTier()});
            }
            return forge::Filler(std::move(words));
        });
    }
}
BENCHMARK(BM_ForgeFillPattern13FromTheBook)->Unit(benchmark::kMillisecond)->Iterations(5);

// Debian's qxw in batch mode on the same words and the same cells.
void BM_QxwFillPattern13(benchmark::State& state) {
    const Setup* ready = Ready(state);
    if (ready == nullptr) {
        return;
    }
    const Setup& setup = *ready;
    // Checked before the loop, so a machine without qxw gets a skipped benchmark with a hint and
    // the other two still run.
    if (::access(QXW, X_OK) != 0) {
        state.SkipWithError("needs qxw: apt-get install qxw");
        return;
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's output is discarded so that it does not mix with the benchmark's report.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // posix_spawn wants pointers to mutable characters, so the arguments are local strings
        // that live until the call returns. The command is qxw -b -d WORDS DECK, and the array
        // must end in a null pointer.
        std::string program = QXW;
        std::string batch = "-b";
        std::string dictionaryOption = "-d";
        std::string words = setup.wordFile;
        std::string deck = setup.deckFile;
        char* arguments[] = {program.data(), batch.data(), dictionaryOption.data(),
                             words.data(),   deck.data(),  nullptr};
        pid_t child = 0;
        const int spawned = posix_spawn(&child, QXW, &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        // The order matters: `child` is a real process id only after a successful spawn, and
        // waitpid with 0 would wait for other children. The exit status is read only after
        // WIFEXITED confirms a normal exit.
        if (spawned != 0 || ::waitpid(child, &status, 0) < 0 || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            state.SkipWithError("qxw found no fill or failed to run");
            return;
        }
        // Measured from before the spawn to after the wait, so it includes process start, reading
        // the words and exit.
        Timings()["qxw"].push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_QxwFillPattern13)->Unit(benchmark::kMillisecond)->Iterations(15);

// Needs at least one value, which holds for Timings because a name enters that map together with
// its first time. Takes a copy, since sorting would reorder the caller's data. The values 4, 1, 3,
// 2 give (2 + 3) / 2 = 2.5.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    // Takes the library's own flags out of the arguments; whatever is left over ends the program
    // before any file is prepared.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::map<std::string, double> medians;
    for (const auto& [name, seconds] : Timings()) {
        medians[name] = Median(seconds);
        std::printf("median %-20s %8.2f ms over %zu runs\n", name.c_str(), 1000 * medians[name],
                    seconds.size());
    }
    // Tested with count because indexing would insert a zero median, and a skipped or filtered
    // benchmark has no entry. Medians of 0.01 s and 2 s print a ratio of 0.0050 and 200 times.
    if (medians.count("forge") && medians.count("qxw")) {
        std::printf("forge / qxw = %.4f (forge is %.0f times faster)\n", medians["forge"] / medians["qxw"],
                    medians["qxw"] / medians["forge"]);
    }
    // Also removes a folder left half written by a failed preparation. If no benchmark asked for
    // the files, this call prepares them first and then deletes them.
    if (!Prepare().folder.empty()) {
        std::filesystem::remove_all(Prepare().folder);
    }
    return 0;
}
