// Words as the clue lists and the entry options see them: a numbered start cell's run of letter
// cells in one direction, and the next word that way.
#include "board/grid_manager.h"

#include "platform/widgets.h"

namespace board {

std::vector<SingleCell*> GridManager::WordCellsFrom(const SingleCell& start, bool across) const {
    std::vector<SingleCell*> cells;
    const int32_t rowStep = across ? 0 : 1;
    const int32_t columnStep = across ? 1 : 0;
    int32_t row = start.cellDownOrder - 1;
    int32_t column = start.cellAcrossOrder - 1;
    // The run the selection would light: back to its first letter cell, then forwards.
    while (SingleCell* before = CellAt(row - rowStep, column - columnStep)) {
        if (IsSolid(*before)) {
            break;
        }
        row -= rowStep;
        column -= columnStep;
    }
    while (SingleCell* cell = CellAt(row, column)) {
        if (IsSolid(*cell)) {
            break;
        }
        cells.push_back(cell);
        row += rowStep;
        column += columnStep;
    }
    return cells;
}

const FoundPuzzle* GridManager::NextWordAfter(int32_t number, bool across) const {
    const FoundPuzzle* first = nullptr;
    for (const FoundPuzzle& record : FoundPuzzles) {
        const bool runsThatWay = across ? record.acrossPrimaryClue.has_value() || record.acrossAlternateClue.has_value()
                                        : record.downPrimaryClue.has_value() || record.downAlternateClue.has_value();
        if (!runsThatWay || record.startingCell == nullptr) {
            continue;
        }
        if (record.puzzleIndex > number) {
            return &record;
        }
        if (first == nullptr) {
            first = &record;
        }
    }
    return first;
}

std::string GridManager::WordInfoText() const {
    if (selectedWordCells.empty()) {
        return "";
    }
    return std::string(acrossSelecion ? "Mendatar" : "Menurun") + " · " +
           std::to_string(selectedWordCells.size()) + " huruf";
}

void GridManager::SelectWord(SingleCell& start, bool across) {
    OnSetSelectedCell(&start);
    if (acrossSelectionToggle != nullptr) {
        // As the toggle's press would: its change event selects the cell again the other way.
        acrossSelectionToggle->SetIsOn(across);
    }
    if (acrossSelecion != across) {
        acrossSelecion = across;
        OnSetSelectedCell(&start);
    }
}

} // namespace board
