// Coins on the game screen: the balance label, the hint menu and its gates, the letter and word
// hints, the whole-puzzle check and the wrong-letter display.
#include "board/grid_manager.h"

#include "progress/player_progress.h"
#include "platform/application.h"
#include "platform/widgets.h"
#include "puzzle/settings_keys.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace board {

namespace {

// Spends coins on help and shows the results. The stored balance is the authority: Pay and Charge
// change it there, and UpdateKeyOpen copies it into keyOpen, the label and the button gates. Hints
// are paid for before anything is revealed, whereas the wrong-letter display marks each letter and
// charges for it without asking whether the balance suffices. Revealed cells are flagged as hints,
// which stops further typing in them and makes undo drop their steps.
void ShowAll(const std::vector<platform::GameObject*>& group, bool shown) {
    for (platform::GameObject* object : group) {
        if (object != nullptr) {
            object->SetActive(shown);
        }
    }
}

// Changes only the cell and its display. The caller saves the letter to the store and sees to its
// colour or wrong mark.
void Reveal(SingleCell& cell) {
    cell.inputValue = cell.defaultValue;
    if (cell.theValueObject != nullptr) {
        cell.theValueObject->SetText(cell.inputValue);
    }
    cell.isHint = true;
    if (cell.theCornerTriangleObject != nullptr) {
        cell.theCornerTriangleObject->gameObject().SetActive(true);
    }
}

} // namespace

void GridManager::UpdateKeyOpen() {
    keyOpen = progress::PlayerProgress(App().Store()).Coins();
    if (keyOpenText != nullptr) {
        keyOpenText->SetText(std::to_string(keyOpen));
    }
    UpdateHintGates();
}

void GridManager::Charge(int32_t price) {
    // Charged from the balance stored now, not this screen's copy, so another copy of the game
    // or a rewarded video in between is not overwritten. The wrong-letter display may go below
    // zero; the balance saturates rather than wraps.
    keyOpen = progress::PlayerProgress(App().Store()).Add(-price, progress::CoinChange::Spent);
    UpdateKeyOpen();
}

bool GridManager::Pay(int32_t price) {
    // Against the balance stored now: coins another copy of the game spent are not spent twice.
    const platform::Purchase paid = progress::PlayerProgress(App().Store()).Buy(price);
    // Runs after a refusal too, so a label that had fallen behind the stored balance is corrected.
    UpdateKeyOpen();
    if (!paid.bought) {
        App().GetLog().Info(paid.unavailable ? "hint not bought: the balance cannot be read now"
                                             : "hint not bought: the stored balance is below its price");
    }
    return paid.bought;
}

void GridManager::OnHintMenuDisplay(bool status) {
    ShowAll(hintPopupMenuGroup, status);
    UpdateHintGates();
}

void GridManager::UpdateHintGates() {
    // Each gate follows the balance both ways: coins just earned can be spent at once. A solved
    // board has nothing left to buy.
    if (buttonWord != nullptr) {
        // The word button opens from 6 coins, the letter button from 3 and the check from 2. A
        // gate only makes a button pressable; for the hints, Pay still decides against the stored
        // balance.
        buttonWord->interactable = !boardKept && keyOpen > 5;
    }
    if (buttonLetter != nullptr) {
        buttonLetter->interactable = !boardKept && keyOpen > 2;
    }
    if (cekKesalahan != nullptr) {
        cekKesalahan->interactable = !boardKept && keyOpen > 1;
    }
}

void GridManager::OnGiveHintLetter() {
    if (selectedWordCells.empty()) {
        return;
    }
    platform::SettingsStore& store = App().Store();
    for (SingleCell* cell : selectedWordCells) {
        // The cursor cell is recognised by its background colour, not through selectedCell, so
        // selection must have painted it with selectedPrimary.
        if (cell->theBackgroundObject == nullptr ||
            !(cell->theBackgroundObject->color() == selectedPrimary)) {
            continue;
        }
        if (cell->isHint) {
            App().GetLog().Info("sudah di isi");
            continue;
        }
        // Paid before the reveal: a refused purchase leaves the cell as it was.
        if (!Pay(progress::LETTER_HINT_PRICE)) {
            break;
        }
        Reveal(*cell);
        RefreshWrongMark(*cell);
        store.SetString(CellKeyOf(*cell), cell->inputValue);
        // Counts one per revealed letter, while a word hint counts one for the whole word.
        ++currentStatistics.hintUsed;
    }
    OnHintMenuDisplay(false);
    UpdateTheKeyboardInputCells();
}

void GridManager::OnGiveHintWord() {
    if (selectedWordCells.empty()) {
        return;
    }
    // One price for the word, however many letters it still lacks: with two of five cells already
    // hints, the other three are revealed for the same price.
    if (!Pay(progress::WORD_HINT_PRICE)) {
        OnHintMenuDisplay(false);
        return;
    }
    platform::SettingsStore& store = App().Store();
    for (SingleCell* cell : selectedWordCells) {
        if (cell->isHint) {
            App().GetLog().Info("Sudah bantuan");
            continue;
        }
        Reveal(*cell);
        PaintLetter(*cell, penColor);
        store.SetString(CellKeyOf(*cell), cell->inputValue);
        // The revealed letter is painted in pen, so an older pencil flag must go or the letter
        // would return in pencil.
        StorePencil(*cell, false);
    }
    ++currentStatistics.hintUsed;
    OnHintMenuDisplay(false);
    UpdateTheKeyboardInputCells();
}

void GridManager::OnHintCekTTSDisplay(bool status) {
    ShowAll(hintPopupCekTTSGroup, status);
}

// Walks the letter cells and reports through the check menu. An empty cell ends the walk at once,
// without the completion check; a wrong letter is reported and the walk goes on. With cell 3 wrong
// and cell 7 empty, the empty-cell result is therefore the one left showing.
void GridManager::OnCheckTTS() {
    ++checksUsed;
    for (SingleCell* cell : currentPuzzleCells) {
        if (IsSolid(*cell) || IsCorrect(*cell)) {
            continue;
        }
        // Tested only once a cell fails, so a fully correct board needs no check menu. Indexes 0
        // and 4 are used below.
        if (hintPopupCekTTSGroup.size() < 5) {
            throw std::length_error("the check menu has " + std::to_string(hintPopupCekTTSGroup.size()) +
                                    " objects; it needs five, the fifth with the result label");
        }
        if (cell->inputValue.empty()) {
            App().GetLog().Info("masih ada jawaban yang kosong");
            OnHintCekTTSDisplay(true);
            // Must come after the group is shown, which would switch this object on again.
            hintPopupCekTTSGroup[0]->SetActive(false);
            Announce(platform::Announcement::Check, "Masih ada kotak yang kosong");
            return;
        }
        App().GetLog().Info("masih ada jawaban yang Salah");
        OnHintCekTTSDisplay(true);
        hintPopupCekTTSGroup[0]->SetActive(true);
        auto* label = hintPopupCekTTSGroup[4]->GetComponentInChildren<platform::Text>(true);
        if (label == nullptr) {
            throw std::runtime_error("the check menu's fifth object \"" + hintPopupCekTTSGroup[4]->name +
                                     "\" has no text label for the result");
        }
        label->SetText("Masih Ada Jawaban Yang Salah");
        Announce(platform::Announcement::Check, "Masih Ada Jawaban Yang Salah");
    }
    OnCheckForCompletion();
}

// Charges once per marked cell, so three wrong letters cost three times the price and a correct
// board costs nothing. An empty cell differs from its answer and counts as well.
void GridManager::TampilkanKataSalah() {
    ++checksUsed;
    int shown = 0;
    for (SingleCell* cell : currentPuzzleCells) {
        if (IsSolid(*cell) || IsCorrect(*cell)) {
            continue;
        }
        PaintLetter(*cell, errorsColor);
        // The count grows with each cell, so the last text announced carries the total.
        Announce(platform::Announcement::Check, std::to_string(++shown) + " huruf salah ditandai");
        Charge(progress::WRONG_LETTER_PRICE);
        OnHintCekTTSDisplay(false);
        UpdateTheKeyboardInputCells();
    }
}

} // namespace board
