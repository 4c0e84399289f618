// Building a magazine from the clue book: patterns filled one puzzle after another, each answer clued by a
// sense of the book the library has not used for it yet. Pure logic: the book and what the library used
// come in, puzzles go out (the XML writer beside it writes them).
#pragma once

#include "clue_book.h"
#include "filler.h"
#include "pattern.h"

#include <chrono>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace forge {

// A magazine that could not be made (pattern impossible, fill out of time, bad settings, file not written).
class MagazineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How often an answer may come back: each time with a clue pair not printed for it before, where the book
// has one. The book's 10,100 clue pairs are still too few for the library's 117 grids with every letter
// crossed: held to a fresh pair every time, and a long answer to one magazine, the deluxe collection stops
// at its 30th to 34th puzzle, and even held to a fresh pair within each magazine alone, at its 27th. So a
// pair may come again in another magazine, and in the same one where the answer has no other, and a long
// answer may come twice in a magazine and in three magazines; a fresh pair is always taken first.
inline constexpr size_t LONG_ANSWER = 5;                 // letters from which an answer is long
inline constexpr int MOST_USES_OF_LONG_IN_MAGAZINE = 2;  // never twice in a puzzle
inline constexpr int MOST_MAGAZINES_OF_LONG = 3;         // magazines a long answer may be in
inline constexpr int MOST_USES_OF_SHORT_IN_MAGAZINE = 3; // a short one: never twice in a puzzle
inline constexpr bool PAIRS_AGAIN_IN_ANOTHER_MAGAZINE = true;

struct PuzzleClue {
    int number = 0;
    std::string answer;
    std::string primary;
    std::string alternate;
};

struct ForgedPuzzle {
    int number = 0;
    std::string difficulty;
    std::string tag;
    std::string title;
    int size = 0;
    std::string grid; // N×N characters, '#' for blocks
    std::vector<PuzzleClue> across;
    std::vector<PuzzleClue> down;
    int themed = 0; // answers clued by a sense of the magazine's theme
};

struct MagazinePlan {
    std::string name;        // e.g. "Majalah TTS Santai 1", written in the file's root element
    std::string puzzleTitle; // each puzzle is titled "<puzzleTitle> <number>"
    std::string tagPrefix;   // each tag is "<tagPrefix><number, two digits>"
    int count = 10;
    int minSize = 9; // sizes rise evenly from minSize to maxSize over the magazine
    int maxSize = 9;
    uint64_t seed = 1;
    std::chrono::milliseconds timeLimit{60000}; // for each puzzle
    std::optional<Pattern> pattern;             // every puzzle on this pattern instead of new ones
    std::string difficulty;                     // of every puzzle; empty: by size
    int maxTier = 3;                            // answers only by senses of this tier or lower
    Theme theme = Theme::None; // a themed book takes themeShare of its answers from the region's senses
    // Aimed a little above the quarter a themed book is held to, since a puzzle whose grid takes fewer of
    // the region's words must be made up for by the others.
    double themeShare = 0.28;
};

// One answer as a magazine printed it: the answer and its primary clue.
struct UsedAnswer {
    std::string answer;
    std::string primary; // as printed, mark included
};

// What the magazines made before took from the book: the primary clues each answer was printed with, in
// how many magazines, and which answer each primary clue stands for.
class LibraryUse {
public:
    void AddMagazine(const std::vector<UsedAnswer>& answers);

    int Magazines(const std::string& answer) const;
    bool PrimaryUsed(const std::string& answer, const std::string& lowerPrimary) const;
    // The answer a lower-case primary clue stands for in the library, or nullptr.
    const std::string* AnswerOfPrimary(const std::string& lowerPrimary) const;

private:
    struct Uses {
        int magazines = 0;
        std::unordered_set<std::string> primaries; // lower case
    };
    std::unordered_map<std::string, Uses> m_answers;
    std::unordered_map<std::string, std::string> m_answerOfPrimary;
};

// The block-pattern shape used for a grid size: 180-degree symmetric, every letter crossed, two-letter
// words allowed (a few), about a quarter of the cells black.
PatternShape ShapeForSize(int size);

// The size of puzzle `index` (from 0) of a plan.
int SizeOfPuzzle(const MagazinePlan& plan, int index);

// Fills and clues every puzzle of the plan; the same plan, book and library give the same magazine.
// `progress` (may be null) gets one line per puzzle.
std::vector<ForgedPuzzle> BuildMagazine(const MagazinePlan& plan, const ClueBook& book, const LibraryUse& library,
                                        std::ostream* progress);

// The answers of puzzles as printed, for the next magazine's LibraryUse.
std::vector<UsedAnswer> AnswersOf(const std::vector<ForgedPuzzle>& puzzles);

// The difficulty word written for a grid size when the plan names none ("mudah" only when it does).
std::string DifficultyForSize(int size);

} // namespace forge
