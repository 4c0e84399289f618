// The physical keyboard in the game's own terms. A front end (desktop window, browser) turns its
// key codes into neutral keys; the game presses the on-screen control a finger would press, so
// a key does exactly what a tap does and nothing a tap could not.
#pragma once

#include "platform/application.h"
#include "platform/component.h"

#include <map>
#include <string>

namespace input {

// New keys go at the end: the browser front end sends these by number.
enum class NeutralKey {
    Letter,
    Backspace,
    Left,
    Right,
    Up,
    Down,
    Tab,
    Space,
    Escape,
    ZoomIn,
    ZoomOut,
    ZoomReset,
    Undo, // Ctrl+Z
    Redo, // Ctrl+Y, Ctrl+Shift+Z
};

struct KeyModifiers {
    bool ctrl = false;
    bool alt = false;
    bool gui = false;
};

// Marks a menu's shade: the top-most shown one belongs to the menu in front, and Escape taps it.
class MenuShade final : public platform::Component {};

class PhysicalKeys {
public:
    explicit PhysicalKeys(platform::Application& app) : m_app(app) {}

    // `keyId` is the front end's own code of the key, pairing its release with its press;
    // `letter` is the key's letter for NeutralKey::Letter ('a'..'z').
    void KeyDown(long keyId, NeutralKey key, char letter, KeyModifiers modifiers, bool repeat);
    void KeyUp(long keyId);
    // Presses and releases a shown control as a finger on its centre would (a page's hidden
    // button standing for it); false when a finger could not reach it now.
    bool PressControl(platform::GameObject& control);

private:
    // The shown control a key stands for: a letter key, the clear button, the direction toggle.
    platform::GameObject* ControlFor(NeutralKey key, char letter) const;
    // AsFinger: only when a finger on the object's centre would reach it; Direct: regardless.
    enum class Reach { AsFinger, Direct };
    // Presses `object` as a finger would; false when it cannot be reached.
    bool Press(platform::GameObject& object, Reach reach);
    void Release(platform::GameObject& object);
    void Tap(platform::GameObject& object, Reach reach);
    bool Zoom(NeutralKey key);
    void SelectNeighbour(int rowStep, int columnStep);
    void CloseOpenMenu();

    platform::Application& m_app;
    // Held keys and the control each one pressed.
    struct HeldKey {
        platform::GameObject* target = nullptr;
        std::string name;
    };
    std::map<long, HeldKey> m_heldKeys;
};

} // namespace input
