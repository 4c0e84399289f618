// The board as the keys see it: the double tap's turn, the controls a physical key presses, and the
// letter cell an arrow key moves to.
#include "board/grid_manager.h"
#include "platform/game_object.h"
#include "platform/widgets.h"

namespace board {

void GridManager::TurnOnDoubleTap() {
    // With the player's option on, the second tap of the pair (on the cursor) has turned it.
    if (tapOnCursorTurns) {
        return;
    }
    if (acrossSelectionToggle != nullptr) {
        acrossSelectionToggle->SetIsOn(!acrossSelectionToggle->isOn());
    } else {
        acrossSelecion = !acrossSelecion;
    }
    OnChangeSelectionType();
}

platform::GameObject* GridManager::UndoControl() const {
    return undoButton == nullptr ? nullptr : &undoButton->gameObject();
}

platform::GameObject* GridManager::RedoControl() const {
    return redoButton == nullptr ? nullptr : &redoButton->gameObject();
}

platform::GameObject* GridManager::DirectionControl() const {
    return acrossSelectionToggle == nullptr ? nullptr : &acrossSelectionToggle->gameObject();
}

platform::GameObject* GridManager::LetterCellBeside(int rowStep, int columnStep) const {
    if (currentPuzzleCells.empty()) {
        return nullptr;
    }
    // Nothing selected yet: the first letter cell; otherwise over solid cells to the next letter
    // cell in that direction, if there is one (the cell's orders count from 1).
    const int32_t index = selectedCell == nullptr ? m_shape.FirstLetterCell()
                                                  : m_shape.NextLetterCell(selectedCell->cellDownOrder - 1,
                                                                           selectedCell->cellAcrossOrder - 1,
                                                                           rowStep, columnStep);
    if (index < 0 || static_cast<size_t>(index) >= currentPuzzleCells.size()) {
        return nullptr;
    }
    SingleCell* cell = currentPuzzleCells[static_cast<size_t>(index)];
    return cell == nullptr ? nullptr : &cell->gameObject();
}

bool GridManager::CursorOn(const platform::GameObject& cell) const {
    return selectedCell != nullptr && &selectedCell->gameObject() == &cell;
}

} // namespace board
