// Letter entry from the keyboard panel, the clear button's backwards walk and pen or pencil.
#include "board/grid_manager.h"

#include "input/input_keyboard.h"
#include "platform/application.h"
#include "platform/widgets.h"

#include <algorithm>

namespace board {

void GridManager::OnKeyboardInputValue(std::string_view value) {
    if (selectedCell != nullptr && !selectedCell->isHint) {
        SingleCell& cell = *selectedCell;
        cell.inputValue.assign(value);
        // Stored before the cursor moves, so a letter is never lost to a later failure.
        App().Store().SetString(CellKeyOf(cell), value);
        if (cell.theValueObject != nullptr) {
            cell.theValueObject->SetText(value);
        }
        platform::Color letterColor = pencilColor;
        if (!displayErrorsOff && cell.inputValue != cell.defaultValue) {
            letterColor = errorsColor;
        } else if (penFont) {
            letterColor = penColor;
        } else {
            cell.isPencil = true;
        }
        if (cell.theValueObject != nullptr) {
            cell.theValueObject->SetColor(letterColor);
        }
        auto at = std::find(selectedWordCells.begin(), selectedWordCells.end(), &cell);
        const size_t position =
            at == selectedWordCells.end() ? 0 : static_cast<size_t>(at - selectedWordCells.begin());
        if (position + 1 < selectedWordCells.size()) {
            OnSetSelectedCell(selectedWordCells[position + 1]);
        } else {
            UpdateTheKeyboardInputCells();
        }
    }
    OnCheckForCompletion();
}

void GridManager::OnClearButtonPressed() {
    input::InputKeyboard* keyboard = input::InputKeyboard::Instance;
    if (keyboard == nullptr || !keyboard->canPressClearButton || selectedCell == nullptr) {
        return;
    }
    SingleCell& cell = *selectedCell;
    cell.inputValue.clear();
    if (cell.theValueObject != nullptr) {
        cell.theValueObject->SetText("");
    }
    App().Store().SetString(CellKeyOf(cell), "");
    // Position 0 is never compared: a cursor there (or outside the word) stays put.
    size_t position = 0;
    for (size_t j = selectedWordCells.size(); j-- > 1;) {
        if (selectedWordCells[j] == &cell) {
            position = j;
            break;
        }
    }
    if (position >= 1) {
        OnSetSelectedCell(selectedWordCells[position - 1]);
    } else {
        keyboard->OnUpdateTheClearButtonStatus(false);
    }
    UpdateTheKeyboardInputCells();
}

void GridManager::OnChangeFontType() {
    if (penSelectionToggle != nullptr) {
        penFont = penSelectionToggle->isOn();
    }
}

} // namespace board
