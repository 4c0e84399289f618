// The clue line: the selected word's number and clue, primary or alternate, and its flash.
#include "board/grid_manager.h"

#include "board/clue_list.h"

#include "input/input_keyboard.h"
#include "platform/application.h"
#include "platform/widgets.h"

#include <stdexcept>

namespace board {

// Keeps the clue line, the word info, the clue lists and the spoken announcement in step with the
// selected word. OnUpdateTheClue is the common path: a change of clue kind comes through it, and
// SelectedClue supplies the text for the number, direction and kind in force. The flash runs as a
// coroutine, so its wait does not hold up the text.
void GridManager::OnChangeClueType() {
    if (clueTypeToggle != nullptr) {
        originalClue = clueTypeToggle->isOn();
    }
    if (!originalClue) {
        ++currentStatistics.altUsed;
    }
    OnUpdateTheClue(true);
}

void GridManager::OnUpdateTheClue(bool isAnimated) {
    if (isAnimated) {
        StartCoroutine(DisplayTheClue());
    }
    if (App().GetAnnouncer() != nullptr) {
        Announce(platform::Announcement::Selection, SelectionAnnouncement());
    }
    if (wordInfoDisplay != nullptr) {
        wordInfoDisplay->SetText(WordInfoText());
    }
    RememberTheCell();
    // Comes before the keyboard test below, so the lists follow the selection even when there is
    // no clue line.
    for (ClueListView* list : clueLists) {
        list->Refresh(*this);
    }
    input::InputKeyboard* keyboard = input::InputKeyboard::Instance;
    if (keyboard == nullptr || keyboard->clueDisplay == nullptr) {
        return;
    }
    // A null pointer means no record has this number, and the line keeps its former text; a record
    // without the clue gives just the number, as in "7. ".
    if (const std::optional<std::string>* clue = SelectedClue()) {
        keyboard->clueDisplay->SetText(std::to_string(selectedWordPuzzleIndex) + ". " + clue->value_or(""));
    }
}

const std::optional<std::string>* GridManager::SelectedClue() const {
    // The record of the selected word's number (the last, should a file give one twice), and of
    // it the clue of the selection's direction and kind.
    const std::optional<std::string>* clue = nullptr;
    for (const FoundPuzzle& record : FoundPuzzles) {
        if (record.puzzleIndex == selectedWordPuzzleIndex) {
            clue = acrossSelecion ? (originalClue ? &record.acrossPrimaryClue : &record.acrossAlternateClue)
                                  : (originalClue ? &record.downPrimaryClue : &record.downAlternateClue);
        }
    }
    // The result points into FoundPuzzles, so it holds only until that list changes.
    return clue;
}

platform::Sequence GridManager::DisplayTheClue() {
    input::InputKeyboard* keyboard = input::InputKeyboard::Instance;
    platform::Animator* flash = keyboard != nullptr && keyboard->clueDisplay != nullptr
                                    ? keyboard->clueDisplay->gameObject().GetComponent<platform::Animator>()
                                    : nullptr;
    if (flash == nullptr) {
        throw std::runtime_error("the clue line has no animator to flash with");
    }
    flash->SetBool("isClue", true);
    co_await platform::WaitForSeconds{0.05f};
    // Switched back so that the next animated update can raise it again.
    flash->SetBool("isClue", false);
}

} // namespace board
