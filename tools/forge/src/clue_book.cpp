// The clue book's lines read into entries: each field held to the editors' format, bad lines refused.
#include "clue_book.h"

#include "clue_rules.h"

#include "platform/utf8.h"

#include <algorithm>
#include <array>
#include <set>

namespace forge {

namespace {

// Builds a ClueBook from raw texts. Parse takes each text line by line, splits it at the tabs and
// checks the fields from left to right; the first fault refuses the line, so a line gets one
// problem at most. A line that passes goes through Add, which groups senses by answer and keeps
// the map from answer to entry index in step with the entry list. Find reads that map, and Parse
// uses it to spot a primary clue already given. Without builds a second book through the same Add.
constexpr size_t FIELDS = 7;

// Parse matches these names exactly, case included. The message for an unknown kind spells them
// out by hand, so a new row here needs a change there too.
constexpr std::array<std::pair<EntryKind, const char*>, 8> KINDS{{
    {EntryKind::Kata, "kata"},
    {EntryKind::Singkatan, "singkatan"},
    {EntryKind::Unsur, "unsur"},
    {EntryKind::Plat, "plat"},
    {EntryKind::Ibukota, "ibukota"},
    {EntryKind::Nama, "nama"},
    {EntryKind::Nada, "nada"},
    {EntryKind::Daerah, "daerah"},
}};

constexpr std::array<std::pair<Theme, const char*>, 5> THEMES{{
    {Theme::None, "-"},
    {Theme::Sumatra, "sumatra"},
    {Theme::Jawa, "jawa"},
    {Theme::Kalimantan, "kalimantan"},
    {Theme::Sulawesi, "sulawesi"},
}};

// Keeps empty fields, so n tabs give n + 1 fields: "A", tab, tab, "B" yields "A", "" and "B". The
// views point into the line's text, which must outlive them.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t begin = 0;
    for (;;) {
        const size_t tab = line.find('\t', begin);
        fields.push_back(line.substr(begin, tab == std::string_view::npos ? std::string_view::npos : tab - begin));
        if (tab == std::string_view::npos) {
            return fields;
        }
        begin = tab + 1;
    }
}

// What is wrong with one clue text, or empty.
std::string ClueProblem(std::string_view which, std::string_view clue, std::string_view answer) {
    if (clue.empty()) {
        return std::string(which) + " clue is empty";
    }
    if (clue.front() == ' ' || clue.back() == ' ') {
        return std::string(which) + " clue starts or ends with a blank";
    }
    // Counted in code points, not bytes, so an accented letter encoded in several bytes counts
    // once. The region mark is not part of the count. 60 characters pass, 61 are refused.
    const size_t length = platform::CodePointCount(clue);
    if (length > MAX_CLUE_LENGTH) {
        return std::string(which) + " clue has " + std::to_string(length) + " characters (at most " +
               std::to_string(MAX_CLUE_LENGTH) + ")";
    }
    // Only a whole word equal to the answer counts here, in any case of A-Z: "Air laut" is refused
    // for AIR, "Perairan" is not.
    if (ClueNamesAnswer(clue, answer)) {
        return std::string(which) + " clue shows the answer " + std::string(answer);
    }
    return {};
}

} // namespace

const char* KindName(EntryKind kind) {
    for (const auto& [each, name] : KINDS) {
        if (each == kind) {
            return name;
        }
    }
    return "?";
}

const char* ThemeName(Theme theme) {
    for (const auto& [each, name] : THEMES) {
        if (each == theme) {
            return name;
        }
    }
    return "?";
}

// On false, theme keeps the value it had.
bool ParseTheme(std::string_view text, Theme& theme) {
    for (const auto& [each, name] : THEMES) {
        if (text == name) {
            theme = each;
            return true;
        }
    }
    return false;
}

const std::vector<std::string>& RegionMarks() {
    static const std::vector<std::string> MARKS{"Jw.", "Sd.", "Mdr.", "Bl.", "Mk.", "Bt.", "Ac.", "Plb.",
                                                "Mly.", "Bjr.", "Dy.", "Bug.", "Mks.", "Mnd.", "Btw."};
    return MARKS;
}

std::string Marked(const std::string& clue, const std::string& mark) {
    return mark.empty() ? clue : clue + " (" + mark + ")";
}

std::string BookSense::PrintedPrimary() const {
    return Marked(primary, mark);
}

std::string BookSense::PrintedAlternate() const {
    return Marked(alternate, mark);
}

// Starts from 3, the hardest tier Parse accepts, so senses of tiers 3 and 1 give 1, and an entry
// without senses gives 3.
int BookEntry::LowestTier() const {
    int lowest = 3;
    for (const BookSense& sense : senses) {
        lowest = std::min(lowest, sense.tier);
    }
    return lowest;
}

ClueBook ClueBook::Parse(const std::vector<BookText>& texts) {
    ClueBook book;
    for (const BookText& text : texts) {
        int number = 0;
        for (std::string_view line : SplitLines(text.text)) {
            // Counted before blank and "#" lines are skipped, so the number matches the line in
            // the editor's file, starting at 1 for each text.
            ++number;
            auto refuse = [&](std::string message) {
                book.m_problems.push_back({text.name, number, std::move(message)});
            };
            if (line.empty() || line.front() == '#') {
                continue;
            }
            const std::vector<std::string_view> fields = SplitTabs(line);
            // SplitLines has already cut blanks and tabs off the line's end, so a line whose
            // alternate is empty arrives here with 6 fields and is refused for its count.
            if (fields.size() != FIELDS) {
                refuse(std::to_string(fields.size()) + " TAB-separated fields (answer, tier, kind, mark, theme, "
                                                       "primary, alternate: 7 wanted)");
                continue;
            }
            const std::string_view answer = fields[0];
            const bool letters = std::all_of(answer.begin(), answer.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
            // The length test is also what refuses an empty answer, since all_of holds for an
            // empty text.
            if (!letters || answer.size() < static_cast<size_t>(MIN_BOOK_ANSWER) ||
                answer.size() > static_cast<size_t>(MAX_BOOK_ANSWER)) {
                refuse("answer \"" + std::string(answer) + "\" is not " + std::to_string(MIN_BOOK_ANSWER) + " to " +
                       std::to_string(MAX_BOOK_ANSWER) + " capital letters A-Z");
                continue;
            }
            BookSense sense;
            sense.file = text.name;
            sense.line = number;
            // The size is tested first, so that reading the character is valid; "2" then becomes 2
            // by subtracting '0'.
            if (fields[1].size() != 1 || fields[1][0] < '1' || fields[1][0] > '3') {
                refuse("tier \"" + std::string(fields[1]) + "\" is not 1, 2 or 3");
                continue;
            }
            sense.tier = fields[1][0] - '0';
            const auto kind = std::find_if(KINDS.begin(), KINDS.end(),
                                           [&](const auto& each) { return fields[2] == each.second; });
            if (kind == KINDS.end()) {
                refuse("kind \"" + std::string(fields[2]) +
                       "\" is none of kata, singkatan, unsur, plat, ibukota, nama, nada, daerah");
                continue;
            }
            sense.kind = kind->first;
            const std::vector<std::string>& marks = RegionMarks();
            if (fields[3] != "-" && std::find(marks.begin(), marks.end(), fields[3]) == marks.end()) {
                refuse("mark \"" + std::string(fields[3]) + "\" is no region mark (Jw., Sd., Mk., ...) nor \"-\"");
                continue;
            }
            // "-" is stored as an empty mark, which Marked takes as nothing to append.
            sense.mark = fields[3] == "-" ? "" : std::string(fields[3]);
            if (!ParseTheme(fields[4], sense.theme)) {
                refuse("theme \"" + std::string(fields[4]) + "\" is none of sumatra, jawa, kalimantan, sulawesi, -");
                continue;
            }
            sense.primary = std::string(fields[5]);
            sense.alternate = std::string(fields[6]);
            std::string problem = ClueProblem("primary", sense.primary, answer);
            if (problem.empty()) {
                problem = ClueProblem("alternate", sense.alternate, answer);
            }
            // Compared without regard to the case of A-Z, so "Ibu kota" and "ibu kota" are the
            // same clue.
            if (problem.empty() && LowerText(sense.primary) == LowerText(sense.alternate)) {
                problem = "the primary and the alternate clue are the same";
            }
            if (!problem.empty()) {
                refuse(problem);
                continue;
            }
            // The book holds the accepted lines of all texts so far, so a repeat is found across
            // files too and the earlier line wins. Only primaries are compared; alternates may
            // repeat. The pointer leads into the entry list, which Add may reallocate, so it must
            // not be used after Add.
            if (const BookEntry* earlier = book.Find(answer)) {
                const auto same = std::find_if(earlier->senses.begin(), earlier->senses.end(), [&](const BookSense& other) {
                    return LowerText(other.primary) == LowerText(sense.primary);
                });
                if (same != earlier->senses.end()) {
                    refuse("the primary clue of " + std::string(answer) + " is given already at " + same->file + ":" +
                           std::to_string(same->line));
                    continue;
                }
            }
            book.Add(std::string(answer), std::move(sense));
        }
    }
    return book;
}

const BookEntry* ClueBook::Find(std::string_view answer) const {
    const auto found = m_byAnswer.find(std::string(answer));
    return found == m_byAnswer.end() ? nullptr : &m_entries[found->second];
}

size_t ClueBook::SenseCount() const {
    size_t count = 0;
    for (const BookEntry& entry : m_entries) {
        count += entry.senses.size();
    }
    return count;
}

// Senses are matched by file and line alone; the message plays no part. Adding the rest afresh
// keeps their order, renumbers the map and drops an answer that has lost all its senses. The
// earlier problems are carried over, but those passed in are not added to them.
ClueBook ClueBook::Without(const std::vector<BookProblem>& lines) const {
    std::set<std::pair<std::string, int>> refused;
    for (const BookProblem& problem : lines) {
        refused.emplace(problem.file, problem.line);
    }
    ClueBook book;
    book.m_problems = m_problems;
    for (const BookEntry& entry : m_entries) {
        for (const BookSense& sense : entry.senses) {
            if (refused.count({sense.file, sense.line}) == 0) {
                book.Add(entry.answer, sense);
            }
        }
    }
    return book;
}

void ClueBook::Add(std::string answer, BookSense sense) {
    // The list's size is the index a new answer is about to get. For a known answer emplace
    // changes nothing and gives back the existing index, so the sense joins that entry.
    const auto [at, added] = m_byAnswer.emplace(answer, m_entries.size());
    if (added) {
        m_entries.push_back({std::move(answer), {}});
    }
    m_entries[at->second].senses.push_back(std::move(sense));
}

} // namespace forge
