// Undo and redo of letters typed and cleared. Each step is written to the store as it is undone
// or redone, like any entry; hints and checks stay: a step whose cell has changed since it was
// made (a revealed letter, a check's rewrite) is dropped, never replayed over it. A rebuild of
// the screen in another look keeps them.
#include "board/grid_manager.h"

#include "platform/application.h"
#include "platform/widgets.h"

#include <utility>

namespace board {

std::optional<GridManager::CarriedOver> GridManager::s_carriedOver;

void GridManager::CarryOverForRebuild() {
    CarriedOver carried;
    carried.tag = currentPuzzle.tag.value_or("");
    auto named = [](const std::vector<EntryStep>& steps) {
        std::vector<CarriedStep> out;
        for (const EntryStep& step : steps) {
            out.push_back({step.cell->gameObject().name, step.before, step.after, step.colourBefore, step.colourAfter});
        }
        return out;
    };
    carried.undo = named(m_undoSteps);
    carried.redo = named(m_redoSteps);
    carried.optionsOpen = !optionsMenuGroup.empty() && optionsMenuGroup.back() != nullptr &&
                          optionsMenuGroup.back()->activeSelf();
    s_carriedOver = std::move(carried);
}

void GridManager::TakeCarriedOver() {
    std::optional<CarriedOver> carried = std::exchange(s_carriedOver, std::nullopt);
    // Only the same puzzle's screen takes it: another puzzle starts a history of its own.
    if (!carried || carried->tag != currentPuzzle.tag.value_or("")) {
        return;
    }
    auto cells = [this](const std::vector<CarriedStep>& steps) {
        std::vector<EntryStep> out;
        for (const CarriedStep& step : steps) {
            if (SingleCell* cell = CellNamed(step.cell)) {
                out.push_back({cell, step.before, step.after, step.colourBefore, step.colourAfter});
            }
        }
        return out;
    };
    m_undoSteps = cells(carried->undo);
    m_redoSteps = cells(carried->redo);
    UpdateUndoButtons();
    if (carried->optionsOpen) {
        OnOptionsMenuDisplay(true);
    }
}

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

bool GridManager::CanUndo() { return !boardKept && TopStepStands(m_undoSteps, true); }

bool GridManager::CanRedo() { return !boardKept && TopStepStands(m_redoSteps, false); }

void GridManager::ApplyStepSide(const EntryStep& step, bool after) {
    SingleCell& cell = *step.cell;
    cell.inputValue = after ? step.after : step.before;
    App().Store().SetString(CellKeyOf(cell), cell.inputValue);
    const platform::Color colour = after ? step.colourAfter : step.colourBefore;
    if (cell.theValueObject != nullptr) {
        cell.theValueObject->SetText(cell.inputValue);
    }
    PaintLetter(cell, colour);
    StorePencil(cell, !cell.inputValue.empty() && colour == pencilColor);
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
