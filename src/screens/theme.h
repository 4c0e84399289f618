// The game's colours and measures: design data, kept apart from the logic that uses them.
#pragma once

#include "platform/vec.h"

namespace screens::theme {

using platform::Color;

// Board cells.
inline Color CELL_RESTING = Color::White();
inline Color CELL_SOLID = Color::Black();
// Every letter colour reads at 4.5:1 or better on every cell background, and the cursor is
// darker than the rest of its word, not only of another hue.
inline Color SELECTED_PRIMARY{1.0f, 0.64f, 0.15f, 1.0f};        // the cursor cell
inline Color SELECTED_SECONDARY{0.78f, 0.88f, 1.0f, 1.0f};      // the rest of the word
inline Color SELECTED_SECONDARY_AUTOLOAD{0.91f, 0.95f, 1.0f, 1.0f}; // a cell holding a saved letter
inline Color PEN{0.08f, 0.14f, 0.36f, 1.0f};
inline Color PENCIL{0.25f, 0.27f, 0.31f, 1.0f};
inline Color ERRORS{0.58f, 0.0f, 0.03f, 1.0f};
inline Color CELL_NUMBER{0.20f, 0.22f, 0.28f, 1.0f};
// A revealed letter's corner: green, far from the red of a wrong letter.
inline Color HINT_MARKER{0.0f, 0.42f, 0.34f, 1.0f};
// A wrong letter's stroke, and the cursor's frame: shapes that read without their colour, each at
// 3:1 or better on every cell background (the frame also on the word around it).
inline Color WRONG_MARK = ERRORS;
inline Color CURSOR_FRAME{0.05f, 0.10f, 0.30f, 1.0f};
inline Color GRID_LINE{0.55f, 0.58f, 0.64f, 1.0f};

// Screen furniture.
inline Color BACKGROUND{0.95f, 0.96f, 0.98f, 1.0f};
inline Color TOP_BAR{0.08f, 0.26f, 0.48f, 1.0f};
inline Color TOP_BAR_TEXT = Color::White();
inline Color COIN{1.0f, 0.78f, 0.18f, 1.0f};
// The house ads are creatives of their own on light grounds: their ink does not follow the look.
inline constexpr Color AD_TEXT{0.10f, 0.12f, 0.18f, 1.0f};

// The board: a square of BOARD_SIZE world units; the camera shows 100 reference pixels per unit.
inline constexpr float BOARD_SIZE = 10.0f;
inline constexpr float BOARD_CENTRE_Y = 3.2f;
// What the board build does on screens squatter than 3:2 (scale, and the pivot it holds).
inline constexpr float SQUAT_BOARD_SCALE = 0.84f;
inline constexpr float SQUAT_BOARD_PIVOT_X = 0.15f;
inline constexpr int SMALLEST_GRID = 5;
inline constexpr int LARGEST_GRID = 25;

} // namespace screens::theme

// The game screen's play furniture: keyboard, clue line, toolbar and menus.
namespace screens::theme {

inline Color KEYBOARD_PANEL{0.86f, 0.88f, 0.92f, 1.0f};
inline Color KEY = Color::White();
inline Color KEY_PRESSED{0.70f, 0.78f, 0.90f, 1.0f};
inline Color KEY_TEXT{0.10f, 0.12f, 0.18f, 1.0f};
inline Color CLEAR_BUTTON{0.80f, 0.82f, 0.88f, 1.0f};
inline Color CLUE_BAR{0.13f, 0.36f, 0.62f, 1.0f};
inline Color CLUE_TEXT = Color::White();
// The clue line lights up in this colour when the clue toggle switches, and fades back.
inline Color CLUE_FLASH{0.70f, 0.30f, 0.0f, 1.0f};
inline constexpr float CLUE_FLASH_FADE_SECONDS = 0.35f;
inline Color BUTTON{0.14f, 0.40f, 0.70f, 1.0f};
inline Color BUTTON_TEXT = Color::White();
// A button with nothing to do (undo with no step): greyed, as inactive controls are.
inline Color BUTTON_INACTIVE{0.55f, 0.60f, 0.68f, 1.0f};
inline Color PANEL = Color::White();
inline Color PANEL_TEXT{0.10f, 0.12f, 0.18f, 1.0f};
inline Color SHADE{0.0f, 0.0f, 0.0f, 0.45f};
inline Color COMPLETION_TITLE{0.10f, 0.45f, 0.20f, 1.0f};
// The clue lists: rows on the panel colour, the selected word's row in the clue bar's colours,
// a filled word's clue in a quieter grey that still reads at 4.5:1.
inline Color CLUE_LIST_ROW = PANEL;
inline Color CLUE_LIST_TEXT = PANEL_TEXT;
inline Color CLUE_LIST_FILLED_TEXT{0.40f, 0.42f, 0.46f, 1.0f};
inline Color CLUE_LIST_SELECTED_ROW = CLUE_BAR;
inline Color CLUE_LIST_SELECTED_TEXT = CLUE_TEXT;

// Reference pixels of the overlay (1080 × 1920 and every shape around it). The controls stand in
// a column, measured from its bottom edge: keyboard, word strip, clue line, toolbar.
inline constexpr float TOP_BAR_HEIGHT = 150;
// The top bar's buttons end here (Menu to Ulang, and with the clue list's button); its right end
// keeps this much for the coins.
inline constexpr float TOP_BAR_BUTTONS_RIGHT = 596;
inline constexpr float TOP_BAR_LIST_BUTTON_RIGHT = 764;
inline constexpr float TOP_BAR_COIN_ROOM = 290;
inline constexpr float CONTROLS_COLUMN_WIDTH = 1080;
inline constexpr float CONTROLS_WIDTH = 1040;
inline constexpr float BOARD_MARGIN = 24;
inline constexpr float LARGEST_CONTROLS_SCALE = 1.5f;
// Beside the controls, the board keeps clear of the screen's bottom-left corner by this much.
inline constexpr float CORNER_CONTROL_ROOM = 100;
// A key is drawn KEY_WIDTH × KEY_HEIGHT; its touch area is the whole pitch, so the keys of a row
// meet edge to edge (ten of them fill a 1080-pixel row) and the rows meet too.
inline constexpr float KEY_WIDTH = 98;
inline constexpr float KEY_HEIGHT = 120;
inline constexpr float KEY_PITCH = 108;
inline constexpr float KEY_ROW_PITCH = 136;
inline constexpr float KEYBOARD_BOTTOM = 20;
inline constexpr float KEYBOARD_HEIGHT = 440;
inline constexpr float STRIP_BOTTOM = 472;
inline constexpr float STRIP_HEIGHT = 84;
// Strip cells are as big as the word leaves room for, up to about two thirds of a key's height.
inline constexpr float STRIP_CELL_LARGEST = 80;
inline constexpr float STRIP_GAP_SHARE = 0.08f;
// The clue line: the word's direction and length above its clue, the word buttons at its ends.
inline constexpr float CLUE_BOTTOM = 568;
inline constexpr float CLUE_HEIGHT = 160;
inline constexpr float TOOLBAR_BOTTOM = 740;
inline constexpr float TOOLBAR_HEIGHT = 132;
// The clue lists: beside the board when a column of at least the least width fits next to it (or
// a band of the least height above the controls), else in a panel a button opens.
inline constexpr float CLUE_LIST_LEAST_WIDTH = 480;
inline constexpr float CLUE_LIST_MOST_WIDTH = 1100;
inline constexpr float CLUE_LIST_LEAST_HEIGHT = 420;
inline constexpr float CLUE_LIST_TITLE_HEIGHT = 70;
// A row takes a thumb and a clue of two lines.
inline constexpr float CLUE_LIST_ROW_HEIGHT = 132;
inline constexpr int CLUE_LIST_ROWS = 28;
inline constexpr float CLUE_PANEL_CLOSE_HEIGHT = 132;
// Room left between a button's caption and its edges, on each side.
inline constexpr float CAPTION_PADDING = 8;
// The smallest text of the game screen's furniture: 12 CSS pixels on a 360-pixel-wide phone,
// where a reference pixel is a third of a CSS pixel.
inline constexpr int SMALLEST_TEXT = 36;
// The smallest side of anything a finger presses: 44 CSS pixels on that phone.
inline constexpr float SMALLEST_TARGET = 132;
// The large-text option: the clue line, word strip, clue lists and menus at this many times
// their size (the widest menu still fits a portrait phone's width).
inline constexpr float LARGE_TEXT_SCALE = 1.3f;

} // namespace screens::theme

// Touch behaviours of the game screen: the toggles' tint by state, and the double tap's wait.
namespace screens::theme {

inline Color TOGGLE_ON{0.09f, 0.30f, 0.55f, 1.0f};
inline Color TOGGLE_OFF{0.30f, 0.34f, 0.42f, 1.0f};
// A person's double tap takes up to about a third of a second.
inline constexpr float DOUBLE_TAP_DELAY = 0.3f;

} // namespace screens::theme

// The notice that progress will not be kept this run (the store file could not be used).
namespace screens::theme {

inline Color STORE_NOTICE{0.55f, 0.10f, 0.10f, 0.92f};
inline Color STORE_NOTICE_TEXT = Color::White();
inline constexpr float STORE_NOTICE_TOP = 150;
inline constexpr float STORE_NOTICE_HEIGHT = 64;

} // namespace screens::theme
