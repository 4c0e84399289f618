// Tests of building a magazine from a clue book: planned sizes and tags, a clean check, determinism, the
// library's repeats and clue pairs, tiers, the theme, and no partial files.
#include "checker.h"
#include "content_review.h"
#include "forge_command.h"
#include "magazine.h"
#include "magazine_xml.h"
#include "family_filter.h"
#include "synthetic_words.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace forge {
namespace {

// A made-up book: every word of the synthetic list with a clue pair, tiers 1 to 3 in turn, the short
// words with a second pair, and every tenth word of the region of Jawa.
ClueBook SyntheticBook() {
    ClueBook book;
    int line = 0;
    for (const std::string& word : testing::SyntheticWords(6000)) {
        ++line;
        if (BlockList::Bundled().BlocksWord(word)) {
            continue; // the book's own test keeps such words out of the real book
        }
        const int tier = 1 + line % 3;
        const Theme theme = line % 10 == 0 ? Theme::Jawa : Theme::None;
        // Clue words of letters no made-up answer has, so that none gives one away.
        book.Add(word, {tier, EntryKind::Kata, "", theme, "Hwch " + std::to_string(line), "Zyxw " + std::to_string(line),
                        "synthetic.tsv", line});
        if (word.size() < LONG_ANSWER) {
            book.Add(word, {tier, EntryKind::Kata, "", Theme::None, "Hwch jyw " + std::to_string(line),
                            "Zyxw jyw " + std::to_string(line), "synthetic.tsv", line});
        }
    }
    return book;
}

const ClueBook& Book() {
    static const ClueBook book = SyntheticBook();
    return book;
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
    const std::vector<ForgedPuzzle> puzzles = BuildMagazine(plan, Book(), LibraryUse{}, nullptr);
    ASSERT_EQ(puzzles.size(), 3u);
    EXPECT_EQ(puzzles[0].tag, "UJI01");
    EXPECT_EQ(puzzles[2].title, "TTS Uji 3");
    EXPECT_EQ(puzzles[0].size, 9);
    EXPECT_EQ(puzzles[1].size, 10);
    EXPECT_EQ(puzzles[2].size, 11);
    EXPECT_EQ(puzzles[2].difficulty, "sedang");
    for (const ForgedPuzzle& puzzle : puzzles) {
        Pattern pattern{puzzle.size, puzzle.grid};
        for (char& cell : pattern.cells) {
            cell = cell == BLOCK ? BLOCK : OPEN;
        }
        EXPECT_EQ(PatternProblems(pattern, 2), std::vector<std::string>{}) << PatternText(pattern);
        EXPECT_EQ(puzzle.across.size() + puzzle.down.size(), FindSlots(pattern).size());
    }
    const std::string xml = MagazineXml(plan.name, puzzles);
    const CheckReport report = CheckMagazines({{"uji.xml", xml}}, &Book());
    EXPECT_TRUE(report.Clean()) << report.findings.front().message;
    EXPECT_EQ(report.files[0].puzzles, 3u);
    EXPECT_EQ(MagazineXml(plan.name, BuildMagazine(plan, Book(), LibraryUse{}, nullptr)), xml);
}

// Three magazines one after another: the check over all three finds no repeat the library forbids, and
// a clue pair the library printed comes again only where the answer has no fresh one left.
TEST(Magazine, TheLibraryTakesFreshPairsFirst) {
    LibraryUse library;
    std::vector<MagazineText> texts;
    std::map<std::string, std::set<std::string>> pairs;
    for (int m = 0; m < 3; ++m) {
        MagazinePlan plan = SmallPlan();
        plan.tagPrefix = "L" + std::to_string(m);
        plan.seed = 20 + static_cast<uint64_t>(m);
        plan.maxTier = m == 0 ? 1 : 3;
        plan.difficulty = m == 0 ? "mudah" : "";
        const std::vector<ForgedPuzzle> puzzles = BuildMagazine(plan, Book(), library, nullptr);
        library.AddMagazine(AnswersOf(puzzles));
        texts.push_back({"l" + std::to_string(m) + ".xml", MagazineXml(plan.name, puzzles)});
        // In the order they were filled: the largest grids first.
        std::vector<ForgedPuzzle> filled = puzzles;
        std::stable_sort(filled.begin(), filled.end(),
                         [](const ForgedPuzzle& a, const ForgedPuzzle& b) { return a.size > b.size; });
        for (const UsedAnswer& used : AnswersOf(filled)) {
            if (!pairs[used.answer].insert(used.primary).second) {
                size_t fresh = 0;
                for (const BookSense& sense : Book().Find(used.answer)->senses) {
                    fresh += pairs[used.answer].count(sense.PrintedPrimary()) == 0 && sense.tier <= plan.maxTier;
                }
                EXPECT_EQ(fresh, 0u) << used.answer << " came back with " << used.primary << " though it had a fresh pair";
            }
            if (m == 0) {
                EXPECT_EQ(Book().Find(used.answer)->LowestTier(), 1) << used.answer;
            }
        }
    }
    const CheckReport report = CheckMagazines(texts, &Book());
    EXPECT_TRUE(report.Clean()) << report.findings.front().file << ":" << report.findings.front().line << ": "
                                << report.findings.front().message;
}

TEST(Magazine, AThemedBookTakesItsRegionFirst) {
    MagazinePlan plan = SmallPlan();
    plan.theme = Theme::Jawa;
    plan.count = 2;
    const std::vector<ForgedPuzzle> themed = BuildMagazine(plan, Book(), LibraryUse{}, nullptr);
    plan.theme = Theme::None;
    const std::vector<ForgedPuzzle> plain = BuildMagazine(plan, Book(), LibraryUse{}, nullptr);
    // A tenth of the book is of the region: the themed book holds far more than a tenth of it.
    for (size_t i = 0; i < themed.size(); ++i) {
        const size_t answers = themed[i].across.size() + themed[i].down.size();
        EXPECT_GT(themed[i].themed * 5, static_cast<int>(answers)) << themed[i].tag;
        EXPECT_EQ(plain[i].themed, 0);
    }
    const std::string xml = MagazineXml("Uji", themed, Theme::Jawa);
    EXPECT_NE(xml.find("<crossword_magazine name=\"Uji\" theme=\"jawa\">"), std::string::npos);
}

TEST(Magazine, FixedPatternMustBeFillable) {
    MagazinePlan plan = SmallPlan();
    plan.pattern = ParsePattern("...\n...\n...\n");
    ClueBook tiny;
    tiny.Add("ABC", {1, EntryKind::Kata, "", Theme::None, "Satu", "Dua", "t.tsv", 1});
    try {
        BuildMagazine(plan, tiny, LibraryUse{}, nullptr);
        FAIL() << "a pattern the book cannot fill was filled";
    } catch (const MagazineError& error) {
        EXPECT_NE(std::string(error.what()).find("impossible pattern"), std::string::npos) << error.what();
    }
}

TEST(Magazine, FailedFillsLeaveNoFileBehind) {
    const std::string folder = ::testing::TempDir() + "forge-fill/";
    std::filesystem::create_directories(folder + "book");
    {
        std::ofstream book(folder + "book/synthetic.tsv");
        book << "# A made-up book\n";
        int line = 0;
        for (const std::string& word : testing::SyntheticWords(6000)) {
            ++line;
            if (BlockList::Bundled().BlocksWord(word)) {
                continue;
            }
            book << word << "\t1\tkata\t-\t-\tHwch " << line << "\tZyxw " << line << "\n";
        }
    }
    const std::string common = " --name M --title T --tag-prefix P --count 2 --sizes 9-9 --book " + folder + "book --out ";
    const struct {
        std::string extra;
        const char* message;
    } cases[] = {
        {" --book /nonexistent", "/nonexistent: cannot read the clue book's folder"},
        {" --time-limit 0", "the fill did not finish within 0"},
        {" --sizes 9-16", "sizes 9..16 are outside 9..15"},
        {" --tiers 2-3", "--tiers wants 1, 1-2 or 1-3"},
        {" --difficulty mudah --tiers 1-3", "an easy (mudah) magazine takes tiers 1-2 only"},
        {" --theme bali", "--theme wants sumatra, jawa, kalimantan or sulawesi"},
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
    const testing::CommandResult checked = testing::RunForge("check " + folder + "ok.xml --book " + folder + "book");
    EXPECT_EQ(checked.status, 0) << checked.output;
    EXPECT_NE(checked.output.find("2 puzzles, clean"), std::string::npos) << checked.output;
    // A second magazine after it prints none of its pairs again.
    const testing::CommandResult second =
        testing::RunForge("fill" + common + folder + "second.xml --seed 9 --tag-prefix Q --earlier " + folder + "ok.xml");
    EXPECT_EQ(second.status, 0) << second.output;
    const testing::CommandResult both =
        testing::RunForge("check " + folder + "ok.xml " + folder + "second.xml --book " + folder + "book");
    EXPECT_EQ(both.status, 0) << both.output;
    EXPECT_THROW(WriteFileAtomically(folder + "no-such-folder/x.xml", "x"), MagazineError);
}

} // namespace
} // namespace forge
