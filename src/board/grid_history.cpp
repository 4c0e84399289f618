// Undo and redo of letters typed and cleared. Each step is written to the store as it is undone
// or redone, like any entry; hints and checks stay: a step whose cell has changed since it was
// made (a revealed letter, a check's rewrite) is dropped, never replayed over it.
#include "board/grid_manager.h"

#include "platform/application.h"
#include "platform/widgets.h"

#include <utility>

namespace board {

void GridManager::RecordStep(SingleCell& cell, std::string before, platform::Color colourBefore) {
    if (before == cell.inputValue) {
        return; // nothing changed (a clear of an empty cell): nothing to undo
    }
    EntryStep step;
    step.cell = &cell;
    step.before = std::move(before);
    step.after = cell.inputValue;
    step.colourBefore = colourBefore;
    step.colourAfter = cell.theValueObject != nullptr ? cell.theValueObject->color() : platform::Color{};
    m_undoSteps.push_back(std::move(step));
    // A new entry starts a new line of history: what was undone cannot come back.
    m_redoSteps.clear();
    UpdateUndoButtons();
}

bool GridManager::TopStepStands(std::vector<EntryStep>& steps, bool afterSide) {
    while (!steps.empty()) {
        const EntryStep& top = steps.back();
        // The cell must still show what the step left there, and be no hint's.
        const std::string& expected = afterSide ? top.after : top.before;
        if (!top.cell->isHint && top.cell->inputValue == expected) {
            return true;
        }
        steps.pop_back();
    }
    return false;
}

bool GridManager::CanUndo() { return TopStepStands(m_undoSteps, true); }

bool GridManager::CanRedo() { return TopStepStands(m_redoSteps, false); }

void GridManager::ApplyStepSide(const EntryStep& step, bool after) {
    SingleCell& cell = *step.cell;
    cell.inputValue = after ? step.after : step.before;
    App().Store().SetString(CellKeyOf(cell), cell.inputValue);
    if (cell.theValueObject != nullptr) {
        cell.theValueObject->SetText(cell.inputValue);
    }
    PaintLetter(cell, after ? step.colourAfter : step.colourBefore);
    OnSetSelectedCell(&cell);
}

void GridManager::OnUndo() {
    if (!CanUndo()) {
        return;
    }
    EntryStep step = std::move(m_undoSteps.back());
    m_undoSteps.pop_back();
    ApplyStepSide(step, false);
    m_redoSteps.push_back(std::move(step));
    UpdateUndoButtons();
    OnCheckForCompletion();
}

void GridManager::OnRedo() {
    if (!CanRedo()) {
        return;
    }
    EntryStep step = std::move(m_redoSteps.back());
    m_redoSteps.pop_back();
    ApplyStepSide(step, true);
    m_undoSteps.push_back(std::move(step));
    UpdateUndoButtons();
    OnCheckForCompletion();
}

// Also run every frame: a hint or a check can overtake the step on top.
void GridManager::UpdateUndoButtons() {
    for (auto [button, can] : {std::pair{undoButton, CanUndo()}, std::pair{redoButton, CanRedo()}}) {
        if (button != nullptr && button->interactable != can) {
            button->interactable = can;
            App().MarkChanged();
        }
    }
}

} // namespace board
