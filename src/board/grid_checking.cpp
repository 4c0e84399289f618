// Judging letters: word counters for the info screen, the paid word check, and the solved test.
#include "board/grid_manager.h"

#include "platform/application.h"
#include "platform/widgets.h"
#include "puzzle/settings_keys.h"

namespace board {

// Compares the typed letters with the answers at three scales: word, selection and whole board.
// OnDefineAllWords cuts the board into runs of letter cells and has CheckWordValidation add each
// run to the shared statistics. The paid check works on the selected word alone, and marks and
// stores what it finds right. The solved test looks at the whole board and starts the completion
// sequence.
void GridManager::CheckWordValidation(const std::vector<SingleCell*>& theWordLettersList) {
    if (theWordLettersList.empty()) {
        return;
    }
    size_t correct = 0;
    size_t wrong = 0;
    for (const SingleCell* cell : theWordLettersList) {
        if (IsCorrect(*cell)) {
            ++correct;
        } else if (!cell->inputValue.empty()) {
            ++wrong;
        }
    }
    // With 5 cells, 3 right and 2 wrong count as complete but incorrect; 3 right and 1 wrong add
    // up to 4, so a word still being filled changes no counter.
    if (correct == theWordLettersList.size()) {
        ++currentStatistics.correctWords;
    } else if (correct + wrong == theWordLettersList.size()) {
        ++currentStatistics.completeWords;
        ++currentStatistics.incorrectWords;
    }
}

void GridManager::OnDefineAllWords() {
    // Reset first, because the counts are rebuilt on each call and would otherwise add up.
    currentStatistics.completeWords = 0;
    currentStatistics.correctWords = 0;
    currentStatistics.incorrectWords = 0;
    const int32_t size = m_boardSize;
    std::vector<SingleCell*> run;
    auto close = [&] {
        CheckWordValidation(run);
        run.clear();
    };
    // Across by rows, then down by columns; a run ends at a solid cell or the board's edge.
    for (const bool across : {true, false}) {
        for (int32_t outer = 0; outer < size; ++outer) {
            for (int32_t inner = 0; inner < size; ++inner) {
                SingleCell* cell = across ? CellAt(outer, inner) : CellAt(inner, outer);
                if (cell == nullptr) {
                    continue;
                }
                if (IsSolid(*cell)) {
                    close();
                    continue;
                }
                run.push_back(cell);
                // Closes at the edge so that a word does not run on into the next row or column.
                if (inner == size - 1) {
                    close();
                }
            }
        }
    }
    close();
}

void GridManager::OnChnageErrorDisplay() {
    if (selectedWordCells.empty()) {
        return;
    }
    // Paid after the selection test, so an empty selection costs nothing; when payment fails the
    // menu closes and no letter is judged.
    if (!Pay(WORD_CHECK_PRICE)) {
        OnHintMenuDisplay(false);
        return;
    }
    platform::SettingsStore& store = App().Store();
    int wrong = 0;
    int empty = 0;
    for (SingleCell* cell : selectedWordCells) {
        if (!IsCorrect(*cell)) {
            PaintLetter(*cell, errorsColor);
            ++(cell->inputValue.empty() ? empty : wrong);
            continue;
        }
        PaintLetter(*cell, penColor);
        if (cell->theCornerTriangleObject != nullptr) {
            cell->theCornerTriangleObject->gameObject().SetActive(true);
        }
        store.SetString(CellKeyOf(*cell), cell->inputValue);
        // Checked right, the letter is ink now.
        StorePencil(*cell, false);
    }
    ++checksUsed;
    OnHintMenuDisplay(false);
    UpdateTheKeyboardInputCells();
    std::string verdict;
    if (wrong > 0) {
        verdict = std::to_string(wrong) + " huruf salah";
    }
    if (empty > 0) {
        verdict += (verdict.empty() ? "" : ", ") + std::to_string(empty) + " kotak kosong";
    }
    // Two wrong letters and one empty cell read "2 huruf salah, 1 kotak kosong".
    Announce(platform::Announcement::Check, "Cek kata: " + (verdict.empty() ? "semua huruf benar" : verdict));
}

void GridManager::OnCheckForCompletion() {
    App().GetLog().Info("cek complite");
    size_t done = 0;
    for (const SingleCell* cell : currentPuzzleCells) {
        // Solid cells count as done, so the total can be compared with the whole board: 25 cells
        // with 4 solid need 21 correct letters.
        if (IsSolid(*cell) || IsCorrect(*cell)) {
            ++done;
        }
    }
    // A board whose build failed, or that has no letter to find, is never solved.
    if (m_playable && done == currentPuzzleCells.size()) {
        OnComplete();
    }
}

} // namespace board
