// Numbering: every cell where a word can begin gets the next number; clues attach by number.
#include "board/grid_manager.h"

#include "platform/numbers.h"
#include "platform/widgets.h"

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
        const size_t count = currentPuzzleCells.size();
        const size_t size = static_cast<size_t>(m_boardSize);
        int32_t next = 1;
        auto number = [&](SingleCell& cell, bool across, bool down) {
            SetNumberLabel(cell, next);
            cell.numbered = true;
            FoundPuzzle record;
            record.startingCell = &cell;
            record.puzzleIndex = next;
            record.isAcross = across;
            record.isDown = down;
            FoundPuzzles.push_back(std::move(record));
            ++next;
        };
        for (size_t index = 0; index < count; ++index) {
            SingleCell& cell = *currentPuzzleCells[index];
            if (cell.numbered) {
                continue;
            }
            const size_t row = index / size;
            const size_t column = index % size;
            const bool letter = !IsSolid(cell);
            if (letter && row == 0) {
                cell.isAcrossStartWord = true;
                number(cell, true, false);
            } else if (letter && column == 0) {
                cell.isDownStartWord = true;
                number(cell, false, true);
            } else if (!letter) {
                SetNumberLabel(cell, 0);
                if (index + 1 >= count || IsSolid(*currentPuzzleCells[index + 1])) {
                    continue;
                }
                // The letter after a solid cell starts a word: number it now.
                SingleCell& following = *currentPuzzleCells[index + 1];
                if (index + 2 < count) {
                    const bool afterIsLetter = !IsSolid(*currentPuzzleCells[index + 2]);
                    following.isAcrossStartWord = afterIsLetter;
                    following.isDownStartWord = !afterIsLetter;
                } else {
                    // The grid's last cell: its across run is one letter, so a tap on it goes down.
                    following.isDownStartWord = true;
                }
                number(following, false, following.isDownStartWord);
            } else if (IsSolid(*currentPuzzleCells[index - size])) {
                cell.isAcrossStartWord = true;
                number(cell, true, false);
            } else {
                SetNumberLabel(cell, 0);
                cell.numbered = true;
            }
        }
        CheckedAndSettAllPuzzlesDataFromXML();
    }
    if (isAutoSelectFirstPuzzle) {
        for (SingleCell* cell : currentPuzzleCells) {
            if (!IsSolid(*cell)) {
                OnSetSelectedCell(cell);
                break;
            }
        }
    }
    OnDefineAllWords();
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
