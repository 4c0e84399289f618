// Mistakes shown by shape as well as colour: the stroke across a letter marked wrong.
#include "board/grid_manager.h"

#include "platform/widgets.h"

namespace board {

void GridManager::PaintLetter(SingleCell& cell, const platform::Color& colour) {
    if (cell.theValueObject != nullptr) {
        cell.theValueObject->SetColor(colour);
    }
    RefreshWrongMark(cell);
}

void GridManager::RefreshWrongMark(SingleCell& cell) {
    if (cell.theWrongMarkObject == nullptr) {
        return;
    }
    // Only a letter that is there and wrong: an empty cell a check coloured stays unmarked.
    const bool wrong = cell.theValueObject != nullptr && cell.theValueObject->color() == errorsColor &&
                       !cell.inputValue.empty() && !IsCorrect(cell) && !IsSolid(cell);
    cell.theWrongMarkObject->gameObject().SetActive(wrong);
}

bool GridManager::WrongMarkShown(const SingleCell& cell) {
    return cell.theWrongMarkObject != nullptr && cell.theWrongMarkObject->gameObject().activeSelf();
}

} // namespace board
