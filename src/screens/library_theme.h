// The home and library screens' colours and measures: design data, kept apart from the logic
// that uses them (and from the game screen's theme).
#pragma once

#include "platform/vec.h"
#include "screens/palette.h"

namespace screens::library_theme {

using platform::Color;

// Furniture.
inline const Color& TOP_BAR = paletteInUse.libraryTopBar;
inline const Color& HEADER = paletteInUse.header;
inline const Color& TEXT_LIGHT = paletteInUse.textLight;
inline const Color& TEXT_DARK = paletteInUse.textDark;
inline const Color& TEXT_MUTED = paletteInUse.textMuted;
inline const Color& BUTTON = paletteInUse.libraryButton;
inline const Color& BUTTON_QUIET = paletteInUse.buttonQuiet;
inline const Color& BUTTON_DISABLED = paletteInUse.buttonDisabled;
inline const Color& BUTTON_GOLD = paletteInUse.buttonGold;
inline const Color& COIN = paletteInUse.coin;
inline const Color& PANEL = paletteInUse.panel;
inline const Color& SHADE = paletteInUse.shade;
inline const Color& MESSAGE = paletteInUse.message;
inline const Color& INVISIBLE = paletteInUse.invisible;

// Tiles.
inline const Color& TILE_CARD = paletteInUse.tileCard;
inline const Color& TILE_PREVIEW_EMPTY = paletteInUse.tilePreviewEmpty;
inline const Color& TILE_FILLED = paletteInUse.tileFilled;
inline const Color& TILE_LOCK_VEIL = paletteInUse.tileLockVeil;
inline const Color& UNIT_LOCK_VEIL = paletteInUse.unitLockVeil;
inline const Color& TILE_LOCK = paletteInUse.tileLock;
inline const Color& TILE_DONE = paletteInUse.tileDone;
inline const Color& TILE_GIFT = paletteInUse.tileGift;
inline const Color& TILE_NUMBER = paletteInUse.tileNumber;

// Home screen.
inline const Color& HOME_BACKGROUND = paletteInUse.homeBackground;
inline const Color& HOME_TITLE = paletteInUse.homeTitle;
inline const Color& HOME_SUBTITLE = paletteInUse.homeSubtitle;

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
