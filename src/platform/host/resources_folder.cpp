// Finding the game's files on a desktop host at run time, so no build path is compiled in.
#include "platform/host/resources_folder.h"

#include <cstdlib>
#include <system_error>

namespace platform {

std::filesystem::path FindResourcesFolder() {
    if (const char* given = std::getenv("TTS_RESOURCES"); given != nullptr && *given != '\0') {
        return given;
    }
    std::error_code error;
    std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    for (int up = 0; !error && up < 5 && !folder.empty(); ++up) {
        std::error_code missing; // a folder without it is no failure: look further up
        if (std::filesystem::is_regular_file(folder / "resources" / "catalogue.xml", missing)) {
            return folder / "resources";
        }
        if (folder == folder.parent_path()) {
            break;
        }
        folder = folder.parent_path();
    }
    return "/usr/share/tts/resources";
}

} // namespace platform
