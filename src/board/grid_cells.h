// Laying out the board's cells in a grid.
#pragma once

#include "board/single_cell.h"
#include "platform/application.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace board {

// Clones `prefab` under `parent` as the cell of row and column (from 0): named row-column from 1,
// at (pitch × column, −pitch × row), scale 1. Throws naming `owner` when there is no template or
// the template is not a cell.
SingleCell& CloneGridCell(platform::Application& app, const platform::Prefab& prefab, platform::GameObject& parent,
                          int32_t row, int32_t column, float pitch, std::string_view owner);

// Room for an N×N grid, but never more than the grid text can fill: a file may claim a size of
// millions.
size_t GridCellsToReserve(int32_t size, std::string_view gridText);

} // namespace board
