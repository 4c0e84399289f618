// Where the game's files lie on a desktop host.
#pragma once

#include <filesystem>

namespace platform {

// The folder holding the catalogue and the magazines: $TTS_RESOURCES when set, else the nearest
// "resources" folder with a catalogue above the running program (a build tree's bin/ sits two
// folders below the source tree's resources/), else the installed /usr/share/tts/resources.
std::filesystem::path FindResourcesFolder();

} // namespace platform
