// The window title as the desktop's screen reader hears it.
#include "desktop/window_title.h"

#include <SDL.h>

namespace desktop {

void WindowTitleAnnouncer::Announce(platform::Announcement kind, std::string_view text) {
    // Letters and checks would rename the window at every key: the word's own line says them.
    if (kind == platform::Announcement::Selection || kind == platform::Announcement::Completion) {
        SetTitle("TTS \xE2\x80\x94 " + std::string(text));
    }
}

void WindowTitleAnnouncer::FollowScreen(const std::string& screen) {
    if (screen != m_screen) {
        m_screen = screen;
        SetTitle(std::string(WINDOW_TITLE));
    }
}

void WindowTitleAnnouncer::SetTitle(std::string title) {
    if (title != m_title) {
        m_title = std::move(title);
        SDL_SetWindowTitle(m_window, m_title.c_str());
    }
}

} // namespace desktop
