// The scenario commands that play the game screen: key, type, clear, dump state, dump stats.
#include "scenario/play_commands.h"
#include "scenario/daily_commands.h"

#include "board/grid_manager.h"
#include "input/input_keyboard.h"
#include "platform/utf8.h"
#include "platform/widgets.h"
#include "scenario/scenario_runner.h"

#include <ostream>

namespace scenario {

namespace {

// The shown key that sends `letter`, first in tree order.
platform::GameObject* FindKey(platform::Application& app, const std::string& letter) {
    std::vector<input::InputKeyboardKey*> keys;
    for (platform::GameObject* root : app.RootsInDrawOrder()) {
        root->GetComponentsInChildren<input::InputKeyboardKey>(keys);
    }
    for (input::InputKeyboardKey* key : keys) {
        // A key waiting to be destroyed is passed over. Whether the key is active is left to Tap,
        // which refuses a hidden one.
        if (key->keyValue == letter && !key->gameObject().IsDestroyPending()) {
            return &key->gameObject();
        }
    }
    return nullptr;
}

// Finds the key by what it sends, then taps it by its object name. Tap looks that name up afresh,
// so the key found here is the one pressed as long as no other shown object bears its name. The
// tap fails if the key is off screen or covered, and otherwise plays one frame.
bool PressKey(ScenarioRunner& runner, const std::string& letter, std::string& why) {
    platform::GameObject* key = FindKey(runner.App(), letter);
    if (key == nullptr) {
        why = "no shown keyboard key sends \"" + letter + "\"";
        return false;
    }
    return runner.Tap(key->name, why);
}

// Keeps the order of the list and puts commas between the names only, so two cells named a and b
// give "a,b" and an empty list gives an empty string.
std::string Names(const std::vector<board::SingleCell*>& cells) {
    std::string text;
    for (const board::SingleCell* cell : cells) {
        if (!text.empty()) {
            text += ",";
        }
        text += cell->gameObject().name;
    }
    return text;
}

} // namespace

// The handlers capture nothing and are handed the runner on each call. On a false return they must
// have set why, since RunCommand prints it as the reason for the script's end.
void AddPlayCommands(ScenarioRunner& runner) {
    runner.AddCommand("key", [](ScenarioRunner& r, const std::vector<std::string>& words, std::string& why) {
        if (words.size() != 2) {
            why = "usage: key LETTER";
            return false;
        }
        return PressKey(r, words[1], why);
    });
    runner.AddCommand("type", [](ScenarioRunner& r, const std::vector<std::string>& words, std::string& why) {
        // The rest of the line arrives as one word, so a blank inside it is looked for as a key of
        // its own.
        if (words.size() != 2) {
            why = "usage: type WORD";
            return false;
        }
        const std::string& word = words[1];
        // NextCodePoint moves offset on, which is why the loop has no step of its own. A letter of
        // several bytes in UTF-8 is thus one press. Each press plays a frame, and a letter without
        // a key stops the word there with the earlier ones already typed.
        for (size_t offset = 0; offset < word.size();) {
            if (!PressKey(r, std::string(platform::NextCodePoint(word, offset)), why)) {
                return false;
            }
        }
        return true;
    });
    runner.AddCommand("clear",
                      [](ScenarioRunner& r, const std::vector<std::string>& words, std::string& why) {
                          if (words.size() != 1) {
                              why = "usage: clear";
                              return false;
                          }
                          return r.Tap("ClearButton", why);
                      });
    // A shown strip cell's letter, "." for an empty one.
    runner.AddCommand("dump state", [](ScenarioRunner& r, const std::vector<std::string>& words,
                                       std::string& why) {
        if (words.size() != 2) {
            why = "usage: dump state";
            return false;
        }
        std::ostream& out = r.Out();
        const board::GridManager* grid = board::GridManager::Instance;
        const input::InputKeyboard* keyboard = input::InputKeyboard::Instance;
        std::string clue;
        std::string strip;
        if (keyboard != nullptr) {
            clue = keyboard->clueDisplay != nullptr ? keyboard->clueDisplay->text() : "";
            for (const board::SingleCell* cell : keyboard->keyboardInputCells) {
                // Only the cell's own switch counts here, not that of its parents. Three active
                // cells holding C, nothing and T give "C.T"; an inactive one leaves no mark.
                if (cell->gameObject().activeSelf()) {
                    strip += cell->inputValue.empty() ? "." : cell->inputValue;
                }
            }
        }
        // Without a grid or keyboard the same lines are written with empty texts and zeros, so the
        // output keeps its shape. Labels taken from fields repeat the field names letter by
        // letter, odd spellings included.
        out << "selectedCell="
            << (grid != nullptr && grid->selectedCell != nullptr ? grid->selectedCell->gameObject().name : "")
            << '\n'
            << "acrossSelecion=" << (grid != nullptr && grid->acrossSelecion ? 1 : 0) << '\n'
            << "selectedWordCells=" << (grid != nullptr ? Names(grid->selectedWordCells) : "") << '\n'
            << "selectedWordPuzzleIndex=" << (grid != nullptr ? grid->selectedWordPuzzleIndex : 0) << '\n'
            << "selectionHistory=" << (grid != nullptr ? Names(grid->selectionHistory) : "") << '\n'
            << "clue=" << clue << '\n'
            << "strip=" << strip << '\n'
            << "canPressClearButton=" << (keyboard != nullptr && keyboard->canPressClearButton ? 1 : 0)
            << '\n'
            << "keyOpen=" << (grid != nullptr ? grid->keyOpen : 0) << '\n'
            << "levelReached=" << (grid != nullptr ? grid->levelReached : 0) << '\n'
            << "gameWin=" << (grid != nullptr ? grid->gameWin : 0) << '\n'
            << "screen=" << r.App().CurrentScreen() << '\n'
            << "ad=" << platform::ShownAdName(r.App().Ads() != nullptr ? r.App().Ads()->Shown() : platform::ShownAd::None)
            << '\n';
        return true;
    });
    runner.AddCommand("dump stats",
                      [](ScenarioRunner& r, const std::vector<std::string>& words, std::string& why) {
                          // This form has one word more than the plain one, so it must be tested
                          // before the count check below. It does not look at the grid.
                          if (words.size() == 3 && words[2] == "all") {
                              DumpAllStatistics(r.App(), r.Out());
                              return true;
                          }
                          if (words.size() != 2) {
                              why = "usage: dump stats [all]";
                              return false;
                          }
                          const board::GridManager* grid = board::GridManager::Instance;
                          // Unlike "dump state", this writes nothing at all when there is no grid,
                          // and still counts as a success.
                          if (grid == nullptr) {
                              return true;
                          }
                          const board::PuzzleStatistics& s = grid->currentStatistics;
                          r.Out() << "puzzleNumer=" << s.puzzleNumer << '\n'
                                  << "completePercent=" << s.completePercent << '\n'
                                  << "startTime=" << s.startTime << '\n'
                                  << "altUsed=" << s.altUsed << '\n'
                                  << "hintUsed=" << s.hintUsed << '\n'
                                  << "completeWords=" << s.completeWords << '\n'
                                  << "correctWords=" << s.correctWords << '\n'
                                  << "incorrectWords=" << s.incorrectWords << '\n'
                                  << "correctBoxes=" << s.correctBoxes << '\n'
                                  << "inCorrectBoxes=" << s.inCorrectBoxes << '\n';
                          return true;
                      });
}

} // namespace scenario
