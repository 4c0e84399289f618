// tts-icon SIZE FILE: writes the app icon as a SIZE x SIZE PNG (the browser build's manifest uses it).
#include "render/app_icon.h"
#include "render/sdl/fonts.h"
#include "render/sdl/software_frame.h"

#include <iostream>
#include <string>

// Checks the size, finds a font with no settings store, then draws the icon offscreen and saves
// it. Exit status 2 means bad arguments, 1 a failure with its reason on stderr.
int main(int argc, char** argv) {
    int size = 0;
    try {
        // A wrong argument count or an unreadable number becomes 0, so the range check below
        // handles them together.
        size = argc == 3 ? std::stoi(argv[1]) : 0;
    } catch (const std::exception&) {
        size = 0;
    }
    if (size < 16 || size > 4096) {
        std::cerr << "usage: tts-icon SIZE FILE (SIZE in pixels, 16 to 4096)\n";
        return 2;
    }
    std::string why;
    const auto fonts = render::FindFont(nullptr, why);
    if (!fonts) {
        std::cerr << "tts-icon: " << why << "\n";
        return 1;
    }
    try {
        render::SoftwareFrame frame(size, size, *fonts);
        render::DrawAppIcon(frame.GetCanvas(), size);
        if (!frame.SavePng(argv[2], why)) {
            std::cerr << "tts-icon: " << why << "\n";
            return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << "tts-icon: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
