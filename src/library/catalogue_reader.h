// Reads the library's catalogue (design data in XML) into the list of entries.
#pragma once

#include "library/magazine.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace platform {
class AssetSource;
class Log;
}

namespace library {

// Reads the entries of a catalogue text in order. Puzzle files are taken relative to `folder`.
// A fault is logged as an error naming `fileName`, the line and what is wrong; the entries read
// before it are returned (none when the text is not XML at all).
std::vector<Magazine> ReadCatalogue(std::string_view text, std::string_view fileName,
                                    const std::filesystem::path& folder, platform::Log& log);

// The same from the game's files: the catalogue `name` among `assets`, its magazines named
// beside it. A catalogue that cannot be read is logged and gives no entries.
std::vector<Magazine> LoadCatalogue(const platform::AssetSource& assets, std::string_view name, platform::Log& log);

} // namespace library
