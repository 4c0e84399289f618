// Tests of the family content rules: the blocked-word list, fair clues, and what check and report refuse.
#include "checker.h"
#include "clue_book.h"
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

// Tests the content rules from the smallest part up: edit distance and stems, clues that give the
// answer away, the blocked-word list, then the review of whole magazines and the commands built on
// it. Review tests build their XML with Puzzle and Magazine, pass it through ReadForReview, and
// search the texts that ContentRefusals or ContentReport returns. The builders put each clue on
// its own line, and the expected line numbers depend on that layout. Rules that need a clue book
// work only when ContentRules is given one.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Sorted, since a directory is listed in no fixed order and the magazines should be read the same
// way on every run.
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
    // Three letters are added, so the true distance and the capped one, limit plus one, are both
    // 3. A result above the limit says only that the words are too far apart.
    EXPECT_EQ(EditDistance("rumah", "rumahnya", 2), 3); // stops counting past the limit
    // From an empty word each letter costs one insertion; 3 is within the limit of 5 and exact.
    EXPECT_EQ(EditDistance("", "abc", 5), 3);
    // The prefixes me- and pe- can swallow the first letter of the stem: tulis gives menulis,
    // pukul memukul, sapu menyapu and kirim mengirim. Cutting the prefix alone would leave "ulis"
    // or "ukul", so the lost letter has to be considered as well. Kuda and kudeta begin alike but
    // share no stem.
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
    // Answers are in capitals and clues in mixed case, so case must not count. What is too close
    // depends on the length of the answer: "Tek" is one edit from TEH, "Es" two. The "an" inside
    // the long word "Kendaraan" does not give away AN, though "Dia" does give away DI.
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
        {"Tek", "TEH", true},          // one edit is close to a short answer
        {"Es ... manis", "TEH", false}, // two are not
        {"Dia pergi", "DI", true},      // a short word holding a two-letter answer
        {"Kendaraan umum", "AN", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClueGivesAway(c.clue, c.answer), c.givesAway) << c.clue << " for " << c.answer;
    }
}

TEST(FamilyFilter, WordsFormsAndPhrases) {
    // Three kinds of entry: a word with a star, which also blocks its forms with prefixes and
    // suffixes, a word that blocks just itself, and a phrase. The note and the blank line are not
    // counted in the size.
    const BlockList list = BlockList::Parse("# a note\n\ncabul*\nmenggagahi\nhubungan intim\n", "test.txt");
    EXPECT_EQ(list.Size(), 3u);
    for (const char* blocked : {"cabul", "mencabuli", "pencabulan", "dicabuli", "MENGGAGAHI"}) {
        EXPECT_TRUE(list.BlocksWord(blocked)) << blocked;
    }
    // "gagah" passes because "menggagahi" has no star, and the two words of the phrase are
    // harmless one by one.
    for (const char* fine : {"gagah", "cabe", "hubungan", "intim"}) {
        EXPECT_FALSE(list.BlocksWord(fine)) << fine;
    }
    // The answer is the blocked text in lower case as it stands in the clue, not the list entry
    // "cabul*" that caught it.
    EXPECT_EQ(list.BlockedIn("Menggauli, mencabuli").value_or(""), "mencabuli");
    EXPECT_EQ(list.BlockedIn("Hubungan intim, persetubuhan").value_or(""), "hubungan intim");
    // A grid answer has no spaces, so a phrase must also be caught when it is run together.
    EXPECT_EQ(list.BlockedIn("HUBUNGANINTIM").value_or(""), "hubunganintim");
    // Both words are there, but not as the phrase.
    EXPECT_FALSE(list.BlockedIn("Hubungan baik, intim sekali"));
    // A line of stars alone holds no word to block, and a star is not accepted on a phrase. Both
    // stop the parsing with an error, so that a bad entry cannot be dropped unnoticed.
    EXPECT_THROW(BlockList::Parse("ok\n***\n", "bad.txt"), BlockListError);
    EXPECT_THROW(BlockList::Parse("dua kata*\n", "bad.txt"), BlockListError);
}

TEST(FamilyFilter, TheDataFileIsWhatTheToolUsesAndEveryGroupSaysWhereItCameFrom) {
    const std::string text = ReadFile(std::string(FORGE_DATA_DIR) + "/blocked-words.txt");
    const BlockList fromFile = BlockList::Parse(text, "blocked-words.txt");
    // Compared by size, so an entry added to one side alone shows here; the words below are then
    // looked up in the bundled list by name.
    EXPECT_EQ(fromFile.Size(), BlockList::Bundled().Size());
    // The report and the earlier built-in list.
    for (const char* word :
         {"itil", "nonok", "faraj", "farji", "munci", "kopulasi", "gongli", "leukore", "pektay", "aiku",
          "barua", "cialat", "mencabuli", "menggagahi", "kontol", "ganja", "bajingan"}) {
        EXPECT_TRUE(BlockList::Bundled().BlocksWord(word)) << word;
    }
    std::istringstream lines(text);
    std::string line;
    // Set by the first group note and never reset: what is required is that no entry stands above
    // the first "## " line.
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
    // Counted so that the test cannot pass on an empty or unread library; see the lower bound at
    // the end.
    size_t words = 0;
    for (const ReviewedMagazine& magazine : ReadForReview(magazines)) {
        for (const ReviewedPuzzle& puzzle : magazine.puzzles) {
            for (const ReviewedWord& word : puzzle.words) {
                ++words;
                // The three texts are filtered one at a time, so a phrase cannot arise from the
                // end of one and the start of the next.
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

// One puzzle element on a grid of rows, every word clued from `clues` (answer: primary, alternate), one
// clue a line.
std::string Puzzle(const std::string& tag, const std::string& difficulty, const std::string& rows,
                   const std::map<std::string, std::pair<std::string, std::string>>& clues) {
    // The words are taken from the grid by the tool's own slot finder, so the numbers and
    // directions of the clues agree with the grid without being written out in the tests.
    const Pattern pattern = ParsePattern(rows);
    std::string across;
    std::string down;
    for (const Slot& slot : FindSlots(pattern)) {
        std::string answer;
        for (const int cell : slot.cells) {
            answer += pattern.cells[static_cast<size_t>(cell)];
        }
        const auto found = clues.find(answer);
        // A word without a clue in the map gets a filler that contains the answer, such as "Kata
        // SAPI". That keeps the primaries of different answers different, so that fillers do not
        // clash with each other.
        const std::pair<std::string, std::string> texts =
            found != clues.end() ? found->second : std::pair<std::string, std::string>{"Kata " + answer, "Sesuatu"};
        (slot.direction == Direction::Across ? across : down) += "<clue number=\"" + std::to_string(slot.number) +
                                                                  "\"><primary>" + texts.first + "</primary><alternate>" +
                                                                  texts.second + "</alternate></clue>\n";
    }
    return "<crossword_puzzle number=\"1\" difficulty=\"" + difficulty + "\" tag=\"" + tag +
           "\">\n<title>T</title>\n<grid size=\"" + std::to_string(pattern.size) + "\" cutout=\"0\" solid=\"#\">" +
           pattern.cells + "</grid>\n<across>\n" + across + "</across>\n<down>\n" + down + "</down>\n</crossword_puzzle>\n";
}

std::string Magazine(const std::vector<std::string>& puzzles, const std::string& theme = "") {
    std::string text = "<m" + (theme.empty() ? std::string() : " theme=\"" + theme + "\"") + ">\n";
    for (const std::string& puzzle : puzzles) {
        text += puzzle;
    }
    return text + "</m>\n";
}

std::string Joined(const std::vector<Finding>& findings) {
    std::string all;
    for (const Finding& finding : findings) {
        all += finding.file + ":" + std::to_string(finding.line) + ": " + finding.message + "\n";
    }
    return all;
}

// Looks for each text anywhere, in any order, and lets further findings pass. A test that wants
// silence about something has to check for it separately.
void ExpectAll(const std::string& all, std::initializer_list<const char*> expected) {
    for (const char* each : expected) {
        EXPECT_NE(all.find(each), std::string::npos) << each << "\n" << all;
    }
}

TEST(ContentReview, GridsAndWordsAreRefusedOnTheirLines) {
    // Across words only: every letter in one word, far more numbers than clues.
    const std::string rows = "ITIL#####\n#########\nRUMAH####\n#########\nSAPI#####\n"
                             "#########\nSERUTU###\n#########\nABCDEFGHI\n";
    // In the top right corner, row 1 is solid from column 5 and row 3 from column 6, so the first
    // full 3x3 block starts at 1-6. The words have 4, 5, 4, 6 and 9 letters, 28 in all, none of
    // them crossed. Each letter has a solid cell or the edge above it and so gets a number: 28
    // numbers for 5 clues, and RUMAH is 5 across because ITIL used 1 to 4.
    const std::string text = Magazine({Puzzle("R01", "mudah", rows,
                                              {{"ITIL", {"Bagian tubuh", "Kelentit"}},
                                               {"RUMAH", {"Kediaman, wisma", "Tempat tinggal, mencabuli"}},
                                               {"SERUTU", {"Cerutu", "Rokok besar"}}})});
    // These rules carry no book, so words such as SAPI are not refused for being absent from one.
    const std::string all = Joined(ContentRefusals(ReadForReview({{"r.xml", text}}), ContentRules{}));
    ExpectAll(all, {
                       "r.xml:2: puzzle R01: a 3x3 block of solid cells from 1-6",
                       "r.xml:2: puzzle R01: 28 of its 28 letters are in one word only (at most 5%)",
                       "r.xml:2: puzzle R01: the board numbers 28 cells for 5 clues (at most 1.1 numbers a clue)",
                       "r.xml:6: puzzle R01: 1 across (ITIL): the answer is a blocked word (\"itil\")",
                       "r.xml:7: puzzle R01: 5 across (RUMAH): the alternate clue shows the blocked word \"mencabuli\"",
                       "r.xml:9: puzzle R01: 14 across (SERUTU): the primary clue word \"cerutu\" gives the answer away",
                   });
    // A word with its filler clue brings no refusal of its own, even though the filler contains
    // the answer.
    EXPECT_EQ(all.find("ABCDEFGHI"), std::string::npos) << all;
    // A letter in no word at all, in a grid otherwise crossed.
    const std::string lonely = Magazine({Puzzle("L01", "sulit", "AB#######\nCD#######\n#########\n#########\n"
                                                                "####E####\n#########\n#########\n#######FG\n#######HI\n",
                                                {})});
    ExpectAll(Joined(ContentRefusals(ReadForReview({{"l.xml", lonely}}), ContentRules{})),
              {"l.xml:2: puzzle L01: 1 letters in no word at all, the first at 5-5"});
}

TEST(ContentReview, RepeatsAreCountedOverTheLibrary) {
    const std::string rumah = "RUMAH\n#####\n#####\n#####\n#####\n";
    // The alternate is always "Griya", so two houses have the same clue pair exactly when their
    // primaries are equal.
    auto house = [&](const char* tag, const char* primary) {
        return Puzzle(tag, "sulit", rumah, {{"RUMAH", {primary, "Griya"}}});
    };
    const std::string api = "API\n###\n###\n";
    auto fire = [&](const char* tag, const char* primary) { return Puzzle(tag, "sulit", api, {{"API", {primary, "Bara"}}}); };
    // The order carries the test, as the refusal falls on the later use. In a.xml RUMAH comes in
    // A1, A2 and A8, and API in A3 to A6 and twice in A7. RUMAH then returns in b.xml, c.xml and
    // d.xml, the last being its fourth magazine. WISMA in B3 borrows the primary that RUMAH has in
    // A1.
    const std::vector<MagazineText> library{
        {"a.xml", Magazine({house("A1", "Tempat tinggal"), house("A2", "Tempat bernaung"), fire("A3", "Nyala panas"),
                            fire("A4", "Nyala panas"), fire("A5", "Nyala kuning"), fire("A6", "Nyala biru"),
                            Puzzle("A7", "sulit", "API\n###\nAPI\n", {}), house("A8", "Tempat bermukim")})},
        {"b.xml", Magazine({house("B1", "Tempat tinggal"), fire("B2", "Nyala panas"),
                            Puzzle("B3", "sulit", "WISMA\n#####\n#####\n#####\n#####\n", {{"WISMA", {"Tempat tinggal", "Griya"}}})})},
        {"c.xml", Magazine({house("C1", "Tempat keluarga")})},
        {"d.xml", Magazine({house("D1", "Tempat pulang")})},
    };
    const std::string all = Joined(ContentRefusals(ReadForReview(library), ContentRules{}));
    // A pair may come again in another magazine (the book has too few for the library), never twice in one.
    EXPECT_EQ(all.find("puzzle B1"), std::string::npos) << all;
    EXPECT_EQ(all.find("puzzle B2"), std::string::npos) << all;
    EXPECT_EQ(all.find("puzzle C1"), std::string::npos) << all;
    // A6 is the 4th use of API because A4 still counts, although it is refused for its repeated
    // pair. RUMAH has 5 letters and falls under the stricter limit of 2, which A8 exceeds. B3 is
    // told of a.xml:6, the first place of that clue in the library, and not of the nearer B1.
    ExpectAll(all,
              {
                  "puzzle A4: 1 across (API): the answer comes back with the clue pair it had at a.xml:",
                  "puzzle A8: 1 across (RUMAH): an answer of 5 letters or more comes at most 2 times in a magazine; it "
                  "is in puzzles A1, A2 already",
                  "a.xml:51: puzzle A6: 1 across (API): the answer's 4th time in this magazine (at most 3)",
                  "a.xml:61: puzzle A7: 4 across (API): the answer is in this puzzle already",
                  "b.xml:24: puzzle B3: 1 across (WISMA): the primary clue \"Tempat tinggal\" stands for RUMAH already, "
                  "at a.xml:6",
                  "d.xml:6: puzzle D1: 1 across (RUMAH): the answer is in 3 other magazines already (a.xml, b.xml, "
                  "c.xml; at most 3 in all)",
              });
}

TEST(ContentReview, TheBookHoldsPairsTiersAndTheTheme) {
    ClueBook book;
    // In order: tier, kind, region mark, theme, primary, alternate, and the book file and line
    // that messages point to.
    book.Add("RUMAH", {1, EntryKind::Kata, "", Theme::None, "Tempat tinggal", "Griya", "b.tsv", 1});
    book.Add("OMAH", {3, EntryKind::Daerah, "Jw.", Theme::Jawa, "Tempat tinggal keluarga", "Griya", "b.tsv", 2});
    const std::string grid = "RUMAH\n#####\nOMAH#\n#####\nSAPI#\n";
    // The clues of OMAH are written as printed, with the mark, while the book stores it apart. The
    // pair still has to be found, or its tier 3 would never be noticed in the easy puzzle. SAPI is
    // not in the book at all, and T2 has the right primary for RUMAH with another alternate, which
    // does not count as the book's pair.
    const std::string text =
        Magazine({Puzzle("T1", "mudah", grid,
                         {{"RUMAH", {"Tempat tinggal", "Griya"}},
                          {"OMAH", {"Tempat tinggal keluarga (Jw.)", "Griya (Jw.)"}},
                          {"SAPI", {"Hewan ternak", "Lembu"}}}),
                  Puzzle("T2", "sulit", "RUMAH\n#####\n#####\n#####\n#####\n", {{"RUMAH", {"Tempat tinggal", "Wisma"}}})},
                 "jawa");
    const std::vector<ReviewedMagazine> reviewed = ReadForReview({{"t.xml", text}});
    ASSERT_EQ(reviewed.at(0).theme, Theme::Jawa);
    ContentRules rules;
    // The rules only point to the book, so it must outlive them.
    rules.book = &book;
    ExpectAll(Joined(ContentRefusals(reviewed, rules)),
              {
                  "t.xml:7: puzzle T1: 6 across (OMAH): an easy (mudah) puzzle's answer clued by a tier 3 entry (b.tsv:2; "
                  "tiers 1 and 2 only)",
                  "t.xml:8: puzzle T1: 10 across (SAPI): the answer is not in the clue book",
                  "t.xml:17: puzzle T2: 1 across (RUMAH): the clue pair is none of the clue book's for it",
              });
    // The four answers are RUMAH twice, OMAH and SAPI, so three are different. SAPI and the RUMAH
    // of T2 match no entry and are counted under "none" and "not in the book". OMAH is the one
    // answer of four from the theme's region, which gives 25%.
    ExpectAll(ContentReport(reviewed, rules),
              {"t.xml: 2 puzzles, 4 answers, 3 different", "by length: 4:2 5:2", "by tier: none:2 1:1 3:1",
               "by kind: daerah:1 kata:1 not in the book:2", "theme jawa: 1 answers clued by the region's entries (25%)",
               "grids: blocks"});
}

TEST(ContentReview, CheckAndReportCommands) {
    const std::string folder = ::testing::TempDir() + "forge-report/";
    std::filesystem::create_directories(folder);
    const std::string clean = std::string(FORGE_FIXTURES_DIR) + "/clean.xml";
    const std::string book = " --book " + std::string(FORGE_FIXTURES_DIR) + "/book";
    const std::string bad = folder + "bad.xml";
    std::string text = ReadFile(clean);
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the command reads it. If the fixture lost the word "Murka", find would return npos
    // and replace would throw.
    std::ofstream(bad) << text.replace(text.find("Murka"), 5, "Mencabuli");
    const testing::CommandResult checked = testing::RunForge("check " + bad + book);
    EXPECT_EQ(checked.status, 1);
    // One changed word brings two refusals: the clue shows a blocked word, and the pair is no
    // longer the one in the book.
    ExpectAll(checked.output, {"2 down (IRE): the alternate clue shows the blocked word \"mencabuli\"",
                               "2 down (IRE): the clue pair is none of the clue book's for it"});
    // The report exits with 0 only while there is nothing to refuse; the changed file gives the
    // same two refusals as the check and exits with 1.
    const testing::CommandResult report = testing::RunForge("report " + clean + book);
    EXPECT_EQ(report.status, 0) << report.output;
    ExpectAll(report.output, {"2 puzzles, 12 answers, 12 different", "by length: 3:12", "by tier: 1:12",
                              "by kind: kata:12", "0 refusals"});
    const testing::CommandResult refused = testing::RunForge("report " + bad + book);
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.output.find("2 refusals\n"), std::string::npos) << refused.output;
    // The book of the source tree knows none of these English answers.
    const testing::CommandResult ownBook = testing::RunForge("check " + clean);
    EXPECT_EQ(ownBook.status, 1);
    EXPECT_NE(ownBook.output.find("1 down (BAD): the answer is not in the clue book"), std::string::npos)
        << ownBook.output;
    // A book folder that cannot be read fails the command with a message that names it; the check
    // does not go on without a book.
    const testing::CommandResult noBook = testing::RunForge("check " + clean + " --book /nonexistent");
    EXPECT_EQ(noBook.status, 1);
    EXPECT_NE(noBook.output.find("/nonexistent: cannot read the clue book's folder"), std::string::npos)
        << noBook.output;
}

} // namespace
} // namespace forge
