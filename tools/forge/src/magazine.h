// Building a magazine: patterns filled one puzzle after another, clued, and written as the game's XML.
#pragma once

#include "filler.h"
#include "lexicon.h"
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

struct PuzzleClue {
    int number = 0;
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
    int minLength = 3;                          // shortest answer of a new pattern (3 or 4)
    bool lattice = true; // new patterns as lattices (odd sizes), else with every letter crossed
    CommonnessBand minBand = CommonnessBand::Neither; // answers at least this common (with the lists)
    std::unordered_set<std::string> excluded;         // answers used up in the rest of the collection
    std::unordered_set<std::string> theme;            // answers tried first in every puzzle
    int themePerPuzzle = 0;                           // theme answers each puzzle should hold, where it can
};

// The block-pattern shape used for a grid size: longest word, share of blocks; every letter crossed.
PatternShape ShapeForSize(int size);
// The lattice shape of an odd size: longest word two letters less than the size.
PatternShape LatticeShapeForSize(int size);

// The answers used in `magazines` at least `most` times (in that many magazines): what a new magazine of
// the same collection may not use again.
std::unordered_set<std::string> UsedUp(const std::vector<std::string>& magazineTexts, int most);

// The size of puzzle `index` (from 0) of a plan.
int SizeOfPuzzle(const MagazinePlan& plan, int index);

// Numbers the filled grid as the game does and gives each word its two clues. `primaries` (may be null)
// holds the primary clues (lower case) already given in the magazine with their answers: each answer takes
// its first clue pair whose primary stands for no other answer, and adds it. Throws MagazineError naming
// the answer when none is left.
ForgedPuzzle MakePuzzle(const FillResult& fill, const Lexicon& lexicon, int number, std::string tag,
                        std::string title, std::unordered_map<std::string, std::string>* primaries = nullptr);

// An answer the magazine can no longer clue (every primary of its clue pairs stands for another answer).
class ClueSpentError : public MagazineError {
public:
    ClueSpentError(const std::string& answer)
        : MagazineError("answer " + answer +
                        " has no primary clue left that no other answer of the "
                        "magazine uses"),
          spent(answer) {}
    std::string spent;
};

// Fills and clues every puzzle of the plan; the same plan and word list give the same magazine.
// `progress` (may be null) gets one line per puzzle.
std::vector<ForgedPuzzle> BuildMagazine(const MagazinePlan& plan, const Lexicon& lexicon,
                                        std::ostream* progress);

// The magazine as the game's XML, one element a line so that the checker's lines say something.
std::string MagazineXml(const std::string& name, const std::vector<ForgedPuzzle>& puzzles);

// Writes beside the target and renames over it, so a failure never leaves a partial file.
void WriteFileAtomically(const std::string& path, const std::string& text);

// The difficulty word written for a grid size.
std::string DifficultyForSize(int size);

} // namespace forge
