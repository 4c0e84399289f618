// The large-text option: chosen in the options menu, kept in the store, and the clue line, the word
// strip, the clue lists and the menus drawn at least 1.3 times their design size.
#include "../board/play_fixture.h"

#include "screens/theme_palette.h"

namespace {

using play_test::PlayFixture;

// A text's drawn size in overlay pixels: its font size times the scale it is drawn at.
float DrawnSize(PlayFixture& game, const std::string& object) {
    platform::GameObject* found = game.App().Find(object);
    EXPECT_NE(found, nullptr) << "no " << object;
    if (found == nullptr) {
        return 0;
    }
    const auto* text = found->GetComponentInChildren<platform::Text>(true);
    EXPECT_NE(text, nullptr) << object;
    return text == nullptr ? 0 : static_cast<float>(text->fontSize()) * text->gameObject().WorldScale().y;
}

const char* const GROWN_TEXTS[] = {"ClueText",         "WordInfo",         "StripCell1",        "AcrossClueListTitle",
                                   "clue-A-1",          "HintLetterButton", "CheckResultLabel", "SkipFilledToggle",
                                   "ClueListCloseButton", "UserGuideLine3"};

TEST(LargeText, TheOptionIsStoredAndGrowsTheCluesStripListsAndMenus) {
    PlayFixture game;
    game.OpenFile(play_test::RUMAH5);
    game.Run("tap 1-1\nframes 2");
    std::map<std::string, float> design;
    for (const char* name : GROWN_TEXTS) {
        design[name] = DrawnSize(game, name);
    }
    game.Run("tap OptionsButton\ntap LargeTextToggle\nframes 2");
    EXPECT_EQ(game.store->GetInt("tts.look.largeText"), 1);
    EXPECT_TRUE(screens::LargeTextInUse());
    // The screen is built again on the same cell.
    EXPECT_EQ(game.Grid().selectedCell, &game.Cell("1-1"));
    for (const char* name : GROWN_TEXTS) {
        EXPECT_GE(DrawnSize(game, name), 1.3f * design[name] - 0.5f) << name;
    }
    // A new start comes up large from the store; the switch brings the design's size back.
    game.OpenFile(play_test::RUMAH5);
    game.Run("frames 2");
    EXPECT_GE(DrawnSize(game, "ClueText"), 1.3f * design["ClueText"] - 0.5f);
    game.Run("tap OptionsButton\ntap LargeTextToggle\nframes 2");
    EXPECT_EQ(game.store->GetInt("tts.look.largeText"), 0);
    EXPECT_FALSE(screens::LargeTextInUse());
    EXPECT_EQ(DrawnSize(game, "ClueText"), design["ClueText"]);
}

} // namespace
