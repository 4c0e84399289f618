// The game's own keyboard panel: letter keys, the clear button's state, the clue line and the
// word strip that mirrors the selected word.
#pragma once

#include "platform/component.h"

#include <string>
#include <vector>

namespace platform {
class Image;
class Text;
} // namespace platform

namespace board {
class SingleCell;
}

namespace input {

class InputKeyboard : public platform::Component {
public:
    static InputKeyboard* Instance;

    // Cleared by every key release; nothing reads it.
    bool isInput = false;
    // Each key copies it when it starts; no press is held back by it.
    float keyPressCoolDown = 0.3f;
    // The clue line; its Animator carries the "isClue" flash flag.
    platform::Text* clueDisplay = nullptr;
    bool canPressClearButton = false;
    platform::Image* clearButton = nullptr;
    // The clear button's two pictures (sprite names).
    std::string clearButtonActive = "clear-active";
    std::string clearButtonInactive = "clear-inactive";
    // The word strip, left to right: display copies of the selected word's cells.
    std::vector<board::SingleCell*> keyboardInputCells;

    void Awake() override;
    void OnDestroy() override;

    // Whether the clear button acts, shown by its picture.
    void OnUpdateTheClearButtonStatus(bool status);
};

// One letter key: sends its letter to the board when the finger lifts.
class InputKeyboardKey : public platform::Component {
public:
    // The letter: the name of the key's picture element after its three-character prefix.
    std::string keyValue;
    platform::Image* keyDefault = nullptr;
    platform::Image* keyPressed = nullptr;

    void Awake() override;
    void Start() override;

    void OnKeyGetPressed();
    void OnKeyGetPressedSequence() {}
    void OnKeyDragged() {}
    void OnKeyHoldsEnd();
    // The press was given up (a pinch or pan took the finger, or the system cancelled the touch):
    // the key comes back up without sending its letter.
    void OnKeyPressCancelled();

    float keyPressCoolDown() const { return m_keyPressCoolDown; }

    // One finger, one key press: the first finger down on the key holds it, and only its
    // release (or its cancelled press) ends the press. A second finger on the held key does
    // nothing. Each returns whether `fingerId` is the finger the call is about.
    bool TakePress(int fingerId);
    bool EndPress(int fingerId);

private:
    float m_keyPressCoolDown = 0;
    static constexpr int NO_FINGER = -1;
    int m_holdingFinger = NO_FINGER;
};

// A check of the system's own on-screen keyboard, kept for device testing; no screen carries it.
class keyboard : public platform::Component {
public:
    // The system keyboard as a device hands it out; nothing in the game opens one.
    struct SystemKeyboard {
        bool open = false;
        std::string text;
    };

    // The immediate-mode button's rect in screen pixels, origin top left.
    static constexpr float BUTTON_X = 0;
    static constexpr float BUTTON_Y = 10;
    static constexpr float BUTTON_WIDTH = 200;
    static constexpr float BUTTON_HEIGHT = 32;

    std::string inputText = "text";
    SystemKeyboard* keyboard1 = nullptr;

    // The immediate-mode button was pressed: take the system keyboard's text when one is open.
    void OnButtonPressed();
};

} // namespace input
