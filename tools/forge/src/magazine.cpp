// Building a magazine: one seeded pattern and fill per puzzle, each answer clued by a sense of the book
// that the library has not printed for it, the theme's share, and the repeats the library allows.
#include "magazine.h"

#include "clue_rules.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <ostream>
#include <system_error>
#ifndef __EMSCRIPTEN__
#include <thread>
#endif

namespace forge {

namespace {

// Search steps one pattern gets before the next pattern is tried: a count, so that every machine makes
// the same magazine from the same seed. A late puzzle of a magazine has less to choose from and needs more.
constexpr uint64_t STEPS_PER_PATTERN = 20000;
// Fills, and patterns, a themed puzzle tries for its share of theme answers before it takes the best
// fill it has.
constexpr int THEME_FILLS = 4;
// Patterns made at a time for a puzzle; they are tried those with the fewest short words first.
constexpr int PATTERN_POOL = 24;
constexpr int THEME_PATTERNS = 40;
// Patterns filled side by side: a fixed number, so the magazine does not depend on the machine's cores.
constexpr int FILL_BATCH = 8;

uint64_t Mix(uint64_t seed, uint64_t a, uint64_t b) {
    Random random(seed * 0x9E3779B97F4A7C15ULL + a * 0xC2B2AE3D27D4EB4FULL + b);
    return random.Next();
}

std::string TwoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

// What one magazine in the making has used, on top of the library's earlier magazines.
class Usage {
public:
    Usage(const MagazinePlan& plan, const LibraryUse& library) : m_plan(plan), m_library(library) {}

    // The senses of the entry the magazine may still print, in the book's order.
    std::vector<const BookSense*> Usable(const BookEntry& entry) const {
        std::vector<const BookSense*> usable;
        const auto here = m_uses.find(entry.answer);
        const int usesHere = here == m_uses.end() ? 0 : here->second;
        if (entry.answer.size() >= LONG_ANSWER
                ? usesHere >= MOST_USES_OF_LONG_IN_MAGAZINE || m_library.Magazines(entry.answer) >= MOST_MAGAZINES_OF_LONG
                : usesHere >= MOST_USES_OF_SHORT_IN_MAGAZINE) {
            return usable;
        }
        for (const BookSense& sense : entry.senses) {
            const std::string primary = LowerText(sense.PrintedPrimary());
            const bool spent = !PAIRS_AGAIN_IN_ANOTHER_MAGAZINE && m_library.PrimaryUsed(entry.answer, primary);
            if (sense.tier > m_plan.maxTier || spent) {
                continue;
            }
            const std::string* libraryAnswer = m_library.AnswerOfPrimary(primary);
            const auto mine = m_answerOfPrimary.find(primary);
            if ((libraryAnswer != nullptr && *libraryAnswer != entry.answer) ||
                (mine != m_answerOfPrimary.end() && mine->second != entry.answer)) {
                continue; // stands for another answer
            }
            usable.push_back(&sense);
        }
        return usable;
    }

    // The sense to print: a pair the magazine has not printed before one it has, the theme's where there
    // is one, a pair the library has not printed before one it has, else the first of the book.
    const BookSense* Choose(const BookEntry& entry) const {
        const BookSense* chosen = nullptr;
        int chosenRank = -1;
        for (const BookSense* sense : Usable(entry)) {
            const std::string primary = LowerText(sense->PrintedPrimary());
            const bool themed = m_plan.theme != Theme::None && sense->theme == m_plan.theme;
            const bool fresh = !m_library.PrimaryUsed(entry.answer, primary);
            const bool freshHere = m_answerOfPrimary.count(primary) == 0;
            const int rank = (freshHere ? 4 : 0) + (themed ? 2 : 0) + (fresh ? 1 : 0);
            if (rank > chosenRank) {
                chosen = sense;
                chosenRank = rank;
            }
        }
        return chosen;
    }

    void Print(const BookEntry& entry, const BookSense& sense) {
        ++m_uses[entry.answer];
        m_answerOfPrimary.emplace(LowerText(sense.PrintedPrimary()), entry.answer);
    }

private:
    const MagazinePlan& m_plan;
    const LibraryUse& m_library;
    std::unordered_map<std::string, int> m_uses;
    std::unordered_map<std::string, std::string> m_answerOfPrimary; // lower-case printed primary: answer
};

// The filler's order of preference: an easy magazine its everyday words first; the others their harder
// words first, so that the everyday ones stay for the easy magazines.
int FillTier(const BookEntry& entry, const MagazinePlan& plan) {
    int lowest = 3;
    for (const BookSense& sense : entry.senses) {
        if (sense.tier <= plan.maxTier) {
            lowest = std::min(lowest, sense.tier);
        }
    }
    return plan.maxTier < 3 ? lowest - 1 : 3 - lowest;
}

// How hard the free answers make a pattern: each slot weighs one over the free answers of its length,
// so that a pattern asks least of the lengths the magazine has used up most.
double Demand(const Pattern& pattern, const std::map<size_t, size_t>& free) {
    double demand = 0;
    for (const Slot& slot : FindSlots(pattern)) {
        const auto found = free.find(slot.cells.size());
        demand += 1.0 / static_cast<double>(found == free.end() ? 1 : std::max<size_t>(1, found->second));
    }
    return demand;
}

// One pattern of a batch, its request and what the filler made of it.
struct FillTry {
    int attempt = 0;
    const Pattern* pattern = nullptr;
    FillRequest request;
    FillResult result;
};

// Fills the batch's patterns, on as many threads as the machine has (the browser build has none to spare).
void FillSideBySide(const Filler& filler, std::vector<FillTry>& batch) {
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t k = next++; k < batch.size(); k = next++) {
            batch[k].result = filler.Fill(*batch[k].pattern, batch[k].request);
        }
    };
#ifdef __EMSCRIPTEN__
    work();
#else
    if (batch.empty()) {
        return;
    }
    const size_t helpers = std::min<size_t>(batch.size(), std::max(1U, std::thread::hardware_concurrency())) - 1;
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    try {
        for (size_t k = 0; k < helpers; ++k) {
            threads.emplace_back(work);
        }
    } catch (const std::system_error&) {
        // no more threads to be had: the ones started and this one share the batch
    }
    work();
    for (std::thread& thread : threads) {
        thread.join();
    }
#endif
}

// What a puzzle that could not be filled had to choose from, for the message.
std::string LeftByLength(const std::map<size_t, size_t>& free) {
    std::string left;
    for (const auto& [length, count] : free) {
        left += (left.empty() ? "" : " ") + std::to_string(length) + ":" + std::to_string(count);
    }
    return "answers left by length " + left;
}

// Patterns of a size from a seed, those that ask least of the free answers first.
std::vector<Pattern> PatternPool(int size, uint64_t seed, const std::map<size_t, size_t>& free) {
    std::vector<std::pair<double, Pattern>> ranked;
    Random seeds(seed);
    for (int k = 0; k < PATTERN_POOL; ++k) {
        try {
            Pattern pattern = GeneratePattern(ShapeForSize(size), seeds.Next());
            ranked.emplace_back(Demand(pattern, free), std::move(pattern));
        } catch (const PatternError&) {
            // that seed makes none
        }
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Pattern> pool;
    for (auto& [demand, pattern] : ranked) {
        pool.push_back(std::move(pattern));
    }
    return pool;
}

} // namespace

void LibraryUse::AddMagazine(const std::vector<UsedAnswer>& answers) {
    std::unordered_set<std::string> here;
    for (const UsedAnswer& used : answers) {
        Uses& uses = m_answers[used.answer];
        if (here.insert(used.answer).second) {
            ++uses.magazines;
        }
        const std::string primary = LowerText(used.primary);
        uses.primaries.insert(primary);
        m_answerOfPrimary.emplace(primary, used.answer);
    }
}

int LibraryUse::Magazines(const std::string& answer) const {
    const auto found = m_answers.find(answer);
    return found == m_answers.end() ? 0 : found->second.magazines;
}

bool LibraryUse::PrimaryUsed(const std::string& answer, const std::string& lowerPrimary) const {
    const auto found = m_answers.find(answer);
    return found != m_answers.end() && found->second.primaries.count(lowerPrimary) > 0;
}

const std::string* LibraryUse::AnswerOfPrimary(const std::string& lowerPrimary) const {
    const auto found = m_answerOfPrimary.find(lowerPrimary);
    return found == m_answerOfPrimary.end() ? nullptr : &found->second;
}

PatternShape ShapeForSize(int size) {
    PatternShape shape;
    shape.size = size;
    shape.minLength = 2;
    // Up to seven letters a word up to 13×13; the large grids take longer words too, which spares the short
    // ones that every answer may print only once a pair. Two-letter words (symbols, plate codes, notes)
    // ease the fill of a large grid.
    shape.maxLength = size >= 14 ? 9 : 7;
    shape.minBlockShare = 0.20;
    shape.maxBlockShare = 0.30;
    shape.openSquare = 4;
    shape.maxTwoLetterWords = size <= 12 ? 2 : 6;
    return shape;
}

std::string DifficultyForSize(int size) {
    // "mudah" is the easy magazines' own word, for answers of tiers 1 and 2 only: a plan says it.
    return size <= 11 ? "sedang" : "sulit";
}

int SizeOfPuzzle(const MagazinePlan& plan, int index) {
    if (plan.pattern) {
        return plan.pattern->size;
    }
    const int span = plan.maxSize - plan.minSize + 1;
    return plan.minSize + (plan.count <= 1 ? 0 : index * span / plan.count);
}

std::vector<UsedAnswer> AnswersOf(const std::vector<ForgedPuzzle>& puzzles) {
    std::vector<UsedAnswer> answers;
    for (const ForgedPuzzle& puzzle : puzzles) {
        for (const std::vector<PuzzleClue>* list : {&puzzle.across, &puzzle.down}) {
            for (const PuzzleClue& clue : *list) {
                answers.push_back({clue.answer, clue.primary});
            }
        }
    }
    return answers;
}

std::vector<ForgedPuzzle> BuildMagazine(const MagazinePlan& plan, const ClueBook& book, const LibraryUse& library,
                                        std::ostream* progress) {
    if (plan.count < 1) {
        throw MagazineError("a magazine needs at least one puzzle");
    }
    if (!plan.pattern &&
        (plan.minSize < MIN_PATTERN_SIZE || plan.maxSize > MAX_PATTERN_SIZE || plan.minSize > plan.maxSize)) {
        throw MagazineError("sizes " + std::to_string(plan.minSize) + ".." + std::to_string(plan.maxSize) +
                            " are outside " + std::to_string(MIN_PATTERN_SIZE) + ".." +
                            std::to_string(MAX_PATTERN_SIZE));
    }
    if (plan.pattern && progress) {
        // A pattern of one's own may leave cells unchecked or lose symmetry: the game copes, so only say so.
        for (const std::string& problem : PatternProblems(*plan.pattern, 2)) {
            *progress << "warning: pattern: " << problem << "\n";
        }
    }
    std::vector<FillWord> words;
    for (const BookEntry& entry : book.Entries()) {
        if (entry.LowestTier() <= plan.maxTier) {
            words.push_back({entry.answer, FillTier(entry, plan)});
        }
    }
    const Filler filler(std::move(words));

    Usage usage(plan, library);
    std::vector<ForgedPuzzle> puzzles;
    size_t answersSoFar = 0;
    size_t themedSoFar = 0;
    // The largest grids are filled first, while the book is least used up: they need the most choice. They
    // are numbered by size all the same, so the magazine still rises from its smallest grid to its largest.
    std::vector<int> fillOrder(static_cast<size_t>(plan.count));
    for (int index = 0; index < plan.count; ++index) {
        fillOrder[static_cast<size_t>(index)] = index;
    }
    std::stable_sort(fillOrder.begin(), fillOrder.end(),
                     [&](int a, int b) { return SizeOfPuzzle(plan, a) > SizeOfPuzzle(plan, b); });
    for (const int index : fillOrder) {
        const int number = index + 1;
        const int size = SizeOfPuzzle(plan, index);
        const auto start = std::chrono::steady_clock::now();
        const auto deadline = start + plan.timeLimit;
        // What this puzzle may take, and the theme's answers it takes first.
        std::unordered_set<std::string> excluded;
        std::unordered_set<std::string> themeAnswers;
        for (const BookEntry& entry : book.Entries()) {
            const std::vector<const BookSense*> usable = usage.Usable(entry);
            if (usable.empty()) {
                excluded.insert(entry.answer);
            } else if (plan.theme != Theme::None &&
                       std::any_of(usable.begin(), usable.end(),
                                   [&](const BookSense* sense) { return sense->theme == plan.theme; })) {
                themeAnswers.insert(entry.answer);
            }
        }
        std::map<size_t, size_t> free; // answers of each length the puzzle may take
        for (const BookEntry& entry : book.Entries()) {
            if (excluded.count(entry.answer) == 0 && entry.LowestTier() <= plan.maxTier) {
                ++free[entry.answer.size()];
            }
        }
        std::vector<Pattern> pool;
        std::optional<FillResult> best; // of the fills so far, the one with the most theme answers
        long bestThemed = -1;
        uint64_t steps = 0;
        int attempt = 0; // the pattern that made the puzzle, counted from 0
        int fills = 0;
        for (int first = 0;; first += FILL_BATCH) {
            const auto now = std::chrono::steady_clock::now();
            if (now >= deadline) {
                if (best) {
                    break;
                }
                throw MagazineError("puzzle " + std::to_string(number) + ": the fill did not finish within " +
                                    std::to_string(plan.timeLimit.count() / 1000.0).substr(0, 5) + " s (" +
                                    std::to_string(first) + " patterns tried; " + LeftByLength(free) + ")");
            }
            // A batch of patterns is filled side by side, each from what the puzzle knew when the batch
            // began; their outcomes are then taken in order, as if one after the other, so the magazine is
            // the same on any number of cores.
            std::vector<FillTry> batch;
            for (int at = first; at < first + FILL_BATCH; ++at) {
                const uint64_t seed = Mix(plan.seed, static_cast<uint64_t>(index), static_cast<uint64_t>(at));
                if (!plan.pattern && at % PATTERN_POOL == 0) {
                    pool = PatternPool(size, seed, free);
                }
                if (!plan.pattern && pool.empty()) {
                    continue; // those seeds made no pattern
                }
                FillTry& one = batch.emplace_back();
                one.attempt = at;
                one.pattern = plan.pattern ? &*plan.pattern : &pool[static_cast<size_t>(at % PATTERN_POOL) % pool.size()];
                FillRequest& request = one.request;
                request.seed = seed;
                request.timeLimit = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
                request.stepLimit = STEPS_PER_PATTERN;
                request.excluded = &excluded;
                // The theme's answers go in first, while the grid is open enough to take them: a quarter of
                // the slots at first, fewer after each pattern that did not fill, since forcing them in makes
                // most fills fail; when none has filled for long, the theme is left to chance.
                const bool themed = !themeAnswers.empty() && (best || at < THEME_PATTERNS / 4);
                request.preferred = themed ? &themeAnswers : nullptr;
                const int quarter =
                    static_cast<int>(std::ceil(plan.themeShare * static_cast<double>(FindSlots(*one.pattern).size())));
                request.preferredFirst = themed ? std::max(0, quarter - 2 * (at - fills)) : 0;
            }
            FillSideBySide(filler, batch);
            bool done = false;
            for (FillTry& one : batch) {
                FillResult& result = one.result;
                steps += result.nodes;
                attempt = one.attempt;
                if (result.outcome == FillOutcome::Filled) {
                    ++fills;
                    const long themedHere = result.preferredPlaced;
                    if (themedHere > bestThemed) {
                        best = std::move(result);
                        bestThemed = themedHere;
                    }
                    // A themed book keeps its share puzzle by puzzle, where the book allows it.
                    const double wanted =
                        std::ceil(plan.themeShare * static_cast<double>(answersSoFar + best->answers.size())) -
                        static_cast<double>(themedSoFar);
                    done = plan.theme == Theme::None || static_cast<double>(bestThemed) >= wanted || plan.pattern ||
                           fills >= THEME_FILLS || one.attempt >= THEME_PATTERNS;
                } else if (best && one.attempt >= THEME_PATTERNS) {
                    done = true;
                } else if (result.outcome == FillOutcome::TimedOut ||
                           (plan.pattern && result.outcome == FillOutcome::Impossible)) {
                    if (!best) {
                        throw MagazineError("puzzle " + std::to_string(number) + ": " + result.message + "; " +
                                            LeftByLength(free));
                    }
                    done = true;
                }
                if (done) {
                    break;
                }
            }
            if (done) {
                break;
            }
        }
        ForgedPuzzle puzzle;
        puzzle.number = number;
        puzzle.size = best->grid.size;
        puzzle.difficulty = plan.difficulty.empty() ? DifficultyForSize(puzzle.size) : plan.difficulty;
        puzzle.tag = plan.tagPrefix + TwoDigits(number);
        puzzle.title = plan.puzzleTitle + " " + std::to_string(number);
        puzzle.grid = best->grid.cells;
        for (size_t s = 0; s < best->slots.size(); ++s) {
            const BookEntry* entry = book.Find(best->answers[s]);
            const BookSense* sense = entry ? usage.Choose(*entry) : nullptr;
            if (sense == nullptr) {
                throw MagazineError("answer " + best->answers[s] + " has no clue pair left"); // the filler excluded it
            }
            usage.Print(*entry, *sense);
            puzzle.themed += plan.theme != Theme::None && sense->theme == plan.theme ? 1 : 0;
            PuzzleClue clue{best->slots[s].number, entry->answer, sense->PrintedPrimary(), sense->PrintedAlternate()};
            (best->slots[s].direction == Direction::Across ? puzzle.across : puzzle.down).push_back(std::move(clue));
        }
        answersSoFar += best->answers.size();
        themedSoFar += static_cast<size_t>(puzzle.themed);
        if (progress) {
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            *progress << puzzle.tag << ": " << size << "x" << size << ", " << best->answers.size() << " words";
            if (plan.theme != Theme::None) {
                *progress << " (" << puzzle.themed << " of the theme)";
            }
            *progress << ", " << attempt + 1 << (attempt == 0 ? " pattern, " : " patterns, ") << steps << " steps, "
                      << std::to_string(seconds).substr(0, 5) << " s\n";
        }
        puzzles.push_back(std::move(puzzle));
    }
    std::sort(puzzles.begin(), puzzles.end(),
              [](const ForgedPuzzle& a, const ForgedPuzzle& b) { return a.number < b.number; });
    return puzzles;
}

} // namespace forge
