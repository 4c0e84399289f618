// The info panel's refresh and the blank-grid miniature beside it.
#include "board/grid_manager.h"
#include "board/info_screen.h"

#include "board/grid_cells.h"

#include "platform/application.h"
#include "platform/numbers.h"
#include "platform/utf8.h"
#include "platform/widgets.h"
#include "puzzle/settings_keys.h"

#include <stdexcept>

namespace board {

InfoScreen* InfoScreen::Instance = nullptr;

void InfoScreen::Awake() {
    Instance = this;
}

void InfoScreen::Start() {
    OnUpdateTheInfoScreen();
}

void InfoScreen::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void InfoScreen::OnUpdateTheInfoScreen() {
    if (graphicalRepresentation != nullptr) {
        graphicalRepresentation->BuildTheEmptyGrid();
    }
    GridManager* grid = GridManager::Instance;
    if (grid == nullptr) {
        throw std::runtime_error("the info screen found no board to report on");
    }
    grid->OnUpdateStatistics();
    const PuzzleStatistics& stats = grid->currentStatistics;
    auto line = [](platform::Text* label, const std::string& text) {
        if (label != nullptr) {
            label->SetText(text);
        }
    };
    line(puzzleNumerDisplay, m_puzzleNumerPrefix + std::to_string(stats.puzzleNumer));
    line(completePercentDisplay, m_completePercentPrefix + std::to_string(stats.completePercent) + "%");
    line(timeDisplay, m_timePrefix + stats.startTime);
    line(altUsedDisplay, m_altUsedPrefix + std::to_string(stats.altUsed));
    line(hintUsedDisplay, m_hintUsedPrefix + std::to_string(stats.hintUsed));
    line(completeWordsDisplay, m_completeWordsPrefix + std::to_string(stats.completeWords));
    line(correctWordsDisplay, m_correctWordsPrefix + std::to_string(stats.correctWords));
    line(incorrectWordsDisplay, m_incorrectWordsPrefix + std::to_string(stats.incorrectWords));
    line(correctBoxesDisplay, m_correctBoxesPrefix + std::to_string(stats.correctBoxes));
    line(inCorrectBoxesDisplay, m_inCorrectBoxesPrefix + std::to_string(stats.inCorrectBoxes));
}

void EmptyGridRepresentation::BuildTheEmptyGrid() {
    GridManager* grid = GridManager::Instance;
    if (grid == nullptr) {
        throw std::runtime_error("the miniature found no board to draw");
    }
    currentPuzzle = grid->currentPuzzle;
    const std::string tag = currentPuzzle.tag.value_or("");
    const int32_t size = platform::ParseDecimalInt(currentPuzzle.puzzleSize,
                                                   "grid size of the miniature of puzzle \"" + tag + "\"");
    // Earlier drawings go: only the newest miniature is shown.
    for (SingleCell* old : currentPuzzleCells) {
        old->gameObject().Destroy();
    }
    currentPuzzleCells.clear();

    platform::GameObject& node = gameObject();
    usedGridCellSize = size > 0 ? node.size.x / static_cast<float>(size) : 0.0f;
    platform::Application& app = App();
    ApplyScreenShape(node, app.ScreenWidth(), app.ScreenHeight());
    if (size <= 0) {
        return;
    }
    const std::string& data = currentPuzzle.puzzleData ? *currentPuzzle.puzzleData : std::string();
    const std::string solid = currentPuzzle.puzzleSolid.value_or("");
    platform::SettingsStore& store = app.Store();
    currentPuzzleCells.reserve(GridCellsToReserve(size, data));
    size_t offset = 0;
    for (int32_t row = 0; row < size; ++row) {
        for (int32_t column = 0; column < size; ++column) {
            SingleCell* cell = &CloneGridCell(app, usedGridCell, node, row, column, usedGridCellSize, "the miniature");
            currentPuzzleCells.push_back(cell);
            platform::GameObject& clone = cell->gameObject();
            clone.size = {usedGridCellSize, usedGridCellSize};
            if (offset >= data.size()) {
                throw std::out_of_range("grid text of puzzle \"" + tag + "\" ends before miniature cell " +
                                        clone.name);
            }
            cell->defaultValue = platform::NextCodePoint(data, offset);
            const bool isSolid = currentPuzzle.puzzleSolid && cell->defaultValue == solid;
            if (cell->theBackgroundObject == nullptr) {
                continue;
            }
            if (isSolid) {
                cell->theBackgroundObject->SetColor(platform::Color::Black());
            } else if (!store.GetString(puzzle::CellKey(tag, clone.name)).empty()) {
                cell->theBackgroundObject->SetColor(selectedSecondary);
            }
        }
    }
}

} // namespace board
