// How a test opens the game screen: on its first letter cell, as the game does, or with no cursor.
#pragma once

#include "board/grid_manager.h"
#include "platform/application.h"
#include "platform/text_asset.h"
#include "puzzle/xml_parser.h"
#include "screens/game_screens.h"

#include <stdexcept>
#include <string>

namespace board_test {

// The game screen's design selects the first letter cell when a board opens. What the game does
// with no cursor (keys, hints, checks and arrows that have nothing to act on) is tested on a
// board whose design leaves that selection out.
enum class Opening { FirstCellSelected, NothingSelected };

// Opens the game screen on puzzle `index` of a magazine, as the library does, and runs one frame.
inline void OpenGameScreen(platform::Application& app, const platform::TextAsset& magazine, int index,
                           Opening opening) {
    puzzle::XMLParser& loader = *puzzle::XMLParser::Instance;
    loader.puzzles.clear();
    loader.xmlFile = magazine;
    app.Guard("test parse", [&] { loader.BreakdownXML(); });
    loader.puzzleToLoad = index;
    app.LoadScreen(screens::GAME_SCREEN);
    if (opening == Opening::NothingSelected) {
        // The screen is built now and starts in the next frame: the flag is read when it numbers.
        app.ApplyPendingScreenLoad();
        if (board::GridManager::Instance == nullptr) {
            throw std::runtime_error("the game screen built no board to open without a selection");
        }
        board::GridManager::Instance->isAutoSelectFirstPuzzle = false;
    }
    app.Frame(1.0f / 60.0f);
}

// The same for a magazine file.
inline void OpenGameScreen(platform::Application& app, const std::string& file, int index, Opening opening) {
    std::string why;
    const auto magazine = platform::LoadTextAsset(file, &why);
    if (!magazine) {
        throw std::runtime_error("test magazine " + why);
    }
    OpenGameScreen(app, *magazine, index, opening);
}

} // namespace board_test
