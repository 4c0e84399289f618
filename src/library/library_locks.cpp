// What a tap on a closed tile does: the unlock menu for the tile the level opens next, the
// unlocking animation of an open unlockable deluxe tile, or a message saying what comes first.
#include "library/deluxe_button.h"
#include "library/puzzle_button.h"
#include "library/puzzle_library.h"
#include "platform/widgets.h"

#include <algorithm>

namespace library {

namespace {

// The level at which a locked tile opens.
int32_t OpeningLevel(const PuzzleButton& tile) {
    return tile.place == PuzzleButton::Place::DeluxeGrid ? tile.puzzleNumber + PuzzleLibrary::DELUXE_LEVEL_OFFSET
                                                         : tile.puzzleNumber + 1;
}

} // namespace

void PuzzleLibrary::OnClosedTileTapped(PuzzleButton& tile) {
    if (deluxeButton != nullptr && deluxeButton->Playing()) {
        return;
    }
    if (tile.place == PuzzleButton::Place::DeluxeUnlockable) {
        if (!tile.LockShown()) {
            if (deluxeButton != nullptr) {
                deluxeButton->PlayUnlockingAnimation(tile);
            } else {
                App().LoadScreen(DELUXE_GAME_SCREEN_NAME);
            }
            return;
        }
        // Completions open these, never the level: say how many more.
        const int gridTiles = std::min(static_cast<int>(CurrentMagazine.size()), DELUXE_PUZZLES);
        const int order = tile.puzzleNumber - gridTiles;
        const int needed = DELUXE_UNLOCK_AFTER * (order + 1) - DeluxeCompletedGridPuzzles(*this);
        ShowMessage("Selesaikan " + std::to_string(needed > 0 ? needed : 1) +
                    " TTS Deluxe lagi untuk membuka hadiah ini.");
        return;
    }
    if (!tile.LockShown() || (tile.place != PuzzleButton::Place::FirstMagazine &&
                              tile.place != PuzzleButton::Place::DeluxeGrid)) {
        return;
    }
    const int32_t opensAt = OpeningLevel(tile);
    // Only the tile one more level opens: any other would lock again when the list is rebuilt.
    if (opensAt == levelReached + 1) {
        if (lockMessage != nullptr) {
            lockMessage->SetActive(false);
        }
        OnLockMenuDisplay(true);
        return;
    }
    if (tile.place == PuzzleButton::Place::DeluxeGrid) {
        ShowMessage("TTS Deluxe ini terbuka di level " + std::to_string(opensAt) + ". Level Anda sekarang " +
                    std::to_string(levelReached) + ".");
    } else {
        ShowMessage("Buka dulu TTS sebelumnya. TTS ini terbuka di level " + std::to_string(opensAt) + ".");
    }
}

void PuzzleLibrary::ShowMessage(const std::string& text) {
    App().GetLog().Info("message: " + text);
    if (lockMessageText != nullptr) {
        lockMessageText->SetText(text);
    }
    if (lockMessage == nullptr) {
        return;
    }
    lockMessage->SetActive(true);
    StartCoroutine(HideMessageLater(lockMessageSeconds));
}

platform::Sequence PuzzleLibrary::HideMessageLater(float seconds) {
    const unsigned serial = ++m_messageSerial;
    co_await platform::WaitForSeconds{seconds};
    // A newer message keeps its own time.
    if (serial == m_messageSerial && lockMessage != nullptr) {
        lockMessage->SetActive(false);
    }
}

} // namespace library
