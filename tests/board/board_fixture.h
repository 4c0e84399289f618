// A headless game screen for board tests: memory store, captured log, the real screen design.
#pragma once

#include "opening.h"

#include "board/grid_manager.h"
#include "platform/application.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "progress/player_progress.h"
#include "screens/game_screens.h"
#include "screens/game_start.h"

#include <memory>
#include <string>

namespace board_test {

// A magazine text of one puzzle with the given grid rows (joined) and size.
inline std::string OnePuzzleXml(const std::string& grid, int size, const std::string& tag = "T01",
                                const std::string& clues = "", const std::string& number = "1") {
    return "<magazine><crossword_puzzle number=\"" + number + "\" difficulty=\"1\" tag=\"" + tag +
           "\"><title>Uji</title><grid size=\"" + std::to_string(size) + "\" cutout=\"0\" solid=\"#\">" + grid +
           "</grid>" + clues + "</crossword_puzzle></magazine>";
}

class BoardFixture {
public:
    explicit BoardFixture(int screenWidth = 1080, int screenHeight = 1920)
        : store(platform::MakeMemorySettingsStore()),
          app(std::make_unique<platform::Application>(platform::Services{*store, log, {}})) {
        // A fresh start of the game: the run's balance is 50 again, whatever an earlier test paid.
        progress::PlayerProgress::runCoins = progress::STARTING_COINS;
        app->SetScreenSize(screenWidth, screenHeight);
        screens::StartGame(*app);
    }

    // Parses the text into the loader and opens the game screen on puzzle `index`.
    void Open(const std::string& xml, int index = 0, Opening opening = Opening::FirstCellSelected) {
        OpenGameScreen(*app, platform::TextAsset{"test.xml", xml}, index, opening);
    }

    board::GridManager& Grid() const { return *board::GridManager::Instance; }
    board::SingleCell& Cell(const std::string& name) const { return *Grid().CellNamed(name); }
    bool LoggedError(const std::string& fragment) const { return log.Contains(platform::LogLevel::Error, fragment); }

    platform::CapturingLog log;
    std::unique_ptr<platform::SettingsStore> store;
    std::unique_ptr<platform::Application> app;
};

} // namespace board_test
