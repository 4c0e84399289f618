// The board's coin changes work on the balance stored now (another copy of the game, or a
// rewarded video, may have changed it since the board read it) and saturate at the integer limits.
#include "play_fixture.h"

#include <limits>

namespace {

using play_test::PlayFixture;

constexpr int32_t MAX = std::numeric_limits<int32_t>::max();
constexpr int32_t MIN = std::numeric_limits<int32_t>::min();

// Every letter but the first is put in place; the typed R solves the board.
void Solve(PlayFixture& game) {
    const std::string solution = play_test::RUMAH5_GRID;
    for (size_t k = 1; k < solution.size(); ++k) {
        if (solution[k] != '#') {
            game.Fill(game.Grid().currentPuzzleCells[k]->gameObject().name, solution.substr(k, 1));
        }
    }
    game.Run("tap 1-1\nkey R\nwait 1");
}

std::unique_ptr<platform::SettingsStore> StoreWithCoins(int32_t coins) {
    auto store = platform::MakeMemorySettingsStore();
    store->SetInt("keyOpen", coins);
    return store;
}

TEST(CoinBalance, EveryChangeStartsFromTheBalanceStoredNow) {
    struct Case {
        const char* name;
        void (*play)(PlayFixture&);
        int32_t expected;
    };
    const Case cases[] = {
        {"letter hint", [](PlayFixture& game) { game.Run("tap 1-2\ntap HintButton\ntap HintLetterButton"); },
         100 - 3},
        {"word hint", [](PlayFixture& game) { game.Run("tap 1-1\ntap HintButton\ntap HintWordButton"); },
         100 - 6},
        {"completion award", Solve, 100 + 10},
        {"RewardCoint", [](PlayFixture& game) { game.Grid().RewardCoint(); }, 100 + 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayFixture game(StoreWithCoins(50));
        game.OpenFile(play_test::RUMAH5);
        ASSERT_EQ(game.Grid().keyOpen, 50);
        // Another copy of the game earned coins after this board read its balance.
        game.store->SetInt("keyOpen", 100);
        c.play(game);
        EXPECT_EQ(game.store->GetInt("keyOpen"), c.expected);
        EXPECT_EQ(game.Grid().keyOpen, c.expected);
        EXPECT_EQ(game.Grid().keyOpenText->text(), std::to_string(c.expected));
    }
}

TEST(CoinBalance, AwardsAndChargesSaturateInsteadOfWrapping) {
    struct Case {
        const char* name;
        int32_t stored;
        void (*change)(PlayFixture&);
        int32_t expected;
    };
    const Case cases[] = {
        {"RewardCoint at the top", MAX - 5, [](PlayFixture& game) { game.Grid().RewardCoint(); }, MAX},
        {"completion award at the top", MAX - 3, Solve, MAX},
        {"wrong letters at the bottom", MIN + 4,
         [](PlayFixture& game) {
             for (const char* cell : {"1-1", "1-2", "1-3"}) {
                 game.Fill(cell, "X");
             }
             game.Grid().TampilkanKataSalah();
         },
         MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayFixture game(StoreWithCoins(c.stored));
        game.OpenFile(play_test::RUMAH5);
        c.change(game);
        EXPECT_EQ(game.store->GetInt("keyOpen"), c.expected);
        EXPECT_EQ(game.Grid().keyOpen, c.expected);
    }
}

} // namespace
