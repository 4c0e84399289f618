// The info panel's refresh and the blank-grid miniature beside it.
#include "board/grid_manager.h"
#include "board/info_screen.h"

#include "board/grid_miniature.h"

#include "platform/application.h"
#include "platform/numbers.h"
#include "platform/widgets.h"
#include "puzzle/settings_keys.h"

#include <algorithm>
#include <stdexcept>

namespace board {

// Fills the info panel from the board's statistics and draws the small blank grid beside them. A
// refresh runs when the screen starts and whenever OnUpdateTheInfoScreen is called: the miniature
// is drawn first, then the board recounts its statistics, then the labels are written. Both parts
// reach the board through GridManager::Instance and throw if there is none, so the board must be
// registered first.
InfoScreen* InfoScreen::Instance = nullptr;

void InfoScreen::Awake() {
    Instance = this;
}

void InfoScreen::Start() {
    OnUpdateTheInfoScreen();
}

void InfoScreen::OnDestroy() {
    // If another info screen has registered itself meanwhile, its registration is kept.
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
    // The recount must come before the labels, which read currentStatistics as it stands.
    grid->OnUpdateStatistics();
    const PuzzleStatistics& stats = grid->currentStatistics;
    // Labels are optional: a missing one is skipped and the others are still written.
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

// Sizes the picture from the puzzle's grid size and replaces its cells. A size of zero or less
// gives an empty picture, and only a positive size makes the picture object compulsory.
void EmptyGridRepresentation::BuildTheEmptyGrid() {
    GridManager* grid = GridManager::Instance;
    if (grid == nullptr) {
        throw std::runtime_error("the miniature found no board to draw");
    }
    currentPuzzle = grid->currentPuzzle;
    const std::string tag = currentPuzzle.tag.value_or("");
    const int32_t size = platform::ParseDecimalInt(currentPuzzle.puzzleSize,
                                                   "grid size of the miniature of puzzle \"" + tag + "\"");
    platform::GameObject& node = gameObject();
    // A node 300 wide with 15 cells a side gives cells of 20; the guard avoids dividing by zero.
    usedGridCellSize = size > 0 ? node.size.x / static_cast<float>(size) : 0.0f;
    platform::Application& app = App();
    ApplyScreenShape(node, app.ScreenWidth(), app.ScreenHeight());
    if (size > 0 && picture == nullptr) {
        throw std::runtime_error("the miniature has no picture to draw on");
    }
    if (picture == nullptr) {
        return;
    }
    // One picture, drawn anew: the previous drawing goes with it.
    std::vector<platform::Color> cells;
    const std::optional<size_t> end =
        MiniatureColors(currentPuzzle, size, app.Store(), {picture->color(), selectedSecondary}, cells);
    // Cell size times count, so the picture is a square as wide as the node: 20 times 15 is 300.
    const float side = usedGridCellSize * static_cast<float>(std::max(size, 0));
    picture->gameObject().size = {side, side};
    picture->SetCells(std::max(size, 0), std::move(cells));
    // Reported only after the picture is set, so the cells made so far are handed over before the
    // error leaves. The index counts row by row from 0: with 15 cells a side, index 31 gives row
    // 3, column 2.
    if (end) {
        const size_t n = static_cast<size_t>(size);
        throw std::out_of_range("grid text of puzzle \"" + tag + "\" ends before miniature cell " +
                                puzzle::CellName(static_cast<int>(*end / n) + 1, static_cast<int>(*end % n) + 1));
    }
}

} // namespace board
