// Puzzle tiles: the grid miniature (solid cells black, cells with a saved letter tinted), the
// completion rule, the lock, and the tap that opens the game screen.
#include "library/puzzle_button.h"

#include "board/grid_miniature.h"
#include "library/deluxe_button.h"
#include "library/puzzle_library.h"
#include "platform/numbers.h"
#include "platform/widgets.h"
#include "puzzle/settings_keys.h"
#include "puzzle/xml_parser.h"

#include <algorithm>
#include <stdexcept>

namespace library {

// The reference points into the loader's own list, so it must not be kept once that list is
// cleared or parsed again. An index below 0 or at the list's size throws, with the tile, the index
// and the size in the message.
const puzzle::aPuzzle& PuzzleButton::CurrentPuzzle() const {
    const puzzle::XMLParser& loader = Loader();
    if (puzzleNumber < 0 || static_cast<size_t>(puzzleNumber) >= loader.puzzles.size()) {
        throw std::out_of_range("tile " + gameObject().name + " shows puzzle " + std::to_string(puzzleNumber) +
                                ", outside the loaded list of " + std::to_string(loader.puzzles.size()));
    }
    return loader.puzzles[static_cast<size_t>(puzzleNumber)];
}

void PuzzleButton::BuildToDisplay() {
    const puzzle::aPuzzle& currentPuzzle = CurrentPuzzle();
    const std::string tag = currentPuzzle.tag.value_or("");
    const int32_t size = platform::ParseDecimalInt(currentPuzzle.puzzleSize, "grid size of puzzle " +
                                                                                 currentPuzzle.number.value_or("?") +
                                                                                 " (tag \"" + tag + "\")");
    // One cell's edge is the tile's width shared among the cells of a row: 150 wide with 15 cells
    // gives 10. A size of 0 or less gives 0 instead of a division by zero. It is set before the
    // preview test, so a tile without a preview has it too.
    usedGridCellSize = size > 0 ? gameObject().size.x / static_cast<float>(size) : 0;
    if (preview == nullptr) {
        return;
    }
    std::vector<platform::Color> cells;
    // The preview's own colour stands for an empty cell. A grid text that ends early is reported
    // through `end`, which is acted on after the picture has been placed and filled.
    const std::optional<size_t> end =
        board::MiniatureColors(currentPuzzle, size, App().Store(), {preview->color(), filledCell}, cells);
    // The grid grows right and down from the tile's top left corner, under the lock overlay.
    platform::GameObject& picture = preview->gameObject();
    const float side = usedGridCellSize * static_cast<float>(std::max(size, 0));
    picture.localScale = {1, 1, 1};
    picture.size = {side, side};
    picture.localPosition = {0, 0, picture.localPosition.z};
    preview->SetCells(std::max(size, 0), std::move(cells));
    if (size > 0) {
        // The order matters: the picture goes on top of its siblings first, then the lock goes on
        // top of the picture. Swapped, the miniature would cover the lock.
        picture.SetAsLastSibling();
        if (deluxeLocked != nullptr) {
            deluxeLocked->SetAsLastSibling();
        }
    }
    if (end) {
        const size_t n = static_cast<size_t>(size);
        // `end` counts cells row by row from 0 and the message counts from 1: in a grid of 15,
        // index 34 gives 34 / 15 + 1 = 3 and 34 % 15 + 1 = 5.
        throw std::out_of_range("grid text of puzzle " + currentPuzzle.number.value_or("?") + " (tag \"" + tag +
                                "\") ends before preview cell " +
                                puzzle::CellName(static_cast<int>(*end / n) + 1, static_cast<int>(*end % n) + 1) +
                                " of tile " + gameObject().name);
    }
}

void PuzzleButton::OnLoadPuzzle() {
    // Taps wait while a gift unwraps: the gift opens, never the tile tapped meanwhile.
    if (PuzzleLibrary::Instance != nullptr && PuzzleLibrary::Instance->deluxeButton != nullptr &&
        PuzzleLibrary::Instance->deluxeButton->Playing()) {
        // Returning before the loader is touched keeps the puzzle recorded by an earlier tap.
        return;
    }
    puzzle::XMLParser& loader = Loader();
    // Recorded before the closed test, because the unlock menu's line is written for the tile
    // recorded here.
    loader.puzzleToLoad = puzzleNumber;
    if (isDeluxe) {
        return;
    }
    platform::Log& log = App().GetLog();
    log.Info("will load");
    if (PuzzleLibrary::Instance != nullptr) {
        // The way back is noted before the screen changes, while the controller still knows which
        // entry is open.
        PuzzleLibrary::Instance->RememberReturnList(puzzleNumber);
    }
    App().LoadScreen(GAME_SCREEN_NAME);
    log.Info("load done");
}

void PuzzleButton::ApplyCompletionRule(const platform::SettingsStore& store) {
    const std::string tag = CurrentPuzzle().tag.value_or("");
    isCompleted = progress::IsCompleted(store, tag);
    // The mark is switched both ways, so a tile whose puzzle is not completed has it hidden.
    if (completedMark != nullptr) {
        completedMark->SetActive(isCompleted);
    }
}

void PuzzleButton::SetLocked(bool locked) {
    // This flag is what OnLoadPuzzle tests. Passing false clears it but leaves the overlay as it
    // was, so hiding the overlay is a separate step.
    isDeluxe = locked;
    if (deluxeLocked != nullptr && locked) {
        deluxeLocked->SetActive(true);
    }
}

bool PuzzleButton::LockShown() const { return deluxeLocked != nullptr && deluxeLocked->activeSelf(); }

int PuzzleButton::TintedCells() const {
    if (preview == nullptr) {
        return 0;
    }
    const auto& cells = preview->cells();
    // Cells are told apart by colour alone, so the count holds while `filledCell` differs from the
    // empty and solid colours and has not changed since BuildToDisplay.
    return static_cast<int>(std::count(cells.begin(), cells.end(), filledCell));
}

} // namespace library
