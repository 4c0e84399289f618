// The board's plain records: template table entries, numbered word starts, words and statistics.
#pragma once

#include "platform/application.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace board {

class SingleCell;

// One entry of the template table: the cell template and pitch for one grid size.
struct GridCellSizes {
    int32_t gridRange = 0;
    float cellSize = 0;
    platform::Prefab cellPrefab;
};

// One numbered cell with its number and its clues (unset when that direction has none).
struct FoundPuzzle {
    SingleCell* startingCell = nullptr;
    int32_t puzzleIndex = 0;
    std::optional<std::string> puzzleSolution;
    bool isDown = false;
    bool isAcross = false;
    std::optional<std::string> downPrimaryClue;
    std::optional<std::string> downAlternateClue;
    std::optional<std::string> acrossPrimaryClue;
    std::optional<std::string> acrossAlternateClue;
};

// A word record the board declares but never creates: the words the game works with are
// FoundPuzzle starts and GridShape runs; `Words` stays empty.
struct DefinedWord {
    std::vector<SingleCell*> wordLetters;
    int32_t wordNumber = 0;
    std::optional<std::string> puzzleSolution;
    bool isDown = false;
    bool isAcross = false;
    std::optional<std::string> downPrimaryClue;
    std::optional<std::string> downAlternateClue;
    std::optional<std::string> acrossPrimaryClue;
    std::optional<std::string> acrossAlternateClue;
};

// The counters of one visit of the game screen, shown on the info screen; never stored.
struct PuzzleStatistics {
    int32_t puzzleNumer = 0;
    int32_t completePercent = 0;
    std::string startTime;
    int32_t altUsed = 0;
    int32_t hintUsed = 0;
    int32_t completeWords = 0;
    int32_t correctWords = 0;
    int32_t incorrectWords = 0;
    int32_t correctBoxes = 0;
    int32_t inCorrectBoxes = 0;
};

} // namespace board
