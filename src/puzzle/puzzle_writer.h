// Writes puzzle records back as a magazine file of the game's own format.
#pragma once

#include "puzzle/puzzle_records.h"

#include <string>
#include <string_view>
#include <vector>

namespace puzzle {

// One "crossword_magazine" holding the puzzles in order; unset fields are left out, texts escaped, so the
// loader reads back the same records.
std::string MagazineText(std::string_view magazineName, const std::vector<aPuzzle>& puzzles);

} // namespace puzzle
