// The content rules of the library, held to the files as the game reads them: blocked words, clues that
// give the answer away, grids like a real TTS (every letter crossed, numbers close to the clues), and,
// through the clue book, the clue pairs, tiers, themes and repeats. `check` adds their refusals to its
// findings; `report` prints them with each magazine's counts.
#pragma once

#include "checker.h"
#include "clue_book.h"
#include "family_filter.h"
#include "magazine.h"

#include <string>
#include <vector>

namespace forge {

inline constexpr double MOST_UNCROSSED_LETTERS = 0.05; // of a puzzle's letters in one word only
inline constexpr double MOST_NUMBERS_PER_CLUE = 1.1; // numbers on the board per clue of the puzzle
inline constexpr int MOST_EASY_TIER = 2;              // of the answers of an easy (mudah) puzzle
inline constexpr double THEME_SHARE = 0.25;          // of a themed book's answers from its region's entries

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
    Theme theme = Theme::None;           // the root element's theme attribute
    std::vector<ReviewedPuzzle> puzzles; // those whose grid the board can build
};

// Reads the magazines with the game's loader; a puzzle whose grid cannot be built is left out (the checker
// names its fault).
std::vector<ReviewedMagazine> ReadForReview(const std::vector<MagazineText>& magazines);

// The answers a magazine printed, for the LibraryUse of the next one.
std::vector<UsedAnswer> AnswersOf(const ReviewedMagazine& magazine);

struct ContentRules {
    const BlockList* blocked = &BlockList::Bundled();
    const ClueBook* book = nullptr; // none: the rules that need the book are not held
};

// Everything the rules refuse, as findings by file and line.
std::vector<Finding> ContentRefusals(const std::vector<ReviewedMagazine>& magazines, const ContentRules& rules);

// Per magazine: answers by length, tier and kind, the grids' blocks, uncrossed letters and numbers, the
// theme's share and the repeats; then every refusal. Lines end in "\n".
std::string ContentReport(const std::vector<ReviewedMagazine>& magazines, const ContentRules& rules);

// Adds the content refusals to a check of the same texts, each after the findings of its file.
void AddContentFindings(const std::vector<MagazineText>& magazines, const ContentRules& rules, CheckReport& report);

} // namespace forge
