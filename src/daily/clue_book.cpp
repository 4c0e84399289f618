// The book's line format, read strictly: seven fields, an answer of A–Z, a tier of 1 to 3.
#include "daily/clue_book.h"

namespace daily {

namespace {

// Splits at each tab and keeps empty fields, so n tabs give n + 1 fields and a missing column
// can't shift the ones after it. The views point into the caller's text and must not outlive it.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t', start)) {
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

// Compares single bytes, so lower case, spaces and accented letters are all refused.
bool IsAnswer(std::string_view answer) {
    if (answer.size() < 2 || answer.size() > 13) {
        return false;
    }
    for (const char c : answer) {
        if (c < 'A' || c > 'Z') {
            return false;
        }
    }
    return true;
}

} // namespace

// Appends to both lists without clearing them, so several files can be read into the same pair.
// The first check a line fails ends its reading, which leaves at most one problem per line.
void ReadBookText(std::string_view text, std::string_view fileName, std::vector<BookEntry>& entries,
                  std::vector<std::string>& problems) {
    int lineNumber = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before blank and # lines are skipped, so the reported number matches the file's.
        ++lineNumber;
        // With CRLF line ends the carriage return would otherwise stick to the alternate clue, and
        // a blank line would be reported as having one field.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::string where = std::string(fileName) + ":" + std::to_string(lineNumber) + ": ";
        const std::vector<std::string_view> fields = Fields(line);
        if (fields.size() != 7) {
            problems.push_back(where + std::to_string(fields.size()) + " fields, 7 needed");
            continue;
        }
        if (!IsAnswer(fields[0])) {
            problems.push_back(where + "answer \"" + std::string(fields[0]) + "\" is not 2 to 13 letters A-Z");
            continue;
        }
        // The length is tested first because an empty field has no first character to read.
        if (fields[1].size() != 1 || fields[1][0] < '1' || fields[1][0] > '3') {
            problems.push_back(where + "tier \"" + std::string(fields[1]) + "\" is not 1, 2 or 3");
            continue;
        }
        if (fields[5].empty() || fields[6].empty()) {
            problems.push_back(where + "a clue is empty");
            continue;
        }
        BookEntry entry;
        entry.answer = std::string(fields[0]);
        entry.tier = fields[1][0] - '0';
        // A lone dash stands for no mark. Fields 2 and 4 count towards the seven but are neither
        // checked nor stored.
        entry.mark = fields[3] == "-" ? "" : std::string(fields[3]);
        entry.primary = std::string(fields[5]);
        entry.alternate = std::string(fields[6]);
        entries.push_back(std::move(entry));
    }
}

} // namespace daily
