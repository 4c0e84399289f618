// The desktop's input translation: mouse and touch become pointer samples; letters, Backspace,
// Tab/Space, the arrows and Escape press the on-screen controls a finger would press.
#include "desktop/input_translator.h"

#include "board/grid_manager.h"
#include "board/single_cell.h"
#include "input/input_keyboard.h"
#include "platform/widgets.h"

#include <cctype>
#include <functional>
#include <vector>

namespace desktop {

namespace {

// Key presses reach controls directly; their events carry this finger id so no handler takes
// them for a touch.
constexpr int KEYBOARD_FINGER = -1;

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
        // Touch screens also send mouse events made from the touch: the finger events count.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
            !m_mouseDown) {
            m_mouseDown = true;
            m_app.GetInput().Queue({0,
                                    platform::TouchPhase::Began,
                                    {static_cast<float>(event.button.x) * m_scaleX,
                                     static_cast<float>(event.button.y) * m_scaleY}});
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID && m_mouseDown) {
            m_app.GetInput().Queue({0,
                                    platform::TouchPhase::Moved,
                                    {static_cast<float>(event.motion.x) * m_scaleX,
                                     static_cast<float>(event.motion.y) * m_scaleY}});
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
            m_mouseDown) {
            m_mouseDown = false;
            m_app.GetInput().Queue({0,
                                    platform::TouchPhase::Ended,
                                    {static_cast<float>(event.button.x) * m_scaleX,
                                     static_cast<float>(event.button.y) * m_scaleY}});
        }
        break;
    case SDL_FINGERDOWN: {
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
        m_fingers[event.tfinger.fingerId] = id;
        m_app.GetInput().Queue(
            {id, platform::TouchPhase::Began, FingerPosition(event.tfinger.x, event.tfinger.y)});
        break;
    }
    case SDL_FINGERMOTION:
        if (auto it = m_fingers.find(event.tfinger.fingerId); it != m_fingers.end()) {
            m_app.GetInput().Queue(
                {it->second, platform::TouchPhase::Moved, FingerPosition(event.tfinger.x, event.tfinger.y)});
        }
        break;
    case SDL_FINGERUP:
        if (auto it = m_fingers.find(event.tfinger.fingerId); it != m_fingers.end()) {
            m_app.GetInput().Queue(
                {it->second, platform::TouchPhase::Ended, FingerPosition(event.tfinger.x, event.tfinger.y)});
            m_fingers.erase(it);
        }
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
