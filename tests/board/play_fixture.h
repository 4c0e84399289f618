// A game screen played through the scenario runner: real screens, real taps and keys, memory store.
#pragma once

#include "opening.h"

#include "board/grid_manager.h"
#include "input/input_keyboard.h"
#include "platform/settings_store.h"
#include "platform/text_asset.h"
#include "platform/widgets.h"
#include "progress/player_progress.h"
#include "scenario/scenario_runner.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace play_test {

using board_test::Opening;

inline const std::string RUMAH5 = std::string(TTS_FIXTURES_DIR) + "/rumah5.xml";

// The 5×5 fixture's solution, row by row: RUMAH / A#A#U / KILAT / I#A#A / TAMAN.
inline constexpr const char* RUMAH5_GRID = "RUMAHA#A#UKILATI#A#ATAMAN";

class PlayFixture {
public:
    explicit PlayFixture(
        std::unique_ptr<platform::SettingsStore> useStore = platform::MakeMemorySettingsStore())
        : store(std::move(useStore)),
          runner(std::make_unique<scenario::ScenarioRunner>(*store, out, errors)) {
        // A fresh start of the game: the run's balance is 50 again, whatever an earlier test paid.
        progress::PlayerProgress::runCoins = progress::STARTING_COINS;
    }

    // Runs scenario lines; a line that stops the run fails the test.
    void Run(const std::string& script) {
        std::istringstream in(script);
        EXPECT_EQ(runner->Run(in), 0) << errors.str();
    }
    // Opens a magazine file with the runner's own command; a board with nothing selected is opened
    // the same way by hand, since the command always plays the screen's design as it is.
    void OpenFile(const std::string& file, int index = 0, Opening opening = Opening::FirstCellSelected) {
        if (opening == Opening::FirstCellSelected) {
            Run("puzzle " + file + " " + std::to_string(index));
        } else {
            board_test::OpenGameScreen(App(), file, index, opening);
        }
    }
    // Opens the game screen on a puzzle given as text.
    void OpenXml(const std::string& xml, int index = 0, Opening opening = Opening::FirstCellSelected) {
        board_test::OpenGameScreen(App(), platform::TextAsset{"test.xml", xml}, index, opening);
    }

    platform::Application& App() { return runner->App(); }
    board::GridManager& Grid() const { return *board::GridManager::Instance; }
    input::InputKeyboard& Keyboard() const { return *input::InputKeyboard::Instance; }
    board::SingleCell& Cell(const std::string& name) const { return *Grid().CellNamed(name); }
    std::string Clue() const { return Keyboard().clueDisplay->text(); }
    std::string Saved(const std::string& cell) const { return store->GetString("RUMAH05 ** " + cell); }
    bool Logged(platform::LogLevel level, const std::string& fragment) const {
        return runner->CapturedLog().Contains(level, fragment);
    }
    int CountLogged(const std::string& text) const {
        int count = 0;
        for (const auto& line : runner->CapturedLog().Lines()) {
            count += line.text == text ? 1 : 0;
        }
        return count;
    }
    bool Shown(const std::string& name) {
        platform::GameObject* object = App().Find(name);
        return object != nullptr && object->activeInHierarchy();
    }
    // Names of the selected word's cells, comma-separated.
    std::string Word() const {
        std::string names;
        for (const board::SingleCell* cell : Grid().selectedWordCells) {
            names += (names.empty() ? "" : ",") + cell->gameObject().name;
        }
        return names;
    }
    // Puts letters straight into cells (as saved letters would be), bypassing the keyboard.
    void Fill(const std::string& cell, const std::string& letter) {
        board::SingleCell& c = Cell(cell);
        c.inputValue = letter;
        c.theValueObject->SetText(letter);
    }

    std::unique_ptr<platform::SettingsStore> store;
    std::ostringstream out;
    std::ostringstream errors;
    std::unique_ptr<scenario::ScenarioRunner> runner;
};

// A magazine text of one puzzle.
inline std::string OnePuzzle(const std::string& grid, int size, const std::string& clues = "",
                             const std::string& tag = "T01", const std::string& number = "1") {
    return "<magazine><crossword_puzzle number=\"" + number + "\" difficulty=\"1\" tag=\"" + tag +
           "\"><title>Uji</title><grid size=\"" + std::to_string(size) + "\" cutout=\"0\" solid=\"#\">" +
           grid + "</grid>" + clues + "</crossword_puzzle></magazine>";
}

} // namespace play_test
