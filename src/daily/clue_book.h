// The clue book in memory: one entry a line of its TAB-separated files (answer, tier, kind, mark, theme,
// primary, alternate).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace daily {

struct BookEntry {
    std::string answer; // A–Z
    int tier = 1;       // 1 everyday … 3 harder
    std::string mark;   // a region's mark ("Jw."), empty for standard Indonesian
    std::string primary;
    std::string alternate;
};

// Reads one book file's text; a line that breaks the format is skipped and named in `problems`
// ("umum-a-g.tsv:12: ..."), so one bad line never costs the player the day's puzzle.
void ReadBookText(std::string_view text, std::string_view fileName, std::vector<BookEntry>& entries,
                  std::vector<std::string>& problems);

} // namespace daily
