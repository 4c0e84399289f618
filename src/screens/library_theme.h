// The home and library screens' colours and measures: design data, kept apart from the logic
// that uses them (and from the game screen's theme).
#pragma once

#include "platform/vec.h"

namespace screens::library_theme {

using platform::Color;

// Furniture.
inline Color TOP_BAR{0.13f, 0.36f, 0.62f, 1.0f};
inline Color HEADER{0.89f, 0.92f, 0.96f, 1.0f};
inline Color TEXT_LIGHT = Color::White();
inline Color TEXT_DARK{0.10f, 0.12f, 0.18f, 1.0f};
inline Color TEXT_MUTED{0.38f, 0.42f, 0.50f, 1.0f};
inline Color BUTTON{0.20f, 0.48f, 0.78f, 1.0f};
inline Color BUTTON_QUIET{0.55f, 0.60f, 0.68f, 1.0f};
inline Color BUTTON_DISABLED{0.86f, 0.88f, 0.91f, 1.0f};
inline Color BUTTON_GOLD{0.86f, 0.62f, 0.10f, 1.0f};
inline Color COIN{1.0f, 0.78f, 0.18f, 1.0f};
inline Color PANEL = Color::White();
inline Color SHADE{0.0f, 0.0f, 0.0f, 0.45f};
inline Color MESSAGE{0.12f, 0.14f, 0.20f, 0.92f};
inline Color INVISIBLE{0.0f, 0.0f, 0.0f, 0.0f};

// Tiles.
inline Color TILE_CARD = Color::White();
inline Color TILE_PREVIEW_EMPTY = Color::White();
inline Color TILE_FILLED{0.62f, 0.80f, 1.0f, 1.0f};
inline Color TILE_LOCK_VEIL{0.93f, 0.94f, 0.97f, 0.78f};
inline Color UNIT_LOCK_VEIL{0.93f, 0.94f, 0.97f, 0.62f};
inline Color TILE_LOCK{0.30f, 0.33f, 0.40f, 1.0f};
inline Color TILE_DONE{0.13f, 0.62f, 0.30f, 1.0f};
inline Color TILE_GIFT{0.86f, 0.62f, 0.10f, 1.0f};
inline Color TILE_NUMBER{0.13f, 0.36f, 0.62f, 1.0f};

// Home screen.
inline Color HOME_BACKGROUND{0.13f, 0.36f, 0.62f, 1.0f};
inline Color HOME_TITLE = Color::White();
inline Color HOME_SUBTITLE{0.85f, 0.91f, 1.0f, 1.0f};

// Overlay, in reference pixels (1080 wide): the bars at the top, and the strip kept free at the
// bottom (the ad banner's room, once there is one).
inline constexpr float TOP_BAR_HEIGHT = 150;
inline constexpr float HEADER_HEIGHT = 150;
inline constexpr float BOTTOM_INSET = 0;
inline constexpr float LIST_MARGIN = 30;

// World space: how many world units of the lists the screen shows at least across, and how many
// rows of tiles at least from top to bottom.
inline constexpr float VISIBLE_WIDTH = 4.6f;
inline constexpr float VISIBLE_HEIGHT = 3.9f;
// Layout units of tiles and units, and their size in world units.
inline constexpr float TILE_SCALE = 0.005f;
inline constexpr float ENTRY_SCALE = 0.0064f;
// One row step (1.5 world units) is 300 tile layout units; a tile is its step less the 3 the
// rows add between them.
inline constexpr platform::Vec2 TILE_SIZE{200, 297};
inline constexpr platform::Vec2 UNIT_SIZE{260, 297};
inline constexpr float COVER_HEIGHT = 200;
// A tile's card around its miniature, relative to the tile's top-left corner.
inline constexpr float CARD_LEFT = -40;
inline constexpr float CARD_TOP = 20;
inline constexpr float CARD_WIDTH = 280;
inline constexpr float CARD_HEIGHT = 298;
// Text sizes in layout units.
inline constexpr float TILE_NUMBER_TEXT = 32;
inline constexpr float TILE_TITLE_TEXT = 32;
inline constexpr float UNIT_CAPTION_TEXT = 26;
inline constexpr float COVER_TITLE_TEXT = 60;
inline constexpr float COVER_CAPTION_TEXT = 30;

} // namespace screens::library_theme
