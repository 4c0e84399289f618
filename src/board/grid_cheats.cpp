// The debug menu's cheats on the board: every answer shown, hidden or filled in, every cell cleared.
#include "board/grid_manager.h"
#include "platform/application.h"
#include "platform/widgets.h"
#include "puzzle/settings_keys.h"

namespace board {

namespace {

// Debug actions that run over all the board's cells, from changing only the text on show to
// storing the answers as the player's entries and starting the completion sequence.
void ShowLetter(SingleCell& cell, const std::string& text) {
    if (cell.theValueObject != nullptr) {
        cell.theValueObject->SetText(text);
    }
}

void ShowHintMarker(SingleCell& cell, bool shown) {
    if (cell.theCornerTriangleObject != nullptr) {
        cell.theCornerTriangleObject->gameObject().SetActive(shown);
    }
}

} // namespace

// Changes the labels only; inputValue keeps the player's letters, which is what lets
// ShowAllEntries put them back.
void GridManager::ShowAllAnswers() {
    for (SingleCell* cell : currentPuzzleCells) {
        ShowLetter(*cell, cell->defaultValue);
    }
}

void GridManager::ShowAllEntries() {
    for (SingleCell* cell : currentPuzzleCells) {
        ShowLetter(*cell, cell->inputValue);
    }
}

void GridManager::FillAllAnswers() {
    platform::SettingsStore& store = App().Store();
    const std::string tag = currentPuzzle.tag.value_or("");
    for (SingleCell* cell : currentPuzzleCells) {
        // Solid cells are given a value and stored too; only the hint flag, marker and wrong mark
        // are kept to letter cells.
        cell->inputValue = cell->defaultValue;
        ShowLetter(*cell, cell->inputValue);
        if (!IsSolid(*cell)) {
            cell->isHint = true;
            ShowHintMarker(*cell, true);
            RefreshWrongMark(*cell);
        }
        const std::string key = puzzle::CellKey(tag, cell->gameObject().name);
        store.SetString(key, cell->inputValue);
        App().GetLog().Info(store.GetString(key));
    }
    // Goes to OnComplete without the test in OnCheckForCompletion; OnComplete itself still refuses
    // a board that is not playable.
    OnComplete();
}

void GridManager::ClearAllCells() {
    for (SingleCell* cell : currentPuzzleCells) {
        ShowLetter(*cell, "");
        cell->isHint = false;
        ShowHintMarker(*cell, false);
    }
}

} // namespace board
