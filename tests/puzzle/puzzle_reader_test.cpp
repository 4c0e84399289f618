// Tests of reading magazine texts into puzzle records: fields, repeats, edge cases and failures.
#include "platform/xml_document.h"
#include "puzzle/puzzle_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace puzzle {
namespace {

// A puzzle element with the required attributes around `body`.
std::string Puzzle(const std::string& number, const std::string& body) {
    // The number is pasted in unescaped and also makes the tag, so "3" gives tag "T3". The closing
    // line break puts the next puzzle on a new line, and the line numbers expected by the failure
    // tests count on that.
    return "<crossword_puzzle number=\"" + number + "\" difficulty=\"easy\" tag=\"T" + number + "\">" + body +
           "</crossword_puzzle>\n";
}

std::string Magazine(const std::string& puzzles) {
    return "<magazine>\n" + puzzles + "</magazine>\n";
}

// An exception from ReadPuzzles passes through and the local list is lost with it. Tests that look
// at what was kept after a failure therefore call ReadPuzzles with a list of their own.
std::vector<aPuzzle> Read(const std::string& text) {
    std::vector<aPuzzle> puzzles;
    ReadPuzzles(text, puzzles);
    return puzzles;
}

std::vector<std::string> Numbers(const std::vector<aPuzzle>& puzzles) {
    std::vector<std::string> numbers;
    for (const aPuzzle& read : puzzles) {
        // The marker keeps a missing number apart from an empty one in the compared lists.
        numbers.push_back(read.number.value_or("<unset>"));
    }
    return numbers;
}

// The text starts right after the opening parenthesis because an XML declaration must be the very
// first thing in a document. The grid's line breaks are part of the data: three rows of three
// characters and two breaks make 11 characters for a size of 3.
const char* const INDENTED_PUZZLE = R"(<?xml version="1.0" encoding="UTF-8"?>
<magazine name="Edisi 1">
  <crossword_puzzle number="7" difficulty="sedang" tag="TTS-007">
    <title>  Kota &amp; Desa </title>
    <grid size="3" cutout="0" solid="#">KA#
I#U
BAD</grid>
    <across>
      <clue number="1">
        <primary>Ibu kota</primary>
        <alternate>Bukan desa</alternate>
      </clue>
      <clue number="4"><primary>Buruk</primary><alternate>Jahat</alternate><note>ignored</note></clue>
    </across>
    <down>
      <item number="1"><alternate>Only alternate</alternate></item>
      <anything number="2"><primary>First</primary><primary>Second</primary></anything>
    </down>
  </crossword_puzzle>
</magazine>
)";

TEST(PuzzleReaderTest, ReadsEveryFieldOfAnIndentedPuzzle) {
    const std::vector<aPuzzle> puzzles = Read(INDENTED_PUZZLE);
    // A fatal check, because the next line indexes the first element and would read past an empty
    // list.
    ASSERT_EQ(puzzles.size(), 1u);
    const aPuzzle& read = puzzles[0];
    EXPECT_EQ(read.number, "7");
    EXPECT_EQ(read.difficulty, "sedang");
    EXPECT_EQ(read.tag, "TTS-007");
    // The entity is decoded to a plain ampersand, while the spaces around the title are kept and
    // not trimmed.
    EXPECT_EQ(read.title, "  Kota & Desa ");
    EXPECT_EQ(read.puzzleSize, "3");
    EXPECT_EQ(read.puzzleCutout, "0");
    EXPECT_EQ(read.puzzleSolid, "#");
    // Line breaks in the grid text are cells like any other character.
    EXPECT_EQ(read.puzzleData, "KA#\nI#U\nBAD");

    // Two entries, although line breaks and indentation stand between the clue elements: white
    // space there is not an entry. The unknown note child of the second clue is passed over
    // without a failure.
    ASSERT_EQ(read.acrossClues.size(), 2u);
    EXPECT_EQ(read.acrossClues[0].type, "across");
    EXPECT_EQ(read.acrossClues[0].number, "1");
    EXPECT_EQ(read.acrossClues[0].primary, "Ibu kota");
    EXPECT_EQ(read.acrossClues[0].alternate, "Bukan desa");
    EXPECT_EQ(read.acrossClues[1].number, "4");
    EXPECT_EQ(read.acrossClues[1].primary, "Buruk");
    EXPECT_EQ(read.acrossClues[1].alternate, "Jahat");

    // Entry tags are not looked at; a missing child stays unset; a later child overwrites.
    ASSERT_EQ(read.downClues.size(), 2u);
    // The type comes from the enclosing list, since the entries themselves are tagged item and
    // anything.
    EXPECT_EQ(read.downClues[0].type, "down");
    EXPECT_EQ(read.downClues[0].number, "1");
    EXPECT_EQ(read.downClues[0].primary, std::nullopt);
    EXPECT_EQ(read.downClues[0].alternate, "Only alternate");
    EXPECT_EQ(read.downClues[1].primary, "Second");
    EXPECT_EQ(read.downClues[1].alternate, std::nullopt);
}

void ExpectSameClues(const std::vector<clue>& actual, const std::vector<clue>& expected) {
    // A fatal check leaves just this helper, not the test that called it. It keeps the loop from
    // indexing past the shorter list when the sizes differ.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].type, expected[i].type) << i;
        EXPECT_EQ(actual[i].number, expected[i].number) << i;
        EXPECT_EQ(actual[i].primary, expected[i].primary) << i;
        EXPECT_EQ(actual[i].alternate, expected[i].alternate) << i;
    }
}

TEST(PuzzleReaderTest, CompactFileReadsLikeTheIndentedOne) {
    // The same content without the declaration and the indentation. The two line breaks inside the
    // grid stay, because they are data there and dropping them would change puzzleData.
    const char* const compact =
        "<magazine name=\"Edisi 1\"><crossword_puzzle number=\"7\" difficulty=\"sedang\" tag=\"TTS-007\">"
        "<title>  Kota &amp; Desa </title><grid size=\"3\" cutout=\"0\" solid=\"#\">KA#\nI#U\nBAD</grid>"
        "<across><clue number=\"1\"><primary>Ibu kota</primary><alternate>Bukan desa</alternate></clue>"
        "<clue number=\"4\"><primary>Buruk</primary><alternate>Jahat</alternate><note>ignored</note></clue>"
        "</across><down><item number=\"1\"><alternate>Only alternate</alternate></item>"
        "<anything number=\"2\"><primary>First</primary><primary>Second</primary></anything></down>"
        "</crossword_puzzle></magazine>";
    // The record is copied out because the list returned by Read is gone at the end of the
    // statement, so a reference into it would dangle. An empty list makes at() throw, which fails
    // the test.
    const aPuzzle indented = Read(INDENTED_PUZZLE).at(0);
    const aPuzzle flat = Read(compact).at(0);
    EXPECT_EQ(flat.number, indented.number);
    EXPECT_EQ(flat.difficulty, indented.difficulty);
    EXPECT_EQ(flat.tag, indented.tag);
    EXPECT_EQ(flat.title, indented.title);
    EXPECT_EQ(flat.puzzleSize, indented.puzzleSize);
    EXPECT_EQ(flat.puzzleCutout, indented.puzzleCutout);
    EXPECT_EQ(flat.puzzleSolid, indented.puzzleSolid);
    EXPECT_EQ(flat.puzzleData, indented.puzzleData);
    ExpectSameClues(flat.acrossClues, indented.acrossClues);
    ExpectSameClues(flat.downClues, indented.downClues);
}

TEST(PuzzleReaderTest, PuzzlesAtAnyDepthInDocumentOrderAndAppendedOnEveryRead) {
    // Puzzle 2 sits two levels deeper than its neighbours, so the expected order 1, 2, 3 tells
    // document order from a walk that takes shallow elements first.
    const std::string text = "<root>" + Puzzle("1", "") + "<stack><deep>" + Puzzle("2", "") +
                             "</deep></stack>" + Puzzle("3", "") + "</root>";
    std::vector<aPuzzle> puzzles;
    ReadPuzzles(text, puzzles);
    EXPECT_EQ(Numbers(puzzles), (std::vector<std::string>{"1", "2", "3"}));
    // The reader never empties the list: a second read of the same text appends it again.
    ReadPuzzles(text, puzzles);
    EXPECT_EQ(Numbers(puzzles), (std::vector<std::string>{"1", "2", "3", "1", "2", "3"}));
}

TEST(PuzzleReaderTest, DocumentWithoutPuzzlesAppendsNothing) {
    // The list starts with one blank record, so both an emptied list and an added record would
    // change the size. The element in the text is not taken for a puzzle because of its capital C.
    std::vector<aPuzzle> puzzles(1);
    EXPECT_NO_THROW(
        ReadPuzzles("<magazine><Crossword_puzzle number='1' difficulty='' tag=''/></magazine>", puzzles));
    EXPECT_EQ(puzzles.size(), 1u);
}

TEST(PuzzleReaderTest, SeveralClueListsJoinAndLaterTitleAndGridOverwrite) {
    // Two across lists stand around a down list, and title and grid each come twice with different
    // values. Every attribute of the second grid differs from the first, so a value left over from
    // the first would show.
    const std::vector<aPuzzle> puzzles =
        Read(Magazine(Puzzle("1", "<title>Old</title><grid size='2' cutout='1' solid='#'>AB#C</grid>"
                                  "<across><c number='1'><primary>a1</primary></c></across>"
                                  "<down><c number='1'><primary>d1</primary></c></down>"
                                  "<across><c number='3'><primary>a3</primary></c><c number='4'/></across>"
                                  "<title>New</title><grid size='3' cutout='0' solid='.'>ABC.DEFGH</grid>")));
    ASSERT_EQ(puzzles.size(), 1u);
    const aPuzzle& read = puzzles[0];
    EXPECT_EQ(read.title, "New");
    EXPECT_EQ(read.puzzleSize, "3");
    EXPECT_EQ(read.puzzleCutout, "0");
    EXPECT_EQ(read.puzzleSolid, ".");
    EXPECT_EQ(read.puzzleData, "ABC.DEFGH");
    // One entry from the first list and two from the second, in document order.
    ASSERT_EQ(read.acrossClues.size(), 3u);
    EXPECT_EQ(read.acrossClues[0].primary, "a1");
    EXPECT_EQ(read.acrossClues[1].primary, "a3");
    EXPECT_EQ(read.acrossClues[2].number, "4");
    // An entry with a number and no children still counts as a clue, with its texts unset.
    EXPECT_EQ(read.acrossClues[2].primary, std::nullopt);
    ASSERT_EQ(read.downClues.size(), 1u);
}

TEST(PuzzleReaderTest, UnsetIsNotEmptyAndValuesAreNotValidated) {
    // The first puzzle has its elements present but empty or odd, the second has them under names
    // in the wrong case. Present and empty reads as an empty string, absent as nullopt.
    const std::vector<aPuzzle> puzzles = Read(Magazine(
        Puzzle("x1",
               "<title></title><grid size='dua' cutout='' solid='##'/><across><c number=''><primary/></c>"
               "</across>") +
        Puzzle(
            "2",
            "<Title>ignored</Title><GRID size='5' cutout='0' solid='#'>AAAAA</GRID><Across><c/></Across>")));
    ASSERT_EQ(puzzles.size(), 2u);
    const aPuzzle& first = puzzles[0];
    EXPECT_EQ(first.number, "x1");
    EXPECT_EQ(first.title, "");
    // The size is kept as text, so a word in place of a number does not fail the read.
    EXPECT_EQ(first.puzzleSize, "dua");
    EXPECT_EQ(first.puzzleCutout, "");
    // Two characters are kept as given; such a value marks no cell solid on the board.
    EXPECT_EQ(first.puzzleSolid, "##");
    EXPECT_EQ(first.puzzleData, "");
    ASSERT_EQ(first.acrossClues.size(), 1u);
    EXPECT_EQ(first.acrossClues[0].number, "");
    EXPECT_EQ(first.acrossClues[0].primary, "");
    EXPECT_EQ(first.acrossClues[0].alternate, std::nullopt);

    // Names are case-sensitive: none of these elements is read.
    const aPuzzle& second = puzzles[1];
    EXPECT_EQ(second.title, std::nullopt);
    EXPECT_EQ(second.puzzleSize, std::nullopt);
    EXPECT_EQ(second.puzzleCutout, std::nullopt);
    EXPECT_EQ(second.puzzleSolid, std::nullopt);
    EXPECT_EQ(second.puzzleData, std::nullopt);
    // The entry inside the capitalised Across has no number, which would be a failure in a real
    // clue list. That nothing is thrown shows the element is skipped whole.
    EXPECT_TRUE(second.acrossClues.empty());
    EXPECT_TRUE(second.downClues.empty());
}

TEST(PuzzleReaderTest, OnlyElementsCountInsideAPuzzleAndWhiteSpaceInsideAListIsNoEntry) {
    // Each piece could be mistaken for a title: a processing instruction with that name, markup
    // inside CDATA, which is plain text, and a title one level too deep. Just direct child
    // elements of the puzzle are read.
    const std::vector<aPuzzle> puzzles = Read(Magazine(
        Puzzle("1", "<!-- made by hand -->stray text<?title not-a-title?><![CDATA[<title>no</title>]]>"
                    "<extra><title>nested, not a child</title></extra>"
                    "<across>\n   \n</across><down> </down><down/>")));
    ASSERT_EQ(puzzles.size(), 1u);
    EXPECT_EQ(puzzles[0].title, std::nullopt);
    EXPECT_TRUE(puzzles[0].acrossClues.empty());
    EXPECT_TRUE(puzzles[0].downClues.empty());
}

TEST(PuzzleReaderTest, FaultInAPuzzleKeepsTheOnesBeforeAndNamesWhatAndWhere) {
    struct Case {
        const char* name;
        std::string third; // the failing third puzzle
        // Each fragment must occur somewhere in the message, so wording outside the fragments may
        // change freely.
        std::vector<std::string> fragments;
    };
    const std::string grid = "<grid size='1' cutout='0' solid='#'>A</grid>";
    const std::vector<Case> cases = {
        {"no tag",
         "<crossword_puzzle number='3' difficulty='easy'>" + grid + "</crossword_puzzle>",
         {"puzzle 3 (number \"3\", line 4): missing attribute \"tag\" on <crossword_puzzle>"}},
        {"no number",
         "<crossword_puzzle difficulty='easy' tag='T3'/>",
         {"puzzle 3 (tag \"T3\", line 4): missing attribute \"number\" on <crossword_puzzle>"}},
        // Attributes are read in order, so the first missing one is named.
        {"nothing", "<crossword_puzzle/>", {"puzzle 3 (line 4): missing attribute \"number\""}},
        {"no difficulty", "<crossword_puzzle number='3' tag='T3'/>", {"missing attribute \"difficulty\""}},
        {"grid without solid",
         Puzzle("3", "\n<title>t</title>\n<grid size='1' cutout='0'>A</grid>"),
         {"puzzle 3 (number \"3\", tag \"T3\", line 4): missing attribute \"solid\" on <grid> at line 6"}},
        {"grid without size",
         Puzzle("3", "<grid cutout='0' solid='#'/>"),
         {"missing attribute \"size\" on <grid>"}},
        {"grid without cutout",
         Puzzle("3", "<grid size='1' solid='#'/>"),
         {"missing attribute \"cutout\" on <grid>"}},
        {"entry without number",
         Puzzle("3", grid + "<down>\n<c number='1'/>\n<c><primary>p</primary></c></down>"),
         {"puzzle 3 (number \"3\", tag \"T3\", line 4): missing attribute \"number\" on <c>, entry 2 in "
          "<down> at "
          "line 6"}},
        {"comment in across",
         Puzzle("3", "<across>\n<c number='1'/>\n<!-- later --></across>"),
         {"entry 2 in <across> at line 6 is a comment, not a clue element"}},
        {"text in down",
         Puzzle("3", "<down>\n  oops  <c number='1'/></down>"),
         {"entry 1 in <down> at line 5 is text \"oops\", not a clue element"}},
        {"CDATA in across", Puzzle("3", "<across><![CDATA[x]]></across>"), {"entry 1 in <across>", "CDATA"}},
        {"instruction in across",
         Puzzle("3", "<across><?c number='1'?></across>"),
         {"entry 1 in <across>", "processing instruction"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A good fourth puzzle follows the failing one, so the final check also shows that reading
        // stops at the fault and does not go on to later puzzles.
        const std::string text = "<magazine>\n" + Puzzle("1", grid) + Puzzle("2", grid) + c.third + "\n" +
                                 Puzzle("4", grid) + "</magazine>";
        std::vector<aPuzzle> puzzles;
        try {
            ReadPuzzles(text, puzzles);
            // This failure is not fatal, so the list is still checked below. An exception of
            // another type is not caught here and fails the test through the framework.
            ADD_FAILURE() << "no failure";
        } catch (const PuzzleFileError& error) {
            for (const std::string& fragment : c.fragments) {
                EXPECT_NE(std::string(error.what()).find(fragment), std::string::npos) << error.what();
            }
        }
        // Puzzle 3 is absent even where its own attributes were fine and the fault lay deeper, in
        // its grid or clues: a half-read record is not left in the list.
        EXPECT_EQ(Numbers(puzzles), (std::vector<std::string>{"1", "2"}));
    }
}

TEST(PuzzleReaderTest, TextThatIsNotWellFormedAppendsNothing) {
    // One puzzle from an earlier read is already in the list, to show that a failed read leaves
    // existing records alone.
    std::vector<aPuzzle> puzzles = Read(Magazine(Puzzle("1", "")));
    const std::string broken = Magazine(Puzzle("2", "")) + "<crossword_puzzle number='3'>\n<title>x</grid>";
    try {
        ReadPuzzles(broken, puzzles);
        ADD_FAILURE() << "no failure";
    } catch (const platform::XmlError& error) {
        EXPECT_NE(std::string(error.what()).find("line 5"), std::string::npos) << error.what();
    }
    // Puzzle 2 is not added, unlike the puzzles before a PuzzleFileError, which are kept. Text
    // that is not well-formed adds nothing, even from its sound part.
    EXPECT_EQ(Numbers(puzzles), (std::vector<std::string>{"1"}));
}

} // namespace
} // namespace puzzle
