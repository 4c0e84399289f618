// A miniature's cell colours from the grid text and the saved letters, one key buffer for all cells.
#include "board/grid_miniature.h"

#include "platform/settings_store.h"
#include "platform/utf8.h"
#include "puzzle/settings_keys.h"

#include <string>

namespace board {

std::optional<size_t> MiniatureColors(const puzzle::aPuzzle& puzzle, int32_t size, const platform::SettingsStore& store,
                                      const MiniatureLook& look, std::vector<platform::Color>& cells) {
    cells.clear();
    if (size <= 0) {
        return std::nullopt;
    }
    const std::string& data = puzzle.puzzleData ? *puzzle.puzzleData : std::string();
    const std::string_view solid = puzzle.puzzleSolid ? std::string_view(*puzzle.puzzleSolid) : std::string_view();
    const size_t count = static_cast<size_t>(size) * static_cast<size_t>(size);
    cells.reserve(count);
    // The cell key is the tag, " ** " and the cell's name: only the name changes from cell to cell.
    std::string key = puzzle::CellKey(puzzle.tag.value_or(""), "");
    const size_t prefix = key.size();
    size_t offset = 0;
    for (int32_t row = 1; row <= size; ++row) {
        for (int32_t column = 1; column <= size; ++column) {
            if (offset >= data.size()) {
                cells.push_back(look.empty);
                return cells.size() - 1;
            }
            const std::string_view character = platform::NextCodePoint(data, offset);
            if (puzzle.puzzleSolid && character == solid) {
                cells.push_back(platform::Color::Black());
                continue;
            }
            key.resize(prefix);
            key.append(std::to_string(row)).append(1, '-').append(std::to_string(column));
            cells.push_back(store.GetString(key).empty() ? look.empty : look.filled);
        }
    }
    return std::nullopt;
}

} // namespace board
