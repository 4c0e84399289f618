// Turns SDL events into the game's input: the mouse as one finger, touches as touches, the wheel
// and a trackpad's pinch as zoom, and SDL's key codes as the game's neutral keys.
#pragma once

#include "input/physical_keys.h"
#include "platform/application.h"
#include "platform/finger_ids.h"

#include <SDL.h>

#include <optional>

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
    bool PointerHeld() const { return m_mouseDown || !m_fingers.Empty(); }

private:
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type);
    void HandleWheel(const SDL_MouseWheelEvent& wheel);
    void HandleMultiGesture(const SDL_MultiGestureEvent& gesture);
    void HandleKey(const SDL_KeyboardEvent& key);
    struct Key {
        input::NeutralKey key;
        char letter = 0;
    };
    // The game's key for an SDL key code; nothing for keys the game has no use for.
    static std::optional<Key> NeutralOf(SDL_Keycode code);
    platform::Vec2 FingerPosition(float normalisedX, float normalisedY) const;
    platform::Vec2 WindowToScreen(Sint32 x, Sint32 y) const;

    platform::Application& m_app;
    float m_scaleX = 1;
    float m_scaleY = 1;
    bool m_mouseDown = false;
    // The mouse's last position (screen pixels), pressed or not: the wheel zooms about it.
    platform::Vec2 m_mousePosition;
    // Where the left button went down, and whether the mouse has since moved past the tap slop:
    // until then its movement is a hand's wobble and the press stays a tap.
    platform::Vec2 m_pressPosition;
    bool m_dragging = false;
    // SDL finger id → the game's finger id (0, the primary pointer, when the mouse is up).
    platform::FingerIds m_fingers;
    input::PhysicalKeys m_keys{m_app};
};

} // namespace desktop
