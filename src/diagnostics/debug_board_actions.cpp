// The debug menu's cheats: on the board on show (show, hide or fill every answer, clear every
// cell) and on the saved data (delete everything, after a second press).
#include "board/grid_manager.h"
#include "board/single_cell.h"
#include "diagnostics/debug_manager.h"
#include "platform/application.h"
#include "platform/widgets.h"
#include "puzzle/settings_keys.h"

namespace diagnostics {

namespace {

void ShowLetter(board::SingleCell& cell, const std::string& text) {
    if (cell.theValueObject != nullptr) {
        cell.theValueObject->SetText(text);
    }
}

void ShowHintMarker(board::SingleCell& cell, bool shown) {
    if (cell.theCornerTriangleObject != nullptr) {
        cell.theCornerTriangleObject->gameObject().SetActive(shown);
    }
}

} // namespace

void DebugManager::OnShowAllWords() {
    ForgetDeleteSavesQuestion();
    if (board::GridManager* grid = board::GridManager::Instance) {
        for (board::SingleCell* cell : grid->currentPuzzleCells) {
            ShowLetter(*cell, cell->defaultValue);
        }
    }
}

void DebugManager::OnHideAllWords() {
    ForgetDeleteSavesQuestion();
    if (board::GridManager* grid = board::GridManager::Instance) {
        for (board::SingleCell* cell : grid->currentPuzzleCells) {
            ShowLetter(*cell, cell->inputValue);
        }
    }
}

void DebugManager::OnFillAllWords() {
    ForgetDeleteSavesQuestion();
    board::GridManager* grid = board::GridManager::Instance;
    if (grid == nullptr) {
        return;
    }
    platform::SettingsStore& store = App().Store();
    const std::string tag = grid->currentPuzzle.tag.value_or("");
    for (board::SingleCell* cell : grid->currentPuzzleCells) {
        cell->inputValue = cell->defaultValue;
        ShowLetter(*cell, cell->inputValue);
        if (!grid->IsSolid(*cell)) {
            cell->isHint = true;
            ShowHintMarker(*cell, true);
            grid->RefreshWrongMark(*cell);
        }
        const std::string key = puzzle::CellKey(tag, cell->gameObject().name);
        store.SetString(key, cell->inputValue);
        App().GetLog().Info(store.GetString(key));
    }
    grid->OnComplete();
}

void DebugManager::OnClearAllCells() {
    ForgetDeleteSavesQuestion();
    if (board::GridManager* grid = board::GridManager::Instance) {
        for (board::SingleCell* cell : grid->currentPuzzleCells) {
            ShowLetter(*cell, "");
            cell->isHint = false;
            ShowHintMarker(*cell, false);
        }
    }
}

void DebugManager::OnDeleteSaves() {
    if (!m_deleteSavesAsked) {
        m_deleteSavesAsked = true;
        if (deleteSavesLabel != nullptr) {
            deleteSavesLabel->SetText(deleteSavesPrompt);
        }
        return;
    }
    ForgetDeleteSavesQuestion();
    // One statement on the store: a crash in the middle leaves every key or none.
    App().Store().DeleteAll();
    App().GetLog().Info("debug menu: every saved value deleted");
}

void DebugManager::ForgetDeleteSavesQuestion() {
    if (!m_deleteSavesAsked) {
        return;
    }
    m_deleteSavesAsked = false;
    if (deleteSavesLabel != nullptr) {
        deleteSavesLabel->SetText(deleteSavesCaption);
    }
}

} // namespace diagnostics
