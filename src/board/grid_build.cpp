// Board construction: one cell per grid position, solid cells painted, saved letters restored.
#include "board/grid_manager.h"

#include "board/grid_cells.h"

#include "diagnostics/debug_manager.h"
#include "platform/application.h"
#include "platform/numbers.h"
#include "platform/utf8.h"
#include "platform/widgets.h"
#include "puzzle/settings_keys.h"

#include <algorithm>
#include <stdexcept>

namespace board {

void ApplyScreenShape(platform::GameObject& boardNode, int screenWidth, int screenHeight) {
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

void GridManager::BuildTheGrid() {
    const int32_t size = platform::ParseDecimalInt(currentPuzzle.puzzleSize, "grid size of puzzle " +
                                                                                 currentPuzzle.number.value_or("?"));
    for (const GridCellSizes& entry : GridCoreInfo) {
        if (entry.gridRange == size) {
            usedGridCell = entry.cellPrefab;
            usedGridCellSize = entry.cellSize;
        }
    }
    platform::GameObject& boardNode = board != nullptr ? *board : gameObject();
    platform::Application& app = App();
    ApplyScreenShape(boardNode, app.ScreenWidth(), app.ScreenHeight());
    m_boardSize = size > 0 ? size : 0;

    const std::string& grid = currentPuzzle.puzzleData ? *currentPuzzle.puzzleData : std::string();
    const std::string tag = currentPuzzle.tag.value_or("");
    const bool showSolution =
        diagnostics::DebugManager::Instance != nullptr && diagnostics::DebugManager::Instance->isAutoSolveGridOnGeneration;
    platform::SettingsStore& store = app.Store();
    size_t gridOffset = 0;
    currentPuzzleCells.reserve(GridCellsToReserve(size, grid));
    const std::string owner = "the game screen's " + std::to_string(size) + "×" + std::to_string(size) + " board";
    for (int32_t row = 0; row < size; ++row) {
        for (int32_t column = 0; column < size; ++column) {
            SingleCell* cell = &CloneGridCell(app, usedGridCell, boardNode, row, column, usedGridCellSize, owner);
            currentPuzzleCells.push_back(cell);
            platform::GameObject& clone = cell->gameObject();

            if (gridOffset >= grid.size()) {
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
            if (solid && cell->theBackgroundObject != nullptr) {
                cell->theBackgroundObject->SetColor(platform::Color::Black());
            }
            if (cell->theCornerTriangleObject != nullptr) {
                cell->theCornerTriangleObject->gameObject().SetActive(false);
            }
            const std::string saved = store.GetString(puzzle::CellKey(tag, clone.name));
            if (!saved.empty() && !solid) {
                cell->inputValue = saved;
                if (cell->theValueObject != nullptr) {
                    cell->theValueObject->SetText(saved);
                    cell->theValueObject->SetColor(penColor);
                }
                if (cell->theBackgroundObject != nullptr) {
                    cell->theBackgroundObject->SetColor(selectedSecondaryAutoLoad);
                }
            }
        }
    }
    currentStatistics.puzzleNumer = platform::ParseDecimalInt(currentPuzzle.number, "number of puzzle with tag \"" +
                                                                                        tag + "\"");
    if (store.GetInt(puzzle::CompletionKey(tag)) == 1) {
        OnCheckForCompletion();
    }
    NumberTheCells();
}

} // namespace board
