// The day's puzzle's clue pairs: one a line of the clue book (answer, tier, mark, primary,
// alternate), read by the puzzle tool's own reader.
#pragma once

#include "clue_book.h"

#include <string>
#include <vector>

namespace daily {

struct BookEntry {
    std::string answer; // A–Z
    int tier = 1;       // 1 everyday … 3 harder
    std::string mark;   // a region's mark ("Jw."), empty for standard Indonesian
    std::string primary;
    std::string alternate;
};

// The clue pairs of the book's texts, in their order; a line the reader refuses is left out and
// named in `problems` ("umum-a-g.tsv:12: ..."), so one bad line never costs the player the day's
// puzzle.
std::vector<BookEntry> ReadBookTexts(const std::vector<forge::BookText>& texts,
                                     std::vector<std::string>& problems);

} // namespace daily
