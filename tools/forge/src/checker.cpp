// The puzzle checker: the game's loader reads each file, then every puzzle read is held to the board's rules.
#include "checker.h"

#include "content_review.h"
#include "clue_rules.h"
#include "pattern.h"

#include "platform/numbers.h"
#include "platform/regular_file.h"
#include "platform/utf8.h"
#include "platform/xml_document.h"
#include "puzzle/puzzle_records.h"
#include "puzzle/settings_keys.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>

namespace forge {

namespace {

// Checks magazine files as the game would read them and reports faults with file and line. Each
// text is read twice: by the game's loader, which yields the puzzles, and as plain XML, which
// yields the line numbers; the two are matched by position. MagazineChecker then goes from puzzle
// to tag, grid and clues, and a fault that makes the next step meaningless ends the checks of that
// puzzle. One checker serves all files of a run, so a tag reused in another file is noticed.
// Findings are sorted and repeats merged per file before the content rules run over the whole set.
constexpr size_t MOST_CELL_FINDINGS = 5; // per puzzle; a grid full of line breaks says so once
// The game's largest board template: it refuses any bigger size before building a cell.
constexpr int LARGEST_BOARD = 25;

// Where the parts of one puzzle element stand in the file.
struct PuzzleLines {
    int element = 0;
    // 0 means that no grid element was seen; findings about the grid then go to the puzzle's own
    // line.
    int grid = 0;
    std::vector<int> across; // one per clue entry, in the loader's order
    std::vector<int> down;
};

// Puzzles and clue entries are listed in document order, because callers look them up by the index
// of the loader's record. Text that does not parse gives an empty list, and callers fall back to
// other lines.
std::vector<PuzzleLines> LinesOfPuzzles(const std::string& text) {
    std::vector<PuzzleLines> all;
    try {
        const platform::XmlDocument document = platform::XmlDocument::Parse(text);
        for (const platform::XmlNode& element : document.ElementsByName("crossword_puzzle")) {
            PuzzleLines lines;
            lines.element = element.Line();
            for (const platform::XmlNode& child : element.Children()) {
                const std::string name = child.Name();
                if (name == "grid") {
                    lines.grid = child.Line();
                } else if (name == "across" || name == "down") {
                    for (const platform::XmlNode& entry : child.Children()) {
                        (name == "across" ? lines.across : lines.down).push_back(entry.Line());
                    }
                }
            }
            all.push_back(std::move(lines));
        }
    } catch (const platform::XmlError&) {
        // The loader reports it.
    }
    return all;
}

// The most precise line a loader message names ("... line 12 ... at line 14" gives 14).
std::optional<int> LastLineIn(const std::string& message) {
    constexpr std::string_view LINE = "line ";
    std::optional<int> line;
    // Each number found replaces the one before, so the last wins; "line " without a digit after
    // it changes nothing.
    for (size_t at = message.find(LINE); at != std::string::npos; at = message.find(LINE, at + 1)) {
        size_t digit = at + LINE.size();
        int value = 0;
        bool any = false;
        // Reading stops once the value has nine digits, so the largest result is 999999999 and the
        // int cannot overflow.
        for (; digit < message.size() && message[digit] >= '0' && message[digit] <= '9' && value < 100000000;
             ++digit) {
            value = value * 10 + (message[digit] - '0');
            any = true;
        }
        if (any) {
            line = value;
        }
    }
    return line;
}

// Escapes line breaks and tabs so that text quoted from a puzzle cannot split a finding over
// several lines. Other bytes pass unchanged, which keeps UTF-8 characters whole.
std::string Shown(std::string_view text) {
    std::string out;
    for (const char c : text) {
        out += c == '\n' ? "\\n" : c == '\r' ? "\\r" : c == '\t' ? "\\t" : std::string(1, c);
    }
    return out;
}

// Turns the parser's exception into an empty result, so a bad number becomes a finding and the
// check can go on.
std::optional<int> ParseNumber(const std::optional<std::string>& text) {
    try {
        return platform::ParseDecimalInt(text, "value");
    } catch (const platform::NumberFormatError&) {
        return std::nullopt;
    }
}

// Holds references to the tag map and the findings, which must outlive it. The file name and the
// puzzle prefix are working state: Check and CheckPuzzle set them before the steps that build
// messages from them.
class MagazineChecker {
public:
    MagazineChecker(std::map<std::string, std::string>& tagsSeen, std::vector<Finding>& findings)
        : m_tagsSeen(tagsSeen), m_findings(findings) {}

    CheckedFile Check(const MagazineText& magazine) {
        m_name = magazine.name;
        // Earlier files' findings are already in the shared vector; sorting, merging and counting
        // must touch only those from this index on.
        const size_t before = m_findings.size();
        std::vector<puzzle::aPuzzle> puzzles;
        const std::vector<PuzzleLines> lines = LinesOfPuzzles(magazine.text);
        try {
            puzzle::ReadPuzzles(magazine.text, puzzles);
        } catch (const std::exception& error) {
            // What the loader rejects ends the file for the game; the puzzles read before it still play.
            const int fallback = puzzles.size() < lines.size() ? lines[puzzles.size()].element : 1;
            Add(LastLineIn(error.what()).value_or(fallback),
                std::string("the game cannot load this: ") + error.what());
        }
        for (size_t i = 0; i < puzzles.size(); ++i) {
            CheckPuzzle(puzzles[i], i < lines.size() ? lines[i] : PuzzleLines{});
        }
        // Must come before CollapseRepeats, which keeps the first of equal messages and so the
        // lowest line. Being stable, it leaves findings on the same line in the order they were
        // made.
        std::stable_sort(m_findings.begin() + static_cast<std::ptrdiff_t>(before), m_findings.end(),
                         [](const Finding& a, const Finding& b) { return a.line < b.line; });
        CollapseRepeats(before);
        // Counted after merging, so a fault repeated many times counts as one finding.
        return {magazine.name, puzzles.size(), m_findings.size() - before};
    }

private:
    void Add(int line, std::string message) { m_findings.push_back({m_name, line, std::move(message)}); }

    // A fault repeated word for word (a clue given a million times) is reported once, on its
    // first line, with how many more there are.
    void CollapseRepeats(size_t from) {
        // Maps a message to its index in `kept`; `repeats` runs parallel to `kept`. Messages start
        // with the puzzle's tag, so equal faults in puzzles with different tags stay apart.
        std::map<std::string, size_t> first;
        std::vector<size_t> repeats;
        std::vector<Finding> kept;
        for (size_t i = from; i < m_findings.size(); ++i) {
            const auto [at, isNew] = first.emplace(m_findings[i].message, kept.size());
            if (isNew) {
                // Moving the finding away is fine here because the map has its own copy of the
                // message as key.
                kept.push_back(std::move(m_findings[i]));
                repeats.push_back(0);
            } else {
                ++repeats[at->second];
            }
        }
        for (size_t k = 0; k < kept.size(); ++k) {
            // A message that occurred 1,000,000 times has a repeat count of 999,999 and ends in ":
            // 999,999 more like it".
            if (repeats[k] > 0) {
                kept[k].message += ": " + Grouped(repeats[k]) + " more like it";
            }
        }
        m_findings.resize(from);
        std::move(kept.begin(), kept.end(), std::back_inserter(m_findings));
    }

    // 999999 as "999,999".
    static std::string Grouped(size_t count) {
        std::string digits = std::to_string(count);
        // Works from the right so that the positions still to come do not shift: 1234567 gets a
        // comma at 4, then at 1, giving 1,234,567. The index is signed because it drops below zero
        // at the end.
        for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
            digits.insert(static_cast<size_t>(at), ",");
        }
        return digits;
    }

    void CheckPuzzle(const puzzle::aPuzzle& record, const PuzzleLines& lines) {
        const int line = lines.element;
        // Set before the first finding of the puzzle, since the later steps start their messages
        // with it.
        m_puzzle = "puzzle " + Shown(record.tag.value_or("?")) + ": ";
        // A bad number does not end the checks; the tag, title and grid are still examined.
        if (!ParseNumber(record.number)) {
            Add(line,
                m_puzzle + "number \"" + Shown(record.number.value_or("")) + "\" is not a decimal integer");
        }
        CheckTag(record, line);
        if (!record.title) {
            Add(line, m_puzzle + "no <title>: its tile would have no caption");
        }
        // All three parts are needed: CheckGrid dereferences them without testing again.
        if (!record.puzzleSize || !record.puzzleData || !record.puzzleSolid) {
            Add(line, m_puzzle + "no <grid>: the board cannot be built");
            return;
        }
        CheckGrid(record, lines);
    }

    void CheckTag(const puzzle::aPuzzle& record, int line) {
        const std::string& tag = *record.tag;
        for (const std::string_view fixed : puzzle::FIXED_KEYS) {
            if (tag == fixed) {
                Add(line,
                    m_puzzle + "tag \"" + tag + "\" is a settings key of the game; its progress would clash");
            }
        }
        // The fixed keys above are compared as whole strings; this test covers a whole family of
        // tags by their prefix.
        if (puzzle::IsReservedKey(tag)) {
            std::string message = m_puzzle;
            message.append("tag \"").append(Shown(tag)).append("\" starts with \"");
            message.append(puzzle::RESERVED_PREFIX).append("\", which the game keeps for its own settings");
            Add(line, message);
        }
        const std::string where = m_name + ":" + std::to_string(line);
        // emplace keeps the first place a tag was seen, so a third use is also reported against
        // the first. The map is shared by the files of one run.
        const auto [seen, added] = m_tagsSeen.emplace(tag, where);
        if (!added) {
            Add(line, m_puzzle + "tag \"" + Shown(tag) + "\" is used already at " + seen->second +
                          "; the two puzzles would share saved letters and completion");
        }
    }

    void CheckGrid(const puzzle::aPuzzle& record, const PuzzleLines& lines) {
        const int gridLine = lines.grid != 0 ? lines.grid : lines.element;
        const std::optional<int> parsedSize = ParseNumber(record.puzzleSize);
        if (!parsedSize) {
            Add(gridLine,
                m_puzzle + "grid size \"" + Shown(*record.puzzleSize) + "\" is not a decimal integer");
            return;
        }
        const int n = *parsedSize;
        // Both bounds are tested before the size is squared or used as a divisor; past them the
        // board has 1 to 625 cells.
        if (n < 1) {
            Add(gridLine, m_puzzle + "grid size " + std::to_string(n) + " makes a board without cells");
            return;
        }
        if (n > LARGEST_BOARD) {
            Add(gridLine, m_puzzle + "grid size " + std::to_string(n) + " is larger than the game's largest board (" +
                              std::to_string(LARGEST_BOARD) + "×" + std::to_string(LARGEST_BOARD) +
                              "), which the game refuses to open");
            return;
        }
        const std::string& solidMark = *record.puzzleSolid;
        // Does not end the check: the cells below are single characters, so a longer or empty mark
        // equals none of them and the whole grid is treated as open.
        if (platform::CodePointCount(solidMark) != 1) {
            Add(gridLine, m_puzzle + "solid \"" + Shown(solidMark) +
                              "\" is not one character, so no cell would be solid");
        }
        std::vector<std::string> cells;
        const std::string& data = *record.puzzleData;
        // NextCodePoint moves `offset` forward itself, which is why the loop has no step. Cells
        // are counted in characters, not bytes.
        for (size_t offset = 0; offset < data.size();) {
            cells.emplace_back(platform::NextCodePoint(data, offset));
        }
        const size_t needed = static_cast<size_t>(n) * static_cast<size_t>(n);
        // Ends here because the steps below index a full square of cells. Size 13 needs 169.
        if (cells.size() < needed) {
            Add(gridLine, m_puzzle + "grid text has " + std::to_string(cells.size()) + " characters, size " +
                              std::to_string(n) + " needs " + std::to_string(needed));
            return;
        }
        // Extra characters are reported but do no harm to the rest: with 171 for size 13 the last
        // 2 are cut off and the check goes on.
        if (cells.size() > needed) {
            Add(gridLine, m_puzzle + "grid text has " + std::to_string(cells.size()) + " characters; the " +
                              std::to_string(cells.size() - needed) + " after the first " +
                              std::to_string(needed) + " are never read");
        }
        cells.resize(needed);
        std::vector<bool> solid;
        size_t untypable = 0;
        for (size_t i = 0; i < needed; ++i) {
            solid.push_back(cells[i] == solidMark);
            // A character outside ASCII takes more than one byte, so the size test already
            // excludes it.
            const bool letter = cells[i].size() == 1 && cells[i][0] >= 'A' && cells[i][0] <= 'Z';
            // The order of the conditions matters: the counter rises only for open cells without a
            // letter, and goes on rising after the limit is reached. With 8 such cells, 5 are
            // listed and the summary below says 3 more.
            if (!solid.back() && !letter && ++untypable <= MOST_CELL_FINDINGS) {
                Add(gridLine, m_puzzle + "cell " +
                                  puzzle::CellName(static_cast<int>(i) / n + 1, static_cast<int>(i) % n + 1) +
                                  " holds \"" + Shown(cells[i]) +
                                  "\", which the game's keyboard cannot type (A-Z)");
            }
        }
        if (untypable > MOST_CELL_FINDINGS) {
            Add(gridLine, m_puzzle + std::to_string(untypable - MOST_CELL_FINDINGS) +
                              " more cells the keyboard cannot type");
        }
        CheckClues(record, lines, cells, solid, n);
    }

    // Every numbered run of two or more letters needs a clue of its direction, and every clue a word.
    void CheckClues(const puzzle::aPuzzle& record, const PuzzleLines& lines,
                    const std::vector<std::string>& cells, const std::vector<bool>& solid, int n) {
        const puzzle::GridShape shape = ShapeOf(solid, n);
        const std::vector<int32_t> numbers = shape.CellNumbers();
        // The directions are handled apart because an across word and a down word can start in the
        // same cell and share its number.
        for (const bool across : {true, false}) {
            const std::vector<puzzle::clue>& clues = across ? record.acrossClues : record.downClues;
            const std::vector<int>& clueLines = across ? lines.across : lines.down;
            const char* direction = across ? "across" : "down";
            // The words of this direction by the number of their first cell.
            std::map<int, std::string> words;
            for (const puzzle::CellRun& run : shape.Words(across, 2)) {
                std::string answer;
                for (int32_t k = 0; k < run.length; ++k) {
                    answer += cells[static_cast<size_t>(run.At(k))];
                }
                // Keyed by the printed number of the first cell, the same number a clue carries,
                // so both lookups below are direct.
                words[numbers[static_cast<size_t>(run.first)]] = answer;
            }
            std::map<int, size_t> clued;
            for (size_t k = 0; k < clues.size(); ++k) {
                const puzzle::clue& clue = clues[k];
                // A clue without a known line is reported on the puzzle's own line.
                const int line = k < clueLines.size() ? clueLines[k] : lines.element;
                const std::optional<int> number = ParseNumber(clue.number);
                if (!number) {
                    Add(line, m_puzzle + direction + " clue number \"" + Shown(clue.number.value_or("")) +
                                  "\" is not a decimal integer; the board stops attaching clues there");
                    // Skipped before it is entered in `clued`, so the word it was meant for is
                    // also reported as having no clue, unless another clue has its number.
                    continue;
                }
                const std::string label = m_puzzle + direction + " clue " + std::to_string(*number);
                const auto word = words.find(*number);
                if (word == words.end()) {
                    // No early exit here: a clue without a word is still checked for duplicates
                    // and missing texts.
                    Add(line, label + " matches no " + direction + " word start");
                }
                if (!clued.emplace(*number, k).second) {
                    Add(line, label + " is given twice; the later one wins");
                }
                // The second member points to an optional text, so *text asks whether the clue
                // exists and **text is its wording.
                for (const auto& [part, text] :
                     {std::pair{"primary", &clue.primary}, std::pair{"alternate", &clue.alternate}}) {
                    if (!*text) {
                        // The answer can be compared only if the number belongs to a word;
                        // otherwise the iterator must not be dereferenced.
                        Add(line, label + " has no <" + part + ">");
                    } else if (word != words.end() && ClueNamesAnswer(**text, word->second)) {
                        Add(line, label + ": the answer " + Shown(word->second) + " appears in its own " +
                                      part + " clue");
                    }
                }
            }
            // The reverse check: words whose number no clue of this direction has claimed. There
            // is no clue line to point to, so the grid's line is used.
            for (const auto& [number, answer] : words) {
                if (clued.count(number) == 0) {
                    Add(lines.grid != 0 ? lines.grid : lines.element, m_puzzle + std::to_string(number) +
                                                                          " " + direction + " (" +
                                                                          Shown(answer) + ") has no clue");
                }
            }
        }
    }

    std::map<std::string, std::string>& m_tagsSeen;
    std::vector<Finding>& m_findings;
    std::string m_name;
    // The opening of each message about the current puzzle, ending in a colon and a blank.
    std::string m_puzzle;
};

} // namespace

CheckReport CheckMagazines(const std::vector<MagazineText>& magazines, const ClueBook* book) {
    CheckReport report;
    std::map<std::string, std::string> tagsSeen;
    // The checker writes straight into the report's findings, so the report must stay in place
    // while the checker is in use.
    MagazineChecker checker(tagsSeen, report.findings);
    for (const MagazineText& magazine : magazines) {
        report.files.push_back(checker.Check(magazine));
    }
    ContentRules rules;
    rules.book = book;
    // Runs once over the whole set, after the files have been checked one by one.
    AddContentFindings(magazines, rules, report);
    return report;
}

CheckReport CheckFiles(const std::vector<std::string>& paths, const ClueBook* book) {
    std::vector<MagazineText> magazines;
    // Kept aside because the report is only created by CheckMagazines further down.
    std::vector<Finding> unreadable;
    for (const std::string& path : paths) {
        // Only regular files of bounded size: a device or FIFO would be read forever or wait.
        std::string text;
        std::string why;
        if (!platform::ReadRegularFile(path, platform::MAX_TEXT_FILE_BYTES, text, why)) {
            // `why` completes the sentence after "it". One unreadable file does not stop the
            // others from being checked.
            unreadable.push_back({path, 1, "cannot open the file: it " + why});
            continue;
        }
        magazines.push_back({path, std::move(text)});
    }
    CheckReport report = CheckMagazines(magazines, book);
    for (Finding& finding : unreadable) {
        // Reads the file name before the next line moves the finding away. The file counts as 0
        // puzzles and 1 finding, and stands after the readable ones whatever its place in `paths`.
        report.files.push_back({finding.file, 0, 1});
        report.findings.push_back(std::move(finding));
    }
    return report;
}

} // namespace forge
