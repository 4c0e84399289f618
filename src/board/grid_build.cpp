// Board construction: one cell per grid position, solid cells painted, saved letters restored.
#include "board/grid_manager.h"

#include "board/grid_cells.h"

#include "diagnostics/debug_manager.h"
#include "platform/application.h"
#include "platform/numbers.h"
#include "platform/utf8.h"
#include "platform/widgets.h"
#include "progress/player_progress.h"
#include "puzzle/settings_keys.h"

#include <algorithm>
#include <stdexcept>

namespace board {

// Turns the current puzzle's size and grid text into cells on the board, fitted to the screen's
// proportions. The build refuses a size beyond the largest template, then walks the text row by
// row, giving each cell its answer and any letter saved under the puzzle's tag. Playability is
// settled only after the last cell, and the completion test for a puzzle solved earlier follows
// it, since that test needs the flag. A throw while the cells are being made leaves the board
// unplayable.
void ApplyScreenShape(platform::GameObject& boardNode, int screenWidth, int screenHeight) {
    // Height over width picks the scale: 1080×1920 gives about 1.78 and so 0.965, 1000×1600 gives
    // 1.6 and so 1, and 1536×2048 gives about 1.33, which keeps 0.84 and also moves the pivot.
    const float ratio = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
    float scale = 0.84f;
    if (static_cast<double>(ratio) >= 1.7) {
        scale = 0.965f;
    } else if (ratio >= 1.5f) {
        scale = 1.0f;
    } else {
        boardNode.pivot.x = 0.15f;
    }
    boardNode.localScale = {scale, scale, scale};
}

// An empty table gives 0, which BuildTheGrid takes as no limit rather than as a limit of zero.
int32_t GridManager::LargestTemplateSize() const {
    int32_t largest = 0;
    for (const GridCellSizes& entry : GridCoreInfo) {
        largest = std::max(largest, entry.gridRange);
    }
    return largest;
}

void GridManager::BuildTheGrid() {
    // Stays false until the cells are all made, so a build that throws leaves a board that
    // OnCheckForCompletion and OnComplete both refuse to finish.
    m_playable = false;
    const int32_t size = platform::ParseDecimalInt(currentPuzzle.puzzleSize, "grid size of puzzle " +
                                                                                 currentPuzzle.number.value_or("?"));
    // The word strip and the cell templates stop at the largest template: a bigger board could
    // never be played, and a huge one would cost memory and seconds before failing.
    if (const int32_t largest = LargestTemplateSize(); largest > 0 && size > largest) {
        throw std::length_error("grid size " + std::to_string(size) + " of puzzle " +
                                currentPuzzle.number.value_or("?") + " (tag \"" + currentPuzzle.tag.value_or("") +
                                "\") is larger than the largest board this game draws (" + std::to_string(largest) +
                                "×" + std::to_string(largest) + ")");
    }
    // The scan runs to the end, so of two entries for the same size the last wins. A size with no
    // entry leaves the template and pitch as they were, and CloneGridCell throws if that template
    // is empty.
    for (const GridCellSizes& entry : GridCoreInfo) {
        if (entry.gridRange == size) {
            usedGridCell = entry.cellPrefab;
            usedGridCellSize = entry.cellSize;
        }
    }
    platform::GameObject& boardNode = board != nullptr ? *board : gameObject();
    platform::Application& app = App();
    ApplyScreenShape(boardNode, app.ScreenWidth(), app.ScreenHeight());
    // A zero or negative size counts as 0: the loops below make no cell, letterCells stays 0 and
    // the board ends as unplayable.
    m_boardSize = size > 0 ? size : 0;

    // The conditional yields a temporary string, which this reference keeps alive to the end of
    // the method. Missing grid text becomes empty text, so a positive size throws at its first
    // cell.
    const std::string& grid = currentPuzzle.puzzleData ? *currentPuzzle.puzzleData : std::string();
    const std::string tag = currentPuzzle.tag.value_or("");
    const bool showSolution =
        diagnostics::DebugManager::Instance != nullptr && diagnostics::DebugManager::Instance->isAutoSolveGridOnGeneration;
    platform::SettingsStore& store = app.Store();
    size_t gridOffset = 0;
    size_t letterCells = 0;
    currentPuzzleCells.reserve(GridCellsToReserve(size, grid));
    std::optional<std::string_view> solidMark;
    if (currentPuzzle.puzzleSolid) {
        solidMark = *currentPuzzle.puzzleSolid;
    }
    m_shape = puzzle::GridShape::FromGrid(m_boardSize, grid, solidMark);
    const std::string owner = "the game screen's " + std::to_string(size) + "×" + std::to_string(size) + " board";
    for (int32_t row = 0; row < size; ++row) {
        for (int32_t column = 0; column < size; ++column) {
            SingleCell* cell = &CloneGridCell(app, usedGridCell, boardNode, row, column, usedGridCellSize, owner);
            currentPuzzleCells.push_back(cell);
            platform::GameObject& clone = cell->gameObject();

            // gridOffset counts bytes, not cells, because a character may take several bytes in
            // UTF-8. The message counts characters instead: with size 5 and 7 characters, the
            // throw comes at row 1, column 2, and reports 1 × 5 + 2 = 7.
            if (gridOffset >= grid.size()) {
                // The cell made for the missing character stays on the board, so its geometry
                // has it too.
                m_shape.AddCell(IsSolid(*cell));
                throw std::out_of_range("grid text of puzzle " + currentPuzzle.number.value_or("?") + " (tag \"" + tag +
                                        "\") ends at character " +
                                        std::to_string(static_cast<int64_t>(row) * size + column) +
                                        ", before cell " + clone.name + "; a " + std::to_string(size) + "×" +
                                        std::to_string(size) + " grid needs " +
                                        std::to_string(static_cast<int64_t>(size) * size));
            }
            cell->defaultValue = platform::NextCodePoint(grid, gridOffset);
            if (cell->theValueObject != nullptr) {
                cell->theValueObject->SetText(showSolution ? cell->defaultValue : std::string());
                cell->theValueObject->SetFontSize(cell->fontSize);
            }
            const bool solid = IsSolid(*cell);
            letterCells += solid ? 0 : 1;
            if (solid && cell->theBackgroundObject != nullptr) {
                cell->theBackgroundObject->SetColor(platform::Color::Black());
            }
            if (cell->theCornerTriangleObject != nullptr) {
                cell->theCornerTriangleObject->gameObject().SetActive(false);
            }
            const std::string cellKey = puzzle::CellKey(tag, clone.name);
            const std::string saved = store.GetString(cellKey);
            // Solid cells are skipped because FillAllAnswers stores a value for them as well.
            if (!saved.empty() && !solid) {
                cell->inputValue = saved;
                // A letter put down in pencil comes back in pencil.
                cell->isPencil = store.GetInt(puzzle::PencilKey(cellKey)) != 0;
                if (cell->theValueObject != nullptr) {
                    cell->theValueObject->SetText(saved);
                    cell->theValueObject->SetColor(cell->isPencil ? pencilColor : penColor);
                }
                if (cell->theBackgroundObject != nullptr) {
                    cell->theBackgroundObject->SetColor(selectedSecondaryAutoLoad);
                }
            }
        }
    }
    currentStatistics.puzzleNumer = platform::ParseDecimalInt(currentPuzzle.number, "number of puzzle with tag \"" +
                                                                                        tag + "\"");
    // A board with no letter cell has nothing to solve: it is numbered (to nothing) as any
    // board, but it never completes and the screen keeps saying it cannot be played.
    m_playable = letterCells > 0;
    if (!m_playable) {
        app.GetLog().Warning("puzzle " + currentPuzzle.number.value_or("?") + " (tag \"" + tag +
                             "\") has no letter cell to play: " +
                             (size > 0 ? std::string("every cell of its grid is solid")
                                       : "its grid size is " + std::to_string(size)));
    }
    for (platform::GameObject* notice : unplayableGroup) {
        if (notice != nullptr) {
            notice->SetActive(!m_playable);
        }
    }
    if (progress::IsCompleted(store, tag)) {
        // Solved on an earlier visit: its summary says so rather than this visit's empty figures.
        m_openedSolved = true;
        // Runs after m_playable is set, as the test needs it. If all letters are right the
        // completion sequence plays again, and the completion mark keeps it from paying twice.
        OnCheckForCompletion();
    }
    NumberTheCells();
}

} // namespace board
