// The content rules of a family magazine, held to the files as the game reads them: blocked words, clues
// that give the answer away, repeated answers and clues, grid shape and, given the word lists, commonness.
// `check` adds their refusals to its findings; `report` prints them with each magazine's counts.
#pragma once

#include "checker.h"
#include "commonness.h"
#include "family_filter.h"

#include <string>
#include <vector>

namespace forge {

inline constexpr int MOST_USES_IN_COLLECTION = 3; // of one answer, over all the files checked together
inline constexpr double MOST_SHORT_SHARE = 0.25;  // of a puzzle's answers with three letters

struct ReviewedWord {
    std::string answer;
    bool across = true;
    int number = 0;
    std::string primary; // empty when the clue has none (the checker reports that)
    std::string alternate;
    int line = 0; // of its clue entry
};

struct ReviewedPuzzle {
    std::string tag;
    std::string difficulty;
    int size = 0;
    int line = 0;
    std::string grid;                // size × size cells, '#' for solid ones
    std::vector<ReviewedWord> words; // the clued words, across first
};

struct ReviewedMagazine {
    std::string file;
    std::vector<ReviewedPuzzle> puzzles; // those whose grid the board can build
};

// Reads the magazines with the game's loader; a puzzle whose grid cannot be built is left out (the checker
// names its fault).
std::vector<ReviewedMagazine> ReadForReview(const std::vector<MagazineText>& magazines);

struct ContentRules {
    const BlockList* blocked = &BlockList::Bundled();
    const Commonness* commonness = nullptr; // none: the commonness rules are not held
};

// Everything the rules refuse, as findings by file and line.
std::vector<Finding> ContentRefusals(const std::vector<ReviewedMagazine>& magazines,
                                     const ContentRules& rules);

// Per magazine: answers by length and by commonness band, answers repeated across the collection, clue texts
// used twice; then every refusal. Lines end in "\n".
std::string ContentReport(const std::vector<ReviewedMagazine>& magazines, const ContentRules& rules);

// Adds the content refusals to a check of the same texts, each after the findings of its file.
void AddContentFindings(const std::vector<MagazineText>& magazines, CheckReport& report);

} // namespace forge
