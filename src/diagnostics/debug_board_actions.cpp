// The debug menu's cheats: on the board on show (show, hide or fill every answer, clear every
// cell) and on the saved data (delete everything, after a second press).
#include "diagnostics/board_cheats.h"
#include "diagnostics/debug_manager.h"
#include "platform/application.h"
#include "platform/widgets.h"

namespace diagnostics {

void DebugManager::CheatOnTheBoard(void (BoardCheats::*cheat)()) {
    ForgetDeleteSavesQuestion();
    if (BoardCheats* board = BoardCheats::onShow) {
        (board->*cheat)();
    }
}

void DebugManager::OnShowAllWords() { CheatOnTheBoard(&BoardCheats::ShowAllAnswers); }

void DebugManager::OnHideAllWords() { CheatOnTheBoard(&BoardCheats::ShowAllEntries); }

void DebugManager::OnFillAllWords() { CheatOnTheBoard(&BoardCheats::FillAllAnswers); }

void DebugManager::OnClearAllCells() { CheatOnTheBoard(&BoardCheats::ClearAllCells); }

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
