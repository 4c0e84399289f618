// The desktop's voice for a screen reader: the window title, which it reads when it changes.
#pragma once

#include "platform/announcer.h"

#include <string>
#include <string_view>

struct SDL_Window;

namespace desktop {

inline constexpr std::string_view WINDOW_TITLE = "TTS \xE2\x80\x94 Teka-Teki Silang";

// The title carries the selected word (number, direction, length, letters and clue) and the
// completion summary after the game's name; off the game screen it is the game's name again.
class WindowTitleAnnouncer final : public platform::Announcer {
public:
    explicit WindowTitleAnnouncer(SDL_Window* window) : m_window(window) {}
    void Announce(platform::Announcement kind, std::string_view text) override;
    // The desktop has its own keyboard for every control; the list is not shown.
    void DescribeControls(const std::vector<platform::AccessibleControl>&) override {}
    // Called before every frame: a screen change puts the game's name back.
    void FollowScreen(const std::string& screen);

private:
    void SetTitle(std::string title);
    SDL_Window* m_window;
    std::string m_screen;
    std::string m_title{WINDOW_TITLE};
};

} // namespace desktop
