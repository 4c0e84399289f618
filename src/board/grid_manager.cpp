// The board controller's life on the game screen: its registration and start sequence.
#include "board/grid_manager.h"

#include <tuple>

#include "board/clue_list.h"
#include "progress/player_progress.h"
#include "platform/application.h"
#include "platform/numbers.h"
#include "platform/widgets.h"
#include "puzzle/settings_keys.h"
#include "puzzle/xml_parser.h"

#include <stdexcept>
#include <utility>

namespace board {

GridManager* GridManager::Instance = nullptr;

void GridManager::Awake() {
    Instance = this;
    // A video's reward comes from outside the board's own steps: the prices follow it at once.
    m_coinWatch.emplace([this](int32_t, progress::CoinChange why) {
        if (why == progress::CoinChange::VideoWatched) {
            UpdateKeyOpen();
        }
    });
    input::KeyedBoard::onShow = this;
    diagnostics::BoardCheats::onShow = this;
}

void GridManager::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
    if (input::KeyedBoard::onShow == this) {
        input::KeyedBoard::onShow = nullptr;
    }
    if (diagnostics::BoardCheats::onShow == this) {
        diagnostics::BoardCheats::onShow = nullptr;
    }
    m_coinWatch.reset();
}

void GridManager::Start() { RunStartSequence(); }

void GridManager::RunStartSequence() {
    m_visitStart = App().GetTime().time;
    // Until the board proves whole and solvable, the screen says it cannot be played: any
    // failure below leaves that notice up, with its way back to the library.
    for (platform::GameObject* notice : unplayableGroup) {
        if (notice != nullptr) {
            notice->SetActive(true);
        }
    }
    const puzzle::XMLParser* loader = puzzle::XMLParser::Instance;
    if (loader == nullptr) {
        throw std::runtime_error("the game screen found no puzzle loader to take its puzzle from");
    }
    if (loader->puzzleToLoad < 0 || static_cast<size_t>(loader->puzzleToLoad) >= loader->puzzles.size()) {
        throw std::out_of_range("puzzle index " + std::to_string(loader->puzzleToLoad) +
                                " is outside the loaded list of " + std::to_string(loader->puzzles.size()) +
                                " puzzles");
    }
    currentPuzzle = loader->puzzles[static_cast<size_t>(loader->puzzleToLoad)];
    // The run's balance first (the log line below names it); the stored one follows.
    keyOpen = progress::PlayerProgress::runCoins;
    platform::SettingsStore& store = App().Store();
    levelReached = progress::PlayerProgress(store).Level();
    // The entry options the player turned on before; a toggle's change event takes it in.
    for (auto [toggle, key, option] :
         {std::tuple{skipFilledToggle, puzzle::KEY_SKIP_FILLED, &skipFilledCells},
          std::tuple{nextWordToggle, puzzle::KEY_NEXT_WORD_AFTER_LAST, &nextWordAfterLast},
          std::tuple{tapTurnsToggle, puzzle::KEY_TAP_TURNS, &tapOnCursorTurns}}) {
        if (store.GetInt(key) != 0) {
            if (toggle != nullptr) {
                toggle->SetIsOn(true);
            } else {
                *option = true;
            }
        }
    }
    BuildTheGrid();
    for (ClueListView* list : clueLists) {
        list->Build(*this);
        list->Refresh(*this);
    }
    if (m_playable) {
        RestoreTheCell();
        RememberThePuzzle();
    }
    TakeCarriedOver();
    App().GetLog().Info("keyOpen " + std::to_string(keyOpen));
    UpdateKeyOpen();
    gameWin = progress::PlayerProgress(store).Wins();
    if (gameWin == 0) {
        gameWin = 1;
    }
}

SingleCell* GridManager::CellNamed(std::string_view name) const {
    for (SingleCell* cell : currentPuzzleCells) {
        if (cell->gameObject().name == name) {
            return cell;
        }
    }
    return nullptr;
}

bool GridManager::IsSolid(const SingleCell& cell) const {
    return currentPuzzle.puzzleSolid && cell.defaultValue == *currentPuzzle.puzzleSolid;
}

} // namespace board
