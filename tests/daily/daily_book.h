// The clue book the game ships, read for the day's puzzle tests.
#pragma once

#include "daily/daily_puzzle.h"
#include "clue_book_reader.h"
#include "family_filter.h"

#include <filesystem>
#include <memory>

namespace daily_test {

inline std::filesystem::path BookFolder() { return TTS_CLUE_BOOK_DIR; }

// The book's entries; none when the folder holds no book.
inline std::vector<daily::BookEntry> ShippedEntries() {
    std::vector<forge::BookText> texts;
    try {
        texts = forge::ReadBookFiles(BookFolder().string());
    } catch (const forge::BookReadError&) {
        return {};
    }
    std::vector<std::string> problems;
    return daily::ReadBookTexts(texts, problems);
}

// Held to the puzzle tool's own family filter, as its check will hold the puzzles.
inline bool Refused(std::string_view clue) { return forge::BlockList::Bundled().BlockedIn(clue).has_value(); }

// Read once for the tests; nullptr when the folder holds no book.
inline const daily::DailyBook* ShippedBook() {
    static const std::unique_ptr<daily::DailyBook> book = [] {
        std::vector<daily::BookEntry> entries = ShippedEntries();
        return entries.empty() ? nullptr : std::make_unique<daily::DailyBook>(std::move(entries), Refused);
    }();
    return book.get();
}

} // namespace daily_test
