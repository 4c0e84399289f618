// The info panel: ten lines of this visit's statistics and a miniature of the blank grid.
#pragma once

#include "platform/application.h"
#include "platform/component.h"
#include "platform/vec.h"
#include "puzzle/puzzle_records.h"

#include <string>
#include <vector>

namespace platform {
class Text;
}

namespace board {

class SingleCell;

// The grid without letters: solid cells black, cells with a stored letter tinted.
class EmptyGridRepresentation : public platform::Component {
public:
    SingleCell* gridSampleCell = nullptr;
    puzzle::aPuzzle currentPuzzle;
    platform::Prefab usedGridCell;
    float usedGridCellSize = 0;
    std::vector<SingleCell*> currentPuzzleCells;
    platform::Color selectedSecondary;

    // Draws the miniature anew; the cells of the previous drawing are removed.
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
