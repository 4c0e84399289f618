// Letter entry from the keyboard panel, the clear button's backwards walk and pen or pencil.
#include "board/grid_manager.h"

#include "input/input_keyboard.h"
#include "platform/application.h"
#include "platform/widgets.h"
#include "puzzle/settings_keys.h"

#include <algorithm>

namespace board {

// Puts a typed letter into the cursor cell, or clears it, and moves the cursor along the selected
// word. Each change goes to the cell, the store and the shown text first, then the pencil flag,
// then RecordStep for undo, and the cursor moves last, because selecting a cell refreshes
// selectedWordCells. Hint cells take no typing, and a solved board takes neither typing nor
// clearing. The option handlers set the fields that decide the colour of later letters and where
// the cursor goes after them.
void GridManager::OnKeyboardInputValue(std::string_view value) {
    // A solved board stays solved: nothing to place, and nothing to complete again.
    if (boardKept) {
        return;
    }
    if (selectedCell != nullptr && !selectedCell->isHint) {
        SingleCell& cell = *selectedCell;
        std::string before = cell.inputValue;
        // Read before the letter is painted: undo puts this colour back together with the old
        // letter.
        const platform::Color colourBefore =
            cell.theValueObject != nullptr ? cell.theValueObject->color() : platform::Color{};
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
        // The flag follows the chosen font, not the colour, so a pencil letter painted in the
        // errors colour is still stored as pencil.
        StorePencil(cell, !penFont);
        PaintLetter(cell, letterColor);
        if (App().GetAnnouncer() != nullptr) {
            Announce(platform::Announcement::Letter, std::string(value) + ". Kata: " + WordSoFar());
        }
        // Must follow PaintLetter, since RecordStep reads the colour after the change from the
        // value object. Typing the same letter again records nothing.
        RecordStep(cell, std::move(before), colourBefore);
        auto at = std::find(selectedWordCells.begin(), selectedWordCells.end(), &cell);
        const size_t position =
            at == selectedWordCells.end() ? 0 : static_cast<size_t>(at - selectedWordCells.begin());
        AdvanceAfterEntry(position);
    }
    OnCheckForCompletion();
}

// Tries three moves in turn: the next open cell of this word, the next word, then simply the next
// cell. Only cells after the position are searched, so a gap earlier in the word is not gone back
// to. In a five-letter word with a letter typed at position 1 and position 2 filled, skipping
// lands on position 3.
void GridManager::AdvanceAfterEntry(size_t position) {
    const std::vector<SingleCell*> word = selectedWordCells;
    auto open = [](const SingleCell* cell) { return cell->inputValue.empty() && !cell->isHint; };
    if (skipFilledCells) {
        for (size_t q = position + 1; q < word.size(); ++q) {
            if (open(word[q])) {
                OnSetSelectedCell(word[q]);
                return;
            }
        }
    }
    // With both options on, the word's last open cell counts as its last letter.
    const bool atWordsEnd = position + 1 >= word.size() || skipFilledCells;
    if (nextWordAfterLast && atWordsEnd) {
        if (const FoundPuzzle* next = NextWordAfter(selectedWordPuzzleIndex, acrossSelecion);
            next != nullptr && next->startingCell != nullptr) {
            OnSetSelectedCell(next->startingCell);
            // The selection above has already made selectedWordCells the next word. If its first
            // cell is taken, the cursor goes to its first open one; if none is open, it stays on
            // the first cell.
            if (skipFilledCells && !open(selectedCell)) {
                const std::vector<SingleCell*> nextWord = selectedWordCells;
                for (SingleCell* cell : nextWord) {
                    if (open(cell)) {
                        OnSetSelectedCell(cell);
                        break;
                    }
                }
            }
            return;
        }
    }
    // Also reached with skipping on when no later cell is open and no next word was taken: the
    // cursor then steps onto a filled cell.
    if (position + 1 < word.size()) {
        OnSetSelectedCell(word[position + 1]);
    } else {
        UpdateTheKeyboardInputCells();
    }
}

void GridManager::OnClearButtonPressed() {
    input::InputKeyboard* keyboard = input::InputKeyboard::Instance;
    if (keyboard == nullptr || !keyboard->canPressClearButton || selectedCell == nullptr || boardKept) {
        return;
    }
    SingleCell& cell = *selectedCell;
    std::string before = std::move(cell.inputValue);
    // A moved-from string has no specified content, so it is emptied explicitly.
    cell.inputValue.clear();
    if (cell.theValueObject != nullptr) {
        cell.theValueObject->SetText("");
    }
    App().Store().SetString(CellKeyOf(cell), "");
    StorePencil(cell, false);
    RefreshWrongMark(cell);
    RecordStep(cell, std::move(before),
               cell.theValueObject != nullptr ? cell.theValueObject->color() : platform::Color{});
    // Position 0 is never compared: a cursor there (or outside the word) stays put.
    size_t position = 0;
    // With five cells j runs 4, 3, 2, 1. With an empty word the test 0 > 1 fails at once, so the
    // unsigned wrap of j is never used as an index.
    for (size_t j = selectedWordCells.size(); j-- > 1;) {
        if (selectedWordCells[j] == &cell) {
            position = j;
            break;
        }
    }
    if (position >= 1) {
        // The letter under the cursor goes first and the cursor then steps back, so repeated
        // presses erase the word towards its start.
        OnSetSelectedCell(selectedWordCells[position - 1]);
    } else {
        keyboard->OnUpdateTheClearButtonStatus(false);
    }
    UpdateTheKeyboardInputCells();
}

void GridManager::StorePencil(SingleCell& cell, bool pencil) {
    platform::SettingsStore& store = App().Store();
    const std::string key = puzzle::PencilKey(CellKeyOf(cell));
    // Ink is the rule: a cell that never held a pencil letter writes nothing.
    if (pencil || store.GetInt(key) != 0) {
        store.SetInt(key, pencil ? 1 : 0);
    }
}

void GridManager::OnChangeEntryOptions() {
    platform::SettingsStore& store = App().Store();
    if (skipFilledToggle != nullptr) {
        skipFilledCells = skipFilledToggle->isOn();
        store.SetInt(puzzle::KEY_SKIP_FILLED, skipFilledCells ? 1 : 0);
    }
    if (nextWordToggle != nullptr) {
        nextWordAfterLast = nextWordToggle->isOn();
        store.SetInt(puzzle::KEY_NEXT_WORD_AFTER_LAST, nextWordAfterLast ? 1 : 0);
    }
    // Written only when the toggle differs from the field, so a call caused by another toggle
    // leaves this stored option alone.
    if (tapTurnsToggle != nullptr && tapTurnsToggle->isOn() != tapOnCursorTurns) {
        tapOnCursorTurns = tapTurnsToggle->isOn();
        store.SetInt(puzzle::KEY_TAP_TURNS, tapOnCursorTurns ? 1 : 0);
    }
}

void GridManager::OnChangeFontType() {
    if (penSelectionToggle != nullptr) {
        // Affects letters typed from now on; those already on the board keep their colour.
        penFont = penSelectionToggle->isOn();
    }
}

} // namespace board
