// The desktop's input translation: mouse and touch become pointer samples, the wheel and a
// trackpad's pinch zoom the board, and SDL's key codes become the game's neutral keys.
#include "desktop/input_translator.h"

#include <cmath>

namespace desktop {

namespace {

// Zoom steps per unit of a trackpad pinch's change in finger distance (SDL gives it as a
// fraction of the pad's size): a full pinch across the pad is a few wheel notches.
constexpr float PINCH_STEPS_PER_UNIT = 20.0f;

// The kind of a touch device SDL knows of (invalid for one it does not, as in tests).
SDL_TouchDeviceType DeviceType(SDL_TouchID device) {
    const int count = SDL_GetNumTouchDevices();
    for (int i = 0; i < count; ++i) {
        if (SDL_GetTouchDevice(i) == device) {
            return SDL_GetTouchDeviceType(device);
        }
    }
    return SDL_TOUCH_DEVICE_INVALID;
}

// A trackpad reports its fingers relative to the pad, not to the screen: they are no touches.
bool IsTrackpad(SDL_TouchID device) {
    const SDL_TouchDeviceType type = DeviceType(device);
    return type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

bool IsTouchScreen(SDL_TouchID device) { return DeviceType(device) == SDL_TOUCH_DEVICE_DIRECT; }

} // namespace

void InputTranslator::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONUP:
        HandleMouse(event);
        break;
    case SDL_MOUSEWHEEL:
        HandleWheel(event.wheel);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleFinger(event.tfinger, event.type);
        break;
    case SDL_MULTIGESTURE:
        HandleMultiGesture(event.mgesture);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(event.key);
        break;
    default:
        break;
    }
}

platform::Vec2 InputTranslator::WindowToScreen(Sint32 x, Sint32 y) const {
    return {static_cast<float>(x) * m_scaleX, static_cast<float>(y) * m_scaleY};
}

namespace {

// SDL's event time stamps (milliseconds since SDL started), as the game's presses carry them:
// a slow frame can hold two quick taps. An event made up without one (0) says nothing.
double Seconds(Uint32 milliseconds) { return milliseconds == 0 ? -1.0 : static_cast<double>(milliseconds) / 1000.0; }

} // namespace

void InputTranslator::HandleMouse(const SDL_Event& event) {
    // Touch screens also send mouse events made from the touch: the finger events count.
    platform::Input& input = m_app.GetInput();
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT && !m_mouseDown) {
            m_mouseDown = true;
            m_dragging = false;
            m_pressPosition = m_mousePosition = WindowToScreen(event.button.x, event.button.y);
            input.Queue({0, platform::TouchPhase::Began, m_pressPosition, Seconds(event.button.timestamp)});
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            break;
        }
        m_mousePosition = WindowToScreen(event.motion.x, event.motion.y);
        if (m_mouseDown) {
            m_dragging = m_dragging || std::hypot(m_mousePosition.x - m_pressPosition.x,
                                                  m_mousePosition.y - m_pressPosition.y) > input.TapSlop();
            if (m_dragging) {
                input.Queue({0, platform::TouchPhase::Moved, m_mousePosition});
            }
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT && m_mouseDown) {
            m_mouseDown = false;
            m_mousePosition = WindowToScreen(event.button.x, event.button.y);
            // A press that never left the tap slop lifts where it went down: a tap.
            input.Queue({0, platform::TouchPhase::Ended, m_dragging ? m_mousePosition : m_pressPosition,
                         Seconds(event.button.timestamp)});
        }
        break;
    default:
        break;
    }
}

void InputTranslator::HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type) {
    if (IsTrackpad(finger.touchId)) {
        return;
    }
    platform::Input& input = m_app.GetInput();
    if (type == SDL_FINGERDOWN) {
        // The first finger is the primary pointer unless the mouse holds it.
        const int id = m_fingers.Take(finger.fingerId, m_mouseDown ? 1 : 0);
        input.Queue({id, platform::TouchPhase::Began, FingerPosition(finger.x, finger.y), Seconds(finger.timestamp)});
        return;
    }
    const std::optional<int> id = m_fingers.Find(finger.fingerId);
    if (!id) {
        return;
    }
    if (type == SDL_FINGERMOTION) {
        input.Queue({*id, platform::TouchPhase::Moved, FingerPosition(finger.x, finger.y)});
    } else {
        input.Queue({*id, platform::TouchPhase::Ended, FingerPosition(finger.x, finger.y), Seconds(finger.timestamp)});
        m_fingers.Release(finger.fingerId);
    }
}

void InputTranslator::HandleWheel(const SDL_MouseWheelEvent& wheel) {
    if (wheel.which == SDL_TOUCH_MOUSEID) {
        return;
    }
    // Plain or with Ctrl (a Windows trackpad's pinch arrives as Ctrl + wheel): zoom about the
    // pointer. Smooth wheels give fractions of a notch.
    float steps = wheel.preciseY != 0 ? wheel.preciseY : static_cast<float>(wheel.y);
    if (wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
        steps = -steps;
    }
    if (steps != 0 && std::isfinite(steps)) {
        m_app.GetInput().QueueZoom(steps, m_mousePosition);
    }
}

void InputTranslator::HandleMultiGesture(const SDL_MultiGestureEvent& gesture) {
    // On a touch screen the fingers themselves pinch; SDL's gesture from them would zoom twice.
    if (IsTouchScreen(gesture.touchId) || gesture.numFingers != 2 || !std::isfinite(gesture.dDist)) {
        return;
    }
    m_app.GetInput().QueueZoom(gesture.dDist * PINCH_STEPS_PER_UNIT, m_mousePosition);
}

platform::Vec2 InputTranslator::FingerPosition(float normalisedX, float normalisedY) const {
    return {normalisedX * static_cast<float>(m_app.ScreenWidth()),
            normalisedY * static_cast<float>(m_app.ScreenHeight())};
}

std::optional<InputTranslator::Key> InputTranslator::NeutralOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) {
        return Key{input::NeutralKey::Letter, static_cast<char>('a' + (code - SDLK_a))};
    }
    switch (code) {
    case SDLK_BACKSPACE:
        return Key{input::NeutralKey::Backspace};
    case SDLK_LEFT:
        return Key{input::NeutralKey::Left};
    case SDLK_RIGHT:
        return Key{input::NeutralKey::Right};
    case SDLK_UP:
        return Key{input::NeutralKey::Up};
    case SDLK_DOWN:
        return Key{input::NeutralKey::Down};
    case SDLK_TAB:
        return Key{input::NeutralKey::Tab};
    case SDLK_SPACE:
        return Key{input::NeutralKey::Space};
    case SDLK_ESCAPE:
        return Key{input::NeutralKey::Escape};
    case SDLK_PLUS:
    case SDLK_EQUALS: // + without Shift on most layouts
    case SDLK_KP_PLUS:
        return Key{input::NeutralKey::ZoomIn};
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
        return Key{input::NeutralKey::ZoomOut};
    case SDLK_0:
    case SDLK_KP_0:
        return Key{input::NeutralKey::ZoomReset};
    default:
        return std::nullopt;
    }
}

void InputTranslator::HandleKey(const SDL_KeyboardEvent& key) {
    if (key.type == SDL_KEYUP) {
        m_keys.KeyUp(key.keysym.sym);
        return;
    }
    const input::KeyModifiers modifiers{(key.keysym.mod & KMOD_CTRL) != 0, (key.keysym.mod & KMOD_ALT) != 0,
                                        (key.keysym.mod & KMOD_GUI) != 0};
    // Undo and redo as every desktop program has them (Cmd on a Mac).
    if ((modifiers.ctrl || modifiers.gui) && !modifiers.alt &&
        (key.keysym.sym == SDLK_z || key.keysym.sym == SDLK_y)) {
        const bool redo = key.keysym.sym == SDLK_y || (key.keysym.mod & KMOD_SHIFT) != 0;
        m_keys.KeyDown(key.keysym.sym, redo ? input::NeutralKey::Redo : input::NeutralKey::Undo, 0, modifiers,
                       key.repeat != 0);
        return;
    }
    if (const auto neutral = NeutralOf(key.keysym.sym)) {
        m_keys.KeyDown(key.keysym.sym, neutral->key, neutral->letter, modifiers, key.repeat != 0);
    }
}

} // namespace desktop
