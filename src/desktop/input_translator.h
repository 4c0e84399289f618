// Turns SDL events into the game's input: the mouse as one finger, touches as touches, and the
// physical keyboard pressing the on-screen controls a finger would press.
#pragma once

#include "platform/application.h"

#include <SDL.h>

#include <map>
#include <string>

namespace desktop {

class InputTranslator {
public:
    explicit InputTranslator(platform::Application& app) : m_app(app) {}

    // Screen pixels per window coordinate (more than 1 on high-DPI screens).
    void SetPixelScale(float x, float y) {
        m_scaleX = x;
        m_scaleY = y;
    }

    // Feeds one event into the game. Pointer samples are queued for the next frame; key presses
    // reach the on-screen controls at once.
    void Handle(const SDL_Event& event);

    // A mouse button or finger is down: the game wants frames while it is held.
    bool PointerHeld() const { return m_mouseDown || !m_fingers.empty(); }

private:
    void HandleKeyDown(const SDL_KeyboardEvent& key);
    void HandleKeyUp(const SDL_KeyboardEvent& key);
    // The shown object a physical key stands for: a letter key, the clear button, the toggle.
    platform::GameObject* ControlFor(SDL_Keycode key) const;
    // AsFinger: only when a finger on the object's centre would reach it; Direct: regardless.
    enum class Reach { AsFinger, Direct };
    // Presses `object` as a finger would; false when it cannot be reached.
    bool Press(platform::GameObject& object, Reach reach);
    void Release(platform::GameObject& object);
    void Tap(platform::GameObject& object, Reach reach);
    void SelectNeighbour(int rowStep, int columnStep);
    void CloseOpenMenu();
    platform::Vec2 FingerPosition(float normalisedX, float normalisedY) const;

    platform::Application& m_app;
    float m_scaleX = 1;
    float m_scaleY = 1;
    bool m_mouseDown = false;
    // SDL finger id → the game's finger id (0, the primary pointer, when the mouse is up).
    std::map<SDL_FingerID, int> m_fingers;
    // Held physical keys and the control each one pressed.
    struct HeldKey {
        platform::GameObject* target = nullptr;
        std::string name;
    };
    std::map<SDL_Keycode, HeldKey> m_heldKeys;
};

} // namespace desktop
