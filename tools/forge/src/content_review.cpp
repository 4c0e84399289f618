// The content rules over the words of every puzzle as the board builds them, and the report of counts.
#include "content_review.h"

#include "clue_rules.h"
#include "pattern.h"

#include "platform/numbers.h"
#include "platform/xml_document.h"
#include "puzzle/puzzle_records.h"
#include "puzzle/settings_keys.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <unordered_map>

namespace forge {

namespace {

// The lines of each puzzle element and of its clue entries, in the loader's order.
struct EntryLines {
    int element = 0;
    std::vector<int> across;
    std::vector<int> down;
};

// Parses the text separately from the game's loader just to learn line numbers. The result is
// joined to the loader's puzzles and clues by position alone, so elements and entries must be
// collected here in the order the loader keeps them, with none skipped. Text that does not parse
// gives an empty list.
std::vector<EntryLines> LinesOf(const std::string& text) {
    std::vector<EntryLines> all;
    try {
        const platform::XmlDocument document = platform::XmlDocument::Parse(text);
        for (const platform::XmlNode& element : document.ElementsByName("crossword_puzzle")) {
            EntryLines lines;
            lines.element = element.Line();
            for (const platform::XmlNode& child : element.Children()) {
                const std::string name = child.Name();
                if (name == "across" || name == "down") {
                    for (const platform::XmlNode& entry : child.Children()) {
                        (name == "across" ? lines.across : lines.down).push_back(entry.Line());
                    }
                }
            }
            all.push_back(std::move(lines));
        }
    } catch (const platform::XmlError&) {
        // Not XML: no puzzle to review; the checker says why.
    }
    return all;
}

// A root without the attribute and a text that is not XML both come out as Theme::None, which
// ContentReport takes as no theme to measure.
Theme ThemeOf(const std::string& text) {
    Theme theme = Theme::None;
    try {
        const platform::XmlDocument document = platform::XmlDocument::Parse(text);
        if (const std::optional<std::string> name = document.Root().Attribute("theme")) {
            ParseTheme(*name, theme);
        }
    } catch (const platform::XmlError&) {
        // Not XML: the checker says why.
    }
    return theme;
}

// Turns a number that cannot be parsed into an empty optional, so callers can test it without a
// try block. Compared with a slot number, as Review does, an empty optional is unequal to every
// int, so a clue with an unreadable number is attached to nothing.
std::optional<int> Number(const std::optional<std::string>& text) {
    try {
        return platform::ParseDecimalInt(text, "value");
    } catch (const platform::NumberFormatError&) {
        return std::nullopt;
    }
}

// Rebuilds one puzzle's grid and pairs its words with their clues, or returns nothing when the
// record cannot make a full grid. The puzzle is then left out of the review entirely, so the later
// rules can rely on a grid of exactly size × size cells holding only BLOCK and A to Z.
std::optional<ReviewedPuzzle> Review(const puzzle::aPuzzle& record, const EntryLines& lines) {
    const std::optional<int> size = Number(record.puzzleSize);
    // The upper bound keeps the cell count at 64 × 64 = 4096 or less, and the solid marker must be
    // exactly one character because the loop below compares each cell with its first one.
    if (!size || *size < 1 || *size > 64 || !record.puzzleData || !record.puzzleSolid ||
        record.puzzleSolid->size() != 1) {
        return std::nullopt;
    }
    const auto cells = static_cast<size_t>(*size) * static_cast<size_t>(*size);
    const std::string& data = *record.puzzleData;
    // Data that is too short is turned down before the loop indexes it. Longer data is accepted,
    // and what follows the first size × size characters is not read.
    if (data.size() < cells) {
        return std::nullopt;
    }
    ReviewedPuzzle puzzle;
    puzzle.tag = record.tag.value_or("");
    puzzle.difficulty = record.difficulty.value_or("");
    puzzle.size = *size;
    puzzle.line = lines.element;
    Pattern pattern{*size, ""};
    for (size_t i = 0; i < cells; ++i) {
        const char c = data[i];
        // The solid marker is tested before the letters, so if the marker is itself a capital, say
        // X, each X in the data becomes a block and not a letter.
        if (c == (*record.puzzleSolid)[0]) {
            pattern.cells += BLOCK;
        } else if (c >= 'A' && c <= 'Z') {
            pattern.cells += c;
        } else {
            return std::nullopt; // a cell the keyboard cannot type: the checker's finding
        }
    }
    puzzle.grid = pattern.cells;
    for (const Slot& slot : FindSlots(pattern)) {
        const bool across = slot.direction == Direction::Across;
        const std::vector<puzzle::clue>& clues = across ? record.acrossClues : record.downClues;
        const std::vector<int>& clueLines = across ? lines.across : lines.down;
        ReviewedWord word;
        word.across = across;
        word.number = slot.number;
        for (const int cell : slot.cells) {
            word.answer += pattern.cells[static_cast<size_t>(cell)];
        }
        // The board attaches the last clue of a number; without one the checker reports the word.
        bool clued = false;
        // The loop runs to the end without a break, so a later clue with the same number
        // overwrites an earlier one: with two entries for number 5, the word gets the texts and
        // line of the second. Slots with no matching clue are dropped below and do not count among
        // the puzzle's words.
        for (size_t k = 0; k < clues.size(); ++k) {
            if (Number(clues[k].number) == slot.number) {
                word.primary = clues[k].primary.value_or("");
                word.alternate = clues[k].alternate.value_or("");
                // The k-th clue takes the k-th entry line of its direction. If fewer lines than
                // clues were collected, the finding falls back to the line of the puzzle element.
                word.line = k < clueLines.size() ? clueLines[k] : lines.element;
                clued = true;
            }
        }
        if (clued) {
            puzzle.words.push_back(std::move(word));
        }
    }
    return puzzle;
}

std::string Times(int count) { return count == 1 ? "once" : std::to_string(count) + " times"; }

std::string Listed(const std::vector<std::string>& names) {
    std::string listed;
    for (const std::string& name : names) {
        listed += (listed.empty() ? "" : ", ") + name;
    }
    return listed;
}

std::string WordName(const ReviewedPuzzle& puzzle, const ReviewedWord& word) {
    return "puzzle " + puzzle.tag + ": " + std::to_string(word.number) + (word.across ? " across" : " down") + " (" +
           word.answer + ")";
}

// Whether the grid has a 3 × 3 block of solid cells; gives its top-left cell.
std::optional<std::string> SolidBlock(const ReviewedPuzzle& puzzle) {
    // Both loops stop where a 3 × 3 window still fits, so a grid smaller than 3 has no window to
    // test.
    const int n = puzzle.size;
    for (int r = 0; r + 3 <= n; ++r) {
        for (int c = 0; c + 3 <= n; ++c) {
            bool solid = true;
            for (int i = 0; i < 9 && solid; ++i) {
                // One index walks the nine cells row by row: i = 5 is row r + 1, column c + 2. The
                // loop ends at the first open cell.
                solid = puzzle.grid[static_cast<size_t>((r + i / 3) * n + c + i % 3)] == BLOCK;
            }
            if (solid) {
                return puzzle::CellName(r + 1, c + 1);
            }
        }
    }
    return std::nullopt;
}

// What a board shows of a grid: its letters, those in one word only, those in none, and its numbers.
struct GridCounts {
    int blocks = 0;
    int letters = 0;
    int uncrossed = 0;   // in a word of one direction only
    int isolated = 0;    // in no word at all
    std::string firstIsolated; // the cell's name
    int numbers = 0;
};

// Sorts every open cell by its neighbours: one beside it makes it part of an across run, one above
// or below part of a down run. Both means crossed, one means uncrossed, none means isolated. Words
// without a clue count too, since only the grid is looked at. Isolated letters are included in
// letters but not in uncrossed.
GridCounts CountGrid(const ReviewedPuzzle& puzzle) {
    GridCounts counts;
    const int n = puzzle.size;
    std::vector<bool> solid;
    for (const char cell : puzzle.grid) {
        solid.push_back(cell == BLOCK);
    }
    // Cells outside the grid count as closed, so edge letters need no special case. The bounds are
    // tested before the index is used, and that order must stay.
    auto open = [&](int r, int c) { return r >= 0 && c >= 0 && r < n && c < n && !solid[static_cast<size_t>(r * n + c)]; };
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            if (!open(r, c)) {
                ++counts.blocks;
                continue;
            }
            ++counts.letters;
            const bool across = open(r, c - 1) || open(r, c + 1);
            const bool down = open(r - 1, c) || open(r + 1, c);
            if (!across && !down) {
                // The increment returns the old count, so the name is stored for the first
                // isolated cell only, the topmost and then leftmost one in this scan.
                if (counts.isolated++ == 0) {
                    counts.firstIsolated = puzzle::CellName(r + 1, c + 1);
                }
            } else if (!across || !down) {
                ++counts.uncrossed;
            }
        }
    }
    // CellNumbers gives one entry per cell; those above 0 are the cells that carry a number. A
    // cell that starts both an across and a down word is therefore counted once here although it
    // may have two clues.
    for (const int number : CellNumbers(solid, n)) {
        counts.numbers += number > 0 ? 1 : 0;
    }
    return counts;
}

// The book's sense a printed clue pair is, or nullptr.
const BookSense* SenseOf(const ClueBook& book, const ReviewedWord& word) {
    const BookEntry* entry = book.Find(word.answer);
    if (entry == nullptr) {
        return nullptr;
    }
    // Both texts must equal the printed forms exactly, case included. A primary from one sense
    // with the alternate of another matches nothing, and ReviewWord refuses it as a pair the book
    // does not have.
    for (const BookSense& sense : entry->senses) {
        if (sense.PrintedPrimary() == word.primary && sense.PrintedAlternate() == word.alternate) {
            return &sense;
        }
    }
    return nullptr;
}

// Gives one decimal to shares between 0 and 10 and none to the others: 1 of 30 prints as 3.3%, 1
// of 4 as 25%, 0 as 0%. A whole of 0 also gives 0%, which avoids dividing by it when a magazine
// has no letters or answers.
std::string Percent(double part, double whole) {
    const double share = whole == 0 ? 0.0 : 100.0 * part / whole;
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(share < 10 && share > 0 ? 1 : 0);
    out << share << "%";
    return out.str();
}

// Holds references to the magazines and rules, which must outlive it, and gathers the findings of
// one run. Refusals walks the magazines in the given order, calling ReviewGrid for each puzzle and
// ReviewWord for each word, and checks repeats itself because these need the whole library. Add
// stamps each finding with m_file, so that has to be set before a magazine's puzzles are reviewed.
class Reviewer {
public:
    Reviewer(const std::vector<ReviewedMagazine>& magazines, const ContentRules& rules)
        : m_magazines(magazines), m_rules(rules) {}

    // Magazines and puzzles are taken in order, so of two clashing uses the later one is refused
    // and the earlier one is quoted in its message. The findings are moved out at the end, so a
    // Reviewer serves for a single call.
    std::vector<Finding> Refusals() {
        // Over the library: the magazines of each long answer, the primaries each answer was printed with,
        // the answer each primary stands for.
        std::map<std::string, std::set<std::string>> magazinesOf;
        std::map<std::string, std::map<std::string, std::string>> primariesOf; // answer: primary: where
        std::map<std::string, std::pair<std::string, std::string>> answerOfPrimary; // primary: answer, where
        for (const ReviewedMagazine& magazine : m_magazines) {
            m_file = magazine.file;
            std::map<std::string, std::vector<std::string>> usesHere; // answer: tags of its puzzles
            // The primaries each answer is printed with anywhere in the magazine: whether another pair was
            // left for a repeat does not hang on the order its puzzles were made in.
            std::map<std::string, std::set<std::string>> pairsHere;
            // This pass has to finish before the next loop starts. Suppose the book offers an
            // answer the pairs P and Q. If the magazine prints P, P and Q, the second P is
            // allowed, as Q is used as well; if it prints P and P alone, Q was left and the second
            // P is refused.
            for (const ReviewedPuzzle& puzzle : magazine.puzzles) {
                for (const ReviewedWord& word : puzzle.words) {
                    if (!word.primary.empty()) {
                        pairsHere[word.answer].insert(LowerText(word.primary));
                    }
                }
            }
            for (const ReviewedPuzzle& puzzle : magazine.puzzles) {
                ReviewGrid(puzzle);
                for (const ReviewedWord& word : puzzle.words) {
                    const std::string name = WordName(puzzle, word);
                    ReviewWord(puzzle, word);
                    // The tags are those of the answer's earlier uses in this magazine, as the
                    // current one is added only after the tests. The tests form one chain, so a
                    // word gets at most one finding from it: a repeat inside the same puzzle is
                    // named before the limits, and the tighter wording for long answers before the
                    // general one.
                    std::vector<std::string>& tags = usesHere[word.answer];
                    if (std::find(tags.begin(), tags.end(), puzzle.tag) != tags.end()) {
                        Add(word.line, name + ": the answer is in this puzzle already");
                    } else if (word.answer.size() >= LONG_ANSWER &&
                               tags.size() >= static_cast<size_t>(MOST_USES_OF_LONG_IN_MAGAZINE)) {
                        Add(word.line, name + ": an answer of " + std::to_string(LONG_ANSWER) +
                                           " letters or more comes at most " + Times(MOST_USES_OF_LONG_IN_MAGAZINE) +
                                           " in a magazine; it is in " + (tags.size() == 1 ? "puzzle " : "puzzles ") +
                                           Listed(tags) + " already");
                    } else if (tags.size() >= static_cast<size_t>(MOST_USES_OF_SHORT_IN_MAGAZINE)) {
                        Add(word.line, name + ": the answer's " + std::to_string(tags.size() + 1) +
                                           "th time in this magazine (at most " +
                                           std::to_string(MOST_USES_OF_SHORT_IN_MAGAZINE) + ")");
                    }
                    tags.push_back(puzzle.tag);
                    const std::set<std::string>& files = magazinesOf[word.answer];
                    // Tested before this magazine is added to the set below. The magazine is added
                    // even when the answer is refused, so further uses in the same magazine do not
                    // repeat the finding.
                    if (word.answer.size() >= LONG_ANSWER && files.count(magazine.file) == 0 &&
                        files.size() >= static_cast<size_t>(MOST_MAGAZINES_OF_LONG)) {
                        Add(word.line, name + ": the answer is in " + std::to_string(files.size()) +
                                           " other magazines already (" +
                                           Listed(std::vector<std::string>(files.begin(), files.end())) +
                                           "; at most " + std::to_string(MOST_MAGAZINES_OF_LONG) + " in all)");
                    }
                    magazinesOf[word.answer].insert(magazine.file);
                    if (word.primary.empty()) {
                        continue;
                    }
                    const std::string primary = LowerText(word.primary);
                    const std::string where = magazine.file + ":" + std::to_string(word.line);
                    // If the primary is already recorded for this answer, emplace changes nothing
                    // and returns the existing entry with fresh false, so earlier then points at
                    // the previous use. On a first use it points at the entry just made, and
                    // sameMagazine comes out true.
                    const auto [earlier, fresh] = primariesOf[word.answer].emplace(primary, where);
                    // A test for a leading file name. The colon belongs to it: without it, a use
                    // at "m10:5" would pass for one in a magazine named "m1".
                    const bool sameMagazine = earlier->second.rfind(magazine.file + ":", 0) == 0;
                    const int highestTier = puzzle.difficulty == "mudah" ? MOST_EASY_TIER : 3;
                    // Without a book the left side is true and FreshPairLeft, which dereferences
                    // the book, is not called. A pair repeated within a magazine is then refused,
                    // as nothing shows that the choice had run out.
                    const bool otherPairLeft =
                        !m_rules.book || FreshPairLeft(word.answer, pairsHere[word.answer], highestTier);
                    // Again in a later magazine; again in the same one only when the book has no other pair.
                    const bool againAllowed =
                        PAIRS_AGAIN_IN_ANOTHER_MAGAZINE && (!sameMagazine || (!fresh && !otherPairLeft));
                    if (againAllowed) {
                        // Moving the recorded place to this magazine matters for its next puzzle.
                        // If a pair first seen in magazine A returns in B, the entry now names B,
                        // so another use in B is judged as a repeat within B and not as one more
                        // loan from A.
                        earlier->second = where; // the magazine's own use is what its later puzzles meet
                    } else if (!fresh) {
                        Add(word.line, name + ": the answer comes back with the clue pair it had at " + earlier->second +
                                           " (each time a pair not used for it before, where the book has one)");
                    }
                    // The first answer printed with a primary keeps it for the whole library,
                    // since emplace does not replace an entry. The same answer may use it again
                    // here; a different answer is refused at each use.
                    const auto [other, added] = answerOfPrimary.emplace(primary, std::pair{word.answer, where});
                    if (!added && other->second.first != word.answer) {
                        Add(word.line, name + ": the primary clue \"" + word.primary + "\" stands for " +
                                           other->second.first + " already, at " + other->second.second);
                    }
                }
            }
        }
        // Orders findings by the magazines' given order, not by file name, and then by line. The
        // sort is stable, so several findings on one line stay in the order the rules produced
        // them.
        std::stable_sort(m_findings.begin(), m_findings.end(), [&](const Finding& a, const Finding& b) {
            return FileIndex(a.file) != FileIndex(b.file) ? FileIndex(a.file) < FileIndex(b.file) : a.line < b.line;
        });
        return std::move(m_findings);
    }

private:
    // Whether the book has a clue pair for the answer, of a tier the puzzle allows, whose primary is not
    // among `printed`.
    bool FreshPairLeft(const std::string& answer, const std::set<std::string>& printed, int highestTier) const {
        // An answer the book does not know has no pair left, so its repeats are not refused for
        // that reason; ReviewWord already reports that the book lacks it.
        const BookEntry* entry = m_rules.book->Find(answer);
        if (entry == nullptr) {
            return false;
        }
        return std::any_of(entry->senses.begin(), entry->senses.end(), [&](const BookSense& sense) {
            // Both sides are lower case: the printed set was filled through LowerText. Only
            // primaries are compared, so a sense that differs from a printed one just in its
            // alternate is not a fresh pair.
            return sense.tier <= highestTier && printed.count(LowerText(sense.PrintedPrimary())) == 0;
        });
    }

    size_t FileIndex(const std::string& file) const {
        for (size_t i = 0; i < m_magazines.size(); ++i) {
            if (m_magazines[i].file == file) {
                return i;
            }
        }
        return m_magazines.size();
    }

    void Add(int line, std::string message) { m_findings.push_back({m_file, line, std::move(message)}); }

    void ReviewGrid(const ReviewedPuzzle& puzzle) {
        // The grid rules are for boards of the collections' sizes; small boards are test pieces.
        if (puzzle.size < MIN_PATTERN_SIZE || puzzle.words.empty()) {
            return;
        }
        const std::string name = "puzzle " + puzzle.tag + ": ";
        if (const std::optional<std::string> cell = SolidBlock(puzzle)) {
            Add(puzzle.line, name + "a 3x3 block of solid cells from " + *cell);
        }
        const GridCounts counts = CountGrid(puzzle);
        if (counts.isolated > 0) {
            Add(puzzle.line, name + std::to_string(counts.isolated) + " letters in no word at all, the first at " +
                                 counts.firstIsolated);
        }
        // The limit itself is allowed: of 100 letters, 5 may be uncrossed and the 6th brings the
        // refusal. The message spells out 5% as text, so it must be changed together with the
        // constant, as must the 1.1 in the message below.
        if (counts.uncrossed > MOST_UNCROSSED_LETTERS * counts.letters) {
            Add(puzzle.line, name + std::to_string(counts.uncrossed) + " of its " + std::to_string(counts.letters) +
                                 " letters are in one word only (at most 5%)");
        }
        // Measured against the clued words only, so a slot without a clue raises the ratio. With
        // 20 clues, 22 numbers pass and 23 are refused.
        if (counts.numbers > MOST_NUMBERS_PER_CLUE * static_cast<double>(puzzle.words.size())) {
            Add(puzzle.line, name + "the board numbers " + std::to_string(counts.numbers) + " cells for " +
                                 std::to_string(puzzle.words.size()) + " clues (at most 1.1 numbers a clue)");
        }
    }

    void ReviewWord(const ReviewedPuzzle& puzzle, const ReviewedWord& word) {
        const std::string name = WordName(puzzle, word);
        if (m_rules.blocked != nullptr) {
            if (const std::optional<std::string> blocked = m_rules.blocked->BlockedIn(word.answer)) {
                Add(word.line, name + ": the answer is a blocked word (\"" + *blocked + "\")");
            }
        }
        // The pairs hold pointers to the word's own strings, so both clue texts go through the
        // same checks without being copied.
        for (const auto& [part, text] : {std::pair{"primary", &word.primary}, std::pair{"alternate", &word.alternate}}) {
            if (m_rules.blocked != nullptr) {
                if (const std::optional<std::string> blocked = m_rules.blocked->BlockedIn(*text)) {
                    Add(word.line, name + ": the " + part + " clue shows the blocked word \"" + *blocked + "\"");
                }
            }
            if (ClueNamesAnswer(*text, word.answer)) {
                // A clue that contains the answer as a word would also fail WordGivesAway and be
                // reported twice. The skip covers just that test and this text: the blocked words
                // were looked up before it, and the other clue is still examined.
                continue; // the checker says so already
            }
            for (const std::string& clueWord : WordsOf(*text)) {
                if (WordGivesAway(clueWord, word.answer)) {
                    Add(word.line, name + ": the " + part + " clue word \"" + clueWord +
                                       "\" gives the answer away (too close to it, or of its stem)");
                    // One finding per clue text is enough; further words of the same text are not
                    // tested.
                    break;
                }
            }
        }
        if (m_rules.book == nullptr) {
            return;
        }
        const BookSense* sense = SenseOf(*m_rules.book, word);
        // The tier is known only through a matching sense, so an unmatched pair is reported as
        // such and its tier is not judged. Find is called again to tell a wrong pair from an
        // answer the book lacks.
        if (sense == nullptr) {
            Add(word.line, name + (m_rules.book->Find(word.answer) ? ": the clue pair is none of the clue book's for it"
                                                                    : ": the answer is not in the clue book"));
        } else if (puzzle.difficulty == "mudah" && sense->tier > MOST_EASY_TIER) {
            Add(word.line, name + ": an easy (mudah) puzzle's answer clued by a tier " + std::to_string(sense->tier) +
                               " entry (" + sense->file + ":" + std::to_string(sense->line) + "; tiers 1 and 2 only)");
        }
    }

    const std::vector<ReviewedMagazine>& m_magazines;
    const ContentRules& m_rules;
    std::string m_file;
    std::vector<Finding> m_findings;
};

} // namespace

std::vector<ReviewedMagazine> ReadForReview(const std::vector<MagazineText>& magazines) {
    std::vector<ReviewedMagazine> reviewed;
    for (const MagazineText& magazine : magazines) {
        // The reference into the vector holds until the next emplace_back, which comes only with
        // the next magazine. The entry is made before anything is read, so a magazine that fails
        // to load still appears, with no puzzles.
        ReviewedMagazine& out = reviewed.emplace_back();
        out.file = magazine.name;
        out.theme = ThemeOf(magazine.text);
        std::vector<puzzle::aPuzzle> puzzles;
        try {
            // The vector is declared outside the try block and filled by reference, so puzzles
            // added before an exception are kept and reviewed.
            puzzle::ReadPuzzles(magazine.text, puzzles);
        } catch (const std::exception&) {
            // The puzzles read before the failure still play; the checker reports the failure.
        }
        const std::vector<EntryLines> lines = LinesOf(magazine.text);
        for (size_t i = 0; i < puzzles.size(); ++i) {
            // Puzzles and elements are matched by index before any puzzle is dropped; matching
            // after Review had left some out would shift the lines of all that follow.
            if (std::optional<ReviewedPuzzle> puzzle = Review(puzzles[i], i < lines.size() ? lines[i] : EntryLines{})) {
                out.puzzles.push_back(std::move(*puzzle));
            }
        }
    }
    return reviewed;
}

// Lists an answer once per use, repeats included, in puzzle and word order; ContentReport relies
// on its sets to reduce them to different answers.
std::vector<UsedAnswer> AnswersOf(const ReviewedMagazine& magazine) {
    std::vector<UsedAnswer> answers;
    for (const ReviewedPuzzle& puzzle : magazine.puzzles) {
        for (const ReviewedWord& word : puzzle.words) {
            answers.push_back({word.answer, word.primary});
        }
    }
    return answers;
}

std::vector<Finding> ContentRefusals(const std::vector<ReviewedMagazine>& magazines, const ContentRules& rules) {
    return Reviewer(magazines, rules).Refusals();
}

std::string ContentReport(const std::vector<ReviewedMagazine>& magazines, const ContentRules& rules) {
    // Filled for all magazines before the first one is printed, because each magazine's repeats
    // line also counts answers that appear in later magazines.
    std::map<std::string, std::set<std::string>> magazinesOf; // answer: the files it is in
    for (const ReviewedMagazine& magazine : magazines) {
        for (const UsedAnswer& used : AnswersOf(magazine)) {
            magazinesOf[used.answer].insert(magazine.file);
        }
    }
    std::ostringstream out;
    size_t libraryAnswers = 0;
    for (const ReviewedMagazine& magazine : magazines) {
        std::map<size_t, size_t> byLength;
        std::map<int, size_t> byTier; // 0: not in the book
        std::map<std::string, size_t> byKind;
        std::map<std::string, size_t> usesHere;
        size_t answers = 0;
        size_t themed = 0;
        int letters = 0;
        int uncrossed = 0;
        int isolated = 0;
        double mostUncrossed = 0;
        double mostNumbersPerClue = 0;
        size_t fullyCrossed = 0;
        // The lowest share starts at its highest possible value and the highest at 0, so the first
        // puzzle replaces both.
        double fewestBlocks = 1;
        double mostBlocks = 0;
        for (const ReviewedPuzzle& puzzle : magazine.puzzles) {
            const GridCounts counts = CountGrid(puzzle);
            letters += counts.letters;
            uncrossed += counts.uncrossed;
            isolated += counts.isolated;
            // The comparison adds 1 for a puzzle with neither uncrossed nor isolated letters, and
            // 0 otherwise.
            fullyCrossed += counts.uncrossed == 0 && counts.isolated == 0;
            const double cells = static_cast<double>(puzzle.size * puzzle.size);
            fewestBlocks = std::min(fewestBlocks, counts.blocks / cells);
            mostBlocks = std::max(mostBlocks, counts.blocks / cells);
            mostUncrossed = std::max(mostUncrossed, counts.letters ? static_cast<double>(counts.uncrossed) / counts.letters : 0);
            if (!puzzle.words.empty()) {
                mostNumbersPerClue = std::max(mostNumbersPerClue, static_cast<double>(counts.numbers) / puzzle.words.size());
            }
            for (const ReviewedWord& word : puzzle.words) {
                ++answers;
                ++byLength[word.answer.size()];
                ++usesHere[word.answer];
                if (rules.book != nullptr) {
                    const BookSense* sense = SenseOf(*rules.book, word);
                    // Tier 0 gathers the words whose clue pair matches no sense, whether the
                    // answer or just the pair is missing from the book; it is printed as "none"
                    // below.
                    ++byTier[sense ? sense->tier : 0];
                    ++byKind[sense ? KindName(sense->kind) : "not in the book"];
                    // Both themes must be set and equal; without the test for None, a magazine
                    // without a theme would count every entry without one as themed.
                    themed += sense != nullptr && magazine.theme != Theme::None && sense->theme == magazine.theme;
                }
            }
        }
        libraryAnswers += answers;
        out << magazine.file << ": " << magazine.puzzles.size() << " puzzles, " << answers << " answers, "
            << usesHere.size() << " different\n";
        out << "  by length:";
        for (const auto& [length, count] : byLength) {
            out << " " << length << ":" << count;
        }
        out << "\n";
        if (rules.book != nullptr) {
            out << "  by tier:";
            for (const auto& [tier, count] : byTier) {
                out << " " << (tier == 0 ? std::string("none") : std::to_string(tier)) << ":" << count;
            }
            out << "\n  by kind:";
            for (const auto& [kind, count] : byKind) {
                out << " " << kind << ":" << count;
            }
            out << "\n";
            if (magazine.theme != Theme::None) {
                out << "  theme " << ThemeName(magazine.theme) << ": " << themed << " answers clued by the region's entries ("
                    << Percent(static_cast<double>(themed), static_cast<double>(answers)) << ")"
                    << (static_cast<double>(themed) < THEME_SHARE * static_cast<double>(answers) ? ", below the quarter wanted" : "")
                    << "\n";
            }
        }
        // The numbers per clue are cut, not rounded, to four characters: 17 numbers for 16 clues
        // is 1.0625, written as 1.062500 and shown as 1.06.
        out << "  grids: blocks " << Percent(fewestBlocks, 1) << " to " << Percent(mostBlocks, 1) << " of the cells; "
            << fullyCrossed << " of " << magazine.puzzles.size() << " with every letter crossed; " << uncrossed
            << " letters in one word only (" << Percent(uncrossed, letters) << ", at most "
            << Percent(mostUncrossed, 1) << " in a puzzle), " << isolated << " in none; at most "
            << std::to_string(mostNumbersPerClue).substr(0, 4) << " numbers a clue\n";
        size_t repeatedHere = 0;
        size_t sharedWithOthers = 0;
        for (const auto& [answer, uses] : usesHere) {
            repeatedHere += uses > 1 ? 1 : 0;
            // The set includes this magazine itself, so a size above 1 means at least one other
            // file has the answer.
            sharedWithOthers += magazinesOf[answer].size() > 1 ? 1 : 0;
        }
        out << "  repeats: " << repeatedHere << " answers more than once in this magazine, " << sharedWithOthers
            << " also in other magazines\n";
    }
    // The first figure counts every use of an answer, the second each answer once, however many
    // magazines share it.
    out << "library: " << libraryAnswers << " answers, " << magazinesOf.size() << " different\n";
    const std::vector<Finding> refusals = ContentRefusals(magazines, rules);
    for (const Finding& finding : refusals) {
        out << finding.file << ":" << finding.line << ": " << finding.message << "\n";
    }
    out << refusals.size() << (refusals.size() == 1 ? " refusal\n" : " refusals\n");
    return out.str();
}

// Rebuilds the report's list file by file, so each file's existing findings come first and its
// content refusals after them, and raises that file's count for each one added. The magazines must
// carry the same names as the report's files, since the two are matched by name. With no refusals
// the report is left untouched.
void AddContentFindings(const std::vector<MagazineText>& magazines, const ContentRules& rules, CheckReport& report) {
    std::vector<Finding> refusals = ContentRefusals(ReadForReview(magazines), rules);
    if (refusals.empty()) {
        return;
    }
    std::vector<Finding> merged;
    std::set<std::string> done;
    for (CheckedFile& file : report.files) {
        // A name listed twice in the report is handled at its first entry only; otherwise its
        // findings would be copied into the merged list a second time.
        if (!done.insert(file.name).second) {
            continue;
        }
        for (const Finding& finding : report.findings) {
            if (finding.file == file.name) {
                merged.push_back(finding);
            }
        }
        for (const Finding& refusal : refusals) {
            if (refusal.file == file.name) {
                merged.push_back(refusal);
                ++file.findings;
            }
        }
    }
    // The old list is replaced, not extended, and merged was built from the names in report.files
    // alone, so every finding has to name one of those files to be carried over.
    report.findings = std::move(merged);
}

} // namespace forge
