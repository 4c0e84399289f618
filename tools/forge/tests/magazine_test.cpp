// Tests of building a magazine: planned sizes and tags, a clean check, determinism, and no partial files.
#include "checker.h"
#include "content_review.h"
#include "forge_command.h"
#include "magazine.h"
#include "synthetic_words.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace forge {
namespace {

const Lexicon& SyntheticLexicon() {
    static const Lexicon lexicon = Lexicon::Build(
        ParseThesaurus(testing::SyntheticThesaurus(testing::SyntheticWords(6000)), "synthetic"), {});
    return lexicon;
}

MagazinePlan SmallPlan() {
    MagazinePlan plan;
    plan.name = "Majalah Uji";
    plan.puzzleTitle = "TTS Uji";
    plan.tagPrefix = "UJI";
    plan.count = 3;
    plan.minSize = 9;
    plan.maxSize = 11;
    plan.seed = 5;
    return plan;
}

TEST(Magazine, BuildsPlannedPuzzlesThatPassTheCheck) {
    const MagazinePlan plan = SmallPlan();
    const std::vector<ForgedPuzzle> puzzles = BuildMagazine(plan, SyntheticLexicon(), nullptr);
    ASSERT_EQ(puzzles.size(), 3u);
    EXPECT_EQ(puzzles[0].tag, "UJI01");
    EXPECT_EQ(puzzles[2].title, "TTS Uji 3");
    EXPECT_EQ(puzzles[0].size, 9);
    EXPECT_EQ(puzzles[1].size, 11); // lattices have odd sizes: 10 becomes 11
    EXPECT_EQ(puzzles[2].size, 11);
    std::set<std::string> answers;
    std::set<std::string> primaries;
    for (const ForgedPuzzle& puzzle : puzzles) {
        Pattern pattern{puzzle.size, puzzle.grid};
        for (char& cell : pattern.cells) {
            cell = cell == BLOCK ? BLOCK : OPEN;
        }
        EXPECT_EQ(ShapeProblems(pattern, LatticeShapeForSize(puzzle.size)), std::vector<std::string>{});
        const std::vector<Slot> slots = FindSlots(pattern);
        EXPECT_EQ(puzzle.across.size() + puzzle.down.size(), slots.size());
        for (const Slot& slot : slots) {
            std::string answer;
            for (const int cell : slot.cells) {
                answer += puzzle.grid[static_cast<size_t>(cell)];
            }
            EXPECT_GE(answer.size(), 3u);
            EXPECT_TRUE(answers.insert(answer).second) << answer << " twice in the magazine";
        }
        for (const std::vector<PuzzleClue>* list : {&puzzle.across, &puzzle.down}) {
            for (const PuzzleClue& clue : *list) {
                EXPECT_TRUE(primaries.insert(clue.primary).second) << clue.primary << " twice";
            }
        }
    }
    const std::string xml = MagazineXml(plan.name, puzzles);
    const CheckReport report = CheckMagazines({{"uji.xml", xml}});
    EXPECT_TRUE(report.Clean()) << report.findings.front().message;
    EXPECT_EQ(report.files[0].puzzles, 3u);
    EXPECT_EQ(MagazineXml(plan.name, BuildMagazine(plan, SyntheticLexicon(), nullptr)), xml);
}

TEST(Magazine, LeavesOutUsedUpAnswersAndTakesItsTheme) {
    MagazinePlan plan = SmallPlan();
    plan.count = 2;
    const std::vector<ForgedPuzzle> first = BuildMagazine(plan, SyntheticLexicon(), nullptr);
    const std::string firstXml = MagazineXml(plan.name, first);
    // An answer three earlier magazines use is used up; here one magazine counts as three.
    plan.excluded = UsedUp({firstXml, firstXml, firstXml}, 3);
    EXPECT_TRUE(UsedUp({firstXml, firstXml}, 3).empty());
    ASSERT_FALSE(plan.excluded.empty());
    // The theme: forty words the new magazine may still use.
    for (const LexiconEntry& entry : SyntheticLexicon().Entries()) {
        if (plan.excluded.count(entry.answer) == 0 && plan.theme.size() < 40) {
            plan.theme.insert(entry.answer);
        }
    }
    plan.themePerPuzzle = 2;
    plan.seed = 6;
    for (const ForgedPuzzle& puzzle : BuildMagazine(plan, SyntheticLexicon(), nullptr)) {
        const std::vector<ReviewedMagazine> reviewed = ReadForReview({{"x.xml", MagazineXml("x", {puzzle})}});
        ASSERT_EQ(reviewed.at(0).puzzles.size(), 1u);
        int themed = 0;
        for (const ReviewedWord& word : reviewed[0].puzzles[0].words) {
            EXPECT_EQ(plan.excluded.count(word.answer), 0u) << word.answer << " was used up";
            themed += plan.theme.count(word.answer) > 0 ? 1 : 0;
        }
        EXPECT_GE(themed, 2) << puzzle.tag;
    }
}

TEST(Magazine, FixedPatternMustBeFillable) {
    MagazinePlan plan = SmallPlan();
    plan.pattern = ParsePattern("..#\n...\n#..\n");
    try {
        BuildMagazine(plan, SyntheticLexicon(), nullptr);
        FAIL() << "a pattern with two-letter words was accepted";
    } catch (const MagazineError& error) {
        EXPECT_NE(
            std::string(error.what()).find("impossible pattern: the word list has no word of 2 letters"),
            std::string::npos)
            << error.what();
    }
}

TEST(Magazine, FailedFillsLeaveNoFileBehind) {
    const std::string folder = ::testing::TempDir() + "forge-fill/";
    std::filesystem::create_directories(folder);
    const std::string thesaurus = folder + "th.dat";
    std::ofstream(thesaurus) << testing::SyntheticThesaurus(testing::SyntheticWords(6000));
    const std::string dictionary = folder + "id.dic";
    std::ofstream(dictionary) << "1\nkata\n";
    std::ofstream(folder + "id.aff") << "SET UTF-8\n";
    const std::string common = " --name M --title T --tag-prefix P --count 2 --sizes 9-9 --thesaurus " +
                               thesaurus + " --dictionary " + dictionary + " --out ";
    const struct {
        std::string extra;
        const char* message;
    } cases[] = {
        {" --thesaurus /nonexistent/th_id_ID_v2.dat", "install the Debian package mythes-id"},
        {" --dictionary /nonexistent/id_ID.dic", "install the Debian package hunspell-id"},
        {" --time-limit 0", "the fill did not finish within 0"},
        {" --sizes 9-16", "sizes 9..16 are outside 9..15"},
    };
    for (const auto& c : cases) {
        const std::string out = folder + "magazine.xml";
        const testing::CommandResult run = testing::RunForge("fill" + common + out + c.extra);
        EXPECT_NE(run.status, 0) << c.extra;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.extra << ": " << run.output;
        EXPECT_FALSE(std::filesystem::exists(out)) << c.extra;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            EXPECT_EQ(file.path().string().find(".tmp-"), std::string::npos) << file.path();
        }
    }
    const testing::CommandResult made = testing::RunForge("fill" + common + folder + "ok.xml");
    EXPECT_EQ(made.status, 0) << made.output;
    const testing::CommandResult checked = testing::RunForge("check " + folder + "ok.xml");
    EXPECT_EQ(checked.status, 0);
    EXPECT_NE(checked.output.find("2 puzzles, clean"), std::string::npos) << checked.output;
    EXPECT_THROW(WriteFileAtomically(folder + "no-such-folder/x.xml", "x"), MagazineError);
}

} // namespace
} // namespace forge
