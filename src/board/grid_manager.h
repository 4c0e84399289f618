// The board controller of the game screen. One header, one source file per concern:
// grid_build (construction), grid_numbering (numbers and clues), and the play concerns.
#pragma once

#include "board/grid_records.h"
#include "board/single_cell.h"
#include "platform/component.h"
#include "platform/vec.h"
#include "puzzle/puzzle_records.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class GameObject;
class Text;
class Toggle;
class Button;
} // namespace platform

namespace board {

class GridManager : public platform::Component {
public:
    static GridManager* Instance;

    // Configured by the screen design.
    std::vector<GridCellSizes> GridCoreInfo;
    puzzle::aPuzzle currentPuzzle;
    platform::Prefab usedGridCell;
    float usedGridCellSize = 0;
    bool isAutoSelectFirstPuzzle = false;
    std::vector<SingleCell*> currentPuzzleCells;
    std::vector<FoundPuzzle> FoundPuzzles;
    std::vector<DefinedWord> Words;
    PuzzleStatistics currentStatistics;
    platform::Color selectedPrimary;
    platform::Color selectedSecondary;
    platform::Color selectedSecondaryAutoLoad;
    SingleCell* selectedCell = nullptr;
    platform::Toggle* acrossSelectionToggle = nullptr;
    bool acrossSelecion = true;
    std::vector<SingleCell*> selectedWordCells;
    std::vector<SingleCell*> lastSelectedWordCells;
    int32_t selectedWordPuzzleIndex = 0;
    platform::Color penColor;
    platform::Color pencilColor;
    platform::Toggle* penSelectionToggle = nullptr;
    bool penFont = false;
    platform::Color errorsColor;
    platform::Toggle* errorShowToggle = nullptr;
    bool displayErrorsOff = true;
    platform::Toggle* clueTypeToggle = nullptr;
    bool originalClue = true;
    std::vector<platform::GameObject*> hintPopupMenuGroup;
    std::vector<platform::GameObject*> hintPopupCekTTSGroup;
    std::vector<platform::GameObject*> optionsMenuGroup;
    std::vector<platform::GameObject*> infoMenuGroup;
    std::vector<platform::GameObject*> completionGroup;
    int32_t capturedTime = 0;
    int32_t seconds = 0;
    int32_t minutes = 0;
    int32_t hours = 0;
    std::string secondsCorrection;
    std::string minutesCorrection;
    std::string hoursCorrection;
    std::vector<SingleCell*> selectionHistory;
    int32_t levelReached = 0;
    int32_t gameWin = 0;
    int32_t keyOpen = 0;
    platform::Text* keyOpenText = nullptr;
    platform::Button* buttonWord = nullptr;
    platform::Button* buttonLetter = nullptr;
    platform::Button* cekKesalahan = nullptr;

    // The object the cells are attached to (the board's own display node).
    platform::GameObject* board = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Construction and numbering.
    void BuildTheGrid();
    void NumberTheCells();
    void CheckedAndSettAllPuzzlesDataFromXML();

    // Coins.
    void UpdateKeyOpen();

    // Play: these are connected by the play work (selection, checking, completion).
    void OnSetSelectedCell(SingleCell* cell);
    void OnCheckForCompletion();
    void OnDefineAllWords();

    // The board cell with this name (never a like-named cell elsewhere on the screen).
    SingleCell* CellNamed(std::string_view name) const;
    int32_t BoardSize() const { return m_boardSize; }
    bool IsSolid(const SingleCell& cell) const;

private:
    void RunStartSequence();
    int32_t m_boardSize = 0;
};

} // namespace board
