// The home screen's buttons, and the store page and quitting that the library shares with it.
#include "library/home_screen.h"

#include "library/puzzle_library.h"
#include "platform/application.h"
#include "platform/settings_store.h"

#include <string_view>

namespace library {

void HomeScreen::OnLoadLibrary() { App().LoadScreen(LIBRARY_SCREEN_NAME); }

void HomeScreen::LikeUpdate() { OpenStorePage(App()); }

void HomeScreen::Quit() { QuitGame(App()); }

std::string StorePageAddress(const platform::SettingsStore& store) {
    const std::string configured = store.GetString(STORE_PAGE_SETTING);
    // Only a web address goes to the system's handler, never a file or a program.
    if (configured.rfind("https://", 0) == 0 && configured.find_first_of(" \t\r\n\"'") == std::string::npos) {
        return configured;
    }
    return DEFAULT_STORE_PAGE;
}

void OpenStorePage(platform::Application& app) {
    const std::string configured = app.Store().GetString(STORE_PAGE_SETTING);
    const std::string address = StorePageAddress(app.Store());
    if (!configured.empty() && configured != address) {
        app.GetLog().Warning("setting " + std::string(STORE_PAGE_SETTING) + " \"" + configured +
                             "\" is not an https address; opening the game's own page");
    }
    app.OpenUrl(address);
}

void QuitGame(platform::Application& app) { app.Quit(); }

} // namespace library
