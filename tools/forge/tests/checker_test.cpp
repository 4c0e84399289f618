// Tests of the puzzle checker: one small broken file per fault, and every magazine the game ships.
#include "checker.h"
#include "clue_book_reader.h"
#include "forge_command.h"

#include "platform/xml_document.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace forge {
namespace {

// Runs the puzzle checker over small fixture files, over a text held in memory, through the
// command line, and over the magazines in the resources folder. A check returns a report with a
// puzzle count for each file and a list of findings, which the tests flatten to "file:line:
// message" and search. The fixture checks made in code pass no clue book; the command line tests
// name the fixtures' own, and the shipped magazines are held to the committed one. The catalogue
// test reads catalogue.xml itself and then checks the files it names.
std::string Fixture(const std::string& name) {
    return std::string(FORGE_FIXTURES_DIR) + "/" + name;
}

// The same form the command prints, so a failure here reads like the tool's own output.
std::string Joined(const CheckReport& report) {
    std::string text;
    for (const Finding& finding : report.findings) {
        text += finding.file + ":" + std::to_string(finding.line) + ": " + finding.message + "\n";
    }
    return text;
}

TEST(Checker, CleanFileCountsItsPuzzles) {
    const CheckReport report = CheckFiles({Fixture("clean.xml")});
    EXPECT_TRUE(report.Clean()) << Joined(report);
    ASSERT_EQ(report.files.size(), 1u);
    EXPECT_EQ(report.files[0].puzzles, 2u);
}

TEST(Checker, EachFaultIsReportedOnItsLine) {
    // The line is where the faulty element starts: the puzzle for its tag or number, the grid for
    // its cells, and for a clue the loader accepts but the rules refuse, the clue. The grid size
    // 2000000000 still fits a 32-bit int, while its square does not.
    const struct {
        const char* fixture;
        int line;
        const char* message;
    } cases[] = {
        {"loader-rejects.xml", 17,
         "the game cannot load this: puzzle 2 (number \"2\", tag \"FX02\", line 17): missing "
         "attribute \"difficulty\""},
        {"not-xml.xml", 10, "the game cannot load this: not well-formed XML at line 10"},
        {"short-grid.xml", 5, "grid text has 8 characters, size 3 needs 9"},
        {"too-large.xml", 5, "grid size 2000000000 is larger than the game's largest board (25×25)"},
        {"number-not-numeric.xml", 3, "number \"satu\" is not a decimal integer"},
        {"size-not-numeric.xml", 5, "grid size \"tiga\" is not a decimal integer"},
        {"untypable.xml", 5, "cell 2-1 holds \"a\", which the game's keyboard cannot type"},
        {"missing-clue.xml", 5, "5 across (DEN) has no clue"},
        {"clue-no-word.xml", 15, "down clue 4 matches no down word start"},
        {"duplicate-tag.xml", 17,
         "tag \"FX01\" is used already at " FORGE_FIXTURES_DIR "/duplicate-tag.xml:3"},
        {"fixed-key-tag.xml", 3, "tag \"keyOpen\" is a settings key of the game"},
        {"reserved-prefix-tag.xml", 3, "tag \"tts.look.dark\" starts with \"tts.\", which the game keeps"},
        {"answer-in-clue.xml", 7, "across clue 1: the answer BIT appears in its own primary clue"},
    };
    for (const auto& c : cases) {
        const CheckReport report = CheckFiles({Fixture(c.fixture)});
        // Exactly one finding, so a fault must not set off others. The short grid, with 8
        // characters where 3 times 3 are needed, must not be reported for its words and clues as
        // well.
        ASSERT_EQ(report.findings.size(), 1u) << c.fixture << "\n" << Joined(report);
        EXPECT_EQ(report.findings[0].file, Fixture(c.fixture));
        EXPECT_EQ(report.findings[0].line, c.line) << c.fixture;
        // Only a part is compared, since the message opens with the puzzle it is about.
        EXPECT_NE(report.findings[0].message.find(c.message), std::string::npos)
            << c.fixture << ": " << report.findings[0].message;
    }
}

TEST(Checker, FindsMoreThanOneFaultAndDuplicateTagsAcrossFiles) {
    // Puzzle 1 of the file with a rejected puzzle 2 still plays, so its tag clashes with the clean file's.
    const CheckReport report =
        CheckFiles({Fixture("clean.xml"), Fixture("loader-rejects.xml"), "/nonexistent.xml"});
    const std::string all = Joined(report);
    EXPECT_EQ(report.findings.size(), 3u) << all;
    EXPECT_NE(all.find("loader-rejects.xml:3: puzzle FX01: tag \"FX01\" is used already at " +
                       Fixture("clean.xml") + ":3"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("/nonexistent.xml:1: cannot open the file"), std::string::npos) << all;

    // Several faults of one puzzle, in line order.
    const std::string text = "<m>\n<crossword_puzzle number=\"1\" difficulty=\"x\" tag=\"levelReached\">\n"
                             "<grid size=\"2\" cutout=\"0\" solid=\"##\">AB\nC</grid>\n"
                             "<across><clue number=\"1\"><primary>ab</primary></clue></across>\n"
                             "</crossword_puzzle>\n</m>\n";
    // The grid text "AB", newline, "C" has the four characters that size 2 needs, so its length is
    // right and the newline itself becomes cell 2-1. That leaves AB as 1 across and B over C as 2
    // down, which has no clue. The primary "ab" shows its answer in spite of the case.
    const CheckReport many = CheckMagazines({{"many.xml", text}});
    const std::string found = Joined(many);
    // The newline is written as a backslash and an n in the message, which keeps the finding on
    // one line.
    for (const char* expected :
         {"many.xml:2: puzzle levelReached: tag \"levelReached\" is a settings key",
          "many.xml:2: puzzle levelReached: no <title>",
          "many.xml:3: puzzle levelReached: solid \"##\" is not one character",
          "many.xml:3: puzzle levelReached: cell 2-1 holds \"\\n\"",
          "many.xml:3: puzzle levelReached: 2 down (BC) has no clue",
          "many.xml:5: puzzle levelReached: across clue 1 has no <alternate>",
          "many.xml:5: puzzle levelReached: across clue 1: the answer AB appears in its own primary"}) {
        EXPECT_NE(found.find(expected), std::string::npos) << expected << "\n" << found;
    }
}

TEST(Checker, CommandLineReportsAndExits) {
    // Without --book the command takes the committed book, which does not hold the fixture's
    // answers, and the clean file would be refused.
    const testing::CommandResult clean = testing::RunForge("check " + Fixture("clean.xml") + " --book " + Fixture("book"));
    EXPECT_EQ(clean.status, 0);
    EXPECT_NE(clean.output.find("1 file, 2 puzzles, all clean"), std::string::npos) << clean.output;
    const testing::CommandResult broken = testing::RunForge("check " + Fixture("short-grid.xml") + " --book " + Fixture("book"));
    EXPECT_NE(broken.status, 0);
    EXPECT_NE(broken.output.find(Fixture("short-grid.xml") + ":5: puzzle FX01: grid text has 8"),
              std::string::npos)
        << broken.output;
}

// The magazines the game ships, as the library's catalogue lists them.
struct CatalogueEntry {
    // The name of the catalogue element: "magazine", "stack" or "deluxe" in the entries tested
    // below.
    std::string kind;
    std::string caption;
    std::string file;
    // Filled from the nested member elements; a stack keeps its puzzles in these files, the other
    // kinds in `file`.
    std::vector<std::string> members;
};

// Missing attributes become empty strings. The checks inside are EXPECT, as an ASSERT can only
// stand in a function that returns void; they record a failure and reading goes on.
std::vector<CatalogueEntry> ReadCatalogue() {
    std::ifstream in(std::string(FORGE_RESOURCES_DIR) + "/catalogue.xml");
    std::stringstream text;
    text << in.rdbuf();
    const platform::XmlDocument document = platform::XmlDocument::Parse(text.str());
    std::vector<CatalogueEntry> entries;
    for (const platform::XmlNode& node : document.Root().Children()) {
        // The children include the text between the elements, which is no entry.
        if (node.Kind() != platform::XmlNodeKind::Element) {
            continue;
        }
        CatalogueEntry entry{
            node.Name(), node.Attribute("caption").value_or(""), node.Attribute("file").value_or(""), {}};
        // Only the presence of the attribute is tested, not its value.
        EXPECT_TRUE(node.Attribute("cover")) << entry.caption;
        EXPECT_TRUE(node.Attribute("locked")) << entry.caption;
        for (const platform::XmlNode& member : node.Children()) {
            if (member.Kind() == platform::XmlNodeKind::Element) {
                EXPECT_EQ(member.Name(), "member");
                EXPECT_TRUE(member.Attribute("cover"));
                entry.members.push_back(member.Attribute("file").value_or(""));
            }
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

TEST(Bundled, EveryShippedMagazineIsClean) {
    std::vector<std::string> paths;
    for (const auto& file :
         std::filesystem::directory_iterator(std::string(FORGE_RESOURCES_DIR) + "/puzzles")) {
        if (file.path().extension() == ".xml") {
            paths.push_back(file.path().string());
        }
    }
    // A directory is listed in no fixed order. Repeats are reported on the later file, so sorting
    // keeps the findings the same on every machine.
    std::sort(paths.begin(), paths.end());
    // With no file found the report would be clean and prove nothing.
    ASSERT_FALSE(paths.empty());
    // Together, as the library they are: the repeats count over all of them, and through the committed
    // clue book every pair, tier and kind.
    const ClueBook book = ReadClueBook(DefaultBookFolder());
    const CheckReport report = CheckFiles(paths, &book);
    EXPECT_TRUE(report.Clean()) << Joined(report);
}

TEST(Bundled, CatalogueListsTheCollections) {
    const std::vector<CatalogueEntry> entries = ReadCatalogue();
    const ClueBook book = ReadClueBook(DefaultBookFolder());
    // Checks one file alone and gives its puzzle count; at(0) throws if the report holds no file,
    // where an index would read past the end.
    auto puzzlesIn = [&](const std::string& file) {
        const CheckReport report = CheckFiles({std::string(FORGE_RESOURCES_DIR) + "/" + file}, &book);
        EXPECT_TRUE(report.Clean()) << file << "\n" << Joined(report);
        return report.files.at(0).puzzles;
    };
    // The tests below go by position, so the order of the catalogue is fixed here along with its
    // length.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].kind, "magazine");
    EXPECT_EQ(puzzlesIn(entries[0].file), 30u);
    EXPECT_EQ(entries[1].kind, "magazine");
    EXPECT_EQ(puzzlesIn(entries[1].file), 20u);
    EXPECT_EQ(entries[2].kind, "stack");
    ASSERT_EQ(entries[2].members.size(), 4u);
    // Four members of 8 puzzles, 32 in the stack.
    for (const std::string& member : entries[2].members) {
        EXPECT_EQ(puzzlesIn(member), 8u) << member;
    }
    EXPECT_EQ(entries[3].kind, "deluxe");
    EXPECT_EQ(puzzlesIn(entries[3].file), 35u);
}

} // namespace
} // namespace forge
