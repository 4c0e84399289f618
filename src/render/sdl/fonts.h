// Where the renderer's typeface comes from: a setting, else DejaVu Sans found on the system.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {
class SettingsStore;
}

namespace render {

// The settings-store text key, and the environment variable, that name a .ttf file to use.
inline constexpr const char* FONT_SETTING = "fontFile";
inline constexpr const char* FONT_ENVIRONMENT = "TTS_FONT";

struct FontFiles {
    std::filesystem::path regular;
    // Empty when the family has no bold face: the regular one is emboldened.
    std::filesystem::path bold;
};

// The environment variable wins over the setting, the setting over the system's DejaVu Sans.
// A named font that cannot be used (missing, not a regular file, not loadable) gives way to the
// default one, with `warning` (when given) saying so. Nothing found: empty, with `why` naming
// what was looked for and how to point at a font.
std::optional<FontFiles> FindFont(const platform::SettingsStore* store, std::string& why,
                                  std::string* warning = nullptr);

} // namespace render
