// The game screen's design in pieces: widget helpers and the builders of its overlay parts.
#pragma once

#include "platform/application.h"
#include "platform/widgets.h"
#include "screens/widget_parts.h"

#include <functional>
#include <string>

namespace board {
class GridManager;
}

namespace screens::game_parts {

using screens::Place;

platform::Image& AddPicture(platform::GameObject& object, const platform::Color& color,
                            std::string_view sprite);

// A text label filling `object`'s rect.
platform::Text& AddLabel(platform::GameObject& object, std::string_view text, int fontSize,
                         const platform::Color& color,
                         platform::TextAlignment alignment = platform::TextAlignment::Center);

// A button: its picture on the object and a child "Label" with the caption.
platform::Button& MakeButton(platform::GameObject& object, std::string_view caption, int fontSize,
                             std::function<void()> onClick);

// The toolbar's pen and clue toggles name the other way of playing (pencil letters, the alternate
// clues) and light up while it is on, that is while the toggle itself is off.
inline constexpr const char* PENCIL_CAPTION = "Pensil";
inline constexpr const char* ALTERNATE_CLUE_CAPTION = "Alternatif";

// A toggle with a caption that follows its state.
platform::Toggle& MakeToggle(platform::GameObject& object, bool isOn, std::string onCaption,
                             std::string offCaption, int fontSize, std::function<void()> onChange);

// A hidden full-screen shade that swallows taps behind a menu, and a hidden menu panel on it.
platform::GameObject& MakeShade(platform::GameObject& ui, std::string name, std::function<void()> onTap);
platform::GameObject& MakePanel(platform::GameObject& ui, std::string name, platform::Vec2 size);

// The keyboard panel with its keys, clear button, clue line and word strip.
void BuildKeyboardPanel(platform::GameObject& ui, board::GridManager& grid);
// The play toolbar, the top bar's menu buttons and every menu panel.
void BuildToolbar(platform::GameObject& ui, board::GridManager& grid);
// The across and down clue lists, the top bar's button that opens them in a panel, and the panel.
void BuildClueLists(platform::GameObject& ui, platform::GameObject& topBar, board::GridManager& grid);
void BuildMenus(platform::GameObject& ui, platform::GameObject& topBar, board::GridManager& grid);
// The touch behaviours over the built screen: the board's zoom and pan view, the double tap on
// the board, the toggles' tint and what lets touches through or stops them.
void PlaceTouchBehaviours(platform::Application& app, board::GridManager& grid);

} // namespace screens::game_parts
