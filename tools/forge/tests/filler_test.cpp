// Tests of the grid filler and the pattern maker: known answers, repeats, determinism, limits, symmetry.
#include "filler.h"
#include "magazine.h"
#include "pattern.h"
#include "synthetic_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <unordered_set>

namespace forge {
namespace {

// Puts each word in tier 0, so in tests that use this helper the tier never decides between two
// words.
std::vector<FillWord> Words(const std::vector<std::string>& texts) {
    std::vector<FillWord> words;
    for (const std::string& text : texts) {
        words.push_back({text, 0});
    }
    return words;
}

// Every slot holds a listed word that matches the grid, and no word twice.
void ExpectConsistent(const FillResult& result, const std::vector<std::string>& list) {
    const std::set<std::string> listed(list.begin(), list.end());
    std::set<std::string> seen;
    // The loop below uses one index for both lists, so their sizes must match first. A failed
    // ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(result.answers.size(), result.slots.size());
    for (size_t s = 0; s < result.slots.size(); ++s) {
        const std::string& answer = result.answers[s];
        EXPECT_TRUE(listed.count(answer)) << answer;
        // insert returns false in second when the word is already in the set, which is how a
        // repeat shows up.
        EXPECT_TRUE(seen.insert(answer).second) << answer << " twice";
        ASSERT_EQ(answer.size(), result.slots[s].cells.size());
        for (size_t p = 0; p < answer.size(); ++p) {
            // A slot's cells are indexes into the grid's single row-by-row string. A crossing
            // square is checked once through its across word and once through its down word, so
            // both must agree on the letter.
            EXPECT_EQ(result.grid.cells[static_cast<size_t>(result.slots[s].cells[p])], answer[p]);
        }
    }
}

TEST(Filler, FindsTheOnlyFillOfASmallWordList) {
    // BIT/ARE/DEN across with BAD/IRE/TEN down; the I fixes which way round. The other words lead nowhere.
    const std::vector<std::string> list = {"BIT", "ARE", "DEN", "BAD", "IRE", "TEN",
                                           "BIN", "ART", "DOT", "TAN", "ICE"};
    const Filler filler(Words(list));
    const FillResult result = filler.Fill(ParsePattern(".I.\n...\n...\n"), FillRequest{});
    ASSERT_EQ(result.outcome, FillOutcome::Filled) << result.message;
    EXPECT_EQ(result.grid.cells, "BITAREDEN");
    ExpectConsistent(result, list);
}

TEST(Filler, NeverUsesAWordTwice) {
    // The only letter square of these words is symmetric and would need each word twice.
    const Filler filler(Words({"CAT", "ARE", "TEN"}));
    // CAT/ARE/TEN reads the same across and down, so letters alone would allow this fill; only the
    // rule against repeats makes it impossible.
    const FillResult result = filler.Fill(ParsePattern("...\n...\n...\n"), FillRequest{});
    EXPECT_EQ(result.outcome, FillOutcome::Impossible);
}

TEST(Filler, ImpossiblePatternsSayWhy) {
    const Filler filler(Words({"CAT", "DOG"}));
    // A 4x4 grid without blocks needs words of four letters and the list has only three-letter
    // ones, so the message can name the missing length.
    const FillResult noWords = filler.Fill(ParsePattern("....\n....\n....\n....\n"), FillRequest{});
    EXPECT_EQ(noWords.outcome, FillOutcome::Impossible);
    EXPECT_NE(noWords.message.find("no word of 4 letters"), std::string::npos) << noWords.message;

    // Here the length is in the list, but two words cannot fill six slots, so the message speaks
    // of the pattern as a whole.
    const FillResult noFill = filler.Fill(ParsePattern("...\n...\n...\n"), FillRequest{});
    EXPECT_EQ(noFill.outcome, FillOutcome::Impossible);
    EXPECT_NE(noFill.message.find("impossible pattern"), std::string::npos) << noFill.message;
}

TEST(Filler, SameSeedSameFillAndSeedsDiffer) {
    const std::vector<std::string> list = testing::SyntheticWords(6000);
    const Filler filler(Words(list));
    // The pattern's seed stays fixed, so any difference between the grids below comes from the
    // fill's seed.
    const Pattern pattern = GeneratePattern(ShapeForSize(10), 3);
    std::set<std::string> grids;
    for (const uint64_t seed : {1, 2, 3}) {
        FillRequest request;
        request.seed = seed;
        const FillResult first = filler.Fill(pattern, request);
        const FillResult again = filler.Fill(pattern, request);
        ASSERT_EQ(first.outcome, FillOutcome::Filled) << first.message;
        ExpectConsistent(first, list);
        EXPECT_EQ(first.grid.cells, again.grid.cells);
        // Equal node counts show that the search itself repeated, not just that it ended in the
        // same grid.
        EXPECT_EQ(first.nodes, again.nodes);
        grids.insert(first.grid.cells);
    }
    // This asks for at least two different grids from the three seeds; two seeds may still agree.
    EXPECT_GT(grids.size(), 1u);
}

TEST(Filler, PrefersLowerTiersAndAvoidsDiscouragedWords) {
    // Either pair fills the 1×3 strip's one slot; the tier and the discouraged set decide which.
    const Filler filler({{"KUDA", 1}, {"SAPI", 0}});
    const Pattern strip = ParsePattern("....\n####\n####\n####\n");
    // SAPI wins by its lower tier although KUDA is listed first.
    EXPECT_EQ(filler.Fill(strip, FillRequest{}).answers, std::vector<std::string>{"SAPI"});
    const std::unordered_set<std::string> used = {"SAPI"};
    FillRequest request;
    // The request keeps only a pointer, so the set must outlive the Fill calls that use it. Being
    // discouraged outweighs the tier here: KUDA of tier 1 now beats SAPI of tier 0.
    request.discouraged = &used;
    EXPECT_EQ(filler.Fill(strip, request).answers, std::vector<std::string>{"KUDA"});
    // A preferred word (the theme's) goes before every tier, and is counted.
    const Filler themed({{"KUDA", 0}, {"SAPI", 0}, {"RUSA", 2}});
    const std::unordered_set<std::string> theme = {"RUSA"};
    FillRequest preferring;
    preferring.preferred = &theme;
    preferring.preferredFirst = 1;
    // The pattern has two across slots and no down slot, since its open rows are kept apart by
    // blocks. By tier alone KUDA and SAPI would take both; RUSA, of tier 2, gets in only because
    // it is preferred.
    const FillResult result = themed.Fill(ParsePattern("....\n####\n....\n####\n"), preferring);
    ASSERT_EQ(result.outcome, FillOutcome::Filled);
    EXPECT_EQ(result.answers.at(0), "RUSA");
    EXPECT_EQ(result.preferredPlaced, 1);
}

TEST(Filler, StopsAtItsLimits) {
    const std::vector<std::string> list = testing::SyntheticWords(3000);
    const Filler filler(Words(list));
    const Pattern pattern = GeneratePattern(ShapeForSize(13), 5); // words of up to seven letters, as the list has
    FillRequest request;
    // With no time at all the search must report the time limit, whatever the speed of the
    // machine.
    request.timeLimit = std::chrono::milliseconds(0);
    const FillResult timedOut = filler.Fill(pattern, request);
    EXPECT_EQ(timedOut.outcome, FillOutcome::TimedOut);
    EXPECT_NE(timedOut.message.find("did not finish within 0 ms"), std::string::npos) << timedOut.message;

    // The time limit is raised to a minute so that the ten steps run out first and the outcome is
    // GaveUp, not TimedOut.
    request.timeLimit = std::chrono::milliseconds(60000);
    request.stepLimit = 10;
    EXPECT_EQ(filler.Fill(pattern, request).outcome, FillOutcome::GaveUp);
}

TEST(Pattern, GeneratedPatternsAreLikeARealTts) {
    for (int size = MIN_PATTERN_SIZE; size <= MAX_PATTERN_SIZE; ++size) {
        const PatternShape shape = ShapeForSize(size);
        // Not every seed makes a pattern (the magazine tries the next): one of a few does.
        uint64_t seed = 11;
        // Tries seeds 11 to 39 and stops at the first that does not throw. If all fail, seed 40 is
        // used below, outside the try, so an exception there fails the test.
        while (seed < 40) {
            try {
                GeneratePattern(shape, seed);
                break;
            } catch (const PatternError&) {
                ++seed;
            }
        }
        // Makes the pattern again from the seed found above; the loop only tested that the seed
        // works.
        const Pattern pattern = GeneratePattern(shape, seed);
        // 180-degree symmetric, connected, every letter crossed (in an across and a down word of two or more).
        EXPECT_EQ(PatternProblems(pattern, 2), std::vector<std::string>{}) << PatternText(pattern);
        EXPECT_EQ(ShapeProblems(pattern, shape), std::vector<std::string>{}) << PatternText(pattern);
        const auto blocks = static_cast<double>(std::count(pattern.cells.begin(), pattern.cells.end(), BLOCK));
        // Blocks must cover 20 to 30 percent of the squares: 20 to 30 blocks in a 10x10 grid, for
        // example.
        EXPECT_GE(blocks, 0.2 * size * size) << PatternText(pattern);
        EXPECT_LE(blocks, 0.3 * size * size) << PatternText(pattern);
        int twoLetters = 0;
        for (const Slot& slot : FindSlots(pattern)) {
            EXPECT_LE(slot.cells.size(), static_cast<size_t>(shape.maxLength));
            twoLetters += slot.cells.size() == 2 ? 1 : 0;
        }
        EXPECT_LE(twoLetters, shape.maxTwoLetterWords);
        EXPECT_EQ(pattern.cells, GeneratePattern(shape, seed).cells);
    }
    // The shape rules name what they refuse.
    PatternShape rules;
    rules.maxTwoLetterWords = 0;
    // A share cannot exceed 1.0, so this switches the rule on unchecked letters off and leaves two
    // problems to expect.
    rules.maxUncheckedShare = 1.0;
    const std::vector<std::string> problems =
        ShapeProblems(ParsePattern("..######.\n..######.\n..######.\n.........\n.........\n.........\n"
                                   ".........\n.........\n.........\n"),
                      rules);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("3 words of two letters (at most 0)"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("a 3x3 area of blocks"), std::string::npos) << problems[1];
    PatternShape threeLetters = ShapeForSize(9);
    threeLetters.minLength = 3;
    EXPECT_THROW(GeneratePattern(threeLetters, 1), PatternError);
}

TEST(Pattern, ProblemsAreNamed) {
    const struct {
        const char* text;
        const char* problem;
    } cases[] = {
        {"#....\n.....\n.....\n.....\n.....\n", "not 180-degree symmetric"},
        {"..#..\n..#..\n#####\n..#..\n..#..\n", "2-letter across word"},
        {"...#.\n...#.\n#####\n.#...\n.#...\n", "in no across word"},
        {"...##\n...##\n#####\n##...\n##...\n", "not all connected"},
    };
    // A pattern may have several problems at once: the second case has short down words and
    // separate parts too. So the test looks for the wanted text among all of them.
    for (const auto& c : cases) {
        const std::vector<std::string> problems = PatternProblems(ParsePattern(c.text), 3);
        const bool named = std::any_of(problems.begin(), problems.end(), [&](const std::string& problem) {
            return problem.find(c.problem) != std::string::npos;
        });
        EXPECT_TRUE(named) << c.text << "wants: " << c.problem;
    }
    // The three refusals are a row of the wrong length, an unknown character, and two rows of
    // three squares, which is not a square grid.
    EXPECT_THROW(ParsePattern("...\n..\n...\n"), PatternError);
    EXPECT_THROW(ParsePattern("..?\n...\n...\n"), PatternError);
    EXPECT_THROW(ParsePattern("...\n...\n"), PatternError);
}

TEST(Pattern, NumbersAndSlotsFollowTheGame) {
    // AB#C / DEFG / #HIJ / KLM#: A 1, B 2, C 3, D 4, F 5, H 6, K 7.
    const Pattern pattern = ParsePattern("AB#C\nDEFG\n#HIJ\nKLM#\n");
    std::vector<bool> solid;
    for (const char c : pattern.cells) {
        solid.push_back(c == BLOCK);
    }
    // Numbers run left to right, then down, and 0 marks a square where no word starts. C gets its
    // 3 from its down word alone, as it has a block on its left and the edge on its right.
    EXPECT_EQ(CellNumbers(solid, 4), (std::vector<int>{1, 2, 0, 3, 4, 0, 5, 0, 0, 6, 0, 0, 7, 0, 0, 0}));
    std::vector<std::pair<int, size_t>> across;
    std::vector<std::pair<int, size_t>> down;
    // Slots are sorted into two lists, so the test fixes the order within each direction but not
    // between them. Number 1 is in both, because A starts AB across and AD down.
    for (const Slot& slot : FindSlots(pattern)) {
        (slot.direction == Direction::Across ? across : down).emplace_back(slot.number, slot.cells.size());
    }
    EXPECT_EQ(across, (std::vector<std::pair<int, size_t>>{{1, 2}, {4, 4}, {6, 3}, {7, 3}}));
    EXPECT_EQ(down, (std::vector<std::pair<int, size_t>>{{1, 2}, {2, 4}, {3, 3}, {5, 3}}));
}

} // namespace
} // namespace forge
