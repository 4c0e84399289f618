// The info panel: ten lines of this visit's statistics and a miniature of the blank grid.
#pragma once

#include "platform/application.h"
#include "platform/component.h"
#include "platform/vec.h"
#include "puzzle/puzzle_records.h"

#include <string>
#include <vector>

namespace platform {
class CellGrid;
class Text;
}

namespace board {

class SingleCell;

// The grid without letters: solid cells black, cells with a stored letter tinted. It is drawn as
// one picture of cells (the screen design's, spanning the miniature from its top left corner),
// not as an object per cell: a 25 × 25 grid would be 625 objects made and thrown away each time.
class EmptyGridRepresentation : public platform::Component {
public:
    SingleCell* gridSampleCell = nullptr;
    puzzle::aPuzzle currentPuzzle;
    // The picture the cells are drawn in; its colour is an empty cell's.
    platform::CellGrid* picture = nullptr;
    float usedGridCellSize = 0;
    platform::Color selectedSecondary;

    // Draws the miniature anew over the previous drawing.
    void BuildTheEmptyGrid();
};

class InfoScreen : public platform::Component {
public:
    static InfoScreen* Instance;

    platform::Text* puzzleNumerDisplay = nullptr;
    platform::Text* completePercentDisplay = nullptr;
    platform::Text* timeDisplay = nullptr;
    platform::Text* altUsedDisplay = nullptr;
    platform::Text* hintUsedDisplay = nullptr;
    platform::Text* completeWordsDisplay = nullptr;
    platform::Text* correctWordsDisplay = nullptr;
    platform::Text* incorrectWordsDisplay = nullptr;
    platform::Text* correctBoxesDisplay = nullptr;
    platform::Text* inCorrectBoxesDisplay = nullptr;
    EmptyGridRepresentation* graphicalRepresentation = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnUpdateTheInfoScreen();

private:
    std::string m_puzzleNumerPrefix = "Puzzle ";
    std::string m_completePercentPrefix = "Percent Complete: ";
    std::string m_timePrefix = "Time so far: ";
    std::string m_altUsedPrefix = "Alt. Clues Used: ";
    std::string m_hintUsedPrefix = "Hints Used: ";
    std::string m_completeWordsPrefix = "Complete Words: ";
    std::string m_correctWordsPrefix = "Correct Words: ";
    std::string m_incorrectWordsPrefix = "Incorrect Words: ";
    std::string m_correctBoxesPrefix = "Correct Boxes: ";
    std::string m_inCorrectBoxesPrefix = "Incorrect Boxes: ";
};

} // namespace board
