// One puzzle and one clue as read from a magazine file; every field is text, unset when absent.
#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>
#include <string>
#include <vector>

namespace puzzle {

// A magazine file that the game cannot read as it stands.
class PuzzleFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text field of a record: nullopt when the file did not give it (unset is not empty).
using OptionalText = std::optional<std::string>;

struct clue {
    OptionalText type; // "across" or "down": the list it was read under
    OptionalText number;
    OptionalText primary;
    OptionalText alternate;
};

struct aPuzzle {
    OptionalText number;
    OptionalText difficulty;
    OptionalText tag;
    OptionalText title;
    OptionalText puzzleSize;
    OptionalText puzzleCutout;
    OptionalText puzzleSolid;
    OptionalText puzzleData;
    std::vector<clue> acrossClues;
    std::vector<clue> downClues;
};

// Reads every "crossword_puzzle" element of a magazine text, in document order, appending to
// `puzzles`. Throws PuzzleFileError (or platform::XmlError) naming the puzzle and what is wrong;
// the puzzles completed before the failure stay appended.
void ReadPuzzles(std::string_view text, std::vector<aPuzzle>& puzzles);

} // namespace puzzle
