// The page's side of the app's control and of the back button: addresses open in a new tab, the
// page cannot quit, and the browser's history follows the game's screens.
#pragma once

#include "platform/app_control.h"
#include "platform/application.h"

namespace web {

class PageControl final : public platform::AppControl {
public:
    // A tab is closed by its player, never by the page.
    void Quit() override {}
    void OpenUrl(std::string_view address) override;
    bool CanQuit() const override { return false; }
    void Share(std::string_view text) override;
};

// Puts the page's control into `app` and takes the back button; `wake` asks for frames once the
// back button has acted.
void InstallPageControl(platform::Application& app, void (*wake)());

// Keeps one history entry in hand while a screen has a screen behind it, so the browser's back
// button goes one screen back instead of leaving the game; on the home screen the entry is given
// back and back leaves the page. Call after every frame.
void FollowScreenInHistory();

} // namespace web
