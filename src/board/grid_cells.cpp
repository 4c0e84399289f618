// Laying out cells in a grid.
#include "board/grid_cells.h"

#include "platform/utf8.h"
#include "puzzle/settings_keys.h"

#include <algorithm>
#include <stdexcept>

namespace board {

// Clones a template into a named, placed cell of the board, checking it before attaching it, and
// works out how much room a list of such cells needs.
SingleCell& CloneGridCell(platform::Application& app, const platform::Prefab& prefab, platform::GameObject& parent,
                          int32_t row, int32_t column, float pitch, std::string_view owner) {
    if (!prefab) {
        throw std::runtime_error(std::string(owner) + " has no cell template");
    }
    platform::GameObject& clone = app.Instantiate(prefab, parent.WorldPosition(), parent.localRotation);
    auto* cell = clone.GetComponent<SingleCell>();
    if (cell == nullptr) {
        // Removes the clone before throwing, so a bad template leaves no stray object behind.
        clone.Destroy();
        throw std::runtime_error(std::string(owner) + "'s cell template has no cell behaviour");
    }
    clone.SetParent(&parent, true);
    clone.localScale = {1, 1, 1};
    clone.name = puzzle::CellName(row + 1, column + 1);
    cell->cellAcrossOrder = column + 1;
    cell->cellDownOrder = row + 1;
    // Rows go down the screen: with pitch 40, row 2 and column 3 land at (120, −80).
    clone.localPosition.x = pitch * static_cast<float>(column);
    clone.localPosition.y = -pitch * static_cast<float>(row);
    return *cell;
}

size_t GridCellsToReserve(int32_t size, std::string_view gridText) {
    if (size <= 0) {
        return 0;
    }
    // Both factors are widened first, since 50000 × 50000 would overflow a 32-bit int.
    return std::min(static_cast<size_t>(size) * static_cast<size_t>(size), platform::CodePointCount(gridText));
}

} // namespace board
