// Application control: ending the app and opening an address with the system's own handler.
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
};

} // namespace platform
