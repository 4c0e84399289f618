// Selection: the cursor cell, its highlighted run, the word number, the history and the strip.
#include "board/grid_manager.h"

#include "input/input_keyboard.h"
#include "input/zoom_pan_view.h"
#include "platform/application.h"
#include "platform/widgets.h"
#include "puzzle/settings_keys.h"

#include <algorithm>

namespace board {

namespace {

void SetBackground(SingleCell& cell, const platform::Color& color) {
    if (cell.theBackgroundObject != nullptr) {
        cell.theBackgroundObject->SetColor(color);
    }
}

// Compares the colour currently painted, so the background doubles as state: `DefineSelectedGroup`
// finds the selected word by asking this of each cell. A cell with no background object matches no
// colour.
bool BackgroundIs(const SingleCell& cell, const platform::Color& color) {
    return cell.theBackgroundObject != nullptr && cell.theBackgroundObject->color() == color;
}

bool MarkerShown(const SingleCell& cell) {
    return cell.theCornerTriangleObject != nullptr && cell.theCornerTriangleObject->gameObject().activeSelf();
}

void ShowPart(platform::Image* part, bool shown) {
    if (part != nullptr) {
        part->gameObject().SetActive(shown);
    }
}

} // namespace

// Turns a tap into a selection. A solid cell is ignored; a second tap on the cursor may turn the
// direction; any other tap selects the cell and then picks the direction from its start mark.
void SingleCell::OnSetAsSelectedCell() {
    GridManager* grid = GridManager::Instance;
    if (grid == nullptr || grid->IsSolid(*this)) {
        return;
    }
    if (grid->tapOnCursorTurns && grid->selectedCell == this) {
        // The player's option: a tap on the cursor turns the direction, as the switch would.
        if (grid->acrossSelectionToggle != nullptr) {
            grid->acrossSelectionToggle->SetIsOn(!grid->acrossSelectionToggle->isOn());
        } else {
            grid->acrossSelecion = !grid->acrossSelecion;
            grid->OnSetSelectedCell(this);
        }
        return;
    }
    // Selecting comes before the direction change because the toggle's event goes through
    // `OnChangeSelectionType`, which re-selects whatever `selectedCell` holds. In the other order
    // the previous cell would be selected again.
    grid->OnSetSelectedCell(this);
    // A down start turns the selection down, any other cell across; the toggle's change event
    // re-selects the cell in the new direction.
    const bool across = !isDownStartWord;
    if (grid->acrossSelectionToggle != nullptr) {
        grid->acrossSelectionToggle->SetIsOn(across);
    } else if (grid->acrossSelecion != across) {
        grid->acrossSelecion = across;
        grid->OnSetSelectedCell(this);
    }
}

// Takes zero-based coordinates and returns null off the board. Both are checked before the index
// is formed: on a board of 15, row 2 and column 15 would otherwise give 45, the first cell of row
// 3. Row 2 and column 9 give 39, the cell named "3-10".
SingleCell* GridManager::CellAt(int32_t row, int32_t column) const {
    if (row < 0 || column < 0 || row >= m_boardSize || column >= m_boardSize) {
        return nullptr;
    }
    // Board order is row-major, so this is the cell named row+1 "-" column+1.
    const size_t index =
        static_cast<size_t>(row) * static_cast<size_t>(m_boardSize) + static_cast<size_t>(column);
    return index < currentPuzzleCells.size() ? currentPuzzleCells[index] : nullptr;
}

std::string GridManager::CellKeyOf(const SingleCell& cell) const {
    // The conditional yields a view of the puzzle's own tag, so the tag is not copied for the
    // lookup; a puzzle without a tag uses an empty one. `MiniatureColors` builds its prefix with
    // the same function, so both must keep agreeing on the key.
    return puzzle::CellKey(currentPuzzle.tag ? *currentPuzzle.tag : std::string_view(),
                           cell.gameObject().name);
}

// Takes the direction from the switch when there is one, otherwise keeps `acrossSelecion` as it
// stands, then repaints the word around the same cursor. With nothing selected yet, only the
// direction changes.
void GridManager::OnChangeSelectionType() {
    if (acrossSelectionToggle != nullptr) {
        acrossSelecion = acrossSelectionToggle->isOn();
    }
    if (selectedCell != nullptr) {
        OnSetSelectedCell(selectedCell);
    }
}

// Moves the cursor in a fixed order: reset all letter cells, paint the cursor, paint the rest of
// its run, then collect the word from those colours. Painting must be finished before
// `DefineSelectedGroup` runs, or the word would be incomplete.
void GridManager::OnSetSelectedCell(SingleCell* theCell) {
    if (theCell == nullptr) {
        return;
    }
    lastSelectedWordCells = &selectedWordCells;
    DesellectAllCells();
    // The old cursor's frame is hidden while `selectedCell` still points at it; after the
    // assignment below, that cell could no longer be reached from here.
    if (selectedCell != nullptr) {
        ShowPart(selectedCell->theCursorFrameObject, false);
    }
    selectedCell = theCell;
    SetBackground(*theCell, selectedPrimary);
    ShowPart(theCell->theCursorFrameObject, true);

    // The run ends at the board's edge or its first solid cell on either side: past either, no
    // cell is painted.
    const int32_t row = theCell->cellDownOrder - 1;
    const int32_t column = theCell->cellAcrossOrder - 1;
    const puzzle::CellRun run = m_shape.RunThrough(row, column, acrossSelecion);
    const int64_t cursor = static_cast<int64_t>(row) * m_boardSize + column;
    for (int32_t k = 0; k < run.length; ++k) {
        const int32_t index = run.At(k);
        // The cursor belongs to its own run, so it is skipped to keep the primary colour. A run of
        // five letters thus gets one primary and four secondary cells.
        if (index != cursor && static_cast<size_t>(index) < currentPuzzleCells.size()) {
            SetBackground(*currentPuzzleCells[static_cast<size_t>(index)], selectedSecondary);
        }
    }
    // While zoomed in, the view comes to the cursor's centre, with its whole word when it fits.
    if (input::ZoomPanView::Instance != nullptr) {
        input::ZoomPanView::WorldBox word;
        theCell->gameObject().WorldRect(word.lowerLeft, word.upperRight);
        // Copied before `word` grows, so the view receives both the cursor's own box and the whole
        // word's.
        const input::ZoomPanView::WorldBox cell = word;
        const platform::Vec3 centre{(word.lowerLeft.x + word.upperRight.x) / 2,
                                    (word.lowerLeft.y + word.upperRight.y) / 2, 0};
        // A run is straight, so its two end cells are enough to bound it: for five letters,
        // positions 0 and 4. For an empty run the second position is -1, which the next line turns
        // into a skipped index.
        for (int32_t k : {0, run.length - 1}) {
            const int32_t index = k >= 0 ? run.At(k) : -1;
            if (index >= 0 && static_cast<size_t>(index) < currentPuzzleCells.size()) {
                platform::Vec2 lowerLeft;
                platform::Vec2 upperRight;
                currentPuzzleCells[static_cast<size_t>(index)]->gameObject().WorldRect(lowerLeft, upperRight);
                word.lowerLeft = {std::min(word.lowerLeft.x, lowerLeft.x), std::min(word.lowerLeft.y, lowerLeft.y)};
                word.upperRight = {std::max(word.upperRight.x, upperRight.x),
                                   std::max(word.upperRight.y, upperRight.y)};
            }
        }
        // Both boxes are locals passed by address, so the pointers are good only for the duration
        // of this call.
        input::ZoomPanView::Instance->OnAutoPanTo(centre, &word, &cell);
    }
    DefineSelectedGroup();
    // The direction switch shows the selected word's direction, whoever chose it (the opening's
    // own choice included); its change event selects the same cell again, now in step.
    if (acrossSelectionToggle != nullptr && acrossSelectionToggle->isOn() != acrossSelecion) {
        acrossSelectionToggle->SetIsOn(acrossSelecion);
    }
}

void GridManager::DesellectAllCells() {
    for (SingleCell* cell : currentPuzzleCells) {
        // Solid cells must be passed over, since the helper treats them as unsaved and would paint
        // them white.
        if (!IsSolid(*cell)) {
            checkIfIwIsSavedCell(*cell);
        }
    }
}

// Goes by the store, not by `inputValue`: a non-empty text under the cell's key gives the saved
// colour, a missing or empty one gives white. Each selection therefore reads the store once per
// letter cell.
void GridManager::checkIfIwIsSavedCell(SingleCell& theCell) {
    const bool saved = !App().Store().GetString(CellKeyOf(theCell)).empty() && !IsSolid(theCell);
    SetBackground(theCell, saved ? selectedSecondaryAutoLoad : platform::Color::White());
}

// Rebuilds the word by colour, in board order, so letters come left to right or top to bottom.
// This relies on the two selection colours differing from white and from the saved colour;
// otherwise unselected cells would join the word.
void GridManager::DefineSelectedGroup() {
    selectedWordCells.clear();
    for (SingleCell* cell : currentPuzzleCells) {
        if (BackgroundIs(*cell, selectedPrimary) || BackgroundIs(*cell, selectedSecondary)) {
            selectedWordCells.push_back(cell);
        }
    }
    // The clear button is told false only when the cursor stands on the word's first cell and that
    // cell is empty. The emptiness test comes first because `front()` needs an element.
    const bool onEmptyFirstCell = !selectedWordCells.empty() && selectedWordCells.front() == selectedCell &&
                                  selectedCell->inputValue.empty();
    if (input::InputKeyboard::Instance != nullptr) {
        input::InputKeyboard::Instance->OnUpdateTheClearButtonStatus(!onEmptyFirstCell);
    }
    DefineTheSelectedWordPuzzleIndex();
}

// The word's number is that of its first numbered cell. If no cell has one, the previous index and
// the history stay as they were. The history skips a repeat of its last number, so turning between
// across and down on a shared start adds nothing.
void GridManager::DefineTheSelectedWordPuzzleIndex() {
    auto numbered = std::find_if(selectedWordCells.begin(), selectedWordCells.end(),
                                 [](const SingleCell* cell) { return cell->cellNumeredWith != 0; });
    if (numbered != selectedWordCells.end()) {
        SingleCell* start = *numbered;
        selectedWordPuzzleIndex = start->cellNumeredWith;
        if (selectionHistory.empty() || selectionHistory.back()->cellNumeredWith != start->cellNumeredWith) {
            selectionHistory.push_back(start);
        }
    }
    UpdateTheKeyboardInputCells();
}

void GridManager::UpdateTheKeyboardInputCells() {
    if (input::InputKeyboard* keyboard = input::InputKeyboard::Instance) {
        const std::vector<SingleCell*>& strip = keyboard->keyboardInputCells;
        // The whole strip is hidden first, so going from a seven-letter word to a four-letter one
        // leaves no old cells showing.
        for (SingleCell* stripCell : strip) {
            stripCell->gameObject().SetActive(false);
        }
        if (selectedWordCells.size() > strip.size()) {
            throw std::length_error("the word strip has " + std::to_string(strip.size()) +
                                    " cells, too few for a word of " +
                                    std::to_string(selectedWordCells.size()));
        }
        for (size_t i = 0; i < selectedWordCells.size(); ++i) {
            SingleCell& source = *selectedWordCells[i];
            SingleCell& copy = *strip[i];
            copy.gameObject().SetActive(true);
            // The strip cell keeps a pointer to its board cell, but the texts and colours below
            // are copies taken now; a later change on the board shows here only after another
            // refresh.
            copy.reflectedCell = &source;
            copy.CellType = source.CellType;
            copy.inputValue = source.inputValue;
            copy.defaultValue = source.defaultValue;
            if (copy.theValueObject != nullptr && source.theValueObject != nullptr) {
                copy.theValueObject->SetText(source.theValueObject->text());
                copy.theValueObject->SetColor(source.theValueObject->color());
            }
            if (copy.theBackgroundObject != nullptr && source.theBackgroundObject != nullptr) {
                copy.theBackgroundObject->SetColor(source.theBackgroundObject->color());
            }
            if (copy.theCornerTriangleObject != nullptr) {
                copy.theCornerTriangleObject->gameObject().SetActive(MarkerShown(source));
            }
            ShowPart(copy.theWrongMarkObject, WrongMarkShown(source));
            ShowPart(copy.theCursorFrameObject, &source == selectedCell);
        }
    }
    OnUpdateTheClue(false);
}

void GridManager::OnMoveToThePreviousWord() {
    // The whole board is walked: after the current word is dropped, a later cell can match the
    // word before it within the same press.
    for (SingleCell* cell : currentPuzzleCells) {
        // Emptiness is tested on each step because the erase below can remove the last entry
        // during the walk. With starts 1, 9, 5 in the history, each opening a word in the current
        // direction, 5 is selected and dropped, then the later cell 9 matches and is selected and
        // dropped too, leaving 1.
        if (selectionHistory.empty() || cell->cellNumeredWith != selectionHistory.back()->cellNumeredWith) {
            continue;
        }
        App().GetLog().Info("Working case!");
        OnSetSelectedCell(cell);
        auto first = std::find(selectionHistory.begin(), selectionHistory.end(), selectedCell);
        if (first != selectionHistory.end()) {
            selectionHistory.erase(first);
        }
    }
}

void GridManager::OnMoveToTheNextWord() {
    // The next number after the current word that starts a run of two or more letters in the
    // current direction; after the last such word it wraps to the first.
    auto startsRun = [&](const SingleCell& cell) {
        const int32_t row = cell.cellDownOrder - 1;
        const int32_t column = cell.cellAcrossOrder - 1;
        const puzzle::CellRun run = m_shape.RunThrough(row, column, acrossSelecion);
        // A numbered cell can lie inside a run in this direction, having its number from the
        // crossing word, so the run must also begin at this very cell.
        return run.length >= 2 && run.first == m_shape.IndexOf(row, column);
    };
    SingleCell* wrapTo = nullptr;
    for (const FoundPuzzle& record : FoundPuzzles) {
        SingleCell* start = record.startingCell;
        if (start == nullptr || IsSolid(*start) || !startsRun(*start)) {
            continue;
        }
        // Records are in rising number order, so the first larger number is the nearest. With
        // words at 1, 4 and 9, moving on from 4 selects 9, and from 9 the loop runs out and goes
        // back to 1.
        if (record.puzzleIndex > selectedWordPuzzleIndex) {
            OnSetSelectedCell(start);
            return;
        }
        if (wrapTo == nullptr) {
            wrapTo = start;
        }
    }
    // Still null when no word of two or more letters runs in this direction; the selection then
    // stays where it is.
    if (wrapTo != nullptr) {
        OnSetSelectedCell(wrapTo);
    }
}

} // namespace board
