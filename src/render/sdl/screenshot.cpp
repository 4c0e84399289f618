// PNG screenshots of the offscreen frame; kept apart so that only the programs that write them
// (the scenario runner, the icon tool) load the image library.
#include "render/sdl/software_frame.h"

#include "platform/application.h"
#include "render/sdl/fonts.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

namespace render {

bool SoftwareFrame::SavePng(const std::string& file, std::string& why) const {
    SDL_RenderFlush(m_renderer);
    if (IMG_SavePNG(m_surface, file.c_str()) != 0) {
        why = "cannot write screenshot \"" + file + "\": " + IMG_GetError();
        return false;
    }
    return true;
}

bool WriteScreenshot(platform::Application& app, const std::string& file, std::string& why) {
    const auto fonts = FindFont(&app.Store(), why);
    if (!fonts) {
        return false;
    }
    try {
        SoftwareFrame frame(app.ScreenWidth(), app.ScreenHeight(), *fonts);
        frame.Draw(app);
        return frame.SavePng(file, why);
    } catch (const std::exception& error) {
        why = error.what();
        return false;
    }
}

} // namespace render
