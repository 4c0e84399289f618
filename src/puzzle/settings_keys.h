// The keys under which the player's progress lives in the settings store.
#pragma once

#include <string>
#include <string_view>

namespace puzzle {

inline constexpr std::string_view KEY_LEVEL_REACHED = "levelReached";
inline constexpr std::string_view KEY_GAME_WIN = "gameWin";
inline constexpr std::string_view KEY_OPEN = "keyOpen";

// The fixed keys; a puzzle tag must never equal one of them.
inline constexpr std::string_view FIXED_KEYS[] = {KEY_LEVEL_REACHED, KEY_GAME_WIN, KEY_OPEN};

// A puzzle's completion flag lives under its tag itself.
inline std::string CompletionKey(std::string_view tag) { return std::string(tag); }

// A cell's saved letter: tag, " ** ", cell name (row-column from 1), e.g. "T01 ** 3-10".
inline std::string CellKey(std::string_view tag, std::string_view cellName) {
    std::string key;
    key.reserve(tag.size() + 4 + cellName.size());
    key.append(tag).append(" ** ").append(cellName);
    return key;
}

inline std::string CellName(int row1, int column1) { return std::to_string(row1) + "-" + std::to_string(column1); }

} // namespace puzzle
