// The content rules over the words of every puzzle as the board builds them, and the report of counts.
#include "content_review.h"

#include "clue_rules.h"
#include "lexicon.h"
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

namespace forge {

namespace {

// The lines of each puzzle element and of its clue entries, in the loader's order.
struct EntryLines {
    int element = 0;
    std::vector<int> across;
    std::vector<int> down;
};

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

std::optional<int> Number(const std::optional<std::string>& text) {
    try {
        return platform::ParseDecimalInt(text, "value");
    } catch (const platform::NumberFormatError&) {
        return std::nullopt;
    }
}

std::optional<ReviewedPuzzle> Review(const puzzle::aPuzzle& record, const EntryLines& lines) {
    const std::optional<int> size = Number(record.puzzleSize);
    if (!size || *size < 1 || *size > 64 || !record.puzzleData || !record.puzzleSolid ||
        record.puzzleSolid->size() != 1) {
        return std::nullopt;
    }
    const auto cells = static_cast<size_t>(*size) * static_cast<size_t>(*size);
    const std::string& data = *record.puzzleData;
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
        for (size_t k = 0; k < clues.size(); ++k) {
            if (Number(clues[k].number) == slot.number) {
                word.primary = clues[k].primary.value_or("");
                word.alternate = clues[k].alternate.value_or("");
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

std::string WordName(const ReviewedPuzzle& puzzle, const ReviewedWord& word) {
    return "puzzle " + puzzle.tag + ": " + std::to_string(word.number) + (word.across ? " across" : " down") +
           " (" + word.answer + ")";
}

// Whether the grid has a 3 × 3 block of solid cells; gives its top-left cell.
std::optional<std::string> SolidBlock(const ReviewedPuzzle& puzzle) {
    const int n = puzzle.size;
    for (int r = 0; r + 3 <= n; ++r) {
        for (int c = 0; c + 3 <= n; ++c) {
            bool solid = true;
            for (int i = 0; i < 9 && solid; ++i) {
                solid = puzzle.grid[static_cast<size_t>((r + i / 3) * n + c + i % 3)] == BLOCK;
            }
            if (solid) {
                return puzzle::CellName(r + 1, c + 1);
            }
        }
    }
    return std::nullopt;
}

class Reviewer {
public:
    Reviewer(const std::vector<ReviewedMagazine>& magazines, const ContentRules& rules)
        : m_magazines(magazines), m_rules(rules) {}

    std::vector<Finding> Refusals() {
        std::map<std::string, int> collectionUses;
        for (const ReviewedMagazine& magazine : m_magazines) {
            m_file = magazine.file;
            std::map<std::string, std::string> usedIn;           // answer: tag of its first puzzle
            std::map<std::string, std::string> primaryStandsFor; // lower-case primary clue: answer
            for (const ReviewedPuzzle& puzzle : magazine.puzzles) {
                ReviewGrid(puzzle);
                for (const ReviewedWord& word : puzzle.words) {
                    ReviewWord(puzzle, word);
                    const std::string name = WordName(puzzle, word);
                    const auto [first, fresh] = usedIn.emplace(word.answer, puzzle.tag);
                    if (!fresh) {
                        Add(word.line, name + ": the answer is used already in this magazine, in puzzle " +
                                           first->second);
                    } else if (++collectionUses[word.answer] == MOST_USES_IN_COLLECTION + 1) {
                        Add(word.line, name + ": the answer's " +
                                           std::to_string(MOST_USES_IN_COLLECTION + 1) +
                                           "th magazine in the collection (at most " +
                                           std::to_string(MOST_USES_IN_COLLECTION) + ")");
                    }
                    if (!word.primary.empty()) {
                        const auto [other, added] =
                            primaryStandsFor.emplace(LowerText(word.primary), word.answer);
                        if (!added && other->second != word.answer) {
                            Add(word.line, name + ": the primary clue \"" + word.primary + "\" stands for " +
                                               other->second + " already in this magazine");
                        }
                    }
                }
            }
        }
        std::stable_sort(m_findings.begin(), m_findings.end(), [&](const Finding& a, const Finding& b) {
            return FileIndex(a.file) != FileIndex(b.file) ? FileIndex(a.file) < FileIndex(b.file)
                                                          : a.line < b.line;
        });
        return std::move(m_findings);
    }

private:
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
        // The shape rules are for boards of the collections' sizes; small boards are test pieces.
        if (puzzle.size < MIN_PATTERN_SIZE || puzzle.words.empty()) {
            return;
        }
        const auto shortWords =
            std::count_if(puzzle.words.begin(), puzzle.words.end(),
                          [](const ReviewedWord& word) { return word.answer.size() == 3; });
        if (static_cast<double>(shortWords) > MOST_SHORT_SHARE * static_cast<double>(puzzle.words.size())) {
            Add(puzzle.line, "puzzle " + puzzle.tag + ": " + std::to_string(shortWords) + " of its " +
                                 std::to_string(puzzle.words.size()) +
                                 " answers have three letters (at most a quarter)");
        }
        if (const std::optional<std::string> cell = SolidBlock(puzzle)) {
            Add(puzzle.line, "puzzle " + puzzle.tag + ": a 3x3 block of solid cells from " + *cell);
        }
    }

    void ReviewWord(const ReviewedPuzzle& puzzle, const ReviewedWord& word) {
        const std::string name = WordName(puzzle, word);
        if (m_rules.blocked != nullptr) {
            if (const std::optional<std::string> blocked = m_rules.blocked->BlockedIn(word.answer)) {
                Add(word.line, name + ": the answer is a blocked word (\"" + *blocked + "\")");
            }
        }
        for (const auto& [part, text] :
             {std::pair{"primary", &word.primary}, std::pair{"alternate", &word.alternate}}) {
            if (m_rules.blocked != nullptr) {
                if (const std::optional<std::string> blocked = m_rules.blocked->BlockedIn(*text)) {
                    Add(word.line,
                        name + ": the " + part + " clue shows the blocked word \"" + *blocked + "\"");
                }
            }
            if (ClueNamesAnswer(*text, word.answer)) {
                continue; // the checker says so already
            }
            for (const std::string& clueWord : WordsOf(*text)) {
                if (WordGivesAway(clueWord, word.answer)) {
                    Add(word.line, name + ": the " + part + " clue word \"" + clueWord +
                                       "\" gives the answer away (too close to it, or of its stem)");
                    break;
                }
            }
        }
        if (m_rules.commonness != nullptr && m_rules.commonness->Known()) {
            const CommonnessBand band = m_rules.commonness->BandOf(word.answer);
            if (band == CommonnessBand::Neither) {
                Add(word.line, name + ": the answer is in neither commonness word list");
            } else if (puzzle.difficulty == "mudah" && band != CommonnessBand::Both) {
                Add(word.line,
                    name + ": an easy (mudah) puzzle's answer must be in both commonness word lists");
            }
        }
    }

    const std::vector<ReviewedMagazine>& m_magazines;
    const ContentRules& m_rules;
    std::string m_file;
    std::vector<Finding> m_findings;
};

std::string Percent(size_t part, size_t whole) {
    const double share = whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(0);
    out << share << "%";
    return out.str();
}

} // namespace

std::vector<ReviewedMagazine> ReadForReview(const std::vector<MagazineText>& magazines) {
    std::vector<ReviewedMagazine> reviewed;
    for (const MagazineText& magazine : magazines) {
        ReviewedMagazine& out = reviewed.emplace_back();
        out.file = magazine.name;
        std::vector<puzzle::aPuzzle> puzzles;
        try {
            puzzle::ReadPuzzles(magazine.text, puzzles);
        } catch (const std::exception&) {
            // The puzzles read before the failure still play; the checker reports the failure.
        }
        const std::vector<EntryLines> lines = LinesOf(magazine.text);
        for (size_t i = 0; i < puzzles.size(); ++i) {
            if (std::optional<ReviewedPuzzle> puzzle =
                    Review(puzzles[i], i < lines.size() ? lines[i] : EntryLines{})) {
                out.puzzles.push_back(std::move(*puzzle));
            }
        }
    }
    return reviewed;
}

std::vector<Finding> ContentRefusals(const std::vector<ReviewedMagazine>& magazines,
                                     const ContentRules& rules) {
    return Reviewer(magazines, rules).Refusals();
}

std::string ContentReport(const std::vector<ReviewedMagazine>& magazines, const ContentRules& rules) {
    std::map<std::string, std::set<std::string>> magazinesOf; // answer: the files it is in
    for (const ReviewedMagazine& magazine : magazines) {
        for (const ReviewedPuzzle& puzzle : magazine.puzzles) {
            for (const ReviewedWord& word : puzzle.words) {
                magazinesOf[word.answer].insert(magazine.file);
            }
        }
    }
    std::ostringstream out;
    for (const ReviewedMagazine& magazine : magazines) {
        std::map<size_t, size_t> byLength;
        std::map<CommonnessBand, size_t> byBand;
        std::map<std::string, std::set<std::string>> answersOfPrimary;
        std::map<std::string, size_t> usesInMagazine;
        size_t answers = 0;
        for (const ReviewedPuzzle& puzzle : magazine.puzzles) {
            for (const ReviewedWord& word : puzzle.words) {
                ++answers;
                ++byLength[word.answer.size()];
                ++usesInMagazine[word.answer];
                if (rules.commonness != nullptr && rules.commonness->Known()) {
                    ++byBand[rules.commonness->BandOf(word.answer)];
                }
                if (!word.primary.empty()) {
                    answersOfPrimary[LowerText(word.primary)].insert(word.answer);
                }
            }
        }
        out << magazine.file << ": " << magazine.puzzles.size() << " puzzles, " << answers << " answers, "
            << usesInMagazine.size() << " different\n";
        out << "  by length:";
        for (const auto& [length, count] : byLength) {
            out << " " << length << ":" << count;
        }
        out << " (three letters: " << Percent(byLength[3], answers) << ")\n";
        if (rules.commonness != nullptr && rules.commonness->Known()) {
            out << "  by commonness:";
            for (const CommonnessBand band :
                 {CommonnessBand::Both, CommonnessBand::One, CommonnessBand::Neither}) {
                out << " " << BandName(band) << ":" << byBand[band] << " (" << Percent(byBand[band], answers)
                    << ")";
            }
            out << "\n";
        } else {
            out << "  by commonness: not known (give --corpus-words and --glossary-words)\n";
        }
        size_t repeatedHere = 0;
        size_t sharedWithOthers = 0;
        for (const auto& [answer, uses] : usesInMagazine) {
            repeatedHere += uses > 1 ? 1 : 0;
            sharedWithOthers += magazinesOf[answer].size() > 1 ? 1 : 0;
        }
        size_t sharedPrimaries = 0;
        for (const auto& [primary, answersOf] : answersOfPrimary) {
            sharedPrimaries += answersOf.size() > 1 ? 1 : 0;
        }
        out << "  repeats: " << repeatedHere << " answers more than once in this magazine, "
            << sharedWithOthers << " also in other magazines; " << sharedPrimaries
            << " primary clues stand for several answers\n";
    }
    size_t overLimit = 0;
    for (const auto& [answer, files] : magazinesOf) {
        overLimit += files.size() > static_cast<size_t>(MOST_USES_IN_COLLECTION) ? 1 : 0;
    }
    out << "collection: " << magazinesOf.size() << " different answers, " << overLimit << " in more than "
        << MOST_USES_IN_COLLECTION << " magazines\n";
    const std::vector<Finding> refusals = ContentRefusals(magazines, rules);
    for (const Finding& finding : refusals) {
        out << finding.file << ":" << finding.line << ": " << finding.message << "\n";
    }
    out << refusals.size() << (refusals.size() == 1 ? " refusal\n" : " refusals\n");
    return out.str();
}

void AddContentFindings(const std::vector<MagazineText>& magazines, CheckReport& report) {
    std::vector<Finding> refusals = ContentRefusals(ReadForReview(magazines), ContentRules{});
    if (refusals.empty()) {
        return;
    }
    std::vector<Finding> merged;
    std::set<std::string> done;
    for (CheckedFile& file : report.files) {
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
    report.findings = std::move(merged);
}

} // namespace forge
