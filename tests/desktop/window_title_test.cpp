// The desktop window's title says the selected word and the completion, for the screen reader.
#include "../board/play_fixture.h"

#include "desktop/window_title.h"

#include <SDL.h>

namespace {

// Follows a real window's title through a game: the announcer writes the selected word into it,
// and FollowScreen is told of each change of screen. SDL must be running and the window made
// before the announcer, which takes the window.
TEST(WindowTitle, CarriesTheSelectedWordAndComesBackOffTheGameScreen) {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 100, 100, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        // The inner block ends the announcer and the game before the window is destroyed below.
        desktop::WindowTitleAnnouncer title(window);
        play_test::PlayFixture game;
        game.App().SetAnnouncer(&title);
        game.OpenFile(play_test::RUMAH5);
        title.FollowScreen(game.App().CurrentScreen());
        game.Run("tap 3-2\nframes 1");
        // The word has five empty letters, so "kosong" is said five times.
        EXPECT_STREQ(SDL_GetWindowTitle(window),
                     "TTS \xE2\x80\x94 9 Mendatar, 5 huruf, kosong kosong kosong kosong kosong: Cahaya di langit saat badai");
        // A letter leaves the title to the word.
        game.Run("key K\nframes 1");
        EXPECT_NE(std::string(SDL_GetWindowTitle(window)).find("9 Mendatar"), std::string::npos);
        game.Run("tap OptionsButton\ntap BackToLibraryButton\nframes 1");
        title.FollowScreen(game.App().CurrentScreen());
        EXPECT_EQ(std::string(SDL_GetWindowTitle(window)), desktop::WINDOW_TITLE);
        game.App().SetAnnouncer(nullptr);
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
}

} // namespace
