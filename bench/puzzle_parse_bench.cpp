// Speed of reading a magazine (1, 35 or 1000 puzzles of 15 by 15) into records, against a bare
// pugixml parse and against the same records walked straight out of pugixml, side by side; and of
// refusing a document too big to build.
#include "platform/xml_document.h"
#include "puzzle/puzzle_records.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int PUZZLES = 35;
constexpr int SIZE = 15;
constexpr int CLUES_PER_LIST = 35;

// Indonesian-looking words from syllables, so clue lengths and letters look like a real magazine.
class WordMaker {
public:
    std::string Word() {
        static const char* const SYLLABLES[] = {"ba", "ka", "ta", "ma",  "na", "ra", "sa",
                                                "la", "pa", "da", "ku",  "tu", "mu", "ngi",
                                                "si", "ri", "lo", "kan", "an", "ber"};
        std::string word;
        const int count = Pick(1, 4);
        for (int i = 0; i < count; ++i) {
            word += SYLLABLES[Pick(0, 19)];
        }
        return word;
    }

    std::string Sentence(int minLength, int maxLength) {
        const int target = Pick(minLength, maxLength);
        std::string sentence = Word();
        sentence[0] = static_cast<char>(sentence[0] - 'a' + 'A');
        while (static_cast<int>(sentence.size()) < target) {
            sentence += " " + Word();
        }
        if (Pick(0, 9) == 0) {
            sentence += " &amp; " + Word();
        }
        return sentence;
    }

    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

private:
    std::mt19937 m_random{20240611u};
};

std::string MakeMagazine(int puzzles) {
    WordMaker maker;
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<magazine name=\"Edisi Bench\">\n";
    for (int p = 1; p <= puzzles; ++p) {
        xml += "  <crossword_puzzle number=\"" + std::to_string(p) + "\" difficulty=\"sedang\" tag=\"BENCH-" +
               std::to_string(p) + "\">\n";
        xml += "    <title>" + maker.Sentence(10, 24) + "</title>\n";
        xml += "    <grid size=\"15\" cutout=\"0\" solid=\"#\">";
        for (int cell = 0; cell < SIZE * SIZE; ++cell) {
            xml += maker.Pick(0, 6) == 0 ? '#' : static_cast<char>('A' + maker.Pick(0, 25));
        }
        xml += "</grid>\n";
        for (const char* list : {"across", "down"}) {
            xml += std::string("    <") + list + ">\n";
            for (int c = 1; c <= CLUES_PER_LIST; ++c) {
                xml += "      <clue number=\"" + std::to_string(c * 2) + "\">\n";
                xml += "        <primary>" + maker.Sentence(18, 48) + "</primary>\n";
                xml += "        <alternate>" + maker.Sentence(18, 48) + "</alternate>\n";
                xml += "      </clue>\n";
            }
            xml += std::string("    </") + list + ">\n";
        }
        xml += "  </crossword_puzzle>\n";
    }
    xml += "</magazine>\n";
    return xml;
}

// The magazine of `puzzles` puzzles (35 unless a benchmark's argument says otherwise).
const std::string& Magazine(int puzzles = PUZZLES) {
    static std::map<int, std::string> magazines;
    auto it = magazines.find(puzzles);
    if (it == magazines.end()) {
        it = magazines.emplace(puzzles, MakeMagazine(puzzles)).first;
    }
    return it->second;
}

int PuzzlesOf(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

// (a) What the game does: the whole text into puzzle records.
void BM_ReadPuzzles(benchmark::State& state) {
    const std::string& text = Magazine(PuzzlesOf(state));
    for (auto _ : state) {
        std::vector<puzzle::aPuzzle> puzzles;
        puzzle::ReadPuzzles(text, puzzles);
        benchmark::DoNotOptimize(puzzles.data());
        if (static_cast<int>(puzzles.size()) != PuzzlesOf(state)) {
            state.SkipWithError("wrong puzzle count");
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadPuzzles)->Unit(benchmark::kMicrosecond)->Arg(1)->Arg(PUZZLES)->Arg(1000);

// (b) The floor: pugixml's own parse of the same text with its default options.
void BM_BarePugixmlParse(benchmark::State& state) {
    const std::string& text = Magazine();
    for (auto _ : state) {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
        benchmark::DoNotOptimize(result.status);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_BarePugixmlParse)->Unit(benchmark::kMicrosecond);

// The same records read straight from pugixml's tree, with no checks and no error reporting:
// the bare parse and walk the game's loader is measured against.
std::vector<puzzle::aPuzzle> RecordsStraightFromPugixml(const std::string& text) {
    const auto optionalText = [](const char* value) { return std::optional<std::string>(value); };
    {
        pugi::xml_document document;
        document.load_buffer(text.data(), text.size());
        std::vector<puzzle::aPuzzle> puzzles;
        for (const pugi::xpath_node& found : document.select_nodes("//crossword_puzzle")) {
            const pugi::xml_node element = found.node();
            puzzle::aPuzzle& read = puzzles.emplace_back();
            read.number = optionalText(element.attribute("number").value());
            read.difficulty = optionalText(element.attribute("difficulty").value());
            read.tag = optionalText(element.attribute("tag").value());
            for (const pugi::xml_node child : element.children()) {
                const std::string_view name = child.name();
                if (name == "title") {
                    read.title = optionalText(child.child_value());
                } else if (name == "grid") {
                    read.puzzleSize = optionalText(child.attribute("size").value());
                    read.puzzleCutout = optionalText(child.attribute("cutout").value());
                    read.puzzleSolid = optionalText(child.attribute("solid").value());
                    read.puzzleData = optionalText(child.child_value());
                } else if (name == "across" || name == "down") {
                    std::vector<puzzle::clue>& clues = name == "across" ? read.acrossClues : read.downClues;
                    for (const pugi::xml_node entry : child.children()) {
                        puzzle::clue& made = clues.emplace_back();
                        made.type = std::string(name);
                        made.number = optionalText(entry.attribute("number").value());
                        made.primary = optionalText(entry.child("primary").child_value());
                        made.alternate = optionalText(entry.child("alternate").child_value());
                    }
                }
            }
        }
        return puzzles;
    }
}

void BM_RecordsStraightFromPugixml(benchmark::State& state) {
    const std::string& text = Magazine(PuzzlesOf(state));
    for (auto _ : state) {
        std::vector<puzzle::aPuzzle> puzzles = RecordsStraightFromPugixml(text);
        benchmark::DoNotOptimize(puzzles.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_RecordsStraightFromPugixml)->Unit(benchmark::kMicrosecond)->Arg(1)->Arg(PUZZLES)->Arg(1000);

// (a) and the bare parse and walk taken in turn in every iteration, each first every other time,
// so a busy machine slows them alike: the counter is the median ratio of the loader's time to the
// bare one. The time reported is the loader's.
void BM_ReadPuzzlesSideBySide(benchmark::State& state) {
    const std::string& text = Magazine(PuzzlesOf(state));
    using Clock = std::chrono::steady_clock;
    std::vector<double> ratios;
    bool bareFirst = false;
    for (auto _ : state) {
        bareFirst = !bareFirst;
        double bare = 0;
        double loader = 0;
        for (int turn = 0; turn < 2; ++turn) {
            const auto start = Clock::now();
            if ((turn == 0) == bareFirst) {
                std::vector<puzzle::aPuzzle> puzzles = RecordsStraightFromPugixml(text);
                benchmark::DoNotOptimize(puzzles.data());
                bare = std::chrono::duration<double>(Clock::now() - start).count();
            } else {
                std::vector<puzzle::aPuzzle> puzzles;
                puzzle::ReadPuzzles(text, puzzles);
                benchmark::DoNotOptimize(puzzles.data());
                loader = std::chrono::duration<double>(Clock::now() - start).count();
            }
        }
        state.SetIterationTime(loader);
        ratios.push_back(loader / bare);
    }
    std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2), ratios.end());
    state.counters["loader_to_bare"] = ratios[ratios.size() / 2];
}
BENCHMARK(BM_ReadPuzzlesSideBySide)->UseManualTime()->Unit(benchmark::kMicrosecond)->Arg(1)->Arg(PUZZLES)->Arg(1000);

// Where the time of (a) goes: the checked parse alone, without building records.
void BM_XmlDocumentParse(benchmark::State& state) {
    const std::string& text = Magazine();
    for (auto _ : state) {
        const platform::XmlDocument document = platform::XmlDocument::Parse(text);
        benchmark::DoNotOptimize(&document);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_XmlDocumentParse)->Unit(benchmark::kMicrosecond);

// A 62 MB file of empty elements: refused from a look at its text, before any tree is built
// (built, its tree took over a GB).
void BM_RefuseDocumentOverTheMemoryBudget(benchmark::State& state) {
    std::string text = "<r>";
    text.reserve(size_t{62} * 1024 * 1024 + 8);
    while (text.size() < size_t{62} * 1024 * 1024) {
        text += "<a/>";
    }
    text += "</r>";
    for (auto _ : state) {
        try {
            const platform::XmlDocument document = platform::XmlDocument::Parse(text);
            state.SkipWithError("the document was read");
        } catch (const platform::XmlError& refused) {
            benchmark::DoNotOptimize(refused.what());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_RefuseDocumentOverTheMemoryBudget)->Unit(benchmark::kMillisecond);

} // namespace
