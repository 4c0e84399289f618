// Tests of the family content rules: the blocked-word list, fair clues, and what check and report refuse.
#include "checker.h"
#include "clue_rules.h"
#include "content_review.h"
#include "family_filter.h"
#include "forge_command.h"
#include "pattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace forge {
namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> BundledFiles() {
    std::vector<std::string> paths;
    for (const auto& file :
         std::filesystem::directory_iterator(std::string(FORGE_RESOURCES_DIR) + "/puzzles")) {
        if (file.path().extension() == ".xml") {
            paths.push_back(file.path().string());
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

TEST(ClueRules, EditDistanceAndStems) {
    EXPECT_EQ(EditDistance("cerutu", "serutu", 2), 1);
    EXPECT_EQ(EditDistance("onta", "unta", 2), 1);
    EXPECT_EQ(EditDistance("ustaz", "ustad", 2), 1);
    EXPECT_EQ(EditDistance("rumah", "rumahnya", 2), 3); // stops counting past the limit
    EXPECT_EQ(EditDistance("", "abc", 5), 3);
    const struct {
        const char* a;
        const char* b;
        bool shared;
    } cases[] = {
        {"menulis", "penulis", true},                                     // tulis
        {"makanan", "makan", true},        {"memukul", "pukulan", true},  // pukul
        {"menyapu", "sapu", true},         {"mengirim", "kiriman", true}, // kirim
        {"memperkenalkan", "kenal", true},                                // two prefixes and a suffix
        {"bermain", "permainan", true},    {"rumah", "wisma", false},     {"kuda", "kudeta", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShareStem(c.a, c.b), c.shared) << c.a << " / " << c.b;
    }
}

TEST(ClueRules, GiveawaysAreRefused) {
    const struct {
        const char* clue;
        const char* answer;
        bool givesAway;
    } cases[] = {
        {"Cerutu", "SERUTU", true}, // one letter away
        {"Ustaz", "USTAD", true},
        {"Onta", "UNTA", true},
        {"Penulis buku", "MENULIS", true}, // the same stem
        {"Bersifat keabadian", "ABADI", true},
        {"Jalan", "BERJALAN", true},
        {"Kekal, langgeng", "ABADI", false},
        {"Kediaman, wisma", "RUMAH", false},
        {"Kendaraan beroda dua", "SEPEDA", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClueGivesAway(c.clue, c.answer), c.givesAway) << c.clue << " for " << c.answer;
    }
}

TEST(FamilyFilter, WordsFormsAndPhrases) {
    const BlockList list = BlockList::Parse("# a note\n\ncabul*\nmenggagahi\nhubungan intim\n", "test.txt");
    EXPECT_EQ(list.Size(), 3u);
    for (const char* blocked : {"cabul", "mencabuli", "pencabulan", "dicabuli", "MENGGAGAHI"}) {
        EXPECT_TRUE(list.BlocksWord(blocked)) << blocked;
    }
    for (const char* fine : {"gagah", "cabe", "hubungan", "intim"}) {
        EXPECT_FALSE(list.BlocksWord(fine)) << fine;
    }
    EXPECT_EQ(list.BlockedIn("Menggauli, mencabuli").value_or(""), "mencabuli");
    EXPECT_EQ(list.BlockedIn("Hubungan intim, persetubuhan").value_or(""), "hubungan intim");
    EXPECT_EQ(list.BlockedIn("HUBUNGANINTIM").value_or(""), "hubunganintim");
    EXPECT_FALSE(list.BlockedIn("Hubungan baik, intim sekali"));
    EXPECT_THROW(BlockList::Parse("ok\n***\n", "bad.txt"), BlockListError);
    EXPECT_THROW(BlockList::Parse("dua kata*\n", "bad.txt"), BlockListError);
    EXPECT_THROW(BlockList::Read("/nonexistent/blocked.txt"), BlockListError);
}

TEST(FamilyFilter, TheDataFileIsWhatTheToolUsesAndEveryGroupSaysWhereItCameFrom) {
    const std::string text = ReadFile(std::string(FORGE_DATA_DIR) + "/blocked-words.txt");
    const BlockList fromFile = BlockList::Parse(text, "blocked-words.txt");
    EXPECT_EQ(fromFile.Size(), BlockList::Bundled().Size());
    // The report and the earlier built-in list.
    for (const char* word :
         {"itil", "nonok", "faraj", "farji", "munci", "kopulasi", "gongli", "leukore", "pektay", "aiku",
          "barua", "cialat", "mencabuli", "menggagahi", "kontol", "ganja", "bajingan"}) {
        EXPECT_TRUE(BlockList::Bundled().BlocksWord(word)) << word;
    }
    std::istringstream lines(text);
    std::string line;
    bool noted = false;
    while (std::getline(lines, line)) {
        if (line.rfind("## ", 0) == 0) {
            noted = true;
        } else if (!line.empty() && line[0] != '#') {
            EXPECT_TRUE(noted) << "\"" << line << "\" stands before any group note";
        }
    }
}

// The family filter over everything the game ships: no answer, no clue word is blocked.
TEST(FamilyFilter, EveryBundledAnswerAndClueIsClean) {
    std::vector<MagazineText> magazines;
    for (const std::string& path : BundledFiles()) {
        magazines.push_back({path, ReadFile(path)});
    }
    size_t words = 0;
    for (const ReviewedMagazine& magazine : ReadForReview(magazines)) {
        for (const ReviewedPuzzle& puzzle : magazine.puzzles) {
            for (const ReviewedWord& word : puzzle.words) {
                ++words;
                for (const std::string* text : {&word.answer, &word.primary, &word.alternate}) {
                    const std::optional<std::string> blocked = BlockList::Bundled().BlockedIn(*text);
                    EXPECT_FALSE(blocked) << magazine.file << ":" << word.line << ": \"" << *text
                                          << "\" shows " << blocked.value_or("");
                }
            }
        }
    }
    EXPECT_GT(words, 2000u);
}

// A one-puzzle magazine on a grid of rows, every word clued from `clues` (answer: primary, alternate), one
// clue a line: the across clues from line 6 on.
std::string Magazine(const std::string& tag, const std::string& difficulty, const std::string& rows,
                     const std::map<std::string, std::pair<std::string, std::string>>& clues) {
    const Pattern pattern = ParsePattern(rows);
    std::string across;
    std::string down;
    for (const Slot& slot : FindSlots(pattern)) {
        std::string answer;
        for (const int cell : slot.cells) {
            answer += pattern.cells[static_cast<size_t>(cell)];
        }
        const auto found = clues.find(answer);
        const std::pair<std::string, std::string> texts =
            found != clues.end() ? found->second
                                 : std::pair<std::string, std::string>{"Kata " + answer, "Sesuatu"};
        (slot.direction == Direction::Across ? across : down) +=
            "<clue number=\"" + std::to_string(slot.number) + "\"><primary>" + texts.first +
            "</primary><alternate>" + texts.second + "</alternate></clue>\n";
    }
    return "<m>\n<crossword_puzzle number=\"1\" difficulty=\"" + difficulty + "\" tag=\"" + tag +
           "\">\n<title>T</title>\n<grid size=\"" + std::to_string(pattern.size) +
           "\" cutout=\"0\" solid=\"#\">" + pattern.cells + "</grid>\n<across>\n" + across +
           "</across>\n<down>\n" + down + "</down>\n</crossword_puzzle>\n</m>\n";
}

std::string Joined(const std::vector<Finding>& findings) {
    std::string all;
    for (const Finding& finding : findings) {
        all += finding.file + ":" + std::to_string(finding.line) + ": " + finding.message + "\n";
    }
    return all;
}

TEST(ContentReview, EachRuleIsRefusedOnItsLine) {
    // Across: ITIL (line 6), RUMAH twice, SERUTU, ABCDEFGHI; nothing down.
    const std::string rows = "ITIL#####\n#########\nRUMAH####\n#########\nRUMAH####\n"
                             "#########\nSERUTU###\n#########\nABCDEFGHI\n";
    std::string text = Magazine("R01", "mudah", rows,
                                {{"ITIL", {"Bagian tubuh", "Kelentit"}},
                                 {"RUMAH", {"Kediaman, wisma", "Tempat tinggal, mencabuli"}},
                                 {"SERUTU", {"Cerutu", "Rokok besar"}}});
    const std::string all = Joined(ContentRefusals(ReadForReview({{"r.xml", text}}), ContentRules{}));
    for (const char* expected : {
             "r.xml:2: puzzle R01: a 3x3 block of solid cells from 1-6",
             "r.xml:6: puzzle R01: 1 across (ITIL): the answer is a blocked word (\"itil\")",
             "r.xml:7: puzzle R01: 5 across (RUMAH): the alternate clue shows the blocked word \"mencabuli\"",
             "r.xml:8: puzzle R01: 10 across (RUMAH): the answer is used already in this magazine, in puzzle "
             "R01",
             "r.xml:9: puzzle R01: 15 across (SERUTU): the primary clue word \"cerutu\" gives the answer "
             "away",
         }) {
        EXPECT_NE(all.find(expected), std::string::npos) << expected << "\n" << all;
    }
    EXPECT_EQ(all.find("ABCDEFGHI"), std::string::npos) << all; // small boards skip no rule, fine words pass

    // An answer in a fourth magazine, too many three-letter answers, easy answers not in both lists.
    const std::string shortRows = "ASA#IBUKU\n#########\nAPI#MEJAS\n#########\nUAI#KURSI\n"
                                  "#########\nRUMAHKITA\n#########\nMEJAKURSI\n";
    const Commonness commonness =
        Commonness::FromSets({"asa", "ibuku", "api", "rumahkita"}, {"ibuku", "api"});
    std::vector<MagazineText> four;
    for (const char* tag : {"A1", "B1", "C1", "D1"}) {
        four.push_back({std::string(tag) + ".xml", Magazine(tag, "mudah", shortRows, {})});
    }
    const std::string many =
        Joined(ContentRefusals(ReadForReview(four), {&BlockList::Bundled(), &commonness}));
    for (const char* expected : {
             "D1.xml:6: puzzle D1: 1 across (ASA): the answer's 4th magazine in the collection (at most 3)",
             "A1.xml:2: puzzle A1: 3 of its 8 answers have three letters (at most a quarter)",
             "A1.xml:6: puzzle A1: 1 across (ASA): an easy (mudah) puzzle's answer must be in both "
             "commonness",
             "A1.xml:10: puzzle A1: 17 across (UAI): the answer is in neither commonness word list",
         }) {
        EXPECT_NE(many.find(expected), std::string::npos) << expected << "\n" << many;
    }
    // One primary for two answers of a magazine.
    const std::string twice = Magazine("P1", "sulit", "AGO\nPEA\nELK\n",
                                       {{"PEA", {"Kacang", "Kapri"}}, {"ELK", {"Kacang", "Rusa"}}});
    EXPECT_EQ(
        Joined(ContentRefusals(ReadForReview({{"t.xml", twice}}), ContentRules{})),
        "t.xml:8: puzzle P1: 5 across (ELK): the primary clue \"Kacang\" stands for PEA already in this "
        "magazine\n");
}

TEST(ContentReview, CheckAndReportCommands) {
    const std::string folder = ::testing::TempDir() + "forge-report/";
    std::filesystem::create_directories(folder);
    const std::string bad = folder + "bad.xml";
    std::ofstream(bad) << ReadFile(std::string(FORGE_FIXTURES_DIR) + "/clean.xml")
                              .replace(ReadFile(std::string(FORGE_FIXTURES_DIR) + "/clean.xml").find("Murka"),
                                       5, "Mencabuli");
    const testing::CommandResult checked = testing::RunForge("check " + bad);
    EXPECT_EQ(checked.status, 1);
    EXPECT_NE(checked.output.find("2 down (IRE): the alternate clue shows the blocked word \"mencabuli\""),
              std::string::npos)
        << checked.output;

    const std::string corpus = folder + "corpus.txt";
    const std::string glossary = folder + "glossary.txt";
    const char* answers = "bit\nare\nden\nbad\nire\nten\nago\npea\nelk\nape\ngel\noak\n";
    std::ofstream(corpus) << answers;
    std::ofstream(glossary) << answers;
    const std::string clean = std::string(FORGE_FIXTURES_DIR) + "/clean.xml";
    const testing::CommandResult report =
        testing::RunForge("report " + clean + " --corpus-words " + corpus + " --glossary-words " + glossary);
    EXPECT_EQ(report.status, 0) << report.output;
    for (const char* expected :
         {"2 puzzles, 12 answers, 12 different", "by length: 3:12 (three letters: 100%)",
          "by commonness: both:12 (100%) one:0 (0%) neither:0 (0%)", "0 refusals"}) {
        EXPECT_NE(report.output.find(expected), std::string::npos) << expected << "\n" << report.output;
    }
    const testing::CommandResult refused = testing::RunForge("report " + bad);
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.output.find("by commonness: not known"), std::string::npos) << refused.output;
    EXPECT_NE(refused.output.find("1 refusal\n"), std::string::npos) << refused.output;
    const testing::CommandResult lonely = testing::RunForge("report " + clean + " --corpus-words " + corpus);
    EXPECT_EQ(lonely.status, 2);
    const testing::CommandResult missing =
        testing::RunForge("report " + clean + " --corpus-words /nonexistent --glossary-words " + glossary);
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.output.find("regenerate.sh makes it from the Debian package tesseract-ocr-ind"),
              std::string::npos)
        << missing.output;
}

} // namespace
} // namespace forge
