// Writing a magazine as the game's XML, and writing files so that a failure leaves no partial one.
#pragma once

#include "clue_book.h"
#include "magazine.h"

#include <string>
#include <vector>

namespace forge {

// The magazine as the game's XML, one element a line so that the checker's lines say something. A themed
// book names its theme in the root element (the game reads only the puzzles; check holds the share).
std::string MagazineXml(const std::string& name, const std::vector<ForgedPuzzle>& puzzles,
                        Theme theme = Theme::None);

// Writes beside the target and renames over it, so a failure never leaves a partial file.
void WriteFileAtomically(const std::string& path, const std::string& text);

} // namespace forge
