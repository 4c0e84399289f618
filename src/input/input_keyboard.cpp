// The keyboard panel's controller and its keys: letters go to the board on release.
#include "input/input_keyboard.h"

#include "input/keyed_board.h"
#include "platform/game_object.h"
#include "platform/utf8.h"
#include "platform/widgets.h"

#include <stdexcept>

namespace input {

// Each key reads its letter from its picture's name in Awake and hands it to KeyedBoard::onShow
// when the hold ends. TakePress and EndPress tie a press to one finger; OnKeyHoldsEnd sends the
// letter, while OnKeyPressCancelled only restores the pictures. The panel publishes itself through
// Instance, which keys use for the cool-down and to clear isInput.
InputKeyboard* InputKeyboard::Instance = nullptr;

void InputKeyboard::Awake() {
    Instance = this;
}

void InputKeyboard::OnDestroy() {
    // Another panel may have taken Instance in its own Awake, so only the current holder clears
    // it.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void InputKeyboard::OnUpdateTheClearButtonStatus(bool status) {
    canPressClearButton = status;
    if (clearButton != nullptr) {
        clearButton->SetSprite(status ? clearButtonActive : clearButtonInactive);
    }
}

void InputKeyboardKey::Awake() {
    if (keyDefault == nullptr) {
        throw std::invalid_argument("keyboard key \"" + gameObject().name +
                                    "\" has no picture to take its letter from");
    }
    const std::string& pictureName = keyDefault->gameObject().name;
    size_t offset = 0;
    // Counts code points, not bytes, so a multi-byte prefix is not split: "ab_Q" stops at offset 3
    // and leaves "Q".
    for (int skipped = 0; skipped < 3 && offset < pictureName.size(); ++skipped) {
        platform::NextCodePoint(pictureName, offset);
    }
    if (offset >= pictureName.size()) {
        throw std::invalid_argument("keyboard key \"" + gameObject().name + "\": picture name \"" +
                                    pictureName + "\" needs a three-character prefix and then the letter");
    }
    keyValue = pictureName.substr(offset);
}

void InputKeyboardKey::Start() {
    // The panel's Awake must have run by now, or the cool-down stays 0.
    if (InputKeyboard::Instance != nullptr) {
        m_keyPressCoolDown = InputKeyboard::Instance->keyPressCoolDown;
    }
}

void InputKeyboardKey::OnKeyGetPressed() {
    // The pressed picture lies over the normal one while the finger is down.
    if (keyPressed != nullptr) {
        keyPressed->gameObject().SetActive(true);
    }
    OnKeyGetPressedSequence();
}

void InputKeyboardKey::OnKeyHoldsEnd() {
    // Between boards the letter is dropped, yet the pictures still reset.
    if (KeyedBoard* board = KeyedBoard::onShow) {
        board->OnKeyboardInputValue(keyValue);
    }
    if (keyDefault != nullptr) {
        keyDefault->SetEnabled(true);
    }
    if (keyPressed != nullptr) {
        keyPressed->gameObject().SetActive(false);
    }
    if (InputKeyboard::Instance != nullptr) {
        InputKeyboard::Instance->isInput = false;
    }
}

bool InputKeyboardKey::TakePress(int fingerId) {
    if (m_holdingFinger != NO_FINGER) {
        return false;
    }
    m_holdingFinger = fingerId;
    return true;
}

bool InputKeyboardKey::EndPress(int fingerId) {
    // With finger 0 holding, EndPress(1) returns false and keeps the hold; EndPress(0) frees the
    // key.
    if (m_holdingFinger != fingerId) {
        return false;
    }
    m_holdingFinger = NO_FINGER;
    return true;
}

void InputKeyboardKey::OnKeyPressCancelled() {
    if (keyDefault != nullptr) {
        keyDefault->SetEnabled(true);
    }
    if (keyPressed != nullptr) {
        keyPressed->gameObject().SetActive(false);
    }
}

void keyboard::OnButtonPressed() {
    if (keyboard1 != nullptr && keyboard1->open) {
        inputText = keyboard1->text;
    }
}

} // namespace input
