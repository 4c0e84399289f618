// The board as a person reads it: one row of letters a line, solid cells as #, empty ones as a
// dot, the cursor in brackets.
#include "scenario/show_commands.h"

#include "board/grid_manager.h"
#include "input/input_keyboard.h"
#include "platform/widgets.h"
#include "scenario/scenario_runner.h"

#include <ostream>

namespace scenario {

namespace {

// Reads the live board through GridManager::Instance at the moment of the call and changes
// nothing. With no grid, or a grid without cells, it prints one line instead, and the command
// still counts as run, so the script goes on.
void ShowBoard(std::ostream& out) {
    const board::GridManager* grid = board::GridManager::Instance;
    if (grid == nullptr || grid->currentPuzzleCells.empty()) {
        out << "(no board on screen)\n";
        return;
    }
    const int32_t size = grid->BoardSize();
    out << "Puzzle " << grid->currentPuzzle.number.value_or("?") << ", \""
        << grid->currentPuzzle.title.value_or("") << "\", " << size << "×" << size
        << (grid->IsPlayable() ? "" : " (cannot be played)") << "\n    ";
    // Each column takes three characters, as each cell below does with its letter between two
    // marks, and the four leading spaces match the row label's width, so 9 prints as " 9 " and 10
    // as "10 ".
    for (int32_t column = 1; column <= size; ++column) {
        out << (column < 10 ? " " : "") << column << " ";
    }
    out << '\n';
    for (int32_t row = 0; row < size; ++row) {
        out << (row + 1 < 10 ? "  " : " ") << row + 1 << " ";
        for (int32_t column = 0; column < size; ++column) {
            const board::SingleCell* cell = grid->CellAt(row, column);
            // The null test matters: with nothing selected, a missing cell would otherwise equal
            // the null selectedCell and be drawn in brackets.
            const bool cursor = cell != nullptr && cell == grid->selectedCell;
            std::string shown = "?";
            if (cell != nullptr) {
                // Solid is tested first, so a solid cell prints # whatever its inputValue holds;
                // "?" stays only where CellAt gave no cell.
                shown = grid->IsSolid(*cell) ? "#" : cell->inputValue.empty() ? "." : cell->inputValue;
            }
            out << (cursor ? "[" : " ") << shown << (cursor ? "]" : " ");
        }
        out << '\n';
    }
    const input::InputKeyboard* keyboard = input::InputKeyboard::Instance;
    if (grid->selectedCell != nullptr) {
        out << "Cursor on " << grid->selectedCell->gameObject().name << ", "
            << (grid->acrossSelecion ? "across" : "down") << "; clue: "
            << (keyboard != nullptr && keyboard->clueDisplay != nullptr ? keyboard->clueDisplay->text() : "")
            << '\n';
    }
    out << "Coins: " << grid->keyOpen << '\n';
}

} // namespace

void AddShowCommands(ScenarioRunner& runner) {
    runner.AddCommand("echo", [](ScenarioRunner& r, const std::vector<std::string>& words, std::string&) {
        std::string text;
        // words[0] is the command itself, so the text starts at 1; a bare "echo" prints an empty
        // line.
        for (size_t i = 1; i < words.size(); ++i) {
            text += (i > 1 ? " " : "") + words[i];
        }
        r.Out() << text << '\n';
        return true;
    });
    runner.AddCommand("show", [](ScenarioRunner& r, const std::vector<std::string>& words, std::string& why) {
        if (words.size() != 2 || words[1] != "board") {
            why = "usage: show board";
            return false;
        }
        ShowBoard(r.Out());
        return true;
    });
}

} // namespace scenario
