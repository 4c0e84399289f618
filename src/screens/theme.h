// The game screen's colours (views of the palette in use) and measures: design data, kept apart
// from the logic that uses them.
#pragma once

#include "platform/vec.h"
#include "screens/palette.h"

#include <array>

namespace screens::theme {

using platform::Color;

// Board cells.
inline const Color& CELL_RESTING = paletteInUse.cellResting;
inline const Color& CELL_SOLID = paletteInUse.cellSolid;
// Every letter colour reads at 4.5:1 or better on every cell background, and the cursor is
// darker than the rest of its word, not only of another hue.
inline const Color& SELECTED_PRIMARY = paletteInUse.selectedPrimary;        // the cursor cell
inline const Color& SELECTED_SECONDARY = paletteInUse.selectedSecondary;      // the rest of the word
inline const Color& SELECTED_SECONDARY_AUTOLOAD = paletteInUse.selectedSecondaryAutoload; // a cell holding a saved letter
inline const Color& PEN = paletteInUse.pen;
inline const Color& PENCIL = paletteInUse.pencil;
inline const Color& ERRORS = paletteInUse.errors;
inline const Color& CELL_NUMBER = paletteInUse.cellNumber;
// A revealed letter's corner: green, far from the red of a wrong letter.
inline const Color& HINT_MARKER = paletteInUse.hintMarker;
// A wrong letter's stroke, and the cursor's frame: shapes that read without their colour, each at
// 3:1 or better on every cell background (the frame also on the word around it).
inline const Color& WRONG_MARK = paletteInUse.wrongMark;
inline const Color& CURSOR_FRAME = paletteInUse.cursorFrame;
inline const Color& GRID_LINE = paletteInUse.gridLine;

// Screen furniture.
inline const Color& BACKGROUND = paletteInUse.background;
inline const Color& TOP_BAR = paletteInUse.topBar;
inline const Color& TOP_BAR_TEXT = paletteInUse.topBarText;
inline const Color& COIN = paletteInUse.coin;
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

inline const Color& KEYBOARD_PANEL = paletteInUse.keyboardPanel;
inline const Color& KEY = paletteInUse.key;
inline const Color& KEY_PRESSED = paletteInUse.keyPressed;
inline const Color& KEY_TEXT = paletteInUse.keyText;
inline const Color& CLEAR_BUTTON = paletteInUse.clearButton;
inline const Color& CLUE_BAR = paletteInUse.clueBar;
inline const Color& CLUE_TEXT = paletteInUse.clueText;
// The clue line lights up in this colour when the clue toggle switches, and fades back.
inline const Color& CLUE_FLASH = paletteInUse.clueFlash;
inline constexpr float CLUE_FLASH_FADE_SECONDS = 0.35f;
inline const Color& BUTTON = paletteInUse.button;
inline const Color& BUTTON_TEXT = paletteInUse.buttonText;
// A button with nothing to do (undo with no step): greyed, as inactive controls are.
inline const Color& BUTTON_INACTIVE = paletteInUse.buttonInactive;
inline const Color& PANEL = paletteInUse.panel;
inline const Color& PANEL_TEXT = paletteInUse.panelText;
inline const Color& SHADE = paletteInUse.shade;
inline const Color& COMPLETION_TITLE = paletteInUse.completionTitle;
// The clue lists: rows on the panel colour, the selected word's row in the clue bar's colours,
// a filled word's clue in a quieter grey that still reads at 4.5:1.
inline const Color& CLUE_LIST_ROW = paletteInUse.clueListRow;
inline const Color& CLUE_LIST_TEXT = paletteInUse.clueListText;
inline const Color& CLUE_LIST_FILLED_TEXT = paletteInUse.clueListFilledText;
inline const Color& CLUE_LIST_SELECTED_ROW = paletteInUse.clueListSelectedRow;
inline const Color& CLUE_LIST_SELECTED_TEXT = paletteInUse.clueListSelectedText;

// Reference pixels of the overlay (1080 × 1920 and every shape around it). The controls stand in
// a column, measured from its bottom edge: keyboard, word strip, clue line, toolbar.
inline constexpr float TOP_BAR_HEIGHT = 150;
// The top bar's buttons end here (Menu to Ulang, and with the clue list's button); its right end
// keeps this much for the coins.
inline constexpr float TOP_BAR_BUTTONS_RIGHT = 596;
inline constexpr float TOP_BAR_LIST_BUTTON_RIGHT = 764;
inline constexpr float TOP_BAR_COIN_ROOM = 290;
// The clue list's button, last of the top bar's buttons (or beside the board where the toolbar
// needs its room in the top bar).
inline constexpr float CLUE_LIST_BUTTON_WIDTH = 160;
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
// The toolbar's five buttons (direction, pencil, alternate clue, hint, check) share its width in
// these proportions, each its longest caption's; at their sum and gaps every caption fits at the
// smallest text.
inline constexpr std::array<float, 5> TOOLBAR_SHARES = {212, 150, 212, 186, 168};
inline constexpr float TOOLBAR_GAP = 8;
inline constexpr float TOOLBAR_LEAST_WIDTH = [] {
    float width = TOOLBAR_GAP * static_cast<float>(TOOLBAR_SHARES.size() - 1);
    for (const float share : TOOLBAR_SHARES) {
        width += share;
    }
    return width;
}();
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

inline const Color& TOGGLE_ON = paletteInUse.toggleOn;
inline const Color& TOGGLE_OFF = paletteInUse.toggleOff;
// A person's double tap takes up to about a third of a second.
inline constexpr float DOUBLE_TAP_DELAY = 0.3f;

} // namespace screens::theme

// The notice that progress will not be kept this run (the store file could not be used).
namespace screens::theme {

inline const Color& STORE_NOTICE = paletteInUse.storeNotice;
inline const Color& STORE_NOTICE_TEXT = paletteInUse.storeNoticeText;
inline constexpr float STORE_NOTICE_TOP = 150;
inline constexpr float STORE_NOTICE_HEIGHT = 64;

} // namespace screens::theme
