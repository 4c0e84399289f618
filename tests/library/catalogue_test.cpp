// The catalogue: entries in order with their kinds, captions, files, covers, locks and members;
// a damaged catalogue keeps what was read before the fault and says where it is.
#include "library/catalogue_reader.h"
#include "platform/asset_source.h"
#include "platform/log.h"

#include <gtest/gtest.h>

namespace {

using library::Magazine;
using library::ReadCatalogue;

// One text holds all three kinds of entry, with an XML comment among them that must give neither
// an entry nor a log line.
TEST(Catalogue, ReadsEveryKindOfEntryInOrder) {
    platform::CapturingLog log;
    // The last text argument is the folder put before a file attribute: "puzzles/satu.xml" becomes
    // "res/puzzles/satu.xml", and a member's "b.xml" becomes "res/b.xml".
    const std::vector<Magazine> entries = ReadCatalogue(R"(<catalogue>
  <!-- the shelf -->
  <magazine caption="Satu" file="puzzles/satu.xml" cover="#FF0000" locked="true"/>
  <stack caption="Tumpukan" cover="#00ff00">
    <member caption="A" file="a.xml" cover="#0000FF"/>
    <member caption="B" file="b.xml"/>
  </stack>
  <deluxe caption="Deluxe" file="deluxe.xml"/>
</catalogue>)", "catalogue.xml", "res", log);
    // Stops the test on a wrong count, since the indexes below would read past the end. The two
    // members belong to the stack and do not add to the three.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_TRUE(log.Lines().empty());

    EXPECT_FALSE(entries[0].isStack || entries[0].isDeluxe);
    EXPECT_EQ(entries[0].displayName, "Satu");
    EXPECT_EQ(entries[0].dataFile, "res/puzzles/satu.xml");
    EXPECT_TRUE(entries[0].isLocked);
    // Each pair of hex digits becomes a channel from 0 to 1, so FF gives 1 and 00 gives 0; alpha
    // is 1 although the text names none.
    EXPECT_EQ(entries[0].displayImage.color, (platform::Color{1, 0, 0, 1}));
    EXPECT_EQ(entries[0].displayImage.sprite, library::COVER_MAGAZINE);

    EXPECT_TRUE(entries[1].isStack);
    EXPECT_FALSE(entries[1].isLocked);
    ASSERT_EQ(entries[1].stackContent.size(), 2u);
    EXPECT_EQ(entries[1].stackContent[1].displayName, "B");
    EXPECT_EQ(entries[1].stackContent[1].dataFile, "res/b.xml");
    EXPECT_EQ(entries[1].stackContent[0].displayImage.color, (platform::Color{0, 0, 1, 1}));
    EXPECT_EQ(entries[1].displayImage.sprite, library::COVER_STACK);

    EXPECT_TRUE(entries[2].isDeluxe);
    // This entry has no cover attribute, so the sprite comes from the kind of entry and not from
    // the cover colour.
    EXPECT_EQ(entries[2].displayImage.sprite, library::COVER_DELUXE);
}

// One damaged text, the number of whole entries that must survive it, and a piece of the message
// it must log.
struct Damage {
    const char* name;
    const char* text;
    size_t kept;
    const char* logged;
};

class DamagedCatalogue : public testing::TestWithParam<Damage> {};

TEST_P(DamagedCatalogue, KeepsTheEntriesBeforeTheFaultAndNamesFileAndLine) {
    platform::CapturingLog log;
    const std::vector<Magazine> entries = ReadCatalogue(GetParam().text, "shelf.xml", "", log);
    EXPECT_EQ(entries.size(), GetParam().kept);
    // Reading ends at the first fault, with a single error for the whole text.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, platform::LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find("shelf.xml"), std::string::npos) << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[0].text.find(GetParam().logged), std::string::npos) << log.Lines()[0].text;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedCatalogue,
    testing::Values(
        Damage{"BadCover", "<c>\n<magazine caption=\"A\" file=\"a\"/>\n<magazine caption=\"B\" file=\"b\" cover=\"red\"/>\n</c>", 1,
               "line 3: cover \"red\""},
        Damage{"NoFile", "<c>\n<magazine caption=\"A\" file=\"a\"/>\n<deluxe caption=\"D\"/>\n</c>", 1, "line 3: <deluxe> has no file"},
        Damage{"BadLock", "<c><magazine caption=\"A\" file=\"a\" locked=\"ya\"/></c>", 0, "neither true nor false"},
        Damage{"UnknownEntry", "<c>\n<magazine caption=\"A\" file=\"a\"/>\n<poster caption=\"P\"/>\n</c>", 1,
               "line 3: <poster> is not a catalogue entry"},
        Damage{"StrayInStack", "<c><stack caption=\"S\"><member caption=\"A\" file=\"a\"/>oops</stack></c>", 0,
               "only <member>"},
        Damage{"NotXml", "<c><magazine caption=\"A\" file=\"a\"></c>", 0, "line 1"}),
    [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

TEST(Catalogue, AFileThatCannotBeReadGivesAnEmptyRow) {
    platform::CapturingLog log;
    const auto assets = platform::MakeFolderAssetSource("/no/such");
    EXPECT_TRUE(library::LoadCatalogue(*assets, "catalogue.xml", log).empty());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "/no/such/catalogue.xml"));
}

TEST(Catalogue, TheShippedCatalogueReadsWhole) {
    platform::CapturingLog log;
    const auto assets = platform::MakeFolderAssetSource(TTS_RESOURCES_DIR);
    const std::vector<Magazine> entries = library::LoadCatalogue(*assets, "catalogue.xml", log);
    EXPECT_TRUE(log.Lines().empty());
    ASSERT_GE(entries.size(), 2u);
    for (const Magazine& entry : entries) {
        // A stack has no file of its own to read, so it gives an empty list here and its members
        // are checked below.
        for (const std::string& file :
             entry.isStack ? std::vector<std::string>{} : std::vector<std::string>{entry.dataFile}) {
            EXPECT_TRUE(assets->Read(file)) << file;
        }
        for (const auto& member : entry.stackContent) {
            EXPECT_TRUE(assets->Read(member.dataFile)) << member.dataFile;
        }
    }
}

} // namespace
