// Puzzle tiles: the grid miniature (solid cells black, cells with a saved letter tinted), the
// completion rule, the lock, and the tap that opens the game screen.
#include "library/puzzle_button.h"

#include "board/single_cell.h"
#include "library/deluxe_button.h"
#include "library/puzzle_library.h"
#include "platform/numbers.h"
#include "platform/utf8.h"
#include "platform/widgets.h"
#include "puzzle/settings_keys.h"
#include "puzzle/xml_parser.h"

#include <stdexcept>

namespace library {

void PuzzleButton::BuildToDisplay() {
    if (PuzzleLibrary::Instance != nullptr) {
        cellSample = PuzzleLibrary::Instance->cellSample;
    }
    const puzzle::XMLParser& loader = Loader();
    if (puzzleNumber < 0 || static_cast<size_t>(puzzleNumber) >= loader.puzzles.size()) {
        throw std::out_of_range("tile " + gameObject().name + " shows puzzle " + std::to_string(puzzleNumber) +
                                ", outside the loaded list of " + std::to_string(loader.puzzles.size()));
    }
    currentPuzzle = loader.puzzles[static_cast<size_t>(puzzleNumber)];
    const std::string tag = currentPuzzle.tag.value_or("");
    const int32_t size = platform::ParseDecimalInt(currentPuzzle.puzzleSize, "grid size of puzzle " +
                                                                                 currentPuzzle.number.value_or("?") +
                                                                                 " (tag \"" + tag + "\")");
    usedGridCellSize = size > 0 ? gameObject().size.x / static_cast<float>(size) : 0;
    if (size <= 0 || !cellSample) {
        return;
    }
    const float side = usedGridCellSize;
    platform::Application& app = App();
    const platform::SettingsStore& store = app.Store();
    const platform::GameObject& origin = cellsParent != nullptr ? *cellsParent : gameObject();
    const platform::Vec3 at = origin.WorldPosition();
    const std::string& grid = currentPuzzle.puzzleData ? *currentPuzzle.puzzleData : std::string();
    const std::string solid = currentPuzzle.puzzleSolid.value_or("");
    const bool hasSolid = currentPuzzle.puzzleSolid.has_value();
    currentPuzzleCells.reserve(currentPuzzleCells.size() + static_cast<size_t>(size) * static_cast<size_t>(size));
    size_t offset = 0;
    for (int32_t row = 0; row < size; ++row) {
        for (int32_t column = 0; column < size; ++column) {
            platform::GameObject& cell = app.Instantiate(cellSample, at, origin.localRotation);
            currentPuzzleCells.push_back(&cell);
            cell.SetParent(&gameObject(), true);
            cell.localScale = {1, 1, 1};
            cell.size = {side, side};
            cell.name = puzzle::CellName(row + 1, column + 1);
            cell.localPosition = {side * static_cast<float>(column), -side * static_cast<float>(row),
                                  cell.localPosition.z};
            if (offset >= grid.size()) {
                throw std::out_of_range("grid text of puzzle " + currentPuzzle.number.value_or("?") + " (tag \"" +
                                        tag + "\") ends before preview cell " + cell.name + " of tile " +
                                        gameObject().name);
            }
            auto* singleCell = cell.GetComponent<board::SingleCell>();
            const std::string_view character = platform::NextCodePoint(grid, offset);
            if (singleCell == nullptr) {
                continue;
            }
            singleCell->defaultValue.assign(character);
            platform::Image* background = singleCell->theBackgroundObject;
            const bool isSolid = hasSolid && singleCell->defaultValue == solid;
            if (isSolid) {
                if (background != nullptr) {
                    background->SetColor(platform::Color::Black());
                }
            } else if (background != nullptr && !store.GetString(puzzle::CellKey(tag, cell.name)).empty()) {
                background->SetColor(filledCell);
            }
        }
        // The lock goes over the miniature.
        if (deluxeLocked != nullptr) {
            deluxeLocked->SetAsLastSibling();
        }
    }
}

void PuzzleButton::OnLoadPuzzle() {
    // Taps wait while a gift unwraps: the gift opens, never the tile tapped meanwhile.
    if (PuzzleLibrary::Instance != nullptr && PuzzleLibrary::Instance->deluxeButton != nullptr &&
        PuzzleLibrary::Instance->deluxeButton->Playing()) {
        return;
    }
    puzzle::XMLParser& loader = Loader();
    loader.puzzleToLoad = puzzleNumber;
    if (isDeluxe) {
        return;
    }
    platform::Log& log = App().GetLog();
    log.Info("will load");
    if (PuzzleLibrary::Instance != nullptr) {
        PuzzleLibrary::Instance->RememberReturnList(puzzleNumber);
    }
    App().LoadScreen(GAME_SCREEN_NAME);
    log.Info("load done");
}

void PuzzleButton::ApplyCompletionRule(const platform::SettingsStore& store) {
    const std::string tag = currentPuzzle.tag.value_or("");
    isCompleted = store.GetInt(puzzle::CompletionKey(tag)) == 1;
    if (completedMark != nullptr) {
        completedMark->SetActive(isCompleted);
    }
}

void PuzzleButton::SetLocked(bool locked) {
    isDeluxe = locked;
    if (deluxeLocked != nullptr && locked) {
        deluxeLocked->SetActive(true);
    }
}

bool PuzzleButton::LockShown() const { return deluxeLocked != nullptr && deluxeLocked->activeSelf(); }

int PuzzleButton::TintedCells() const {
    int tinted = 0;
    for (const platform::GameObject* cell : currentPuzzleCells) {
        const auto* singleCell = cell->GetComponent<board::SingleCell>();
        if (singleCell != nullptr && singleCell->theBackgroundObject != nullptr &&
            singleCell->theBackgroundObject->color() == filledCell) {
            ++tinted;
        }
    }
    return tinted;
}

} // namespace library
