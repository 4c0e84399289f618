// Numbering: every cell where a word can begin gets the next number; clues attach by number.
#include "board/grid_manager.h"

#include "platform/numbers.h"
#include "platform/widgets.h"

#include <algorithm>

namespace board {

namespace {

void SetNumberLabel(SingleCell& cell, int32_t number) {
    cell.cellNumeredWith = number;
    if (cell.cellNumberingObject != nullptr) {
        cell.cellNumberingObject->SetText(number > 0 ? std::to_string(number) : std::string());
    }
}

} // namespace

void GridManager::NumberTheCells() {
    if (!currentPuzzleCells.empty()) {
        // The numbers and start marks come from the board's geometry; the pass writes them into
        // the cells and keeps one record per number.
        const std::vector<puzzle::WordStart> starts = m_shape.WordStarts();
        auto start = starts.begin();
        const size_t count = std::min(currentPuzzleCells.size(), static_cast<size_t>(m_shape.CellCount()));
        FoundPuzzles.reserve(FoundPuzzles.size() + starts.size());
        for (size_t index = 0; index < count; ++index) {
            SingleCell& cell = *currentPuzzleCells[index];
            if (start == starts.end() || static_cast<size_t>(start->cell) != index) {
                // A solid cell is left to be passed over; a letter cell inside a word is dealt with.
                SetNumberLabel(cell, 0);
                cell.numbered = !m_shape.IsSolid(static_cast<int32_t>(index));
                continue;
            }
            SetNumberLabel(cell, start->number);
            cell.numbered = true;
            cell.isAcrossStartWord = start->isAcrossStartWord;
            cell.isDownStartWord = start->isDownStartWord;
            FoundPuzzle record;
            record.startingCell = &cell;
            record.puzzleIndex = start->number;
            record.isAcross = start->isAcrossStartWord && !start->afterSolid;
            record.isDown = start->isDownStartWord;
            FoundPuzzles.push_back(std::move(record));
            ++start;
        }
        CheckedAndSettAllPuzzlesDataFromXML();
    }
    if (isAutoSelectFirstPuzzle) {
        for (SingleCell* cell : currentPuzzleCells) {
            if (!IsSolid(*cell)) {
                OpenDownOnALoneFirstLetter(*cell);
                OnSetSelectedCell(cell);
                break;
            }
        }
    }
    OnDefineAllWords();
}

void GridManager::OpenDownOnALoneFirstLetter(const SingleCell& first) {
    if (!opensDownOnALoneFirstLetter || !acrossSelecion) {
        return;
    }
    const int32_t row = first.cellDownOrder - 1;
    const int32_t column = first.cellAcrossOrder - 1;
    if (m_shape.RunThrough(row, column, true).length == 1 && m_shape.RunThrough(row, column, false).length > 1) {
        // The selection that follows sets the direction switch to match, caption and all.
        acrossSelecion = false;
    }
}

void GridManager::CheckedAndSettAllPuzzlesDataFromXML() {
    if (FoundPuzzles.empty()) {
        return;
    }
    const std::string where = "puzzle " + currentPuzzle.number.value_or("?") + " (tag \"" +
                              currentPuzzle.tag.value_or("") + "\")";
    // A number is the same for every record it is compared with, so it is read once per clue;
    // records hold the numbers 1, 2, 3... in order, so the match is the record at number - 1.
    auto recordFor = [this](const puzzle::clue& entry, const std::string& what) -> FoundPuzzle* {
        const int32_t number = platform::ParseDecimalInt(entry.number, what);
        if (number < 1 || static_cast<size_t>(number) > FoundPuzzles.size()) {
            return nullptr;
        }
        return &FoundPuzzles[static_cast<size_t>(number) - 1];
    };
    const std::string acrossWhat = "across clue number in " + where;
    for (const puzzle::clue& across : currentPuzzle.acrossClues) {
        if (FoundPuzzle* record = recordFor(across, acrossWhat)) {
            record->acrossAlternateClue = across.alternate;
            record->acrossPrimaryClue = across.primary;
            record->isAcross = true;
        }
    }
    const std::string downWhat = "down clue number in " + where;
    for (const puzzle::clue& down : currentPuzzle.downClues) {
        if (FoundPuzzle* record = recordFor(down, downWhat)) {
            record->downAlternateClue = down.alternate;
            record->downPrimaryClue = down.primary;
            record->isDown = true;
        }
    }
}

} // namespace board
