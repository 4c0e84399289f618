// One screen back: through the same actions as the screens' own buttons, so the game screen
// saves and leaves as its library button does.
#include "screens/back_navigation.h"

#include "board/grid_manager.h"
#include "library/puzzle_library.h"
#include "screens/game_screens.h"

namespace screens {

namespace {

bool OnGameScreen(const platform::Application& app) {
    return app.CurrentScreen() == GAME_SCREEN || app.CurrentScreen() == DELUXE_GAME_SCREEN;
}

bool OnLibraryScreen(const platform::Application& app) {
    return app.CurrentScreen() == LIBRARY_SCREEN || app.CurrentScreen() == LIBRARY_RETURN_SCREEN;
}

} // namespace

bool HasScreenBehind(const platform::Application& app) { return OnGameScreen(app) || OnLibraryScreen(app); }

bool GoBackOneScreen(platform::Application& app) {
    if (OnGameScreen(app) && board::GridManager::Instance != nullptr) {
        board::GridManager::Instance->OnGoBackToLibrary();
        return true;
    }
    if (OnLibraryScreen(app) && library::PuzzleLibrary::Instance != nullptr) {
        library::PuzzleLibrary::Instance->OnLoadHome();
        return true;
    }
    return false;
}

} // namespace screens
