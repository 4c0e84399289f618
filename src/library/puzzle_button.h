// One puzzle tile: title, number label, a miniature of the grid, completion mark and lock.
#pragma once

#include "platform/application.h"
#include "platform/component.h"
#include "platform/vec.h"
#include "puzzle/puzzle_records.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class CellGrid;
class Text;
} // namespace platform

namespace board {
class SingleCell;
}

namespace library {

class PuzzleButton : public platform::Component {
public:
    platform::Text* numberDisplay = nullptr;
    platform::Text* nameDisplay = nullptr;
    platform::GameObject* completedMark = nullptr;
    bool isCompleted = false;
    // Index of the puzzle in the loader's list and of the tile in CurrentMagazine.
    int32_t puzzleNumber = 0;
    std::string number;
    std::string name;
    int32_t gridSize = 0;
    platform::Color filledCell;
    platform::GameObject* cellsParent = nullptr;
    // The miniature of the grid, one picture of cells (its colour is an empty cell's); drawing
    // 225 cells as objects for each of 35 tiles made opening a magazine slow.
    platform::CellGrid* preview = nullptr;
    board::SingleCell* gridSampleCell = nullptr; // nothing reads it
    platform::GameObject* usedGridCell = nullptr; // nothing reads it
    float usedGridCellSize = 0;
    platform::Color selectedSecondary; // nothing reads it
    // Set while a tap must not open the game: locked, or an unlockable deluxe tile.
    bool isDeluxe = false;
    platform::GameObject* deluxeLocked = nullptr;
    platform::GameObject* deluxeUnlocked = nullptr;
    int32_t buttonKeyOpen = 5; // nothing reads it
    int32_t keyOpen = 0;       // nothing reads it

    // Where the tile stands: what a tap on it while closed means.
    enum class Place { List, FirstMagazine, DeluxeGrid, DeluxeUnlockable };
    Place place = Place::List;

    // The puzzle shown: the loader's record at puzzleNumber, read in place (a copy per tile of a
    // record with all its clues made opening a magazine slow). Throws when there is none.
    const puzzle::aPuzzle& CurrentPuzzle() const;
    // Builds the miniature of the grid from the loader's puzzle at puzzleNumber.
    void BuildToDisplay();
    // The tile's tap: records the puzzle; an open tile opens the game screen.
    void OnLoadPuzzle();
    // isCompleted from the store, and the completion mark with it.
    void ApplyCompletionRule(const platform::SettingsStore& store);
    // Locked: the tap only records the puzzle, and the lock overlay shows.
    void SetLocked(bool locked);
    bool LockShown() const;
    // Preview cells tinted as holding a saved letter.
    int TintedCells() const;
};

} // namespace library
