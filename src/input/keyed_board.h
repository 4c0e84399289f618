// The board as the keys and the taps see it: the input layer's own view of the game screen's board,
// which the board fills in while it lives, so the keys never reach above their layer.
#pragma once

#include <string_view>

namespace platform {
class GameObject;
}

namespace input {

class KeyedBoard {
public:
    // The board on show, or nullptr between boards.
    static KeyedBoard* onShow;

    // A letter key was released over its key.
    virtual void OnKeyboardInputValue(std::string_view value) = 0;
    // The second tap of a double tap on the board: the selection turns, unless the player's option
    // already turned it on the tap on the cursor.
    virtual void TurnOnDoubleTap() = 0;
    // The controls a physical key presses as a finger would; nullptr where the screen has none.
    virtual platform::GameObject* UndoControl() const = 0;
    virtual platform::GameObject* RedoControl() const = 0;
    virtual platform::GameObject* DirectionControl() const = 0;
    // The letter cell a step of (rowStep, columnStep) from the cursor, over solid cells; the first
    // letter cell when nothing is selected; nullptr when there is none that way.
    virtual platform::GameObject* LetterCellBeside(int rowStep, int columnStep) const = 0;
    // Whether `cell` is the cursor, and which way the selection reads.
    virtual bool CursorOn(const platform::GameObject& cell) const = 0;
    virtual bool ReadsAcross() const = 0;

protected:
    ~KeyedBoard() = default;
};

} // namespace input
