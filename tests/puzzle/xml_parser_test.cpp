// The puzzle loader component: one survives screen changes, a duplicate steps aside but becomes
// Instance, and a parse appends to what is there.
#include "platform/application.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "puzzle/xml_parser.h"

#include <gtest/gtest.h>

namespace {

// Two one-cell puzzles told apart by their tags, A1 and A2, so the order of tags in a list shows
// which read added which entry. The tests also edit this text by searching for "A2" and for the
// last "<crossword_puzzle".
const char* TWO_PUZZLES = R"(<m>
  <crossword_puzzle number="1" difficulty="1" tag="A1"><grid size="1" cutout="0" solid="#">A</grid></crossword_puzzle>
  <crossword_puzzle number="2" difficulty="1" tag="A2"><grid size="1" cutout="0" solid="#">B</grid></crossword_puzzle>
</m>)";

class LoaderTest : public ::testing::Test {
protected:
    // The order of these members matters: app is built from store and log, so they come first, and
    // as members are destroyed in reverse, app goes before them.
    std::unique_ptr<platform::SettingsStore> store = platform::MakeMemorySettingsStore();
    platform::CapturingLog log;
    std::unique_ptr<platform::Application> app =
        std::make_unique<platform::Application>(platform::Services{*store, log, {}});

    // The loader comes back with no xmlFile set, so a test must assign one before it can parse.
    puzzle::XMLParser& PlaceLoader(const char* objectName) {
        return app->CreateRoot(objectName).AddComponent<puzzle::XMLParser>();
    }
};

TEST_F(LoaderTest, TheFirstLoaderSurvivesScreenChangesAndADuplicateStepsAside) {
    app->RegisterScreen("a", [](platform::Application&) {});
    app->RegisterScreen("b", [](platform::Application& a) {
        a.CreateRoot("SecondLoader").AddConfiguredComponent<puzzle::XMLParser>(
            [](puzzle::XMLParser& p) { p.xmlFile = platform::TextAsset{"own.xml", "<m/>"}; });
    });
    puzzle::XMLParser& first = PlaceLoader("Loader");
    EXPECT_EQ(puzzle::XMLParser::Instance, &first);
    EXPECT_TRUE(puzzle::XMLParser::_created);
    first.puzzleToLoad = 1;
    first.xmlFile = platform::TextAsset{"two.xml", TWO_PUZZLES};
    first.BreakdownXML();

    app->LoadScreen("a");
    app->Frame(0.1f);
    ASSERT_NE(app->Find("Loader"), nullptr);
    EXPECT_EQ(puzzle::XMLParser::Instance, &first);

    app->LoadScreen("b");
    app->Frame(0.1f);
    app->Frame(0.1f);
    // The duplicate is Instance with its own fresh state, and is gone from its screen.
    puzzle::XMLParser* duplicate = puzzle::XMLParser::Instance;
    // Fatal on purpose: if Instance were still the first loader, the checks below would look at
    // the wrong object.
    ASSERT_NE(duplicate, &first);
    EXPECT_TRUE(duplicate->puzzles.empty());
    EXPECT_EQ(duplicate->puzzleToLoad, 0);
    ASSERT_TRUE(duplicate->xmlFile);
    EXPECT_EQ(duplicate->xmlFile->name, "own.xml");
    EXPECT_EQ(app->Find("SecondLoader"), nullptr);
    // The earlier loader lives on, untouched.
    EXPECT_EQ(first.puzzles.size(), 2u);
    EXPECT_EQ(first.puzzleToLoad, 1);
    // A root element with no puzzles in it is a valid file: the read adds nothing and does not
    // throw.
    duplicate->BreakdownXML();
    EXPECT_TRUE(duplicate->puzzles.empty());
}

TEST_F(LoaderTest, ParsingAppendsAndNeverEmptiesTheList) {
    puzzle::XMLParser& loader = PlaceLoader("Loader");
    loader.xmlFile = platform::TextAsset{"two.xml", TWO_PUZZLES};
    loader.BreakdownXML();
    loader.BreakdownXML();
    // Two reads of two puzzles give four entries, and indexes 2 and 3 are the second read's.
    ASSERT_EQ(loader.puzzles.size(), 4u);
    EXPECT_EQ(loader.puzzles[2].tag, "A1");
    EXPECT_EQ(loader.puzzles[3].tag, "A2");
}

TEST_F(LoaderTest, AMagazineReadAgainFollowsItsFileWhenTheTextChanges) {
    puzzle::XMLParser& loader = PlaceLoader("Loader");
    loader.xmlFile = platform::TextAsset{"two.xml", TWO_PUZZLES};
    loader.BreakdownXML();
    // The same name with another text (the file was edited), then a failing text, then the first again.
    std::string edited = TWO_PUZZLES;
    // The asset keeps the name two.xml while its text changes, so a loader that knew a file by
    // name alone would give A2 again here.
    edited.replace(edited.find("A2"), 2, "B2");
    loader.xmlFile->text = edited;
    loader.BreakdownXML();
    // The cut falls just before the second puzzle, so A1 is still whole and is read before the
    // grid-less puzzle 3 fails.
    const std::string broken = edited.substr(0, edited.rfind("<crossword_puzzle")) +
                               "<crossword_puzzle number=\"3\"/></m>";
    loader.xmlFile->text = broken;
    EXPECT_THROW(loader.BreakdownXML(), puzzle::PuzzleFileError);
    EXPECT_THROW(loader.BreakdownXML(), puzzle::PuzzleFileError) << "a failed read is never kept";
    loader.xmlFile->text = TWO_PUZZLES;
    loader.BreakdownXML();
    std::vector<std::string> tags;
    for (const puzzle::aPuzzle& read : loader.puzzles) {
        tags.push_back(read.tag.value_or("?"));
    }
    // In pairs: A1, A2 from the first read, A1, B2 from the edited text, one A1 from each of the
    // two failed reads, then A1, A2 again.
    EXPECT_EQ(tags, (std::vector<std::string>{"A1", "A2", "A1", "B2", "A1", "A1", "A1", "A2"}));
}

TEST_F(LoaderTest, FailuresNameTheFileAndKeepWhatWasRead) {
    puzzle::XMLParser& loader = PlaceLoader("Loader");
    EXPECT_THROW(
        {
            try {
                // No file is set yet. The inner catch checks the message and rethrows, so that
                // EXPECT_THROW can still check the type.
                loader.BreakdownXML();
            } catch (const puzzle::PuzzleFileError& error) {
                EXPECT_NE(std::string(error.what()).find("no puzzle file"), std::string::npos);
                throw;
            }
        },
        puzzle::PuzzleFileError);
    loader.xmlFile = platform::TextAsset{"broken.xml", std::string(TWO_PUZZLES) + "<extra/>"};
    try {
        loader.BreakdownXML();
        FAIL() << "a second root element must not parse";
    } catch (const std::exception& error) {
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(std::string(error.what()).rfind("broken.xml: ", 0), 0u) << error.what();
    }
    // Unlike the grid-less puzzle above, which left A1 behind, text that is not well-formed XML
    // adds no puzzles, though two good ones come before the error.
    EXPECT_TRUE(loader.puzzles.empty());
}

} // namespace
