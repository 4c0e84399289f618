// The grid filler: a constraint solver that puts one answer in every slot of a block pattern.
#pragma once

#include "pattern.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace forge {

struct FillWord {
    std::string text; // A–Z
    int tier = 0;     // lower tiers are tried first (0: found in both word sources)
};

// GaveUp: the step limit ran out first, the same on every machine; TimedOut: the wall clock did.
enum class FillOutcome { Filled, Impossible, GaveUp, TimedOut };

struct FillRequest {
    uint64_t seed = 1;
    std::chrono::milliseconds timeLimit{10000};
    uint64_t stepLimit = 0; // search steps over all tries; 0 for no limit
    // Search steps of the first try; each later try, with a fresh candidate order, gets half as many again.
    uint64_t firstBudget = 4000;
    // Answers tried only after every other candidate (used already elsewhere in the magazine).
    const std::unordered_set<std::string>* discouraged = nullptr;
    // Answers never placed (used up in the magazine or the collection).
    const std::unordered_set<std::string>* excluded = nullptr;
    // Answers tried before every other candidate (the words of a magazine's theme).
    const std::unordered_set<std::string>* preferred = nullptr;
    // How many preferred answers the search places first, each in the open slot with the fewest
    // candidates among those that can still take one, before it fills the rest most-constrained first.
    int preferredFirst = 0;
};

struct FillResult {
    FillOutcome outcome = FillOutcome::Impossible;
    Pattern grid;                     // the pattern with every open cell lettered, when filled
    std::vector<Slot> slots;          // as FindSlots gives them
    std::vector<std::string> answers; // one per slot, when filled
    int preferredPlaced = 0;          // of the answers, those the request preferred
    std::string message;              // why not, otherwise
    uint64_t nodes = 0;               // search steps taken
};

// Most-constrained slot first, candidate sets as bitsets over per-length letter-position indices,
// forward checking on every crossing (and on repeats), chronological backtracking, and restarts with
// a growing step budget and a fresh seeded candidate order, all within a wall-clock limit. The same
// seed gives the same fill whenever it finishes.
class Filler {
public:
    friend class Filling;
    explicit Filler(std::vector<FillWord> words);

    FillResult Fill(const Pattern& pattern, const FillRequest& request) const;

    size_t WordCount() const { return m_wordCount; }

private:
    std::vector<std::vector<FillWord>> m_byLength; // index: word length
    size_t m_wordCount = 0;
};

// A fill that stops after some search steps and goes on later exactly where it stopped, so a fill can be
// spread over frames; it finds what Filler::Fill finds, which is one such fill run to its end. The time
// limit counts only the time spent in Step. Keeps the filler and the request's word sets by reference.
class Filling {
public:
    Filling(const Filler& filler, const Pattern& pattern, const FillRequest& request);
    ~Filling();
    Filling(const Filling&) = delete;
    Filling& operator=(const Filling&) = delete;

    // Searches on for at most `steps` steps (0: to the end); with a limit, the call that begins a try only
    // orders its candidates. True once the fill is over.
    bool Step(uint64_t steps = 0);
    // The result, once the fill is over.
    FillResult TakeResult() { return std::move(m_result); }

private:
    struct Try;
    // The try's search ended: the fill is over, or the next try gets a larger budget.
    void Finish();

    const Filler& m_filler;
    FillRequest m_request;
    FillResult m_result;
    bool m_over = false;
    uint64_t m_budget = 0; // steps of the try in progress
    int m_tries = 0;       // tries over
    Random m_seeds;
    std::chrono::steady_clock::duration m_timeLeft;
    std::unique_ptr<Try> m_try;
};

} // namespace forge
