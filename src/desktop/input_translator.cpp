// The desktop's input translation: mouse and touch become pointer samples, the wheel and a
// trackpad's pinch zoom the board; letters, Backspace, Tab/Space, the arrows and Escape press the
// on-screen controls a finger would press, and + - 0 zoom.
#include "desktop/input_translator.h"

#include "board/grid_manager.h"
#include "board/single_cell.h"
#include "input/input_keyboard.h"
#include "input/zoom_pan_view.h"
#include "platform/widgets.h"

#include <cctype>
#include <cmath>
#include <functional>
#include <vector>

namespace desktop {

namespace {

// Key presses reach controls directly; their events carry this finger id so no handler takes
// them for a touch.
constexpr int KEYBOARD_FINGER = -1;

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

platform::Vec2 CentreOf(const platform::Application& app, const platform::GameObject& object) {
    const platform::Application::ScreenRect rect = app.ScreenRectOf(object);
    return {(rect.left + rect.right) / 2.0f, (rect.top + rect.bottom) / 2.0f};
}

bool Shown(const platform::GameObject& object) {
    return !object.IsDestroyPending() && object.activeInHierarchy();
}

// An interstitial or a video covers the game: input reaches only the ad.
bool FullScreenAdShown(const platform::Application& app) {
    const platform::AdNetwork* ads = app.Ads();
    return ads != nullptr &&
           (ads->Shown() == platform::ShownAd::Interstitial || ads->Shown() == platform::ShownAd::RewardedVideo);
}

// Every receiver on the object, in component order.
std::vector<platform::PointerReceiver*> ReceiversOf(platform::GameObject& object) {
    std::vector<platform::PointerReceiver*> receivers;
    for (const auto& component : object.Components()) {
        if (auto* receiver = dynamic_cast<platform::PointerReceiver*>(component.get())) {
            receivers.push_back(receiver);
        }
    }
    return receivers;
}

// The shown letter key that sends `letter`, first in drawing order.
platform::GameObject* LetterKey(const platform::Application& app, const std::string& letter) {
    std::vector<input::InputKeyboardKey*> keys;
    for (platform::GameObject* root : app.RootsInDrawOrder()) {
        root->GetComponentsInChildren<input::InputKeyboardKey>(keys);
    }
    for (input::InputKeyboardKey* key : keys) {
        if (key->keyValue == letter && Shown(key->gameObject())) {
            return &key->gameObject();
        }
    }
    return nullptr;
}

bool IsSolid(const board::GridManager& grid, const board::SingleCell& cell) {
    return grid.currentPuzzle.puzzleSolid && cell.defaultValue == *grid.currentPuzzle.puzzleSolid;
}

board::SingleCell* CellAt(const board::GridManager& grid, int row, int column) {
    for (board::SingleCell* cell : grid.currentPuzzleCells) {
        if (cell->cellDownOrder == row && cell->cellAcrossOrder == column) {
            return cell;
        }
    }
    return nullptr;
}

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
        HandleKeyDown(event.key);
        break;
    case SDL_KEYUP:
        HandleKeyUp(event.key);
        break;
    default:
        break;
    }
}

platform::Vec2 InputTranslator::WindowToScreen(Sint32 x, Sint32 y) const {
    return {static_cast<float>(x) * m_scaleX, static_cast<float>(y) * m_scaleY};
}

void InputTranslator::HandleMouse(const SDL_Event& event) {
    // Touch screens also send mouse events made from the touch: the finger events count.
    platform::Input& input = m_app.GetInput();
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT && !m_mouseDown) {
            m_mouseDown = true;
            m_dragging = false;
            m_pressPosition = m_mousePosition = WindowToScreen(event.button.x, event.button.y);
            input.Queue({0, platform::TouchPhase::Began, m_pressPosition});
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
            input.Queue({0, platform::TouchPhase::Ended, m_dragging ? m_mousePosition : m_pressPosition});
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
        // The lowest free id: the first finger is the primary pointer unless the mouse holds it.
        int id = m_mouseDown ? 1 : 0;
        for (bool taken = true; taken;) {
            taken = false;
            for (const auto& [sdlId, gameId] : m_fingers) {
                if (gameId == id) {
                    taken = true;
                    ++id;
                    break;
                }
            }
        }
        m_fingers[finger.fingerId] = id;
        input.Queue({id, platform::TouchPhase::Began, FingerPosition(finger.x, finger.y)});
        return;
    }
    auto it = m_fingers.find(finger.fingerId);
    if (it == m_fingers.end()) {
        return;
    }
    if (type == SDL_FINGERMOTION) {
        input.Queue({it->second, platform::TouchPhase::Moved, FingerPosition(finger.x, finger.y)});
    } else {
        input.Queue({it->second, platform::TouchPhase::Ended, FingerPosition(finger.x, finger.y)});
        m_fingers.erase(it);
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

bool InputTranslator::HandleZoomKey(SDL_Keycode key) {
    input::ZoomPanView* view = input::ZoomPanView::Instance;
    if (view == nullptr) {
        return false;
    }
    const platform::Vec2 middle{static_cast<float>(m_app.ScreenWidth()) / 2.0f,
                                static_cast<float>(m_app.ScreenHeight()) / 2.0f};
    switch (key) {
    case SDLK_PLUS:
    case SDLK_EQUALS: // + without Shift on most layouts
    case SDLK_KP_PLUS:
        m_app.GetInput().QueueZoom(1, middle);
        return true;
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
        m_app.GetInput().QueueZoom(-1, middle);
        return true;
    case SDLK_0:
    case SDLK_KP_0:
        m_app.Guard("zoom key", [view] { view->ResetZoom(); });
        return true;
    default:
        return false;
    }
}

platform::Vec2 InputTranslator::FingerPosition(float normalisedX, float normalisedY) const {
    return {normalisedX * static_cast<float>(m_app.ScreenWidth()),
            normalisedY * static_cast<float>(m_app.ScreenHeight())};
}

platform::GameObject* InputTranslator::ControlFor(SDL_Keycode key) const {
    if (key >= SDLK_a && key <= SDLK_z) {
        const char lower = static_cast<char>('a' + (key - SDLK_a));
        // The keys carry the puzzle answers' case: upper, as a rule.
        if (platform::GameObject* upper =
                LetterKey(m_app, std::string(1, static_cast<char>(std::toupper(lower))))) {
            return upper;
        }
        return LetterKey(m_app, std::string(1, lower));
    }
    if (key == SDLK_BACKSPACE) {
        const input::InputKeyboard* keyboard = input::InputKeyboard::Instance;
        if (keyboard != nullptr && keyboard->clearButton != nullptr &&
            Shown(keyboard->clearButton->gameObject())) {
            return &keyboard->clearButton->gameObject();
        }
        return nullptr;
    }
    if (key == SDLK_TAB || key == SDLK_SPACE) {
        const board::GridManager* grid = board::GridManager::Instance;
        if (grid != nullptr && grid->acrossSelectionToggle != nullptr &&
            Shown(grid->acrossSelectionToggle->gameObject())) {
            return &grid->acrossSelectionToggle->gameObject();
        }
    }
    return nullptr;
}

bool InputTranslator::Press(platform::GameObject& object, Reach reach) {
    const platform::Vec2 centre = CentreOf(m_app, object);
    // Only what a finger on the control's centre would reach: an open menu covers the keys.
    if (reach == Reach::AsFinger && m_app.PointerTargetAt(centre) != &object) {
        return false;
    }
    platform::PointerEvent event{KEYBOARD_FINGER, centre, centre, {}, &object};
    for (platform::PointerReceiver* each : ReceiversOf(object)) {
        m_app.Guard(object.name + " key press", [&] { each->OnPointerDown(event); });
    }
    return true;
}

void InputTranslator::Release(platform::GameObject& object) {
    const platform::Vec2 centre = CentreOf(m_app, object);
    platform::PointerEvent event{KEYBOARD_FINGER, centre, centre, {}, &object};
    for (platform::PointerReceiver* each : ReceiversOf(object)) {
        m_app.Guard(object.name + " key release", [&] { each->OnPointerUp(event); });
    }
    // The key comes up where it went down: a click, as a finger lifted over the control.
    for (platform::PointerReceiver* each : ReceiversOf(object)) {
        m_app.Guard(object.name + " key click", [&] { each->OnPointerClick(event); });
    }
}

void InputTranslator::Tap(platform::GameObject& object, Reach reach) {
    if (Press(object, reach)) {
        Release(object);
    }
}

void InputTranslator::HandleKeyDown(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    // Every other key presses what a finger would, which the ad's shade stops; Escape reaches the
    // menus' shades directly, so it waits for the ad to go.
    if (code == SDLK_ESCAPE && FullScreenAdShown(m_app)) {
        return;
    }
    switch (code) {
    case SDLK_LEFT:
        SelectNeighbour(0, -1);
        return;
    case SDLK_RIGHT:
        SelectNeighbour(0, 1);
        return;
    case SDLK_UP:
        SelectNeighbour(-1, 0);
        return;
    case SDLK_DOWN:
        SelectNeighbour(1, 0);
        return;
    case SDLK_ESCAPE:
        if (key.repeat == 0) {
            CloseOpenMenu();
        }
        return;
    default:
        break;
    }
    if ((key.keysym.mod & (KMOD_ALT | KMOD_GUI)) == 0 && HandleZoomKey(code)) {
        return;
    }
    // A held key sends once, like the on-screen key: at its release.
    if (key.repeat != 0 || m_heldKeys.count(code) != 0 ||
        (key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) {
        return;
    }
    platform::GameObject* control = ControlFor(code);
    if (control != nullptr && Press(*control, Reach::AsFinger)) {
        m_heldKeys[code] = {control, control->name};
    }
}

void InputTranslator::HandleKeyUp(const SDL_KeyboardEvent& key) {
    auto it = m_heldKeys.find(key.keysym.sym);
    if (it == m_heldKeys.end()) {
        return;
    }
    const HeldKey held = it->second;
    m_heldKeys.erase(it);
    // The control may have gone with a screen change while the key was down.
    const platform::GameObject* still = m_app.Find(held.name);
    if (still == held.target && Shown(*held.target)) {
        Release(*held.target);
    }
}

void InputTranslator::SelectNeighbour(int rowStep, int columnStep) {
    board::GridManager* grid = board::GridManager::Instance;
    if (grid == nullptr || grid->currentPuzzleCells.empty()) {
        return;
    }
    board::SingleCell* target = nullptr;
    if (grid->selectedCell == nullptr) {
        // Nothing selected yet: the first letter cell.
        for (board::SingleCell* cell : grid->currentPuzzleCells) {
            if (!IsSolid(*grid, *cell)) {
                target = cell;
                break;
            }
        }
    } else {
        int row = grid->selectedCell->cellDownOrder;
        int column = grid->selectedCell->cellAcrossOrder;
        // Over solid cells to the next letter cell in that direction, if there is one.
        for (;;) {
            row += rowStep;
            column += columnStep;
            board::SingleCell* cell = CellAt(*grid, row, column);
            if (cell == nullptr) {
                break;
            }
            if (!IsSolid(*grid, *cell)) {
                target = cell;
                break;
            }
        }
    }
    if (target == nullptr) {
        return;
    }
    Tap(target->gameObject(), Reach::AsFinger);
    // Moving along a row reads the across word, along a column the down word.
    const bool wantAcross = rowStep == 0;
    if (grid == board::GridManager::Instance && grid->selectedCell == target &&
        grid->acrossSelecion != wantAcross && grid->acrossSelectionToggle != nullptr &&
        Shown(grid->acrossSelectionToggle->gameObject())) {
        Tap(grid->acrossSelectionToggle->gameObject(), Reach::AsFinger);
    }
}

void InputTranslator::CloseOpenMenu() {
    // The top-most shown shade belongs to the menu in front; tapping it closes that menu.
    platform::GameObject* shade = nullptr;
    std::function<void(platform::GameObject&)> walk = [&](platform::GameObject& object) {
        if (!object.activeSelf() || object.IsDestroyPending()) {
            return;
        }
        const std::string& name = object.name;
        if (name.size() > 5 && name.compare(name.size() - 5, 5, "Shade") == 0) {
            shade = &object;
        }
        for (const auto& child : object.Children()) {
            walk(*child);
        }
    };
    for (platform::GameObject* root : m_app.RootsInDrawOrder()) {
        walk(*root);
    }
    // The menu's panel lies over the shade's middle: the shade is reached directly.
    if (shade != nullptr) {
        Tap(*shade, Reach::Direct);
    }
}

} // namespace desktop
