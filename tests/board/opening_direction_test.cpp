// The board opens on a word with a clue: down when the first letter cell's across run is a lone
// letter (grids with unchecked cells), across otherwise, as before.
#include "board_fixture.h"

#include "platform/widgets.h"

#include <gtest/gtest.h>

namespace {

using board_test::BoardFixture;
using board_test::OnePuzzleXml;

TEST(OpeningDirection, ALoneFirstLetterOpensOnItsDownWord) {
    struct Case {
        const char* name;
        const char* grid;
        bool across;
        int wordLength;
    };
    // 3x3 grids, row by row; '#' is solid.
    for (const Case& each : {Case{"lone letter above a down word", "A#B" "C#D" "EFG", false, 3},
                             Case{"an across word first", "ABC" "D#E" "FGH", true, 3},
                             Case{"lone letter both ways", "A##" "###" "##B", true, 1}}) {
        BoardFixture game;
        game.Open(OnePuzzleXml(each.grid, 3));
        EXPECT_EQ(game.Grid().acrossSelecion, each.across) << each.name;
        EXPECT_EQ(game.Grid().selectedWordCells.size(), static_cast<size_t>(each.wordLength)) << each.name;
        EXPECT_EQ(game.Grid().acrossSelectionToggle->isOn(), each.across) << each.name;
        // The switch says the direction the clue line says.
        const auto* caption = game.Grid().acrossSelectionToggle->gameObject().GetComponentInChildren<platform::Text>();
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), each.across ? "Mendatar" : "Menurun") << each.name;
    }
}

} // namespace
