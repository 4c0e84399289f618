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

// The game's own settings (options, where the player left off) live under keys that start with
// this prefix; no puzzle tag may start with it, so no puzzle's progress can land on them.
inline constexpr std::string_view RESERVED_PREFIX = "tts.";
inline constexpr std::string_view KEY_SKIP_FILLED = "tts.entry.skipFilled";
inline constexpr std::string_view KEY_NEXT_WORD_AFTER_LAST = "tts.entry.nextWord";
inline constexpr std::string_view KEY_TAP_TURNS = "tts.entry.tapTurns";
inline constexpr std::string_view KEY_DARK_MODE = "tts.look.dark";
inline constexpr std::string_view KEY_LARGE_TEXT = "tts.look.largeText";
inline constexpr std::string_view KEY_LAST_FILE = "tts.last.file";
inline constexpr std::string_view KEY_LAST_INDEX = "tts.last.index";
inline constexpr std::string_view KEY_LAST_SCREEN = "tts.last.screen";
inline constexpr std::string_view KEY_LAST_TAG = "tts.last.tag";
inline constexpr std::string_view KEY_LAST_CELL = "tts.last.cell";
inline constexpr std::string_view KEY_LAST_ACROSS = "tts.last.across";
// Statistics and the daily streak: every key below starts with one of these.
inline constexpr std::string_view STATS_PREFIX = "tts.stats.";
inline constexpr std::string_view STREAK_PREFIX = "tts.streak.";
// A day's puzzle made on this device, by its date ("tts.daily.made.2026-12-25"), so it is made only once.
inline constexpr std::string_view DAILY_MADE_PREFIX = "tts.daily.made.";

// A cell whose letter went down in pencil: 1 under this prefix and the cell's key
// ("tts.pencil.T01 ** 3-10"), 0 once it holds an ink letter or none.
inline constexpr std::string_view PENCIL_PREFIX = "tts.pencil.";

// A remembered magazine that is one of the game's own files is kept by its name among them
// ("asset:puzzles/santai-1.xml"), so it is found wherever the game's files lie.
inline constexpr std::string_view ASSET_MARK = "asset:";

inline bool IsReservedKey(std::string_view key) { return key.substr(0, RESERVED_PREFIX.size()) == RESERVED_PREFIX; }

// A puzzle's completion flag lives under its tag itself.
inline std::string CompletionKey(std::string_view tag) { return std::string(tag); }

// A cell's saved letter: tag, " ** ", cell name (row-column from 1), e.g. "T01 ** 3-10".
inline std::string CellKey(std::string_view tag, std::string_view cellName) {
    std::string key;
    key.reserve(tag.size() + 4 + cellName.size());
    key.append(tag).append(" ** ").append(cellName);
    return key;
}

inline std::string PencilKey(std::string_view cellKey) { return std::string(PENCIL_PREFIX).append(cellKey); }

inline std::string CellName(int row1, int column1) { return std::to_string(row1) + "-" + std::to_string(column1); }

} // namespace puzzle
