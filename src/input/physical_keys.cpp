// Physical keys press the on-screen controls: letters the keyboard's keys (sent at the key's
// release, like a finger's), Backspace the clear button, Tab and Space the direction toggle,
// the arrows the neighbouring letter cell, Escape the shade of the menu in front, + - 0 zoom,
// Ctrl+Z and Ctrl+Y the undo and redo buttons.
#include "input/physical_keys.h"

#include "input/input_keyboard.h"
#include "input/keyed_board.h"
#include "input/zoom_pan_view.h"
#include "platform/ad_network.h"
#include "platform/widgets.h"

#include <cctype>
#include <functional>
#include <vector>

namespace input {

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
    std::vector<InputKeyboardKey*> keys;
    for (platform::GameObject* root : app.RootsInDrawOrder()) {
        root->GetComponentsInChildren<InputKeyboardKey>(keys);
    }
    for (InputKeyboardKey* key : keys) {
        if (key->keyValue == letter && Shown(key->gameObject())) {
            return &key->gameObject();
        }
    }
    return nullptr;
}

// An interstitial or a video covers the game: input reaches only the ad.
bool FullScreenAdShown(const platform::Application& app) {
    const platform::AdNetwork* ads = app.Ads();
    return ads != nullptr &&
           (ads->Shown() == platform::ShownAd::Interstitial || ads->Shown() == platform::ShownAd::RewardedVideo);
}

} // namespace

void PhysicalKeys::KeyDown(long keyId, NeutralKey key, char letter, KeyModifiers modifiers, bool repeat) {
    switch (key) {
    case NeutralKey::Left:
        SelectNeighbour(0, -1);
        return;
    case NeutralKey::Right:
        SelectNeighbour(0, 1);
        return;
    case NeutralKey::Up:
        SelectNeighbour(-1, 0);
        return;
    case NeutralKey::Down:
        SelectNeighbour(1, 0);
        return;
    case NeutralKey::Escape:
        // Every other key presses what a finger would, which the ad's shade stops; Escape reaches
        // the menus' shades directly, so it waits for the ad to go.
        if (!repeat && !FullScreenAdShown(m_app)) {
            CloseOpenMenu();
        }
        return;
    case NeutralKey::ZoomIn:
    case NeutralKey::ZoomOut:
    case NeutralKey::ZoomReset:
        if (!modifiers.alt && !modifiers.gui) {
            Zoom(key);
        }
        return;
    default:
        break;
    }
    // A held key sends once, like the on-screen key: at its release. Undo and redo come as chords.
    const bool chord = key == NeutralKey::Undo || key == NeutralKey::Redo;
    if (repeat || m_heldKeys.count(keyId) != 0 || (!chord && (modifiers.ctrl || modifiers.alt || modifiers.gui))) {
        return;
    }
    platform::GameObject* control = ControlFor(key, letter);
    if (control != nullptr && Press(*control, Reach::AsFinger)) {
        m_heldKeys[keyId] = {control, control->name};
    }
}

void PhysicalKeys::KeyUp(long keyId) {
    auto it = m_heldKeys.find(keyId);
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

platform::GameObject* PhysicalKeys::ControlFor(NeutralKey key, char letter) const {
    if (key == NeutralKey::Letter && std::isalpha(static_cast<unsigned char>(letter))) {
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        // The keys carry the puzzle answers' case: upper, as a rule.
        if (platform::GameObject* upper =
                LetterKey(m_app, std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(lower)))))) {
            return upper;
        }
        return LetterKey(m_app, std::string(1, lower));
    }
    if (key == NeutralKey::Backspace) {
        const InputKeyboard* keyboard = InputKeyboard::Instance;
        if (keyboard != nullptr && keyboard->clearButton != nullptr && Shown(keyboard->clearButton->gameObject())) {
            return &keyboard->clearButton->gameObject();
        }
        return nullptr;
    }
    if (key == NeutralKey::Undo || key == NeutralKey::Redo) {
        const KeyedBoard* board = KeyedBoard::onShow;
        platform::GameObject* button =
            board == nullptr ? nullptr : key == NeutralKey::Undo ? board->UndoControl() : board->RedoControl();
        if (button != nullptr && Shown(*button)) {
            return button;
        }
        return nullptr;
    }
    if (key == NeutralKey::Tab || key == NeutralKey::Space) {
        const KeyedBoard* board = KeyedBoard::onShow;
        if (platform::GameObject* direction = board == nullptr ? nullptr : board->DirectionControl();
            direction != nullptr && Shown(*direction)) {
            return direction;
        }
    }
    return nullptr;
}

bool PhysicalKeys::Press(platform::GameObject& object, Reach reach) {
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

void PhysicalKeys::Release(platform::GameObject& object) {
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

bool PhysicalKeys::PressControl(platform::GameObject& control) {
    // A finger's reach: a menu or an ad in front stops it.
    if (!Shown(control) || !Press(control, Reach::AsFinger)) {
        return false;
    }
    Release(control);
    return true;
}

void PhysicalKeys::Tap(platform::GameObject& object, Reach reach) {
    if (Press(object, reach)) {
        Release(object);
    }
}

bool PhysicalKeys::Zoom(NeutralKey key) {
    ZoomPanView* view = ZoomPanView::Instance;
    if (view == nullptr) {
        return false;
    }
    // About the middle of the board's area.
    const platform::Vec2 middle = m_app.MainCamera().ViewArea().Centre();
    if (key == NeutralKey::ZoomReset) {
        m_app.Guard("zoom key", [view] { view->ResetZoom(); });
    } else {
        m_app.GetInput().QueueZoom(key == NeutralKey::ZoomIn ? 1.0f : -1.0f, middle);
    }
    return true;
}

void PhysicalKeys::SelectNeighbour(int rowStep, int columnStep) {
    KeyedBoard* board = KeyedBoard::onShow;
    platform::GameObject* target = board == nullptr ? nullptr : board->LetterCellBeside(rowStep, columnStep);
    if (target == nullptr) {
        return;
    }
    Tap(*target, Reach::AsFinger);
    // Moving along a row reads the across word, along a column the down word.
    const bool wantAcross = rowStep == 0;
    if (board != KeyedBoard::onShow || !board->CursorOn(*target) || board->ReadsAcross() == wantAcross) {
        return;
    }
    if (platform::GameObject* direction = board->DirectionControl(); direction != nullptr && Shown(*direction)) {
        Tap(*direction, Reach::AsFinger);
    }
}

void PhysicalKeys::CloseOpenMenu() {
    // The top-most shown shade belongs to the menu in front; tapping it closes that menu.
    platform::GameObject* shade = nullptr;
    std::function<void(platform::GameObject&)> walk = [&](platform::GameObject& object) {
        if (!object.activeSelf() || object.IsDestroyPending()) {
            return;
        }
        if (object.GetComponent<MenuShade>() != nullptr) {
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

} // namespace input
