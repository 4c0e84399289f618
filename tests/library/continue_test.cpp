// The home screen's continue: hidden for a new player, and back into the puzzle played last on
// the cell selected last, also after a restart with the same store.
#include "../board/play_fixture.h"

#include "puzzle/settings_keys.h"

namespace {

using play_test::PlayFixture;

TEST(Continue, HiddenForANewPlayerThenReopensThePuzzleOnTheLastCellAfterARestart) {
    auto game = std::make_unique<PlayFixture>();
    game->Run("load home");
    EXPECT_FALSE(game->Shown("ContinueButton"));
    EXPECT_TRUE(game->Shown("PlayButton"));
    // The second puzzle of the magazine, its down word through 1-3.
    game->OpenFile(play_test::RUMAH5, 1);
    game->Run("tap 1-3\ntap AcrossToggle");
    ASSERT_FALSE(game->Grid().acrossSelecion);
    const std::string cell = game->Grid().selectedCell->gameObject().name;

    // A restart: a new game on the same store.
    std::unique_ptr<platform::SettingsStore> store = std::move(game->store);
    game->runner.reset();
    game = std::make_unique<PlayFixture>(std::move(store));
    game->Run("load home");
    ASSERT_TRUE(game->Shown("ContinueButton"));
    game->Run("tap ContinueButton");
    ASSERT_NE(board::GridManager::Instance, nullptr);
    EXPECT_EQ(game->Grid().currentPuzzle.tag.value_or(""), "TAS03");
    EXPECT_EQ(game->Grid().selectedCell->gameObject().name, cell);
    EXPECT_FALSE(game->Grid().acrossSelecion);
    EXPECT_EQ(game->Word(), "1-3,2-3,3-3");
    EXPECT_FALSE(game->Logged(platform::LogLevel::Error, ""));
}

TEST(Continue, OneOfTheGamesOwnMagazinesIsFoundAmongItsFiles) {
    PlayFixture game;
    const std::vector<std::string> magazines = game.App().Assets().List("puzzles");
    ASSERT_FALSE(magazines.empty());
    game.store->SetString(puzzle::KEY_LAST_FILE, std::string(puzzle::ASSET_MARK) + magazines.front());
    game.store->SetInt(puzzle::KEY_LAST_INDEX, 0);
    game.Run("load home\ntap ContinueButton\nframes 2");
    EXPECT_EQ(game.App().CurrentScreen(), "InGame1");
    ASSERT_NE(board::GridManager::Instance, nullptr);
    EXPECT_TRUE(game.Grid().IsPlayable());
    EXPECT_FALSE(game.Logged(platform::LogLevel::Error, ""));
}

TEST(Continue, AMagazineThatIsGoneLeavesTheHomeScreenAsItIs) {
    PlayFixture game;
    game.store->SetString(puzzle::KEY_LAST_FILE, "/nonexistent/magazine.xml");
    game.store->SetInt(puzzle::KEY_LAST_INDEX, 0);
    game.Run("load home\ntap ContinueButton");
    EXPECT_TRUE(game.Logged(platform::LogLevel::Error, "/nonexistent/magazine.xml"));
    EXPECT_FALSE(game.Shown("ContinueButton"));
    EXPECT_TRUE(game.Shown("PlayButton"));
}

} // namespace
