// The game screen's touch behaviours, placed over the built board and overlay: the zoom and pan
// view on the board's camera, the double tap on the board, the toggles' tint, and which overlay
// parts stop touches from reaching the board behind them.
#include "board/grid_manager.h"
#include "input/double_tapable_ui_element.h"
#include "input/toggle_edit_color.h"
#include "input/zoom_pan_view.h"
#include "platform/widgets.h"
#include "screens/game_screen_parts.h"
#include "screens/theme.h"

namespace screens::game_parts {

namespace {

// `litWhenOn` false: the toggle's caption names its off state, so it lights up while off.
void TintByState(platform::Toggle* toggle, bool litWhenOn = true) {
    if (toggle == nullptr) {
        return;
    }
    platform::GameObject& object = toggle->gameObject();
    auto& tint = object.AddConfiguredComponent<input::ToggleEditColor>([&](input::ToggleEditColor& t) {
        t.pressedColor = litWhenOn ? theme::TOGGLE_ON : theme::TOGGLE_OFF;
        t.normalColor = litWhenOn ? theme::TOGGLE_OFF : theme::TOGGLE_ON;
        t.theImageComponent = object.GetComponent<platform::Image>();
    });
    tint.OnPressToggleButton(toggle->isOn());
    input::ToggleEditColor* tintPtr = &tint;
    toggle->AddOnValueChanged([tintPtr](bool on) { tintPtr->OnPressToggleButton(on); });
}

} // namespace

void PlaceTouchBehaviours(platform::Application& app, board::GridManager& grid) {
    // The view reads the camera as the board's design fitted it.
    platform::GameObject& view = app.CreateRoot("BoardView");
    view.AddConfiguredComponent<input::ZoomPanView>([&](input::ZoomPanView& zoom) { zoom.board = grid.board; });

    if (grid.board != nullptr) {
        grid.board->AddConfiguredComponent<input::DoubleTapableUIElement>(
            [](input::DoubleTapableUIElement& tap) { tap._clicksDelay = theme::DOUBLE_TAP_DELAY; });
    }

    TintByState(grid.acrossSelectionToggle);
    TintByState(grid.penSelectionToggle, false);
    TintByState(grid.clueTypeToggle, false);

    // Zoomed in, the board lies behind the keyboard panel too: a touch between two keys lands on
    // the panel, not on a cell the player cannot see.
    if (platform::GameObject* keyboard = app.Find("KeyboardPanel")) {
        if (auto* picture = keyboard->GetComponent<platform::Image>()) {
            picture->raycastTarget = true;
        }
    }
}

} // namespace screens::game_parts
