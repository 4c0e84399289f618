// The colours of a grid's miniature (the info panel's and the library tiles'): solid cells black,
// cells with a saved letter tinted, the rest in the empty cell's colour.
#pragma once

#include "platform/vec.h"
#include "puzzle/puzzle_records.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {
class SettingsStore;
}

namespace board {

struct MiniatureLook {
    platform::Color empty;
    platform::Color filled;
};

// Fills `cells` with the colours of the size × size grid of `puzzle`, row by row, reading the
// saved letters from `store`. When the grid text ends early, the cell it ends at is the last one
// in `cells` (in the empty colour) and its index is returned.
std::optional<size_t> MiniatureColors(const puzzle::aPuzzle& puzzle, int32_t size, const platform::SettingsStore& store,
                                      const MiniatureLook& look, std::vector<platform::Color>& cells);

} // namespace board
