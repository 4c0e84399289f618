// The game's colours and measures: design data, kept apart from the logic that uses them.
#pragma once

#include "platform/vec.h"

namespace screens::theme {

using platform::Color;

// Board cells.
inline constexpr Color CELL_RESTING = Color::White();
inline constexpr Color CELL_SOLID = Color::Black();
inline constexpr Color SELECTED_PRIMARY{1.0f, 0.80f, 0.25f, 1.0f};        // the cursor cell
inline constexpr Color SELECTED_SECONDARY{0.62f, 0.80f, 1.0f, 1.0f};      // the rest of the word
inline constexpr Color SELECTED_SECONDARY_AUTOLOAD{0.90f, 0.94f, 1.0f, 1.0f}; // a cell holding a saved letter
inline constexpr Color PEN{0.08f, 0.14f, 0.36f, 1.0f};
inline constexpr Color PENCIL{0.50f, 0.52f, 0.58f, 1.0f};
inline constexpr Color ERRORS{0.86f, 0.14f, 0.14f, 1.0f};
inline constexpr Color CELL_NUMBER{0.20f, 0.22f, 0.28f, 1.0f};
inline constexpr Color HINT_MARKER{0.95f, 0.45f, 0.10f, 1.0f};
inline constexpr Color GRID_LINE{0.55f, 0.58f, 0.64f, 1.0f};

// Screen furniture.
inline constexpr Color BACKGROUND{0.95f, 0.96f, 0.98f, 1.0f};
inline constexpr Color TOP_BAR{0.13f, 0.36f, 0.62f, 1.0f};
inline constexpr Color TOP_BAR_TEXT = Color::White();
inline constexpr Color COIN{1.0f, 0.78f, 0.18f, 1.0f};

// The board: a square of BOARD_SIZE world units; the camera shows 100 reference pixels per unit.
inline constexpr float BOARD_SIZE = 10.0f;
inline constexpr float CAMERA_ORTHOGRAPHIC_SIZE = 9.6f;
inline constexpr float BOARD_CENTRE_Y = 3.2f;
inline constexpr int SMALLEST_GRID = 5;
inline constexpr int LARGEST_GRID = 25;

} // namespace screens::theme
