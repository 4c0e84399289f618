// The home and library screens' design in pieces: overlay widget helpers, the templates the
// library clones, and the fitting of its lists to the screen.
#pragma once

#include "platform/application.h"
#include "platform/widgets.h"
#include "screens/widget_parts.h"

#include <functional>
#include <string>
#include <string_view>

namespace screens::library_parts {

using screens::Place;
platform::Image& AddPicture(platform::GameObject& object, const platform::Color& color, std::string_view sprite,
                            float cornerRadius = 0);
platform::Text& AddLabel(platform::GameObject& object, std::string_view text, int fontSize,
                         const platform::Color& color, bool bold = false,
                         platform::TextAlignment alignment = platform::TextAlignment::Center);
// A raised button with a caption child "Label".
platform::Button& MakeButton(platform::GameObject& object, std::string_view caption, int fontSize,
                             const platform::Color& color, std::function<void()> onClick);
// A hidden menu: a full-screen container `name` holding a shade (a tap on it closes the menu)
// and a centred panel, which is returned.
platform::GameObject& MakeMenu(platform::GameObject& ui, const std::string& name, platform::Vec2 panelSize,
                               std::function<void()> onClose);

// Text size of a world-space label, from its height in the tile's layout units.
int WorldFont(float layoutUnits);

// Templates of the library: the magazine unit and the puzzle tile with its miniature.
platform::Prefab MakeMagazineUnitPrefab();
platform::Prefab MakePuzzleTilePrefab();

} // namespace screens::library_parts
