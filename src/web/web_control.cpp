// The page's control: a new tab for addresses (no opener, so the store page cannot reach the
// game), and the history entry the back button takes instead of leaving the game.
#include "web/web_control.h"

#include "screens/back_navigation.h"
#include "web/web_share.h"

#include <emscripten.h>

#include <string>

namespace {

// clang-format off
EM_JS(void, tts_open_tab, (const char* address), {
    window.open(UTF8ToString(address), "_blank", "noopener");
});

EM_JS(void, tts_history_hold, (int hold), {
    if (!Module.ttsHistory) {
        Module.ttsHistory = {held: false, ignoreNextPop: false};
        window.addEventListener("popstate", () => {
            const history = Module.ttsHistory;
            if (history.ignoreNextPop) {
                history.ignoreNextPop = false;
                return;
            }
            if (history.held) {
                history.held = false;
                Module._tts_back();
            }
        });
    }
    const state = Module.ttsHistory;
    if (hold && !state.held) {
        window.history.pushState({tts: "screen"}, "");
        state.held = true;
    } else if (!hold && state.held) {
        // Back on the home screen by the game's own buttons: the entry goes, so the next back
        // leaves the page as the player expects.
        state.held = false;
        state.ignoreNextPop = true;
        window.history.back();
    }
});
// clang-format on

web::PageControl g_control;
platform::Application* g_app = nullptr;
void (*g_wake)() = nullptr;
// Whether the page holds its history entry, as far as the game knows.
bool g_holding = false;

} // namespace

namespace web {

void PageControl::OpenUrl(std::string_view address) { tts_open_tab(std::string(address).c_str()); }

void PageControl::Share(std::string_view text) { ShareText(text); }

void InstallPageControl(platform::Application& app, void (*wake)()) {
    g_app = &app;
    g_wake = wake;
    app.SetAppControl(&g_control);
}

void FollowScreenInHistory() {
    if (g_app == nullptr) {
        return;
    }
    const bool hold = screens::HasScreenBehind(*g_app);
    if (hold != g_holding) {
        g_holding = hold;
        tts_history_hold(hold ? 1 : 0);
    }
}

} // namespace web

extern "C" {

// The browser's back button took the held entry: one screen back, and a new entry when the
// screen reached has one behind it too.
EMSCRIPTEN_KEEPALIVE void tts_back() {
    g_holding = false;
    if (g_app != nullptr && screens::GoBackOneScreen(*g_app) && g_wake != nullptr) {
        g_wake();
    }
}

} // extern "C"
