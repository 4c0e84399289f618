// Application control: ending the app, opening an address with the system's own handler, sharing a line.
#pragma once

#include <string_view>

namespace platform {

// What a back end does when the game asks to quit or to open an address (never through a shell).
class AppControl {
public:
    virtual ~AppControl() = default;
    virtual void Quit() = 0;
    virtual void OpenUrl(std::string_view address) = 0;
    // Whether the game can end itself here (a browser page cannot close its own tab).
    virtual bool CanQuit() const { return true; }
    // Hands a line to the system's share sheet, or to the clipboard where there is none.
    virtual void Share(std::string_view text) = 0;
};

} // namespace platform
