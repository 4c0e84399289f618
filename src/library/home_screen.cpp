// The home screen's buttons, and the store page and quitting that the library shares with it.
#include "library/home_screen.h"

#include "library/puzzle_library.h"
#include "platform/application.h"
#include "platform/settings_store.h"
#include "platform/text_asset.h"
#include "puzzle/open_magazine.h"
#include "puzzle/settings_keys.h"
#include "puzzle/xml_parser.h"

#include <optional>

#include <string_view>

namespace library {

void HomeScreen::Start() {
    if (continueButton != nullptr) {
        continueButton->SetActive(App().Store().HasKey(puzzle::KEY_LAST_FILE));
    }
}

void HomeScreen::OnContinue() {
    platform::Application& app = App();
    const platform::SettingsStore& store = app.Store();
    const std::string file = store.GetString(puzzle::KEY_LAST_FILE);
    const int32_t index = store.GetInt(puzzle::KEY_LAST_INDEX);
    std::string screen = store.GetString(puzzle::KEY_LAST_SCREEN);
    if (screen != GAME_SCREEN_NAME && screen != DELUXE_GAME_SCREEN_NAME) {
        screen = GAME_SCREEN_NAME;
    }
    std::string why;
    // One of the game's own magazines, or a file the player opened.
    std::optional<platform::TextAsset> magazine =
        file.rfind(puzzle::ASSET_MARK, 0) == 0 ? app.Assets().Read(file.substr(puzzle::ASSET_MARK.size()), &why)
                                               : platform::LoadTextAsset(file, &why);
    if (!magazine) {
        app.GetLog().Error("the puzzle played last cannot be continued: magazine file " + why);
    } else if (puzzle::OpenMagazine(app, std::move(*magazine), index)) {
        puzzle::XMLParser::Instance->resumeLastCell = true;
        app.LoadScreen(screen);
        return;
    }
    // Gone or changed: the library is the way on.
    if (continueButton != nullptr) {
        continueButton->SetActive(false);
    }
}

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
