// What a screen reader hears of the board: the selected word with its clue, direction, length and
// letters, each letter typed, a check's result and the completion, said once a frame.
#include "board/grid_manager.h"

#include "platform/application.h"

namespace board {

std::string GridManager::WordSoFar() const {
    std::string letters;
    for (const SingleCell* cell : selectedWordCells) {
        if (!letters.empty()) {
            letters += ' ';
        }
        letters += cell->inputValue.empty() ? std::string("kosong") : cell->inputValue;
    }
    return letters;
}

std::string GridManager::SelectionAnnouncement() const {
    if (selectedWordCells.empty()) {
        return "";
    }
    std::string text = std::to_string(selectedWordPuzzleIndex) + (acrossSelecion ? " Mendatar, " : " Menurun, ") +
                       std::to_string(selectedWordCells.size()) + " huruf, " + WordSoFar();
    // The clue the clue line shows: the same word number, direction and clue kind.
    if (const std::optional<std::string>* clue = SelectedClue(); clue != nullptr && *clue && !(*clue)->empty()) {
        text += ": " + **clue;
    }
    return text;
}

void GridManager::Announce(platform::Announcement kind, std::string text) {
    if (text.empty() || App().GetAnnouncer() == nullptr) {
        return;
    }
    PendingAnnouncement& pending = m_pendingAnnouncement;
    if (pending.waiting && kind < pending.kind) {
        return;
    }
    pending.kind = kind;
    pending.text = std::move(text);
    pending.waiting = true;
}

void GridManager::SayPendingAnnouncement() {
    PendingAnnouncement& pending = m_pendingAnnouncement;
    if (!pending.waiting) {
        return;
    }
    pending.waiting = false;
    if (platform::Announcer* announcer = App().GetAnnouncer()) {
        announcer->Announce(pending.kind, pending.text);
    }
}

} // namespace board
