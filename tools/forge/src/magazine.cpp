// Building a magazine: one seeded pattern and fill per puzzle, the clues, the XML, and a safe file write.
#include "magazine.h"

#include "content_review.h"

#include "platform/xml_document.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <unordered_set>

#include <unistd.h>

namespace forge {

namespace {

// Search steps one pattern gets before the next pattern is tried: a count, so that every machine makes
// the same magazine from the same seed.
constexpr uint64_t STEPS_PER_PATTERN = 60000;
// Patterns a puzzle tries for its share of theme answers before it takes what it has.
constexpr int THEME_PATTERNS = 40;
// Answers of this many letters or fewer come only from words in both commonness lists.
constexpr size_t SHORT_ANSWER = 4;

uint64_t Mix(uint64_t seed, uint64_t a, uint64_t b) {
    Random random(seed * 0x9E3779B97F4A7C15ULL + a * 0xC2B2AE3D27D4EB4FULL + b);
    return random.Next();
}

std::string Escaped(const std::string& text) {
    return platform::EscapeXml(text);
}

std::string TwoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

void WriteClues(std::string& xml, const char* list, const std::vector<PuzzleClue>& clues) {
    xml += "    <" + std::string(list) + ">\n";
    for (const PuzzleClue& clue : clues) {
        xml += "      <clue number=\"" + std::to_string(clue.number) + "\"><primary>" +
               Escaped(clue.primary) + "</primary><alternate>" + Escaped(clue.alternate) +
               "</alternate></clue>\n";
    }
    xml += "    </" + std::string(list) + ">\n";
}

} // namespace

PatternShape ShapeForSize(int size) {
    PatternShape shape;
    shape.size = size;
    shape.minLength = 3;
    // Longer words in the bigger (harder) grids: up to 13 letters in 15 x 15. Few three-letter words
    // need long runs and room for blocks.
    shape.maxLength = size <= 10 ? size - 1 : size - 2;
    shape.minBlockShare = size <= 10 ? 0.10 : 0.14;
    shape.maxBlockShare = size <= 10 ? 0.30 : 0.28;
    shape.maxShortShare = MOST_SHORT_SHARE;
    return shape;
}

PatternShape LatticeShapeForSize(int size) {
    PatternShape shape = ShapeForSize(size);
    shape.lattice = true;
    shape.maxLength = size - 2;
    shape.maxUncheckedShare = 0.75;
    return shape;
}

std::unordered_set<std::string> UsedUp(const std::vector<std::string>& magazineTexts, int most) {
    std::vector<MagazineText> texts;
    for (const std::string& text : magazineTexts) {
        texts.push_back({"earlier", text});
    }
    std::unordered_map<std::string, int> uses;
    for (const ReviewedMagazine& magazine : ReadForReview(texts)) {
        std::unordered_set<std::string> here;
        for (const ReviewedPuzzle& puzzle : magazine.puzzles) {
            for (const ReviewedWord& word : puzzle.words) {
                here.insert(word.answer);
            }
        }
        for (const std::string& answer : here) {
            ++uses[answer];
        }
    }
    std::unordered_set<std::string> usedUp;
    for (const auto& [answer, count] : uses) {
        if (count >= most) {
            usedUp.insert(answer);
        }
    }
    return usedUp;
}

std::string DifficultyForSize(int size) {
    return size <= 10 ? "mudah" : size <= 12 ? "sedang" : "sulit";
}

int SizeOfPuzzle(const MagazinePlan& plan, int index) {
    if (plan.pattern) {
        return plan.pattern->size;
    }
    const int span = plan.maxSize - plan.minSize + 1;
    const int size = plan.minSize + (plan.count <= 1 ? 0 : index * span / plan.count);
    if (plan.lattice && size % 2 == 0) {
        // A lattice has odd sizes only.
        return size + 1 <= plan.maxSize ? size + 1 : size - 1;
    }
    return size;
}

ForgedPuzzle MakePuzzle(const FillResult& fill, const Lexicon& lexicon, int number, std::string tag,
                        std::string title, std::unordered_map<std::string, std::string>* primaries) {
    std::unordered_map<std::string, std::string> ownPrimaries;
    if (primaries == nullptr) {
        primaries = &ownPrimaries;
    }
    std::unordered_map<std::string, std::string> taken = *primaries; // committed once the puzzle is whole
    ForgedPuzzle puzzle;
    puzzle.number = number;
    puzzle.size = fill.grid.size;
    puzzle.difficulty = DifficultyForSize(puzzle.size);
    puzzle.tag = std::move(tag);
    puzzle.title = std::move(title);
    puzzle.grid = fill.grid.cells;
    for (size_t s = 0; s < fill.slots.size(); ++s) {
        const std::string& answer = fill.answers[s];
        const LexiconEntry* entry = lexicon.Find(answer);
        const std::vector<CluePair> options = entry ? ClueOptions(*entry) : std::vector<CluePair>{};
        if (options.empty()) {
            throw MagazineError("answer " + answer + " has no clues in the word list");
        }
        const CluePair* chosen = nullptr;
        for (const CluePair& option : options) {
            const auto found = taken.find(LowerText(option.primary));
            if (found == taken.end() || found->second == answer) {
                chosen = &option;
                break;
            }
        }
        if (chosen == nullptr) {
            throw ClueSpentError(answer);
        }
        taken.emplace(LowerText(chosen->primary), answer);
        PuzzleClue clue{fill.slots[s].number, chosen->primary, chosen->alternate};
        (fill.slots[s].direction == Direction::Across ? puzzle.across : puzzle.down)
            .push_back(std::move(clue));
    }
    *primaries = std::move(taken);
    return puzzle;
}

std::vector<ForgedPuzzle> BuildMagazine(const MagazinePlan& plan, const Lexicon& lexicon,
                                        std::ostream* progress) {
    if (plan.count < 1) {
        throw MagazineError("a magazine needs at least one puzzle");
    }
    if (!plan.pattern &&
        (plan.minSize < MIN_PATTERN_SIZE || plan.maxSize > MAX_PATTERN_SIZE || plan.minSize > plan.maxSize)) {
        throw MagazineError("sizes " + std::to_string(plan.minSize) + ".." + std::to_string(plan.maxSize) +
                            " are outside " + std::to_string(MIN_PATTERN_SIZE) + ".." +
                            std::to_string(MAX_PATTERN_SIZE));
    }
    if (plan.pattern && progress) {
        // A pattern of one's own may leave cells unchecked or lose symmetry: the game copes, so only say so.
        // Words the list cannot fill (two letters, say) make the fill itself fail.
        for (const std::string& problem : PatternProblems(*plan.pattern, MIN_ANSWER_LENGTH)) {
            *progress << "warning: pattern: " << problem << "\n";
        }
    }
    std::vector<FillWord> words;
    for (const LexiconEntry& entry : lexicon.Entries()) {
        // Short answers are where obscure words hide (UAI, LIK, NAT): with the commonness lists, they must
        // be in both.
        const bool shortAndRare = entry.commonnessKnown && entry.answer.size() <= SHORT_ANSWER &&
                                  entry.band != CommonnessBand::Both;
        if (entry.band >= plan.minBand && !shortAndRare && plan.excluded.count(entry.answer) == 0) {
            words.push_back({entry.answer, entry.Tier()});
        }
    }
    const Filler filler(std::move(words));

    // Answers of this magazine never come back; nor do those whose every primary clue is spoken for.
    std::unordered_set<std::string> usedInMagazine;
    std::unordered_map<std::string, std::string> primaries;
    std::vector<ForgedPuzzle> puzzles;
    for (int index = 0; index < plan.count; ++index) {
        const int number = index + 1;
        const int size = SizeOfPuzzle(plan, index);
        const auto start = std::chrono::steady_clock::now();
        const auto deadline = start + plan.timeLimit;
        std::optional<FillResult> filled;
        uint64_t steps = 0;
        int attempt = 0;
        std::optional<FillResult> best; // of the fills so far, the one with the most theme answers
        long bestThemed = 0;
        int themeTries = 0;
        for (; !filled; ++attempt) {
            const auto now = std::chrono::steady_clock::now();
            if (now >= deadline) {
                throw MagazineError("puzzle " + std::to_string(number) + ": the fill did not finish within " +
                                    std::to_string(plan.timeLimit.count() / 1000.0).substr(0, 5) + " s (" +
                                    std::to_string(attempt) + " patterns tried)");
            }
            const uint64_t seed =
                Mix(plan.seed, static_cast<uint64_t>(index), static_cast<uint64_t>(attempt));
            PatternShape shape = plan.lattice ? LatticeShapeForSize(size) : ShapeForSize(size);
            shape.minLength = std::max(shape.minLength, plan.minLength);
            if (shape.minLength >= 4) {
                // Longer shortest words need room: no open area of 5 x 5 instead of 4 x 4.
                shape.openSquare = 5;
            }
            const Pattern pattern = plan.pattern ? *plan.pattern : GeneratePattern(shape, seed);
            FillRequest request;
            request.seed = seed;
            request.timeLimit = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
            request.stepLimit = STEPS_PER_PATTERN;
            request.excluded = &usedInMagazine;
            request.preferred = plan.theme.empty() ? nullptr : &plan.theme;
            FillResult result = filler.Fill(pattern, request);
            steps += result.nodes;
            switch (result.outcome) {
            case FillOutcome::Filled: {
                // The theme's share, where the word list allows it: the fill with the most theme answers of
                // a few patterns is taken.
                const auto themed =
                    std::count_if(result.answers.begin(), result.answers.end(),
                                  [&](const std::string& answer) { return plan.theme.count(answer); });
                if (!best || themed > bestThemed) {
                    best = std::move(result);
                    bestThemed = themed;
                }
                if (bestThemed < plan.themePerPuzzle && ++themeTries < THEME_PATTERNS && !plan.pattern) {
                    break;
                }
                try {
                    std::string tag = plan.tagPrefix + TwoDigits(number);
                    ForgedPuzzle puzzle =
                        MakePuzzle(*best, lexicon, number, std::move(tag),
                                   plan.puzzleTitle + " " + std::to_string(number), &primaries);
                    puzzles.push_back(std::move(puzzle));
                    filled = std::move(best);
                } catch (const ClueSpentError& error) {
                    usedInMagazine.insert(error.spent);
                    best.reset();
                    themeTries = 0;
                }
                break;
            }
            case FillOutcome::Impossible:
                if (plan.pattern) {
                    throw MagazineError("puzzle " + std::to_string(number) + ": " + result.message);
                }
                break;
            case FillOutcome::GaveUp:
                break;
            case FillOutcome::TimedOut:
                throw MagazineError("puzzle " + std::to_string(number) + ": " + result.message);
            }
        }
        for (const std::string& answer : filled->answers) {
            usedInMagazine.insert(answer);
        }
        if (progress) {
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            *progress << puzzles.back().tag << ": " << size << "x" << size << ", " << filled->answers.size()
                      << " words, " << attempt << (attempt == 1 ? " pattern, " : " patterns, ") << steps
                      << " steps, " << std::to_string(seconds).substr(0, 5) << " s\n";
        }
    }
    return puzzles;
}

std::string MagazineXml(const std::string& name, const std::vector<ForgedPuzzle>& puzzles) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    xml += "<!-- Made by tts-forge from the mythes-id thesaurus and the hunspell-id dictionary; "
           "see tools/forge/README.md. -->\n";
    xml += "<crossword_magazine name=\"" + Escaped(name) + "\">\n";
    for (const ForgedPuzzle& puzzle : puzzles) {
        xml += "  <crossword_puzzle number=\"" + std::to_string(puzzle.number) + "\" difficulty=\"" +
               Escaped(puzzle.difficulty) + "\" tag=\"" + Escaped(puzzle.tag) + "\">\n";
        xml += "    <title>" + Escaped(puzzle.title) + "</title>\n";
        xml += "    <grid size=\"" + std::to_string(puzzle.size) + "\" cutout=\"0\" solid=\"#\">" +
               puzzle.grid + "</grid>\n";
        WriteClues(xml, "across", puzzle.across);
        WriteClues(xml, "down", puzzle.down);
        xml += "  </crossword_puzzle>\n";
    }
    xml += "</crossword_magazine>\n";
    return xml;
}

void WriteFileAtomically(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".tmp-" + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            throw MagazineError(path + ": cannot write the file (cannot create " + temporary + ")");
        }
        out << text;
        out.flush();
        if (!out) {
            out.close();
            std::remove(temporary.c_str());
            throw MagazineError(path + ": writing failed");
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw MagazineError(path + ": cannot replace the file");
    }
}

} // namespace forge
