// A miniature's cell colours from the grid text and the saved letters, read in one query of the store.
#include "board/grid_miniature.h"

#include "platform/settings_store.h"
#include "platform/utf8.h"
#include "puzzle/settings_keys.h"

#include <string>
#include <string_view>

namespace board {

namespace {

// The index, row by row, of the cell a key's cell name ("3-10") names in a size × size grid.
std::optional<size_t> CellIndex(std::string_view name, int32_t size) {
    // A number as the cell's name writes it: digits with no leading zero, from 1 to `size`.
    const auto number = [size](std::string_view digits) -> std::optional<int32_t> {
        if (digits.empty() || digits.size() > 4 || digits.front() == '0') {
            return std::nullopt;
        }
        int32_t value = 0;
        for (const char digit : digits) {
            if (digit < '0' || digit > '9') {
                return std::nullopt;
            }
            value = value * 10 + (digit - '0');
        }
        return value <= size ? std::optional<int32_t>(value) : std::nullopt;
    };
    const size_t dash = name.find('-');
    if (dash == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<int32_t> row = number(name.substr(0, dash));
    const std::optional<int32_t> column = number(name.substr(dash + 1));
    if (!row || !column) {
        return std::nullopt;
    }
    return static_cast<size_t>(*row - 1) * static_cast<size_t>(size) + static_cast<size_t>(*column - 1);
}

} // namespace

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
    std::vector<bool> letterCell(count, false);
    std::optional<size_t> end;
    size_t offset = 0;
    for (size_t cell = 0; cell < count; ++cell) {
        if (offset >= data.size()) {
            cells.push_back(look.empty);
            end = cell;
            break;
        }
        const std::string_view character = platform::NextCodePoint(data, offset);
        const bool isSolid = puzzle.puzzleSolid && character == solid;
        cells.push_back(isSolid ? platform::Color::Black() : look.empty);
        letterCell[cell] = !isSolid;
    }
    // The cell key is the tag, " ** " and the cell's name: the puzzle's saved letters are the
    // texts under that prefix, read at once.
    const std::string prefix = puzzle::CellKey(puzzle.tag.value_or(""), "");
    store.VisitTexts(prefix, [&](std::string_view key, std::string_view letter) {
        const std::optional<size_t> cell = CellIndex(key.substr(prefix.size()), size);
        if (cell && *cell < cells.size() && letterCell[*cell] && !letter.empty()) {
            cells[*cell] = look.filled;
        }
    });
    return end;
}

} // namespace board
